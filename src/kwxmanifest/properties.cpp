/*
 * Builds the properties of a manifest and keeps their list free of repeated simple ones. Name and
 * category together form the key that decides repetition. Both ways of adding obey the same rule,
 * that the last simple property with a key stays, and other kinds of property are never replaced.
 * One searches the list for each property, the other passes once over both lists with a hash set.
 */
#include "kwxmanifest/properties.h"

#include <algorithm>

#include "kwxmanifest/text_key.h"
#include "kwxmanifest/variant_text.h"
#include "kwxxml/property_type.h"

namespace KWXManifest {

using KWXUtil::ObjectRef;
using KWXUtil::String;
using KWXUtil::Vector;
using KWXXmlObjects::XmlPropertyType;

namespace {

using PropertyKey = TextKey<2>;

// The key only points at the property's texts, so the property must outlive it.
PropertyKey keyOf(const AnyProperty& property) {
  return {{&property.nameText(), &property.category()}};
}

bool isSimple(const ObjectRef<AnyProperty>& property) {
  return dynamic_cast<const SimpleProperty*>(property.Object()) != nullptr;
}

}  // namespace

const String& AnyProperty::category() const {
  // Static, because `keyOf` keeps the address of the returned text after this call ends.
  static const String none;
  return categoryAttribute.hasValue() ? categoryAttribute.value() : none;
}

SimpleProperty::SimpleProperty(const String& name, const String& value) : AnyProperty(name) {
  setElementName(Element::kSimpleProperty);
  valueAttribute.setValue(value);
}

SimpleProperty::SimpleProperty(const String& name, const PROPVARIANT& variant) : AnyProperty(name) {
  setElementName(Element::kSimpleProperty);
  const VariantText text = variantText(variant);
  // Value and type are set independently: a boolean of 5 gives a type but no value.
  if (text.value) valueAttribute.setValue(*text.value);
  if (text.type) type.setValue(XmlPropertyType::of(*text.type).text);
}

bool SimpleProperty::isKnownType(const String& text) {
  return XmlPropertyType::find(text) != nullptr;
}

bool SimpleProperty::isValid() const {
  return AnyProperty::isValid() && (!type.hasValue() || isKnownType(type.value()));
}

Property::Property(const String& name, const String& value) : SimpleProperty(name, value) {
  // Replaces the element name that the base constructor has just set.
  setElementName(Element::kProperty);
}

Property::Property(const String& name, const PROPVARIANT& variant) : SimpleProperty(name, variant) {
  setElementName(Element::kProperty);
}

bool Properties::addProperty(const ObjectRef<AnyProperty>& property) {
  if (!property) return false;
  // The handle also keeps the property alive while its old slot is erased.
  const ObjectRef<AnyProperty> added = property;  // `property` may be a slot of `items`
  if (isSimple(added)) {
    items.erase(std::ranges::find_if(items, [&](const auto& listed) {
      return listed && keyOf(*listed) == keyOf(*added) && isSimple(listed);
    }));
  }
  items.push_back(added);
  return true;
}

void Properties::addProperties(const Vector<ObjectRef<AnyProperty>>& properties) {
  // The last of a name and category is the one that stays, so the list is made from its end.
  PropertyKey::Set keys(items.size() + properties.size());
  Vector<ObjectRef<AnyProperty>> kept;
  // The new properties are walked before the listed ones, each list backwards. With a=1, b=2
  // listed and a=3 added, the walk keeps a=3 and b=2 and refuses a=1; reversed, that gives b=2,
  // a=3.
  for (const auto* list : {&properties, &std::as_const(items)}) {
    for (auto index = list->size(); index-- > 0;) {
      const auto& property = (*list)[index];
      if (!property) continue;
      if (!isSimple(property) || keys.insert(keyOf(*property)).second) kept.push_back(property);
    }
  }
  std::ranges::reverse(kept);
  items = std::move(kept);
}

}  // namespace KWXManifest
