// Reads any bytes as a page descriptor and as a global one. Whatever is read must be written as a
// descriptor that can be read again, with all its resources and properties: a save depends on that.
// The preview's scans for a first page and its thumbnail read the same bytes too.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kwxefolio/builders/global_builder.h"
#include "kwxefolio/builders/page_builder.h"
#include "kwxefolio/efolio_namespace.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rewrite<EFolioPageBuilder>(text);
  rewrite<EFolioGlobalBuilder>(text);
  static_cast<void>(package_server::findFirstThumbnail(*os::memoryStream(text)));
  static_cast<void>(package_server::findFirstPageDescriptor(*os::memoryStream(text)));
  return 0;
}
