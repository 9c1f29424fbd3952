#pragma once

#include <array>
#include <cstdint>

#include "g2d/values/versions.h"

// The extended binary codes that open a compressed stretch. Readers take any other code for LZ.
struct VG_Compression_Code {
  static constexpr uint16_t kLz = 0x0010;
  static constexpr uint16_t kZlib = 0x0011;

  static constexpr uint16_t for_target(int32_t version) {
    return version < VG_Version::kZlib ? kLz : kZlib;
  }

  // The opcode's bytes. Its size field is 0, for the length of the stretch is not known yet.
  static constexpr std::array<uint8_t, 7> moniker(uint16_t code) {
    return {'{', 0, 0, 0, 0, static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
  }
};
