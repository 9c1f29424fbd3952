#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <string_view>

#include "host/resource_art.h"
#include "ui/tool_tip.h"

class CQlUiTheme;
class QDomElement;

// Implemented by a pane's child that wants to hear of the two toggle buttons.
class ZrKvToggleListener {
 public:
  virtual void onPaneToggle(bool first) = 0;

 protected:
  ~ZrKvToggleListener() = default;
};

// A framed pane around one child. Its caption holds two toggle buttons, of which one is pressed,
// and a glyph that collapses the pane to that caption.
class ZrKvGroupCtrl : public QWidget {
 public:
  static constexpr int kCaptionHeight = 18;
  static constexpr unsigned kCollapsibleStyle = 1;

  enum class HitArea {
    Client = 1,
    Caption = 221,
    Glyph = 222,
    FirstToggle = 223,
    SecondToggle = 224
  };

  explicit ZrKvGroupCtrl(QWidget* parent);
  ~ZrKvGroupCtrl() override;

  // An empty bitmap name gives no button. False for a null window.
  virtual bool setChild(QWidget* window, std::u16string_view firstBitmap, const QString& caption,
                        const QString& firstTip, const QString& secondTip,
                        std::u16string_view secondBitmap);
  // Shows the child and its caption when `window` is the child, else hides it. False for a null
  // window and without a child.
  virtual bool selectChild(QWidget* window);
  // Only stores the state; `toggleCollapsed` also lays the pane out.
  virtual void setCollapsed(bool collapsed);
  virtual void setStyleFlags(unsigned mask, unsigned bits);
  virtual void setTheme(const CQlUiTheme& theme);
  virtual void setFont(const QFont& font, bool redraw);
  virtual void refreshCaption();
  virtual bool load(const QDomElement&) { return true; }
  virtual bool save(QDomElement&) { return true; }

  // Places the content for the present size and state. Called on every resize and whenever the
  // coupled group lays its panes out.
  virtual void layOutClient();

  bool isCollapsed() const { return collapsed_; }
  // Collapses or expands the pane as a click on the glyph does, and focuses it.
  void toggleCollapsed();

  // The active pane has the focus, or was clicked last, and shows it in its caption.
  bool isActive() const { return focused_; }
  void setActive(bool active) { focused_ = active; }
  void redrawCaption() { refreshCaption(); }
  void onDeactivated() { refreshCaption(); }

  HitArea hitTest(const QPoint& point) const;
  int selectedToggle() const { return selectedToggle_; }

 protected:
  // False while the content fills the whole pane. The caption then takes no clicks either.
  virtual bool hasCaption() const { return true; }
  virtual void paintFrame(QPainter& painter);
  virtual void paintCaption(QPainter& painter);

  // The pane less its caption and border.
  QRect clientRect() const;
  QColor backColor() const { return colors_.back; }
  void setShownCaption(const QString& caption);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Colors {
    QColor back, frame, activeCaption, caption, captionText;
    QColor toggleFrame, toggleFill, selectedToggleFill, selectedToggleLight, selectedToggleDark;
  };
  struct Toggle {
    const host::Picture* bitmap = nullptr;
    QString tip;
  };

  bool canCollapse() const { return (styleFlags_ & kCollapsibleStyle) != 0; }
  bool showsToggles() const { return child_ && !collapsed_; }
  int captionEnd() const;
  QRect toggleRect(int number) const;
  QString tipAt(const QPoint& point) const;
  void paintToggle(QPainter& painter, int number) const;
  void pressToggle(int number);
  void onFocusMoved();

  Colors colors_;
  int selectedToggle_;  // 1 or 2.
  QString caption_;
  QPointer<QWidget> child_;
  std::array<Toggle, 2> toggles_;
  QString shownCaption_;
  bool collapsed_ = false;
  const host::Picture* expandBitmap_;
  const host::Picture* collapseBitmap_;
  unsigned styleFlags_ = kCollapsibleStyle;
  bool focused_ = false;
  ui::ToolTip toolTip_;
  QMetaObject::Connection focusWatch_;
};
