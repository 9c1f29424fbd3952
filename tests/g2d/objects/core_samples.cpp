// The samples of metadata, framing objects, block fields and images. Block references and the
// directory depend on their place in a stream, and have tests of their own.

#include "g2d/blocks/block_fields.h"
#include "g2d/blocks/sign_data.h"
#include "g2d/framing/embed.h"
#include "g2d/framing/embedded_font.h"
#include "g2d/framing/group.h"
#include "g2d/framing/user_data.h"
#include "g2d/images/image.h"
#include "g2d/metadata/timestamp.h"
#include "samples.h"

namespace g2d_test {
namespace {

using Format = VG_Image_Format;

const VG_Guid kGuid(4294967295, 2, 3, {1, 2, 3, 4, 5, 6, 7, 0xFE});
const std::string kGuidBytes = "7B 13000000 4A01 FFFFFFFF 0200 0300 01020304050607FE 7D";
const std::string kGuidText = "\r\n   (Guid 4294967295 2 3 \r\n\t01020304050607FE )";

VG_Guid_List oneGuid() {
  VG_Guid_List list;
  EXPECT_OK(list.add(kGuid));
  return list;
}

VG_Result writeEmbed(VG_Stream_File& file) {
  VG_Embed embed;
  embed.set_mime_type("image/png;quality", file);
  embed.set_description("d", file);
  return embed.write(file);
}

VG_Password password(std::string_view text) {
  VG_Password::Value bytes{};
  std::ranges::copy(text, bytes.begin());
  return bytes;
}

// `operands` is what follows the identifier, and `text` what follows the corners.
template <class Image>
Sample image(Format format, const std::string& opening, const std::string& sizeAndCode,
             const std::string& operands, const std::string& text) {
  const VG_Color_Map map({{1, 2, 3, 4}});
  const Image sample({format, 1, 1, 7, {{1, 2}, {11, 22}}, {0x11, 0x22, 0x33, 0x44}, map});
  return {.name = opening,
          .write = inTurn(sample),
          .binary = fromHex("7B" + sizeAndCode + "0100 0100 01000000 02000000 0A000000 14000000" +
                            "07000000" + operands + "7D"),
          .ascii = "\r\n   " + opening + " 7 1,1 1,2 11,22" + text + " (4 \r\n\t11223344))",
          .canBeSkipped = false};
}

}  // namespace

std::vector<Sample> metadataSamples() {
  return {
      oneForm("title", inTurn(VG_Title("it's")), R"((Title 'it\'s'))"),
      withWideName("wide text", inTurn(VG_Author(kWide)), "(Author ", ")"),
      oneForm("comments", inTurn(VG_Comments("a")), "(Comments a)"),
      oneForm("copyright", inTurn(VG_Copyright("a")), "(Copyright a)"),
      oneForm("creator", inTurn(VG_Creator("a")), "(Creator a)"),
      oneForm("description", inTurn(VG_Description("a")), "(Description a)"),
      oneForm("keywords", inTurn(VG_Keywords("a")), "(Keywords a)"),
      oneForm("subject", inTurn(VG_Subject("a")), "(Subject a)"),
      oneForm("source", inTurn(VG_Source_Filename("a")), "(SourceFilename a)"),
      oneForm("created", inTurn(VG_Creation_Time(-7, "a b", "c")), "(Created -7 'a b' c)"),
      oneForm("modified", inTurn(VG_Modification_Time()), "(Modified 0 '' '')"),
      oneForm("source created", inTurn(VG_Source_Creation_Time()), "(SourceCreated 0 '' '')"),
      oneForm("source modified", inTurn(VG_Source_Modification_Time()), "(SourceModified 0 '' '')"),
  };
}

std::vector<Sample> framingSamples() {
  const std::string listBytes = "7B 1F000000 6801 01000000" + kGuidBytes + "7D";
  const std::string listText = "\r\n   (GuidList 1 " + kGuidText + " )";
  return {
      oneForm("group", inTurn(VG_Group_Begin("a b")), "(GroupBegin 'a b')", 55),
      oneForm("group end", inTurn(VG_Group_End()), "(GroupEnd)", 55),
      oneForm("embed", inTurn(writeEmbed), "(Embed 'image/png;quality' 'd' '' '')"),
      {"font that begins blank", inTurn(VG_Embedded_Font({257, 2, 3, {0, ')'}, {' '}, {0xAB}})),
       fromHex("7B 19000000 3E01 01010000 02 03 02000000 0029 01000000 20 01000000 AB 7D"),
       "\r\n   (Embedded_Font 257 2 3 2 " + fromHex("0029") + " 1   (1 \r\n\tAB))"},
      {"user data", inTurn(VG_UserData("a'b", {1, 2})),
       fromHex("7B 0F000000 6201 27615C276227 02000000 0102 7D"),
       "\r\n(UserData 'a\\'b' 2 \r\n\t0102 )"},
      {"GUID list", inTurn(oneGuid()), fromHex(listBytes), listText},
      {"signature", inTurn(VG_SignData(oneGuid(), {9})),
       fromHex("7B 2D000000 6601 31" + listBytes + "01000000 09 7D"),
       "\r\n(SignData 1" + listText + " 1 \r\n\t09 )", 0, 55},
      {"empty signature", inTurn(VG_SignData()), fromHex("7B 08000000 6601 30 00000000 7D"),
       "\r\n(SignData 0 0  )", 0, 55},
  };
}

std::vector<Sample> blockFieldSamples() {
  const std::string secret = "')" + std::string(30, '\0');
  return {
      {"GUID", inTurn(kGuid), fromHex(kGuidBytes), kGuidText},
      {"file time", inTurn(VG_FileTime(4294967295, 2)),
       fromHex("7B 0B000000 4D01 FFFFFFFF 02000000 7D"), "\r\n   (Time 04294967295 00000000002)"},
      {"password", inTurn(password(secret)), fromHex("7B 23000000 4B01") + secret + "}",
       "\r\n   (Psswd '" + secret + "')"},
      {"block meaning", inTurn(VG_Block_Meaning(VG_Block_Meaning::Redline)),
       fromHex("7B 05000000 4201 1000 7D"), "\r\n   (BlockMeaning 'Redline  ')"},
      {"encryption", inTurn(VG_Encryption()), fromHex("7B 05000000 4301 0100 7D"),
       "\r\n   (Encryption 'None     ')"},
      {"orientation", inTurn(VG_Orientation(VG_Orientation::Decoupled)),
       fromHex("7B 05000000 4501 0400 7D"), "\r\n   (Orientation 'Decoupled       ')"},
      {"alignment", inTurn(VG_Alignment()), fromHex("7B 05000000 4701 0004 7D"),
       "\r\n   (Alignment 'Align_None        ')"},
  };
}

std::vector<Sample> imageSamples() {
  const std::string data = "04000000 11223344";
  const std::string mapText = " \r\n(ColorMap 1\r\n\t1,2,3,4)";
  return {
      image<VG_Image>(Format::RGBA, "(Image 'RGBA'", "23000000 0700", "04000000 33221144", ""),
      image<VG_Image>(Format::Indexed, "(Image 'indexed'", "23000000 0400", data, ""),
      image<VG_Image>(Format::Mapped, "(Image 'mapped'", "28000000 0500", "01 01020304" + data,
                      mapText),
      image<VG_PNG_Group4_Image>(Format::PNG, "(Group4PNGImage 'PNG'", "23000000 0C00", data, ""),
      image<VG_PNG_Group4_Image>(Format::Group4X, "(Group4PNGImage 'group 4X'", "28000000 0D00",
                                 "01 01020304" + data, " 5" + mapText),
  };
}

}  // namespace g2d_test
