#pragma once

#include <QFileIconProvider>

namespace ui {

// What the Type column of a file dialog says. The files of this host, which the desktop's type
// database does not know, get their own names; every other file keeps the desktop's name and icon.
class FileTypeNames : public QFileIconProvider {
 public:
  QString type(const QFileInfo& file) const override;
};

}  // namespace ui
