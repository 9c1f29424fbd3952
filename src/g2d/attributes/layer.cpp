/*
 * Writes a layer in full, with number and name, or as its bare number if the file's layer list
 * already holds that pair. Full writes and apply() both enter the layer in the list, which is what
 * allows the short form later.
 */
#include "g2d/attributes/layer.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"

namespace {

constexpr uint8_t kBinaryOpcode = 0xAC;

}  // namespace

// A reader takes the newest name that came with a number, and a bare number for that name.
VG_Result VG_Layer::write_object(VG_Stream_File& file) {
  if (!file.layers().holds(number_, name_)) VG_TRY(name_.check_length(file));
  VG_TRY(file.write_prologue());
  if (!file.layers().holds(number_, name_)) {
    VG_TRY(sync_code_page_for(file, name_));
    VG_TRY(file.write_line("(Layer ", number_, ' ', name_, ')'));
    // Entered only once the line is out; after a failed write the name is still sent next time.
    return file.layers().add(*this);
  }
  // A number too large for a binary count goes out as text even in binary mode.
  if (!file.binary_switch() || !fits_binary_count(number_)) {
    return file.write_line("(Layer ", number_, " )");
  }
  VG_TRY(file.write_byte(kBinaryOpcode));
  return file.write_count(number_);
}

VG_Result VG_Layer::apply(VG_Stream_File& file) {
  VG_TRY(VG_Attribute::apply(file));
  return file.layers().add(*this);
}

VG_Reading VG_Layer::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  serial_number_ = file.next_serial_number();
  if (opcode.is_ascii()) {
    VG_READ(file.read_ascii_signed(number_));
    VG_READ(name_.read(file));
    VG_READ(opcode.read_end(file));
  } else if (opcode.is(kBinaryOpcode)) {
    VG_READ(file.read_count(number_));
  } else {
    co_return VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}
