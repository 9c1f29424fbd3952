/*
 * Turns a variant into the text and type that a property writes. The variant's kind selects the
 * field to read, and kinds without a case give neither text nor type.
 */
#include "kwxmanifest/variant_text.h"

#include <cstdio>
#include <string>

#include "kwxxml/xml_number.h"
#include "os/clock.h"

namespace KWXManifest {

using KWXUtil::String;
using KWXXmlObjects::formatDouble;
using KWXXmlObjects::PropertyType;

namespace {

// A template, so that signed and unsigned numbers each keep their own range; the largest `VT_UI8`
// would not fit a signed 64-bit integer.
template <class Integer>
String decimal(Integer number) {
  return String(std::to_string(number));
}

std::optional<String> booleanText(int64_t number) {
  // `VARIANT_TRUE` is -1, so a 1 counts as neither value and gives no text.
  if (number != VARIANT_TRUE && number != VARIANT_FALSE) return std::nullopt;
  return KWXXmlObjects::XmlBooleanEnum::of(number == VARIANT_TRUE).text;
}

VariantText timeText(uint64_t fileTime) {
  // Zero stands for no time, and is not converted.
  const auto time = fileTime != 0 ? os::fileTimeToSystemTime(fileTime) : std::nullopt;
  if (!time) return {};
  // Six numbers of at most 11 characters, five marks and the final null take 72 bytes at most.
  char text[80];
  // Padding gives fixed widths, as in 2024-03-05T07:08:09. Fractions of a second are left out.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time->year, time->month,
                time->day, time->hour, time->minute, time->second);
  return {String(text), PropertyType::TimeInstant};
}

}  // namespace

VariantText variantText(const PROPVARIANT& variant) {
  switch (variant.vt) {
    case VT_I2:
      return {decimal(variant.integer), PropertyType::Short};
    case VT_I4:
      return {decimal(variant.integer), PropertyType::Int};
    case VT_I8:
      return {decimal(variant.integer), PropertyType::Long};
    case VT_UI1:
      return {decimal(variant.unsignedInteger), PropertyType::UnsignedByte};
    case VT_UI2:
      return {decimal(variant.unsignedInteger), PropertyType::UnsignedShort};
    case VT_UI4:
      return {decimal(variant.unsignedInteger), PropertyType::UnsignedInt};
    case VT_UI8:
      return {decimal(variant.unsignedInteger), PropertyType::UnsignedLong};
    case VT_R4:
      return {formatDouble(variant.single), PropertyType::Float};
    case VT_R8:
      return {formatDouble(variant.real), PropertyType::Double};
    case VT_BOOL:
      // The type is stated even when `booleanText` finds no value.
      return {booleanText(variant.integer), PropertyType::Boolean};
    case VT_LPSTR:
      return {String(variant.text)};
    case VT_BSTR:
    case VT_LPWSTR:
      return {String(variant.wideText)};
    case VT_FILETIME:
      return timeText(variant.fileTime);
    default:
      return {};
  }
}

}  // namespace KWXManifest
