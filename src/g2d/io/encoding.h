#pragma once

// How single values look in a stream.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "g2d/values/geometry.h"

using VG_Bytes = std::span<const uint8_t>;

inline VG_Bytes bytes_of(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(VG_Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The largest number that a binary count field carries.
inline constexpr int32_t kMaxBinaryCount = 65791;

constexpr bool fits_binary_count(int32_t count) { return count >= 1 && count <= kMaxBinaryCount; }

// Values whose binary form is their little-endian image in memory.
template <class T>
inline constexpr bool kIsBinaryValue = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <>
inline constexpr bool kIsBinaryValue<VG_Logical_Point> = true;
template <>
inline constexpr bool kIsBinaryValue<VG_Logical_Box> = true;
template <class T, size_t N>
inline constexpr bool kIsBinaryValue<std::array<T, N>> = kIsBinaryValue<T>;

template <class T>
concept VG_Binary_Value = kIsBinaryValue<T>;

static_assert(std::endian::native == std::endian::little);

template <VG_Binary_Value T>
T load_binary(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Returns the place after the value.
template <VG_Binary_Value T>
uint8_t* store_binary(uint8_t* bytes, const T& value) {
  std::memcpy(bytes, &value, sizeof value);
  return bytes + sizeof value;
}

// A zero byte is white space; 0x0B and 0x0C are not, for they are opcodes.
constexpr bool is_stream_whitespace(uint8_t byte) {
  return byte == ' ' || byte == '\r' || byte == '\n' || byte == '\t' || byte == 0;
}
