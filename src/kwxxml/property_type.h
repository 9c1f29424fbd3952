#pragma once

#include <cstdint>

#include "kwxxml/xml_enum.h"

namespace KWXXmlObjects {

// What the "type" attribute of a property may name, in manifests and page descriptors alike.
enum class PropertyType : int32_t {
  String = 1,
  Boolean = 2,
  UriReference = 3,
  TimeDuration = 4,
  TimeInstant = 5,
  Date = 6,
  Month = 7,
  Year = 8,
  Century = 9,
  RecurringDate = 10,
  RecurringDay = 11,
  Float = 12,
  Double = 13,
  Long = 14,
  Int = 15,
  Short = 16,
  Byte = 17,
  UnsignedLong = 18,
  UnsignedInt = 19,
  UnsignedShort = 20,
  UnsignedByte = 21,
  StringList = 22,
  DoubleList = 23,
  LongList = 24,
};

using XmlPropertyType = XmlStringEnum<PropertyType>;
template <>
std::span<const XmlPropertyType> XmlPropertyType::all();

}  // namespace KWXXmlObjects
