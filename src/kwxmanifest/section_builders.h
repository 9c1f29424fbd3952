/*
 * Builds the sections of a manifest from the inside out: resources gather in a table of contents,
 * which joins a source to make a section, and sections gather in a list. A builder that makes no
 * result leaves a null handle for its parent to test. The section list records the position of
 * each null, so that places in the document can still be translated into indexes.
 */
#pragma once

#include "kwxmanifest/list_builder.h"
#include "kwxmanifest/sections.h"

// A list without children builds nothing, and neither does a section that lacks its source or its
// table of contents. A repeated resource is listed once.
namespace KWXManifestBuilders {

class ResourceBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Resource> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  // Made even when attributes are absent; validity is left to the object itself.
  void build() override { makeResult(role_.value(), mime_.value(), href_.value()); }

 private:
  KWXXmlObjects::XmlStringAttribute role_{this, KWXManifest::Attribute::kRole};
  KWXXmlObjects::XmlStringAttribute mime_{this, KWXManifest::Attribute::kMime};
  KWXXmlObjects::XmlStringAttribute href_{this, KWXManifest::Attribute::kHref};
};

class TocBuilder
    : public ListBuilder<KWXManifest::Toc, ResourceBuilder, KWXManifest::Element::kResource> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    // Without children no table is made, and the section that holds it is then dropped too.
    if (!children_.empty()) makeResult().addResources(children_);
  }
};

class SourceBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Source> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  // The order follows the constructor of `Source`, whose last argument may be empty.
  void build() override { makeResult(provider_.value(), href_.value(), objectId_.value()); }

 private:
  KWXXmlObjects::XmlStringAttribute provider_{this, KWXManifest::Attribute::kProvider};
  KWXXmlObjects::XmlStringAttribute href_{this, KWXManifest::Attribute::kHref};
  KWXXmlObjects::XmlStringAttribute objectId_{this, KWXManifest::Attribute::kObjectId};
};

class SectionBuilder : public KWXXmlBuilder::XmlBuilderOf<KWXManifest::Section> {
 public:
  using XmlBuilderOf::XmlBuilderOf;
  void build() override {
    // Both must be tested before `makeResult`, since a section once made would count as present in
    // the list.
    if (!source_ || !toc_) return;
    KWXManifest::Section& section = makeResult(name_.value(), source_, toc_);
    copyAttributeValue(type_, section.type);
    copyAttributeValue(title_, section.title);
  }

 private:
  ChildHandlers childHandlers() const override {
    static constexpr ChildHandler kChildren[] = {
        child<SourceBuilder, &SectionBuilder::source_>(KWXManifest::Element::kSource),
        child<TocBuilder, &SectionBuilder::toc_>(KWXManifest::Element::kToc)};
    return kChildren;
  }

  KWXXmlObjects::XmlStringAttribute name_{this, KWXManifest::Attribute::kName};
  KWXXmlObjects::XmlStringAttribute type_{this, KWXManifest::Attribute::kType};
  KWXXmlObjects::XmlStringAttribute title_{this, KWXManifest::Attribute::kTitle};
  KWXUtil::ObjectRef<KWXManifest::Source> source_;
  KWXUtil::ObjectRef<KWXManifest::Toc> toc_;
};

class SectionsBuilder
    : public ListBuilder<KWXManifest::Sections, SectionBuilder, KWXManifest::Element::kSection> {
 public:
  using ListBuilder::ListBuilder;
  void build() override {
    // Tests for child elements, not for usable ones: if every section was dropped, a list still
    // results, with no items but with all the places.
    if (children_.empty()) return;
    KWXManifest::Sections& sections = makeResult();
    // Counts every child, dropped or not, from 1. If the second of three is null, `items` holds
    // the first and third, and `droppedPlaces` is {2}. The places come out ascending, which the
    // binary search in `Sections::indexOfPlace` needs.
    int32_t place = 0;
    for (const auto& section : children_) {
      ++place;
      if (section) {
        sections.items.push_back(section);
      } else {
        sections.droppedPlaces.push_back(place);
      }
    }
    // Taken from the places, so that the two agree.
    sections.incomplete = sections.droppedPlaces.size();
  }
};

}  // namespace KWXManifestBuilders
