/*
 * Writes the opcode that opens a compressed stretch and, when applied, has the file begin the
 * stretch with the stored code.
 */
#include "g2d/compress/moniker.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Compressed_Data_Moniker::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  // The moniker itself must stand uncompressed, as it is what announces the compression.
  const VG_Compression_Scope uncompressed(file, false);
  return file.write_binary(
      VG_Compression_Code::moniker(VG_Compression_Code::for_target(file.target_version())));
}

VG_Result VG_Compressed_Data_Moniker::apply(VG_Stream_File& file) {
  return file.begin_compressed_stretch(code_);
}

VG_Reading VG_Compressed_Data_Moniker::read_operands(const VG_Opcode& opcode, VG_Stream_File&) {
  co_return opcode.is_binary() ? VG_Result::Success : VG_Result::Opcode_Not_Valid;
}
