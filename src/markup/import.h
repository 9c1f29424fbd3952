#pragma once

#include <string>

class MxKvMarkupManager;

// Reads a package through the package-reading server and appends it to the manager's sets, locked
// and with its sheets sorted. `password` is tried first and receives the one the user enters.
// A package of which only some markups can be read is opened with a warning.
//
// True means that the request is finished: the set was appended, the package went to the viewer,
// or the user was told that it cannot be opened. False means that the user should be asked for
// another package. The selection and the views are left to the caller.
bool importMarkupSet(const std::u16string& path, std::u16string& password,
                     MxKvMarkupManager& manager);
