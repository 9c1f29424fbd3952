/*
 * Gives a new page its starting values, guards later changes to plot order and colour, and writes
 * the page with its children.
 */
#include "kwxefolio/page.h"

#include <cmath>

#include "kwxefolio/attribute_rules.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxutil/object_id.h"

namespace KWXEFolio {

using KWX::KwxResult;
using namespace KWXXmlObjects;

constexpr double kFirstPlotOrder = 1;
constexpr char kGrey[] = "128 128 128";

EFolioPage::EFolioPage() : EFolioPage(KWXUtil::nextObjectId()) {}

EFolioPage::EFolioPage(const KWXUtil::String& pageName) : XmlObject("Page") {
  version.setValue(kVersion);
  plotOrder_.setValue(kFirstPlotOrder);
  nameAttribute.setValue(pageName);
  color.setItemCount(kColorItems);
  color.setValue(kGrey);
}

KwxResult EFolioPage::setPlotOrder(double value) {
  // NaN needs its own test because every comparison with it is false. So 0 is accepted, while -0.5
  // and NaN leave the old order in place.
  if (value < 0 || std::isnan(value)) return KwxResult::InvalidArgument;
  plotOrder_.setValue(value);
  return KwxResult::Ok;
}

KwxResult EFolioPage::setPlotOrder(const XmlDoubleAttribute& parsed) {
  // An absent attribute is no failure: a new page then keeps its order of 1.
  return parsed.hasValueOrDefault() ? setPlotOrder(parsed.value()) : KwxResult::Ok;
}

KwxResult EFolioPage::setColor(const XmlListOfLongAttribute& parsed) {
  return takeItems(parsed, color);
}

// Replaces the base class's check instead of adding to it.
bool EFolioPage::isValid() const { return version.isValid() && nameAttribute.isValid(); }

bool EFolioPage::setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) {
  return XmlObject::setNamespace(space) && resolveAll(space, properties, resources, paper);
}

void EFolioPage::writeChildren(KWXXmlFramework::XmlWriter& writer) {
  // The paper is written before the resources, although setNamespace resolves it after them.
  writeValid(writer, properties, paper, resources);
}

}  // namespace KWXEFolio
