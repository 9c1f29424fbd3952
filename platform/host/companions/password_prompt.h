#pragma once

#include <string>

namespace host {

// Asks for a package's password through the library "pwprompt.dll", which is loaded for the call.
// False, with `password` unchanged, when the user cancels or the library is not to be had.
bool askPackagePassword(const std::u16string& packagePath, std::u16string& password);

}  // namespace host
