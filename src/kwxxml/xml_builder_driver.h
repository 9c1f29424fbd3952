#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kwxxml/xml_builder.h"
#include "kwxxml/xml_parser.h"

namespace KWXXmlBuilder {

// Turns the parser's events into calls on a tree of builders. The root builder takes the document
// element and holds the built object afterwards.
class XmlBuilderDriver : public KWXUtil::IXmlParserCallback {
 public:
  explicit XmlBuilderDriver(KWXUtil::ObjectRef<XmlBuilder> root = {}) : root_(std::move(root)) {}

  // A root builder serves one document.
  void setBuilder(const KWXUtil::ObjectRef<XmlBuilder>& root);

  // The parser's result, or the code that a builder threw. A document element that is not the root
  // builder's gives -2, and so does a second one. A document that is cut short gives 0, and the
  // root builder builds nothing. Nothing of an earlier parse is left over.
  int32_t parse(IStream* stream);
  int32_t parse(const KWXUtil::String& path);
  // What the parses from now on may hold (`KWXUtil::XmlBudget`).
  void setBudgetBytes(size_t bytes) { budgetBytes_ = bytes; }

  int32_t startElement(const KWXUtil::XmlParser::Node& node) override;
  int32_t startPrefixMapping(const KWXUtil::String& namespaceText, const KWXUtil::String& prefix,
                             const KWXUtil::String& schemaLocation) override;
  int32_t endElement(const KWXUtil::XmlParser::Node& node) override;
  int32_t endPrefixMapping(const KWXUtil::String& namespaceText) override;

 private:
  template <class Source>
  int32_t run(const Source& source);
  void forgetDocument();
  KWXUtil::ObjectRef<XmlBuilder> builderFor(const XmlBuilder::Name& name);

  KWXUtil::ObjectRef<XmlBuilder> root_;
  size_t budgetBytes_ = KWXUtil::XmlBudget::kBytes;
  bool rootStarted_ = false;
  std::vector<KWXUtil::ObjectRef<XmlBuilder>> openBuilders_;
  // Element names met so far, also in earlier documents. They are immutable, so objects share them.
  std::unordered_map<KWXUtil::String, XmlBuilder::Name, KWXUtil::StringHash> names_;
  size_t nameBytes_ = 0;  // of those names
  // Declared on the element that is about to start.
  KWXXmlFramework::XmlPrefixMappings pendingMappings_;
};

}  // namespace KWXXmlBuilder
