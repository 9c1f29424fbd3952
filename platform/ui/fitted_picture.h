#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace ui {

// A picture from the bytes of an image file, read no larger than the room that shows it: a large
// one is scaled down as it is read, so that it costs the pixels shown and never those it has.
// A picture that fits keeps its own size. One that Qt's image reader would refuse to read whole,
// by its allocation limit, is refused here too.
class FittedPicture {
 public:
  // Takes the bytes and reads only what tells the kind and the size of the picture.
  void setBytes(QByteArray bytes);

  // Whether the bytes are of an image of a known kind and an allowed size, as far as its header
  // tells, and no read has failed.
  bool isKnown() const { return size_.isValid(); }
  // Null until `fit` read one, and when the bytes cannot be read as a picture.
  const QImage& image() const { return image_; }

  // Reads the picture anew when the room shows more of it than was read: on the first call, and
  // when a picture that was scaled down gets a larger room. A smaller room reads nothing again.
  // `room` is in device pixels; an empty room reads nothing.
  void fit(const QSize& room);

 private:
  QByteArray bytes_;
  QSize size_;    // As the header gives it.
  QSize readAt_;  // The size that `image_` was read at.
  QImage image_;
};

}  // namespace ui
