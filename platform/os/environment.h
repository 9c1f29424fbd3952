#pragma once

#include "os/path.h"

// Who runs the program, and where its files belong.
namespace os {

// Empty when the variable is not set.
std::u16string environmentVariable(const char* name);

// The logon name; empty when the user has none.
std::u16string userName();

Path homeFolder();
// The user's folder for documents, which need not exist yet. Empty for a user without a home.
Path documentsFolder();
// Where the user's settings belong, and where logs do. Neither need exist yet.
Path configurationFolder();
Path stateFolder();
// The folder of the running program.
Path programFolder();

}  // namespace os
