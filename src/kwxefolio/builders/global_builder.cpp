/*
 * Builds the global section's object from its XML. Child elements are parsed by their own builders
 * and wait in fields; build() then hands them to the result together with the text, the prefix
 * mappings and the version. The version is tested earlier, as soon as the attributes are set.
 */
#include "kwxefolio/builders/global_builder.h"

#include "kwxefolio/builders/properties_builder.h"
#include "kwxefolio/builders/resources_builder.h"
#include "kwxefolio/efolio_constants.h"

namespace KWXEFolio {

using KWXXmlBuilder::XmlBuilder;
using namespace KWXXmlObjects;

namespace {

class EFolioBookmarkBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioBookmark> {
 public:
  explicit EFolioBookmarkBuilder(const Name& name) : XmlBuilderOf(name) { makeResult(); }

  void build() override {
    built()->setContent(text());
    copyAttributeValue(bookmarkName_, built()->nameAttribute);
    built()->href.setValue(href_.value());
  }

 private:
  void add(const KWXUtil::ObjectRef<EFolioBookmark>& nested) {
    built()->children.push_back(nested);
  }

  ChildHandlers childHandlers() const override {
    // The class names itself as the handler of nested bookmarks, which is what lets them go to any
    // depth.
    static constexpr ChildHandler kChildren[] = {
        child<EFolioBookmarkBuilder, &EFolioBookmarkBuilder::add>("Bookmark"),
    };
    return kChildren;
  }

  XmlStringAttribute bookmarkName_{this, "name"};
  XmlStringAttribute href_{this, "href"};
};

}  // namespace

XmlBuilder::ChildHandlers EFolioGlobalBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<EFolioBookmarkBuilder, &EFolioGlobalBuilder::rootBookmark_>("Bookmark"),
      child<EFolioResourcesBuilder, &EFolioGlobalBuilder::resources_>("Resources"),
      child<EFolioPropertiesBuilder, &EFolioGlobalBuilder::properties_>("Properties"),
  };
  return kChildren;
}

void EFolioGlobalBuilder::setAttributes(const XmlAttributeRecords& records) {
  // The base call comes first, because it fills version_, which the test reads.
  XmlBuilder::setAttributes(records);
  refuseNewerVersion(version_, kNamespaceName, kVersion);
}

void EFolioGlobalBuilder::build() {
  EFolioGlobal& global = *built();
  global.setContent(text());
  global.addPrefixMappings(prefixMappings());
  copyAttributeValue(version_, global.version);
  if (resources_) global.resources = resources_;
  // An empty property list is left out, while an empty resource list is kept.
  if (properties_ && !properties_->items.empty()) global.properties = properties_;
  if (rootBookmark_) global.rootBookmark = rootBookmark_;
}

}  // namespace KWXEFolio
