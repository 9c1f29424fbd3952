#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "host/companions/package_server.h"
#include "ui/fitted_picture.h"

namespace ui {

// A picture of the file that is selected in a file dialog. For a package it is the thumbnail of
// its first page, read through the package server; where there is none, the preview says so.
//
// It takes the picture once the events at hand are handled, so that a quick run of selections
// reads only the last file, and of that only what leads to the picture. The picture is read at the
// size that it is shown, however large it is.
class FilePreview : public QWidget {
 public:
  static constexpr char16_t kNoPreview[] = u"No Preview Available";
  // Under which a dialog's preview is found.
  static constexpr char16_t kObjectName[] = u"filePreview";

  explicit FilePreview(QWidget* parent);

  // An empty path, or one of a folder, shows no picture.
  void follow(const QString& path);

  // The path whose picture shows, or would if it had one.
  const QString& shownPath() const { return shown_; }
  // Null while there is no picture. At most the size of the room that shows it.
  const QImage& picture() const { return picture_.image(); }
  // What shows in place of a picture; empty while there is one.
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void load();
  // Where the picture shows.
  QRect room() const;

  host::PackageServer server_;
  QTimer pending_;
  QString path_;
  QString shown_;
  FittedPicture picture_;
};

}  // namespace ui
