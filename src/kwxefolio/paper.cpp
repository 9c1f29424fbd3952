#include "kwxefolio/paper.h"

#include <algorithm>
#include <string_view>

#include "kwxefolio/attribute_rules.h"
#include "kwxxml/xml_number.h"

namespace KWXEFolio {

using KWX::KwxResult;
using KWXUtil::Vector;
using namespace KWXXmlObjects;

constexpr char kWhite[] = "255 255 255";
constexpr char kInchText[] = "in";
constexpr char kMillimetreText[] = "mm";

namespace {

bool equalsAsciiIgnoreCase(std::string_view text, std::string_view lowerCase) {
  const auto lower = [](char byte) { return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte; };
  return std::ranges::equal(text, lowerCase, {}, lower);
}

}  // namespace

EFolioPaper::EFolioPaper() : XmlObject("Paper") {
  for (auto* size : {&width, &height}) {
    size->setLowerBound(0, XmlConstrainedDoubleAttribute::Bound::Inclusive);
  }
  clip.setItemCount(kRectangleItems);
  color.setItemCount(kColorItems);
  color.setValue(kWhite);
}

KwxResult EFolioPaper::setUnits(int code) {
  if (code != kInches && code != kMillimetres) return KwxResult::InvalidArgument;
  units.setValue(code == kInches ? kInchText : kMillimetreText);
  return KwxResult::Ok;
}

KwxResult EFolioPaper::setUnits(const XmlStringAttribute& parsed) {
  if (!parsed.hasValue()) return KwxResult::Ok;
  const std::string_view text = trimXmlSpace(parsed.value().utf8View());
  if (equalsAsciiIgnoreCase(text, kMillimetreText)) return setUnits(kMillimetres);
  if (equalsAsciiIgnoreCase(text, kInchText)) return setUnits(kInches);
  units.setValue(parsed.value());
  return KwxResult::Ok;
}

KwxResult EFolioPaper::setClip(const XmlListOfDoubleAttribute& parsed) {
  return takeItems(parsed, clip);
}

KwxResult EFolioPaper::setColor(const XmlListOfLongAttribute& parsed) {
  return takeItems(parsed, color);
}

KwxResult EFolioPaper::getClip(Vector<double>& values) const { return readItems(clip, values); }
KwxResult EFolioPaper::getColor(Vector<int32_t>& values) const { return readItems(color, values); }

bool EFolioPaper::isValid() const {
  Vector<double> corners;
  getClip(corners);
  return XmlObject::isValid() &&
         std::ranges::none_of(corners, [](double coordinate) { return coordinate < 0; });
}

}  // namespace KWXEFolio
