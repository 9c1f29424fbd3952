#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/resource_art.h"
#include "os/guid.h"
#include "os/hresult.h"
#include "os/propvariant.h"

// What the property inspector asks of the objects that it shows. A property answers E_NOTIMPL to
// what does not apply to it, and E_POINTER when it is given nowhere to put a result.

using PropertyValue = std::variant<std::u16string, int32_t>;

// The names of the inspector's custom controls.
inline constexpr std::u16string_view kChoiceControl = u"MrdxX.MxKvCtrlVisibility";
inline constexpr std::u16string_view kTextControl = u"MrdxX.MxKvCtrlEdit";
inline constexpr std::u16string_view kPictureControl = u"MrdxX.MxKvCtrlPictureFile";

// The full-row height that takes all the room there is.
inline constexpr int kFillHeight = 0;

// The inspector, as a property knows it.
class IPropertySite {
 public:
  virtual ~IPropertySite() = default;
};

// A row of a module's table of category buttons.
struct CATCMDBTN_ENTRY {
  int category;
  int tipString;
  std::u16string_view bitmap;
  bool (*isPressed)();
  int (*handler)();
};

// A button in a category's heading.
struct CategoryButton {
  std::u16string tip;
  host::Picture bitmap;
  bool pressed = false;
  int (*handler)() = nullptr;
};

class IDynamicProperty2 {
 public:
  virtual ~IDynamicProperty2() = default;
  virtual HRESULT GetGUID(os::Guid* guid) const = 0;
  virtual HRESULT GetDisplayName(std::u16string* name) const = 0;
  virtual HRESULT IsPropertyEnabled(bool* enabled) const = 0;
  virtual HRESULT IsPropertyReadOnly(bool* readOnly) const = 0;
  virtual HRESULT GetDescription(std::u16string* text) const = 0;
  virtual HRESULT GetCurrentValueType(VARTYPE* type) const = 0;
  virtual HRESULT GetCurrentValueData(PropertyValue* data) const = 0;
  virtual HRESULT SetCurrentValueData(const PropertyValue& data) = 0;
  virtual HRESULT Connect(std::shared_ptr<IPropertySite> newSite) = 0;
  virtual HRESULT Disconnect() = 0;
};

class IDynamicEnumProperty {
 public:
  virtual ~IDynamicEnumProperty() = default;
  virtual HRESULT GetNumPropertyValues(int* count) const = 0;
  virtual HRESULT GetPropValueName(int index, std::u16string* name) const = 0;
  virtual HRESULT GetPropValueData(int index, PropertyValue* data) const = 0;
};

class IMxPiCategorizeProperties {
 public:
  virtual ~IMxPiCategorizeProperties() = default;
  virtual HRESULT MapPropertyToCategory(int* category) const = 0;
  virtual HRESULT GetCategoryName(int category, std::u16string* name) const = 0;
  virtual HRESULT GetCommandButtons(int category, std::vector<CategoryButton>* buttons) const = 0;
};

class IPerPropertyBrowsing {
 public:
  struct Choice {
    std::u16string text;
    int32_t cookie;
  };

  virtual ~IPerPropertyBrowsing() = default;
  virtual HRESULT GetDisplayString(std::u16string* text) const = 0;
  virtual HRESULT GetPredefinedStrings(std::vector<Choice>* choices) const = 0;
  virtual HRESULT GetPredefinedValue(int32_t cookie, PropertyValue* data) const = 0;
};

class IMxPiPropertyDisplay {
 public:
  virtual ~IMxPiPropertyDisplay() = default;
  virtual HRESULT GetCustomPropertyCtrl(std::u16string* control) const = 0;
  // A full row has no name column. Its height is in lines.
  virtual HRESULT IsFullView(bool* fullRow, int* height) const = 0;
};

class IDynamicDialogProperty {
 public:
  // False when the user cancels.
  using DialogProc = std::function<bool()>;

  virtual ~IDynamicDialogProperty() = default;
  virtual HRESULT GetCustomDialogProc(DialogProc* dialog) const = 0;
};

class InspectedProperty : public IDynamicProperty2,
                          public IDynamicEnumProperty,
                          public IMxPiCategorizeProperties,
                          public IPerPropertyBrowsing,
                          public IMxPiPropertyDisplay,
                          public IDynamicDialogProperty {};

class IPropertySource {
 public:
  using Properties = std::vector<std::shared_ptr<InspectedProperty>>;

  virtual ~IPropertySource() = default;
  virtual HRESULT GetName(std::u16string* name) const = 0;
  // New objects on every call, in the order of their rows.
  virtual HRESULT GetProperties(Properties* properties) const = 0;
};

// The buttons of one category of the table, with their tips and bitmaps from the current resources.
HRESULT MxOpmGetCategoryCommandButtons(std::span<const CATCMDBTN_ENTRY> table, int category,
                                       std::vector<CategoryButton>* buttons);
