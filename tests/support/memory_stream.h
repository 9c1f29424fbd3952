// A stream over bytes in memory.
#pragma once

#include "os/memory_stream.h"

namespace support {

using os::memoryStream;

}  // namespace support
