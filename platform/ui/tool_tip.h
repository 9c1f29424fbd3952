#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QWidget;

namespace ui {

// Wraps a text so that a widget which guesses at markup shows exactly that text. A long one takes
// several lines, and one that would fill the screen is cut short.
QString asPlainText(const QString& text);

// Shows a tip when the pointer rests on a widget. The text is asked for at that moment and is
// always shown as plain text. Must not outlive the widget.
class ToolTip : public QObject {
 public:
  // The text for a point of the widget; empty for none.
  using TextAt = std::function<QString(const QPoint&)>;

  // Milliseconds until a tip appears, and until it goes again.
  struct Delays {
    int initial;
    int autoPop;
  };
  static constexpr Delays kUsualDelays{500, 5000};
  // For controls that have no text but their tip.
  static constexpr Delays kQuickDelays{200, 32767};

  ToolTip(QWidget& widget, TextAt textAt, Delays delays = kUsualDelays);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onPointerAt(const QPoint& point);
  void show();
  void hide();

  QWidget& widget_;
  TextAt textAt_;
  int autoPop_;
  QTimer rest_;
  QPoint pointer_;
  QString shown_;
};

}  // namespace ui
