// Reads any bytes as a page descriptor and as a global one. Whatever is read must be written as a
// descriptor that can be read again, with all its resources and properties: a save depends on that.
// The preview's scans for a first page and its thumbnail read the same bytes too, as a manifest and
// as a descriptor: they are second readers of both, and wherever the full reader reads a document
// within what a scan reads of it, the scan must find what the full reader would.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kwxefolio/builders/global_builder.h"
#include "kwxefolio/builders/page_builder.h"
#include "kwxefolio/efolio_namespace.h"
#include "kwxefolio/resource_role.h"
#include "kwxefolio/sections.h"
#include "kwxmanifest/manifest_builder.h"
#include "kwxxml/xml_builder_driver.h"
#include "modules/package_server/preview/first_thumbnail.h"
#include "os/memory_stream.h"

namespace {

using namespace KWXEFolio;

// Null when the text is refused.
template <class Builder>
auto read(std::string_view text) {
  const auto builder = KWXUtil::makeRef<Builder>();
  const int32_t result =
      KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(text).get());
  return result < 0 ? nullptr : builder->result();
}

template <class Builder>
void rewrite(std::string_view text) {
  const auto first = read<Builder>(text);
  if (!first) return;
  first->isValid();
  first->addNamespace(new EFolioNamespace, "eFolio");
  const auto second = read<Builder>(first->toString().utf8View());
  if (!second || second->resources->items.size() != first->resources->items.size() ||
      second->properties->items.size() != first->properties->items.size()) {
    std::abort();
  }
}

// What a scan reads of a document at most.
constexpr size_t kScanned = 1024 * 1024;

template <class Builder>
auto readValid(std::string_view text) {
  const auto builder = KWXUtil::makeRef<Builder>();
  const int32_t result =
      KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(text).get());
  return result < 0 ? nullptr : builder->validResult();
}

void requireSame(const std::optional<KWXUtil::String>& scanned, const KWXUtil::String& read) {
  if (scanned.value_or(KWXUtil::String()) != read) std::abort();
}

void compareManifestScan(std::string_view text) {
  const auto manifest = readValid<KWXManifestBuilders::ManifestBuilder>(text);
  if (!manifest || text.size() > kScanned) return;
  KWXUtil::String first;
  for (const auto& section : manifest->sections->items) {
    first = pageDescriptorHref(*section);
    if (!first.empty()) break;
  }
  requireSame(package_server::findFirstPageDescriptor(*os::memoryStream(text)), first);
}

void compareThumbnailScan(std::string_view text) {
  const auto page = readValid<EFolioPageBuilder>(text);
  if (!page || text.size() > kScanned) return;
  KWXUtil::String first;
  for (const auto& resource : page->resources->items) {
    if (resource->role.value() == roleText(ResourceRole::Thumbnail)) {
      first = resource->href.value();
      break;
    }
  }
  requireSame(package_server::findFirstThumbnail(*os::memoryStream(text)), first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rewrite<EFolioPageBuilder>(text);
  rewrite<EFolioGlobalBuilder>(text);
  compareThumbnailScan(text);
  compareManifestScan(text);
  return 0;
}
