/*
 * Shows a tip once the pointer has rested on a widget, with text that depends on the position.
 * Pointer moves restart a single-shot timer, whose timeout shows the tip; `shown_` holds its text,
 * empty when there is none.
 */
#include "ui/tool_tip.h"

#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/controls.h"

namespace ui {
namespace {

// In characters.
constexpr int kLongestLine = 80;
constexpr int kLongestTip = 2000;

}  // namespace

QString asPlainText(const QString& text) {
  if (text.size() <= kLongestLine) {
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
  }
  // Cut before escaping, so that no entity such as `&amp;` is split.
  const QString shown = text.size() > kLongestTip ? text.left(kLongestTip) + "…" : text;
  return "<p style='white-space:pre-wrap'>" + wrappable(shown).toHtmlEscaped() + "</p>";
}

ToolTip::ToolTip(QWidget& widget, TextAt textAt, Delays delays)
    : widget_(widget), textAt_(std::move(textAt)), autoPop_(delays.autoPop) {
  rest_.setSingleShot(true);
  rest_.setInterval(delays.initial);
  connect(&rest_, &QTimer::timeout, this, [this] { show(); });
  // Without tracking, moves arrive only while a button is held.
  widget.setMouseTracking(true);
  widget.installEventFilter(this);
}

bool ToolTip::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      onPointerAt(static_cast<QMouseEvent*>(event)->pos());
      return false;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
      hide();
      return false;
    case QEvent::ToolTip:
      return true;  // Qt's own tip, which comes later, would replace this one.
    default:
      return false;
  }
}

void ToolTip::onPointerAt(const QPoint& point) {
  pointer_ = point;
  // Moving over the same text leaves the tip alone, and does not bring it back after it has timed
  // out.
  if (!shown_.isEmpty() && shown_ == textAt_(point)) return;
  hide();
  rest_.start();
}

void ToolTip::show() {
  shown_ = textAt_(pointer_);
  if (shown_.isEmpty()) return;
  QToolTip::showText(widget_.mapToGlobal(pointer_), asPlainText(shown_), &widget_, {}, autoPop_);
}

void ToolTip::hide() {
  rest_.stop();
  // The tip window is shared by the application, so it is hidden only after this object has shown
  // text.
  if (!shown_.isEmpty()) QToolTip::hideText();
  shown_.clear();
}

}  // namespace ui
