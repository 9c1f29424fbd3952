#include "g2d/images/image.h"

#include <zlib.h>

#include "g2d/images/group3x.h"
#include "support/g2d/streams.h"

namespace g2d_test {
namespace {

using File = VG_Stream_File;
using Format = VG_Image_Format;
using Bytes = std::vector<uint8_t>;

VG_Image_Value onePixel(Format format, Bytes data) {
  return {format, 1, 1, 7, {{1, 2}, {10, 20}}, std::move(data)};
}

VG_Image_Value withColors(VG_Image_Value value, size_t count) {
  value.color_map.emplace(VG_Vector<VG_RGBA32>(count));
  return value;
}

// White and then black pixels, as one row.
Bytes encodedRow(size_t white, size_t black) {
  Bytes row(bitonal_row_size(white + black));
  for (size_t column = white; column < white + black; ++column)
    row[column / 8] |= 0x80 >> column % 8;
  return encode_group3x(row, 1, white + black);
}

TEST(Group3X, EncodesRuns) {
  EXPECT_EQ(encodedRow(8, 0), (Bytes{0x64}));
  EXPECT_EQ(encodedRow(64, 0), (Bytes{0x6C}));
  EXPECT_EQ(encodedRow(65, 0), (Bytes{0x6C, 0x1C}));
  EXPECT_EQ(encodedRow(0, 8), (Bytes{0xB0, 0xA2}));

  // Every code of both colours; the sum is that of rows which agree with libtiff's encoder.
  uLong sum = 0;
  for (size_t run = 1; run < 5300; run += run < 64 ? 1 : 63) {
    const Bytes row = encodedRow(run, run);
    sum = crc32(sum, row.data(), static_cast<uInt>(row.size()));
  }
  EXPECT_EQ(sum, 0xC06AFBC8);
}

TEST(Image, TurnsBitonalIntoGroup3XAndNeverReadsIt) {
  VG_Image_Value value = withColors(onePixel(Format::Bitonal, {0x00, 0xFF}), 2);
  value.columns = 8;
  value.rows = 2;
  const VG_Image read = objectsIn<VG_Image>(written(writing(VG_Image(value)))).at(0);
  EXPECT_EQ(read.value().format, Format::Group3X);
  EXPECT_EQ(read.data(), (Bytes{0x64, 0x58, 0x51}));
  EXPECT_EQ(resultOfReading(kHeader + fromHex("7B 00000000 0200")), VG_Result::Corrupt_Data);
  EXPECT_EQ(resultOfReading(kHeader + "(Image bitonal 1 "), VG_Result::Corrupt_Data);
}

TEST(Image, WritesNothingWhenItsPartsDoNotFit) {
  VG_Image_Value shortRows = withColors(onePixel(Format::Bitonal, {0}), 2);
  shortRows.columns = 9;
  const std::pair<VG_Image_Value, VG_Result> cases[] = {
      {onePixel(Format::Mapped, {0}), VG_Result::Write_Failed},
      {withColors(onePixel(Format::Mapped, {0}), 257), VG_Result::Usage_Error},
      {withColors(onePixel(Format::Bitonal, {0}), 3), VG_Result::Usage_Error},
      {shortRows, VG_Result::Corrupt_Data},
      {onePixel(Format::RGBA, {1, 2, 3}), VG_Result::Corrupt_Data},
      {onePixel(Format::PNG, {0}), VG_Result::Internal_Error},
  };
  for (const auto& [value, result] : cases)
    EXPECT_EQ(bodyOf(writing(VG_Image(value)), {}, result), "");
  EXPECT_EQ(bodyOf(writing(VG_Image(withColors(onePixel(Format::Mapped, {0}), 65536))),
                   {.binary = false}, VG_Result::Usage_Error),
            "");
}

TEST(Image, RefusesDamagedText) {
  EXPECT_EQ(resultOfReading(kHeader + "(Image PNG 1 "), VG_Result::Bad_Opcode_Size);
  EXPECT_EQ(resultOfReading(kHeader + "(Image RGB 1 65536,1 "), VG_Result::Corrupt_Data);
  EXPECT_EQ(resultOfReading(kHeader + "(Image RGB 1 1,1 0,0 1,1 (-1 ))"), VG_Result::Corrupt_Data);
}

TEST(Image, LandsInTheSamePlaceEachTimeItIsWritten) {
  VG_Image image(onePixel(Format::JPEG, {0}));
  const auto read = objectsIn<VG_Image>(written([&](File& file) {
    file.set_transform_switch(true);
    file.transform().rotation = 90;
    VG_TRY(image.write(file));
    return image.write(file);
  }));
  ASSERT_EQ(read.size(), 2u);
  for (const VG_Image& copy : read) {
    EXPECT_EQ(copy.value().corners, (VG_Logical_Box{{INT32_MAX - 20, 1}, {INT32_MAX - 2, 10}}));
  }
}

}  // namespace
}  // namespace g2d_test
