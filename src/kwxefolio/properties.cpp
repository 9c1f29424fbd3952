#include "kwxefolio/properties.h"

#include "kwxutil/object_id.h"

namespace KWXEFolio {

using KWXXmlFramework::XmlWriter;

EFolioProperties::EFolioProperties() { id.setValue(KWXUtil::nextObjectId()); }

bool EFolioProperties::setRefs(const KWXXmlObjects::XmlListOfStringAttribute& parsed) {
  KWXUtil::Vector<KWXUtil::String> texts;
  parsed.getValues(texts);
  return refs.setValues(texts);
}

void EFolioProperties::writeXml(XmlWriter& writer) {
  if (id.value().empty() && refs.value().empty() && items.empty() && content().empty()) return;
  XmlObject::writeXml(writer);
}

void EFolioProperties::writeChildren(XmlWriter& writer) {
  KWXXmlObjects::writeUnderPrefixOf(*this, writer, items);
}

}  // namespace KWXEFolio
