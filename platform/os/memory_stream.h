#pragma once

#include <cstdint>
#include <string_view>

#include "os/stream.h"

// A stream over bytes in memory.
namespace os {

// Delivers at most `chunk` bytes a read. `bytes` must outlive the stream.
StreamPtr memoryStream(std::string_view bytes, uint32_t chunk = UINT32_MAX);

}  // namespace os
