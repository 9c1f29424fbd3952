/*
 * Writes and reads the links that apply to the following drawables. Reading branches on the stream
 * version: older streams give at most one address, newer ones a run of full definitions and bare
 * indexes. Each definition also enters the link table of the current drawing state, where later
 * bare indexes are looked up. Writing leaves the choice between full text and index to
 * `VG_URL_List`.
 */
#include "g2d/attributes/url.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"
#include "g2d/values/catch_result.h"

VG_Result VG_URL::add_item(int32_t index, VG_Stream_String address,
                           VG_Stream_String friendly_name) {
  // Building the item allocates shared storage for its texts, which can throw; callers get a
  // result instead.
  return vg_catch_result([&]() -> VG_Result {
    return items_.add({std::move(address), index, std::move(friendly_name)});
  });
}

VG_Result VG_URL::write_object(VG_Stream_File& file) {
  // Comes before the prologue, so a text that is too long is refused before this call writes
  // anything.
  VG_TRY(items_.check_lengths(file));
  VG_TRY(file.write_prologue());
  VG_TRY(sync_code_page(file));
  VG_TRY(file.write_line(items_.is_empty() ? "(URL" : "(URL "));
  VG_TRY(items_.write(file));
  return file.write_text(')');
}

VG_Reading VG_URL::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  serial_number_ = file.next_serial_number();
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  // Links of an earlier read into the same object must not linger.
  items_.remove_all();
  const bool has_items = file.stream_version() >= VG_Version::kUrlItems;
  VG_READ(has_items ? read_items(file) : read_single_address(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_URL::read_single_address(VG_Stream_File& file) {
  uint8_t next = 0;
  VG_READ(file.peek_past_whitespace(next));
  if (next == ')') co_return VG_Result::Success;
  VG_Stream_String address;
  VG_READ(address.read(file));
  // The old form has neither index nor friendly name, so the link gets index 0 and a blank name.
  co_return add_item(0, std::move(address), VG_Stream_String());
}

// The operands (3 'a' 'b') 3 give two links with the same texts: the first with index 3, the
// second with `kNoIndex`.
VG_Reading VG_URL::read_items(VG_Stream_File& file) {
  for (uint8_t next = 0;;) {
    VG_READ(file.peek_past_whitespace(next));
    // A quoted address without an index is no link, and nothing after it counts.
    if (next == ')' || next == '\'') co_return VG_Result::Success;
    VG_READ(next == '(' ? read_definition(file) : read_reference(file));
  }
}

VG_Reading VG_URL::read_definition(VG_Stream_File& file) {
  int32_t index = 0;
  VG_Stream_String address;
  VG_Stream_String friendly_name;
  VG_READ(file.expect_byte('('));
  VG_READ(file.read_ascii_signed(index));
  VG_READ(address.read(file));
  VG_READ(friendly_name.read(file));
  VG_READ(file.expect_byte(')'));
  // Claimed before the item is stored, so a refused claim adds no link.
  VG_READ(file.claim_object_memory(sizeof(VG_URL_Item) +
                                   static_cast<size_t>(address.length() + friendly_name.length())));
  const VG_Result added = add_item(index, std::move(address), std::move(friendly_name));
  if (added != VG_Result::Success) co_return added;
  co_return file.current_drawing_state().get<VG_URL_List>().define(items_.items().back());
}

// An index that was never defined is no link.
VG_Reading VG_URL::read_reference(VG_Stream_File& file) {
  int32_t index = 0;
  VG_READ(file.read_ascii_signed(index));
  const VG_URL_Item* defined = file.current_drawing_state().get<VG_URL_List>().find(index);
  if (!defined) co_return VG_Result::Success;
  // Only the item itself is claimed, because the copy shares the texts of the definition.
  VG_READ(file.claim_object_memory(sizeof(VG_URL_Item)));
  co_return items_.add(VG_URL_Item(*defined, VG_URL_Item::kNoIndex));
}
