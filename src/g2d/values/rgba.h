#pragma once

#include <cstdint>

// A colour value. In memory it is blue, green, red, alpha: 0xAARRGGBB as a number.
struct VG_RGBA32 {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t alpha = 0;

  constexpr VG_RGBA32() = default;
  constexpr VG_RGBA32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF)
      : blue(b), green(g), red(r), alpha(a) {}

  static constexpr VG_RGBA32 from_argb(uint32_t argb) {
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  }
  constexpr uint32_t argb() const {
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
  }

  friend bool operator==(const VG_RGBA32&, const VG_RGBA32&) = default;
};
