#pragma once

#include "ui/bitmap_button.h"

// The bitmap buttons of the markup tab. A button's command is its `clicked` signal.

// Whether a button's command is available. A button that is not looks disabled, but it still takes
// the focus and still signals: its owner asks before it acts.
class MxKvButtonEnabler {
 public:
  bool isEnabled() const { return enabled_; }
  void enable(bool enabled);

 protected:
  explicit MxKvButtonEnabler(QWidget& button) : button_(button) {}
  ~MxKvButtonEnabler() = default;

 private:
  QWidget& button_;
  bool enabled_ = true;
};

// A bitmap button that also answers to Return.
class ReturnKeyButton : public CMxUiBitmapButton {
 public:
  using CMxUiBitmapButton::CMxUiBitmapButton;

 protected:
  void drawFocus(QPainter& painter, DrawState state) const;
  void keyPressEvent(QKeyEvent* event) override;
};

// A button without an outline, raised under the pointer and sunken when pushed.
class MxKvBmpButton : public ReturnKeyButton {
 public:
  using ReturnKeyButton::ReturnKeyButton;

  void setBackColor(const QColor& color);

 protected:
  void DrawButton(QPainter& painter, DrawState state) override;

 private:
  QColor backColor_{0xEFEFEF};
};

// A toggle. It looks pushed while it is pressed, which its owner decides, not a click.
class MxKvPushButton : public MxKvBmpButton, public MxKvButtonEnabler {
 public:
  MxKvPushButton(const QString& text, QWidget* parent);

  using MxKvButtonEnabler::isEnabled;
  bool isPressed() const { return pressed_; }
  void setPressed(bool pressed);

 protected:
  void DrawButton(QPainter& painter, DrawState state) override;

 private:
  bool pressed_ = false;
};

// A button with an outline.
class ZrUiBmpButton : public ReturnKeyButton {
 public:
  using ReturnKeyButton::ReturnKeyButton;

 protected:
  void DrawButton(QPainter& painter, DrawState state) override;
  void drawFace(QPainter& painter, const QRect& bitmapArea, DrawState state) const;
};

// A button split into a main part and, at its right, a part with an arrow that F4 and Alt+Down
// also work. Both give the same command.
class ZrUiBmpComboButton : public ZrUiBmpButton {
 public:
  // A part is down while it is held, and stays pressed after a whole click on it.
  struct Parts {
    bool mainPressed = false;
    bool mainDown = false;
    bool dropPressed = false;
    bool dropDown = false;

    bool operator==(const Parts&) const = default;
  };

  using ZrUiBmpButton::ZrUiBmpButton;

  const Parts& parts() const { return parts_; }
  void setHasDropPart(bool hasDropPart);
  int dropPartWidth() const;

 protected:
  void DrawButton(QPainter& painter, DrawState state) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect mainPart() const;
  QRect dropPart() const;
  void setParts(const Parts& parts);
  void drawDropArrow(QPainter& painter, const QRect& area, bool disabled) const;

  Parts parts_;
  bool hasDropPart_ = true;
};

// A split button that never looks pushed.
class MxKvComboButton : public ZrUiBmpComboButton, public MxKvButtonEnabler {
 public:
  MxKvComboButton(const QString& text, QWidget* parent);

  using MxKvButtonEnabler::isEnabled;

 protected:
  void DrawButton(QPainter& painter, DrawState state) override;
};
