/*
 * Writes eFolio packages into a temporary folder, reads them back and compares entry names, XML
 * and result codes. Two paths are covered: sections made by hand through EFolioSectionManager and
 * a package's writer, and whole source archives that EFolioAggregator copies section by section
 * into a new package. The fixture gives both the same folder, the path of the written package and
 * a record of debug output. A section must be closed or released before its package is finished,
 * because closing it adds the page's descriptor. Source archives are made from raw XML, so they
 * can name absent entries or hold broken pages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "kwxefolio/efolio_aggregator.h"
#include "kwxefolio/efolio_constants.h"
#include "os/hooks.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace KWXEFolio {
namespace {

using KWX::catchResult;
using KWX::KwxResult;
using KWXUtil::String;
using support::Entries;
using support::entryNames;
using support::NewPackage;
using support::readEntry;
using support::sectionXml;
using testing::ElementsAre;

constexpr char kPage[] = "<Page name='p'><Resources><Resource href='r'/></Resources></Page>";
// The bookmark matters: in the last test a Global element without content does not count as the
// package's global section, and one with a bookmark does.
constexpr char kGlobal[] = "<Global><Bookmark name='b'/></Global>";

class PagePackage : public testing::Test {
 protected:
  // Takes the entries by value because the manifest is appended to them. The path is the same on
  // each call, so a test has one source archive at a time and loops reuse it for every case.
  String source(const std::string& sections, Entries entries) {
    entries.emplace_back("manifest.xml", support::manifestXml(sections));
    return support::writeArchive(folder / u"source", entries);
  }

  support::TempDir folder;
  // Must stay below folder, since members are initialised in the order of their declaration.
  const os::Path path = folder / u"package";
  // Must stay above hooks, whose callback appends to it: members are destroyed in reverse order,
  // so the callback is gone before the string is.
  std::u16string debugged;
  os::ScopedHooks hooks{{.debugOutput = [this](auto text) { debugged += text; }}};
};

TEST_F(PagePackage, IsWrittenAsResourcesThenDescriptorThenManifest) {
  NewPackage package(path);
  package.sections.addInterface(kInterfaceObjectId, kInterfaceName, kInterfaceHref);
  package.sections.addProperty("KwxToolkitVersion", "copied");
  package.sections.addProperty("Client", "c");
  {
    // After the writer come name, title, source href, provider and object id, as the manifest text
    // below shows. The reference ends with this block, so the page is written before finish runs.
    const auto section =
        EFolioSectionManager::createPage(&package.writer, "s", "A&B", "d", "v", "o");
    const auto thumbnail = KWXUtil::makeRef<EFolioResource>();
    const auto handler = KWXUtil::makeRef<KWXWriter::FileResourceHandler>(
        "thumbnail", "image/png", String(folder.write(u"t.png", "12345")));
    handler->setBaseName("t");
    thumbnail->objectId.setValue("R");
    section->page()->properties->id.setValue("P");
    // The page holds the same object that addResource then completes with role, mime, href, title
    // and size, which is how these reach the descriptor. The object id set by hand is kept.
    section->page()->resources->items.push_back(thumbnail);
    EXPECT_EQ(section->addResource(thumbnail, handler), KwxResult::Ok);
    // The refused page leaves no trace: the descriptor below still has the id P and the thumbnail
    // of the page that was there before.
    EXPECT_EQ(section->setPage(new EFolioPage), KwxResult::InvalidArgument);
  }
  ASSERT_EQ(package.writer.finish(), KwxResult::Ok);

  EXPECT_THAT(entryNames(package.path),
              ElementsAre("s\\t.png", "s\\descriptor.xml", "manifest.xml"));
  EFolioKwxReader reader(package.path, {});
  // The size is 5 for the five bytes of "12345", and the title's ampersand is escaped here but not
  // in the debug text.
  EXPECT_EQ(readEntry(reader, "s\\descriptor.xml"),
            R"(<eFolio:Page xmlns:eFolio="KWX-eFolio:1.2")"
            R"( xmlns:xsi="http://www.w3.org/2000/10/XMLSchema-instance")"
            R"( xsi:schemaLocation="KWX-eFolio:1.2 http://www.example.com/global/kwx/eFolio.xsd")"
            R"( version="1.2" plotOrder="1" name="A&amp;B" color="128 128 128">)"
            R"(<eFolio:Properties id="P" /><eFolio:Resources><eFolio:Resource role="thumbnail")"
            R"( mime="image/png" href="s\t.png" title="t.png" size="5" objectId="R" />)"
            R"(</eFolio:Resources></eFolio:Page>)");
  // A substring is enough here; the manifest's opening and the section's Toc stay outside the
  // comparison.
  EXPECT_THAT(readEntry(reader, "manifest.xml"),
              testing::HasSubstr(
                  R"(<kwx:Properties><kwx:Property name="Client" value="c" />)"
                  R"(<kwx:Property name="KwxFrameworkVersion" value="2.1" />)"
                  R"(<kwx:Property name="SourceProductVendor" value="vendor" />)"
                  R"(<kwx:Property name="SourceProductName" value="product" />)"
                  R"(<kwx:Property name="SourceProductVersion" value="1" />)"
                  R"(<kwx:Property name="KwxProductVendor" value="packager" />)"
                  R"(<kwx:Property name="KwxProductVersion" value="2" />)"
                  R"(<kwx:Property name="KwxToolkitVersion" value="6.0.1.33" /></kwx:Properties>)"
                  R"(<kwx:Sections><kwx:Section type="example.meridax.kwx.page" name="s")"
                  R"( title="A&amp;B"><kwx:Source provider="v" kwx:href="d" objectId="o" />)"));
  // A leading backslash makes no difference to the lookup, and both calls give the same page.
  EXPECT_EQ(reader.getPages()[0], reader.getPage("\\s\\descriptor.xml"));
  EXPECT_EQ(debugged, u"Found eFolio section s (d - A&B)\n");
}

// The page is written when its section closes, so it could never list a later resource.
TEST_F(PagePackage, AClosedSectionTakesNoResource) {
  NewPackage package(path);
  {
    const auto section = EFolioSectionManager::createPage(&package.writer, "s", "", "d", "v", "o");
    ASSERT_TRUE(section->close());
    const auto resource = KWXUtil::makeRef<EFolioResource>();
    const auto handler = KWXUtil::makeRef<KWXWriter::FileResourceHandler>(
        "thumbnail", "image/png", String(folder.write(u"t.png", "12345")));
    EXPECT_EQ(section->addResource(resource, handler), KwxResult::ResourceNotAdded);
    // The role is taken from the handler before the refusal, but href and size are not, so the
    // resource never points at an entry that was not stored.
    EXPECT_EQ(resource->role.value(), "thumbnail");
    EXPECT_FALSE(resource->href.hasValue());
    EXPECT_FALSE(resource->size.hasValue());
  }
  ASSERT_EQ(package.writer.finish(), KwxResult::Ok);
  EXPECT_THAT(entryNames(package.path), ElementsAre("s\\descriptor.xml", "manifest.xml"));
}

TEST_F(PagePackage, CopiedResourcesOfOneFileNameDoNotHideEachOther) {
  // The first two file names differ in letter case alone, and the third is the name the section
  // needs for its own descriptor. All three must get distinct entries, or reading by href would
  // return another one's bytes.
  const Entries entries = {{"a\\x.png", "1"}, {"b\\X.png", "2"}, {"c\\descriptor.xml", "3"}};
  KWXReader::KwxReader from(source("", entries), {});
  NewPackage package(path);
  auto section = EFolioSectionManager::createPage(&package.writer, "s", "", "d", "v", "o");
  std::vector<String> hrefs;
  for (const auto& [name, bytes] : entries) {
    const auto resource = KWXUtil::makeRef<EFolioResource>();
    ASSERT_EQ(section->addResource(resource, new KWXAggregator::KwxStreamResourceHandler(
                                                 String(name), "", &from, "")),
              KwxResult::Ok);
    hrefs.push_back(resource->href.value());
  }
  // Released before the writer closes, so that the descriptor still gets into the package.
  section.reset();
  ASSERT_TRUE(package.writer.close());
  KWXReader::KwxReader reader(package.path, {});
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(readEntry(reader, hrefs[i].utf8()), entries[i].second);
}

TEST_F(PagePackage, ASharedDescriptorIsParsedAndWrittenOnce) {
  // "page" and "//PAGE" lead to one entry, since lookup ignores letter case and leading slashes.
  // The first section also lists manifest.xml as a resource, yet the copy ends up with a single
  // manifest and no error.
  EFolioAggregator aggregator(
      source(sectionXml(kPageSectionType, "s", {{"page", "descriptor"}, {"manifest.xml"}}) +
                 sectionXml(kPageSectionType, "t", {{"//PAGE", "descriptor"}}),
             {{"page", kPage}}),
      {});
  EXPECT_EQ(aggregator.reader().getPages()[0], aggregator.reader().getPages()[1]);
  NewPackage copy(path);
  ASSERT_EQ(aggregator.aggregateAll(copy.writer, true, true, true), KwxResult::Ok);
  ASSERT_TRUE(copy.writer.close());
  EXPECT_THAT(entryNames(copy.path), ElementsAre("s\\descriptor.xml", "manifest.xml"));
  EXPECT_EQ(EFolioKwxReader(copy.path, {}).getPages().size(), 2u);
}

TEST_F(PagePackage, NewNamesDifferByMoreThanLetterCase) {
  NewPackage package(path);
  std::set<std::string> keys;
  constexpr size_t kDraws = 300;
  for (size_t draw = 0; draw < kDraws; ++draw) {
    const EFolioPageDescriptor section(&package.writer, "", "", "", "");
    String resource;
    package.sections.makeResourceName(nullptr, "png", resource);
    EXPECT_EQ(section.title().find("example.meridax.kwx.page_"), 0u);
    // Lookup keys go into the set, so two names that differ in case alone would count as one.
    // Section and resource names share it: 300 draws must give 600 keys.
    keys.insert({KWXZip::lookupKey(section.name().utf8()), KWXZip::lookupKey(resource.utf8())});
  }
  EXPECT_EQ(keys.size(), 2 * kDraws);
}

TEST_F(PagePackage, ABadPageFailsTheWholeListButNotTheReader) {
  // A foreign root and a page that just breaks off give the same code; crossed tags and a later
  // version have their own.
  const std::pair<const char*, int32_t> cases[] = {
      {kGlobal, -2},
      {"<Page><Resources>", -2},
      {"<Page><Resources></Page>", -9},
      {"<Page version='2.0'/>", -25},
  };
  for (const auto& [descriptor, code] : cases) {
    SCOPED_TRACE(descriptor);
    const auto section =
        sectionXml(kPageSectionType, "s", {{"a", "descriptor"}, {"bad", "descriptor"}});
    EFolioKwxReader reader(source(section, {{"a", kPage}, {"bad", descriptor}, {"b", kPage}}), {});
    EXPECT_EQ(catchResult([&] { reader.getPages(); }).code(), code);
    // Asked twice, because a failed first call must not leave a partial list that the second would
    // return as complete.
    EXPECT_EQ(catchResult([&] { reader.getPages(); }).code(), code);
    EXPECT_TRUE(reader.getPage("b"));
  }
}

TEST_F(PagePackage, ARewriteAnswersItsFirstFailure) {
  // The last column tells whether section z, which follows the failing one, is still copied. A
  // missing entry is reported at the end and copying goes on; a page without a descriptor stops
  // it. In the third case the resource differs from the section's own s\descriptor.xml in one
  // capital letter, so both cannot be stored.
  const std::tuple<const char*, std::string, int32_t, bool> cases[] = {
      {"missing resource", sectionXml(kPageSectionType, "s", {{"page", "descriptor"}, {"absent"}}),
       -26, true},
      {"missing descriptor entry", sectionXml("other", "s", {{"absent", "descriptor"}}), -26, true},
      {"resource hidden by the descriptor",
       sectionXml(kPageSectionType, "s", {{"page", "descriptor"}, {"s\\Descriptor.xml"}}), -26,
       true},
      {"page without a descriptor", sectionXml(kPageSectionType, "s", {{"page"}}), -7, false},
  };
  for (const auto& [why, section, code, goesOn] : cases) {
    SCOPED_TRACE(why);
    const String from = source(section + sectionXml("other", "z", {{"last"}}),
                               {{"page", kPage}, {"s\\Descriptor.xml", "data"}, {"last", ""}});
    NewPackage copy(path);
    EXPECT_EQ(EFolioAggregator(from, {}).aggregateAll(copy.writer, true, true, true).code(), code);
    EXPECT_EQ(copy.writer.findRecord("last") != nullptr, goesOn);
  }
}

TEST_F(PagePackage, AFailureThrownInsideASectionIsTrappedAndAnswered) {
  EFolioAggregator aggregator(source(sectionXml("other", "s", {{"data"}}), {{"data", ""}}), {});
  const auto sound = aggregator.reader().getManifest()->sections->items[0];
  // Built by hand with a descriptor that the source lacks, so handling it throws. It goes before
  // the sound section to show that the loop continues and that the first failure is still the
  // answer.
  const auto foreign = KWXUtil::makeRef<KWXManifest::Section>("f", nullptr, new KWXManifest::Toc);
  foreign->type.setValue(kPageSectionType);
  foreign->toc->addResource(new KWXManifest::Resource("descriptor", "", "absent"));
  NewPackage copy(path);
  EXPECT_EQ(aggregator.aggregate(copy.writer, {foreign, sound}, false, false, false),
            KwxResult::EntryNotFound);
  EXPECT_EQ(debugged, u"Exception trapped\n");
  EXPECT_TRUE(copy.writer.findRecord("data"));
}

TEST_F(PagePackage, TheGlobalSectionIsCopiedOnlyIntoAPackageWithoutOne) {
  // An empty or unreadable first section leaves room for the second and is no error. A page in its
  // place is one, and ends the copying.
  const std::tuple<const char*, int32_t, bool> cases[] = {
      {kGlobal, 0, false}, {"<Global/>", 0, true}, {"<<", 0, true}, {kPage, -2, false}};
  for (const auto& [first, code, secondIsCopied] : cases) {
    SCOPED_TRACE(first);
    const String from =
        source(sectionXml(kGlobalSectionType, "EFOLIOGLOBAL", {{"descriptor.xml", "descriptor"}}) +
                   sectionXml(kGlobalSectionType, "second", {{"data"}}),
               {{"descriptor.xml", first}, {"data", ""}});
    NewPackage copy(path, "not the source's password");
    EXPECT_EQ(EFolioAggregator(from, {}).aggregateAll(copy.writer, true, true, true).code(), code);
    EXPECT_EQ(copy.writer.findRecord("data") != nullptr, secondIsCopied);
  }
}

}  // namespace
}  // namespace KWXEFolio
