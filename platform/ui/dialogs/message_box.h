// The modal box for a message or a question.
#pragma once

#include "host/user_interface.h"

class QWidget;

namespace ui {

// What Return answers to a question.
enum class DefaultAnswer { Yes, No };

// True for OK and Yes. Closing a question counts as No.
bool showMessageBox(const host::Message& message, QWidget* parent,
                    DefaultAnswer answer = DefaultAnswer::Yes);

}  // namespace ui
