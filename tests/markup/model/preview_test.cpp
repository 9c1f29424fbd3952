/*
 * Tests how a sheet's thumbnail is taken out of a package, or out of a single graphics stream,
 * into a temporary file. Most tests go through Preview::of, which asks for the preview by path and
 * sheet name and reads the file back at once, because the next preview may replace it. File hooks
 * make chosen operations fail, to show that a failure gives no preview instead of an older one,
 * and that a preview already extracted needs no second read.
 */
#include <zlib.h>

#include "g2d/blocks/block_ref.h"
#include "g2d/images/image.h"
#include "g2d/io/stream_file.h"
#include "markup/sheet_preview.h"
#include "model_fixture.h"
#include "os/file_system.h"
#include "os/hooks.h"
#include "os/temporary.h"

namespace {

struct Preview : ModelTest {
  std::optional<std::string> of(const std::u16string& path, const std::u16string& sheet,
                                const std::u16string& password = {}) {
    std::u16string file;
    if (!getPreviewFile(path, sheet, password, file)) return std::nullopt;
    return support::contents(file);
  }

  // The hooks act for as long as the caller keeps the returned object. The operation is captured
  // by copy, since this parameter is gone by the time a hook runs.
  static os::ScopedHooks failing(os::FileOperation failed) {
    return os::ScopedHooks(
        {.fails = [=](os::FileOperation operation, os::PathView) { return operation == failed; }});
  }

  sample::ReviewPackage package{.sheets = {{.name = u"A", .markups = {{}}, .thumbnail = "first"},
                                           {.name = u"A", .thumbnail = "second"},
                                           {.name = u"Bare", .thumbnail = ""},
                                           {.name = u"C", .thumbnail = std::string(100'000, 'c')}}};
};

TEST_F(Preview, IsTheThumbnailOfTheFirstPageOfThatName) {
  package.password = u"secret";
  const std::u16string path = write(package);
  EXPECT_EQ(of(path, u"A", u"wrong"), std::nullopt);
  EXPECT_EQ(of(path, u"A", u"secret"), "first");
  EXPECT_EQ(of(path, u"a", u"secret"), std::nullopt);
  EXPECT_EQ(of(path, u"Bare", u"secret"), std::nullopt);
  EXPECT_EQ(of(files.write(u"short", "(KWX V06"), u"A"), std::nullopt);

  // The open takes the password from the user, and the preview call is given none: it has to use
  // the one kept with the set. A path that names a set but no sheet gives no preview.
  user.passwords = {u"secret"};
  open(path);
  std::u16string file;
  EXPECT_FALSE(getSheetPreview({0}, file));
  ASSERT_TRUE(getSheetPreview({0, 3}, file));
  EXPECT_EQ(support::contents(file), package.sheets[3].thumbnail);
}

TEST_F(Preview, IsReadOnceAndNeverStandsForAnotherSheet) {
  const std::u16string path = write(package);
  std::u16string file;
  for (const auto operation : {os::FileOperation::Read, os::FileOperation::Create,
                               os::FileOperation::Write, os::FileOperation::Close}) {
    EXPECT_EQ(of(path, u"A"), "first");
    const os::ScopedHooks hooks = failing(operation);
    // Sheet A was extracted just before, so it is still served while the operation fails. Sheet C
    // needs that operation and must report failure, not hand out the file that holds A.
    EXPECT_TRUE(getPreviewFile(path, u"A", {}, file));
    EXPECT_FALSE(getPreviewFile(path, u"C", {}, file));
  }
  EXPECT_EQ(of(path, u"A"), "first");
}

// Sheet C's thumbnail takes several chunks, so that either failure comes after some are written.
TEST_F(Preview, ThatFailsHalfwayLeavesNoFile) {
  const std::u16string path = write(package);
  const std::string sound = support::contents(path);
  const std::string thumbnail = package.sheets[3].thumbnail.value();
  const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(thumbnail.data()), thumbnail.size());
  std::string damaged = sound;
  const std::string crcBytes(reinterpret_cast<const char*>(&crc), sizeof crc);
  // A zip archive can hold an entry's checksum both beside its data and in the central directory,
  // so each occurrence is altered. Advancing `at` past the altered byte moves the search on. The
  // bytes are compared in memory order, which is the archive's order on a little-endian machine.
  for (size_t at = 0; (at = damaged.find(crcBytes, at)) != damaged.npos;) damaged[at++] ^= 1;
  const os::Path previewFile = os::joinPath(os::temporaryFolder(), u"Thumbnail01.tmp");

  const std::tuple<const char*, const std::string&, int> cases[] = {
      {"the thumbnail's checksum is wrong", damaged, 0},
      {"the second write fails", sound, 2},
  };
  for (const auto& [why, bytes, failingWrite] : cases) {
    SCOPED_TRACE(why);
    files.write(u"a.kwx", sound);
    ASSERT_EQ(of(path, u"A"), "first");
    files.write(u"a.kwx", bytes);
    int writes = 0;
    const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView file) {
      // Writes to other files are not counted. The count is raised before it is compared, so a
      // failingWrite of 0 matches no write and 2 strikes the second chunk.
      return operation == os::FileOperation::Write && file == previewFile &&
             ++writes == failingWrite;
    }});
    EXPECT_EQ(of(path, u"C"), std::nullopt);
    EXPECT_GT(writes, 1);
    EXPECT_FALSE(os::exists(previewFile));
  }
  files.write(u"a.kwx", sound);
  EXPECT_EQ(of(path, u"C"), thumbnail);
}

// A thumbnail larger than any real one shows nothing, as a missing one does, and is read no
// further than that.
TEST_F(Preview, OfAThumbnailPastTheLimitIsNone) {
  package.sheets[3].thumbnail = std::string(host::kThumbnailLimit, 'c');
  package.sheets.push_back(
      {.name = u"Huge", .thumbnail = std::string(4 * host::kThumbnailLimit, 'h')});
  const std::u16string path = write(package);
  // A thumbnail of exactly the limit is still shown, so the comparison must let the limit itself
  // through.
  EXPECT_EQ(of(path, u"C"), package.sheets[3].thumbnail);
  EXPECT_FALSE(of(path, u"Huge").has_value());
  EXPECT_FALSE(os::exists(os::joinPath(os::temporaryFolder(), u"Thumbnail01.tmp")));
  EXPECT_EQ(of(path, u"A"), "first");
}

TEST_F(Preview, FollowsAPackageThatWasReplaced) {
  EXPECT_EQ(of(write(package), u"A"), "first");
  package.sheets.erase(package.sheets.begin());
  package.sheets.insert(package.sheets.begin(), {.name = u"New"});
  // The first A is gone and New stands in its place, so the name now leads to the second A. The
  // path is the same as before, and the preview extracted from the old bytes must not be given
  // again.
  EXPECT_EQ(of(write(package), u"A"), "second");
}

// A single stream of version 00.55 with one block, which holds an image of the bytes "PNG!".
std::string streamWithImage(const std::u16string& path, VG_Block_Kind kind) {
  const std::string name = os::toSystemPath(path);
  VG_Stream_File file;
  file.file_name().set_ascii(static_cast<int32_t>(name.size()), name.data());
  file.set_mode(VG_Stream_File::Write);
  file.set_target_version(55);
  VG_PNG_Group4_Image image(
      {.format = VG_Image_Format::PNG, .columns = 1, .rows = 1, .data = {'P', 'N', 'G', '!'}});
  EXPECT_EQ(file.open(), VG_Result::Success);
  EXPECT_EQ(VG_BlockRef(kind).write(file), VG_Result::Success);
  EXPECT_EQ(image.write(file), VG_Result::Success);
  EXPECT_EQ(file.close(), VG_Result::Success);
  return support::contents(path);
}

TEST_F(Preview, OfASingleStreamIsTheImageInItsThumbnailBlock) {
  const std::string stream = streamWithImage(files / u"é.kwx", VG_Block_Kind::Thumbnail);
  // The new version has five characters like the old one, so no offset in the stream moves and the
  // version is the sole difference.
  const auto ofVersion = [&](const char* version) {
    return std::string(stream).replace(stream.find("00.55"), 5, version);
  };
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {stream, "PNG!"},
      {ofVersion("05.55"), "PNG!"},
      {ofVersion("05.54"), std::nullopt},
      {streamWithImage(files / u"é.kwx", VG_Block_Kind::Preview), std::nullopt},
      {stream.substr(0, stream.find("PNG!") + 2), std::nullopt},
      {"neither a package nor a stream", std::nullopt},
  };
  // The table is complete before the first row runs, which matters because building it writes to
  // é.kwx too. The row cut two bytes into the image data must give nothing, not the half that is
  // there.
  for (const auto& [bytes, preview] : cases) {
    EXPECT_EQ(of(files.write(u"é.kwx", bytes), u""), preview) << bytes.substr(0, 12);
  }
}

}  // namespace
