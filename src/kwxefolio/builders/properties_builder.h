#pragma once

#include "kwxefolio/properties.h"
#include "kwxxml/xml_builder.h"

namespace KWXEFolio {

// Lists both kinds of property. A type that is not known is dropped and the property kept. A
// "Property" always gets a type of its own; a "SimpleProperty" only one that is not "string".
class EFolioPropertiesBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioProperties> {
 public:
  explicit EFolioPropertiesBuilder(const Name& name) : XmlBuilderOf(name) { makeResult(); }

  void build() override;

 private:
  ChildHandlers childHandlers() const override;
  void addAsProperty(const KWXUtil::ObjectRef<EFolioSimpleProperty>& simple);

  KWXUtil::Vector<KWXUtil::ObjectRef<EFolioAnyProperty>> properties_;
  KWXXmlObjects::XmlStringAttribute id_{this, "id"};
  KWXXmlObjects::XmlListOfStringAttribute refs_{this, "refs"};
};

}  // namespace KWXEFolio
