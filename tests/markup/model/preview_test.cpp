#include "markup/sheet_preview.h"
#include "model_fixture.h"
#include "os/hooks.h"

namespace {

struct Preview : ModelTest {
  std::optional<std::string> of(const std::u16string& path, const std::u16string& sheet,
                                const std::u16string& password = {}) {
    std::u16string file;
    if (!getPreviewFile(path, sheet, password, file)) return std::nullopt;
    return support::contents(file);
  }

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
    EXPECT_TRUE(getPreviewFile(path, u"A", {}, file));
    EXPECT_FALSE(getPreviewFile(path, u"C", {}, file));
  }
  EXPECT_EQ(of(path, u"A"), "first");
}

}  // namespace
