#pragma once

#include <cstdint>

#include "kwxutil/kwx_result.h"
#include "kwxxml/xml_list_attribute.h"
#include "kwxxml/xml_object.h"

namespace KWXEFolio {

// The sheet that a page is plotted on: white, and invalid until it has units, a width and a
// height. Its setters and getters follow attribute_rules.h.
class EFolioPaper : public KWXXmlObjects::XmlObject {
 public:
  static constexpr int kInches = 0;
  static constexpr int kMillimetres = 1;

  EFolioPaper();

  // Refuses any other number than those two with -8.
  KWX::KwxResult setUnits(int code);
  // Takes "mm" and "in" in any letter case, with XML white space around them, as those units. The
  // numbers of units that the toolkit does not know keep their meaning: such a text is kept as it
  // stands.
  KWX::KwxResult setUnits(const KWXXmlObjects::XmlStringAttribute& parsed);
  KWX::KwxResult setClip(const KWXXmlObjects::XmlListOfDoubleAttribute& parsed);
  KWX::KwxResult setColor(const KWXXmlObjects::XmlListOfLongAttribute& parsed);

  KWX::KwxResult getClip(KWXUtil::Vector<double>& values) const;
  KWX::KwxResult getColor(KWXUtil::Vector<int32_t>& values) const;

  // Also asks that no size and no number of the clip is negative.
  bool isValid() const override;

  KWXXmlObjects::XmlBooleanAttribute show{this, "show"};
  KWXXmlObjects::XmlStringAttribute units{this, "units", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlConstrainedDoubleAttribute width{this, "width", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlConstrainedDoubleAttribute height{this, "height", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlListOfDoubleAttribute clip{this, "clip"};
  // Red, green and blue.
  KWXXmlObjects::XmlListOfLongAttribute color{this, "color"};
};

}  // namespace KWXEFolio
