/*
 * Checks the LZ and zlib forms of compressed stretches by reading hand-built bytes, comparing
 * written tokens byte for byte and reading written streams back. The fixed bytes pin the layout,
 * which round trips alone cannot, since a writer and a reader that err alike still agree. The
 * helpers frame LZ tokens as a whole stream and supply a match whose offset the caller picks.
 */
#include <zlib.h>

#include <random>

#include "g2d/compress/history_text.h"
#include "g2d/framing/unknown.h"
#include "g2d/framing/user_data.h"
#include "support/g2d/streams.h"

namespace g2d_test {
namespace {

const std::string kLzMoniker = fromHex("7B 00000000 1000");
const std::string kZlibMoniker = fromHex("7B 00000000 1100");

std::string lzStream(const std::string& version, const std::string& tokens) {
  // The token 00, no literals and no match, ends the stretch before its closing brace.
  return "(KWX V" + version + ")" + kLzMoniker + tokens + fromHex("00 7D") + kEnd;
}

std::string repeatingTitle(const char* distance) {
  // A token's low half counts literals and its high half is the match length less 3: 1B means 11
  // literals, then a match of 4.
  return "\x1B(Title abcd" + fromHex(distance) + "\x01)";
}

// Noise, runs, and repeats from near and from beyond the reach of the history.
std::vector<uint8_t> mixedData() {
  std::mt19937 random(1);
  // Starts with one byte, as a remainder by a size of 0 is undefined.
  std::vector<uint8_t> data(1, 0);
  while (data.size() < 200'000) {
    const size_t length = random() % 400;
    const size_t from = random() % data.size();
    const auto style = random() % 3;
    for (size_t i = 0; i < length; ++i) {
      // A repeat may run into bytes it has just added, since data grows with i.
      data.push_back(style == 0 ? static_cast<uint8_t>(random())
                                : data[style == 1 ? from : from + i]);
    }
  }
  return data;
}

TEST(Compression, HistoryTextNeverChanges) {
  const VG_Bytes text = VG_History_Text::whole();
  // Streams hold offsets into this text, so changing it would make existing ones decode
  // differently.
  EXPECT_EQ(text.size(), 13523u);
  EXPECT_EQ(crc32(0, text.data(), static_cast<uInt>(text.size())), 0xA7665451);
}

TEST(Compression, ReadsKnownStretches) {
  const auto zlibStream = [](const std::string& dictionary, const char* closing = "}") {
    return kHeader + kZlibMoniker +
           fromHex("78F9" + dictionary + "D308C92CC9495508C849CCD304001A0103FF") + closing + kEnd;
  };
  // The four bytes after 78F9 are the Adler-32 by which zlib identifies the preset dictionary.
  EXPECT_EQ(titlesIn(zlibStream("4602ABCE")), Texts{"Plan"});
  EXPECT_EQ(resultOfReading(zlibStream("4602ABCF")), VG_Result::Internal_Error);
  EXPECT_EQ(resultOfReading(zlibStream("4602ABCE", " ")), VG_Result::Corrupt_Data);

  // In 00.38 the offset is the distance back less 1, so 3 reaches 4 bytes back; in 00.22 it is a
  // place counted from 0, where 7 is the first a.
  EXPECT_EQ(titlesIn(lzStream("00.38", repeatingTitle("0300"))), Texts{"abcdabcd"});
  EXPECT_EQ(titlesIn(lzStream("00.22", repeatingTitle("0700"))), Texts{"abcdabcd"});
  // Seven literals that spell the start of another stretch: stretches do not nest.
  EXPECT_EQ(resultOfReading(lzStream("00.38", "\x07" + kLzMoniker)), VG_Result::Corrupt_Data);
}

TEST(Compression, RefusesMatchesOutsideTheHistory) {
  for (const auto& [version, distance] :
       {std::pair{"00.38", "FFFF"}, {"00.38", "0100"}, {"00.22", "0800"}}) {
    // FFFF reaches back past the history, 0100 gives a distance of 2 for 4 bytes, and 0800 needs
    // places 8 to 11 when only 0 to 10 are filled.
    EXPECT_EQ(resultOfReading(lzStream(version, repeatingTitle(distance))),
              VG_Result::Corrupt_Data);
  }
}

TEST(Compression, ReadsAnOperandThatStraddlesTheEndOfAStretch) {
  // The stretch holds three literals, the brace and half of the size 0B000000; the other half
  // follows uncompressed.
  const std::string stream = "(KWX V00.38)" + kLzMoniker +
                             fromHex("03 7B 0B00 00 7D 0000 4D01 0100000002000000 7D") +
                             "(Title a)" + kEnd;
  for (size_t trickle : {0, 1}) EXPECT_EQ(titlesIn(stream, trickle), Texts{"a"});
}

TEST(Compression, WritesLzTokens) {
  const auto tokensOf = [](const std::string& text) {
    const std::string stream = written([&](VG_Stream_File& file) { return file.write_text(text); },
                                       {.target = 38, .compress = true});
    const size_t start = kHeader.size() + kLzMoniker.size();
    return stream.substr(start, stream.size() - start - kEnd.size());
  };
  EXPECT_EQ(tokensOf(""), fromHex("00 7D"));
  EXPECT_EQ(tokensOf("wxyzwxyz"), "\x14wxyz" + fromHex("0300 00 7D"));
  const std::string preloaded(text_of(VG_History_Text::whole().first(273)));
  // The length is 15 + 3 + 255 = 273, and 0x34D2 is 13522, one less than the distance to the start
  // of the preloaded text.
  EXPECT_EQ(tokensOf(preloaded), fromHex("F0 FF D234 00 7D"));
}

TEST(Compression, RoundTripsMoreThanAHistoryAtEveryChangeOfFormat) {
  const std::vector<uint8_t> data = mixedData();
  for (int32_t target : {22, 36, 38, 39}) {
    SCOPED_TRACE(target);
    const std::string stream = written(writing(VG_UserData("d", data)), {target, true, true});
    // Fails if the writer finds no matches, since literals alone would not shrink the data.
    EXPECT_LT(stream.size(), data.size() * 2 / 3);
    for (size_t trickle : {0, 7}) {
      const auto read = objectsIn<VG_UserData>(stream, trickle);
      ASSERT_EQ(read.size(), 1u);
      EXPECT_TRUE(read[0].data() == data);
    }
  }
}

TEST(Compression, BeginsEveryLzStretchWithTheSameHistory) {
  const Texts titles = {"(Keywords a", "(Viewport b", std::string(60000, 'c'), "(DashPattern d"};
  for (int32_t target : {22, 38}) {
    const auto write = [&](VG_Stream_File& file) -> VG_Result {
      for (const std::string& title : titles) {
        VG_TRY(VG_Title(title.c_str()).write(file));
        const VG_Compression_Scope uncompressed(file, false);
        // Text outside compression ends the stretch, so each title begins a new one.
        VG_TRY(file.write_text(' '));
      }
      return VG_Result::Success;
    };
    EXPECT_EQ(titlesIn(written(write, {.target = target, .compress = true})), titles);
  }
}

TEST(Compression, ReadsASecondStretchAfterAnUnknownObject) {
  const std::string foreign = "(Foo 'a)' (b))";
  VG_Unknown unknown = objectsIn<VG_Unknown>(kHeader + foreign + kEnd).at(0);
  for (int32_t target : {38, 600}) {
    const std::string stream = written(
        [&](VG_Stream_File& file) {
          VG_TRY(VG_Title("one").write(file));
          VG_TRY(unknown.write(file));
          return VG_Title("two").write(file);
        },
        {target, true, true});
    // The unknown object stands uncompressed, byte for byte, between the two stretches.
    EXPECT_NE(stream.find("}" + foreign + "{"), std::string::npos);
    for (size_t trickle : {0, 1}) EXPECT_EQ(titlesIn(stream, trickle), (Texts{"one", "two"}));
  }
}

}  // namespace
}  // namespace g2d_test
