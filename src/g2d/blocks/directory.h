#pragma once

#include "g2d/blocks/block_ref.h"
#include "g2d/model/item_list.h"

// The block references of a stream, each with its offset and size, and then the directory's own
// offset. It is never compressed. Writing it from target version 600 on is Usage_Error.
class VG_Directory final : public VG_Object, public VG_Item_List<VG_BlockRef> {
 public:
  uint32_t directory_offset() const { return directory_offset_; }
  // What the entries take, each as if its fields were its own.
  size_t held_memory() const {
    return items_.capacity() * (sizeof(VG_BlockRef) + sizeof(VG_Block_Fields) + kShareMemory);
  }

  // The last block, if there is one, ends at `position`.
  void update_last_block_size(uint32_t position);
  // Before new blocks follow this directory, which stands in the stream: every block that it lists
  // must begin between the header and the directory, and the last one, whose size will change, must
  // be found there. Corrupt_Data otherwise.
  VG_Result prepare_appending(VG_Stream_File& file);
  // Gives the block references in the stream their final sizes. The stream must be at its end, and
  // is left there.
  VG_Result rewrite_block_references(VG_Stream_File& file) const;

  VG_Type_Id type_id() const override { return VG_Type_Id::Directory; }
  VG_Result write_object(VG_Stream_File& file) override;
  // Makes the file's directory a copy of this one.
  VG_Result apply(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_entries(const VG_Opcode& opcode, VG_Stream_File& file, bool keep);
  VG_Result write_binary(VG_Stream_File& file);
  VG_Result write_ascii(VG_Stream_File& file);

  // The count of owners that shared fields keep beside them.
  static constexpr size_t kShareMemory = 2 * sizeof(void*);

  uint32_t directory_offset_ = 0;
};
