#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace host {

// The number that all of `text` stands for; nothing when it is more, less, or out of range. An
// integer may be given a base.
template <class Number, class... Base>
std::optional<Number> wholeNumber(std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace host
