#include "markup/paths.h"

#include "os/path.h"

std::u16string joinPath(std::u16string_view folder, std::u16string_view name) {
  return os::joinPath(folder, name, u'\\');
}

void splitPath(std::u16string_view path, std::u16string& name, std::u16string& folder) {
  const std::u16string whole(path);
  folder = os::systemFolderOf(whole);
  name = os::systemFileNameOf(whole);
}
