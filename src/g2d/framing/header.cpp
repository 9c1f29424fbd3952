/*
 * Writes and reads the two objects that frame a stream: the opening one with its version, and the
 * end mark. For old versions both directions set the drawing state to what a reader of that
 * version assumes, so that later comparisons of desired and current state come out right. Either
 * object is accepted in its ASCII form only.
 */
#include "g2d/framing/header.h"

#include "g2d/attributes/font.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr std::string_view kEndText = "(EndOfKWX)\r\n";
constexpr std::string_view kLineBreak = "\r\n";

// What follows the lead: "06.00)".
using Version_Text = std::array<char, 6>;

// Expects 0 to 9999, the hundreds being the major part: 600 gives "06.00)".
Version_Text text_of_version(int32_t version) {
  const auto digit = [version](int32_t place) {
    return static_cast<char>('0' + version / place % 10);
  };
  return {digit(1000), digit(100), '.', digit(10), digit(1), ')'};
}

// -1 unless both are digits.
int32_t two_digits(char tens, char ones) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  return is_digit(tens) && is_digit(ones) ? (tens - '0') * 10 + (ones - '0') : -1;
}

VG_Font placeholder_font(const char* name) {
  constexpr uint16_t kNeutral = 1024;
  return VG_Font(name, false, false, false, 0, 0, 0, kNeutral, 0, kNeutral, kNeutral, 0, 0);
}

}  // namespace

VG_Result VG_KWX_Header::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  const int32_t version = file.target_version();
  if (version < VG_Version::kDefaultFont) {
    // Readers of these versions assume no font, so the first text must be preceded by one.
    file.current_drawing_state().change<VG_Font>() = placeholder_font("undefined_font");
    // The two names must differ: a font that is current and desired alike would count as already
    // written.
    file.desired_drawing_state().change<VG_Font>() = placeholder_font("courier");
  }
  // The state must say what a reader will assume, or a colour map that it needs is left out.
  if (version < VG_Version::kDefaultColorMap) file.reset_default_color_map(version);
  // Holds to the end of the method, so the lead and the version both go out as plain bytes.
  const VG_Compression_Scope uncompressed(file, false);
  VG_TRY(file.write_text(version < VG_Version::kPackages ? kKwxLead : kG2dLead));
  return file.write_binary(text_of_version(version));
}

VG_Reading VG_KWX_Header::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  Version_Text text;
  VG_READ(file.read_binary(text));
  const int32_t major = two_digits(text[0], text[1]);
  const int32_t minor = two_digits(text[3], text[4]);
  if (major < 0 || text[2] != '.' || minor < 0 || text[5] != ')') co_return VG_Result::Not_A_Stream;
  // The ")" came in with the six bytes above, past the paren counting, so the depth is lowered
  // here.
  file.adjust_paren_depth(-1);

  VG_Drawing_Info& info = file.current_drawing_state().drawing_info;
  info.major_version = major;
  info.minor_version = minor;
  info.mask = ~decltype(info.mask){0};
  const int32_t version = file.stream_version();
  if (version < VG_Version::kDefaultColorMap) file.reset_default_color_map(version);
  // The old lead with a version from kPackages on means a package. The state above is filled in
  // all the same.
  const bool is_package = !file.header_was_g2d() && version >= VG_Version::kPackages;
  co_return is_package ? VG_Result::Package_Not_Stream : VG_Result::Success;
}

VG_Result VG_End_Of_KWX::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return write_text(file);
}

VG_Result VG_End_Of_KWX::write_text(VG_Stream_File& file) { return file.write_line(kEndText); }

VG_Result VG_End_Of_KWX::write_indented_text(VG_Stream_File& file, int64_t length) {
  // The mark is 12 bytes and the break before it 2. A length of 20 thus gives 6 spaces; 14 or less
  // gives none.
  const int64_t bare = std::ssize(kLineBreak) + std::ssize(kEndText);
  const auto spaces = static_cast<size_t>(std::max(length - bare, int64_t{0}));
  return file.write_text(std::string(kLineBreak).append(spaces, ' ').append(kEndText));
}

VG_Reading VG_End_Of_KWX::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}
