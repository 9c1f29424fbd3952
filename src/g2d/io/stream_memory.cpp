#include "g2d/io/stream_memory.h"

#include <algorithm>
#include <optional>

#include "g2d/state/drawing_state.h"

namespace {

constexpr size_t kKeptShares = 4;
constexpr size_t kViewportShares = 2;
// The part of the bound that a writer leaves aside for what no list and no claim counts.
constexpr size_t kHeadroomPart = 32;

// The member of the drawing state that an object of class `type` sets, if any: its own, or for a
// group's bounds the object node that they enter.
std::optional<VG_Type_Id> member_set_by(VG_Type_Id type, const VG_Drawing_State& state) {
  if (state.has_member(type)) return type;
  if (type == VG_Type_Id::Group_Begin || type == VG_Type_Id::Group_End) {
    return VG_Type_Id::Object_Node;
  }
  return std::nullopt;
}

}  // namespace

VG_Stream_Memory::VG_Stream_Memory() : members_(VG_Drawing_State::kIdCount) {}

size_t VG_Stream_Memory::shares_of(VG_Type_Id type, const VG_Drawing_State& state) {
  if (type == VG_Type_Id::Viewport) return kViewportShares;
  const bool kept =
      member_set_by(type, state) || type == VG_Type_Id::Named_View || type == VG_Type_Id::Directory;
  return kept ? kKeptShares : 1;
}

void VG_Stream_Memory::note_processed(VG_Type_Id type, size_t claimed,
                                      const VG_Drawing_State& state) {
  const std::optional<VG_Type_Id> set = member_set_by(type, state);
  if (!set) return;
  Member& member = members_[static_cast<size_t>(*set)];
  members_held_ -= member.earlier + member.latest;
  member.earlier = std::max(member.earlier, member.latest);
  member.latest = claimed;
  members_held_ += member.earlier + member.latest;
}

bool VG_Stream_Memory::reader_takes(size_t claim, size_t shares, size_t lists_held,
                                    size_t lists_growth, size_t directory_held,
                                    size_t limit) const {
  // Each term stays far below the range of size_t, so the sums cannot wrap.
  const size_t headroom = limit / kHeadroomPart;
  const size_t held = lists_held + lists_growth + 4 * directory_held + members_held_ + headroom;
  if (held >= limit) return false;
  return claim <= (limit - held) / shares;
}
