#include <cmath>

#include "support/g2d/streams.h"

namespace g2d_test {
namespace {

using File = VG_Stream_File;

// Reads one operand, at once and a byte at a time, and checks the value and the byte after it.
template <class Value, class Read>
void expectOperand(const std::string& input, Read read, std::optional<Value> expected, char next) {
  for (size_t trickle : {0, 1}) {
    SCOPED_TRACE(input);
    MemoryFile in(input);
    in.trickle = trickle;
    ASSERT_OK(in.open(File::Read));
    Value value{};
    VG_Result result = VG_Result::Waiting_For_Data;
    while (result == VG_Result::Waiting_For_Data) result = std::invoke(read, in.file, value);
    ASSERT_EQ(result, expected ? VG_Result::Success : VG_Result::Corrupt_Data);
    if (!expected) continue;
    EXPECT_EQ(value, *expected);
    in.trickle = 0;
    EXPECT_OK(in.file.expect_byte(next));
  }
}

// Each input ends with the byte that must be left. No value means Corrupt_Data.
template <class Value, class Read>
void expectOperands(Read read, std::vector<std::pair<std::string, std::optional<Value>>> cases) {
  for (const auto& [input, expected] : cases) expectOperand(input, read, expected, input.back());
}

constexpr auto kCorrupt = std::nullopt;

TEST(ByteReader, ReadsIntegers) {
  expectOperands<int32_t>(&File::read_ascii_signed, {{"-12,", -12},
                                                     {fromHex("00 09") + "+7)", 7},
                                                     {"- 5 ", -5},
                                                     {"-2147483648 ", INT32_MIN},
                                                     {"4294967295 ", -1},
                                                     {"4294967296 ", kCorrupt},
                                                     {"x", kCorrupt}});
  expectOperands<uint32_t>(&File::read_ascii_unsigned,
                           {{"04294967295)", UINT32_MAX}, {"-1 ", kCorrupt}});
  expectOperands<int16_t>(&File::read_ascii_int16, {{"-32767 ", -32767}, {"-32768 ", kCorrupt}});
  expectOperands<uint16_t>(&File::read_ascii_uint16, {{"65535 ", 65535}, {"65536 ", kCorrupt}});
  expectOperands<int32_t>(&File::read_count,
                          {{fromHex("FF 21"), 255}, {fromHex("00 2C00 21"), 300}});
}

TEST(ByteReader, ReadsDoubles) {
  expectOperands<double>(&File::read_ascii_double, {{"1,5e2 ", 150.0},
                                                    {".5)", 0.5},
                                                    {"-3e-1 ", -0.3},
                                                    {"0000001E+20 ", 1e20},
                                                    {"1e999 ", HUGE_VAL},
                                                    {"1e-999 ", 0.0},
                                                    {"e5 ", kCorrupt}});
}

TEST(ByteReader, ReadsPointsAndColours) {
  expectOperands<VG_Logical_Box>(
      &File::read_ascii_box, {{"10, 20 -1,2)", {{{10, 20}, {-1, 2}}}}, {"10 ,20 1,2)", kCorrupt}});
  expectOperands<VG_RGBA32>(&File::read_ascii_rgba, {{"255,1,2,3)", {{255, 1, 2, 3}}},
                                                     {"256,0,0,0)", kCorrupt},
                                                     {"1,2,3)", kCorrupt},
                                                     {"7)", kCorrupt}});
}

TEST(ByteReader, ReadsQuotedTexts) {
  const auto read = [](File& file, std::string& text) { return file.read_quoted_string(text, 6); };
  expectOperands<std::string>(read, {{R"('it\'s'!)", "it's"},
                                     {" a\tb\"c)", "a\tb\"c"},
                                     {R"('"a (' )", "\"a ("},
                                     {"abcde ", "abcde"},
                                     {"abcdef ", kCorrupt},
                                     {"ab'c ", kCorrupt},
                                     {"a(b ", kCorrupt}});
}

TEST(ByteReader, SkipsToTheMatchingParenthesis) {
  const auto skip = [](File& file, int32_t& depth) {
    const VG_Result result = file.skip_past_matching_paren(-1);
    depth = file.paren_depth();
    return result;
  };
  expectOperands<int32_t>(skip, {{R"(word '(\'' (a \) b))!)", -1},
                                 {fromHex("7B 04000000 292929 7D") + ")!", -1},
                                 {fromHex("7B 02000000 2900 2927 7D") + ")!", -1},  // 16-bit text
                                 {fromHex("7B 00000000") + ")!", kCorrupt},
                                 {fromHex("7B FFFFFFFF") + ")!", kCorrupt}});
}

TEST(ByteReader, PutsBytesBackInFrontOfThoseThatWait) {
  MemoryFile in("abc");
  ASSERT_OK(in.open(File::Read));
  EXPECT_OK(in.file.expect_byte('a'));
  in.file.put_back('y');
  in.file.put_back('x');
  VG_Bytes bytes;
  EXPECT_OK(in.file.read_view(4, bytes));
  EXPECT_EQ(text_of(bytes), "xybc");
}

TEST(StreamString, ReadsItsThreeForms) {
  const auto read = [](File& file, VG_Stream_String& text) { return text.read(file); };
  expectOperands<VG_Stream_String>(read, {{"Plan)", "Plan"},
                                          {"'')", VG_Stream_String::empty_string},
                                          {fromHex("7B 01000000 E900 7D") + ")", u"\u00E9"},
                                          {"\"20aC00z9\")", u"\u20AC\t"},
                                          {"\"00E90\")", kCorrupt},
                                          {fromHex("7B 01000000 E900 29"), kCorrupt},
                                          {fromHex("7B FFFFFFFF"), kCorrupt}});
}

TEST(StreamString, WritesOnlyWhatItCanReadBack) {
  const auto check = [](const auto& text, bool binary, bool fits) {
    const Writing title = writing(VG_Title(text.c_str()));
    if (fits) {
      EXPECT_EQ(titlesIn(written(title, {.binary = binary})).size(), 1u);
    } else {
      bodyOf(title, {.binary = binary}, VG_Result::Usage_Error);
    }
  };
  check(std::string(65535, '\''), true, true);
  check(std::string(65536, 'a'), true, false);
  check(std::u16string(16383, u'\u00E9'), false, true);
  check(std::u16string(16384, u'\u00E9'), false, false);
  check(std::u16string(70000, u'\u00E9'), true, true);
}

TEST(StreamString, ComparesFormsAsWellAsCharacters) {
  EXPECT_NE(VG_Stream_String(), VG_Stream_String::empty_string);
  EXPECT_NE(VG_Stream_String("\xE9"), VG_Stream_String(u"\u00E9"));
  EXPECT_EQ(VG_Stream_String("abc"), VG_Stream_String(u"abc"));
  EXPECT_NE(VG_Stream_String("ABC"), VG_Stream_String("abc"));
  EXPECT_TRUE(VG_Stream_String("ABC").equals_ignore_case("abc"));
  EXPECT_EQ(VG_Stream_String("\xE9").wide_view(), u"\u00E9");
}

TEST(ByteWriter, QuotesWhatWouldNotReadBackBare) {
  const std::pair<const char*, std::string> cases[] = {
      {"Arial", "Arial"}, {"a b", "'a b'"}, {nullptr, "''"},
      {"\"a", "'\"a'"},   {"\ta", "'\ta'"}, {R"(it's\)", R"('it\'s\\')"}};
  for (const auto& row : cases) {
    EXPECT_EQ(bodyOf([&](File& file) { return file.write_quoted_string(row.first); }), row.second);
  }
}

TEST(ByteWriter, FormatsNumbers) {
  EXPECT_EQ(bodyOf([](File& file) {
              VG_TRY(file.write_ascii_signed_6(-42));
              return file.write_text(' ', VG_Fixed{-5}, ' ', VG_Fixed{-1234.5678}, ' ', 1.0 / 3,
                                     ' ', 1e20, ' ', VG_Logical_Point{INT32_MIN, INT32_MIN});
            }),
            "   -42 -0000000005 -0001234.57 0.33333333333 1e+20 -2147483648,-2147483648");
}

TEST(ByteWriter, WritesOnlyCountsThatFit) {
  const auto count = [](int32_t n) { return [n](File& file) { return file.write_count(n); }; };
  EXPECT_EQ(bodyOf(count(255)), fromHex("FF"));
  EXPECT_EQ(bodyOf(count(256)), fromHex("00 0000"));
  EXPECT_EQ(bodyOf(count(65791)), fromHex("00 FFFF"));
  for (int32_t n : {0, 65792}) EXPECT_EQ(bodyOf(count(n), {}, VG_Result::Usage_Error), "");
}

TEST(ByteWriter, BreaksHexDataIntoLines) {
  const Writing write = [](File& file) {
    return file.write_hex_data(std::vector<uint8_t>(31, 0xAA));
  };
  EXPECT_EQ(bodyOf(write), "\t" + std::string(60, 'A') + "\tAA");
  EXPECT_EQ(bodyOf(write, {.binary = false}), "\r\n\t" + std::string(60, 'A') + "\r\n\tAA");
}

TEST(ByteWriter, PutsBlueFirstForOldTargets) {
  const Writing write = [](File& file) { return file.write_rgba({1, 2, 3, 4}); };
  EXPECT_EQ(bodyOf(write, {.target = 33}), fromHex("01 02 03 04"));
  EXPECT_EQ(bodyOf(write, {.target = 32}), fromHex("03 02 01 04"));
}

TEST(Transform, RotatesClampsAndWraps) {
  const VG_Logical_Point point{1, -2};
  EXPECT_EQ(transform_point(point, {{10, 0}, 2.5, 1e300, 0}), (VG_Logical_Point{12, INT32_MIN}));
  EXPECT_EQ(transform_point(point, {.rotation = 90}), (VG_Logical_Point{INT32_MIN + 1, 1}));
  EXPECT_EQ(transform_point(point, {.rotation = 270}), (VG_Logical_Point{-2, INT32_MAX - 1}));
  EXPECT_THROW(transform_point(point, {.rotation = 45}), VG_Result);
}

}  // namespace
}  // namespace g2d_test
