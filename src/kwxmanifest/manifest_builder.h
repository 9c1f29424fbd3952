#pragma once

#include "kwxmanifest/manifest.h"
#include "kwxxml/xml_builder.h"

namespace KWXManifestBuilders {

// The root builder for "manifest.xml": hand it to an `XmlBuilderDriver`, parse, and take
// `validResult`. Nothing missing is an error. An attribute that is absent is read as empty, and an
// element that is incomplete is dropped; without a list of sections nothing is built at all.
class ManifestBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Manifest> {
 public:
  ManifestBuilder() : XmlBuilderOf(KWXManifest::Element::kManifest) {}

  // Throws the bare `KwxResult::NewerVersion` for a later major version.
  void setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) override;
  void build() override;

 private:
  ChildHandlers childHandlers() const override;

  KWXXmlObjects::XmlStringAttribute version_{this, KWXManifest::Attribute::kVersion};
  KWXXmlObjects::XmlStringAttribute objectId_{this, KWXManifest::Attribute::kObjectId};
  KWXUtil::ObjectRef<KWXManifest::Interfaces> interfaces_;
  KWXUtil::ObjectRef<KWXManifest::Properties> properties_;
  KWXUtil::ObjectRef<KWXManifest::Sections> sections_;
  KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::Dependencies>> dependencies_;
};

}  // namespace KWXManifestBuilders
