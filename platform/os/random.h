#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "os/guid.h"

// The system's random source.
namespace os {

// False when the machine has no random source.
[[nodiscard]] bool randomBytes(std::span<uint8_t> bytes);

// Sixteen random bytes, in the identifier's memory order; nothing without a random source.
std::optional<Guid> createUuid();

}  // namespace os
