#pragma once

#include <deque>
#include <string>
#include <string_view>

// Lower case, with "/" for "\".
std::u16string normaliseRecentPath(std::u16string_view path);
bool isSameRecentPath(std::u16string_view first, std::u16string_view second);

// The list holds the oldest path first, and at most eleven.
void addRecentPackage(std::u16string path, std::deque<std::u16string>& list);
// True when the list held the package.
bool removeRecentPackage(std::deque<std::u16string>& list, std::u16string_view path);
