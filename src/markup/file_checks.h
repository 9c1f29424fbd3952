#pragma once

#include <string>
#include <string_view>

// Questions about files. A remote address stands for its local copy.

// Whether there is a file or folder of that name.
bool fileExists(std::u16string_view path);

// Whether the file exists and cannot be written, because of its mode or because someone, an open
// markup set for one, has locked it.
bool isReadOnlyFile(std::u16string_view path);

enum class FileStatus { Writable = 0, Missing = 1, Inaccessible = 2, ReadOnly = 3 };

// A folder counts as missing.
FileStatus getFileStatus(std::u16string_view path);

// `getFileStatus` in the user's words. A remote file is fetched first.
std::u16string fileStatusText(std::u16string_view path);

// `fileExists` in the user's words.
std::u16string fileExistenceText(std::u16string_view path);
