#include "kwxxml/xml_parser.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "kwxutil/file_istream.h"
#include "kwxxml/xml_input.h"
#include "os/file_system.h"

namespace KWXUtil {
namespace {

using KWX::KwxResult;

constexpr std::string_view kWhiteSpace = " \r\n\t";
constexpr std::string_view kDeclarationStart = "xmlns:";

// A set of bytes, as a predicate.
class ByteClass {
 public:
  constexpr ByteClass(std::initializer_list<std::string_view> members) {
    for (const std::string_view bytes : members) {
      for (const char byte : bytes) members_[static_cast<unsigned char>(byte)] = true;
    }
  }
  constexpr bool contains(char byte) const { return members_[static_cast<unsigned char>(byte)]; }

 private:
  std::array<bool, 256> members_{};
};

constexpr std::string_view kNameStartBytes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:_";
constexpr ByteClass kWhiteSpaceClass{kWhiteSpace};
constexpr ByteClass kNameStartClass{kNameStartBytes};
constexpr ByteClass kNameClass{kNameStartBytes, "0123456789-."};

constexpr auto isWhiteSpace = [](char byte) { return kWhiteSpaceClass.contains(byte); };
constexpr auto isNameStart = [](char byte) { return kNameStartClass.contains(byte); };
constexpr auto isNameByte = [](char byte) { return kNameClass.contains(byte); };

bool declaresPrefix(const XmlParser::Attribute& attribute) {
  const std::string_view name = attribute.name.utf8View();
  return name.size() > kDeclarationStart.size() && name.starts_with(kDeclarationStart);
}

constexpr size_t kRepeatedLocationBytes = 4096;

// What a dead node keeps for the elements to come once it has given back what it held: at most
// this for each of the nodes that nesting allows to be alive at once.
constexpr size_t kRetainedBytes = 64;
constexpr size_t kRetainedAttributes = 16;

// Every open element holds a node, a builder and an object, so a document of a few kilobytes that
// only nests would take gigabytes. Real documents nest a dozen levels at most.
constexpr size_t kMaxOpenElements = 4096;

// Each attribute holds two texts until its element ends, so one element of a few kilobytes that
// only repeats an attribute would take gigabytes too. Real elements hold a dozen at most.
constexpr size_t kMaxLiveAttributes = 65536;

// An element's "xsi:schemaLocation" list: namespace texts, each followed by its location.
class SchemaLocations {
 public:
  explicit SchemaLocations(const Vector<XmlParser::Attribute>& attributes) {
    for (const auto& [name, value] : attributes) {
      if (name == "xsi:schemaLocation") {
        index(value.utf8View());
        allowance_ += value.length();
        break;
      }
    }
  }

  // What follows the first token equal to `namespaceText`, up to the next space. Any number of
  // declarations can point at one long location, so once the copies have outgrown the list by far,
  // the remaining declarations get none.
  String of(std::string_view namespaceText) {
    const auto found = textAfterToken_.find(namespaceText);
    if (found == textAfterToken_.end() || allowance_ == 0) return {};
    const std::string_view location = found->second.substr(0, found->second.find(' '));
    allowance_ -= std::min(allowance_, location.size());
    return String(location);
  }

 private:
  static std::string_view trimmedStart(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  }

  void index(std::string_view list) {
    for (list = trimmedStart(list); !list.empty();) {
      const std::string_view token = list.substr(0, list.find_first_of(kWhiteSpace));
      list = trimmedStart(list.substr(token.size()));
      textAfterToken_.emplace(token, list);
    }
  }

  std::unordered_map<std::string_view, std::string_view> textAfterToken_;
  size_t allowance_ = kRepeatedLocationBytes;
};

}  // namespace

// One pass over the stream. Once the input has stopped, every read gives nothing and nothing more
// is reported, so the steps below need no error paths of their own.
class XmlParser::Run {
 public:
  Run(XmlParser& parser, IStream& stream)
      : parser_(parser),
        callback_(parser.callback_),
        ownBudget_(parser.budgetBytes_),
        input_(stream, parser.budget_ ? *parser.budget_ : ownBudget_,
               parser.budget_ ? XmlBudget::kParserOnlyRates : XmlBudget::kParserAndCallbackRates) {}

  int32_t readDocument() {
    while (!input_.stopped()) {
      readText();
      if (!input_.take('<')) continue;
      if (input_.take('/')) {
        readEndTag();
      } else if (input_.available()) {
        readStartTag();
      }
    }
    return input_.result();
  }

 private:
  // Text outside every element is ignored, and so are zero bytes.
  void readText() {
    do {
      input_.takeWhile([](char byte) { return byte != '<' && byte != 0; },
                       open_ ? &open_->text : nullptr);
    } while (input_.take(0));
  }

  void readStartTag() {
    if (openElements_ == kMaxOpenElements) {
      input_.stop(KwxResult::MalformedXml);
      return;
    }
    Node* node = nullptr;
    if (!input_.holdNode() || !allocate([&] { node = &newNode(); })) return;
    readName(node->name);
    skipWhiteSpace();
    while (input_.nextIs(isNameStart)) readAttribute(*node);

    const bool emptyElement = input_.take('/');
    if (!emptyElement) expect('>');
    if (input_.stopped()) return;
    reportPrefixMappings(*node);
    skipWhiteSpace();
    if (emptyElement) expect('>');
    if (input_.stopped()) return;

    reportStart(*node);
    if (emptyElement) {
      endElement(*node);
    } else {
      open_ = node;
      previous_ = nullptr;
      ++openElements_;
    }
  }

  // An attribute without "=" has an empty value.
  void readAttribute(Node& node) {
    if (liveAttributes_ == kMaxLiveAttributes) {
      input_.stop(KwxResult::MalformedXml);
      return;
    }
    if (!input_.holdAttribute()) return;
    Attribute* attribute = nullptr;
    if (!allocate([&] { attribute = &node.attributes.reuseSlot(); })) return;
    attribute->value.clear();
    readName(attribute->name);
    skipWhiteSpace();
    if (input_.take('=')) {
      skipWhiteSpace();
      readQuoted(attribute->value);
      skipWhiteSpace();
    }
    if (input_.stopped()) {
      node.attributes.pop_back();
    } else {
      ++liveAttributes_;
    }
  }

  // A zero byte ends the value, though not the quotation.
  void readQuoted(String& value) {
    const char quote = input_.nextIs([](char byte) { return byte == '\''; }) ? '\'' : '"';
    expect(quote);
    input_.takeWhile([quote](char byte) { return byte != quote && byte != 0; }, &value);
    input_.takeWhile([quote](char byte) { return byte != quote; });
    expect(quote);
  }

  void readEndTag() {
    skipWhiteSpace();
    if (!open_ || !readName(open_->name.utf8View())) input_.stop(KwxResult::MalformedXml);
    skipWhiteSpace();
    expect('>');
    if (input_.stopped()) return;

    Node& node = *open_;
    open_ = node.parent;
    --openElements_;
    endElement(node);
  }

  void readName(String& name) {
    name.clear();
    if (!input_.nextIs(isNameStart)) input_.stop(KwxResult::MalformedXml);
    input_.takeWhile(isNameByte, &name);
  }

  // Consumes a name without keeping it: whether it is `expected`.
  bool readName(std::string_view expected) {
    if (!input_.nextIs(isNameStart)) return false;
    size_t length = 0;
    bool same = true;
    input_.takeWhile([&](char byte) {
      if (!isNameByte(byte)) return false;
      same = same && length < expected.size() && expected[length] == byte;
      ++length;
      return true;
    });
    return same && length == expected.size();
  }

  void skipWhiteSpace() { input_.takeWhile(isWhiteSpace); }

  void expect(char byte) {
    if (!input_.take(byte)) input_.stop(KwxResult::MalformedXml);
  }

  template <class Allocation>
  bool allocate(Allocation allocation) {
    const KwxResult result = KWX::catchResult(allocation);
    if (result.failed()) input_.stop(result);
    return !result.failed();
  }

  Node& newNode() {
    auto& nodes = parser_.nodes_;
    if (parser_.liveNodes_ == nodes.size()) nodes.push_back(std::make_unique<Node>());
    Node& node = *nodes[parser_.liveNodes_++];
    node.parent = open_;
    node.previousSibling = previous_;
    if (previous_) previous_->nextSibling = &node;
    if (open_ && !open_->firstChild) open_->firstChild = &node;
    return node;
  }

  // Without a kept tree only the open elements are alive, so `node` is the newest and has neither
  // children nor siblings.
  void retire(Node& node) {
    if (node.parent) node.parent->firstChild = nullptr;
    liveAttributes_ -= node.attributes.size();
    if (parser_.budget_) giveBack(node);
    node.text.clear();
    while (!node.attributes.empty()) node.attributes.pop_back();
    node.started = false;
    --parser_.liveNodes_;
  }

  // Gives back all that a dead node held. What it keeps for the elements to come stays within the
  // usual size: a longer buffer is freed, and so is a list of attributes grown beyond the usual
  // count, which would otherwise stay, uncounted, for each node that nesting allows.
  void giveBack(Node& node) {
    XmlInput::Held held{.nodes = 1, .attributes = node.attributes.size()};
    held.bytes = release(node.name) + release(node.text);
    for (auto& [name, value] : node.attributes) held.bytes += release(name) + release(value);
    if (node.attributes.size() > kRetainedAttributes) node.attributes = {};
    input_.release(held);
  }

  // The bytes of `text`, of which a long buffer is freed.
  static size_t release(String& text) {
    const size_t bytes = text.utf8View().size();
    if (bytes > kRetainedBytes) text = String();
    return bytes;
  }

  void endElement(Node& node) {
    if (callback_) reportEnd(node);
    if (callback_ && !parser_.keepTree_) {
      retire(node);
    } else {
      previous_ = &node;
    }
  }

  void heed(int32_t answer) {
    // A callback that counts what it keeps refuses what does not fit in the budget.
    if (answer < 0) input_.stop(input_.overBudget() ? KwxResult::MalformedXml : KwxResult::Failed);
  }

  void reportPrefixMappings(const Node& node) {
    if (!callback_ || std::ranges::none_of(node.attributes, declaresPrefix)) return;
    SchemaLocations locations(node.attributes);
    for (const Attribute& attribute : node.attributes) {
      if (!declaresPrefix(attribute)) continue;
      const String prefix(attribute.name.utf8View().substr(kDeclarationStart.size()));
      const String location = locations.of(attribute.value.utf8View());
      heed(callback_->startPrefixMapping(attribute.value, prefix, location));
    }
  }

  void reportStart(Node& node) {
    node.started = true;
    if (callback_) heed(callback_->startElement(node));
  }

  void reportEnd(const Node& node) {
    if (!input_.stopped()) heed(callback_->endElement(node));
    if (input_.stopped()) return;
    for (const Attribute& attribute : node.attributes) {
      if (declaresPrefix(attribute)) heed(callback_->endPrefixMapping(attribute.value));
    }
  }

  XmlParser& parser_;
  IXmlParserCallback* const callback_;
  XmlBudget ownBudget_;
  XmlInput input_;
  Node* open_ = nullptr;       // the element whose content is being read
  Node* previous_ = nullptr;   // its last child so far, while that is alive
  size_t openElements_ = 0;    // `open_` and its ancestors
  size_t liveAttributes_ = 0;  // those of the nodes that are alive
};

XmlParser::XmlParser(IXmlParserCallback* callback, bool keepTree, size_t budgetBytes)
    : callback_(callback), keepTree_(keepTree), budgetBytes_(budgetBytes) {}

XmlParser::XmlParser(IXmlParserCallback& callback, XmlBudget& budget)
    : callback_(&callback), keepTree_(false), budget_(&budget) {}

int32_t XmlParser::parse(IStream* stream) {
  if (stream_) return KwxResult::ParserBusy;
  if (!stream) return KwxResult::InvalidArgument;
  stream->AddRef();
  stream_.reset(stream);
  return Run(*this, *stream_).readDocument();
}

int32_t XmlParser::parse(const String& path) {
  if (stream_) return KwxResult::ParserBusy;
  if (os::isMissing(path.wideView())) return KwxResult::InvalidArgument;
  // A device, pipe or folder is refused before it is opened: it may never end, or block the open.
  if (!os::isFile(path.wideView())) return KwxResult::OpenFailed;
  stream_.reset(FileIStream::create(path, FileIStream::kRead));
  return Run(*this, *stream_).readDocument();
}

}  // namespace KWXUtil
