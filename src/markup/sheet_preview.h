#pragma once

#include <string>

#include "markup/selection_path.h"

// The picture of a sheet, as a file that holds the thumbnail's bytes just as the package does.
// There is one such file: it is good until the next call, and asking for the same sheet again
// reads nothing unless the package has changed. Every failure gives false, without a message.

bool getSheetPreview(const MxKvSelectionPath& path, std::u16string& file);

// `packagePath` may also name a single graphics stream, which is its own only sheet.
bool getPreviewFile(const std::u16string& packagePath, const std::u16string& sheetName,
                    const std::u16string& password, std::u16string& file);
