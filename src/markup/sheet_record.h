#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/companions/markup_core.h"
#include "host/companions/package_server.h"
#include "host/database.h"
#include "markup/markup_record.h"
#include "markup/viewport_data.h"

// One plotted page of a package, with its markups. It can be moved but not copied.
struct MxKvSheetRecord {
  explicit MxKvSheetRecord(std::u16string sheetName) : name(std::move(sheetName)) {}

  // Takes over a page property, named in any letter case. False for an unknown name.
  bool setProperty(std::u16string_view property, std::u16string_view value);

  // `drawingFolder` and `drawingFile` joined.
  std::u16string drawingPath() const;
  const std::u16string& sectionLocation() const { return source; }
  // Sets `source` and `sourceFolder`.
  void setSectionLocation(std::u16string_view descriptorEntry);

  bool isModified() const;
  // Moves each markup's status change and note into its history. The markups stay modified until
  // `clearModified`, and committing again adds nothing.
  void commitMarkupChanges();
  void clearModified();

  // Commits the changes and writes the markups to a file as an object-definition document. False,
  // leaving no part of the document behind, when it could not be written whole.
  [[nodiscard]] bool writeObjectDefinition(const std::u16string& path);

  // Fills `viewport` from a drawing-state file; on false the sheet has no viewport.
  bool readDrawingState(const std::u16string& file);

  // A null database or layout matches any.
  bool isShownIn(const MxDbDatabase* inDatabase, MxDbObjectId inLayout) const;
  // Deletes the overlay and forgets the drawing and the applied views, if the sheet is shown there.
  void releaseDrawing(const MxDbDatabase* inDatabase, MxDbObjectId inLayout);

  std::vector<MxKvMarkupRecord> markups;  // In package order.
  std::u16string name;
  std::u16string drawingFile;
  std::u16string drawingFolder;
  std::u16string drawingSize;  // Size and time are known once the drawing has been located.
  std::u16string drawingTime;
  std::u16string author;
  std::u16string layoutName = u"Model";
  MxDbHandle layoutHandle{};
  MxDbObjectId layoutId{};           // Null while the sheet is not shown in a drawing.
  MxDbDatabase* database = nullptr;  // Likewise; not owned.
  CViewportData viewport;
  std::u16string openedDrawingPath;
  std::u16string lsqDrawingName;  // The drawing that the sheet list names for this sheet.
  std::u16string sourceFolder;    // `source` up to its last backslash.
  bool completeTransform = false;
  double plotOrder = 0;
  std::u16string sheetId;
  std::unique_ptr<MxDbKwxOverlay> overlay;
  std::u16string source;  // The entry name of the page's descriptor.

  // The object definition in the set's own package, as it was read or last saved. A save replaces
  // no other: it would hold somebody else's work.
  std::optional<host::EntryStamp> definitionStamp;
  // Changes were saved into a copy of the package, but the set's own package lacks them, so every
  // further save writes this sheet again.
  bool savedOnlyInCopy = false;
};

inline bool sheetHasMarkups(const MxKvSheetRecord& sheet) { return !sheet.markups.empty(); }
