/*
 * Asks for a password in a small modal form and returns what was typed only if the form was
 * accepted. The dialog lives on the stack of askPassword, which reads the field before the dialog
 * goes. No dialog name is set, so its position is not kept.
 */
#include "ui/dialogs/password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/dialogs/dialog.h"

namespace ui {
namespace {

class PasswordDialog : public CMxUiDialog {
 public:
  PasswordDialog(const QString& packagePath, QWidget* parent)
      : CMxUiDialog(parent), password_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Password"));
    password_->setEchoMode(QLineEdit::Password);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(plainLabel("This package is protected by a password:\n" + packagePath));
    layout->addRow(QStringLiteral("&Password:"), password_);
    layout->addRow(buttons);
  }

  std::u16string password() const { return password_->text().toStdU16String(); }

 private:
  QLineEdit* password_;
};

}  // namespace

std::optional<std::u16string> askPassword(const std::u16string& packagePath, QWidget* parent) {
  PasswordDialog dialog(toQString(packagePath), parent);
  if (!dialog.DoModal()) return std::nullopt;
  // OK with an empty field gives an empty string, which callers must tell from the nullopt of a
  // cancel.
  return dialog.password();
}

}  // namespace ui
