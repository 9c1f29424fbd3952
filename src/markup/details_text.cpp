#include "markup/details_text.h"

#include "markup/file_checks.h"
#include "markup/iso_time.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "os/text.h"

namespace {

std::u16string timeText(std::u16string_view isoTime) {
  std::u16string text;
  isoTimeDisplayText(isoTime, text);
  return text;
}

}  // namespace

std::u16string detailsValueText(const MxKvSelectionPath& path, DetailsValue value) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  const MxKvMarkupSetRecord* set = manager.findSet(path);
  const MxKvSheetRecord* sheet = manager.findSheet(path);
  const MxKvMarkupRecord* markup = manager.findMarkup(path);
  switch (value) {
    case DetailsValue::SetFileName:
      return set ? set->fileName : u"";
    case DetailsValue::SetFolder:
      return set ? set->folder : u"";
    case DetailsValue::SetStatus:
      return set ? fileExistenceText(set->path) : u"";
    case DetailsValue::DrawingStatus:
      return sheet ? fileStatusText(sheet->drawingPath()) : u"";
    case DetailsValue::DrawingFile:
      return sheet ? sheet->drawingFile : u"";
    case DetailsValue::DrawingFolder:
      return sheet ? sheet->drawingFolder : u"";
    case DetailsValue::DrawingSize:
      return sheet ? sheet->drawingSize : u"";
    case DetailsValue::DrawingTime:
      return sheet ? timeText(sheet->drawingTime) : u"";
    case DetailsValue::SheetAuthor:
      return sheet ? sheet->author : u"";
    case DetailsValue::MarkupStatus:
      return markup ? os::toDecimal(static_cast<int>(shownStatus(markup->status))) : u"";
    case DetailsValue::MarkupAuthor:
      return markup ? markup->author : u"";
    case DetailsValue::MarkupCreated:
      return markup ? timeText(markup->created) : u"";
    case DetailsValue::History:
      return markup ? markup->history : u"";
    case DetailsValue::Notes:
      return markup ? markup->comment : u"";
    case DetailsValue::HistoryHeading:
      return loadResourceString(StringId::HistoryHeading);
    case DetailsValue::NotesHeading:
      return loadResourceString(StringId::NotesHeading);
  }
  return {};
}
