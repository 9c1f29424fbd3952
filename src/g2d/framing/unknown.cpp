/*
 * Carries an object of an unknown kind through: reading gathers the token and all that follows it
 * into one buffer, and writing puts that buffer out as it is.
 */
#include "g2d/framing/unknown.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Unknown::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  const VG_Compression_Scope uncompressed(file, false);
  return file.write(bytes_);
}

VG_Reading VG_Unknown::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  bytes_.clear();
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  bytes_.assign(opcode.token().begin(), opcode.token().end());
  if (opcode.is_ascii()) {
    VG_READ(file.skip_past_matching_paren(opcode.start_depth(), &bytes_));
    co_return VG_Result::Success;
  }

  if (opcode.binary_size() < 0) co_return VG_Result::Corrupt_Data;
  const auto size = static_cast<size_t>(opcode.binary_size());
  // The token already holds the code, which the size counts too; a smaller size would wrap around
  // in the subtraction below.
  if (size < sizeof opcode.binary_code()) co_return VG_Result::Bad_Opcode_Size;
  VG_READ(file.append_bytes(bytes_, size - sizeof opcode.binary_code()));
  co_return VG_Result::Success;
}
