/*
 * Writes a text in ASCII or binary form, reads it from these and from an older binary form, and
 * measures it for the bounds of the drawing. Writing first makes the checks that can refuse the
 * text, then flushes the pending drawable, synchronises code page and attributes, and last writes
 * the form. Reading picks the form by opcode and stream version and ends by transforming the
 * points. The flag transformed_ links both paths, so that a text is not transformed once on
 * reading and again on writing.
 */
#include "g2d/drawables/text.h"

#include <cmath>

#include "g2d/attributes/font.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"
#include "os/text_metrics.h"

namespace {

using Bit = VG_Attribute_Bit;
using Overscore = VG_Text_Option_Overscore;
using Underscore = VG_Text_Option_Underscore;
using Bounds = VG_Text_Option_Bounds;
using Positions = VG_Text_Option_Reserved;

constexpr uint8_t kBasicOpcode = 'x';
constexpr uint8_t kComplexOpcode = 0x18;
constexpr uint32_t kAttributes =
    Bit::kOfDrawables | Bit::kColor | Bit::kFont | Bit::kPenPattern | Bit::kFontExtension;
constexpr uint16_t kScoring = Overscore::kBit | Underscore::kBit;
constexpr size_t kMaxFaceNameLength = 31;

// The complex binary form carries every one of them, given or not.
uint16_t options_of(int32_t version) {
  // Writer and reader must get the same mask for the same version, as the complex form is read
  // option by option from it.
  return kScoring | Bounds::kBit | (version >= VG_Version::kPackages ? Positions::kBit : 0);
}

os::FontFace face_of(const VG_Font& font) {
  const VG_Font_Style style = font.get<VG_Font_Option_Style>();
  const std::u16string_view name = font.get<VG_Font_Option_Font_Name>().wide_view();
  // Only the first 31 UTF-16 units of the name are used, and pitch and family share one byte.
  return {.name = std::u16string(name.substr(0, kMaxFaceNameLength)),
          .bold = style.bold,
          .italic = style.italic,
          .underlined = style.underlined,
          .charset = font.get<VG_Font_Option_Charset>(),
          .pitchAndFamily = static_cast<uint8_t>(font.get<VG_Font_Option_Pitch>() |
                                                 font.get<VG_Font_Option_Family>())};
}

VG_Reading read_legacy_string(VG_Stream_File& file, VG_Stream_String& text) {
  int32_t length = 0;
  VG_READ(file.read_count(length));
  // The length counts UTF-16 units, not bytes.
  std::u16string units;
  VG_READ(file.append_units(units, static_cast<size_t>(length)));
  text.set_wide(length, units.data());
  co_return VG_Result::Success;
}

}  // namespace

void VG_Text::transform(VG_Stream_File& file) {
  position_ = file.transformed(position_);
  if (std::optional<VG_Corners> corners = get<Bounds>()) {
    for (VG_Logical_Point& corner : *corners) corner = file.transformed(corner);
    // The loop changed a copy of the corners, so they have to be stored again.
    set<Bounds>(corners);
  }
  // A text read with the switch off stays unmarked, and is transformed if it is later written with
  // the switch on.
  transformed_ = file.transform_switch();
}

// Empty options count as not given.
uint16_t VG_Text::options_to_write(int32_t version) const {
  // What differs from an empty set is what was given, and the mask drops what the version lacks.
  // With overscore and positions given (0x1 | 0x8 = 0x9), a version below kPackages has the mask
  // 0x7 and leaves 0x1.
  return differences(VG_Text_Options()) & options_of(version);
}

VG_Result VG_Text::write_object(VG_Stream_File& file) {
  const uint16_t options = options_to_write(file.target_version());
  // No binary form carries character positions alone.
  const bool binary = file.binary_switch() && file.target_version() >= VG_Version::kTextOptions &&
                      options != Positions::kBit;
  // The complex form writes the bounds whenever any option is given, and they cannot be written
  // without corners. Refusing here, before the flush, keeps half a text out of the stream.
  if (binary && (options & kScoring) && !get<Bounds>()) return VG_Result::Usage_Error;
  // The reader holds the count in 16 bits. All three lists are checked, even one that the target
  // version leaves out.
  for (const auto* list : {&get<Overscore>(), &get<Underscore>(), &get<Positions>()}) {
    if (list->size() > UINT16_MAX) return VG_Result::Usage_Error;
  }
  VG_TRY(text_.check_length(file));

  // The drawable that is still held back comes before this text in drawing order, so it must be in
  // the stream first.
  VG_TRY(file.flush_pending_drawable());
  // Before the names that are synchronised with it, too.
  VG_TRY(sync_code_page_for(file, text_));
  file.desired_drawing_state().change<VG_Font>();
  VG_TRY(file.desired_drawing_state().sync(file, kAttributes));
  const VG_Option_Form form = binary ? VG_Option_Form::Binary : VG_Option_Form::Ascii;
  if (transformed_ || !file.transform_switch()) return write_form(file, form, options);
  // The object itself keeps its own coordinates, so it can be written again, also to a file with
  // another transform.
  VG_Text copy = *this;
  copy.transform(file);
  return copy.write_form(file, form, options);
}

VG_Result VG_Text::write_form(VG_Stream_File& file, VG_Option_Form form, uint16_t options) {
  if (form == VG_Option_Form::Ascii) {
    VG_TRY(file.write_deeper_line("(Text ", position_, ' ', text_));
    VG_TRY(write_ascii_options(*this, file, options));
    return file.write_text(')');
  }
  // One option is enough to need the complex form, which then carries the others as empty lists.
  // With only bounds given and the mask 0x7, overscore and underscore go out with no positions.
  const bool basic = options == 0;
  VG_TRY(file.write_binary(basic ? kBasicOpcode : kComplexOpcode, file.relativize(position_)));
  VG_TRY(text_.write(file, true));
  return write_binary_options(file, basic ? 0 : options_of(file.target_version()));
}

VG_Reading VG_Text::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (opcode.is_ascii()) {
    VG_READ(read_ascii_form(opcode, file));
  } else if (!opcode.is(kBasicOpcode) && !opcode.is(kComplexOpcode)) {
    co_return VG_Result::Opcode_Not_Valid;
  } else if (file.stream_version() < VG_Version::kTextOptions) {
    VG_READ(read_legacy_form(opcode, file));
  } else {
    VG_READ(read_binary_form(opcode, file));
  }
  // This comes after every form, once position and corners are absolute.
  transform(file);
  co_return VG_Result::Success;
}

VG_Reading VG_Text::read_ascii_form(const VG_Opcode& opcode, VG_Stream_File& file) {
  VG_READ(file.read_ascii_point(position_));
  VG_READ(text_.read(file));
  VG_READ(read_ascii_options(*this, file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Text::read_binary_form(const VG_Opcode& opcode, VG_Stream_File& file) {
  VG_READ(file.read_binary(position_));
  // Points are made absolute in the order in which write_form made them relative: the position
  // first, then the corners among the options.
  position_ = file.de_relativize(position_);
  VG_READ(text_.read(file));
  if (opcode.is(kComplexOpcode)) {
    VG_READ(read_binary_options(*this, file, options_of(file.stream_version())));
  }
  co_return VG_Result::Success;
}

// The legacy forms carry font settings, and there it is the basic opcode that has the long form.
VG_Reading VG_Text::read_legacy_form(const VG_Opcode& opcode, VG_Stream_File& file) {
  const bool long_form = opcode.is(kBasicOpcode);
  VG_Font font;
  // The mask is cleared before any setting is stored. The short form then sets only rotation and
  // height.
  font.set_option_mask(0);
  if (long_form) VG_READ(read_legacy_extras(file, font));

  uint16_t rotation = 0;
  int32_t height = 0;
  VG_READ(file.read_binary(rotation));
  VG_READ(VG_Font_Height_Format::read(file, VG_Option_Form::Binary, height));
  font.set<VG_Font_Option_Rotation>(rotation);
  font.set<VG_Font_Option_Height>(height);

  VG_READ(file.read_binary(position_));
  position_ = file.de_relativize(position_);
  // The bounds are offsets from the position, which must therefore be absolute by now.
  if (long_form) VG_READ(read_legacy_bounds(file));
  VG_READ(read_legacy_string(file, text_));
  // The font is processed only when all operands have been read, so a failed read does not get
  // this far.
  VG_READ(font.process(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Text::read_legacy_extras(VG_Stream_File& file, VG_Font& font) {
  uint16_t width_scale = 0;
  uint16_t spacing = 0;
  int32_t flags = 0;
  uint16_t oblique = 0;
  VG_READ(file.read_binary(width_scale, spacing, flags, oblique));
  font.set<VG_Font_Option_Width_Scale>(width_scale);
  font.set<VG_Font_Option_Spacing>(spacing);
  font.set<VG_Font_Option_Flags>(flags);
  font.set<VG_Font_Option_Oblique>(oblique);
  // Only the scoring lists are read here, as the bounds follow the position in a layout of their
  // own.
  VG_READ(read_binary_options(*this, file, kScoring));
  co_return VG_Result::Success;
}

VG_Reading VG_Text::read_legacy_bounds(VG_Stream_File& file) {
  std::array<int32_t, 8> a{};
  VG_READ(file.read_binary(a));
  // The offsets are chained, and not stored in corner order. With position (10, 20) and a = {0, 5,
  // 0, 5, 1, 0, 2, 8}, first is (11, 22), second (19, 22), third (19, 27) and fourth (11, 27).
  const VG_Logical_Point first = position_ + VG_Logical_Point{a[4], a[6]};
  const VG_Logical_Point second = first + VG_Logical_Point{a[7], a[5]};
  const VG_Logical_Point third = second + VG_Logical_Point{a[2], a[3]};
  const VG_Logical_Point fourth = first + VG_Logical_Point{a[0], a[1]};
  set<Bounds>(VG_Corners{first, second, third, fourth});
  co_return VG_Result::Success;
}

void VG_Text::extend_bounds(VG_Stream_File& file) {
  if (const auto& corners = get<Bounds>()) {
    for (VG_Logical_Point corner : *corners) extend_bounds_by_point(nullptr, corner);
    return;
  }
  // The position counts even when the text is empty or cannot be measured.
  extend_bounds_by_point(nullptr, position_);
  if (text_.is_empty()) return;
  const VG_Font& font = file.current_drawing_state().change<VG_Font>();
  const auto extent = os::measureText(face_of(font), text_.wide_view());
  if (!extent) return;
  // The measured size is scaled from the em size to the font height. A width of 1000 at em size
  // 200 and height 50 gives 250, so a near edge of 10 puts the far edge at 260. The sum is made in
  // double and clamped, so it cannot overflow an int32.
  const auto far_edge = [&](int32_t near_edge, double size) {
    const double scaled = size * font.get<VG_Font_Option_Height>() / extent->emSize;
    return clamp_to_int32(near_edge + std::trunc(scaled));
  };
  extend_bounds_by_point(
      nullptr, {far_edge(position_.x, extent->width), far_edge(position_.y, extent->height)});
}
