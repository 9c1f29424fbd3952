// A stream over bytes in memory.
#pragma once

#include <cstdint>
#include <string_view>

#include "os/stream.h"

namespace os {

// Delivers at most `chunk` bytes a read. `bytes` must outlive the stream.
StreamPtr memoryStream(std::string_view bytes, std::uint32_t chunk = UINT32_MAX);

}  // namespace os
