#pragma once

#include <cstdint>
#include <optional>

#include "kwxxml/xml_attribute.h"

namespace KWXXmlObjects {

// Appends the items of a list text and returns how many there were. Items are parted by XML white
// space (space, tab, carriage return, line feed), a run of which is one separator; white space at
// either end parts nothing. A text without items is one empty item.
uint32_t splitList(const KWXUtil::String& text, KWXUtil::Vector<KWXUtil::String>& items);

// A list held as its text. `parse` takes any text; the items are looked at when they are asked for.
class XmlListAttribute : public XmlStringAttribute {
 public:
  using XmlStringAttribute::XmlStringAttribute;

  // How many items a valid list has. A limit that is not set does not apply.
  struct ItemCount {
    std::optional<uint32_t> exact = {};
    std::optional<uint32_t> minimum = {};
    std::optional<uint32_t> maximum = {};

    bool allows(size_t count) const;
  };
  void setItemCount(const ItemCount& count) { itemCount_ = count; }

  // Continues the value, else the default. False for an item that is refused.
  bool appendItem(const KWXUtil::String& item) override;
  // Gives the list an empty value of its own.
  void clear() { setValue({}); }

 protected:
  virtual bool acceptsItem(const KWXUtil::String& /*item*/) const { return true; }

  ItemCount itemCount_;
};

template <class Item>
class XmlListOfAttribute : public XmlListAttribute {
 public:
  using XmlListAttribute::XmlListAttribute;

  // False, and nothing changes, when the count or an item is refused.
  bool setValues(const KWXUtil::Vector<Item>& values);
  // Appends the items that parse; false when any does not.
  bool getValues(KWXUtil::Vector<Item>& values) const;
  // Also asks that every item parses and that the count is allowed.
  bool isValid() const override;

 protected:
  bool acceptsItem(const KWXUtil::String& item) const override;
};

extern template class XmlListOfAttribute<int32_t>;
extern template class XmlListOfAttribute<double>;
extern template class XmlListOfAttribute<KWXUtil::String>;

using XmlListOfLongAttribute = XmlListOfAttribute<int32_t>;
using XmlListOfDoubleAttribute = XmlListOfAttribute<double>;

class XmlListOfStringAttribute : public XmlListOfAttribute<KWXUtil::String> {
 public:
  using Validator = bool (*)(const KWXUtil::String& item);

  using XmlListOfAttribute::XmlListOfAttribute;

  // Without a validator every item is accepted.
  void setValidator(Validator validator) { validator_ = validator; }

 protected:
  bool acceptsItem(const KWXUtil::String& item) const override {
    return validator_ == nullptr || validator_(item);
  }

 private:
  Validator validator_ = nullptr;
};

}  // namespace KWXXmlObjects
