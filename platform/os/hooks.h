#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "os/path.h"

// The one seam between the system and the machine. A test installs hooks to make a file operation
// fail, to fix the clock or the random bytes, or to capture debugger output. An empty hook leaves
// the real behaviour.
namespace os {

enum class FileOperation { Open, Create, Read, Write, Sync, Close, Rename, Lock };

struct Hooks {
  // Asked before each operation; true makes it fail. Only files open for writing report Close.
  std::function<bool(FileOperation, PathView)> fails;
  // Seconds since 1970, UTC.
  std::function<int64_t()> now;
  // False means that the machine has no random source.
  std::function<bool(std::span<uint8_t>)> randomBytes;
  std::function<void(std::u16string_view)> debugOutput;
};

// Installs hooks for its own lifetime.
class ScopedHooks {
 public:
  explicit ScopedHooks(Hooks hooks);
  ScopedHooks(const ScopedHooks&) = delete;
  ScopedHooks& operator=(const ScopedHooks&) = delete;
  ~ScopedHooks();

 private:
  Hooks previous_;
};

// For the system layer itself.
const Hooks& hooks();
bool isMadeToFail(FileOperation operation, PathView path);

}  // namespace os
