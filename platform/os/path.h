#pragma once

#include <string>
#include <string_view>

// Paths are UTF-16 texts in which both "/" and "\" separate folders.
namespace os {

using Path = std::u16string;
using PathView = std::u16string_view;

constexpr bool isSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }

// Everything up to and including the last separator; empty when there is none.
PathView folderOf(PathView path);

// Everything after the last separator.
PathView fileNameOf(PathView path);

// `folder`, `separator` unless it is empty or ends in one, then `name`.
Path joinPath(PathView folder, PathView name, char16_t separator = u'/');

// The path as the system takes it: UTF-8 with "/" alone. A path that holds a zero unit gives an
// empty text, which names no file, rather than the file named by its first half.
std::string toSystemPath(PathView path);

}  // namespace os
