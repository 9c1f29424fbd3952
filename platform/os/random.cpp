/*
 * Fills buffers from the kernel's random source, or from a hook when one is set, and makes
 * identifiers out of such bytes.
 */
#include "os/random.h"

#include <sys/random.h>

#include <bit>
#include <cerrno>

#include "os/hooks.h"

namespace os {

bool randomBytes(std::span<uint8_t> bytes) {
  if (hooks().randomBytes) return hooks().randomBytes(bytes);
  while (!bytes.empty()) {
    const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
    if (count < 0 && errno != EINTR) return false;
    // getrandom may give fewer bytes than asked for, so the loop goes on with the rest.
    if (count > 0) bytes = bytes.subspan(count);
  }
  return true;
}

std::optional<Guid> createUuid() {
  std::array<uint8_t, sizeof(Guid)> bytes{};
  if (!randomBytes(bytes)) return std::nullopt;
  return std::bit_cast<Guid>(bytes);
}

}  // namespace os
