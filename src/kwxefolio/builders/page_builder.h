#pragma once

#include "kwxefolio/page.h"
#include "kwxxml/xml_builder.h"

namespace KWXEFolio {

// The root builder of a page descriptor. A page without resources is not built, and one of a newer
// major version ends the parse with -25. Values that the page refuses are dropped silently.
class EFolioPageBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioPage> {
 public:
  EFolioPageBuilder() : XmlBuilderOf("Page") {}

  void setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) override;
  void build() override;

 private:
  ChildHandlers childHandlers() const override;

  KWXUtil::ObjectRef<EFolioPaper> paper_;
  KWXUtil::ObjectRef<EFolioResources> resources_;
  KWXUtil::ObjectRef<EFolioProperties> properties_;
  KWXXmlObjects::XmlDoubleAttribute plotOrder_{this, "plotOrder"};
  KWXXmlObjects::XmlStringAttribute version_{this, "version"};
  KWXXmlObjects::XmlStringAttribute pageName_{this, "name"};
  KWXXmlObjects::XmlStringAttribute objectId_{this, "objectId"};
  KWXXmlObjects::XmlListOfLongAttribute color_{this, "color"};
};

}  // namespace KWXEFolio
