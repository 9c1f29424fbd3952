#pragma once

#include <cstdint>

#include "kwxmanifest/vocabulary.h"
#include "kwxxml/xml_children.h"

namespace KWXManifest {

// A kind of content that the package holds.
class Interface : public KWXXmlObjects::XmlObject {
 public:
  Interface(const KWXUtil::String& id, const KWXUtil::String& name,
            const KWXUtil::String& reference);
  // Copies the three attributes, and nothing else.
  Interface(const Interface& other);

  KWXXmlObjects::XmlStringAttribute objectId{this, Attribute::kObjectId, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute nameAttribute{this, Attribute::kName, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute href{this, Attribute::kHref, KWXXmlObjects::kRequired};
};

class Interfaces : public KWXXmlObjects::XmlObjectList<Interface> {
 public:
  Interfaces() : XmlObjectList(Element::kInterfaces) {}

  // The position, counted from 1, of the first interface with this identifier; -1 without one.
  int32_t indexOf(const KWXUtil::String& objectId) const;
  // Appends those whose identifier is not listed yet.
  void addInterfaces(const KWXUtil::Vector<KWXUtil::ObjectRef<Interface>>& interfaces);
};

}  // namespace KWXManifest
