#pragma once

#include <functional>
#include <memory>

#include "g2d/blocks/block_fields.h"
#include "g2d/model/attribute.h"

// Stands at the start of each block of a stream, never compressed, and again in the directory.
// Writing one from target version 600 on is Usage_Error.
//
// Reading or writing one in the stream adds a copy to the file's directory; reading also makes it
// the desired drawing state's block reference.
class VG_BlockRef final : public VG_Attribute_Of<VG_BlockRef, VG_Type_Id::BlockRef> {
 public:
  static bool is_opcode(const VG_Opcode& opcode);

  // Throws Usage_Error for a code that is no kind.
  explicit VG_BlockRef(VG_Block_Kind kind = VG_Block_Kind::Null);
  explicit VG_BlockRef(const VG_Opcode& opcode);

  VG_Block_Kind kind() const { return kind_; }
  const VG_Block_Fields& fields() const { return *fields_; }
  // Only the matrix and the fields that the kind carries are sure to be kept.
  void set_fields(const VG_Block_Fields& fields);
  // Where the block begins, and how far it is to the next block or to the directory. They take no
  // part in comparisons.
  uint32_t file_offset() const { return file_offset_; }
  uint32_t block_size() const { return block_size_; }

  // The size field of the binary form.
  uint32_t binary_size(bool with_file_offset) const;
  // Of the binary form as a directory entry.
  uint32_t total_length() const;

  bool equals(const VG_BlockRef& other) const;

  VG_Result write_object(VG_Stream_File& file) override { return write_block_ref(file, false); }
  VG_Result write_block_ref(VG_Stream_File& file, bool as_directory_entry);
  // An unknown kind name is passed over: Success, but not materialized.
  VG_Result read_block_ref(const VG_Opcode& opcode, VG_Stream_File& file, bool as_directory_entry);
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

  // For the directory's copy: the block ends at `position`.
  void end_block_at(uint32_t position) { block_size_ = position - file_offset_; }
  // For the directory's copy: the block begins between the header and the directory.
  bool lies_before(uint32_t directory_offset) const;
  // For the directory's copy of a reference that was in the stream before it was opened: finds its
  // size field, which must end before the directory, so that a later rewrite stays in its place.
  // Corrupt_Data when no such reference stands at `file_offset`.
  VG_Result find_size_field(VG_Stream_File& file, uint32_t directory_offset);
  // For the directory's copy: corrects the block size of the reference in the stream, when it has
  // changed. An offset that is not between the header and `directory_offset` is Corrupt_Data.
  VG_Result rewrite_block_size(VG_Stream_File& file, uint32_t directory_offset) const;

 private:
  enum class Purpose { In_Stream, Directory_Entry, Skipped };

  struct Size_Field {
    int64_t position = 0;
    bool binary = true;
  };

  static bool is_kind(uint32_t code);
  bool has_offset_and_size() const { return kind_ != VG_Block_Kind::Nameless; }
  VG_Result write_opening(VG_Stream_File& file, bool as_directory_entry);
  VG_Result write_operands(VG_Stream_File& file, bool as_directory_entry);
  VG_Result locate_size_field(VG_Stream_File& file, uint32_t directory_offset,
                              Size_Field& field) const;
  VG_Result read_for(Purpose purpose, const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  bool understood() const override { return understood_; }

  VG_Block_Kind kind_;
  uint32_t file_offset_ = 0;
  uint32_t block_size_ = 0;
  std::shared_ptr<const VG_Block_Fields> fields_;  // Large, so copies share them.

  uint32_t size_in_stream_ = 0;
  std::optional<Size_Field> size_field_;  // Known when this stream file wrote the reference.
  Purpose purpose_ = Purpose::In_Stream;
  bool understood_ = true;
};

// Writes a block reference or a directory. After a failure the compression switch stays off.
VG_Result write_uncompressed(VG_Stream_File& file, const std::function<VG_Result()>& write);

// The offset of the block reference or directory whose "{" or line break has just been written.
VG_Result tell_object_offset(VG_Stream_File& file, uint32_t& offset);
