#include "g2d/attributes/object_node.h"
#include "g2d/blocks/sign_data.h"
#include "g2d/framing/embed.h"
#include "g2d/framing/embedded_font.h"
#include "g2d/framing/group.h"
#include "g2d/framing/unknown.h"
#include "g2d/framing/user_data.h"
#include "g2d/metadata/timestamp.h"
#include "g2d/state/drawing_state.h"
#include "support/g2d/streams.h"

namespace g2d_test {
namespace {

using File = VG_Stream_File;

TEST(Framing, RefusesWhatCouldNotBeReadBack) {
  const std::pair<Writing, VG_Result> cases[] = {
      {writing(VG_Title()), VG_Result::Success},
      {writing(VG_UserData(u"\u00E9", {1})), VG_Result::Usage_Error},
      {writing(VG_Embedded_Font({0x100, 1, 1})), VG_Result::Internal_Error},
      {writing(VG_Embedded_Font({1, 5, 1})), VG_Result::Internal_Error},
      {writing(VG_Group_Begin("a")), VG_Result::Usage_Error},
      {writing(VG_SignData()), VG_Result::Usage_Error},
  };
  for (const auto& [write, result] : cases) EXPECT_EQ(bodyOf(write, {}, result), "");
}

TEST(Framing, TakesSizesForClaims) {
  const char* const beforeASize[] = {
      "7B 00000000 6201 2727",                                                  // user data
      "7B 00000000 6601 30",                                                    // signature
      "7B 00000000 3E01 01000000 01 01",                                        // font
      "7B 00000000 0C00 0100 0100 0000000000000000 0000000000000000 07000000",  // image
  };
  for (const char* start : beforeASize) {
    SCOPED_TRACE(start);
    EXPECT_EQ(resultOfReading(kHeader + fromHex(start) + fromHex("FFFFFFFF")),
              VG_Result::Corrupt_Data);
    EXPECT_EQ(resultOfReading(kHeader + fromHex(start) + fromHex("FFFFFF7F 01")),
              VG_Result::End_Of_File);
  }
  EXPECT_EQ(resultOfReading(kHeader + fromHex("7B 01000000 FF7F")), VG_Result::Bad_Opcode_Size);
  EXPECT_EQ(resultOfReading(kHeader + fromHex("7B FFFFFFFF FF7F")), VG_Result::Corrupt_Data);
  EXPECT_EQ(resultOfReading(kHeader + fromHex("7B 00000000 6801 FFFFFFFF")),
            VG_Result::Internal_Error);
}

TEST(Framing, KeepsUnknownObjectsByteForByte) {
  const std::string objects[] = {
      "(Foo 'a)' (b) " + fromHex("7B 02000000 2900 2900 7D") + ")",
      "(Long " + std::string(70'000, 'x') + ")",
      fromHex("7B 73110100 FF7F") + std::string(70'000, ')') + "}",
  };
  for (const std::string& object : objects) {
    for (bool compress : {false, true}) {
      const std::string stream =
          written([&](File& file) { return file.write_text(object); }, {.compress = compress});
      EXPECT_TRUE(bodyOf(writing(objectsIn<VG_Unknown>(stream, 3).at(0))) == object);
    }
  }
}

TEST(Framing, SplitsAndEscapesTheTextsOfAnEmbed) {
  VG_Embed embed;
  const std::string stream = written([&](File& file) {
    embed.set_mime_type("image/p'ng;q = 1", file);
    embed.set_url("c:\\it's", file);
    return embed.write(file);
  });
  EXPECT_EQ(stream, kHeader + R"((Embed 'image/p\'ng;q = 1' '' '' 'c:\\it\'s' ))" + kEnd);
  const VG_Embed read = objectsIn<VG_Embed>(stream).at(0);
  EXPECT_EQ(read.mime_main_type(), "image");
  EXPECT_EQ(read.mime_subtype(), "p'ng");
  EXPECT_EQ(read.mime_options(), "q = 1");
  EXPECT_EQ(read.url(), embed.url());
}

TEST(Framing, TurnsGroupsIntoObjectNodes) {
  MemoryFile in(kBlockHeader +
                "(GroupBegin a)(GroupEnd)(GroupBegin b)(GroupBegin a)(GroupBegin '')");
  ASSERT_OK(in.open(File::Read));
  ASSERT_OK(in.readObject());
  for (int32_t number : {1, 0, 2, 1, 3}) {
    ASSERT_OK(in.readObject());
    EXPECT_EQ(in.file.current_drawing_state().get<VG_Object_Node>().number(), number);
  }
}

TEST(Metadata, GoesIntoTheDrawingInformation) {
  MemoryFile in(kHeader + "(Author x)(SourceModified 7 a '')" + kEnd);
  ASSERT_OK(in.open(File::Read));
  ASSERT_OK(in.readObject());
  VG_Drawing_State& state = in.file.current_drawing_state();
  state.drawing_info.mask = 0;
  ASSERT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  EXPECT_EQ(state.drawing_info.mask, 0x102u);
  EXPECT_EQ(state.get<VG_Author>().text(), "x");
  EXPECT_EQ(state.get<VG_Source_Modification_Time>().value().time, 7);
}

TEST(Metadata, OnlyTheCreatorCanMarkAnOldWriter) {
  const std::pair<Writing, bool> cases[] = {
      {writing(VG_Creator("a Genuine Meridax 2000i (15.05)")), true},
      {writing(VG_Creator(u"\u4E2D Genuine Meridax 2000 (T")), true},
      {writing(VG_Creator("genuine meridax 2000i (15.05")), false},
      {writing(VG_Description("Genuine Meridax 2000i (15.05")), false},
  };
  for (const auto& [write, isOld] : cases) {
    MemoryFile in(written(write));
    ASSERT_OK(in.open(File::Read));
    ASSERT_EQ(in.processAll(), VG_Result::End_Of_Stream);
    EXPECT_EQ(in.file.old_creator_switch(), isOld);
  }
}

}  // namespace
}  // namespace g2d_test
