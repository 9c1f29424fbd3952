#pragma once

#include "kwxefolio/global.h"
#include "kwxxml/xml_builder.h"

namespace KWXEFolio {

// The root builder of the global section's descriptor. Its result is there from the start, and has
// no content until the document element has ended. A newer major version ends the parse with -25.
class EFolioGlobalBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioGlobal> {
 public:
  EFolioGlobalBuilder() : XmlBuilderOf("Global") { makeResult(); }

  void setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) override;
  void build() override;

 private:
  ChildHandlers childHandlers() const override;

  KWXUtil::ObjectRef<EFolioBookmark> rootBookmark_;
  KWXUtil::ObjectRef<EFolioProperties> properties_;
  KWXUtil::ObjectRef<EFolioResources> resources_;
  KWXXmlObjects::XmlStringAttribute version_{this, "version"};
};

}  // namespace KWXEFolio
