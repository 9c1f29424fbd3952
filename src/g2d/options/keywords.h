#pragma once

// Vocabularies: values that travel as words. Words are compared exactly.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "g2d/values/result.h"

class VG_Byte_Reader;

struct VG_Keyword {
  template <class Value>
  constexpr VG_Keyword(Value its_value, std::string_view its_word)
      : value(static_cast<int32_t>(its_value)), word(its_word) {}

  int32_t value;
  std::string_view word;
};

// A value may have several words. All are read; the first is written.
using VG_Vocabulary = std::span<const VG_Keyword>;

inline constexpr size_t kMaxKeywordLength = 65536;

std::optional<int32_t> keyword_value(VG_Vocabulary vocabulary, std::string_view word);
std::optional<std::string_view> keyword_for(VG_Vocabulary vocabulary, int32_t value);

// Reads a bare or quoted word; `value` is left empty when the vocabulary lacks it. Resumable.
VG_Result read_keyword(VG_Byte_Reader& file, VG_Vocabulary vocabulary,
                       std::optional<int32_t>& value, size_t max_length = kMaxKeywordLength);
