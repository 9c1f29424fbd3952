/*
 * Builds, checks and writes the root element of the global section, passing namespace and output
 * on to its three children.
 */
#include "kwxefolio/global.h"

#include "kwxefolio/efolio_constants.h"

namespace KWXEFolio {

using namespace KWXXmlObjects;

EFolioGlobal::EFolioGlobal() : XmlObject("Global") { version.setValue(kVersion); }

bool EFolioGlobal::isValid() const {
  // The children are used without a null check, so whoever replaces one must supply an object.
  return XmlObject::isValid() && properties->isValid() && hasContent();
}

bool EFolioGlobal::setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) {
  return XmlObject::setNamespace(space) && resolveAll(space, properties, rootBookmark, resources);
}

void EFolioGlobal::writeChildren(KWXXmlFramework::XmlWriter& writer) {
  writeValid(writer, properties, rootBookmark, resources);
}

// One entry is enough, such as a lone href on the root bookmark. The children's validity is not
// asked here.
bool EFolioGlobal::hasContent() const {
  return !rootBookmark->nameAttribute.value().empty() || !rootBookmark->href.value().empty() ||
         !rootBookmark->children.empty() || !resources->items.empty() ||
         !properties->items.empty() || !content().empty();
}

}  // namespace KWXEFolio
