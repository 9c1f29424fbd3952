#pragma once

#include "kwxmanifest/vocabulary.h"
#include "kwxxml/xml_children.h"

namespace KWXManifest {

// One archive entry of a section; "href" is the entry's name.
class Resource : public KWXXmlObjects::XmlObject {
 public:
  Resource(const KWXUtil::String& roleText, const KWXUtil::String& mimeType,
           const KWXUtil::String& entryName);

  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;

  KWXXmlObjects::XmlStringAttribute role{this, Attribute::kRole};
  KWXXmlObjects::XmlStringAttribute mime{this, Attribute::kMime};
  KWXXmlObjects::XmlStringAttribute href{this, Attribute::kHref, KWXXmlObjects::kRequired};
};

// A section's table of contents.
class Toc : public KWXXmlObjects::XmlObjectList<Resource> {
 public:
  Toc() : XmlObjectList(Element::kToc) {}

  // Appends the resource, unless it is null or a listed one has its role, MIME type and entry name.
  void addResource(const KWXUtil::ObjectRef<Resource>& resource);
  // The same for many, in linear time.
  void addResources(const KWXUtil::Vector<KWXUtil::ObjectRef<Resource>>& resources);
};

}  // namespace KWXManifest
