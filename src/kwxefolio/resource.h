#pragma once

#include "kwxutil/kwx_result.h"
#include "kwxxml/xml_children.h"

namespace KWXEFolio {

// One file that a section carries. It starts with a fresh object identifier.
class EFolioResource : public KWXXmlObjects::XmlObject {
 public:
  EFolioResource() : EFolioResource("Resource") {}
  ~EFolioResource() override;

  virtual KWXUtil::String className() const { return "EFolioResource"; }

  // Another resource of the same list. Its identifier is written as "parentObjectId" unless that
  // has a value. The link is a counted reference, so links must not form a ring.
  const KWXUtil::ObjectRef<EFolioResource>& parent() const { return parent_; }
  KWX::KwxResult setParent(const KWXUtil::ObjectRef<EFolioResource>& parent);

  void writeXml(KWXXmlFramework::XmlWriter& writer) override;

  // See resource_role.h.
  KWXXmlObjects::XmlStringAttribute role{this, "role"};
  KWXXmlObjects::XmlStringAttribute mime{this, "mime"};
  // The name of the archive entry.
  KWXXmlObjects::XmlStringAttribute href{this, "href"};
  KWXXmlObjects::XmlStringAttribute title{this, "title"};
  KWXXmlObjects::XmlLongAttribute size{this, "size"};
  KWXXmlObjects::XmlStringAttribute objectId{this, "objectId"};
  KWXXmlObjects::XmlStringAttribute parentObjectId{this, "parentObjectId"};

 protected:
  explicit EFolioResource(const char* elementName);

 private:
  KWXUtil::ObjectRef<EFolioResource> parent_;
};

// The resources of a section in document order. Every one is written, valid or not.
class EFolioResources : public KWXXmlObjects::XmlObjectList<EFolioResource> {
 public:
  EFolioResources() : XmlObjectList("Resources") {}

  bool isValid() const override { return !items.empty(); }

 protected:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;
};

}  // namespace KWXEFolio
