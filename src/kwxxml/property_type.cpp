#include "kwxxml/property_type.h"

namespace KWXXmlObjects {

template <>
std::span<const XmlPropertyType> XmlPropertyType::all() {
  static constexpr XmlPropertyType kEntries[] = {
      {PropertyType::String, "string"},
      {PropertyType::Boolean, "boolean"},
      {PropertyType::UriReference, "uriReference"},
      {PropertyType::TimeDuration, "timeDuration"},
      {PropertyType::TimeInstant, "timeInstant"},
      {PropertyType::Date, "date"},
      {PropertyType::Month, "month"},
      {PropertyType::Year, "year"},
      {PropertyType::Century, "century"},
      {PropertyType::RecurringDate, "recurringDate"},
      {PropertyType::RecurringDay, "recurringDay"},
      {PropertyType::Float, "float"},
      {PropertyType::Double, "double"},
      {PropertyType::Long, "long"},
      {PropertyType::Int, "int"},
      {PropertyType::Short, "short"},
      {PropertyType::Byte, "byte"},
      {PropertyType::UnsignedLong, "unsignedLong"},
      {PropertyType::UnsignedInt, "unsignedInt"},
      {PropertyType::UnsignedShort, "unsignedShort"},
      {PropertyType::UnsignedByte, "unsignedByte"},
      {PropertyType::StringList, "stringList"},
      {PropertyType::DoubleList, "doubleList"},
      {PropertyType::LongList, "longList"},
  };
  return kEntries;
}

}  // namespace KWXXmlObjects
