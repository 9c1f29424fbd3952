/*
 * Turns a host message into a modal QMessageBox and its outcome into a bool. A question gets Yes
 * and No buttons and yields true only for Yes; any other kind is shown, waited for and yields
 * true.
 */
#include "ui/dialogs/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "os/shown_text.h"
#include "ui/controls.h"

namespace ui {
namespace {

QPushButton* addButton(QMessageBox& box, QMessageBox::StandardButton kind,
                       const std::u16string& caption) {
  QPushButton* button = box.addButton(kind);
  // An empty caption leaves the standard button its own text.
  if (!caption.empty()) button->setText(toQString(caption));
  return button;
}

}  // namespace

bool showMessageBox(const host::Message& message, QWidget* parent) {
  using Kind = host::Message::Kind;
  QMessageBox box(parent);
  box.setWindowTitle(toQString(message.title));
  // Otherwise Qt would guess the format and could render a quoted name as markup.
  box.setTextFormat(Qt::PlainText);
  // A message may quote a name of any length; laying out megabytes of it would hold the window.
  box.setText(wrappable(toQString(os::shownText(message.text, os::kShownTextLength))));

  if (message.kind != Kind::Question) {
    box.setIcon(message.kind == Kind::Stop ? QMessageBox::Critical : QMessageBox::Information);
    box.exec();
    return true;
  }
  box.setIcon(QMessageBox::Question);
  QPushButton* yes = addButton(box, QMessageBox::Yes, message.yesCaption);
  QPushButton* no = addButton(box, QMessageBox::No, message.noCaption);
  // Enter presses the default button, so where Yes loses work a stray Enter must answer No.
  box.setDefaultButton(message.yesLosesWork ? no : yes);
  box.setEscapeButton(no);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace ui
