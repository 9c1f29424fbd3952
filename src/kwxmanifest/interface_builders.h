#pragma once

#include "kwxmanifest/interfaces.h"
#include "kwxmanifest/list_builder.h"

// Of interfaces with one identifier the first is kept. A list without children builds nothing.
namespace KWXManifestBuilders {

class InterfaceBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Interface> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(objectId_.value(), name_.value(), href_.value()); }

 private:
  KWXXmlObjects::XmlStringAttribute objectId_{this, KWXManifest::Attribute::kObjectId};
  KWXXmlObjects::XmlStringAttribute name_{this, KWXManifest::Attribute::kName};
  KWXXmlObjects::XmlStringAttribute href_{this, KWXManifest::Attribute::kHref};
};

class InterfacesBuilder : public ListBuilder<KWXManifest::Interfaces, InterfaceBuilder,
                                             KWXManifest::Element::kInterface> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    if (!children_.empty()) makeResult().addInterfaces(children_);
  }
};

}  // namespace KWXManifestBuilders
