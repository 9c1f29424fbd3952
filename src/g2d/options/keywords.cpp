#include "g2d/options/keywords.h"

#include <algorithm>

#include "g2d/io/byte_reader.h"

std::optional<int32_t> keyword_value(VG_Vocabulary vocabulary, std::string_view word) {
  const auto found = std::ranges::find(vocabulary, word, &VG_Keyword::word);
  return found == vocabulary.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::string_view> keyword_for(VG_Vocabulary vocabulary, int32_t value) {
  const auto found = std::ranges::find(vocabulary, value, &VG_Keyword::value);
  return found == vocabulary.end() ? std::nullopt : std::optional(found->word);
}

VG_Result read_keyword(VG_Byte_Reader& file, VG_Vocabulary vocabulary,
                       std::optional<int32_t>& value, size_t max_length) {
  std::string word;
  VG_TRY(file.read_quoted_string(word, max_length));
  value = keyword_value(vocabulary, word);
  return VG_Result::Success;
}
