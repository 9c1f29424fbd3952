#pragma once

#include "host/user_interface.h"

class QWidget;

// The modal box for a message or a question.
namespace ui {

// True for OK and Yes. Closing a question counts as No.
bool showMessageBox(const host::Message& message, QWidget* parent);

}  // namespace ui
