#pragma once

#include <string>
#include <string_view>

namespace host {

// Replaces each "%" and two hexadecimal digits by that byte. Any other "%" stands for itself.
std::string percentDecode(std::string_view text);

// Writes as "%XX" every "%", every control character, a space at either end, and each of
// `reserved`.
std::string percentEncode(std::string_view text, std::string_view reserved = {});

}  // namespace host
