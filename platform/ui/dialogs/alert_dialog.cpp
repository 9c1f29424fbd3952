/*
 * Shows a message with a check box for hiding it in future. The constructor builds either a
 * question with Yes and No or an alert with Ok, and `ask` then runs the dialog and reads the
 * answer from its state.
 */
#include "ui/dialogs/alert_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/controls.h"

MxKvAlert::MxKvAlert(const host::HideableMessage& alert, QWidget* parent)
    : CMxUiDialog(parent),
      hide_(new QCheckBox(ui::toQString(alert.checkBoxCaption), this)),
      buttons_(new QDialogButtonBox(this)) {
  setWindowTitle(ui::toQString(alert.message.title));
  SetDialogName(alert.dialogName);

  QLabel* text = plainLabel(ui::toQString(alert.message.text));
  ui::setControlId(*text, Text);
  ui::setControlId(*hide_, Hide);
  const bool asks = alert.message.kind == host::Message::Kind::Question;
  if (asks) {
    addButton(Yes, QDialogButtonBox::Yes, Accepted);
    addButton(No, QDialogButtonBox::No, Rejected);
  } else {
    addButton(Ok, QDialogButtonBox::Ok, Accepted);
  }

  const auto symbol = asks ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxCritical;
  auto* icon = new QLabel(this);
  icon->setPixmap(
      style()->standardIcon(symbol).pixmap(style()->pixelMetric(QStyle::PM_MessageBoxIconSize)));

  auto* layout = new QGridLayout(this);
  // Ties the dialog to the size its content asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSpacing(fontMetrics().height());
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(text, 0, 1);
  layout->addWidget(hide_, 1, 1);
  layout->addWidget(buttons_, 2, 0, 1, 2);
}

void MxKvAlert::addButton(Control id, int standardButton, DialogCode result) {
  QPushButton* button = buttons_->addButton(QDialogButtonBox::StandardButton(standardButton));
  ui::setControlId(*button, id);
  // Yes or Ok starts with the focus, No never does.
  if (result == Accepted) button->setFocus();
  // Only a click on one of these buttons sets `answered_`.
  connect(button, &QPushButton::clicked, this, [this, result] {
    answered_ = true;
    done(result);
  });
}

host::HideableAnswer MxKvAlert::ask() {
  host::HideableAnswer answer{.accepted = DoModal()};
  // When the dialog ends without a button, a tick in the box is ignored and `hide` keeps its
  // default.
  if (answered_) answer.hide = hide_->isChecked();
  return answer;
}
