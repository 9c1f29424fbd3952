#pragma once

#include "host/user_interface.h"
#include "ui/dialogs/dialog.h"

class QCheckBox;
class QDialogButtonBox;

// An alert with a check box that stops it from being shown again.
class MxKvAlert : public CMxUiDialog {
 public:
  enum Control { Text = 1009, Hide = 1010, No = 1011, Yes = 1012, Ok = 1013 };

  MxKvAlert(const host::HideableMessage& alert, QWidget* parent);

  host::HideableAnswer ask();

 private:
  void addButton(Control id, int standardButton, DialogCode result);

  QCheckBox* hide_;
  QDialogButtonBox* buttons_;
  bool answered_ = false;
};
