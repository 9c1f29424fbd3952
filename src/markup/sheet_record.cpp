/*
 * Takes in a sheet's properties, tracks its markup changes and lets go of its drawing. Saving has
 * two steps: `writeObjectDefinition` commits the changes and writes them to a file, and
 * `clearModified` later resets the markups' `edited` flags. In between, the sheet still counts as
 * modified, so a save that fails midway stays pending.
 */
#include "markup/sheet_record.h"

#include <algorithm>
#include <type_traits>

#include "markup/object_definition.h"
#include "markup/paths.h"
#include "markup/text_helpers.h"
#include "os/file.h"
#include "os/file_system.h"
#include "os/text.h"

static_assert(std::is_nothrow_move_constructible_v<MxKvSheetRecord>);

bool MxKvSheetRecord::setProperty(std::u16string_view property, std::u16string_view value) {
  // A name broken by white space in the source still matches: "Layout", CR LF, "Name" becomes
  // "Layout Name".
  const std::u16string name = asAttributeValue(property);
  const auto is = [&](std::u16string_view known) { return os::equalsIgnoreCase(name, known); };
  if (is(u"Layout Name")) {
    layoutName = value;
  } else if (is(u"author")) {
    author = value;
  } else if (is(u"_Layout ID")) {
    layoutHandle = MxDbHandle::fromText(value);
  } else if (is(u"_CompleteTransform")) {
    // The presence of the property is what counts; its value is not read.
    completeTransform = true;
  } else if (is(u"_Sheet ID")) {
    sheetId = value;
  } else {
    return false;
  }
  return true;
}

std::u16string MxKvSheetRecord::drawingPath() const { return joinPath(drawingFolder, drawingFile); }

void MxKvSheetRecord::setSectionLocation(std::u16string_view descriptorEntry) {
  source = descriptorEntry;
  const size_t separator = source.rfind(u'\\');
  // "a\b\page.xml" gives "a\b". Without a backslash the folder is empty.
  sourceFolder = source.substr(0, separator == source.npos ? 0 : separator);
}

bool MxKvSheetRecord::isModified() const {
  return std::ranges::any_of(markups, &MxKvMarkupRecord::isModified);
}

void MxKvSheetRecord::commitMarkupChanges() {
  for (MxKvMarkupRecord& markup : markups) {
    if (!markup.isModified()) continue;
    markup.appendHistory();
    // Emptying the note and catching up the saved status keeps a second commit from adding the
    // same history again.
    markup.comment.clear();
    markup.savedStatus = markup.status;
  }
}

void MxKvSheetRecord::clearModified() {
  for (MxKvMarkupRecord& markup : markups) markup.edited = false;
}

bool MxKvSheetRecord::writeObjectDefinition(const std::u16string& path) {
  // The commit comes before the file is opened, so the history has grown even when the result is
  // false. A retry then writes the same history.
  commitMarkupChanges();
  os::File file(path, os::OpenMode::Create);
  if (!file.isOpen()) return false;
  if (file.write(objectDefinitionText(markups)) && file.close()) return true;
  os::removeFile(path);
  return false;
}

void MxKvSheetRecord::releaseDrawing(const MxDbDatabase* inDatabase, MxDbObjectId inLayout) {
  if (!isShownIn(inDatabase, inLayout)) return;
  overlay.reset();
  layoutId = {};
  database = nullptr;
  for (MxKvMarkupRecord& markup : markups) markup.savedView.reset();
}

bool MxKvSheetRecord::isShownIn(const MxDbDatabase* inDatabase, MxDbObjectId inLayout) const {
  // With both arguments null this holds even for a sheet that is shown nowhere.
  return (!inDatabase || inDatabase == database) && (inLayout.isNull() || inLayout == layoutId);
}
