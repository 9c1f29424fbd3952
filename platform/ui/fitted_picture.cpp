#include "ui/fitted_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace ui {
namespace {

bool isWithin(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// A picture too large to be read whole is not read scaled either: its rows would still all have to
// be unpacked, which for a small file of a vast picture takes seconds.
bool isWithinAllocationLimit(const QSize& size) {
  constexpr qint64 kBytesPerPixel = 4;
  constexpr qint64 kMegabyte = 1024 * 1024;
  const qint64 limit = QImageReader::allocationLimit() * kMegabyte;
  return limit == 0 || qint64(size.width()) * size.height() * kBytesPerPixel <= limit;
}

// A picture read whole, brought down to `size` without first being made a picture of 32 bits a
// pixel at its own size, as smooth scaling would make it: a small file of a vast picture of a few
// colours would cost several times what reading it did.
QImage shrunk(const QImage& whole, const QSize& size) {
  if (whole.isNull() || whole.size() == size) return whole;
  constexpr int kSmoothedFactor = 2;  // The fast step leaves this much for the smooth one.
  const QSize near = size * kSmoothedFactor;
  const bool isVast = whole.width() > near.width() && whole.height() > near.height();
  return (isVast ? whole.scaled(near, Qt::IgnoreAspectRatio) : whole)
      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void FittedPicture::setBytes(QByteArray bytes) {
  bytes_ = std::move(bytes);
  image_ = QImage();
  readAt_ = QSize();
  QBuffer buffer(&bytes_);
  QImageReader reader(&buffer);
  size_ = reader.canRead() ? reader.size() : QSize();
  if (!isWithinAllocationLimit(size_)) size_ = QSize();
}

void FittedPicture::fit(const QSize& room) {
  if (!isKnown() || room.isEmpty()) return;
  const QSize wanted =
      isWithin(size_, room) ? size_ : size_.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
  if (readAt_.isValid() && isWithin(wanted, readAt_)) return;

  QBuffer buffer(&bytes_);
  QImageReader reader(&buffer);
  // Only some readers scale as they read; the picture is then read whole, as Qt would read it.
  if (wanted != size_ && reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(wanted);
  }
  image_ = shrunk(reader.read(), wanted);
  readAt_ = wanted;
  if (image_.isNull()) size_ = QSize();  // Damaged behind its header.
}

}  // namespace ui
