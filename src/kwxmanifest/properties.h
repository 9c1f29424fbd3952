#pragma once

#include "kwxmanifest/vocabulary.h"
#include "kwxxml/xml_children.h"
#include "os/propvariant.h"

namespace KWXManifest {

// Something named that a `Properties` list can hold. By itself it writes nothing.
class AnyProperty : public KWXXmlObjects::XmlObject {
 public:
  explicit AnyProperty(const KWXUtil::String& name) { nameAttribute.setValue(name); }

  const KWXUtil::String& nameText() const { return nameAttribute.value(); }
  // Empty unless the property has a category of its own.
  const KWXUtil::String& category() const;

  void writeXml(KWXXmlFramework::XmlWriter&) override {}

  KWXXmlObjects::XmlStringAttribute nameAttribute{this, Attribute::kName, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute categoryAttribute{this, Attribute::kCategory};
};

// A name with a value. It is valid when it has a value, and its type is a `PropertyType`.
class SimpleProperty : public AnyProperty {
 public:
  SimpleProperty(const KWXUtil::String& name, const KWXUtil::String& value);
  // Takes the value and its type from the variant. One that has no text (an unknown kind, a boolean
  // that is neither true nor false, a time that is none) leaves the property without a value.
  SimpleProperty(const KWXUtil::String& name, const PROPVARIANT& variant);

  const KWXUtil::String& value() const { return valueAttribute.value(); }

  static bool isKnownType(const KWXUtil::String& text);
  bool isValid() const override;
  void writeXml(KWXXmlFramework::XmlWriter& writer) override { XmlObject::writeXml(writer); }

  KWXXmlObjects::XmlStringAttribute type{this, Attribute::kType, "string"};
  KWXXmlObjects::XmlStringAttribute units{this, Attribute::kUnits};
  KWXXmlObjects::XmlStringAttribute valueAttribute{this, Attribute::kValue,
                                                   KWXXmlObjects::kRequired};
};

// The same under another element name.
class Property : public SimpleProperty {
 public:
  Property(const KWXUtil::String& name, const KWXUtil::String& value);
  Property(const KWXUtil::String& name, const PROPVARIANT& variant);
};

// A list of properties, which may be empty.
class Properties : public KWXXmlObjects::XmlObjectList<AnyProperty> {
 public:
  Properties() : XmlObjectList(Element::kProperties) {}

  // Appends the property. A simple one takes the place of a listed simple one with the same name
  // and category, which so moves to the end. False for a null handle.
  bool addProperty(const KWXUtil::ObjectRef<AnyProperty>& property);
  // The same for many, in linear time.
  void addProperties(const KWXUtil::Vector<KWXUtil::ObjectRef<AnyProperty>>& properties);

  bool isValid() const override { return XmlObject::isValid() && KWXXmlObjects::allValid(items); }
};

}  // namespace KWXManifest
