/*
 * Names a regular file by looking its suffix up in a small table, and leaves folders and other
 * suffixes to Qt's icon provider.
 */
#include "ui/dialogs/file_type_names.h"

#include <QFileInfo>

namespace ui {
namespace {

struct TypeName {
  const char* suffix;
  const char* name;
};

constexpr TypeName kTypeNames[] = {
    {"kwx", "KWX package"},
    {"zrg", "Drawing"},
};

}  // namespace

QString FileTypeNames::type(const QFileInfo& file) const {
  if (file.isFile()) {
    for (const auto& [suffix, name] : kTypeNames) {
      // suffix() is what follows the last dot, so "a.b.ZRG" matches "zrg".
      if (file.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0) return name;
    }
  }
  return QFileIconProvider::type(file);
}

}  // namespace ui
