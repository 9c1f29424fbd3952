#pragma once

#include <array>
#include <memory>
#include <span>

#include "g2d/model/attribute.h"
#include "g2d/state/change_bits.h"

class VG_List_Object;

// Covers the view, background, plot-optimised flag, inked area and pen pattern options.
struct VG_Rendering_Options {
  uint32_t mask = 0;
};

// Covers the metadata texts, the timestamps, the named views and the units.
struct VG_Drawing_Info {
  uint32_t mask = 0;
  // Both are 0 until a header has been read.
  int32_t major_version = 0;
  int32_t minor_version = 0;

  int32_t version() const { return major_version * 100 + minor_version; }
};

// One value of every attribute, rendering option and item of drawing information, the plot
// information, and the table of URL items (VG_URL_List). A member is addressed by its class:
//
//   file.desired_drawing_state().change<VG_Color>() = VG_Color(VG_RGBA32(255, 0, 0));
//   int32_t weight = file.current_drawing_state().get<VG_Line_Weight>().weight();
//
// A stream file has two states: what its writer wants, and what the stream has established.
class VG_Drawing_State {
 public:
  VG_Drawing_State();
  VG_Drawing_State(const VG_Drawing_State&) = delete;
  VG_Drawing_State& operator=(const VG_Drawing_State&) = delete;
  ~VG_Drawing_State();

  template <class Member>
  Member& get() {
    return static_cast<Member&>(member(Member::kTypeId));
  }
  // As `get`, and sets the member's change bit, if it has one.
  template <class Member>
  Member& change() {
    return static_cast<Member&>(change_member(Member::kTypeId));
  }
  VG_Attribute& change(VG_Type_Id attribute) {
    return static_cast<VG_Attribute&>(change_member(attribute));
  }
  // The same by class id, which must be that of a member.
  VG_Object& member(VG_Type_Id id) { return *members_[static_cast<size_t>(id)]; }
  bool has_member(VG_Type_Id id) const {
    const auto position = static_cast<size_t>(id);
    return position < kIdCount && members_[position] != nullptr;
  }
  VG_Object& change_member(VG_Type_Id id);

  // For the desired state. Synchronises every changed rendering option, then those changed
  // attributes that are in `required_mask`. Their change bits are cleared, even after a failure.
  VG_Result sync(VG_Stream_File& file, uint32_t required_mask);
  // As `sync`, taking the attributes as changed.
  VG_Result sync_as_changed(VG_Stream_File& file, uint32_t required_mask) {
    attribute_mask |= required_mask;
    return sync(file, required_mask);
  }

  // For a new stream: every attribute and rendering option that was ever synchronised counts as
  // changed again, so that the stream establishes it where its own state differs.
  void mark_synced_as_changed() {
    attribute_mask |= synced_attributes_;
    rendering_options.mask |= synced_rendering_options_;
  }

  // What the members that are lists take, each through its `held_memory()`.
  size_t lists_held_memory() const;
  // The part of it that their texts take, and what it may grow by with one more entry in each.
  size_t lists_text_memory() const;
  size_t lists_growth_memory() const;
  // Gives each list that a client fills by its own calls, and the links of the URL, the bound
  // `bytes` (VG_List_Object::bound_memory): for a desired state, which no stream counts.
  void bound_lists(size_t bytes);

  // Never 0, and different for every state. That of a current state thus names one stream.
  uint64_t identity() const { return identity_; }

  uint32_t attribute_mask = 0;
  VG_Rendering_Options rendering_options;
  VG_Drawing_Info drawing_info;

  static constexpr size_t kIdCount = static_cast<size_t>(VG_Type_Id::PenPat_Options) + 1;

 private:
  // The sum of `measure` over the members that are lists.
  size_t sum_over_lists(size_t (VG_List_Object::*measure)() const) const;
  VG_Result sync_each(VG_Stream_File& file, uint32_t bits, std::span<const VG_Type_Id> id_by_bit);

  std::array<std::unique_ptr<VG_Object>, kIdCount> members_;
  uint64_t identity_;
  uint32_t synced_attributes_ = 0;
  uint32_t synced_rendering_options_ = 0;
};
