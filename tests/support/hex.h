#pragma once

#include <string>
#include <string_view>

// Exact bytes in tests.
namespace support {

// The bytes that pairs of hexadecimal digits stand for; spaces are skipped.
std::string fromHex(std::string_view digits);

}  // namespace support
