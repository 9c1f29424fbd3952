#pragma once

#include <cstdint>

class VG_Stream_File;

// A flag that holds for one stream only, such as "has been written". It lapses when that stream is
// closed, and a copy starts without it.
class VG_Stream_Mark {
 public:
  VG_Stream_Mark() = default;
  VG_Stream_Mark(const VG_Stream_Mark&) {}
  VG_Stream_Mark(VG_Stream_Mark&&) noexcept = default;
  VG_Stream_Mark& operator=(const VG_Stream_Mark&) { return *this = VG_Stream_Mark(); }
  VG_Stream_Mark& operator=(VG_Stream_Mark&&) noexcept = default;

  bool is_set(VG_Stream_File& file) const;
  void set(VG_Stream_File& file);
  void clear() { stream_ = 0; }

 private:
  uint64_t stream_ = 0;
};
