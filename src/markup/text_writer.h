#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

// Encodes UTF-16 text and hands the bytes to a sink.
struct MxKvTextWriter {
  enum class Encoding : int32_t {
    Ansi = 1,  // ISO 8859-1. What it lacks becomes "?", or see `noBestFit`.
    Utf8 = 2,  // Unit by unit, so a surrogate pair takes six bytes, as in the package toolkit.
    Utf16LittleEndian = 3,
    Utf16BigEndian = 4,
  };
  using Bytes = std::array<char, 8>;

  static constexpr int kShortWrite = -1;

  // Each gives the number of bytes. An unknown encoding gives none.
  int encode(char16_t unit, Bytes& bytes) const;
  int encodeNarrow(char16_t unit, Bytes& bytes) const;
  int encodeUtf16(char16_t unit, Bytes& bytes) const;

  // Gives the unit, or `kShortWrite`.
  int writeChar(char16_t unit);
  // Gives 0, or `kShortWrite`.
  int writeText(std::u16string_view text);

  std::function<bool(std::string_view bytes)> sink;  // False when it did not take them all.
  Encoding encoding = Encoding::Ansi;
  bool noBestFit = false;          // What `Ansi` lacks is written by `formatUnmappable`.
  bool translateLineEnds = false;  // A line feed is written as carriage return and line feed.
};

// A backslash, "U+" and four hexadecimal digits. Gives their number.
int formatUnmappable(char16_t unit, MxKvTextWriter::Bytes& bytes);
