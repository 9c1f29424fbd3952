#pragma once

#include <string>

// A file's size, as "1.17 MB (1,234,567 bytes)", and the local time of its last change, as
// "2006.11.30 08:15:07.0000". False, with both texts unchanged, when there is no such file.
bool describeFile(const std::u16string& path, std::u16string& sizeText, std::u16string& timeText);
