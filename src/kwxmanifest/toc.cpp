/*
 * Implements archive entries and the table that lists them without repetition, where the first of
 * equal resources stays.
 */
#include "kwxmanifest/toc.h"

#include "kwxmanifest/text_key.h"

namespace KWXManifest {

using KWXUtil::ObjectRef;
using KWXUtil::String;

namespace {

// Borrows the three texts, so the key must not outlive the resource.
TextKey<3> keyOf(const Resource& resource) {
  return {{&resource.href.value(), &resource.role.value(), &resource.mime.value()}};
}

}  // namespace

Resource::Resource(const String& roleText, const String& mimeType, const String& entryName)
    : XmlObject(Element::kResource) {
  role.setValue(roleText);
  mime.setValue(mimeType);
  href.setValue(entryName);
}

bool Resource::setNamespace(const ObjectRef<KWXXmlFramework::XmlNamespace>& space) {
  return XmlObject::setNamespace(space) && resolveAll(space, role, href, mime);
}

void Toc::addResource(const ObjectRef<Resource>& resource) {
  const auto repeats = [&](const auto& listed) {
    return listed && keyOf(*listed) == keyOf(*resource);
  };
  // The null test must come first, because `repeats` dereferences `resource`. Each call scans the
  // list, so many resources are better given to `addResources`.
  if (resource && std::ranges::none_of(items, repeats)) items.push_back(resource);
}

void Toc::addResources(const KWXUtil::Vector<ObjectRef<Resource>>& resources) {
  appendDistinct(items, resources, keyOf);
}

}  // namespace KWXManifest
