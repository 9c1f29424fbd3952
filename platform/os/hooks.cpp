/*
 * Keeps one process-wide set of hooks that each scope swaps out and later puts back, so nested
 * scopes must end in reverse order.
 */
#include "os/hooks.h"

#include <utility>

namespace os {
namespace {

Hooks installed;

}  // namespace

ScopedHooks::ScopedHooks(Hooks hooks) : previous_(std::exchange(installed, std::move(hooks))) {}

ScopedHooks::~ScopedHooks() { installed = std::move(previous_); }

const Hooks& hooks() { return installed; }

bool isMadeToFail(FileOperation operation, PathView path) {
  return installed.fails && installed.fails(operation, path);
}

}  // namespace os
