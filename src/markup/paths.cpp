#include "markup/paths.h"

#include "os/path.h"

std::u16string joinPath(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  if (!path.empty() && !os::isSeparator(path.back())) path += u'\\';
  return path.append(name);
}

void splitPath(std::u16string_view path, std::u16string& name, std::u16string& folder) {
  const std::u16string whole(path);
  name = os::fileNameOf(whole);
  folder = os::folderOf(whole);
}
