/*
 * Holds a 128-bit identifier in four fields, zero by default and compared field by field.
 */
#pragma once

#include <array>
#include <cstdint>

// Globally unique identifiers.
namespace os {

struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  bool operator==(const Guid&) const = default;
};

}  // namespace os
