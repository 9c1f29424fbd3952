// The password prompt of protected packages. It keeps nothing of what is typed.

#include "host/dynamic_linker.h"
#include "host/user_interface.h"

namespace {

host::UserInterface* dialogs = nullptr;

}  // namespace

MX_EXPORT void InitPwpromptDLL() { dialogs = &host::userInterface(); }

// Leaves the password in `buffer`, zero-terminated and cut to fit. False when the user cancels.
MX_EXPORT bool SpawnKWXPasswordDlg(const char16_t* packagePath, char16_t* buffer, size_t capacity) {
  if (!dialogs || capacity == 0) return false;
  const auto password = dialogs->askPassword(packagePath);
  if (password) buffer[password->copy(buffer, capacity - 1)] = u'\0';
  return password.has_value();
}
