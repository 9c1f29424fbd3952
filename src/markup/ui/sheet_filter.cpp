/*
 * Stores the choice of sheets as 1 or 2; a failed read, or a stored number other than 1, counts as
 * false.
 */
#include "markup/ui/sheet_filter.h"

#include "markup/settings.h"

namespace {

constexpr std::u16string_view kValueName = u"ShowAllSheets";
constexpr uint32_t kAllSheets = 1;
constexpr uint32_t kSheetsWithMarkups = 2;

}  // namespace

bool readShowAllSheets() {
  uint32_t value = 0;
  return readModuleDword(kValueName, value) && value == kAllSheets;
}

void writeShowAllSheets(bool showAllSheets) {
  writeModuleDword(kValueName, showAllSheets ? kAllSheets : kSheetsWithMarkups);
}
