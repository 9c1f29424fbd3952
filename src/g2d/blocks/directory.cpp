#include "g2d/blocks/directory.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x0160;
constexpr uint32_t kEmptyBinarySize = 11;  // The code, the count, the offset and the "}".

}  // namespace

void VG_Directory::update_last_block_size(uint32_t position) {
  if (!is_empty()) items_.back().end_block_at(position);
}

VG_Result VG_Directory::prepare_appending(VG_Stream_File& file) {
  for (const VG_BlockRef& entry : items_) {
    if (!entry.lies_before(directory_offset_)) return VG_Result::Corrupt_Data;
  }
  return is_empty() ? VG_Result() : items_.back().find_size_field(file, directory_offset_);
}

VG_Result VG_Directory::rewrite_block_references(VG_Stream_File& file) const {
  if (is_empty()) return VG_Result::Success;
  // Before version 55 there are blocks, but no directory is written.
  const uint32_t limit = directory_offset_ != 0 ? directory_offset_ : UINT32_MAX;
  for (const VG_BlockRef& entry : items_) VG_TRY(entry.rewrite_block_size(file, limit));
  return VG_Result::Success;
}

VG_Result VG_Directory::write_object(VG_Stream_File& file) {
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Usage_Error;
  VG_TRY(file.flush_pending_drawable());
  return write_uncompressed(file, [&]() -> VG_Result {
    VG_TRY(file.binary_switch() ? file.write_byte('{') : file.write_tab_level());
    VG_TRY(tell_object_offset(file, directory_offset_));
    file.directory().update_last_block_size(directory_offset_);
    return file.binary_switch() ? write_binary(file) : write_ascii(file);
  });
}

VG_Result VG_Directory::write_binary(VG_Stream_File& file) {
  uint32_t size = kEmptyBinarySize;
  for (const VG_BlockRef& entry : items_) size += entry.total_length();
  VG_TRY(file.write_binary(size, kBinaryCode, count()));
  for (VG_BlockRef& entry : items_) VG_TRY(entry.write_block_ref(file, true));
  return file.write_binary(directory_offset_, '}');
}

VG_Result VG_Directory::write_ascii(VG_Stream_File& file) {
  VG_TRY(file.write_text("(Directory ", VG_Fixed{count()}, ' '));
  for (VG_BlockRef& entry : items_) {
    if (&entry != &items_.front()) VG_TRY(file.write_text(' '));
    VG_TRY(entry.write_block_ref(file, true));
  }
  return file.write_text(' ', VG_Fixed{directory_offset_}, ')');
}

VG_Result VG_Directory::apply(VG_Stream_File& file) {
  file.set_directory(*this);
  return VG_Result::Success;
}

// An ASCII directory is read too: the raw bytes of a password would mislead a scan for its ")".
VG_Result VG_Directory::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  return resume_or_begin([&] { return read_entries(opcode, file, false); });
}

VG_Reading VG_Directory::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_entries(opcode, file, true);
}

VG_Reading VG_Directory::read_entries(const VG_Opcode& opcode, VG_Stream_File& file, bool keep) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  int32_t left = 0;
  VG_READ(opcode.is_binary() ? file.read_binary(left) : file.read_ascii_signed(left));
  if (left < 0) co_return VG_Result::Corrupt_Data;
  for (; left > 0; --left) {
    VG_Opcode entry_opcode;
    VG_READ(entry_opcode.read(file));
    if (!VG_BlockRef::is_opcode(entry_opcode)) co_return VG_Result::Corrupt_Data;
    VG_BlockRef entry(entry_opcode);
    VG_READ(entry.read_block_ref(entry_opcode, file, true));
    if (!entry.materialized()) co_return VG_Result::Corrupt_Data;
    if (keep) {
      VG_READ(file.claim_object_memory(sizeof entry));
      items_.push_back(entry);
    }
  }
  uint32_t offset = 0;
  VG_READ(opcode.is_binary() ? file.read_binary(offset) : file.read_ascii_unsigned(offset));
  VG_READ(opcode.read_end(file));
  if (keep) directory_offset_ = offset;
  co_return VG_Result::Success;
}
