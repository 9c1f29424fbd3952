#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "markup/set_record.h"

// Finds the sheets of a set by what its sheet list says of them. Where several match, the first
// counts. The set's sheets must stay as they are while the index lives.
class SheetIndex {
 public:
  explicit SheetIndex(const MxKvMarkupSetRecord& set);

  // The position of the sheet with that identifier, or the entry's; `kNoIndex` when there is none.
  int findSheetById(std::u16string_view sheetId) const;
  int sheetIndexForEntry(const MxPlLSQEntry& entry) const;

  // Gives the path from which a drawing that the sheet list names was really opened.
  bool findListedDrawing(std::u16string_view listedName, std::u16string& openedPath) const;

 private:
  std::unordered_map<std::u16string_view, int> positionsById_;
  std::unordered_map<std::u16string_view, std::u16string_view> openedPathsByListedName_;
};
