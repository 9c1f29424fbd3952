#pragma once

#include "kwxxml/xml_object.h"

namespace KWXEFolio {

// A node of the package's tree of bookmarks. A descriptor chooses how deep the tree is, so it is
// written and released without recursion.
class EFolioBookmark : public KWXXmlObjects::XmlObject {
 public:
  EFolioBookmark() : XmlObject("Bookmark") {}
  ~EFolioBookmark() override;

  // Leaves out empty attributes, and every bookmark that has neither a name nor children.
  void writeXml(KWXXmlFramework::XmlWriter& writer) override;

  KWXXmlObjects::XmlStringAttribute nameAttribute{this, "name"};
  KWXXmlObjects::XmlStringAttribute href{this, "href"};
  KWXUtil::Vector<KWXUtil::ObjectRef<EFolioBookmark>> children;

 private:
  // False when the bookmark is not written at all.
  bool writeStartTag(KWXXmlFramework::XmlWriter& writer) const;
};

}  // namespace KWXEFolio
