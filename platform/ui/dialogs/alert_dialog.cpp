#include "ui/dialogs/alert_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
  if (alert.message.kind == host::Message::Kind::Question) {
    addButton(Yes, QDialogButtonBox::Yes, Accepted);
    addButton(No, QDialogButtonBox::No, Rejected);
  } else {
    addButton(Ok, QDialogButtonBox::Ok, Accepted);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(text);
  layout->addWidget(hide_);
  layout->addWidget(buttons_);
}

void MxKvAlert::addButton(Control id, int standardButton, DialogCode result) {
  QPushButton* button = buttons_->addButton(QDialogButtonBox::StandardButton(standardButton));
  ui::setControlId(*button, id);
  if (result == Accepted) button->setFocus();
  connect(button, &QPushButton::clicked, this, [this, result] {
    answered_ = true;
    done(result);
  });
}

host::HideableAnswer MxKvAlert::ask() {
  host::HideableAnswer answer{.accepted = DoModal()};
  if (answered_) answer.hide = hide_->isChecked();
  return answer;
}
