/*
 * Turns a selection path and a value code into the text that the details pane shows.
 * `detailsValueText` has `valueText` look up the set, sheet and markup records of the path and
 * pick one value. What comes back is a view, either into such a record or into a string that the
 * caller owns, and it is then limited to the length that `shownLengthOf` gives.
 */
#include "markup/details_text.h"

#include "markup/file_checks.h"
#include "markup/iso_time.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "os/shown_text.h"
#include "os/text.h"

namespace {

std::u16string timeText(std::u16string_view isoTime) {
  std::u16string text;
  isoTimeDisplayText(isoTime, text);
  return text;
}

// A null record gives an empty view. Otherwise the view points into the record itself, so it holds
// only as long as that record stays in place unchanged.
template <class Record>
std::u16string_view fieldOf(const Record* record, std::u16string Record::*field) {
  return record ? std::u16string_view(record->*field) : std::u16string_view();
}

// A record's own text, or one made for the value and kept in `made`.
std::u16string_view valueText(const MxKvSelectionPath& path, DetailsValue value,
                              std::u16string& made) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  const MxKvMarkupSetRecord* set = manager.findSet(path);
  const MxKvSheetRecord* sheet = manager.findSheet(path);
  const MxKvMarkupRecord* markup = manager.findMarkup(path);
  switch (value) {
    case DetailsValue::SetFileName:
      return fieldOf(set, &MxKvMarkupSetRecord::fileName);
    case DetailsValue::SetFolder:
      return fieldOf(set, &MxKvMarkupSetRecord::folder);
    case DetailsValue::SetStatus:
      // The assignment yields `made`, so the returned view refers to the caller's string and not
      // to a temporary that ends with this statement. The other cases that build a text rely on
      // the same form.
      return made = set ? fileExistenceText(set->path) : u"";
    case DetailsValue::DrawingStatus:
      return made = sheet ? fileStatusText(sheet->drawingPath()) : u"";
    case DetailsValue::DrawingFile:
      return fieldOf(sheet, &MxKvSheetRecord::drawingFile);
    case DetailsValue::DrawingFolder:
      return fieldOf(sheet, &MxKvSheetRecord::drawingFolder);
    case DetailsValue::DrawingSize:
      return fieldOf(sheet, &MxKvSheetRecord::drawingSize);
    case DetailsValue::DrawingTime:
      return made = sheet ? timeText(sheet->drawingTime) : u"";
    case DetailsValue::SheetAuthor:
      return fieldOf(sheet, &MxKvSheetRecord::author);
    case DetailsValue::MarkupStatus:
      return made = markup ? os::toDecimal(static_cast<int>(shownStatus(markup->status))) : u"";
    case DetailsValue::MarkupAuthor:
      return fieldOf(markup, &MxKvMarkupRecord::author);
    case DetailsValue::MarkupCreated:
      return made = markup ? timeText(markup->created) : u"";
    case DetailsValue::History:
      return fieldOf(markup, &MxKvMarkupRecord::history);
    case DetailsValue::Notes:
      return fieldOf(markup, &MxKvMarkupRecord::comment);
    // The two headings need no record, so they have a text even when the path leads nowhere.
    case DetailsValue::HistoryHeading:
      return made = loadResourceString(StringId::HistoryHeading);
    case DetailsValue::NotesHeading:
      return made = loadResourceString(StringId::NotesHeading);
  }
  return {};
}

}  // namespace

size_t shownLengthOf(DetailsValue value) {
  const bool manyLines = value == DetailsValue::History || value == DetailsValue::Notes;
  return manyLines ? os::kShownTextLength : os::kShownLineLength;
}

std::u16string detailsValueText(const MxKvSelectionPath& path, DetailsValue value) {
  // Must outlive the call to `shownText`, because the view from `valueText` may point into it.
  std::u16string made;
  return os::shownText(valueText(path, value, made), shownLengthOf(value));
}
