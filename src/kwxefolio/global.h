#pragma once

#include "kwxefolio/bookmark.h"
#include "kwxefolio/properties.h"
#include "kwxefolio/resource.h"

namespace KWXEFolio {

// What belongs to the package as a whole: the root of the global section's descriptor. A child
// that is not valid is left out of its XML.
class EFolioGlobal : public KWXXmlObjects::XmlObject {
 public:
  EFolioGlobal();

  // Asks for valid properties, and for some content.
  bool isValid() const override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;
  void writeXml(KWXXmlFramework::XmlWriter& writer) override { writeDocument(writer); }

  KWXXmlObjects::XmlStringAttribute version{this, "version", KWXXmlObjects::kRequired};

  // At first empty; never null.
  KWXUtil::ObjectRef<EFolioProperties> properties = new EFolioProperties;
  KWXUtil::ObjectRef<EFolioBookmark> rootBookmark = new EFolioBookmark;
  KWXUtil::ObjectRef<EFolioResources> resources = new EFolioResources;

 protected:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;

 private:
  bool hasContent() const;
};

}  // namespace KWXEFolio
