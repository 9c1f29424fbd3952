#include "g2d/drawables/polytriangle.h"

#include <algorithm>

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;
using Strip = Double_Ended_Buffer<VG_Logical_Point>;
using Edge = std::pair<VG_Logical_Point, VG_Logical_Point>;

constexpr VG_Point_Set_Opcodes kOpcodes = {'T', {'t', 0x14}};
constexpr uint32_t kAttributes = Bit::kOfAreas | Bit::kColor | Bit::kPenPattern;
constexpr size_t kTriangle = 3;

// The edges at the two ends of a strip, each from its outer point inwards.
Edge first_edge(VG_Points strip) { return {strip[0], strip[1]}; }
Edge last_edge(VG_Points strip) { return {strip.rbegin()[0], strip.rbegin()[1]}; }
Edge reversed(Edge edge) { return {edge.second, edge.first}; }

// The edge from the last point to the first is no end of a strip, but a lone triangle can be
// turned.
void turn_shared_edge_to_the_end(std::span<VG_Logical_Point> triangle, VG_Points other) {
  const auto shared = [&](VG_Logical_Point point) { return std::ranges::count(other, point) > 0; };
  if (shared(triangle[0]) && shared(triangle[2]))
    std::ranges::rotate(triangle, triangle.begin() + 1);
}

bool join_strip(Strip& strip, VG_Points added) {
  const Edge before = reversed(first_edge(strip.items()));
  const Edge after = reversed(last_edge(strip.items()));
  if (before == last_edge(added)) {
    strip.prepend(added.begin(), added.end() - 2);
  } else if (after == first_edge(added)) {
    strip.append(added.begin() + 2, added.end());
  } else if (after == last_edge(added)) {
    strip.append(added.rbegin() + 2, added.rend());
  } else if (before == first_edge(added)) {
    strip.prepend(added.rbegin(), added.rend() - 2);
  } else {
    return false;
  }
  return true;
}

// The corner of `triangle` that is not on `edge`, or null when the triangle lacks that edge.
const VG_Logical_Point* corner_opposite(Edge edge, VG_Points triangle) {
  for (const auto& [outer, inner] : {std::pair{0, 1}, {0, 2}, {2, 0}, {2, 1}}) {
    if (edge == Edge(triangle[outer], triangle[inner])) return &triangle[3 - outer - inner];
  }
  return nullptr;
}

// A lone triangle may be taken in any order.
bool join_triangle(Strip& strip, VG_Points triangle) {
  if (const auto* corner = corner_opposite(last_edge(strip.items()), triangle)) {
    strip.push_back(*corner);
    return true;
  }
  const auto* corner = corner_opposite(first_edge(strip.items()), triangle);
  if (corner) strip.prepend(corner, corner + 1);
  return corner != nullptr;
}

}  // namespace

VG_Result VG_Polytriangle::write_object(VG_Stream_File& file) {
  if (points().size() < kTriangle) return VG_Result::Success;
  VG_TRY(file.desired_drawing_state().sync(file, kAttributes));
  return file.defer_drawable(*this);
}

VG_Result VG_Polytriangle::emit(VG_Stream_File& file) { return point_set_.write(file, kOpcodes); }

bool VG_Polytriangle::merge(const VG_Drawable& other) {
  const VG_Points added = points_to_merge(other);
  if (added.size() < kTriangle || points().size() < kTriangle) return false;
  Strip& strip = point_set_.edit();
  if (added.size() > kTriangle) return join_strip(strip, added);
  if (points().size() == kTriangle) turn_shared_edge_to_the_end(strip.items(), added);
  return join_strip(strip, added) || join_triangle(strip, added);
}

VG_Reading VG_Polytriangle::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_point_set(opcode, file, kOpcodes);
}
