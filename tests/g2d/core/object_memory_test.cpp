// The bound on what one object may take while it is read.

#include <zlib.h>

#include "support/g2d/streams.h"

namespace g2d_test {
namespace {

constexpr size_t kBound = 64 * 1024;
// Comfortably beyond the bound, whatever the form of the value.
constexpr size_t kBeyond = 3 * kBound;

std::string le32(size_t value) {
  std::string bytes(4, '\0');
  for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string repeated(const std::string& unit, size_t times) {
  std::string text;
  text.reserve(unit.size() * times);
  for (size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// One object, in the form that a stream holds it.
struct Shape {
  const char* what;
  std::string object;
};

std::vector<Shape> largeObjects() {
  const std::string zeros(kBeyond, '\0');
  const size_t points = kBeyond / sizeof(VG_Logical_Point);
  return {
      {"ASCII polygon", "P " + std::to_string(points) + repeated(" 1,2", points)},
      {"ASCII unknown", "(Unknown " + std::string(kBeyond, 'a') + ")"},
      {"binary unknown",
       "{" + le32(2 + kBeyond) + fromHex("FF7F") + std::string(kBeyond - 1, 'a') + "}"},
      {"binary user data",
       "{" + le32(2 + 2 + 4 + kBeyond + 1) + fromHex("6201 2727") + le32(kBeyond) + zeros + "}"},
      {"hexadecimal user data",
       "(UserData '' " + std::to_string(kBeyond) + " " + repeated("00", kBeyond) + ")"},
      {"RGBA image", "{" + le32(2 + 24 + 4 + kBeyond + 1) + fromHex("0700") + fromHex("0001") +
                         fromHex("0001") + std::string(16, '\0') + le32(7) + le32(kBeyond) + zeros +
                         "}"},
      {"16-bit title", "(Title {" + le32(kBeyond / 2) + zeros + "})"},
      {"binary contour set", "k" + fromHex("60") + repeated(fromHex("00 0000"), 96) +
                                 std::string(96 * 256 * sizeof(VG_Logical_Point), '\0')},
      {"number of many digits", "(PlotInfo show 0 mm " + std::string(kBeyond, '1') +
                                    " 297 1 2 3 4 ((1 2 3)(4 5 6)(7 8 9)))"},
  };
}

std::string zlibStretch(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  EXPECT_EQ(
      compress(reinterpret_cast<Bytef*>(packed.data()), &size,
               reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size())),
      Z_OK);
  packed.resize(size);
  return fromHex("7B 00000000 1100") + packed + "}";
}

VG_Result resultWithBound(const std::string& stream, size_t bound, size_t trickle = 0) {
  MemoryFile in(stream);
  in.trickle = trickle;
  in.file.set_object_memory_limit(bound);
  VG_TRY(in.open(VG_Stream_File::Read));
  return in.processAll();
}

TEST(ObjectMemory, RefusesAnObjectBeyondTheBoundAndReadsOneWithinIt) {
  ASSERT_EQ(VG_Stream_File().object_memory_limit(), size_t{256} << 20);
  for (const auto& [what, object] : largeObjects()) {
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(what) + (compressed ? " compressed" : " plain"));
      const std::string stream =
          kHeader + (compressed ? zlibStretch(object) : object) + "(Title after)" + kEnd;
      for (const size_t trickle : {0, 4093}) {
        EXPECT_EQ(resultWithBound(stream, kBound, trickle), VG_Result::Out_Of_Memory);
        EXPECT_EQ(resultWithBound(stream, 2 * kBeyond, trickle), VG_Result::End_Of_Stream);
      }
      EXPECT_EQ(resultOfReading(stream), VG_Result::End_Of_Stream);
    }
  }
}

TEST(ObjectMemory, CountsEachObjectOnItsOwn) {
  const std::string half = "P 2000" + repeated(" 1,2", 2000);
  const std::string stream = kHeader + zlibStretch(repeated(half, 40)) + kEnd;
  for (const size_t trickle : {0, 7})
    EXPECT_EQ(resultWithBound(stream, kBound, trickle), VG_Result::End_Of_Stream);
}

TEST(ObjectMemory, KeepsTheBoundFromOneStreamToTheNext) {
  const std::string stream = kHeader + largeObjects()[0].object + kEnd;
  MemoryFile in(stream);
  in.file.set_object_memory_limit(kBound);
  for (int open = 0; open < 2; ++open) {
    ASSERT_OK(in.open(VG_Stream_File::Read));
    EXPECT_EQ(in.processAll(), VG_Result::Out_Of_Memory);
    EXPECT_OK(in.file.close());
  }
}

TEST(ObjectMemory, TakesATruncatedSizeForAClaim) {
  // The size is past the bound, but its bytes never come: the stream simply ends.
  EXPECT_EQ(
      resultWithBound(kHeader + fromHex("7B 00000000 6201 2727") + le32(size_t{1} << 30) + "ab",
                      4 * kBound),
      VG_Result::End_Of_File);
}

}  // namespace
}  // namespace g2d_test
