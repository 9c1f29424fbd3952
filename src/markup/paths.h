#pragma once

#include <string>
#include <string_view>

// Paths as the records hold them. They are local: a path that a package stores in Windows form is
// made local where it is read.

// Puts a backslash between the two unless `folder` is empty or ends in "/" or "\".
std::u16string joinPath(std::u16string_view folder, std::u16string_view name);

// Splits after the last "/", which stays with the folder: a "\" is part of a name. `path` may be
// one of the results.
void splitPath(std::u16string_view path, std::u16string& name, std::u16string& folder);
