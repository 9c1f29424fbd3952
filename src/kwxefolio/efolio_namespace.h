#pragma once

#include "kwxefolio/efolio_constants.h"
#include "kwxxml/xml_namespace.h"

namespace KWXEFolio {

// The element names of section descriptors. Attributes stay unqualified. The last six elements
// belong to object definitions, which this toolkit neither builds nor writes.
class EFolioNamespace : public KWXXmlFramework::XmlNamespace {
 public:
  EFolioNamespace()
      : XmlNamespace(kNamespaceText, kSchemaLocation,
                     {"Bookmark", "Global", "Page", "Paper", "Resource", "Resources",
                      "GraphicResource", "ImageResource", "FontResource", "Properties", "Property",
                      "SimpleProperty", "Instance", "Instances", "Object", "PageObjectDefinition",
                      "GlobalObjectDefinition", "Objects"}) {}
};

}  // namespace KWXEFolio
