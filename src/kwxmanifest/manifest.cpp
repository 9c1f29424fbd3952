#include "kwxmanifest/manifest.h"

#include <algorithm>

#include "kwxutil/object_id.h"

namespace KWXManifest {

using KWXUtil::ObjectRef;
using namespace KWXXmlObjects;

Manifest::Manifest(ObjectRef<Properties> itsProperties, ObjectRef<Sections> itsSections)
    : XmlObject(Element::kManifest),
      properties(std::move(itsProperties)),
      sections(std::move(itsSections)) {
  version.setValue(kManifestVersion);
  objectId.setValue(KWXUtil::nextObjectId());
}

bool Manifest::isValid() const {
  if (!version.isValid() || !allValid(properties, sections, interfaces, dependencies)) return false;
  // An index of 0 or less names no section, and is tolerated.
  const auto inRange = [this](const auto& reference) {
    return std::cmp_less_equal(reference->sectionIndex.value(), sections->items.size());
  };
  return std::ranges::all_of(dependencies, [&](const auto& dependent) {
    return inRange(dependent) && std::ranges::all_of(dependent->items, inRange);
  });
}

bool Manifest::setNamespace(const ObjectRef<KWXXmlFramework::XmlNamespace>& space) {
  return XmlObject::setNamespace(space) &&
         resolveAll(space, properties, sections, interfaces, dependencies);
}

void Manifest::writeChildren(KWXXmlFramework::XmlWriter& writer) {
  if (interfaces && !interfaces->items.empty()) interfaces->writeXml(writer);
  writeAll(writer, properties, sections, dependencies);
}

}  // namespace KWXManifest
