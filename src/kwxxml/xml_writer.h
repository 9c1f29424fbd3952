#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwxxml/io_handler.h"
#include "kwxxml/xml_name.h"

namespace KWXXmlFramework {

// The state of one XML output. It writes no XML declaration, line breaks or indentation, and an
// element without content as an empty-element tag. Failures stay with the sink.
class XmlWriter {
 public:
  // The sink must outlive the writer.
  explicit XmlWriter(KWXUtil::IOHandler& sink) : sink_(sink) {}

  // Decides which prefix a name gets. A root object fills it before it starts its element.
  XmlPrefixMap& prefixes() { return prefixes_; }

  void startElement(const KWXUtil::ObjectRef<XmlName>& name);
  // Writes the declarations and their schema locations into the open start tag.
  void declareNamespaces(const XmlPrefixMappings& mappings);
  // Writes nothing unless a start tag is open. The value is escaped.
  void addAttribute(std::string_view outputName, const KWXUtil::String& value);
  void writeEscaped(const KWXUtil::String& text);
  // Element text is written as it is, because it is not decoded when it is read.
  void addText(const KWXUtil::String& text);
  // Does nothing when no element is open.
  void endElement();
  // Ends the element and forgets the prefixes.
  void endDocument();

 private:
  // Hands the parts to the sink in one call.
  void write(std::initializer_list<std::string_view> parts);

  KWXUtil::IOHandler& sink_;
  std::vector<KWXUtil::ObjectRef<XmlName>> openElements_;
  bool startTagOpen_ = false;
  bool xsiDeclared_ = false;
  XmlPrefixMap prefixes_;
  std::string piece_;
};

}  // namespace KWXXmlFramework
