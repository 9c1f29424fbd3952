/*
 * Splits, joins and converts UTF-16 paths; a folder part and its name part together make up the
 * whole path.
 */
#include "os/path.h"

#include <algorithm>

#include "os/text.h"

namespace os {

// Without a separator the search gives npos, and npos + 1 wraps to 0, so the folder is empty.
PathView folderOf(PathView path) { return path.substr(0, path.find_last_of(u"/\\") + 1); }

PathView fileNameOf(PathView path) { return path.substr(folderOf(path).size()); }

PathView systemFolderOf(PathView path) { return path.substr(0, path.find_last_of(u'/') + 1); }

PathView systemFileNameOf(PathView path) { return path.substr(systemFolderOf(path).size()); }

Path joinPath(PathView folder, PathView name, char16_t separator) {
  Path joined(folder);
  // Joining "a\" and "b" with "/" gives "a\/b", but with "\" it gives "a\b".
  if (!joined.empty() && joined.back() != u'/' && joined.back() != separator) joined += separator;
  return joined.append(name);
}

std::string toSystemPath(PathView path) {
  if (path.find(u'\0') != PathView::npos) return {};
  return toUtf8(path);
}

Path fromWindowsPath(PathView path) {
  Path local(path);
  std::ranges::replace(local, u'\\', u'/');
  return local;
}

}  // namespace os
