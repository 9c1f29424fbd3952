/*
 * Builds a property list from two kinds of child element. Both are parsed as a simple property by
 * the same base builder; a "Property" is then converted, a "SimpleProperty" goes in as it is, and
 * both end up in properties_. build() hands that vector to the result in one call.
 */
#include "kwxefolio/builders/properties_builder.h"

#include "kwxmanifest/property_builders.h"

namespace KWXEFolio {

using KWXManifestBuilders::UnknownType;
using KWXUtil::ObjectRef;

namespace {

using EFolioSimplePropertyBuilder =
    KWXManifestBuilders::PropertyBuilderOf<EFolioSimpleProperty, UnknownType::DropsType>;

// A class of its own, so that the list can tell the two elements apart.
class EFolioPropertyBuilder : public EFolioSimplePropertyBuilder {
 public:
  using EFolioSimplePropertyBuilder::EFolioSimplePropertyBuilder;
};

// Category and units are copied only when they have text, so an empty one is not set on the new
// property.
ObjectRef<EFolioProperty> toProperty(const EFolioSimpleProperty& simple) {
  auto property = KWXUtil::makeRef<EFolioProperty>(simple.nameText(), simple.value());
  if (!simple.category().empty()) property->categoryAttribute.setValue(simple.category());
  property->type.setValue(simple.type.value());
  if (!simple.units.value().empty()) property->units.setValue(simple.units.value());
  // Unescaping first keeps text that already holds entities from being escaped twice.
  property->setContent(simple.content().xmlUnescape().xmlEscape(false));
  return property;
}

}  // namespace

KWXXmlBuilder::XmlBuilder::ChildHandlers EFolioPropertiesBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<EFolioPropertyBuilder, &EFolioPropertiesBuilder::addAsProperty>("Property"),
      child<EFolioSimplePropertyBuilder, &EFolioPropertiesBuilder::properties_>("SimpleProperty"),
  };
  return kChildren;
}

void EFolioPropertiesBuilder::addAsProperty(const ObjectRef<EFolioSimpleProperty>& simple) {
  // toProperty() needs an object, so a child that gave none is passed over.
  if (simple) properties_.push_back(toProperty(*simple));
}

void EFolioPropertiesBuilder::build() {
  EFolioProperties& list = *built();
  list.addProperties(properties_);
  list.setContent(text());
  if (refs_.hasValue()) list.setRefs(refs_);
  copyAttributeValue(id_, list.id);
}

}  // namespace KWXEFolio
