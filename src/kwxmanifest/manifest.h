#pragma once

#include <utility>

#include "kwxmanifest/dependencies.h"
#include "kwxmanifest/interfaces.h"
#include "kwxmanifest/manifest_namespace.h"
#include "kwxmanifest/properties.h"
#include "kwxmanifest/sections.h"

namespace KWXManifest {

// The root of "manifest.xml". To write one, call `addNamespace` with a `ManifestNamespace` and the
// prefix, then `toString`. The model refuses nothing: a child that is missing is not written, and
// only `isValid` tells.
class Manifest : public KWXXmlObjects::XmlObject {
 public:
  // Both give it the current version and a new object identifier.
  Manifest() : Manifest(nullptr, nullptr) {}
  Manifest(KWXUtil::ObjectRef<Properties> itsProperties, KWXUtil::ObjectRef<Sections> itsSections);

  void setInterfaces(KWXUtil::ObjectRef<Interfaces> list) { interfaces = std::move(list); }

  // It has a properties list, an interface and a section, all of them valid, and no dependency
  // names a section beyond the last.
  bool isValid() const override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;
  void writeXml(KWXXmlFramework::XmlWriter& writer) override { writeDocument(writer); }

  KWXXmlObjects::XmlStringAttribute version{this, Attribute::kVersion, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute objectId{this, Attribute::kObjectId, KWXXmlObjects::kRequired};
  KWXUtil::ObjectRef<Interfaces> interfaces;
  KWXUtil::ObjectRef<Properties> properties;
  KWXUtil::ObjectRef<Sections> sections;
  KWXUtil::Vector<KWXUtil::ObjectRef<Dependencies>> dependencies;

 private:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;
};

}  // namespace KWXManifest
