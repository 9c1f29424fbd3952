#pragma once

#include "kwxmanifest/dependencies.h"
#include "kwxmanifest/list_builder.h"

// Both always build; an index that is absent or refused is 0.
namespace KWXManifestBuilders {

class DependencyBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Dependency> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(sectionIndex_.value()); }

 private:
  KWXXmlObjects::XmlLongAttribute sectionIndex_{this, KWXManifest::Attribute::kSectionIndex};
};

class DependenciesBuilder : public ListBuilder<KWXManifest::Dependencies, DependencyBuilder,
                                               KWXManifest::Element::kDependency> {
 public:
  using ListBuilder::ListBuilder;
  void build() override { makeResult(sectionIndex_.value()).items = children_; }

 private:
  KWXXmlObjects::XmlLongAttribute sectionIndex_{this, KWXManifest::Attribute::kSectionIndex};
};

}  // namespace KWXManifestBuilders
