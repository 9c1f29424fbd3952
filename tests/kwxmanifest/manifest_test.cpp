/*
 * Checks the manifest model in both directions: objects built in code must give an exact text, and
 * text parsed through ManifestBuilder must give a manifest that writes the expected text again.
 * Nearly all cases start from kDocument, a complete manifest joined from smaller constants, and
 * use replaced to alter one piece of it. parse returns the parser's code apart from the valid
 * manifest, since a document can be read without error and still be incomplete. written turns the
 * result back into text for comparison.
 */
#include "kwxmanifest/manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "kwxmanifest/manifest_builder.h"
#include "kwxxml/xml_builder_driver.h"
#include "os/memory_stream.h"

namespace KWXManifest {
namespace {

using KWX::KwxResult;
using KWXUtil::makeRef;
using KWXUtil::ObjectRef;

// These pieces match the writer's output exactly, down to attribute order and the space before the
// closing slash, because they are both compared and searched for. Each must be declared before the
// text that contains it, as they are initialised in that order.
const std::string kInterface = R"(<kwx:Interface objectId="I" name="n" href="h" />)";
const std::string kProperty = R"(<kwx:Property name="p" value="a&amp;&#xE9;" />)";
const std::string kProperties = "<kwx:Properties>" + kProperty + "</kwx:Properties>";
const std::string kSource = R"(<kwx:Source provider="" kwx:href="d" />)";
const std::string kResource =
    R"(<kwx:Resource kwx:role="descriptor" kwx:mime="text/xml" kwx:href="s\descriptor.xml" />)";
const std::string kSection = R"(<kwx:Section type="t" name="s">)" + kSource + "<kwx:Toc>" +
                             kResource + "</kwx:Toc></kwx:Section>";
const std::string kDependency = R"(<kwx:Dependency kwx:sectionIndex="1" />)";
const std::string kDependencies =
    R"(<kwx:Dependencies kwx:sectionIndex="1">)" + kDependency + "</kwx:Dependencies>";
const std::string kDocument =
    R"(<kwx:Manifest xmlns:kwx="KWX-Manifest:6.0" )"
    R"(xmlns:xsi="http://www.w3.org/2000/10/XMLSchema-instance" )"
    R"(xsi:schemaLocation="KWX-Manifest:6.0 http://www.example.com/global/kwx/Manifest.xsd" )"
    R"(version="6.0" objectId="M"><kwx:Interfaces>)" +
    kInterface + "</kwx:Interfaces>" + kProperties + "<kwx:Sections>" + kSection +
    "</kwx:Sections>" + kDependencies + "</kwx:Manifest>";

// Replaces every occurrence, not just the first. A pattern that is not found fails the test, which
// would otherwise run on an unaltered document.
std::string replaced(std::string_view from, std::string_view to, std::string text = kDocument) {
  EXPECT_NE(text.find(from), text.npos) << from;
  // Moves past the inserted text, so a replacement that contains the pattern, such as kResource
  // twice for kResource, is not searched again and the loop ends.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

struct Parsed {
  int32_t code;
  ObjectRef<Manifest> valid;
};

Parsed parse(std::string_view text) {
  // The builder is held here because the driver is a temporary, and the result is fetched after
  // the driver has gone.
  const auto builder = makeRef<KWXManifestBuilders::ManifestBuilder>();
  const auto code = KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(text).get());
  return {code, builder->validResult()};
}

std::string written(const ObjectRef<Manifest>& manifest) {
  // Gives a text that matches no expected document, so a missing manifest shows up as a plain
  // mismatch instead of a null access.
  if (!manifest) return "no valid manifest";
  // Without this the elements are written with no prefix, as the next test but one shows for a
  // bare Manifest. It changes the manifest passed in.
  manifest->addNamespace(makeRef<ManifestNamespace>(), "kwx");
  return manifest->toString().utf8();
}

TEST(Manifest, IsWrittenByteForByte) {
  const auto manifest = makeRef<Manifest>(makeRef<Properties>(), makeRef<Sections>());
  // A new manifest comes with a generated id of 22 characters; it is replaced by M so that the
  // text can be compared.
  EXPECT_EQ(manifest->objectId.value().length(), 22u);
  manifest->objectId.parse("M");
  manifest->setInterfaces(makeRef<Interfaces>());
  manifest->interfaces->items.push_back(makeRef<Interface>(Interface("I", "n", "h")));
  manifest->properties->addProperty(makeRef<Property>("p", u"a&é"));
  const auto section = makeRef<Section>("s", makeRef<Source>("", "d", ""), makeRef<Toc>());
  section->type.parse("t");
  section->toc->addResource(makeRef<Resource>("descriptor", "text/xml", "s\\descriptor.xml"));
  manifest->sections->items.push_back(section);
  manifest->dependencies.push_back(makeRef<Dependencies>(1));
  manifest->dependencies[0]->items.push_back(makeRef<Dependency>(1));

  EXPECT_TRUE(manifest->isValid());
  EXPECT_EQ(written(manifest), kDocument);
}

TEST(Manifest, SkipsChildrenThatAreMissing) {
  Manifest manifest;
  manifest.objectId.parse("M");
  // Set but empty, the interfaces are left out of the text just like the children that were never
  // set. Writing does not require a valid manifest.
  manifest.setInterfaces(makeRef<Interfaces>());
  EXPECT_FALSE(manifest.isValid());
  EXPECT_EQ(manifest.toString().utf8View(), R"(<Manifest version="6.0" objectId="M" />)");
  EXPECT_EQ(Section("s", nullptr, nullptr).toString().utf8View(), R"(<Section name="s" />)");
}

TEST(Manifest, KnowsARepetitionInEitherTextForm) {
  Toc toc;
  toc.addResource(makeRef<Resource>("r", "m", "é"));
  toc.addResource(makeRef<Resource>("r", "m", u"é"));
  toc.addResource(nullptr);
  EXPECT_EQ(toc.items.size(), 1u);
  // The first of these repeats the resource already there and is dropped; the second differs in
  // role. With the next call, which differs in mime alone, the count becomes 3.
  toc.addResources({makeRef<Resource>("r", "m", u"é"), makeRef<Resource>("x", "m", "é")});
  toc.addResource(makeRef<Resource>("r", "x", "é"));
  EXPECT_EQ(toc.items.size(), 3u);

  Interfaces interfaces;
  interfaces.addInterfaces({makeRef<Interface>("a", "", ""), makeRef<Interface>("é", "", "")});
  // Positions count from 1, so the second interface is at 2.
  EXPECT_EQ(interfaces.indexOf(u"é"), 2);
  EXPECT_EQ(interfaces.indexOf("b"), -1);
}

TEST(ManifestBuilder, KeepsAllThatAManifestCanSay) {
  // Every document must come back unchanged. The title holds one character beyond 16 bits as a
  // surrogate pair, 55357 and 56832, and must not lose either half. An empty Properties element,
  // stray text after a property and a negative section index are kept too.
  const std::string documents[] = {
      kDocument,
      replaced(R"(version="6.0")", R"(version="6.9")"),
      replaced(R"(name="s")", R"(name="s" title="&#55357;&#56832;")"),
      replaced(kSource,
               R"(<kwx:Source provider="p" kwx:href="d" objectId="o">t&amp;</kwx:Source>)"),
      replaced(kProperty,
               R"(<kwx:SimpleProperty name="p" category="c" type="int" units="u" value="1" />)"),
      replaced(kProperties, "<kwx:Properties />"),
      replaced(kProperty, kProperty + "text"),
      replaced(kDependencies, kDependencies + R"(<kwx:Dependencies kwx:sectionIndex="-3" />)"),
  };
  for (const std::string& document : documents) {
    const auto [code, manifest] = parse(document);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(written(manifest), document);
  }
}

TEST(ManifestBuilder, DropsWhatIsUnknownIncompleteOrRepeated) {
  // Every variant must come back as kDocument: prefixes do not matter, a missing version or
  // provider gets its default, and repeated sections merge into one. Of two interfaces with one id
  // the first stays, while of two properties with one name the later wins, unless its type makes
  // it unusable.
  const std::string documents[] = {
      replaced("kwx:", ""),
      replaced("kwx:", "other:"),
      replaced(R"( version="6.0")", ""),
      replaced(R"( provider="")", ""),
      replaced(kSection, kSection + "<Unknown>" + kSection + "</Unknown>"),
      replaced(kProperties, "<Sections>" + kSection + kSection + "</Sections>" + kProperties),
      replaced(kResource, kResource + kResource),
      replaced(kInterface, kInterface + R"(<Interface objectId="I" name="later"/>)"),
      replaced(kProperty, R"(<SimpleProperty name="p" value="earlier"/>)" + kProperty),
      replaced(kProperty, kProperty + R"(<Property name="p" type="bool" value="1"/>)"),
      replaced(R"(name="p")", R"(name="p" type="string")"),
  };
  for (const std::string& document : documents) {
    EXPECT_EQ(written(parse(document).valid), kDocument) << document;
  }
  // 2147483648 is one more than a 32-bit signed integer can hold, and is read as 0.
  EXPECT_EQ(written(parse(replaced(kDependency, "<Dependency sectionIndex='2147483648'/>")).valid),
            replaced(kDependency, R"(<kwx:Dependency kwx:sectionIndex="0" />)"));
}

// A dropped section takes the dependencies that name it along, and those after it move up, so that
// each dependency that stays names the section it named.
TEST(ManifestBuilder, KeepsEachDependencyOnTheSectionItNamed) {
  // Has neither type nor name, which is why the builder drops it.
  const std::string dropped = "<Section>" + kSource + "<Toc/></Section>";
  const std::string other = replaced(R"(name="s")", R"(name="u")", kSection);
  const std::string read = replaced(
      kSection + "</kwx:Sections>" + kDependencies,
      dropped + kSection + other + "</kwx:Sections>" +
          R"(<Dependencies sectionIndex="3"><Dependency sectionIndex="2"/>)"
          R"(<Dependency sectionIndex="1"/></Dependencies>)"
          R"(<Dependencies sectionIndex="1"><Dependency sectionIndex="2"/></Dependencies>)"
          R"(<Dependencies sectionIndex="2"><Dependency sectionIndex="0"/></Dependencies>)");
  // The document's places are 1 for the dropped section, 2 for "s" and 3 for "u". So 3 with 2 and
  // 1 becomes 2 with just 1, the group for 1 disappears, and 2 with 0 becomes 1 with 0, since 0
  // names no section and is left alone.
  const std::string kept = replaced(
      kSection + "</kwx:Sections>" + kDependencies,
      kSection + other + "</kwx:Sections>" +
          R"(<kwx:Dependencies kwx:sectionIndex="2"><kwx:Dependency kwx:sectionIndex="1" />)"
          R"(</kwx:Dependencies><kwx:Dependencies kwx:sectionIndex="1">)"
          R"(<kwx:Dependency kwx:sectionIndex="0" /></kwx:Dependencies>)");
  const auto manifest = parse(read).valid;
  ASSERT_TRUE(manifest);
  EXPECT_EQ(written(manifest), kept);
  // A place beyond the document's sections never comes to name one that was kept.
  for (const int32_t place : {4, 5, -1}) EXPECT_EQ(manifest->sections->indexOfPlace(place), place);
}

TEST(ManifestBuilder, RefusesOnlyALaterMajorVersion) {
  const auto codeFor = [](const std::string& version) {
    return parse(replaced(R"(version="6.0")", "version='" + version + "'")).code;
  };
  // An empty or blank version is accepted like an older one, and surrounding white space is
  // ignored.
  for (const char* version : {"6.9", "1.0", " 6.0\n", "", " "}) {
    EXPECT_EQ(codeFor(version), 0) << version;
  }
  // The version is read as a number: 1e1 is 10, which is later than 6.
  for (const char* version : {"7", "7,0", "1e1", " 7.0"}) {
    EXPECT_EQ(codeFor(version), KwxResult::NewerVersion) << version;
  }
  // A version that is no number may be any, and is never taken for an older one.
  for (const char* version : {"x", "v7", "new", "\u00A07.0", "7.0x", "1e400"}) {
    // The no-break space is not skipped like ordinary white space, and 1e400 is too large for a
    // double; both are bad data, not a later version.
    EXPECT_EQ(codeFor(version), KwxResult::BadData) << version;
  }
  // With no version attribute, the namespace alone is enough to refuse the document, even under a
  // prefix that no element uses.
  EXPECT_EQ(parse("<Manifest xmlns:k='KWX-Manifest:7.0'/>").code, KwxResult::NewerVersion);
}

// The budget of a document leaves room for the manifest of a real review of tens of thousands of
// sheets, each section as a package's writer makes it.
TEST(ManifestBuilder, ReadsTheManifestOfTwentyFiveThousandSheets) {
  constexpr int kSheets = 25'000;
  std::string sections;
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    // The number keeps the names distinct; repeated sections would be merged and the count at the
    // end would fall short.
    const std::string name = "sheet" + std::to_string(sheet);
    const auto resource = [&](std::string_view role, std::string_view mime, std::string_view file) {
      return R"(<kwx:Resource kwx:role=")" + std::string(role) + R"(" kwx:mime=")" +
             std::string(mime) + R"(" kwx:href=")" + name + '\\' + std::string(file) + R"(" />)";
    };
    // Makes seven elements for each sheet, 175,000 in all, which the parser's limits must allow.
    sections += R"(<kwx:Section type="example.meridax.kwx.page" name=")" + name +
                R"(" title="Sheet )" + std::to_string(sheet) +
                R"("><kwx:Source provider="Meridax" kwx:href="plan.zrg" /><kwx:Toc>)" +
                resource("thumbnail", "image/png", "thumbnail.png") +
                resource("metadata", "application/x-zrg-state", "state.txt") +
                resource("markup object definition", "text/xml", "markups.xml") +
                resource("descriptor", "text/xml", "descriptor.xml") + "</kwx:Toc></kwx:Section>";
  }
  const auto [code, manifest] = parse(replaced(kSection, sections));
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->sections->items.size(), size_t{kSheets});
}

TEST(ManifestBuilder, GivesNoValidResultForAnIncompleteManifest) {
  // Emptied Interfaces make the manifest invalid, though an empty Properties element does not. The
  // last two point at section 2 where there is just one.
  std::vector<std::string> documents = {
      replaced(kInterface, ""),
      replaced(kProperties, ""),
      replaced(kSection, ""),
      replaced(kSource, ""),
      replaced(kResource, ""),
      replaced(R"(sectionIndex="1">)", R"(sectionIndex="2">)"),
      replaced(R"(sectionIndex="1" />)", R"(sectionIndex="2" />)"),
  };
  // Adds each shorter beginning of the document, from no text at all to one lacking its final
  // character. Breaking off early is not a parse error, so the absent result is the sole sign of
  // it.
  for (size_t size = 0; size < kDocument.size(); ++size) {
    documents.push_back(kDocument.substr(0, size));
  }
  for (const std::string& document : documents) {
    const auto [code, manifest] = parse(document);
    EXPECT_EQ(code, 0) << document;
    EXPECT_FALSE(manifest) << document;
  }
}

}  // namespace
}  // namespace KWXManifest
