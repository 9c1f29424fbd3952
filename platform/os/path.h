#pragma once

#include <string>
#include <string_view>

// Paths are UTF-16 texts. The splitting and joining here takes both "/" and "\" for separators,
// since names stored in packages use "\". The system takes only "/": there "\" is a character
// of a file name.
namespace os {

using Path = std::u16string;
using PathView = std::u16string_view;

constexpr bool isSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }

// Everything up to and including the last separator; empty when there is none.
PathView folderOf(PathView path);

// Everything after the last separator.
PathView fileNameOf(PathView path);

// Everything up to and including the last "/": the folder in which the system finds the file of a
// local path, whatever its name holds.
PathView systemFolderOf(PathView path);

// Everything after the last "/": the name of the file of a local path, whatever it holds.
PathView systemFileNameOf(PathView path);

// `folder`, `separator` unless it is empty or ends in "/" or in `separator`, then `name`. A local
// folder that ends in "\" is a folder whose name ends in that character.
Path joinPath(PathView folder, PathView name, char16_t separator = u'/');

// The path as the system takes it: UTF-8, every other unit as it stands. A path that holds a zero
// unit gives an empty text, which names no file, rather than the file named by its first half.
std::string toSystemPath(PathView path);

// A path that a package stores in Windows form, such as a drawing of a sheet list, as a local one:
// each "\" becomes "/". Only such paths are turned; one from the system is already local.
Path fromWindowsPath(PathView path);

}  // namespace os
