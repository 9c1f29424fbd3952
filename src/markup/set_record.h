#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/sheet_list.h"
#include "markup/selection_path.h"
#include "markup/sheet_record.h"
#include "os/file.h"

// One open package. It can be moved, which takes the lock along, but not copied.
struct MxKvMarkupSetRecord {
  explicit MxKvMarkupSetRecord(std::u16string packagePath);

  bool isModified() const;

  // Stores the flag and, for a writable package, takes the lock.
  void setReadOnly(bool isReadOnly);
  // Denies others writing to the package. True at once for a read-only set.
  bool lockPackage();
  void unlockPackage();

  // Writes the changed sheets back into the package; for a read-only set, into a file the user
  // picks. True when the changes are on disk, when there are none, and when the user declines.
  // On false the user has been told, and every change that is not on disk is still pending.
  bool saveToPackage();

  // Lets every sheet release its drawing; see `MxKvSheetRecord::releaseDrawing`.
  void releaseDrawing(const MxDbDatabase* inDatabase, MxDbObjectId inLayout);

  // Reads a sheet-list file into `sheetList` and, on success, sets `hasSheetList`.
  void readSheetList(const std::u16string& file);
  // Whether the sheet list fails to name the sheets in their plot order.
  bool sheetOrderDiffers() const;
  // Whether a sheet of that drawing and layout, named in any letter case, has an overlay.
  bool hasOverlaidSheet(std::u16string_view drawing, std::u16string_view layout) const;
  // Tells every sheet of that drawing where it was opened from, and counts them.
  int setOpenedDrawingPath(std::u16string_view drawing, const std::u16string& openedPath);

  std::vector<MxKvSheetRecord> sheets;  // Sorted by plot order.
  bool readOnly = false;
  std::u16string path;      // As the user gave it.
  std::u16string fileName;  // Name and folder are those of the local copy of a remote package.
  std::u16string folder;    // With its trailing separator.
  bool hasSheetList = false;
  std::u16string password;
  MxKvSelectionPath rememberedSelection;  // The sheet and markup last selected; `set` is unused.
  os::File lockHandle;                    // The package, held open with writing denied to others.
  MxPlLSQData sheetList;

  // Differs between any two sets ever opened, so it tells whether an index still names this set.
  uint64_t serial;
};

// A plot order that is not a number counts as 0.
void sortSheetsByPlotOrder(MxKvMarkupSetRecord& set);
