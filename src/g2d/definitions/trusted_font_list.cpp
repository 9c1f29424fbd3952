/*
 * Writes font names as quoted 8-bit strings between "(TrustedFontList" and its closing
 * parenthesis, and reads such a list back. Writing works on copies of the names and checks them
 * all before the first byte, while reading claims memory for each name before adding it to the
 * list.
 */
#include "g2d/definitions/trusted_font_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"

namespace {

constexpr size_t kMaxNameLength = 65535;

}  // namespace

VG_Result VG_Trusted_Font_List::write_object(VG_Stream_File& file) {
  std::vector<VG_Stream_String> names;
  names.reserve(static_cast<size_t>(count()));
  for (const VG_Trusted_Font_Item& item : items_) {
    VG_Stream_String& name = names.emplace_back(item.name);
    if (name.form() == VG_Stream_String::Wide) {
      // Copied first, because wide_view looks into the very name that set_wide replaces. Setting
      // the same units again is what narrows a name; one that stays wide is refused below.
      const std::u16string units(name.wide_view());
      name.set_wide(static_cast<int32_t>(units.size()), units.data());
    }
    if (name.form() == VG_Stream_String::Wide || name.ascii_view().size() >= kMaxNameLength) {
      return VG_Result::Usage_Error;
    }
  }
  VG_TRY(file.write_prologue());
  if (std::ranges::any_of(names, needs_code_page)) VG_TRY(sync_code_page(file));
  VG_TRY(file.write_line("(TrustedFontList "));
  for (const VG_Stream_String& name : names) {
    if (&name != &names.front()) VG_TRY(file.write_text(' '));
    VG_TRY(file.write_text(VG_Quoted{name.ascii_view()}, ' '));
  }
  return file.write_text(')');
}

VG_Reading VG_Trusted_Font_List::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  for (uint8_t next = 0;;) {
    // The closing parenthesis is only peeked at and is left for read_end. An empty list leaves the
    // loop here in its first round.
    VG_READ(file.peek_past_whitespace(next));
    if (next == ')') break;
    std::string name;
    VG_READ(file.read_quoted_string(name, kMaxNameLength));
    // Each name counts as the object's, so that a list of very many names is refused in time.
    VG_READ(file.claim_object_memory(sizeof(VG_Trusted_Font_Item) + name.size()));
    const VG_Trusted_Font_Item item{VG_Stream_String(name)};
    VG_READ(add(item));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

size_t VG_Trusted_Font_List::read_claim() const {
  size_t room = items_.size() * sizeof(VG_Trusted_Font_Item);
  for (const VG_Trusted_Font_Item& item : items_) room += item.name.held_memory();
  return 2 * room;
}
