/*
 * Keeps a palette, finds the entry for a colour, and writes and reads the palette in an ASCII or a
 * binary form. Synchronising compares the entries with the current drawing state's map, and only
 * if they differ stores them there and writes them. Reading gathers the entries first and hands
 * them to `set`, which renews the incarnation and drops the remembered search, since that result
 * is an index into the old entries.
 */
#include "g2d/attributes/color_map.h"

#include <algorithm>

#include "g2d/attributes/background.h"
#include "g2d/attributes/color_tables.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint16_t kBinaryCode = 0x0001;
constexpr size_t kMaxBinaryEntries = 256;  // Its count byte is 0.
constexpr size_t kEntriesPerLine = 4;

// Each channel falls into one of six levels, so the result lies between 0 and 215. Red 255, green
// 128 and blue 0 give the levels 5, 3 and 0, hence 36 * 5 + 6 * 3 + 0 = 198. Alpha plays no part.
int32_t cube_index(VG_RGBA32 color) {
  const auto level = [](uint8_t channel) { return channel * 6 / 256; };
  return 36 * level(color.red) + 6 * level(color.green) + level(color.blue);
}

// The squared distance, with alpha counted like the colour channels. Its maximum is 4 * 255 * 255
// = 260,100, well within 32 bits.
int32_t distance(VG_RGBA32 a, VG_RGBA32 b) {
  const auto square = [](int32_t value) { return value * value; };
  return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue) +
         square(a.alpha - b.alpha);
}

}  // namespace

VG_Color_Map::VG_Color_Map(int32_t version)
    : entries_(kDefaultColorTable.size()), incarnation_(kMadeWithoutFile) {
  const bool legacy = version < VG_Version::kDefaultColorMap;
  std::ranges::transform(legacy ? kLegacyColorTable : kDefaultColorTable, entries_.begin(),
                         VG_RGBA32::from_argb);
}

void VG_Color_Map::set(VG_Vector<VG_RGBA32> entries, VG_Stream_File& file) {
  entries_ = std::move(entries);
  incarnation_ = file.next_serial_number();
  last_search_.reset();
}

bool VG_Color_Map::holds(int32_t index, VG_RGBA32 color) const {
  return index >= 0 && index < size() && entries_[index] == color;
}

int32_t VG_Color_Map::index_of(VG_RGBA32 color, VG_Index_Mode mode) const {
  const int32_t cube = cube_index(color);
  switch (mode) {
    case VG_Index_Mode::Exact_Cube:
      return holds(cube, color) ? cube : VG_Color::kNoIndex;
    case VG_Index_Mode::Cube:
      return cube;
    case VG_Index_Mode::Exact: {
      // Only an identical colour has the distance 0, so if the map holds the colour at all, the
      // closest entry is that colour.
      const int32_t closest = index_of(color, VG_Index_Mode::Closest);
      return holds(closest, color) ? closest : VG_Color::kNoIndex;
    }
    case VG_Index_Mode::Closest:
      return holds(cube, color) ? cube : closest_index(VG_Color(color));
    default:
      return VG_Color::kNoIndex;
  }
}

int32_t VG_Color_Map::closest_index(const VG_Color& color) const {
  if (entries_.empty()) return VG_Color::kNoIndex;
  const VG_RGBA32 wanted = color.rgba();
  // A matching index of the colour's own is preferred, so a duplicate entry is not exchanged for
  // the first of its kind.
  if (holds(color.index(), wanted)) return color.index();
  // The last result is kept, so that a run of lookups for one colour scans the entries once.
  if (!last_search_ || last_search_->color != wanted) {
    const auto closest = std::ranges::min_element(
        entries_, {}, [&](VG_RGBA32 entry) { return distance(entry, wanted); });
    last_search_ = {wanted, static_cast<int32_t>(closest - entries_.begin())};
  }
  return last_search_->closest;
}

bool VG_Color_Map::fits_binary_form() const {
  return !entries_.empty() && entries_.size() <= kMaxBinaryEntries;
}

VG_Result VG_Color_Map::sync(VG_Stream_File& file) {
  VG_Color_Map& current = file.current_drawing_state().change<VG_Color_Map>();
  // Equal entries write nothing, even if the incarnations differ.
  if (equals(current)) return VG_Result::Success;
  current.set(entries_, file);
  return write(file);
}

VG_Result VG_Color_Map::write_object(VG_Stream_File& file) {
  if (!fits_ascii_form()) return VG_Result::Usage_Error;
  VG_TRY(file.write_prologue());
  // The count byte can express neither an empty map nor more than 256 entries, so those go out as
  // ASCII even in a binary stream.
  if (!file.binary_switch() || !fits_binary_form()) return write_ascii_form(file);
  VG_TRY(file.write_binary_opcode(kBinaryCode, binary_entries_size()));
  VG_TRY(write_binary_entries(file));
  return file.write_text('}');
}

VG_Result VG_Color_Map::write_binary_entries(VG_Stream_File& file) const {
  if (!fits_binary_form()) return VG_Result::Usage_Error;
  std::array<uint8_t, 1 + 4 * kMaxBinaryEntries> bytes;
  // A count of 256 narrows to 0 here, and `read_contents` turns that 0 back into 256.
  uint8_t* next = store_binary(bytes.data(), static_cast<uint8_t>(entries_.size()));
  for (VG_RGBA32 entry : entries_) next = store_binary(next, file.rgba_bytes(entry));
  return file.write(binary_entries_size(), bytes.data());
}

VG_Result VG_Color_Map::write_ascii_form(VG_Stream_File& file) const {
  VG_TRY(file.write_line("(ColorMap ", size()));
  for (size_t i = 0; i < entries_.size(); ++i) {
    VG_TRY(i % kEntriesPerLine == 0 ? file.write_line('\t') : file.write_text(' '));
    VG_TRY(file.write_text(entries_[i]));
  }
  return file.write_text(')');
}

VG_Reading VG_Color_Map::read_contents(VG_Stream_File& file, const VG_Opcode& opcode, bool binary,
                                       bool expect_close) {
  // Gathered apart from `entries_`, so a read that fails midway leaves the old entries in place.
  VG_Vector<VG_RGBA32> entries;
  if (binary) {
    uint8_t count = 0;
    VG_READ(file.read_binary(count));
    entries.resize(count == 0 ? kMaxBinaryEntries : count);
    VG_READ(file.read_rgba_array(entries.data(), entries.size()));
  } else {
    uint16_t count = 0;
    VG_READ(file.read_ascii_uint16(count));
    // The vector grows entry by entry, so a large count claims no room before its entries arrive.
    while (entries.size() < count) {
      entries.emplace_back();
      VG_READ(file.read_ascii_rgba(entries.back()));
    }
  }
  set(std::move(entries), file);
  if (expect_close) VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Color_Map::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  incarnation_ = file.next_serial_number();
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(read_contents(file, opcode, opcode.is_binary(), true));
  // In these streams entry 0 of the map also sets the background, which is processed as an
  // attribute of its own. An empty map must be left out, because the colour's constructor throws
  // for an index that the map lacks.
  if (file.stream_version() < VG_Version::kBackground && !entries_.empty()) {
    VG_Background background(VG_Color(0, *this));
    VG_READ(background.process(file));
  }
  co_return VG_Result::Success;
}

VG_Result VG_Color_Map::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_binary() || read_under_way()) return skip_ascii_or_read(opcode, file);
  constexpr int32_t kCodeSize = sizeof kBinaryCode;
  // The size includes the code itself: a size of 10 leaves 8 bytes to skip. A size below 2 would
  // go negative and become huge in the cast.
  if (opcode.binary_size() < kCodeSize) return VG_Result::Corrupt_Data;
  file.skip(static_cast<size_t>(opcode.binary_size() - kCodeSize));
  return VG_Result::Success;
}
