/*
 * Runs a dialog modally and carries its position from one run to the next through the host's
 * registry. DoModal reads the position before exec and writes it afterwards, whatever the result;
 * a dialog with an empty name does neither.
 */
#include "ui/dialogs/dialog.h"

#include <QGuiApplication>
#include <QLabel>

#include "host/registry.h"
#include "ui/controls.h"

namespace {

constexpr std::u16string_view kLeft = u"Left";
constexpr std::u16string_view kTop = u"Top";
constexpr int kLabelColumns = 50;

std::optional<std::u16string> keyOf(const std::u16string& dialogName) {
  return dialogName.empty() ? std::nullopt : host::dialogKey(dialogName);
}

}  // namespace

bool CMxUiDialog::DoModal() {
  restorePosition();
  const bool accepted = exec() == Accepted;
  savePosition();
  return accepted;
}

QLabel* CMxUiDialog::plainLabel(const QString& text) {
  auto* label = new QLabel(this);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMinimumWidth(kLabelColumns * fontMetrics().averageCharWidth());
  label->setText(ui::wrappable(text));
  return label;
}

void CMxUiDialog::restorePosition() {
  const auto key = keyOf(name_);
  if (!key) return;
  const auto left = host::registry().readNumber(*key, kLeft);
  const auto top = host::registry().readNumber(*key, kTop);
  if (!left || !top) return;
  const QPoint position(static_cast<int>(*left), static_cast<int>(*top));
  // A position that lies on no present screen, say of a monitor since unplugged, is dropped, and
  // Qt places the dialog.
  if (QGuiApplication::screenAt(position)) move(position);
}

void CMxUiDialog::savePosition() const {
  const auto key = keyOf(name_);
  if (!key) return;
  // x() and y() count the window frame, as move() does, so the dialog does not creep from run to
  // run.
  host::registry().writeNumber(*key, kLeft, x());
  host::registry().writeNumber(*key, kTop, y());
}
