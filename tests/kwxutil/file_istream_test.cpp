#include "kwxutil/file_istream.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace KWXUtil {
namespace {

os::StreamPtr open(os::PathView path, int mode) {
  return os::StreamPtr(FileIStream::create(String(path), mode));
}

TEST(FileIStream, WritesSeeksAndReadsToTheEnd) {
  const support::TempDir folder;
  const os::Path path = folder / u"é\U0001F600";
  const auto stream = open(path, FileIStream::kCreate);
  uint32_t count = 0;
  EXPECT_EQ(stream->Write("0123456789", 10, &count), S_OK);
  EXPECT_EQ(count, 10u);
  EXPECT_EQ(support::contents(path), "0123456789");

  uint64_t position = 0;
  EXPECT_EQ(stream->Seek(-3, os::SeekOrigin::End, &position), S_OK);
  EXPECT_EQ(position, 7u);
  char bytes[8];
  EXPECT_EQ(stream->Read(bytes, 8, &count), S_OK);
  EXPECT_EQ(std::string_view(bytes, count), "789");
  EXPECT_EQ(stream->Read(bytes, 8, &count), S_OK);
  EXPECT_EQ(count, 0u);

  EXPECT_EQ(stream->Seek(int64_t{1} << 32, os::SeekOrigin::Current, &position), S_OK);
  EXPECT_EQ(position, 0x10000000Au);
  EXPECT_EQ(stream->Seek(-1, os::SeekOrigin::Start, &position), E_FAIL);
  EXPECT_EQ(position, 0u);
}

TEST(FileIStream, ReportsAMissingFileAndAFullDevice) {
  const support::TempDir folder;
  char byte = 0;
  EXPECT_EQ(open(folder / u"missing", FileIStream::kRead)->Read(&byte, 1, nullptr), E_FAIL);
  EXPECT_EQ(open(u"/dev/full", FileIStream::kCreate)->Write(&byte, 1, nullptr), E_FAIL);
}

}  // namespace
}  // namespace KWXUtil
