// Feeds bytes to the XML parser and the manifest builders. Beyond crashes, it checks that the
// outcome does not depend on how the stream delivers the bytes, and that a valid manifest is
// written as one that is valid again.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "kwxmanifest/manifest_builder.h"
#include "kwxxml/xml_builder_driver.h"
#include "os/memory_stream.h"

namespace {

using KWXUtil::makeRef;

struct Outcome {
  int32_t code = 0;
  bool valid = false;
  std::string written;

  bool operator==(const Outcome&) const = default;
};

Outcome rewrite(std::string_view document, uint32_t chunk = UINT32_MAX) {
  const auto builder = makeRef<KWXManifestBuilders::ManifestBuilder>();
  Outcome outcome;
  outcome.code =
      KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(document, chunk).get());
  if (const auto manifest = builder->result()) {
    manifest->objectId.parse("M");  // one that the document lacks would be new each time
    manifest->addNamespace(makeRef<KWXManifest::ManifestNamespace>(), "kwx");
    outcome.valid = manifest->isValid();
    outcome.written = manifest->toString().utf8View();
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(bytes), size);
  KWXUtil::XmlParser(nullptr).parse(os::memoryStream(document).get());

  const Outcome outcome = rewrite(document);
  if (outcome != rewrite(document, 3)) std::abort();
  if (outcome.valid && !rewrite(outcome.written).valid) std::abort();
  return 0;
}
