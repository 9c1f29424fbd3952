#include "kwxefolio/attribute_rules.h"

#include <algorithm>
#include <string_view>

#include "kwxxml/xml_number.h"

namespace KWXEFolio {

using KWX::KwxResult;
using namespace KWXXmlObjects;

namespace {

// A number of a time stamp, and what stands before it.
struct Field {
  std::string_view lead;
  size_t digits;
  int lowest;
  int highest;
};

// Removes the fields from the front of `text`, if they are all there and in range.
bool takeFields(std::string_view& text, std::initializer_list<Field> fields) {
  for (const Field& field : fields) {
    if (!text.starts_with(field.lead)) return false;
    text.remove_prefix(field.lead.size());
    if (text.size() < field.digits) return false;
    int number = 0;
    for (const char digit : text.substr(0, field.digits)) {
      if (digit < '0' || digit > '9') return false;
      number = 10 * number + (digit - '0');
    }
    if (number < field.lowest || number > field.highest) return false;
    text.remove_prefix(field.digits);
  }
  return true;
}

bool isTimestamp(std::string_view text) {
  if (!takeFields(text, {{"", 4, 0, 9999}, {"-", 2, 1, 12}, {"-", 2, 1, 31}}) ||
      !takeFields(text, {{"T", 2, 0, 23}, {":", 2, 0, 59}, {":", 2, 0, 59}, {".", 3, 0, 999}})) {
    return false;
  }
  if (text.empty() || text == "Z") return true;
  const char* sign = text.starts_with('-') ? "-" : "+";
  return takeFields(text, {{sign, 2, 0, 23}, {":", 2, 0, 59}}) && text.empty();
}

}  // namespace

KwxResult takeNumber(const XmlLongAttribute& parsed, XmlLongAttribute& target) {
  if (parsed.hasValueOrDefault()) target.setValue(parsed.value());
  return KwxResult::Ok;
}

KwxResult takeKeyword(const XmlStringAttribute& parsed, XmlStringAttribute& target,
                      std::initializer_list<const char*> allowed) {
  if (!parsed.hasValue()) return KwxResult::Ok;
  // A keyword with XML white space around it is that keyword, and is kept without it.
  const std::string_view text = trimXmlSpace(parsed.value().utf8View());
  const auto* keyword =
      std::ranges::find(allowed, text, [](const char* each) { return std::string_view(each); });
  if (keyword == allowed.end()) return KwxResult::InvalidArgument;
  target.setValue(*keyword);
  return KwxResult::Ok;
}

KwxResult takeTimestamp(const XmlStringAttribute& parsed, XmlStringAttribute& target) {
  if (!parsed.hasValue()) return KwxResult::Ok;
  // As around a number, XML white space around a time is no part of it, and is not kept.
  const std::string_view time = trimXmlSpace(parsed.value().utf8View());
  if (!isTimestamp(time)) return KwxResult::InvalidArgument;
  target.setValue(KWXUtil::String(time));
  return KwxResult::Ok;
}

void takeTruth(const XmlBooleanAttribute& parsed, XmlBooleanAttribute& target) {
  if (parsed.hasValue()) target.setBool(parsed.isTrue());
}

}  // namespace KWXEFolio
