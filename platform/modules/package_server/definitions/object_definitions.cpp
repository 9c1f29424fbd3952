#include "modules/package_server/definitions/object_definitions.h"

#include <algorithm>
#include <array>

#include "kwxxml/xml_parser.h"
#include "os/memory_stream.h"
#include "os/text.h"

namespace package_server {
namespace {

using KWXUtil::String;
using Node = KWXUtil::XmlParser::Node;

// Enough for a markup, so that its list is allocated once. An instance gets it with its first
// property: a document of bare instances would otherwise hold a list for each.
constexpr size_t kUsualPropertyCount = 10;

constexpr std::string_view kDeclarationStart = "<?xml";
constexpr uint32_t kHeadChunk = 16 * 1024;

// The document as the toolkit's parser may take it, read as it comes. The parser refuses an XML
// declaration, so one that stands at the first tag is dropped; one that never ends is malformed.
// What precedes the first tag, the parser ignores, and it is dropped too. A zero byte before a
// later '>' fails the stream: the parser lets such bytes pass, but they may stand where markups
// were.
class DocumentBody final : public IStream {
 public:
  explicit DocumentBody(IStream& document) : document_(document) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override {
    uint32_t count = 0;
    HRESULT result = S_OK;
    while (count == 0 && size > 0 && !ended_ && !failed(result)) {
      result = readSome(static_cast<char*>(buffer), size, count);
    }
    if (read) *read = count;
    return result;
  }

 private:
  enum class Place { BeforeTag, AtTag, InDeclaration, InBody };

  // May deliver nothing while the head of the document is being dropped.
  HRESULT readSome(char* buffer, uint32_t size, uint32_t& count) {
    if (!held_.empty()) {
      count = static_cast<uint32_t>(held_.copy(buffer, size));
      held_.erase(0, count);
      return S_OK;
    }
    if (place_ == Place::InBody) return readBody(buffer, size, count);
    std::array<char, kHeadChunk> chunk{};
    uint32_t got = 0;
    if (const HRESULT result = readWatched(chunk.data(), chunk.size(), got); failed(result)) {
      return result;
    }
    if (got == 0) return endHead();
    held_ = dropHead({chunk.data(), got});
    return S_OK;
  }

  HRESULT readBody(char* buffer, uint32_t size, uint32_t& count) {
    const HRESULT result = readWatched(buffer, size, count);
    ended_ = !failed(result) && count == 0;
    return result;
  }

  HRESULT readWatched(char* buffer, uint32_t size, uint32_t& count) {
    const HRESULT result = document_.Read(buffer, size, &count);
    if (failed(result)) return result;
    std::string_view bytes(buffer, count);
    if (!zeroSeen_) {
      const size_t zero = bytes.find('\0');
      zeroSeen_ = zero != bytes.npos;
      bytes.remove_prefix(std::min(zero, bytes.size()));
    }
    return zeroSeen_ && bytes.find('>') != bytes.npos ? HRESULT(KWX::KwxResult::BadData) : S_OK;
  }

  // What of `bytes` belongs to the body.
  std::string dropHead(std::string_view bytes) {
    for (size_t index = 0; index < bytes.size(); ++index) {
      const char byte = bytes[index];
      switch (place_) {
        case Place::BeforeTag:
          if (byte == '<') {
            place_ = Place::AtTag;
            matched_ = 1;
          }
          break;
        case Place::AtTag:
          if (byte != kDeclarationStart[matched_]) {
            place_ = Place::InBody;
            return std::string(kDeclarationStart.substr(0, matched_)) +
                   std::string(bytes.substr(index));
          }
          if (++matched_ == kDeclarationStart.size()) place_ = Place::InDeclaration;
          break;
        case Place::InDeclaration:
          if (afterQuestionMark_ && byte == '>') {
            place_ = Place::InBody;
            return std::string(bytes.substr(index + 1));
          }
          afterQuestionMark_ = byte == '?';
          break;
        case Place::InBody:
          return std::string(bytes.substr(index));
      }
    }
    return {};
  }

  // The document ended before its body began. A first tag cut short before it could be told from
  // a declaration is left for the parser to judge.
  HRESULT endHead() {
    if (place_ == Place::InDeclaration) return HRESULT(KWX::KwxResult::MalformedXml);
    if (place_ == Place::AtTag) held_ = kDeclarationStart.substr(0, matched_);
    place_ = Place::InBody;
    ended_ = held_.empty();
    return S_OK;
  }

  IStream& document_;
  Place place_ = Place::BeforeTag;
  size_t matched_ = 0;  // Bytes of `kDeclarationStart` seen at the first tag.
  bool afterQuestionMark_ = false;
  bool zeroSeen_ = false;
  bool ended_ = false;
  std::string held_;  // Bytes of the body that are yet to be delivered.
};

// Names count under any prefix.
bool isNamed(const String& qualified, std::string_view local) {
  const std::string_view name = qualified.utf8View();
  if (!name.ends_with(local)) return false;
  const std::string_view prefix = name.substr(0, name.size() - local.size());
  return prefix.empty() || (prefix.ends_with(':') && prefix != "xmlns:");
}

// Bytes that are no UTF-8 count as ISO 8859-1, or each would swallow the letters after it.
std::u16string widened(std::string_view bytes) {
  std::u16string text(String(bytes).wideView());
  // The toolkit has its own spelling of a character beyond 16 bits.
  if (os::toUtf8(text) == bytes || String(text).utf8View() == bytes) return text;
  text.clear();
  for (const unsigned char byte : bytes) text += byte;
  return text;
}

std::u16string decoded(std::string_view bytes) {
  const auto isPlain = [](char byte) { return byte != '&' && (byte & 0x80) == 0; };
  if (std::ranges::all_of(bytes, isPlain)) return {bytes.begin(), bytes.end()};
  return std::u16string(String(widened(bytes)).xmlUnescape().wideView());
}

std::optional<std::u16string> attribute(const Node& node, std::string_view name) {
  for (const auto& each : node.attributes) {
    if (isNamed(each.name, name)) return decoded(each.value.utf8View());
  }
  return std::nullopt;
}

bool isProperty(const Node& node) {
  return isNamed(node.name, "Property") || isNamed(node.name, "SimpleProperty");
}

// An instance inside another counts as one more, with properties of its own. What it keeps counts
// against the document's budget, where the parser counts what it holds itself: the collector keeps
// far less than the document's elements and texts, and the elements themselves die at their end.
class InstanceCollector final : public KWXUtil::IXmlParserCallback {
 public:
  explicit InstanceCollector(KWXUtil::XmlBudget& budget) : budget_(budget) {}

  int32_t startElement(const Node& node) override {
    complete = false;
    const bool isInstance = isNamed(node.name, "Instance");
    if (!isInstance && (open_.empty() || open_.back().property)) return 0;
    // Decoding takes a few copies of a value for a moment.
    size_t decoding = 0;
    for (const auto& each : node.attributes) decoding += kDecodingPerByte * each.value.length();
    if (!budget_.take(decoding)) return E_ABORT;
    const bool kept = isInstance ? beginInstance(node) : readInto(open_.back(), node);
    budget_.give(decoding);
    return kept ? 0 : E_ABORT;
  }

  int32_t endElement(const Node& node) override {
    if (!open_.empty() && &node == open_.back().property) open_.back().property = nullptr;
    if (!open_.empty() && &node == open_.back().element) open_.pop_back();
    complete = node.parent == nullptr;
    return 0;
  }

  int32_t startPrefixMapping(const String&, const String&, const String&) override { return 0; }
  int32_t endPrefixMapping(const String&) override { return 0; }

  std::vector<host::ObjectInstance> instances;
  bool complete = false;  // The document's element has ended.

 private:
  struct OpenInstance {
    size_t index;
    const Node* element;
    const Node* property = nullptr;  // While it is open: what it holds is not the instance's.
  };

  // A list may stand twice its size while it grows.
  template <class Item>
  static constexpr size_t kPerItem = 2 * sizeof(Item);
  static constexpr size_t kDecodingPerByte = 8;
  // A kept text: its record's share of the heap beside its characters.
  static constexpr size_t kPerText = 32;

  static size_t textCost(std::u16string_view text) {
    return kPerText + text.size() * sizeof(char16_t);
  }
  static size_t textCost(const std::optional<std::u16string>& text) {
    return text ? textCost(std::u16string_view(*text)) : 0;
  }

  bool beginInstance(const Node& node) {
    host::ObjectInstance instance;
    instance.id = attribute(node, "id");
    instance.objectId = attribute(node, "object");
    instance.nodes = attribute(node, "nodes");
    if (!budget_.take(kPerItem<host::ObjectInstance> + kPerItem<OpenInstance> +
                      textCost(instance.id) + textCost(instance.objectId) +
                      textCost(instance.nodes))) {
      return false;
    }
    open_.push_back({instances.size(), &node});
    instances.push_back(std::move(instance));
    return true;
  }

  bool readInto(OpenInstance& open, const Node& node) {
    host::ObjectInstance& instance = instances[open.index];
    if (isProperty(node)) {
      host::PackageProperty property{attribute(node, "name").value_or(u""),
                                     attribute(node, "value").value_or(u"")};
      const size_t list = instance.properties.empty()
                              ? kUsualPropertyCount * sizeof(host::PackageProperty)
                              : kPerItem<host::PackageProperty>;
      if (!budget_.take(list + textCost(std::u16string_view(property.name)) +
                        textCost(std::u16string_view(property.value))))
        return false;
      open.property = &node;
      if (instance.properties.empty()) instance.properties.reserve(kUsualPropertyCount);
      instance.properties.push_back(std::move(property));
    } else if (isNamed(node.name, "Properties") && !instance.propertiesId) {
      instance.propertiesId = attribute(node, "id");
      if (!budget_.take(textCost(instance.propertiesId))) return false;
    }
    return true;
  }

  KWXUtil::XmlBudget& budget_;
  std::vector<OpenInstance> open_;  // The innermost last.
};

}  // namespace

std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(IStream& document) {
  KWXUtil::XmlBudget budget;
  InstanceCollector collector(budget);
  const os::StreamPtr body(new DocumentBody(document));
  if (KWXUtil::XmlParser(collector, budget).parse(body.get()) != 0 || !collector.complete) {
    return {};
  }
  return std::move(collector.instances);
}

std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(std::string_view document) {
  const os::StreamPtr stream = os::memoryStream(document);
  return parseObjectDefinition(*stream);
}

}  // namespace package_server
