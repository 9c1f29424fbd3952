#include "kwxarchive/written_manifest_cost.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kwxarchive/package_names.h"
#include "kwxxml/xml_budget.h"
#include "os/path.h"

namespace KWXReader {
namespace {

using KWXUtil::String;
using KWXUtil::XmlBudget;

constexpr XmlBudget::Rates kRates = XmlBudget::kParserAndCallbackRates;
// The prefix that the writer gives the manifest's names, and the colon after it.
constexpr size_t kPrefixBytes = 4;
// A generated entry name, before its extension.
constexpr size_t kGeneratedNameBytes = 24;
// The writer gives a section that it makes one of its own types, each shorter than this.
constexpr size_t kOwnTypeBytes = 32;
// The longest value that the writer gives a product property of its own, and a section index.
constexpr size_t kOwnValueBytes = 64;
constexpr size_t kIndexBytes = 11;
// The manifest's own attributes: its namespace, schema location, version and object id.
constexpr size_t kManifestAttributes = 5;
constexpr size_t kManifestAttributeBytes = 128;

// The properties whose values are the source's; the writer writes each once.
constexpr std::array<std::string_view, 3> kSourceProperties{KWXArchive::kSourceVendorProperty,
                                                            KWXArchive::kSourceNameProperty,
                                                            KWXArchive::kSourceVersionProperty};
// The properties whose values are the writer's own.
constexpr std::array<std::string_view, 4> kOwnProperties{
    KWXArchive::kFrameworkVersionProperty, KWXArchive::kPackagerVendorProperty,
    KWXArchive::kPackagerVersionProperty, KWXArchive::kToolkitVersionProperty};

bool needsNoEscape(unsigned char byte) {
  return byte >= ' ' && byte <= '~' && byte != '<' && byte != '>' && byte != '&' && byte != '"' &&
         byte != '\'';
}

// The bytes of `text` as the writer escapes it.
size_t escapedBytes(const String& text) {
  const std::string_view bytes = text.utf8View();
  if (std::ranges::all_of(bytes, needsNoEscape)) return bytes.size();
  return text.xmlEscape(true).utf8View().size();
}

size_t extensionBytes(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? 0 : fileName.size() - dot;
}

class Cost {
 public:
  void element(std::string_view localName) {
    total_ += kRates.perNode + kRates.perByte * (kPrefixBytes + localName.size());
  }
  void attribute(std::string_view localName, size_t valueBytes) {
    total_ += kRates.perAttribute + kRates.perByte * (kPrefixBytes + localName.size() + valueBytes);
  }
  void attribute(std::string_view localName, const String& value) {
    attribute(localName, escapedBytes(value));
  }
  void property(size_t nameBytes, size_t valueBytes) {
    element("Property");
    attribute("name", nameBytes);
    attribute("value", valueBytes);
  }
  size_t total() const { return total_; }

 private:
  size_t total_ = 0;
};

// A resource is written within its section's folder under its own file name, a descriptor under
// the descriptor's, and a resource whose name is taken under a generated one; a section that is
// copied keeps its other entries' names.
size_t writtenHrefBytes(size_t folderBytes, const KWXManifest::Resource& resource) {
  const String& href = resource.href.value();
  const bool isDescriptor = resource.role.value() == KWXArchive::kDescriptorRole;
  const String fileName = isDescriptor ? String(KWXArchive::kDescriptorFileName)
                                       : String(os::fileNameOf(href.wideView()));
  const size_t generated = kGeneratedNameBytes + extensionBytes(fileName.utf8View());
  const size_t inFolder = folderBytes + 1 + std::max(escapedBytes(fileName), generated);
  return std::max(escapedBytes(href), inFolder);
}

void addSection(Cost& cost, const KWXManifest::Section& section) {
  const size_t nameBytes = escapedBytes(section.nameAttribute.value());
  cost.element("Section");
  cost.attribute("type", std::max(escapedBytes(section.type.value()), kOwnTypeBytes));
  cost.attribute("name", nameBytes);
  // A section without a title is written with its name for one.
  const String& title = section.title.value();
  cost.attribute("title", title.empty() ? nameBytes : escapedBytes(title));
  cost.element("Source");
  if (const KWXManifest::Source* source = section.source.Object()) {
    cost.attribute("provider", source->provider.value());
    cost.attribute("href", source->href.value());
    cost.attribute("objectId", source->objectId.value());
  }
  cost.element("Toc");
  if (!section.toc) return;
  for (const auto& resource : section.toc->items) {
    const bool isDescriptor = resource->role.value() == KWXArchive::kDescriptorRole;
    const size_t descriptorMime =
        isDescriptor ? std::string_view(KWXArchive::kDescriptorMime).size() : 0;
    cost.element("Resource");
    cost.attribute("role", resource->role.value());
    cost.attribute("mime", std::max(escapedBytes(resource->mime.value()), descriptorMime));
    cost.attribute("href", writtenHrefBytes(nameBytes, *resource));
  }
}

void addProperties(Cost& cost, const KWXManifest::Properties& properties) {
  std::array<size_t, kSourceProperties.size()> sourceValueBytes{};
  for (const auto& each : properties.items) {
    const auto* property = dynamic_cast<const KWXManifest::SimpleProperty*>(each.Object());
    if (!property) continue;
    const std::string_view name = property->nameText().utf8View();
    if (std::ranges::find(kOwnProperties, name) != kOwnProperties.end()) continue;
    const size_t valueBytes = escapedBytes(property->value());
    const auto source = std::ranges::find(kSourceProperties, name);
    if (source == kSourceProperties.end()) {
      cost.property(escapedBytes(property->nameText()), valueBytes);
      continue;
    }
    size_t& longest = sourceValueBytes[static_cast<size_t>(source - kSourceProperties.begin())];
    longest = std::max(longest, valueBytes);
  }
  for (size_t at = 0; at < kSourceProperties.size(); ++at) {
    cost.property(kSourceProperties[at].size(), sourceValueBytes[at]);
  }
  for (const std::string_view name : kOwnProperties) cost.property(name.size(), kOwnValueBytes);
}

void addFrame(Cost& cost) {
  cost.element("Manifest");
  for (size_t at = 0; at < kManifestAttributes; ++at) cost.attribute({}, kManifestAttributeBytes);
  cost.element("Interfaces");
  cost.element("Properties");
  cost.element("Sections");
}

}  // namespace

size_t writtenManifestCost(const KWXManifest::Manifest& manifest) {
  Cost cost;
  addFrame(cost);
  if (manifest.properties) addProperties(cost, *manifest.properties);
  if (manifest.interfaces) {
    for (const auto& each : manifest.interfaces->items) {
      cost.element("Interface");
      cost.attribute("objectId", each->objectId.value());
      cost.attribute("name", each->nameAttribute.value());
      cost.attribute("href", each->href.value());
    }
  }
  if (manifest.sections) {
    for (const auto& section : manifest.sections->items) addSection(cost, *section);
  }
  for (const auto& dependencies : manifest.dependencies) {
    cost.element("Dependencies");
    cost.attribute("sectionIndex", kIndexBytes);
    for (size_t at = 0; at < dependencies->items.size(); ++at) {
      cost.element("Dependency");
      cost.attribute("sectionIndex", kIndexBytes);
    }
  }
  return cost.total();
}

}  // namespace KWXReader
