#pragma once

#include "kwxmanifest/properties.h"
#include "kwxxml/property_type.h"
#include "kwxxml/xml_list_attribute.h"

namespace KWXEFolio {

// A single property is the same thing in a descriptor as in the manifest.
using EFolioAnyProperty = KWXManifest::AnyProperty;
using EFolioSimpleProperty = KWXManifest::SimpleProperty;
using EFolioProperty = KWXManifest::Property;
using EFolioPropertyType = KWXXmlObjects::XmlPropertyType;

// The properties of a page or of the global section. The list starts with a fresh "id".
class EFolioProperties : public KWXManifest::Properties {
 public:
  EFolioProperties();

  bool setRefs(const KWXXmlObjects::XmlListOfStringAttribute& parsed);

  // Writes nothing when there is nothing to say: no id, references, properties or text.
  void writeXml(KWXXmlFramework::XmlWriter& writer) override;

  KWXXmlObjects::XmlStringAttribute id{this, "id"};
  KWXXmlObjects::XmlListOfStringAttribute refs{this, "refs"};

 protected:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;
};

}  // namespace KWXEFolio
