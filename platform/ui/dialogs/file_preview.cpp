/*
 * Shows the thumbnail of a followed file. follow notes the path and starts a timer; its timeout
 * runs load, which fetches the bytes, hands them to picture_ and asks for a repaint. Painting fits
 * the picture once more and draws it, or the notice if there is none.
 */
#include "ui/dialogs/file_preview.h"

#include <QFileInfo>
#include <QPainter>

#include <optional>
#include <string>

#include "ui/controls.h"

namespace ui {
namespace {

// Room for the thumbnails that packages usually hold, at their own size.
constexpr int kWidth = 232;
constexpr int kMargin = 8;

}  // namespace

FilePreview::FilePreview(QWidget* parent) : QWidget(parent) {
  setObjectName(toQString(kObjectName));
  setMinimumWidth(kWidth);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  pending_.setSingleShot(true);
  pending_.setInterval(0);
  connect(&pending_, &QTimer::timeout, this, [this] { load(); });
}

// Starting a running timer restarts it, so several calls before the event loop turns end in one
// load of the last path.
void FilePreview::follow(const QString& path) {
  path_ = path;
  pending_.start();
}

QString FilePreview::text() const { return picture_.isKnown() ? QString() : toQString(kNoPreview); }

void FilePreview::load() {
  shown_ = path_;
  std::optional<std::string> bytes;
  if (QFileInfo(path_).isFile()) bytes = server_.firstThumbnail(path_.toStdU16String());
  // Empty bytes make the picture unknown, which also clears the one shown before.
  picture_.setBytes(bytes ? QByteArray(bytes->data(), std::ssize(*bytes)) : QByteArray());
  // Device pixels: at a ratio of 2, a room 200 wide takes a picture of up to 400 pixels.
  picture_.fit(room().size() * devicePixelRatio());
  update();
}

QRect FilePreview::room() const { return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin); }

void FilePreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect room = this->room();
  picture_.fit(room.size() * devicePixelRatio());  // The room may have grown.
  if (picture().isNull()) {
    painter.setPen(palette().placeholderText().color());
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
    return;
  }
  // A small picture keeps its size; a large one shrinks to fit.
  QSize size = picture().size();
  if (size.width() > room.width() || size.height() > room.height()) {
    size.scale(room.size(), Qt::KeepAspectRatio);
  }
  // A thin picture can shrink to nothing: 400 by 1 pixels in a room 200 wide becomes 200 by 0.
  if (size.isEmpty()) return;
  QRect target(QPoint(), size);
  target.moveCenter(room.center());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, picture());
}

}  // namespace ui
