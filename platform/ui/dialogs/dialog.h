#pragma once

#include <QDialog>

#include <string>

class QLabel;

// The base of the host's modal dialogs.
class CMxUiDialog : public QDialog {
 public:
  using QDialog::QDialog;

  // The name under which the dialog's position is kept in the profile.
  void SetDialogName(std::u16string name) { name_ = std::move(name); }

  // True when the dialog ended with OK.
  bool DoModal();

 protected:
  // A wrapping label that shows `text` as it is.
  QLabel* plainLabel(const QString& text);

 private:
  void restorePosition();
  void savePosition() const;

  std::u16string name_;
};
