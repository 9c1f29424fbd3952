#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class VG_Stream_File;

// How often each opcode form was read, and how many bytes it took. An index below 256 is the
// single-byte opcode of that value; the extended opcodes follow.
class VG_Opcode_Statistics {
 public:
  static constexpr size_t kIndexCount = 369;

  explicit VG_Opcode_Statistics(const VG_Stream_File& file) : file_(file) {}

  // Counts the opcode just read, and credits the bytes before it to the one counted last.
  void record(size_t index);

  int64_t count(size_t index) const { return counts_.at(index); }
  int64_t byte_total(size_t index) const { return byte_totals_.at(index); }
  // Empty for an index that no opcode has.
  static std::string_view name(size_t index);

 private:
  const VG_Stream_File& file_;
  int64_t last_position_ = 0;
  size_t current_index_ = 0;
  std::array<int64_t, kIndexCount> counts_{};
  std::array<int64_t, kIndexCount> byte_totals_{};
};
