#include "kwxxml/xml_enum.h"

namespace KWXXmlObjects {

template <>
std::span<const XmlBooleanEnum> XmlBooleanEnum::all() {
  static constexpr XmlBooleanEnum kEntries[] = {
      {true, "true"}, {false, "false"}, {true, "yes"}, {false, "no"}, {true, "1"}, {false, "0"},
  };
  return kEntries;
}

}  // namespace KWXXmlObjects
