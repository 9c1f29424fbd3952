/*
 * Turns one value of the markup selection into a row that the inspector can read, draw and edit.
 * The constructor copies the row's texts once, and the getters answer mostly from those copies.
 * Edits pass through SetCurrentValueData into the manager's records, but only while the path and
 * the set's serial still name the same set. No pointer to a record is kept between calls; each use
 * looks it up again through the path. Optional features answer through giveIf, which gives
 * E_NOTIMPL for rows that lack them.
 */
#include "markup/ui/details/dyn_prop.h"

#include <cstdlib>

#include "host/internet_proxy.h"
#include "markup/choose_file.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "markup/sheet_preview.h"
#include "markup/source_drawing.h"
#include "os/shown_text.h"
#include "os/text.h"

namespace {

constexpr os::Guid kPropertyGuid{
    0x605CEB0F, 0xC43C, 0x444C, {0xB3, 0x01, 0xC7, 0x48, 0x58, 0xE5, 0x18, 0xA3}};
constexpr int kCategory = 0;
// Counted from the last status, so Done must stay last and the statuses must run from 0 without
// gaps.
constexpr int kStatusCount = static_cast<int>(MxKvMarkupStatus::Done) + 1;
constexpr int kNotFullRow = -1;

// How the properties look that are more than a name and a text.
struct Appearance {
  DetailsValue id;
  std::u16string_view control;
  int fullRowHeight;
};

constexpr Appearance kAppearances[] = {
    {DetailsValue::MarkupStatus, kChoiceControl, kNotFullRow},
    {DetailsValue::HistoryHeading, {}, 1},
    {DetailsValue::History, kTextControl, 4},
    {DetailsValue::NotesHeading, {}, 1},
    {DetailsValue::Notes, kTextControl, 4},
    {kPreviewProperty, kPictureControl, kFillHeight},
};

// An id that is not in the table gets no control name and kNotFullRow, which GetCustomPropertyCtrl
// and IsFullView both turn into E_NOTIMPL.
Appearance appearanceOf(DetailsValue id) {
  for (const Appearance& appearance : kAppearances) {
    if (appearance.id == id) return appearance;
  }
  return {id, {}, kNotFullRow};
}

// These ids are the ones with which the property source begins its lists, so a list gets its
// category buttons from its first row. A list that starts with another id needs that id here as
// well.
bool isFirstOfItsLevel(DetailsValue id) {
  return id == DetailsValue::SetFileName || id == DetailsValue::DrawingStatus ||
         id == DetailsValue::MarkupStatus || id == kPreviewProperty;
}

// The mode is a template argument so that each instance is a plain function without parameters, as
// the button table takes.
template <bool kPreview>
bool isInMode() {
  return MxKvMarkupManager::get().previewMode == kPreview;
}

template <bool kPreview>
int enterMode() {
  // The manager can only flip the mode, so without this test a click on the button of the present
  // mode would leave it.
  if (!isInMode<kPreview>()) MxKvMarkupManager::get().togglePreview();
  return 1;
}

constexpr CATCMDBTN_ENTRY kCategoryButtons[] = {
    {kCategory, static_cast<int>(StringId::DetailsButton), u"DETAILS_BTN_BMP", isInMode<false>,
     enterMode<false>},
    {kCategory, static_cast<int>(StringId::PreviewButton), u"PREVIEW_BTN_BMP", isInMode<true>,
     enterMode<true>},
};

template <class Result, class Value>
HRESULT give(Result* result, Value&& value) {
  if (!result) return E_POINTER;
  *result = std::forward<Value>(value);
  return S_OK;
}

template <class Result, class Value>
HRESULT giveIf(bool applies, Result* result, Value&& value) {
  // Tested before `applies`, so a null result gives E_POINTER even for a row without the feature.
  if (!result) return E_POINTER;
  return applies ? give(result, std::forward<Value>(value)) : E_NOTIMPL;
}

// Whether `path` still leads into the set that it was taken from.
bool leadsInto(const MxKvSelectionPath& path, uint64_t setSerial) {
  const MxKvMarkupSetRecord* set = MxKvMarkupManager::get().findSet(path);
  return set && set->serial == setSerial;
}

MxKvSheetRecord* findSheet(const MxKvSelectionPath& path, uint64_t setSerial) {
  return leadsInto(path, setSerial) ? MxKvMarkupManager::get().findSheet(path) : nullptr;
}

// Leaves the record alone and returns false when the sheet cannot be found, before or after the
// dialog, or when the dialog yields no file.
bool chooseDrawing(const MxKvSelectionPath& path, uint64_t setSerial) {
  MxKvSheetRecord* sheet = findSheet(path, setSerial);
  if (!sheet) return false;
  std::u16string drawing = sheet->drawingPath();
  if (!browseForFile(drawing, BrowseMode::Drawing)) return false;

  // Records may have moved while the dialog was open.
  sheet = findSheet(path, setSerial);
  if (!sheet) return false;
  relocateSheet(*sheet, host::localPath(drawing));
  if (MxKvBaseDetails* details = MxKvMarkupManager::get().details) details->postRefresh(true);
  return true;
}

}  // namespace

MxKvDynProp::MxKvDynProp(DetailsValue id, const MxKvSelectionPath& selection)
    : propertyId(id), path(selection) {
  if (const MxKvMarkupSetRecord* set = MxKvMarkupManager::get().findSet(path)) {
    setSerial = set->serial;
  }
  // The string ids run parallel to DetailsValue, so id 17 takes the description 17 places after
  // the first. A new value needs its strings at the same distance.
  description = loadResourceString(StringId::FirstPropertyDescription + static_cast<int>(id));
  if (id == kPreviewProperty) {
    // The condition runs first and fills `value`, so on success the name is a copy of what was
    // just filled in.
    displayName = getSheetPreview(path, value) ? value : loadResourceString(StringId::NoPreview);
    categoryName = loadResourceString(StringId::PreviewCaption);
  } else {
    value = detailsValueText(path, id);
    cutShort = showsCutText();
    displayName = loadResourceString(StringId::FirstPropertyName + static_cast<int>(id));
    categoryName = loadResourceString(StringId::DetailsCaption);
  }
}

HRESULT MxKvDynProp::GetGUID(os::Guid* guid) const { return give(guid, kPropertyGuid); }

HRESULT MxKvDynProp::GetDisplayName(std::u16string* name) const { return give(name, displayName); }

HRESULT MxKvDynProp::IsPropertyEnabled(bool* enabled) const { return give(enabled, true); }

HRESULT MxKvDynProp::IsPropertyReadOnly(bool* readOnly) const {
  const bool editable =
      isStatus() || (propertyId == DetailsValue::Notes && !cutShort) || canRelocateDrawing();
  return give(readOnly, !editable);
}

HRESULT MxKvDynProp::GetDescription(std::u16string* text) const { return give(text, description); }

HRESULT MxKvDynProp::GetCurrentValueType(VARTYPE* type) const { return give(type, VT_BSTR); }

HRESULT MxKvDynProp::GetCurrentValueData(PropertyValue* data) const {
  if (!isStatus()) return give(data, value);
  // For a status, `value` holds its number as text. "2" is read as 2 and given out as 6; setStatus
  // takes the offset off again.
  return give(data, std::atoi(os::toUtf8(value).c_str()) + kStatusOffset);
}

HRESULT MxKvDynProp::SetCurrentValueData(const PropertyValue& data) {
  if (!leadsInto(path, setSerial)) return S_OK;
  // The type of the data picks the way, not the property. Each setter then checks for itself
  // whether the row fits, so a number for the notes changes nothing.
  if (const auto* number = std::get_if<int32_t>(&data)) {
    setStatus(*number);
  } else {
    setText(std::get<std::u16string>(data));
  }
  return S_OK;
}

void MxKvDynProp::setStatus(int32_t number) {
  // With an offset of 4, number 4 is status 0, while 3 would become -1 and is ignored. The upper
  // bound is exclusive.
  if (!isStatus() || number < kStatusOffset || number >= kStatusOffset + kStatusCount) return;
  const int32_t status = number - kStatusOffset;
  MxKvMarkupManager::get().setMarkupStatus(path, static_cast<MxKvMarkupStatus>(status));
  // The getters read `value` and not the record, so it has to follow the change.
  value = os::toDecimal(status);
}

// Whether the row was given a cut copy of its text. It is decided once, from the text that the row
// shows: a row that was given the whole text writes back whatever is typed into it, of any length,
// and one that shows a cut copy never writes, so that the cut copy never replaces the whole text.
bool MxKvDynProp::showsCutText() const {
  const MxKvMarkupRecord* markup = MxKvMarkupManager::get().findMarkup(path);
  if (!markup) return false;
  const size_t shown = shownLengthOf(propertyId);
  if (propertyId == DetailsValue::Notes) return !os::isShownWhole(markup->comment, shown);
  return propertyId == DetailsValue::History && !os::isShownWhole(markup->history, shown);
}

void MxKvDynProp::setText(const std::u16string& text) {
  MxKvMarkupRecord* markup = MxKvMarkupManager::get().findMarkup(path);
  if (!markup || cutShort) return;
  if (propertyId == DetailsValue::Notes) {
    // The assignment inside the call keeps the row's own copy equal to the record.
    markup->setComment(value = text);
  } else if (propertyId == DetailsValue::History) {
    markup->setHistory(value = text);
  }
}

HRESULT MxKvDynProp::Connect(std::shared_ptr<IPropertySite> newSite) {
  site = std::move(newSite);
  return S_OK;
}

// Storing null gives up this row's share in the site.
HRESULT MxKvDynProp::Disconnect() { return Connect(nullptr); }

HRESULT MxKvDynProp::GetNumPropertyValues(int* count) const {
  return giveIf(isStatus(), count, kStatusCount);
}

HRESULT MxKvDynProp::GetPropValueName(int index, std::u16string* name) const {
  return giveIf(isStatus(), name, loadResourceString(StringId::FirstStatusName + index));
}

HRESULT MxKvDynProp::GetPropValueData(int index, PropertyValue* data) const {
  return giveIf(isStatus(), data, index);
}

HRESULT MxKvDynProp::MapPropertyToCategory(int* category) const {
  return give(category, kCategory);
}

HRESULT MxKvDynProp::GetCategoryName(int category, std::u16string* name) const {
  return category == kCategory ? give(name, categoryName) : E_FAIL;
}

HRESULT MxKvDynProp::GetCommandButtons(int category, std::vector<CategoryButton>* buttons) const {
  if (!isFirstOfItsLevel(propertyId)) return E_NOTIMPL;
  // Stays alive until the return, so it covers the whole call that follows.
  const ResourceScope resources;
  return MxOpmGetCategoryCommandButtons(kCategoryButtons, category, buttons);
}

HRESULT MxKvDynProp::GetDisplayString(std::u16string* text) const {
  return giveIf(propertyId == DetailsValue::History, text, value);
}

HRESULT MxKvDynProp::GetPredefinedStrings(std::vector<Choice>* choices) const {
  std::vector<Choice> statuses;
  for (int status = 0; status < kStatusCount; ++status) {
    // The cookie is the status plus the offset, and GetPredefinedValue hands it back unchanged as
    // the value. Status 1 thus travels as 5 until setStatus makes it 1 again.
    statuses.push_back(
        {loadStatusText(static_cast<MxKvMarkupStatus>(status)), status + kStatusOffset});
  }
  return giveIf(isStatus(), choices, std::move(statuses));
}

HRESULT MxKvDynProp::GetPredefinedValue(int32_t cookie, PropertyValue* data) const {
  return giveIf(isStatus(), data, cookie);
}

HRESULT MxKvDynProp::GetCustomPropertyCtrl(std::u16string* control) const {
  const std::u16string_view name = appearanceOf(propertyId).control;
  return giveIf(!name.empty(), control, name);
}

HRESULT MxKvDynProp::IsFullView(bool* fullRow, int* height) const {
  const int lines = appearanceOf(propertyId).fullRowHeight;
  const HRESULT result = giveIf(lines != kNotFullRow, fullRow, true);
  // For a row that is not full, `height` is left untouched.
  return failed(result) ? result : give(height, lines);
}

// Also checks the serial, so the folder row turns read-only and loses its dialog once its set is
// gone.
bool MxKvDynProp::canRelocateDrawing() const {
  if (propertyId != DetailsValue::DrawingFolder) return false;
  const MxKvSheetRecord* sheet = findSheet(path, setSerial);
  return sheet && !sheet->lsqDrawingName.empty();
}

HRESULT MxKvDynProp::GetCustomDialogProc(DialogProc* dialog) const {
  // Captures copies of the path and serial, not `this`, so the procedure may be run after the row
  // is destroyed. chooseDrawing then tests both again.
  return giveIf(canRelocateDrawing(), dialog,
                [sheet = path, serial = setSerial] { return chooseDrawing(sheet, serial); });
}
