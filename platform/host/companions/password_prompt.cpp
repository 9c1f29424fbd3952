/*
 * Lets the user type a package's password in a dialog of a library loaded at run time.
 */
#include "host/companions/password_prompt.h"

#include "os/library.h"

namespace host {

bool askPackagePassword(const std::u16string& packagePath, std::u16string& password) {
  constexpr size_t kUsualCapacity = 512;

  const os::Library library(u"pwprompt.dll");
  auto* initialise = library.function<void()>("InitPwpromptDLL");
  auto* ask = library.function<bool(const char16_t*, char16_t*, size_t)>("SpawnKWXPasswordDlg");
  if (!initialise || !ask) return false;
  initialise();

  std::u16string buffer = password;
  // The resize pads with zeros, so the old password stays terminated in front; 600 characters get
  // room for 1200, an empty one for 512.
  buffer.resize(password.size() < kUsualCapacity ? kUsualCapacity : 2 * password.size());
  if (!ask(packagePath.c_str(), buffer.data(), buffer.size())) return false;
  password = buffer.c_str();
  return true;
}

}  // namespace host
