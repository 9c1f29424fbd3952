/*
 * Goes through a set's sheets once and builds two hash tables, which then answer the lookups
 * without another search. The keys and the opened paths are views into the sheets' own strings, so
 * editing those strings or sorting the sheets makes the index invalid.
 */
#include "markup/sheet_index.h"

SheetIndex::SheetIndex(const MxKvMarkupSetRecord& set) {
  for (int position = 0; position < std::ssize(set.sheets); ++position) {
    const MxKvSheetRecord& sheet = set.sheets[position];
    // `emplace` keeps the earlier entry: if sheets 0 and 2 share an identifier, 0 is found. An
    // empty identifier is never stored, so looking for one gives `kNoIndex`.
    if (!sheet.sheetId.empty()) positionsById_.emplace(sheet.sheetId, position);
    if (!sheet.openedDrawingPath.empty()) {
      // Sheets not yet opened are passed over, so a later sheet of the same drawing can still
      // supply the path.
      openedPathsByListedName_.emplace(sheet.lsqDrawingName, sheet.openedDrawingPath);
    }
  }
}

int SheetIndex::sheetIndexForEntry(const MxPlLSQEntry& entry) const {
  return findSheetById(entry.sheetIdentifier);
}

int SheetIndex::findSheetById(std::u16string_view sheetId) const {
  const auto found = positionsById_.find(sheetId);
  return found == positionsById_.end() ? kNoIndex : found->second;
}

bool SheetIndex::findListedDrawing(std::u16string_view listedName,
                                   std::u16string& openedPath) const {
  const auto found = openedPathsByListedName_.find(listedName);
  if (found == openedPathsByListedName_.end()) return false;
  openedPath = found->second;
  return true;
}
