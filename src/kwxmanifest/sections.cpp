/*
 * Implements sections and their sources, and translates a section's place in the document into its
 * index in the list. Names and namespaces are passed down to attributes and children, and a
 * failure on the way is reported to the caller.
 */
#include "kwxmanifest/sections.h"

#include <algorithm>
#include <utility>

namespace KWXManifest {

using KWXUtil::ObjectRef;
using KWXUtil::String;
using namespace KWXXmlFramework;
using namespace KWXXmlObjects;

Source::Source(const String& providerName, const String& reference, const String& id)
    : XmlObject(Element::kSource) {
  provider.setValue(providerName);
  href.setValue(reference);
  // Keeps an absent identifier distinct from one that is present but empty.
  if (!id.empty()) objectId.setValue(id);
}

void Source::setName(const ObjectRef<XmlName>& name) {
  XmlObject::setName(name);
  if (name) forEachAttribute([&](auto& attribute) { attribute.takePrefixOf(*name); });
}

bool Source::setNamespace(const ObjectRef<XmlNamespace>& space) {
  // The base comes first; if it fails, "href" is not resolved.
  return XmlObject::setNamespace(space) && resolveAll(space, href);
}

Section::Section(const String& name, ObjectRef<Source> itsSource, ObjectRef<Toc> itsToc)
    : XmlObject(Element::kSection), source(std::move(itsSource)), toc(std::move(itsToc)) {
  nameAttribute.setValue(name);
}

bool Section::isValid() const { return XmlObject::isValid() && allValid(source, toc); }

bool Section::setNamespace(const ObjectRef<XmlNamespace>& space) {
  return XmlObject::setNamespace(space) && resolveAll(space, source, toc);
}

void Section::writeChildren(XmlWriter& writer) { writeAll(writer, source, toc); }

int32_t Sections::indexOfPlace(int32_t place) const {
  // The distance from the beginning to `before` is the number of sections dropped ahead of
  // `place`. With {2} dropped and two items, place 3 gives 3 - 1 = 2, place 2 gives 0, and place 4
  // exceeds the total of 3 and stays 4.
  const auto before = std::ranges::lower_bound(droppedPlaces, place);
  if (before != droppedPlaces.end() && *before == place) return 0;
  if (place < 1 || static_cast<size_t>(place) > items.size() + droppedPlaces.size()) return place;
  return place - static_cast<int32_t>(before - droppedPlaces.begin());
}

}  // namespace KWXManifest
