/*
 * Writes packages with KwxWriter, through section descriptors or an Aggregator, and reads them
 * back to see what was stored. A SectionDescriptor is tied to its writer and takes handlers, which
 * supply an entry's bytes from a file or from an entry of a reader. The section stays open as long
 * as its descriptor lives, so a temporary descriptor leaves none open. A failed entry is
 * remembered by the writer and shows again in the result of close() or finish().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "known_archives.h"
#include "kwxarchive/aggregator.h"
#include "os/hooks.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace KWXWriter {
namespace {

using KWX::KwxResult;
using KWXAggregator::Aggregator;
using KWXAggregator::KwxStreamResourceHandler;
using KWXReader::KwxReader;
using KWXUtil::String;
using support::NewPackage;
using support::sectionXml;
using testing::ElementsAre;
using Handler = SectionDescriptor::Handler;

class Writer : public testing::Test {
 protected:
  // Each call overwrites file.png, so a handler has to be used before the next one is made.
  Handler file(const std::string& bytes, const char* baseName = "") {
    const Handler handler =
        new FileResourceHandler("role", "mime", String(folder.write(u"file.png", bytes)));
    handler->setBaseName(baseName);
    return handler;
  }
  String source(const support::Entries& entries) {
    return support::writeArchive(folder / u"source", entries);
  }
  static SectionDescriptor sectionOf(KwxWriter& writer) {
    return {&writer, "type", "drawing", "", "s", ""};
  }

  support::TempDir folder;
  // Built from folder, so it has to be declared after it.
  const os::Path path = folder / u"package";
};

TEST_F(Writer, NamesEntriesAfterTheirHandlers) {
  for (const auto& [base, name] : {std::pair("t", "t.png"), std::pair("t.png", "t.png"),
                                   std::pair("png.png", "png.png.png"), std::pair("", "")}) {
    EXPECT_EQ(file("", base)->fileName(), name);
  }
  // An entry's first folder is taken off and the rest kept: "s/b/a." gives "b/a.", and ".png",
  // which has no folder, stays as it is.
  for (const auto& [entry, name] :
       {std::pair("s\\thumb_png.png", "thumb_png.png"), std::pair("\\s\\a.png.png", "a.png.png"),
        std::pair("s/b/a.", "b/a."), std::pair(".png", ".png")}) {
    EXPECT_EQ(KwxStreamResourceHandler(entry, "", nullptr, "").fileName(), name);
  }
  // The point belongs to the folder "a.b", so there is no extension, and the title is the last
  // part of the path.
  const FileResourceHandler bare("", "", "a.b/_markup1");
  EXPECT_EQ(bare.getTitle(), "_markup1");
  EXPECT_EQ(bare.getExtension(), "");

  NewPackage package(path);
  String name;
  EXPECT_TRUE(sectionOf(package.writer).writeResource(file("bytes"), &name));
  EXPECT_THAT(name.utf8(), testing::MatchesRegex(R"(s\\.{22}\.png)"));
}

TEST_F(Writer, ASourceThatCannotBeReadFailsTheEntryAndThePackage) {
  KwxReader damaged(String(folder.write(u"damaged", with(helloArchive(), kCrc, 1))), {});
  const Handler sources[] = {new FileResourceHandler("", "", String(folder / u"absent")),
                             new KwxStreamResourceHandler("absent", "", &damaged, ""),
                             new KwxStreamResourceHandler("s\\a.txt", "", &damaged, "")};
  for (const Handler& bad : sources) {
    NewPackage asResource(path);
    SectionDescriptor section = sectionOf(asResource.writer);
    EXPECT_FALSE(section.writeResource(bad));
    EXPECT_TRUE(section.writeResource(file("next")));
    EXPECT_FALSE(asResource.writer.close());

    NewPackage asDescriptor(path);
    // The temporary descriptor ends with this statement, so finish() finds no section open and
    // reports Failed for the bad source, not SectionsStillOpen.
    sectionOf(asDescriptor.writer).setDescriptorHandler(bad);
    EXPECT_EQ(asDescriptor.writer.finish(), KwxResult::Failed);
  }
}

TEST_F(Writer, SucceedsAfterAFailedFileOperationOnlyWithAWholePackage) {
  std::string noise(150'000, '\0');
  std::ranges::generate(noise, std::minstd_rand());
  const String from = source(
      {{"s\\big", noise},
       {"s\\d.xml", "<d/>"},
       {"manifest.xml",
        support::manifestXml(sectionXml("t", "s", {{"s\\big"}, {"s\\d.xml", "descriptor"}}))}});
  // Each round fails one file operation, the one whose number is victim. If a copy takes 40
  // operations, rounds 0 to 39 each hit one; round 40 hits none, must succeed and ends the loop.
  for (int victim = 0;; ++victim) {
    int operations = 0;
    os::FileOperation failed{};
    const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, auto) {
      if (operations == victim) failed = operation;
      return operations++ == victim;
    }});
    bool whole = false;
    static_cast<void>(KWX::catchResult([&] {
      NewPackage copy(path, "secret");
      static_cast<void>(Aggregator(from, {}).aggregateAll(copy.writer, true, true, true));
      whole = copy.writer.close();
    }));
    SCOPED_TRACE(victim);
    if (operations <= victim) {
      EXPECT_TRUE(whole);
      break;
    }
    if (!whole) continue;
    // Only a read can be made good, by a second try.
    EXPECT_EQ(failed, os::FileOperation::Read);
    // The hook is still in place, but operations has passed victim, so nothing fails while the
    // copy is read.
    KwxReader reader{String(path), "secret"};
    EXPECT_EQ(support::readEntry(reader, "s\\big"), noise);
    EXPECT_EQ(support::readEntry(reader, "s\\d.xml"), "<d/>");
  }
}

TEST_F(Writer, DescriptorsMayOutliveIt) {
  auto package = std::make_unique<NewPackage>(path);
  SectionDescriptor section = sectionOf(package->writer);
  section.setDescriptorHandler(file("never written"));
  EXPECT_FALSE(package->writer.close());
  EXPECT_EQ(package->writer.finish(), KwxResult::SectionsStillOpen);
  package.reset();
  // The writer whose address the descriptor was given is gone by now, so the call must be refused
  // without using it.
  EXPECT_FALSE(section.writeResource(file("late")));
  EXPECT_THAT(support::entryNames(String(path)), ElementsAre("manifest.xml"));
}

TEST_F(Writer, ReadsAnEntryBackAsItIsStored) {
  NewPackage package(path);
  ASSERT_TRUE(sectionOf(package.writer).writeEntry(file("hello"), "a"));
  uint8_t stored[7];
  // One byte less than the 7 stored ones, so the first call is refused. The call without a buffer
  // asks for the size that the third one needs.
  uint32_t size = 6;
  EXPECT_FALSE(package.writer.readResource("a", stored, size));
  EXPECT_TRUE(package.writer.readResource("a", nullptr, size));
  ASSERT_TRUE(package.writer.readResource("a", stored, size));
  EXPECT_EQ(std::string(stored, stored + size), support::fromHex("cb48cdc9c90700"));
}

TEST_F(Writer, ClosedDescriptorsStandForWrittenSections) {
  NewPackage package(path);
  sectionOf(package.writer);
  EXPECT_FALSE(ClosedSectionDescriptor::create(&package.writer, "another drawing"));
  const auto closed = ClosedSectionDescriptor::create(&package.writer, "drawing");
  EXPECT_EQ(closed->name(), "s");
  EXPECT_FALSE(closed->writeResource(file("refused")));
}

TEST_F(Writer, AggregatorCopiesDependenciesByNameAmongTheChosenSections) {
  const std::string manifest = support::manifestXml(
      sectionXml("t", "a", {{"a\\first.xml", "descriptor"}, {"x/a\\last.xml", "descriptor"}}) +
          sectionXml("t", "b", {{"shared"}}) + sectionXml("t", "c", {{"shared"}}),
      "",
      "<Dependencies sectionIndex='3'><Dependency sectionIndex='0'/><Dependency sectionIndex='2'/>"
      "<Dependency sectionIndex='1'/></Dependencies>");
  Aggregator aggregator(
      source({{"a\\first.xml", "first"}, {"shared", ""}, {"manifest.xml", manifest}}), {});
  const auto& all = aggregator.reader().getManifest()->sections->items;
  NewPackage copy(path);
  // The indexes count from 1: section 3, c, depends on 0, which is no section, on 2, b, which is
  // not chosen, and on 1, a. In the copy c comes first and a second, so one dependency is left,
  // that of 1 on 2.
  EXPECT_EQ(aggregator.aggregate(copy.writer, {all[2], all[0]}, true, true, true), KwxResult::Ok);
  ASSERT_TRUE(copy.writer.close());

  KwxReader reader(copy.path, {});
  // Section a has two descriptors. The copy's entry has the bytes of the first, under the name of
  // the last without its leading folder x.
  EXPECT_EQ(support::readEntry(reader, "a\\last.xml"), "first");
  EXPECT_THAT(support::readEntry(reader, "manifest.xml"),
              testing::EndsWith("</kwx:Sections><kwx:Dependencies kwx:sectionIndex=\"1\">"
                                "<kwx:Dependency kwx:sectionIndex=\"2\" /></kwx:Dependencies>"
                                "</kwx:Manifest>"));
}

}  // namespace
}  // namespace KWXWriter
