#include "modules/package_server/definitions/object_definitions.h"

#include <algorithm>

#include "kwxxml/xml_parser.h"
#include "os/memory_stream.h"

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

std::u16string decoded(const String& value) {
  const std::string_view bytes = value.utf8View();
  const auto isPlain = [](char byte) { return byte != '&' && (byte & 0x80) == 0; };
  if (std::ranges::all_of(bytes, isPlain)) return {bytes.begin(), bytes.end()};
  return std::u16string(value.xmlUnescape().wideView());
}

std::optional<std::u16string> attribute(const Node& node, std::string_view name) {
  for (const auto& each : node.attributes) {
    if (isNamed(each.name, name)) return decoded(each.value);
  }
  return std::nullopt;
}

class InstanceCollector final : public KWXUtil::IXmlParserCallback {
 public:
  std::int32_t startElement(const Node& node) override {
    if (!openInstance_) {
      if (isNamed(node.name, "Instance")) beginInstance(node);
    } else if (isNamed(node.name, "Property") || isNamed(node.name, "SimpleProperty")) {
      instances.back().properties.push_back(
          {attribute(node, "name").value_or(u""), attribute(node, "value").value_or(u"")});
    } else if (isNamed(node.name, "Properties") && !instances.back().propertiesId) {
      instances.back().propertiesId = attribute(node, "id");
    }
    complete = false;
    return 0;
  }

  std::int32_t endElement(const Node& node) override {
    if (&node == openInstance_) openInstance_ = nullptr;
    complete = node.parent == nullptr;
    return 0;
  }

  std::int32_t startPrefixMapping(const String&, const String&, const String&) override {
    return 0;
  }
  std::int32_t endPrefixMapping(const String&) override { return 0; }

  std::vector<host::ObjectInstance> instances;
  bool complete = false;  // The document's element has ended.

 private:
  void beginInstance(const Node& node) {
    openInstance_ = &node;
    host::ObjectInstance& instance = instances.emplace_back();
    instance.id = attribute(node, "id");
    instance.objectId = attribute(node, "object");
    instance.nodes = attribute(node, "nodes");
    instance.properties.reserve(kUsualPropertyCount);
  }

  const Node* openInstance_ = nullptr;
};

}  // namespace

std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(std::string_view document) {
  InstanceCollector collector;
  const os::StreamPtr stream = os::memoryStream(withoutDeclaration(document));
  if (KWXUtil::XmlParser(&collector).parse(stream.get()) != 0 || !collector.complete) return {};
  return std::move(collector.instances);
}

}  // namespace package_server
