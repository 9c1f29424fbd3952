#pragma once

#include <optional>
#include <span>

#include "g2d/attributes/color.h"
#include "g2d/values/allocator.h"

// The palette that colour indexes refer to. Images and pen patterns carry maps of their own.
class VG_Color_Map final : public VG_Attribute_Of<VG_Color_Map, VG_Type_Id::Color_Map> {
 public:
  // The incarnations that no stream file has handed out.
  static constexpr int32_t kMadeWithoutFile = -1;
  static constexpr int32_t kCleared = -2;

  // No entries, as after `clear`.
  VG_Color_Map() = default;
  // The built-in map of a stream version.
  explicit VG_Color_Map(int32_t version);
  explicit VG_Color_Map(VG_Vector<VG_RGBA32> entries)
      : entries_(std::move(entries)), incarnation_(kMadeWithoutFile) {}

  int32_t size() const { return static_cast<int32_t>(entries_.size()); }
  const VG_Vector<VG_RGBA32>& entries() const { return entries_; }
  // A serial number of the file that read or set the entries; copies share it. Two files hand out
  // the same numbers, so it takes no part in comparisons.
  int32_t incarnation() const { return incarnation_; }
  void set(VG_Vector<VG_RGBA32> entries, VG_Stream_File& file);
  void clear() { *this = VG_Color_Map(); }
  bool equals(const VG_Color_Map& other) const { return entries_ == other.entries_; }

  // Both give VG_Color::kNoIndex when they find none. Of equally close entries the first wins.
  int32_t index_of(VG_RGBA32 color, VG_Index_Mode mode) const;
  int32_t closest_index(const VG_Color& color) const;

  // Usage_Error for a map that fits neither form.
  VG_Result write_object(VG_Stream_File& file) override;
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

  VG_Vector<VG_RGBA32> entries_;
  int32_t incarnation_ = kCleared;
  mutable std::optional<Search> last_search_;
};
