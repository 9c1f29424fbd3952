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
// Nothing else that a stream establishes grows with its bytes.
//
// The writer keeps to what a reader at the default bound takes, by the same count: before the
// first byte of each object it refuses, with Usage_Error, one that `reader_takes` does not promise.
//
//   - It keeps the same lists as a reader, filled by the same definitions (the table of links
//     too), and counts each with what it may grow by when one more entry is added
//     (VG_List_Object::growth_memory): a reader's list grows by the same steps, or counts twice
//     all but the texts of its entries, which a reader keeps in no more room than they take.
//   - It counts the members as (2) does, from what each object's `read_claim` gives, which is at
//     least what a reader claims for it.
//   - The directory counts once more, for its copy in the object that ends a block stream.
//   - A 32nd of the bound is left aside: at the default bound it covers the objects of bounded
//     size, which claim no more than a few of their texts, and what `close` writes.
//
// What a reader holds after an object that it took is counted again before the next one, so each
// stream that the writer closes with Success reads at the default bound.
//
// What the client keeps for the streams to come, the lists of the desired drawing state and the
// links of its URL, stands outside every stream; each of them refuses, with Out_Of_Memory, an
// entry that would bring it beyond the default bound (VG_Drawing_State::bound_lists).
class VG_Stream_Memory {
 public:
  VG_Stream_Memory();

  // The part of what the stream has left that an object of class `type` may take: 1 for one that
  // leaves no copy in what the stream keeps; 2 for a viewport, whose outline is moved into the
  // object as it is read and copied once into the drawing state; otherwise 4, for the object, a
  // copy made on the way, its copy in a member of the drawing state and its entry in a list.
  static size_t shares_of(VG_Type_Id type, const VG_Drawing_State& state);

  // Whether a reader at the bound `limit` takes an object that claims `claim` and is read in
  // `shares` parts, while its stream holds what `lists_held` (which may grow by `lists_growth`)
  // and `directory_held` count on the writing side and this count of the members.
  bool reader_takes(size_t claim, size_t shares, size_t lists_held, size_t lists_growth,
                    size_t directory_held, size_t limit) const;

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
