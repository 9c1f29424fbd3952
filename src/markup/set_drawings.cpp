// What a set knows of its sheet list and of its sheets' drawings.

#include <algorithm>

#include "host/internet_proxy.h"
#include "markup/set_record.h"
#include "markup/sheet_index.h"
#include "os/file_system.h"
#include "os/text.h"

void MxKvMarkupSetRecord::readSheetList(const std::u16string& file) {
  sheetList.publishing = true;
  if (sheetList.readLSQ(file)) hasSheetList = true;
}

bool MxKvMarkupSetRecord::sheetOrderDiffers() const {
  if (!hasSheetList || sheetList.sheetType == MxPlLSQData::kPackagePerSheet) return false;
  if (sheetList.sheetType != MxPlLSQData::kOnePackage) return true;

  const SheetIndex index(*this);
  double expectedOrder = 0;
  for (const MxPlLSQEntry& entry : sheetList.entries) {
    const int position = index.sheetIndexForEntry(entry);
    if (position == kNoIndex || sheets[position].plotOrder != ++expectedOrder) return true;
  }
  return false;
}

bool MxKvMarkupSetRecord::hasOverlaidSheet(std::u16string_view drawing,
                                           std::u16string_view layout) const {
  return std::ranges::any_of(sheets, [&](const MxKvSheetRecord& sheet) {
    if (!sheet.overlay || !os::equalsIgnoreCase(sheet.layoutName, layout)) return false;
    // The host knows a remote drawing by its local copy, and any other by the name it was opened
    // under, which may be a link.
    const std::u16string file = host::localPath(sheet.drawingPath());
    return os::equalsIgnoreCase(file, drawing) || os::isSameFile(file, drawing);
  });
}

int MxKvMarkupSetRecord::setOpenedDrawingPath(std::u16string_view drawing,
                                              const std::u16string& openedPath) {
  int count = 0;
  for (MxKvSheetRecord& sheet : sheets) {
    if (sheet.drawingPath() != drawing) continue;
    sheet.openedDrawingPath = openedPath;
    ++count;
  }
  return count;
}
