/*
 * Keeps a bounded list of package paths in which spellings that differ only in case or slash
 * direction count as one entry.
 */
#include "markup/recent_packages.h"

#include <algorithm>

#include "os/text.h"

std::u16string normaliseRecentPath(std::u16string_view path) {
  std::u16string normal = os::toLower(path);
  std::ranges::replace(normal, u'\\', u'/');
  return normal;
}

bool isSameRecentPath(std::u16string_view first, std::u16string_view second) {
  return normaliseRecentPath(first) == normaliseRecentPath(second);
}

bool removeRecentPackage(std::deque<std::u16string>& list, std::u16string_view path) {
  return std::erase_if(list, [&](const auto& entry) { return isSameRecentPath(entry, path); }) > 0;
}

void addRecentPackage(std::u16string path, std::deque<std::u16string>& list) {
  constexpr size_t kMostPackages = 11;
  // The newest entry stays as it is, in the spelling it was first stored with.
  if (!list.empty() && isSameRecentPath(list.back(), path)) return;
  // Removing the older entry first moves the package to the back: adding A to {A, B} gives {B, A}.
  removeRecentPackage(list, path);
  list.push_back(std::move(path));
  while (list.size() > kMostPackages) list.pop_front();
}
