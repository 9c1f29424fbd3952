#pragma once

#include <QAbstractButton>

#include <functional>

#include "host/resource_art.h"

// A button that shows a bitmap and leaves the drawing to its subclass. Its text is the name of the
// bitmap, a "|", and the name by which assistive tools know the button.
class CMxUiBitmapButton : public QAbstractButton {
 public:
  struct DrawState {
    bool disabled = false;
    bool pushed = false;
    bool focused = false;
  };

  using BitmapSource = std::function<const host::Picture*(std::u16string_view name)>;

  CMxUiBitmapButton(const QString& text, QWidget* parent);

  // Takes a copy of the bitmap that the text names. False when there is none.
  bool AutoLoad(const BitmapSource& findBitmap);

 protected:
  // The distance of the focus rectangle from the button's edge.
  static constexpr int kFocusMargin = 2;

  virtual void DrawButton(QPainter& painter, DrawState state) = 0;

  // Whether the pointer is over the button.
  bool isHot() const { return underMouse(); }
  // Draws the bitmap in the middle of `area`, moved right and down by `shift`.
  void DrawTransparentBitmap(QPainter& painter, const QRect& area, int shift, bool disabled) const;

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  host::Picture bitmap_;
};
