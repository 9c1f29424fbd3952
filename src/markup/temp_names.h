#pragma once

#include <string>

// A name in the private temporary folder that no file has. Empty when there is no such folder.
std::u16string newMarkupTempName();
