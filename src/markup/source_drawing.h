#pragma once

#include <string>

struct MxKvSheetRecord;

// Finding the drawing from which a sheet was published. It is looked for under the name that the
// sheet list gives, under the sheet's stored path, beside `basePath` (the package), and by the
// host's file search.

// Asks nothing and leaves the sheet as it is. `path` is the whole path of the file that opening the
// sheet's drawing would open (its local copy, for a remote one), so that it names that file
// wherever it is read.
bool resolveSourcePath(const MxKvSheetRecord& sheet, const std::u16string& basePath,
                       std::u16string& path);

// Records in the sheet where the drawing is, with its size and time, or that they are not known.
// With `cancelled`, the user is offered to look for a drawing that is not found.
bool locateSourceDrawing(MxKvSheetRecord& sheet, bool* cancelled, const std::u16string& basePath);

// Sets the drawing's file name, and its folder when the host's file search finds it.
void setSheetSourceName(MxKvSheetRecord& sheet, const std::u16string& fileName);

// Points the sheet at another drawing, letting go of the old one. True when the new one exists.
bool relocateSheet(MxKvSheetRecord& sheet, const std::u16string& path);
