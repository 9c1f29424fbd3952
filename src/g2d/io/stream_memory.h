#pragma once

#include <cstddef>
#include <vector>

#include "g2d/io/byte_source.h"
#include "g2d/model/type_id.h"

class VG_Drawing_State;

// What one stream holds, counted against the bound on the memory of one stream
// (VG_Byte_Source::stream_memory_limit). A stream counts exactly three things, each by one
// mechanism:
//
//   1. Every list that it keeps, at what its entries, their texts and its index take, through the
//      list's `held_memory()`: the layers, the object nodes, the dash patterns and the block
//      directory of the stream file (VG_Stream_File's stream lists), and every list of its current
//      drawing state, which are the table of links and the named views
//      (VG_Drawing_State::lists_held_memory). A list that is added to either place is counted
//      with it. A definition that repeats what a lookup would find adds no entry.
//   2. Every other member of its current drawing state, at what the objects that set it claimed
//      while they were read (`note_processed`): the latest, and the largest of the earlier ones,
//      since a member that merges options may keep values of earlier objects.
//   3. The object being read, which claims what it keeps as it reads it, and may take the part of
//      what the stream has left that `shares_of` gives: one share for itself and one for each copy
//      of it that will stand beside it while it is processed.
//
// Nothing else that a stream establishes grows with its bytes. The writer keeps to what a reader
// at the default bound takes: what it cannot promise that for it refuses before the first byte.
class VG_Stream_Memory {
 public:
  VG_Stream_Memory();

  // The part of what the stream has left that an object of class `type` may take: 1 for one that
  // leaves no copy in what the stream keeps; 2 for a viewport, whose outline is moved into the
  // object as it is read and copied once into the drawing state; otherwise 4, for the object, a
  // copy made on the way, its copy in a member of the drawing state and its entry in a list.
  static size_t shares_of(VG_Type_Id type, const VG_Drawing_State& state);

  // The most that the outline of a viewport that a writer sends may take, as a reader claims it: a
  // reader at the default bound takes any number of such viewports in turn while the rest of what
  // its stream holds stays below a few megabytes.
  static constexpr size_t kLargestViewportOutline =
      VG_Byte_Source::kDefaultStreamMemoryLimit / 4 - (size_t{1} << 20);

  // An object of class `type` that claimed `claimed` while it was read is being processed.
  void note_processed(VG_Type_Id type, size_t claimed, const VG_Drawing_State& state);
  // What the members of the drawing state hold, as (2) counts it.
  size_t members_held() const { return members_held_; }

 private:
  struct Member {
    size_t earlier = 0;
    size_t latest = 0;
  };

  std::vector<Member> members_;  // By class id.
  size_t members_held_ = 0;      // The sum of what `members_` counts.
};
