#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kwxutil/string.h"
#include "kwxutil/vector.h"
#include "kwxxml/xml_budget.h"
#include "os/stream.h"

namespace KWXUtil {

class IXmlParserCallback;

// Parses one document of the XML that the toolkit writes: elements with ASCII names, quoted
// attributes, text and prefixed namespace declarations. An XML declaration, a comment, a document
// type or a CDATA section is malformed, and so is an element nested more than 4096 levels deep,
// refused before its node is made, an attribute beyond the 65536 that the live nodes may hold
// together, and a document that would hold more than its budget (`XmlBudget`), refused before the
// memory is taken. No reference is decoded. White space right after a start tag is dropped; all
// other text is kept.
class XmlParser {
 public:
  struct Attribute {
    String name;
    String value;
  };

  struct Node {
    Node* parent = nullptr;
    Node* firstChild = nullptr;
    Node* nextSibling = nullptr;
    Node* previousSibling = nullptr;
    String name;
    String text;  // complete only once the element has ended
    Vector<Attribute> attributes;
    bool started = false;  // its start has been reported
  };

  // A node dies once its end has been reported to `callback`, unless `keepTree` is set. Without a
  // callback the tree is always kept. Each parse has a budget of `budgetBytes`.
  explicit XmlParser(IXmlParserCallback* callback, bool keepTree = false,
                     size_t budgetBytes = XmlBudget::kBytes);
  // For a callback that counts what it keeps in `budget`, which must outlive the parse; the parser
  // then counts there only what it holds itself. A callback's refusal once the budget is exhausted
  // makes the document malformed.
  XmlParser(IXmlParserCallback& callback, XmlBudget& budget);

  // Answers 0 when the stream has ended, even in the middle of the document. Otherwise answers the
  // first failure: the HRESULT of a read, or the `KwxResult` code `MalformedXml`, `Failed` (the
  // callback refused), `OutOfMemory`, `InvalidArgument` (no stream, no such file), `OpenFailed`
  // (a path that cannot be examined or is no ordinary file: a folder, device or pipe) or
  // `ParserBusy` (a second document). What the callback throws passes through. The parser holds a
  // reference to the stream until it is destroyed.
  int32_t parse(IStream* stream);
  int32_t parse(const String& path);

  // The first top-level element that is still alive, or null.
  const Node* root() const { return liveNodes_ > 0 ? nodes_.front().get() : nullptr; }

 private:
  class Run;

  IXmlParserCallback* callback_;
  bool keepTree_;
  XmlBudget* budget_ = nullptr;  // shared with the callback; otherwise each parse has its own
  size_t budgetBytes_ = XmlBudget::kBytes;  // of each parse's own
  os::StreamPtr stream_;
  // A flat list owns the nodes, so that freeing them does not recurse as deep as the input nests.
  // Those from `liveNodes_` on are dead, and lend their buffers to the elements to come.
  std::vector<std::unique_ptr<Node>> nodes_;
  size_t liveNodes_ = 0;
};

// Receives the parser's events; a negative answer ends the parse. The arguments last only for the
// call. Each "xmlns:" attribute is announced before its element starts and withdrawn after it
// ends; a default namespace is not reported.
class IXmlParserCallback {
 public:
  virtual int32_t startElement(const XmlParser::Node& node) = 0;
  // `schemaLocation` is what the element's "xsi:schemaLocation" gives the namespace, or empty.
  virtual int32_t startPrefixMapping(const String& namespaceText, const String& prefix,
                                     const String& schemaLocation) = 0;
  virtual int32_t endElement(const XmlParser::Node& node) = 0;
  virtual int32_t endPrefixMapping(const String& namespaceText) = 0;

 protected:
  ~IXmlParserCallback() = default;
};

}  // namespace KWXUtil
