/*
 * Writes and reads the node number, with an optional name, that later drawables belong to.
 * `write_object` sends the name only when the file's node list does not hold that number under
 * that name; otherwise it sends the number alone, which `write_binary_number` shortens to a
 * difference where it can. That difference rests on two records that must agree: the number this
 * object wrote last and `readers_number` in the file's list. `read_operands` undoes it against the
 * node in the current drawing state.
 */
#include "g2d/attributes/object_node.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint8_t kNextNodeOpcode = 0x0E;

}  // namespace

VG_Object_Node::VG_Object_Node(VG_Stream_File& file, int32_t number, VG_Stream_String name)
    : name_(std::move(name)), number_(number), serial_number_(file.next_serial_number()) {}

VG_Object_Node& VG_Object_Node::operator=(const VG_Object_Node& source) {
  name_ = source.name_;
  number_ = source.number_;
  serial_number_ = source.serial_number_;
  return *this;
}

VG_Result VG_Object_Node::write_object(VG_Stream_File& file) {
  VG_Object_Node_List& nodes = file.object_nodes();
  const bool defines = !name_.is_empty() && !nodes.holds(number_, name_);
  // Checked before the flush below, so a name that is refused stops the call before the pending
  // drawable is touched.
  if (defines && file.target_version() >= VG_Version::kPackages) {
    VG_TRY(name_.check_length(file));
  }
  VG_TRY(file.flush_pending_drawable());
  if (file.target_version() < VG_Version::kPackages) return VG_Result::Success;

  if (defines) {
    VG_TRY(sync_code_page_for(file, name_));
    VG_TRY(file.write_line("(Node ", number_, ' ', name_, ')'));
    VG_TRY(nodes.add(*this));
  } else {
    VG_TRY(file.binary_switch() ? write_binary_number(file)
                                : file.write_line("(Node ", number_, ')'));
  }
  written_.set(file);
  nodes.readers_number = last_written_number_ = number_;
  return VG_Result::Success;
}

VG_Result VG_Object_Node::write_binary_number(VG_Stream_File& file) const {
  const bool has_base = written_.is_set(file) && last_written_number_ >= 0 &&
                        file.object_nodes().readers_number == last_written_number_;
  // With 7 written last, 8 gives 1 and goes as the bare opcode, and 5 gives -2 and goes as 'n'.
  // From 0 to 40000 the difference does not fit 16 bits, so the whole number goes as 'N'. Wrapping
  // here matches `wrapping_add` in the reader.
  const int32_t difference = wrapping_subtract(number_, last_written_number_);
  if (has_base && difference == 1) return file.write_byte(kNextNodeOpcode);
  if (has_base && difference >= -INT16_MAX && difference <= INT16_MAX) {
    return file.write_binary('n', static_cast<int16_t>(difference));
  }
  return file.write_binary('N', number_);
}

VG_Result VG_Object_Node::apply(VG_Stream_File& file) {
  VG_TRY(VG_Attribute::apply(file));
  return file.object_nodes().add(*this);
}

VG_Reading VG_Object_Node::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (opcode.is_ascii()) {
    VG_READ(file.read_ascii_signed(number_));
    VG_READ(name_.read(file));
    VG_READ(opcode.read_end(file));
  } else if (opcode.is('N')) {
    VG_READ(file.read_binary(number_));
  } else if (opcode.is('n') || opcode.is(kNextNodeOpcode)) {
    // The next-node opcode carries no operand, so the 1 stands unless 'n' brings another
    // difference.
    int16_t difference = 1;
    if (opcode.is('n')) VG_READ(file.read_binary(difference));
    number_ =
        wrapping_add(file.current_drawing_state().change<VG_Object_Node>().number_, difference);
  } else {
    co_return VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}
