#include "kwxmanifest/manifest_builder.h"

#include "kwxmanifest/property_builders.h"

namespace KWXManifestBuilders {

using KWXUtil::ObjectRef;
using KWXXmlBuilder::XmlBuilderOf;
using KWXXmlObjects::XmlLongAttribute;
using KWXXmlObjects::XmlStringAttribute;
using namespace KWXManifest;

namespace {

// The base for an element whose children are all `kItemName`.
template <class Object, class ItemBuilder, const char* kItemName>
class ListBuilder : public XmlBuilderOf<Object> {
 public:
  using XmlBuilderOf<Object>::XmlBuilderOf;

 protected:
  // One for each child; null where it built nothing.
  decltype(Object::items) children_;

 private:
  using Base = XmlBuilderOf<Object>;

  typename Base::ChildHandlers childHandlers() const override {
    static constexpr typename Base::ChildHandler kChildren[] = {
        Base::template child<ItemBuilder, &ListBuilder::children_>(kItemName)};
    return kChildren;
  }
};

class InterfaceBuilder : public XmlBuilderOf<Interface> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(objectId_.value(), name_.value(), href_.value()); }

 private:
  XmlStringAttribute objectId_{this, Attribute::kObjectId};
  XmlStringAttribute name_{this, Attribute::kName};
  XmlStringAttribute href_{this, Attribute::kHref};
};

class InterfacesBuilder : public ListBuilder<Interfaces, InterfaceBuilder, Element::kInterface> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    if (!children_.empty()) makeResult().addInterfaces(children_);
  }
};

class ResourceBuilder : public XmlBuilderOf<Resource> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(role_.value(), mime_.value(), href_.value()); }

 private:
  XmlStringAttribute role_{this, Attribute::kRole};
  XmlStringAttribute mime_{this, Attribute::kMime};
  XmlStringAttribute href_{this, Attribute::kHref};
};

class TocBuilder : public ListBuilder<Toc, ResourceBuilder, Element::kResource> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    if (!children_.empty()) makeResult().addResources(children_);
  }
};

class SourceBuilder : public XmlBuilderOf<Source> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(provider_.value(), href_.value(), objectId_.value()); }

 private:
  XmlStringAttribute provider_{this, Attribute::kProvider};
  XmlStringAttribute href_{this, Attribute::kHref};
  XmlStringAttribute objectId_{this, Attribute::kObjectId};
};

class SectionBuilder : public XmlBuilderOf<Section> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override {
    if (!source_ || !toc_) return;
    Section& section = makeResult(name_.value(), source_, toc_);
    copyAttributeValue(type_, section.type);
    copyAttributeValue(title_, section.title);
  }

 private:
  ChildHandlers childHandlers() const override {
    static constexpr ChildHandler kChildren[] = {
        child<SourceBuilder, &SectionBuilder::source_>(Element::kSource),
        child<TocBuilder, &SectionBuilder::toc_>(Element::kToc)};
    return kChildren;
  }

  XmlStringAttribute name_{this, Attribute::kName};
  XmlStringAttribute type_{this, Attribute::kType};
  XmlStringAttribute title_{this, Attribute::kTitle};
  ObjectRef<Source> source_;
  ObjectRef<Toc> toc_;
};

class SectionsBuilder : public ListBuilder<Sections, SectionBuilder, Element::kSection> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    if (children_.empty()) return;
    Sections& sections = makeResult();
    for (const auto& section : children_) {
      if (section) sections.items.push_back(section);
    }
  }
};

class DependencyBuilder : public XmlBuilderOf<Dependency> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override { makeResult(sectionIndex_.value()); }

 private:
  XmlLongAttribute sectionIndex_{this, Attribute::kSectionIndex};
};

class DependenciesBuilder
    : public ListBuilder<Dependencies, DependencyBuilder, Element::kDependency> {
 public:
  using ListBuilder::ListBuilder;
  void build() override { makeResult(sectionIndex_.value()).items = children_; }

 private:
  XmlLongAttribute sectionIndex_{this, Attribute::kSectionIndex};
};

}  // namespace

void ManifestBuilder::setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) {
  XmlBuilderOf::setAttributes(records);
  refuseNewerVersion(version_, kManifestNamespaceName, kManifestVersion);
}

void ManifestBuilder::build() {
  if (!sections_) return;
  Manifest& manifest = makeResult(properties_, sections_);
  manifest.addPrefixMappings(prefixMappings());
  copyAttributeValue(version_, manifest.version);
  copyAttributeValue(objectId_, manifest.objectId);
  manifest.setInterfaces(interfaces_);
  manifest.dependencies = dependencies_;
}

ManifestBuilder::ChildHandlers ManifestBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<InterfacesBuilder, &ManifestBuilder::interfaces_>(Element::kInterfaces),
      child<PropertiesBuilder, &ManifestBuilder::properties_>(Element::kProperties),
      child<SectionsBuilder, &ManifestBuilder::sections_>(Element::kSections),
      child<DependenciesBuilder, &ManifestBuilder::dependencies_>(Element::kDependencies)};
  return kChildren;
}

}  // namespace KWXManifestBuilders
