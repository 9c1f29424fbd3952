#include "kwxxml/xml_attribute.h"

#include <algorithm>
#include <string_view>

#include "kwxxml/xml_number.h"
#include "kwxxml/xml_writer.h"

namespace KWXXmlObjects {

using KWXUtil::ObjectRef;
using KWXUtil::String;
using KWXXmlFramework::XmlName;

namespace {

// The same split as XmlName's, without making a name.
std::string_view localPart(std::string_view qualified) {
  const size_t colon = qualified.rfind(':');
  return colon == std::string_view::npos || colon == 0 ? qualified : qualified.substr(colon + 1);
}

// Prefixes are not resolved: a record is found under any of them.
bool recordMatches(std::string_view record, std::string_view qualified, std::string_view local) {
  if (!record.ends_with(local) || record.starts_with("xmlns:")) return false;
  if (record == qualified || record == local) return true;
  const std::string_view unprefixed = record.substr(record.find(':') + 1);
  return !unprefixed.empty() && (unprefixed == qualified || unprefixed == local);
}

// Most values are ASCII without references, and need not take the way through UTF-16.
bool needsDecoding(const String& value) {
  return std::ranges::any_of(value.utf8View(),
                             [](unsigned char byte) { return byte == '&' || byte > '~'; });
}

}  // namespace

XmlAttributeObject::XmlAttributeObject(XmlAttributeOwner* owner, const char* nameText,
                                       bool required)
    : XmlAttributeObject(nameText, required) {
  *std::exchange(owner->end_, &nextOfOwner_) = this;
}

const ObjectRef<XmlName>& XmlAttributeObject::name() const {
  if (!name_) name_ = new XmlName(nameText_);
  return name_;
}

void XmlAttributeObject::setName(const ObjectRef<XmlName>& name) {
  if (this->name()->isEmpty()) name_ = name;
}

bool XmlAttributeObject::setNamespace(const ObjectRef<KWXXmlFramework::XmlNamespace>& space) {
  name_ = space->find(peekLocalName());
  return true;
}

void XmlAttributeObject::takePrefixOf(const XmlName& element) {
  name_ = element.sibling(peekLocalName());
}

String XmlAttributeObject::peekLocalName() const {
  return String(name_ ? name_->localName().utf8() : localPart(nameText_).data(), false);
}

bool XmlAttributeObject::readFrom(const XmlAttributeRecords& records) {
  const std::string_view qualified = nameText_;
  const std::string_view local = localPart(qualified);
  for (const auto& record : records) {
    if (!recordMatches(record.name.utf8View(), qualified, local)) continue;
    return needsDecoding(record.value) ? parse(record.value.xmlUnescape()) : parse(record.value);
  }
  return false;
}

void XmlAttributeObject::writeXml(KWXXmlFramework::XmlWriter& writer) const {
  if (!hasValue_) return;
  if (name_) {
    writer.addAttribute(name_->outputName(writer.prefixes()).utf8(), valueText());
  } else {
    writer.addAttribute(localPart(nameText_), valueText());
  }
}

bool copyAttributeValue(const XmlAttributeObject& source, XmlAttributeObject& target) {
  return source.hasValue() && target.parse(source.valueText());
}

XmlStringAttribute::XmlStringAttribute(const char* nameText, const char* defaultText)
    : XmlValueAttribute(nameText) {
  setDefault(defaultText);
}

XmlStringAttribute::XmlStringAttribute(XmlAttributeOwner* owner, const char* nameText,
                                       const char* defaultText)
    : XmlValueAttribute(owner, nameText) {
  setDefault(defaultText);
}

bool XmlStringAttribute::parse(const String& text) {
  setValue(text);
  return true;
}

String XmlLongAttribute::valueText() const {
  return hasValueOrDefault() ? formatLong(value()) : String();
}

bool XmlLongAttribute::parse(const String& text) {
  int32_t number = 0;
  if (!parseLong(text, number)) return false;
  setValue(number);
  return true;
}

String XmlDoubleAttribute::valueText() const {
  return hasValueOrDefault() ? formatDouble(value()) : String();
}

bool XmlDoubleAttribute::parse(const String& text) {
  double number = 0;
  if (!parseDouble(text, number)) return false;
  setValue(number);
  return true;
}

bool XmlConstrainedDoubleAttribute::isValid() const {
  if (!XmlDoubleAttribute::isValid()) return false;
  if (!hasValueOrDefault()) return true;
  const auto ordered = [](double low, double high, Bound kind) {
    return kind == Bound::Exclusive ? low < high : low <= high;
  };
  return (!lower_ || ordered(lower_->value, value(), lower_->kind)) &&
         (!upper_ || ordered(value(), upper_->value, upper_->kind));
}

String XmlBooleanAttribute::valueText() const {
  return value() != nullptr ? String(value()->text) : String();
}

bool XmlBooleanAttribute::parse(const String& text) {
  const XmlBooleanEnum* entry = findBoolean(String(trimXmlSpace(text.utf8View())));
  if (entry == nullptr) return false;
  setValue(entry);
  return true;
}

}  // namespace KWXXmlObjects
