/*
 * Checks KwxReader and inflateBlock against packages written to a temporary folder, comparing the
 * bytes, names and result codes they give. Damaged packages are the known archives with one field
 * overwritten by with(). Failures of the reader are caught by catchResult, and code 0 means that
 * there was none. file() and archive() write to the same path, so a second call replaces the
 * package of the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "known_archives.h"
#include "kwxarchive/inflater.h"
#include "os/file_system.h"
#include "os/hooks.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace KWXReader {
namespace {

using KWX::catchResult;
using KWX::KwxResult;
using KWXUtil::String;
using support::readAll;
using support::readEntry;

class Reader : public testing::Test {
 protected:
  String file(const std::string& bytes) { return String(folder.write(u"package", bytes)); }
  String archive(const support::Entries& entries, const char* password = "") {
    return support::writeArchive(folder / u"package", entries, password);
  }

  support::TempDir folder;
  std::u16string debugged;
  // Declared after debugged, to which it appends: members are destroyed in reverse order, so the
  // string outlives the callback.
  os::ScopedHooks hooks{{.debugOutput = [this](auto text) { debugged += text; }}};
};

TEST(Header, IsClassifiedByTagAndVersion) {
  // None of the headers holds -7, so a version left alone can be told from one that was read.
  // "(G2D V00.55)" has its digits in place, so 55 is stored although the type is Unknown; "(KWX
  // V6.00) " lacks a digit and stores nothing.
  constexpr int32_t kUntouched = -7;
  const std::tuple<const char*, FileType, int32_t> cases[] = {
      {"(KWX V06.00)", FileType::Package, 600},
      {"(KWX V05.50)", FileType::OldGraphicsStream, 550},
      {"(G2D V06.00)", FileType::GraphicsStream, 600},
      {"(G2D V00.55)", FileType::Unknown, 55},
      {"(KWX V6.00) ", FileType::Unknown, kUntouched},
      {"PK\3\4        ", FileType::Zip, kUntouched},
  };
  for (const auto& [text, type, expectedVersion] : cases) {
    int32_t version = kUntouched;
    const HeaderBytes bytes(reinterpret_cast<const uint8_t*>(text), HeaderBytes::extent);
    EXPECT_EQ(KwxReader::classifyHeader(bytes, version), type) << text;
    EXPECT_EQ(version, expectedVersion) << text;
  }
}

TEST_F(Reader, TellsItsTypeAndItsEntries) {
  KwxReader reader(archive({{"folder\\", ""}, {"sheets.TYPEINFO", ""}}), {});
  for (int call = 0; call < 2; ++call) {
    String name;
    int32_t version = 0;
    EXPECT_EQ(reader.getFileType(name, version), FileType::Package);
    EXPECT_EQ(version, 600);
    EXPECT_EQ(name, "sheets");
  }
  EXPECT_TRUE(reader.hasEntry("folder"));
  EXPECT_FALSE(reader.hasEntry(""));
  EXPECT_EQ(catchResult([&] { reader.getStream("absent"); }), KwxResult::EntryNotFound);
  EXPECT_EQ(catchResult([&] { KwxReader(file("no archive"), {}); }), KwxResult::OpenFailed);
}

// An entry that fits the window is inflated once; a stream behind the window inflates again.
TEST_F(Reader, StreamsOfOneEntryShareItsBytesWhateverTheirPace) {
  const std::pair<size_t, bool> cases[] = {{100'000, false}, {1'000'000, true}};
  for (const auto& [size, readsAgain] : cases) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, std::minstd_rand());
    for (const char* password : {"", "secret"}) {
      SCOPED_TRACE(testing::Message() << size << " bytes, password " << password);
      KwxReader reader(archive({{"a", bytes}}, password), password);
      const auto slow = reader.getStream("a");
      char first = 0;
      ASSERT_EQ(slow->Read(&first, 1, nullptr), S_OK);
      EXPECT_EQ(readAll(*reader.getStream("\\a"), 1 << 20), bytes);
      // The small entry must now be finished without any file operation, from bytes kept in
      // memory. The large one has left slow behind its window, so slow has to read the file again
      // and operations may succeed.
      const os::ScopedHooks fileWhenNeeded({.fails = [&](auto, auto) { return !readsAgain; }});
      EXPECT_EQ(first + readAll(*slow, 1000), bytes);
    }
  }
}

// A stream holds a window of its entry, however large the entry is.
TEST_F(Reader, ReadsALargeEntryInBoundedMemory) {
  constexpr size_t kBound = 256 * 1024;
  std::string bytes(4 << 20, '\0');
  // 251 is prime, so the pattern does not line up with a window of a power of two: byte 32,768 is
  // 138, not 0 like byte 0, and bytes taken from the wrong place would show.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  KwxReader reader(archive({{"a", bytes}}), {});
  const auto stream = reader.getStream("a");
  const auto& entry = dynamic_cast<const CChildStream&>(*stream);
  size_t mostHeld = 0;
  std::string block(4096, '\0');
  std::string read;
  for (uint32_t count = 1; count > 0;) {
    ASSERT_EQ(stream->Read(block.data(), block.size(), &count), S_OK);
    read.append(block, 0, count);
    mostHeld = std::max(mostHeld, entry.heldBytes());
  }
  EXPECT_TRUE(read == bytes);
  EXPECT_LE(mostHeld, kBound);
}

TEST_F(Reader, DamageGivesACodeAndNeverTheWholeEntry) {
  const std::string plain = helloArchive();
  const std::string encrypted = encryptedHelloArchive();
  // A damaged row differs from a sound archive in one field. The same changed CRC gives -17
  // without a password and -18 with one. The encrypted entry's flags are 0x09, bits 0 and 3; 0x49
  // adds bit 6, strong encryption. Its 19 stored bytes are a 12-byte encryption header and 7 bytes
  // of deflate data, so a size of 11 cannot hold even the header. In both rows with -5 the data
  // ends before the stated size is reached.
  const std::tuple<const char*, std::string, const char*, int32_t> cases[] = {
      {"sound", plain, "", 0},
      {"sound and encrypted", encrypted, "secret", 0},
      {"changed CRC", with(plain, kCrc, 1), "", -17},
      {"changed CRC, encrypted", with(encrypted, kCrc, 1), "secret", -18},
      {"not deflate data", with(plain, kFirstDataByte, 0xFF), "", -17},
      {"stored, not deflated", with(plain, kMethod, 0), "", -28},
      {"AES, with the right password", with(encrypted, kMethod, 99), "secret", -30},
      {"AES, without a password", with(encrypted, kMethod, 99), "", -30},
      {"strong encryption", with(encrypted, kFlag, 0x49), "secret", -30},
      {"size 0", with(plain, kUncompressedSize, 0), "", -17},
      {"size too small", with(plain, kUncompressedSize, 4), "", -17},
      {"size of 4 GB", with(plain, kUncompressedSize, 0xFFFFFFF0), "", -5},
      {"data cut off", with(plain, kCompressedSize, 3), "", -5},
      {"data beyond the file", with(plain, kCompressedSize, 999), "", E_FAIL},
      {"no local header", with(plain, kHeaderOffset, 13), "", -17},
      {"less than an encryption header", with(encrypted, kCompressedSize, 11), "secret", E_FAIL},
      {"encryption header beyond the file", with(encrypted, kLocalExtraLength, 999), "secret", -1},
      {"wrong password", encrypted, "wrong", -18},
      {"wrong password that inflates", encrypted, "w16", -18},
  };
  for (const auto& [why, bytes, password, code] : cases) {
    SCOPED_TRACE(why);
    KwxReader reader(file(bytes), password);
    // Kept outside the lambda so that the second call goes on with the same stream. Where
    // getStream itself failed, stream is still null and is asked for again; the code must be the
    // same either way.
    os::StreamPtr stream;
    const auto read = [&] {
      if (!stream) stream = reader.getStream("s\\a.txt");
      readAll(*stream, 1);
    };
    EXPECT_EQ(catchResult(read).code(), code);
    EXPECT_EQ(catchResult(read).code(), code);
  }
}

// A stream that falls behind the window meets the same checks again, and stops at the same place.
TEST_F(Reader, DamageStopsEveryStreamAtTheSamePlace) {
  std::string bytes(1'000'000, '\0');
  std::ranges::generate(bytes, std::minstd_rand());
  const auto readOn = [](IStream& stream, size_t& total) {
    std::string block(3000, '\0');
    for (uint32_t count = 1; count > 0; total += count) {
      if (const HRESULT result = stream.Read(block.data(), block.size(), &count); failed(result)) {
        return result;
      }
    }
    return S_OK;
  };
  for (const auto& [password, code] : {std::pair("", -17), std::pair("secret", -18)}) {
    SCOPED_TRACE(password);
    const String sound = archive({{"a", bytes}}, password);
    // Only the CRC in the central record changes, so the mismatch cannot show before all 1,000,000
    // bytes have been inflated. contents() reads the sound package before file() writes over it.
    KwxReader reader(file(with(support::contents(sound.wideView()), kCrc, 1)), password);
    const auto ahead = reader.getStream("a");
    const auto behind = reader.getStream("a");
    size_t aheadRead = 0;
    size_t behindRead = 0;
    ASSERT_EQ(readOn(*ahead, aheadRead), code);
    // aheadRead goes on counting here, so bytes handed out after the failure would break the
    // equality below.
    EXPECT_EQ(readOn(*ahead, aheadRead), code);
    EXPECT_EQ(readOn(*behind, behindRead), code);
    EXPECT_EQ(behindRead, aheadRead);
    EXPECT_LT(aheadRead, bytes.size());
  }
}

TEST_F(Reader, KnowsOnlyOpenedEntriesOnceAPasswordWasMissing) {
  KwxReader reader(archive({{"a", "1"}, {"b", "2"}}, "secret"), {});
  EXPECT_EQ(catchResult([&] { readEntry(reader, "a"); }), KwxResult::BadPassword);
  EXPECT_EQ(debugged, u"Bad password\n");
  // Once the password was missing, only what had been opened is known: "a" keeps its information,
  // while "b" is not found although the archive holds it.
  EXPECT_EQ(catchResult([&] { reader.getTypeInfoName(); }), KwxResult::NotReady);
  KWXZip::ZipEntryInfo info;
  EXPECT_EQ(reader.getEntryInfo("/a", info), KwxResult::Ok);
  EXPECT_EQ(info.uncompressedSize, 1u);
  EXPECT_EQ(catchResult([&] { reader.getStream("b"); }), KwxResult::EntryNotFound);
}

TEST_F(Reader, InflatesABlockInMemory) {
  const std::string plain = support::fromHex("cb48cdc9c90700");
  const std::string encrypted = support::fromHex("c9a9e13de52e97e73f1034c1348ed0acdf0b31");
  // A full output buffer is no failure: with a capacity of 2, "hello" gives "he" and code 0. Data
  // cut after 3 of its 7 bytes gives -17 and no text at all. With a password the block has to
  // begin with the 12-byte encryption header, for which the 7 plain bytes are too few, hence -1.
  const std::tuple<std::string, const char*, size_t, int32_t, const char*> cases[] = {
      {plain, "", 9, 0, "hello"},
      {plain, "", 2, 0, "he"},
      {plain, "", 0, 0, ""},
      {plain.substr(0, 3), "", 9, -17, ""},
      {encrypted, "secret", 9, 0, "hello"},
      {plain, "secret", 9, -1, ""},
  };
  for (const auto& [bytes, password, capacity, code, text] : cases) {
    std::vector<uint8_t> stored(bytes.begin(), bytes.end());
    uint8_t output[9];
    // Starts at 1 so that the empty texts prove that the size is set to 0, on failure too.
    uint32_t size = 1;
    EXPECT_EQ(inflateBlock(stored, {output, capacity}, size, password).code(), code);
    EXPECT_EQ(std::string(output, output + size), text);
  }
}

TEST_F(Reader, SaysWhyThereIsNoManifest) {
  const std::pair<support::Entries, int32_t> cases[] = {
      {{}, -3},
      {{{"manifest.xml", "<Other/>"}}, -2},
      {{{"manifest.xml", support::manifestXml("")}}, -2},
      {{{"manifest.xml", "<?xml version='1.0'?>"}}, -9},
      {{{"manifest.xml", "<Manifest version='7'/>"}}, -25},
  };
  for (const auto& [entries, code] : cases) {
    EXPECT_EQ(
        catchResult([&, list = entries] { KwxReader(archive(list), {}).getManifest(); }).code(),
        code);
  }
}

TEST_F(Reader, SortsPropertiesIntoProductsAndOthers) {
  const std::string manifest = support::manifestXml(
      support::sectionXml("t", "s", {{"a"}}),
      "<Property name='SourceProductName' value='CAD'/><Property name='Client' value='c'/>"
      "<Property name='PackagerProductVendor' value='early'/>"
      "<Property name='KwxProductVendor' value='late'/><SimpleProperty name='Simple' value='s'/>"
      "<Property name='PackagerFrameworkVersion' value='2'/>");
  KwxReader reader(archive({{"manifest.xml", manifest}}), {});
  String texts[5];
  EXPECT_TRUE(reader.getProductInfo(texts[0], texts[1], texts[2], texts[3], texts[4]));
  EXPECT_THAT(texts, testing::ElementsAre("", "CAD", "", "late", ""));
  KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::Property>> others;
  ASSERT_TRUE(reader.getOtherProperties(others));
  // PackagerFrameworkVersion is neither a product text nor among the others, and the
  // SimpleProperty is not listed either.
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0]->nameText(), "Client");
}

TEST_F(Reader, ExtractsOnlyIntoAFolderThatGoesWithIt) {
  os::Path home;
  {
    KwxReader reader(file(helloArchive()), {});
    const String longName(std::string(2000, 'n'));
    // Files are numbered in the order of the calls and take no more than the extension from the
    // name. The 2000 letters after "a." are too long for one, and the point in "a.b/c" belongs to
    // a folder, so these two become "3" and "4".
    for (const String& name : {String("..\\..\\x.png"), String("..\\..\\x.png"), longName + ".png",
                               String("a.") + longName, String("a.b/c")}) {
      home = os::folderOf(reader.makeCachePath(name).wideView());
    }
    // All five files lie in the folder of the last call, so the calls share one folder.
    EXPECT_THAT(support::namesIn(home), testing::ElementsAre("0.png", "1.png", "2.png", "3", "4"));

    reader.addCacheFile("s\\a.txt", String(folder.write(u"copy", "cached")));
    EXPECT_EQ(readEntry(reader, "/s\\a.txt"), "cached");
  }
  EXPECT_FALSE(os::exists(home));
}

}  // namespace
}  // namespace KWXReader
