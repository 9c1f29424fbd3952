#include "kwxxml/xml_object.h"

#include <algorithm>

#include "kwxxml/xml_writer.h"

namespace KWXXmlObjects {

using KWXUtil::ObjectRef;
using KWXUtil::String;
using namespace KWXXmlFramework;

const ObjectRef<XmlName>& XmlObject::name() const {
  if (isNamed()) return name_;
  if (!elementName_ && elementNameText_ != nullptr) elementName_ = new XmlName(elementNameText_);
  return elementName_;
}

void XmlObject::setElementName(const char* qualified) {
  elementNameText_ = qualified;
  elementName_.unbind();
}

const XmlObject::Extras& XmlObject::extras() const {
  static const Extras none;
  return extras_ ? *extras_ : none;
}

XmlObject::Extras& XmlObject::ownExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void XmlObject::setContent(String content) {
  if (extras_ || !content.empty()) ownExtras().content = std::move(content);
}

void XmlObject::addPrefixMappings(const XmlPrefixMappings& mappings) {
  for (const auto& mapping : mappings) ownExtras().prefixMappings.push_back(mapping);
}

void XmlObject::removePrefixMapping(const String& namespaceText) {
  if (namespaceText.empty()) return;
  const auto found = std::ranges::find_if(prefixMappings(), [&](const auto& mapping) {
    return mapping->namespaceText == namespaceText;
  });
  if (found != prefixMappings().end()) ownExtras().prefixMappings.erase(found);
}

void XmlObject::addNamespace(const ObjectRef<XmlNamespace>& space, const String& prefix) {
  if (name()) removePrefixMapping(name()->prefix());
  if (!space->schemaLocation().empty()) {
    XmlPrefixMappings mappings;
    mappings.push_back(
        new XmlPrefixMapping(space->namespaceText(), prefix, space->schemaLocation()));
    for (const auto& mapping : prefixMappings()) {
      if (mapping->prefix != prefix) mappings.push_back(mapping);
    }
    ownExtras().prefixMappings = std::move(mappings);
  }
  setNamespace(space);
}

bool XmlObject::isValid() const {
  bool valid = true;
  forEachAttribute([&](const auto& attribute) { valid = valid && attribute.isValid(); });
  return valid;
}

void XmlObject::writeXml(XmlWriter& writer) {
  writer.startElement(name());
  writeBody(writer);
  writer.endElement();
}

String XmlObject::toString() {
  KWXUtil::StringIOHandler sink;
  XmlWriter writer(sink);
  writeXml(writer);
  return sink.takeText();
}

void XmlObject::writeAttributes(XmlWriter& writer) {
  forEachAttribute([&](const auto& attribute) { attribute.writeXml(writer); });
}

void XmlObject::writeDocument(XmlWriter& writer) {
  insertPrefixMappings(prefixMappings(), writer.prefixes());
  writer.startElement(name());
  writer.declareNamespaces(prefixMappings());
  writeBody(writer);
  writer.endDocument();
}

void XmlObject::writeBody(XmlWriter& writer) {
  writeAttributes(writer);
  writeChildren(writer);
  writer.addText(content());
}

}  // namespace KWXXmlObjects
