// The parser against expat as a yardstick, and how building and writing a manifest grow with it.

#include <expat.h>

#include <string>

#include "kwxmanifest/manifest_builder.h"
#include "kwxxml/xml_builder_driver.h"
#include "measure.h"
#include "os/memory_stream.h"

namespace {

using namespace KWXManifest;
using KWXUtil::makeRef;
using KWXUtil::ObjectRef;
using KWXUtil::String;
using KWXUtil::XmlParser;

// Generates a manifest of 20,000 sections and times two things on it: parsing it to callbacks,
// compared with expat, and building, writing and freeing it, compared with a manifest of a tenth
// of the size. The generated text serves as input and also as the expected output, so the builder
// and the writer are checked by every timed run. Before any timing, both parsers must count the
// same number of elements.
constexpr int kSectionsInTenMegabytes = 20'000;
constexpr double kParserBar = 2;
// Linear cost gives a ratio near 10 and quadratic cost one near 100, so 12 leaves room for noise
// only.
constexpr double kTenfoldBar = 12;

// Has a property for each section, since both lists must stay linear.
std::string manifestText(int sectionCount) {
  // Goes through the same classes and the same toString as the rewrite later, which is what allows
  // a comparison byte for byte.
  Manifest manifest(makeRef<Properties>(), makeRef<Sections>());
  manifest.setInterfaces(makeRef<Interfaces>());
  manifest.interfaces->items.push_back(makeRef<Interface>("id", "pages", "reference"));
  for (int i = 0; i < sectionCount; ++i) {
    const String name("sheet_" + std::to_string(i));
    const auto section =
        makeRef<Section>(name, makeRef<Source>("CAD", name + ".drawing", name), makeRef<Toc>());
    // Brings in a character of more than one byte and an ampersand that XML must escape, so that
    // reading and writing handle both in every section.
    section->title.parse("Façade & roof, " + name);
    section->toc->addResources({
        makeRef<Resource>("descriptor", "text/xml", name + "\\descriptor.xml"),
        makeRef<Resource>("graphics", "application/x-g2d", name + "\\graphics.g2d"),
        makeRef<Resource>("thumbnail", "image/png", name + "\\thumbnail.png"),
    });
    manifest.sections->items.push_back(section);
    manifest.properties->items.push_back(makeRef<Property>(name, "checked"));
  }
  manifest.addNamespace(makeRef<ManifestNamespace>(), "kwx");
  return manifest.toString().utf8();
}

// Does next to nothing in each callback, so that the time measured is the parser's own.
struct ElementCounter final : KWXUtil::IXmlParserCallback {
  int32_t startElement(const XmlParser::Node&) override { return ++count; }
  int32_t endElement(const XmlParser::Node&) override { return 0; }
  int32_t startPrefixMapping(const String&, const String&, const String&) override { return 0; }
  int32_t endPrefixMapping(const String&) override { return 0; }

  int count = 0;
};

int countElements(std::string_view text) {
  ElementCounter counter;
  XmlParser(&counter).parse(os::memoryStream(text).get());
  return counter.count;
}

int countElementsWithExpat(std::string_view text) {
  int count = 0;
  const XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &count);
  // expat takes plain function pointers, so the lambdas cannot capture; the count reaches them
  // through the user data set above.
  XML_SetElementHandler(
      parser, [](void* total, const char*, const char**) { ++*static_cast<int*>(total); },
      [](void*, const char*) {});
  // The whole text goes in as one final piece, and its size must fit an int. The status is not
  // looked at here: the comparison of the counts in main shows whether both parsers got equally
  // far.
  XML_Parse(parser, text.data(), static_cast<int>(text.size()), true);
  XML_ParserFree(parser);
  return count;
}

ObjectRef<Manifest> build(std::string_view text) {
  // The builder is held separately from the driver, because the result is fetched from it after
  // the driver has finished.
  const auto builder = makeRef<KWXManifestBuilders::ManifestBuilder>();
  KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(text).get());
  return builder->validResult();
}

String write(Manifest& manifest) {
  // Must declare the same namespace as manifestText does, or the text would differ from the input.
  // It changes the manifest, so each run starts from a newly built one.
  manifest.addNamespace(makeRef<ManifestNamespace>(), "kwx");
  return manifest.toString();
}

// Building, writing and freeing the manifest of `text`.
double rewriteSeconds(const std::string& text) {
  return bench::seconds([&] {
    const ObjectRef<Manifest> manifest = build(text);
    // Tests for a null manifest before writing it. The comparison is part of the time, and so is
    // the release of the manifest when the lambda ends.
    bench::require(manifest && write(*manifest).utf8View() == text, "the manifest is rewritten");
  });
}

}  // namespace

int main() {
  const std::string large = manifestText(kSectionsInTenMegabytes);
  const std::string small = manifestText(kSectionsInTenMegabytes / 10);
  bench::require(countElements(large) == countElementsWithExpat(large), "the parsers agree");

  bench::note("manifest: size", static_cast<double>(large.size()) / 1e6, "MB");
  bench::report("manifest: parse to callbacks / expat",
                bench::seconds([&] { countElements(large); }) /
                    bench::seconds([&] { countElementsWithExpat(large); }),
                kParserBar);

  // Kept in a variable since it serves twice: as the figure noted in milliseconds and as the
  // numerator of the growth ratio.
  const double largeSeconds = rewriteSeconds(large);
  bench::note("manifest: build and write", largeSeconds * 1000, "ms");
  bench::report("manifest: build and write, ten times the sections",
                largeSeconds / rewriteSeconds(small), kTenfoldBar);
}
