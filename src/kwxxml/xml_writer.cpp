#include "kwxxml/xml_writer.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace KWXXmlFramework {

using KWXUtil::ObjectRef;
using KWXUtil::String;

namespace {

constexpr char kSchemaInstancePrefix[] = "xsi";
constexpr char kSchemaInstanceNamespace[] = "http://www.w3.org/2000/10/XMLSchema-instance";

// Most values consist of such bytes alone, and need not take the way through UTF-16.
bool needsNoEscape(unsigned char byte) {
  return byte >= ' ' && byte <= '~' && byte != '<' && byte != '>' && byte != '&' && byte != '"' &&
         byte != '\'';
}

// An attribute whose value was never decoded: references in it stay as they are, and only what
// cannot stand between double quotes is replaced.
std::string undecodedAttribute(const std::string& name, std::string_view value) {
  std::string attribute = ' ' + name + "=\"";
  for (const char unit : value) {
    if (unit == '"') {
      attribute += "&quot;";
    } else if (unit == '<') {
      attribute += "&lt;";
    } else {
      attribute += unit;
    }
  }
  return attribute + '"';
}

// What a list of mappings puts into a start tag. A prefix is declared once, by its first mapping:
// mappings read from a document may repeat one, and a start tag may not repeat an attribute.
struct Declarations {
  void add(const XmlPrefixMapping& mapping) {
    if (mapping.prefix == kSchemaInstancePrefix) return;
    const std::string text = mapping.namespaceText.utf8();
    const std::string prefix = mapping.prefix.utf8();
    const std::string location = mapping.schemaLocation.utf8();
    if (text.empty()) {
      if (noNamespaceLocation.empty()) noNamespaceLocation = location;
      return;
    }
    std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    if (!declared.insert(attribute).second) return;
    attributes += undecodedAttribute(attribute, text);
    if (location.empty()) return;
    if (!locations.empty()) locations += ' ';
    locations += text + ' ' + location;
  }

  std::string attributes;
  std::string locations;
  std::string noNamespaceLocation;
  std::unordered_set<std::string> declared;
};

}  // namespace

void XmlWriter::startElement(const ObjectRef<XmlName>& name) {
  openElements_.push_back(name);
  write({std::exchange(startTagOpen_, true) ? "><" : "<", name->outputName(prefixes_).utf8()});
}

void XmlWriter::declareNamespaces(const XmlPrefixMappings& mappings) {
  Declarations declared;
  for (const auto& mapping : mappings) declared.add(*mapping);

  std::string schemas;
  if (!declared.noNamespaceLocation.empty()) {
    schemas += undecodedAttribute("xsi:noNamespaceSchemaLocation", declared.noNamespaceLocation);
  }
  if (!declared.locations.empty()) {
    schemas += undecodedAttribute("xsi:schemaLocation", declared.locations);
  }
  if (!schemas.empty() && !std::exchange(xsiDeclared_, true)) {
    declared.attributes += undecodedAttribute("xmlns:xsi", kSchemaInstanceNamespace);
  }
  write({declared.attributes, schemas});
}

void XmlWriter::addAttribute(std::string_view outputName, const String& value) {
  if (!startTagOpen_) return;
  write({" ", outputName, "=\""});
  writeEscaped(value);
  sink_.writeUtf8("\"");
}

void XmlWriter::writeEscaped(const String& text) {
  if (std::ranges::all_of(text.utf8View(), needsNoEscape)) {
    sink_.writeString(text);
  } else {
    sink_.writeString(text.xmlEscape(true));
  }
}

void XmlWriter::addText(const String& text) {
  if (text.empty()) return;
  if (std::exchange(startTagOpen_, false)) sink_.writeUtf8(">");
  sink_.writeString(text);
}

void XmlWriter::endElement() {
  if (openElements_.empty()) return;
  if (std::exchange(startTagOpen_, false)) {
    sink_.writeUtf8(" />");
  } else {
    write({"</", openElements_.back()->outputName(prefixes_).utf8(), ">"});
  }
  openElements_.pop_back();
}

void XmlWriter::endDocument() {
  endElement();
  prefixes_.clear();
}

void XmlWriter::write(std::initializer_list<std::string_view> parts) {
  piece_.clear();
  for (const std::string_view part : parts) piece_ += part;
  sink_.writeUtf8(piece_.c_str());
}

}  // namespace KWXXmlFramework
