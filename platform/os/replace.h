#pragma once

#include <string_view>

#include "os/temporary.h"

// Replacing a file so that, whatever happens, even a power cut, it holds either all of its old
// bytes or all of the new ones. A destination that is a symbolic link stays one: its target is
// replaced.
namespace os {

// An empty file in the folder of `destination`, to be filled and handed to `replaceFile`.
TemporaryFile stageBeside(PathView destination, std::u16string_view prefix);

// Puts `finished`, which lies on the same volume, in the place of `destination`, with the mode that
// `destination` had. Refuses a destination that cannot be examined, is no regular file, is
// read-only, or that someone holds with writing denied. On failure `destination` is untouched and
// `finished` is left for the caller to remove.
[[nodiscard]] bool replaceFile(PathView finished, PathView destination);

// Both stage, write and replace; on failure they leave nothing behind.
[[nodiscard]] bool writeFile(PathView destination, std::string_view bytes);
[[nodiscard]] bool copyFile(PathView source, PathView destination);

}  // namespace os
