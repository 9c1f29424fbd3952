/*
 * Checks ZipWriter and ZipReader against the known archives and against copies with single fields
 * changed. The time and the random bytes come from hooks, so what is written can be compared with
 * fixed bytes. A reader stands on one entry at a time: locateEntry and goToNextEntry move it, and
 * entryName and readEntryInfo tell of the entry it stands on. ZipReader::open gives null for an
 * archive it refuses, and the code in its second argument if it is given one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <numeric>

#include "known_archives.h"
#include "kwxarchive/zip/zip_reader.h"
#include "os/hooks.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace KWXZip {
namespace {

using support::contents;
using support::writeArchive;

class Zip : public testing::Test {
 protected:
  std::unique_ptr<ZipReader> open(const std::string& bytes) {
    return ZipReader::open(folder.write(u"archive", bytes));
  }

  support::TempDir folder;
  const os::Path path = folder / u"written";
};

TEST_F(Zip, WritesTheKnownBytes) {
  // tm_mon counts from 0 and tm_year from 1900, so 10 and 106 mean November 2006. The archive
  // stores local time, whatever the time zone: 8 << 11 | 15 << 5 is 0x41E0, and the date 26 << 9 |
  // 11 << 5 | 30, with years from 1980, is 0x357E.
  std::tm local{
      .tm_min = 15, .tm_hour = 8, .tm_mday = 30, .tm_mon = 10, .tm_year = 106, .tm_isdst = -1};
  const os::ScopedHooks hooks({.now = [&] { return std::mktime(&local); },
                               .randomBytes =
                                   [](std::span<uint8_t> bytes) {
                                     std::iota(bytes.begin(), bytes.end(), 1);
                                     return true;
                                   }});
  writeArchive(path, {{"s\\a.txt", "hello"}});
  EXPECT_EQ(contents(path), helloArchive());
  writeArchive(path, {{"s\\a.txt", "hello"}}, "secret");
  EXPECT_EQ(contents(path), encryptedHelloArchive());
  writeArchive(path, {});
  EXPECT_EQ(contents(path), "(KWX V06.00)" + support::fromHex("504b0506 0000 0000 0000 0000"
                                                              "00000000 0c000000 0000"));
  EXPECT_EQ(ZipReader::open(path)->locateEntry("a"), kEndOfList);
}

TEST_F(Zip, ReportsAnEntryUnderAnySpellingOfItsName) {
  const auto zip = open(helloArchive());
  ASSERT_EQ(zip->locateEntry("/S/A.TXT"), kOk);
  ZipEntryInfo info;
  ASSERT_EQ(zip->readEntryInfo(info), kOk);
  // 12 bytes of package header, 30 of local header and 7 of name come before the data. The month
  // counts from 0, as in std::tm, but the year is given in full.
  EXPECT_EQ(info.dataOffset, 49u);
  EXPECT_THAT(info.dateTime, testing::FieldsAre(0, 15, 8, 30, 10, 2006));
  EXPECT_EQ(zip->locateEntry(std::string(255, 'n')), kEndOfList);
  EXPECT_EQ(zip->locateEntry(std::string(256, 'n')), kBadArgument);
}

TEST_F(Zip, FindsTheLastOfEqualNamesAndKeepsItsPlaceOnAMiss) {
  writeArchive(path, {{"a", ""}, {"A", ""}, {"b", ""}});
  const auto zip = ZipReader::open(path);
  ASSERT_EQ(zip->locateEntry("a"), kOk);
  // A miss leaves the reader on "A", so the next step leads to "b".
  EXPECT_EQ(zip->locateEntry("absent"), kEndOfList);
  EXPECT_EQ(zip->entryName(), "A");
  EXPECT_EQ(zip->goToNextEntry(), kOk);
  EXPECT_EQ(zip->goToNextEntry(), kEndOfList);
  EXPECT_EQ(zip->entryName(), "b");
}

TEST_F(Zip, RefusesDamagedEndRecords) {
  const std::string good = helloArchive();
  // The offset 0xFFFFFFF0 plus the directory's size 0x35 is 0x25 in 32 bits, a place inside the
  // file, so a sum formed in 32 bits would pass. 0x00020001 means 1 entry on this disk and 2 in
  // all. The 65,536 blanks are one more than the longest comment.
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"cut inside the record", good.substr(0, good.size() - 1)},
      {"unequal counts", with(good, kBothCounts, 0x00020001)},
      {"second disk", with(good, kDisk, 1)},
      {"offset and size wrap", with(good, kDirectoryOffset, 0xFFFFFFF0)},
      {"too far from the end", good + std::string(65536, ' ')},
  };
  for (const auto& [why, bytes] : cases) EXPECT_FALSE(open(bytes)) << why;
  EXPECT_TRUE(open(with(good, kCommentLength, 65535) + std::string(65535, ' ')));
  EXPECT_EQ(open(with(good, kBothCounts, 0))->goToFirstEntry(), kEndOfList);
}

// A field of the end record at its largest, with the zip64 locator before the record, stands for
// a count beyond what the record holds: a sound archive, too large to be read. Where the zip64 end
// record counts what fits, as other tools write it for exactly 65,535 entries, it is read.
TEST_F(Zip, TellsAnArchiveBeyondItsEndRecordFromADamagedOne) {
  const std::string good = helloArchive();
  const auto withLocator = [](std::string bytes) {
    return bytes.insert(bytes.rfind("PK\5\6"), "PK\6\7" + std::string(16, '\0'));
  };
  // Bytes of the zip64 records: the end record's disk, a byte that makes its directory 4 GB
  // larger, and the locator's count of disks.
  constexpr size_t kDiskOffset = 16;
  constexpr size_t kBeyondFile = 44;
  // The count of disks starts at byte 72, after the 56 bytes of the end record and 16 of the
  // locator. A 1 in its second byte makes it 0x0101, 257 disks.
  constexpr size_t kDiskCountOffset = 73;
  const auto withZip64Records = [&](uint32_t count, size_t lieAt = 0) {
    std::string records = support::fromHex(
        "504b0606 2c00000000000000 2d002d00 00000000 00000000 0000000000000000 0000000000000000"
        "3500000000000000 3800000000000000 504b0607 00000000 6d00000000000000 01000000");
    constexpr size_t kCountsOffset = 24;
    // Fills both 64-bit counts, the entries on this disk and in all. Only the low four bytes of
    // each take the value, as shifting a 32-bit number by 32 or more is undefined.
    for (size_t i = 0; i < 2 * sizeof(uint64_t); ++i) {
      records[kCountsOffset + i] = static_cast<char>(i % 8 < 4 ? count >> (8 * (i % 8)) : 0);
    }
    // Byte 0 belongs to the signature, so 0 can mean that no byte is changed.
    if (lieAt != 0) records[lieAt] = 1;
    std::string bytes = with(good, kBothCounts, 0xFFFFFFFF);
    return bytes.insert(bytes.rfind("PK\5\6"), records);
  };
  const std::tuple<const char*, std::string, int32_t> cases[] = {
      {"count", withLocator(with(good, kBothCounts, 0xFFFFFFFF)), kTooLarge},
      {"size", withLocator(with(good, kDirectorySize, 0xFFFFFFFF)), kTooLarge},
      {"offset", withLocator(with(good, kDirectoryOffset, 0xFFFFFFFF)), kTooLarge},
      {"offset without the locator", with(good, kDirectoryOffset, 0xFFFFFFFF), kFileError},
      {"locator with usual counts", withLocator(good), kOk},
      {"zip64 records that count beyond", withZip64Records(0x10000), kTooLarge},
      {"zip64 records that count what fits", withZip64Records(1), kOk},
      {"zip64 records of another disk", withZip64Records(1, kDiskOffset), kFileError},
      {"zip64 records of several disks", withZip64Records(1, kDiskCountOffset), kFileError},
      {"zip64 records of a directory beyond the file", withZip64Records(1, kBeyondFile),
       kFileError},
  };
  for (const auto& [why, bytes, code] : cases) {
    int32_t failure = kOk;
    const bool opened = ZipReader::open(folder.write(u"archive", bytes), failure) != nullptr;
    EXPECT_EQ(opened ? kOk : failure, code) << why;
  }
  const auto zip = open(withZip64Records(1));
  ASSERT_EQ(zip->locateEntry("s\\a.txt"), kOk);
  EXPECT_EQ(zip->goToNextEntry(), kEndOfList);
}

TEST_F(Zip, KeepsTheEntriesBeforeADamagedRecord) {
  writeArchive(path, {{"a", ""}, {"b", ""}});
  for (const auto& [field, code] :
       {std::pair(kCentralSignature, kMalformed), std::pair(kNameLength, kFileError)}) {
    // The last central record is changed, that of "b". 999 destroys its signature or gives it a
    // name that runs beyond the file; "a" can still be found.
    const auto zip = open(with(contents(path), field, 999));
    EXPECT_EQ(zip->goToNextEntry(), code);
    EXPECT_EQ(zip->locateEntry("b"), code);
    EXPECT_EQ(zip->locateEntry("a"), kOk);
  }
}

TEST_F(Zip, GivesNoBytesToTwoEntries) {
  writeArchive(path, {{"a", "first"}, {"b", "second"}});
  std::string bytes = contents(path);
  constexpr size_t kHeaderOffsetField = 42;
  // Points the record of "b" at the local header of "a", so that two entries claim the same bytes.
  // One byte is enough, as the offset was below 256. It is "a" that is refused, although its own
  // record is unchanged.
  bytes[bytes.rfind("PK\1\2") + kHeaderOffsetField] = kPackageHeaderSize;
  const auto zip = open(bytes);
  ZipEntryInfo info;
  EXPECT_EQ(zip->readEntryInfo(info), kMalformed);
  ASSERT_EQ(zip->goToNextEntry(), kOk);
  EXPECT_EQ(zip->readEntryInfo(info), kOk);
}

TEST_F(Zip, RefusesEntriesThatCouldNotBeFoundAgain) {
  const auto zip = ZipWriter::open(path, kFirstPackageVersion);
  EXPECT_EQ(zip->openEntry(std::string(256, 'n'), ""), kBadArgument);
  // The end record counts entries in 16 bits, so 65,535 is the most it can hold. The refused calls
  // do not spoil the archive, and close() succeeds.
  for (int entry = 0; entry < 65535; ++entry) ASSERT_EQ(zip->openEntry("n", ""), kOk);
  EXPECT_EQ(zip->openEntry("n", ""), kBadArgument);
  EXPECT_EQ(zip->close(), kOk);
}

TEST_F(Zip, LeavesAFailedEntryOutAndReportsItAtClose) {
  const auto zip = ZipWriter::open(path, kFirstPackageVersion);
  ASSERT_EQ(zip->openEntry("lost", ""), kOk);
  {
    // File operations fail only while "lost" is closed; "kept" is then written as usual, but
    // close() still reports the earlier failure.
    const os::ScopedHooks hooks({.fails = [](auto, auto) { return true; }});
    EXPECT_EQ(zip->closeEntry(), kFileError);
  }
  ASSERT_EQ(zip->openEntry("kept", ""), kOk);
  EXPECT_EQ(zip->close(), kFileError);
  EXPECT_THAT(support::entryNames(KWXUtil::String(path)), testing::ElementsAre("kept"));
}

}  // namespace
}  // namespace KWXZip
