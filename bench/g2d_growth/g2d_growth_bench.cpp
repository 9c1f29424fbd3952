// Ten times the layers, nodes, links or merged segments must cost about ten times as much.

#include <algorithm>
#include <functional>
#include <string>

#include "g2d/attributes/layer.h"
#include "g2d/attributes/object_node.h"
#include "g2d/attributes/url.h"
#include "g2d/drawables/polyline.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"
#include "measure.h"

namespace {

constexpr int32_t kFew = 10'000;
constexpr int32_t kMany = 100'000;
constexpr double kBar = 12;
constexpr int kRounds = 15;

// Writes what belongs to item number `i`, counted from 1.
using Step = std::function<VG_Result(VG_Stream_File&, int32_t i)>;

VG_Stream_String nameOf(int32_t i) { return VG_Stream_String("name" + std::to_string(i)); }

// Each item is defined, and then an earlier one is mentioned by its number.
template <class Numbered>
VG_Result defineAndMention(VG_Stream_File& file, int32_t i) {
  VG_TRY(Numbered(i, nameOf(i)).write(file));
  return Numbered(i / 2 + 1, nameOf(i / 2 + 1)).write(file);
}

VG_Result defineAndMentionLink(VG_Stream_File& file, int32_t i) {
  VG_TRY(file.desired_drawing_state().get<VG_URL_List>().add({nameOf(i), i, "link"}));
  VG_URL url;
  VG_TRY(url.add_item(i, nameOf(i), "link"));
  VG_TRY(url.add_item(i / 2 + 1, nameOf(i / 2 + 1), "link"));
  return url.write(file);
}

// Each segment ends where the line so far begins. The longer line has too many points for the
// binary form, so both are written in ASCII.
VG_Result prependSegment(VG_Stream_File& file, int32_t i) {
  file.set_binary_switch(false);
  const VG_Logical_Point ends[] = {{1'000'000 + i + 1, 0}, {1'000'000 + i, 0}};
  return VG_Polyline(ends).write(file);
}

void writeAndRead(const Step& step, int32_t count, std::string& bytes) {
  bytes.clear();
  size_t position = 0;
  VG_Stream_Callbacks callbacks;
  callbacks.open = callbacks.close = [](VG_Stream_File&) { return VG_Result::Success; };
  callbacks.write = [&](VG_Stream_File&, size_t size, const void* buffer) {
    bytes.append(static_cast<const char*>(buffer), size);
    return VG_Result::Success;
  };
  callbacks.read = [&](VG_Stream_File&, size_t size, size_t& got, void* buffer) {
    position += got = bytes.copy(static_cast<char*>(buffer), size, position);
    return got > 0 ? VG_Result::Success : VG_Result::End_Of_File;
  };
  VG_Stream_File file;
  file.set_stream_callbacks(callbacks);

  file.set_mode(VG_Stream_File::Write);
  VG_Result result = file.open();
  for (int32_t i = 1; i <= count && result == VG_Result::Success; ++i) result = step(file, i);
  bench::require(result == VG_Result::Success && file.close() == VG_Result::Success, "writing");

  file.set_mode(VG_Stream_File::Read);
  for (result = file.open(); result == VG_Result::Success;) result = file.read_and_process_object();
  bench::require(result == VG_Result::End_Of_Stream, "reading");
}

// The two sizes take turns, so that a busy moment of the machine does not fall on one alone.
void measure(const std::string& what, const Step& step) {
  std::string bytes;
  double few = 1e9;
  double many = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    few = std::min(few, bench::seconds([&] { writeAndRead(step, kFew, bytes); }, 1));
    many = std::min(many, bench::seconds([&] { writeAndRead(step, kMany, bytes); }, 1));
  }
  bench::report("graphics stream: 100,000 / 10,000 " + what, many / few, kBar);
}

}  // namespace

int main() {
  measure("layers", defineAndMention<VG_Layer>);
  measure("nodes", defineAndMention<VG_Object_Node>);
  measure("URLs", defineAndMentionLink);
  measure("merged segments", prependSegment);
}
