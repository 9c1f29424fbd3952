/*
 * Turns property elements into objects and gathers them in one list. The attributes are held as
 * text until `build`, which looks up the type, makes the object and copies what remains. The list
 * builder collects children of both element names and hands them over together, so that
 * repetitions are settled in one pass.
 */
#pragma once

#include <utility>

#include "kwxmanifest/properties.h"
#include "kwxxml/property_type.h"
#include "kwxxml/xml_builder.h"

namespace KWXManifestBuilders {

// What a "type" that is not known does.
enum class UnknownType { DropsProperty, DropsType };

// Builds a `SimpleProperty` or a `Property`. The type "string" is the default, and is not kept.
template <class Object, UnknownType kUnknownType = UnknownType::DropsProperty>
class PropertyBuilderOf : public KWXXmlBuilder::XmlBuilderOf<Object> {
 public:
  using KWXXmlBuilder::XmlBuilderOf<Object>::XmlBuilderOf;

  // The type is judged before anything is made, so a dropped property leaves no result. With
  // `DropsType` an unknown type still gives a property, only without that type.
  void build() override {
    const auto* type = KWXXmlObjects::XmlPropertyType::find(type_.value());
    if (!type && kUnknownType == UnknownType::DropsProperty) return;
    Object& property = this->makeResult(name_.value(), value_.value());
    copyAttributeValue(category_, property.categoryAttribute);
    copyAttributeValue(units_, property.units);
    // The text comes from the type table rather than from the attribute.
    if (type && type->value != KWXXmlObjects::PropertyType::String)
      property.type.setValue(type->text);
  }

 private:
  KWXXmlObjects::XmlStringAttribute name_{this, KWXManifest::Attribute::kName};
  KWXXmlObjects::XmlStringAttribute category_{this, KWXManifest::Attribute::kCategory};
  KWXXmlObjects::XmlStringAttribute type_{this, KWXManifest::Attribute::kType, "string"};
  KWXXmlObjects::XmlStringAttribute units_{this, KWXManifest::Attribute::kUnits};
  KWXXmlObjects::XmlStringAttribute value_{this, KWXManifest::Attribute::kValue};
};

using PropertyBuilder = PropertyBuilderOf<KWXManifest::Property>;
using SimplePropertyBuilder = PropertyBuilderOf<KWXManifest::SimpleProperty>;

// Its list exists from the start, and is filled when the element ends.
class PropertiesBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Properties> {
 public:
  // Made here and not in `build`, so that `built()` has a list to fill.
  explicit PropertiesBuilder(Name name) : XmlBuilderOf(std::move(name)) { makeResult(); }

  void build() override {
    built()->setContent(text());
    // Null handles are skipped, and of repeated simple properties the last one stays.
    built()->addProperties(properties_);
  }

 private:
  ChildHandlers childHandlers() const override {
    // Both element names fill the same vector. Two vectors would lose the order between them,
    // which decides which repetition stays.
    static constexpr ChildHandler kChildren[] = {
        child<PropertyBuilder, &PropertiesBuilder::properties_>(KWXManifest::Element::kProperty),
        child<SimplePropertyBuilder, &PropertiesBuilder::properties_>(
            KWXManifest::Element::kSimpleProperty)};
    return kChildren;
  }

  KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::AnyProperty>> properties_;
};

}  // namespace KWXManifestBuilders
