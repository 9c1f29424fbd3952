/*
 * Builds the inspector's list of rows from the manager's present selection. Preview mode comes
 * first, then the deepest record that the path reaches: markup, sheet or set. Without a set the
 * list is empty, which still counts as success.
 */
#include "markup/ui/details/dyn_prop_source.h"

#include "markup/manager.h"
#include "markup/source_drawing.h"
#include "markup/ui/details/dyn_prop.h"

namespace {

IPropertySource::Properties propertiesOf(const MxKvSelectionPath& path, DetailsValue first,
                                         DetailsValue last) {
  IPropertySource::Properties properties;
  // Both ends are included, so the values of one level must be neighbours in DetailsValue.
  for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
    properties.push_back(std::make_shared<MxKvDynProp>(static_cast<DetailsValue>(id), path));
  }
  return properties;
}

IPropertySource::Properties propertiesOfSelection() {
  using enum DetailsValue;
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  const MxKvSelectionPath path = manager.selection();
  const MxKvMarkupSetRecord* set = manager.findSet(path);
  if (!set) return {};
  if (manager.previewMode) return propertiesOf(path, kPreviewProperty, kPreviewProperty);
  if (manager.findMarkup(path)) return propertiesOf(path, MarkupStatus, Notes);

  MxKvSheetRecord* sheet = manager.findSheet(path);
  if (!sheet) return propertiesOf(path, SetFileName, SetFolder);
  // Has to come before the rows are made, because each row reads its text in its constructor.
  if (sheet->drawingSize.empty()) locateSourceDrawing(*sheet, nullptr, set->path);
  return propertiesOf(path, DrawingStatus, SheetAuthor);
}

}  // namespace

HRESULT MxKvDynPropSource::GetName(std::u16string* name) const {
  if (!name) return E_POINTER;
  *name = u"TestDynPropSource";
  return S_OK;
}

HRESULT MxKvDynPropSource::GetProperties(Properties* properties) const {
  if (!properties) return E_POINTER;
  *properties = propertiesOfSelection();
  return S_OK;
}
