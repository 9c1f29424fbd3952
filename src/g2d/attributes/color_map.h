#pragma once

#include <optional>
#include <span>
#include <vector>

#include "g2d/attributes/color.h"
#include "g2d/values/owned_array.h"

// The palette that colour indexes refer to. Images and pen patterns carry maps of their own.
class VG_Color_Map final : public VG_Attribute_Of<VG_Color_Map, VG_Type_Id::Color_Map> {
 public:
  // The incarnations that no stream file hands out.
  static constexpr int32_t kWithoutFile = -1;
  static constexpr int32_t kCleared = -2;

  // No entries.
  VG_Color_Map() = default;
  // The built-in map of a stream version.
  explicit VG_Color_Map(int32_t version);
  explicit VG_Color_Map(std::vector<VG_RGBA32> entries)
      : entries_(std::move(entries)), incarnation_(kWithoutFile) {}

  int32_t size() const { return static_cast<int32_t>(entries_.size()); }
  const std::vector<VG_RGBA32>& entries() const { return entries_; }
  // Tells where the entries came from: a serial number of the file after a read or `set`. Copies
  // keep it. Comparisons ignore it, because the numbers of different files collide.
  int32_t incarnation() const { return incarnation_; }
  void set(std::vector<VG_RGBA32> entries, VG_Stream_File& file);
  void clear() { *this = VG_Color_Map(); }
  bool equals(const VG_Color_Map& other) const { return entries_ == other.entries_; }

  // Both give VG_Color::kNoIndex when they find none. Of equally close entries the first wins.
  int32_t index_of(VG_RGBA32 color, VG_Index_Mode mode) const;
  int32_t closest_index(const VG_Color& color) const;

  // Usage_Error for a map that fits neither form.
  VG_Result write(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

  // --- For objects that embed a map

  // The ASCII form carries up to 65,535 entries, the binary form 1 to 256.
  bool fits_ascii_form() const { return entries_.size() <= UINT16_MAX; }
  bool fits_binary_form() const;
  // The bytes that write_binary_entries writes.
  size_t binary_entries_size() const { return 1 + 4 * entries_.size(); }
  // The count and the entries. Usage_Error unless they fit the binary form.
  VG_Result write_binary_entries(VG_Stream_File& file) const;
  // The count and the entries; with `expect_close`, also the end of `opcode`.
  VG_Reading read_contents(VG_Stream_File& file, const VG_Opcode& opcode, bool binary,
                           bool expect_close);

 private:
  struct Search {
    VG_RGBA32 color;
    int32_t closest;
  };

  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Result write_ascii_form(VG_Stream_File& file) const;
  bool holds(int32_t index, VG_RGBA32 color) const;

  VG_Owned_Array<VG_RGBA32> entries_;
  int32_t incarnation_ = kCleared;
  mutable std::optional<Search> last_search_;
};
