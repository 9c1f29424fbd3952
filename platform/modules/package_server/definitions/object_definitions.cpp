#include "modules/package_server/definitions/object_definitions.h"

#include <algorithm>

#include "kwxxml/xml_parser.h"
#include "os/memory_stream.h"
#include "os/text.h"

namespace package_server {
namespace {

using KWXUtil::String;
using Node = KWXUtil::XmlParser::Node;

// Enough for a markup, so that its list is allocated once.
constexpr size_t kUsualPropertyCount = 10;

// The toolkit's parser refuses a declaration. What precedes the first tag, it ignores by itself.
std::string_view withoutDeclaration(std::string_view document) {
  const std::string_view fromTag = document.substr(std::min(document.find('<'), document.size()));
  const size_t end = fromTag.starts_with("<?xml") ? fromTag.find("?>") : fromTag.npos;
  return end == fromTag.npos ? document : fromTag.substr(end + 2);
}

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

// An instance inside another counts as one more, with properties of its own.
class InstanceCollector final : public KWXUtil::IXmlParserCallback {
 public:
  int32_t startElement(const Node& node) override {
    if (isNamed(node.name, "Instance")) {
      beginInstance(node);
    } else if (!open_.empty() && !open_.back().property) {
      readInto(open_.back(), node);
    }
    complete = false;
    return 0;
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

  void beginInstance(const Node& node) {
    open_.push_back({instances.size(), &node});
    host::ObjectInstance& instance = instances.emplace_back();
    instance.id = attribute(node, "id");
    instance.objectId = attribute(node, "object");
    instance.nodes = attribute(node, "nodes");
    instance.properties.reserve(kUsualPropertyCount);
  }

  void readInto(OpenInstance& open, const Node& node) {
    host::ObjectInstance& instance = instances[open.index];
    if (isProperty(node)) {
      open.property = &node;
      instance.properties.push_back(
          {attribute(node, "name").value_or(u""), attribute(node, "value").value_or(u"")});
    } else if (isNamed(node.name, "Properties") && !instance.propertiesId) {
      instance.propertiesId = attribute(node, "id");
    }
  }

  std::vector<OpenInstance> open_;  // The innermost last.
};

}  // namespace

std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(std::string_view document) {
  // The parser lets zero bytes pass, but they may stand where markups were.
  if (document.find('\0') < document.rfind('>')) return {};
  InstanceCollector collector;
  const os::StreamPtr stream = os::memoryStream(withoutDeclaration(document));
  if (KWXUtil::XmlParser(&collector).parse(stream.get()) != 0 || !collector.complete) return {};
  return std::move(collector.instances);
}

}  // namespace package_server
