#pragma once

#include <string>

struct MxKvSheetRecord;

// Finds the sheet's drawing, opens or activates it, makes the sheet's layout current and records
// both in the sheet. Every failure but the user's own refusal is reported by an alert.
bool openSheetDrawing(MxKvSheetRecord& sheet, const std::u16string& packagePath);
