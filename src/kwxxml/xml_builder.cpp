#include "kwxxml/xml_builder.h"

#include <string>

#include "kwxutil/kwx_result.h"
#include "kwxxml/xml_number.h"
#include "os/number.h"

namespace KWXXmlBuilder {

using KWX::KwxResult;
using KWXUtil::ObjectRef;
using KWXUtil::String;
using KWXXmlFramework::XmlPrefixMappings;
using KWXXmlObjects::XmlObject;

namespace {

String declaredVersion(const XmlPrefixMappings& mappings, std::string_view namespaceName) {
  const std::string start = std::string(namespaceName) + ':';
  for (const auto& mapping : mappings) {
    const std::string_view text = mapping->namespaceText.utf8View();
    if (text.starts_with(start)) return String(text.substr(start.size()));
  }
  return {};
}

}  // namespace

XmlBuilder::XmlBuilder(const char* qualified) : name_(new KWXXmlFramework::XmlName(qualified)) {}

void XmlBuilder::addPrefixMappings(const XmlPrefixMappings& mappings) {
  for (const auto& mapping : mappings) prefixMappings_.push_back(mapping);
}

void XmlBuilder::setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) {
  forEachAttribute([&](auto& attribute) { attribute.readFrom(records); });
}

ObjectRef<XmlBuilder> XmlBuilder::createChild(const Name& name) {
  if (!name) throw KwxResult::InvalidArgument;
  const std::string_view localName = name->localName().utf8View();
  for (const ChildHandler& handler : childHandlers()) {
    if (handler.localName == localName) return handler.create(name);
  }
  return {};
}

void XmlBuilder::childFinished(const ObjectRef<XmlBuilder>& child) {
  XmlBuilder& finished = *child;
  for (const ChildHandler& handler : childHandlers()) {
    if (*handler.type == typeid(finished)) return handler.finished(*this, finished);
  }
}

ObjectRef<XmlObject> XmlBuilder::validResult() const {
  return result_ && result_->isValid() ? result_ : ObjectRef<XmlObject>();
}

void XmlBuilder::refuseNewerVersion(const KWXXmlObjects::XmlStringAttribute& version,
                                    std::string_view namespaceName, const char* supported) const {
  const String text =
      version.hasValue() ? version.value() : declaredVersion(prefixMappings_, namespaceName);
  // White space around the version is no part of it: " 7.0" is as new as "7.0". A version that is
  // no number ("v7", "\u00A02.0") may be any, so the document is taken for damaged, never for an
  // older one.
  const os::MajorVersion major = os::readMajorVersion(text.utf8View());
  if (!major.given) return;
  if (!major.major) throw KwxResult::BadData;
  if (*major.major > *os::readMajorVersion(supported).major) throw KwxResult::NewerVersion;
}

void XmlBuilder::setResult(ObjectRef<XmlObject> object) {
  object->setName(name_);
  object->setContent(text_);
  result_ = std::move(object);
}

}  // namespace KWXXmlBuilder
