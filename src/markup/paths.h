#pragma once

#include <string>
#include <string_view>

// Paths as the records hold them, where both "/" and "\" separate.

// Puts a backslash between the two unless `folder` is empty or ends in a separator.
std::u16string joinPath(std::u16string_view folder, std::u16string_view name);

// Splits after the last separator, which stays with the folder. `path` may be one of the results.
void splitPath(std::u16string_view path, std::u16string& name, std::u16string& folder);
