/*
 * Builds a page and its paper from a page descriptor. Paper, resources and properties come from
 * their own builders and wait in fields until build() joins them to the page's own attributes. The
 * version is tested when the attributes are set, ahead of build().
 */
#include "kwxefolio/builders/page_builder.h"

#include "kwxefolio/attribute_rules.h"
#include "kwxefolio/builders/properties_builder.h"
#include "kwxefolio/builders/resources_builder.h"
#include "kwxefolio/efolio_constants.h"

namespace KWXEFolio {

using KWXXmlBuilder::XmlBuilder;
using namespace KWXXmlObjects;

namespace {

class EFolioPaperBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioPaper> {
 public:
  using XmlBuilderOf::XmlBuilderOf;

  void build() override {
    // The paper is made here and not in a constructor, so there is none until build() runs.
    EFolioPaper& paper = makeResult();
    takeTruth(show_, paper.show);
    paper.setUnits(units_);
    // A width of 0 or -5 is not taken and leaves the paper's own value as it was; the same goes
    // for the height.
    takeIfPositive(width_, paper.width);
    takeIfPositive(height_, paper.height);
    paper.setClip(clip_);
    paper.setColor(color_);
  }

 private:
  XmlBooleanAttribute show_{this, "show"};
  XmlStringAttribute units_{this, "units"};
  XmlDoubleAttribute width_{this, "width"};
  XmlDoubleAttribute height_{this, "height"};
  XmlListOfDoubleAttribute clip_{this, "clip"};
  XmlListOfLongAttribute color_{this, "color"};
};

}  // namespace

XmlBuilder::ChildHandlers EFolioPageBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<EFolioPaperBuilder, &EFolioPageBuilder::paper_>("Paper"),
      child<EFolioResourcesBuilder, &EFolioPageBuilder::resources_>("Resources"),
      child<EFolioPropertiesBuilder, &EFolioPageBuilder::properties_>("Properties"),
  };
  return kChildren;
}

void EFolioPageBuilder::setAttributes(const XmlAttributeRecords& records) {
  XmlBuilder::setAttributes(records);
  refuseNewerVersion(version_, kNamespaceName, kVersion);
}

void EFolioPageBuilder::build() {
  // Leaving before makeResult() means that this builder has no result. It also lets the resources
  // be assigned below without a test.
  if (!allValid(resources_)) return;
  EFolioPage& page = makeResult(pageName_.value());
  page.addPrefixMappings(prefixMappings());
  page.setPlotOrder(plotOrder_);
  copyAttributeValue(version_, page.version);
  copyAttributeValue(objectId_, page.objectId);
  page.setColor(color_);
  page.resources = resources_;
  // Unlike in the global section, a property list without items is kept.
  if (properties_) page.properties = properties_;
  if (paper_) page.paper = paper_;
}

}  // namespace KWXEFolio
