#pragma once

#include <cstdint>

#include "markup/details_text.h"
#include "markup/selection_path.h"
#include "ui/inspector/dynamic_property.h"

// The one property that is no text of the records: the sheet's picture.
inline constexpr auto kPreviewProperty = static_cast<DetailsValue>(17);

// One row of the details pane: a value of the selection, and the way back into the records.
//
// Keeps the selection that it was made for. Once that set has been closed, or has moved to another
// position, it writes nothing.
class MxKvDynProp final : public InspectedProperty {
 public:
  // The inspector's number for a status is the status plus this.
  static constexpr int32_t kStatusOffset = 4;

  MxKvDynProp(DetailsValue id, const MxKvSelectionPath& selection);

  HRESULT GetGUID(os::Guid* guid) const override;
  HRESULT GetDisplayName(std::u16string* name) const override;
  HRESULT IsPropertyEnabled(bool* enabled) const override;
  HRESULT IsPropertyReadOnly(bool* readOnly) const override;
  HRESULT GetDescription(std::u16string* text) const override;
  HRESULT GetCurrentValueType(VARTYPE* type) const override;
  HRESULT GetCurrentValueData(PropertyValue* data) const override;
  // Always S_OK: a value that does not fit the property is ignored.
  HRESULT SetCurrentValueData(const PropertyValue& data) override;
  HRESULT Connect(std::shared_ptr<IPropertySite> newSite) override;
  HRESULT Disconnect() override;

  HRESULT GetNumPropertyValues(int* count) const override;
  HRESULT GetPropValueName(int index, std::u16string* name) const override;
  HRESULT GetPropValueData(int index, PropertyValue* data) const override;

  HRESULT MapPropertyToCategory(int* category) const override;
  HRESULT GetCategoryName(int category, std::u16string* name) const override;
  HRESULT GetCommandButtons(int category, std::vector<CategoryButton>* buttons) const override;

  HRESULT GetDisplayString(std::u16string* text) const override;
  HRESULT GetPredefinedStrings(std::vector<Choice>* choices) const override;
  HRESULT GetPredefinedValue(int32_t cookie, PropertyValue* data) const override;

  HRESULT GetCustomPropertyCtrl(std::u16string* control) const override;
  HRESULT IsFullView(bool* fullRow, int* height) const override;

  HRESULT GetCustomDialogProc(DialogProc* dialog) const override;

 private:
  bool isStatus() const { return propertyId == DetailsValue::MarkupStatus; }
  bool canRelocateDrawing() const;
  bool showsCutText() const;
  void setStatus(int32_t number);
  void setText(const std::u16string& text);

  std::shared_ptr<IPropertySite> site;
  DetailsValue propertyId;
  std::u16string displayName;
  std::u16string description;
  std::u16string categoryName;
  std::u16string value;
  MxKvSelectionPath path;
  uint64_t setSerial = 0;
  bool cutShort = false;  // `value` is a cut copy of the record's text.
};
