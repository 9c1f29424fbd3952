// The bounds on what one object, and what one stream, may take while they are read.

#include <sys/mman.h>
#include <zlib.h>

#include "g2d/attributes/font.h"
#include "g2d/attributes/font_extension.h"
#include "g2d/attributes/layer.h"
#include "g2d/attributes/object_node.h"
#include "g2d/attributes/url.h"
#include "g2d/attributes/viewport.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/trusted_font_list.h"
#include "g2d/definitions/units.h"
#include "g2d/drawables/contour_set.h"
#include "g2d/drawables/polyline.h"
#include "g2d/drawables/text.h"
#include "g2d/framing/group.h"
#include "g2d/framing/unknown.h"
#include "g2d/framing/user_data.h"
#include "g2d/metadata/informational.h"
#include "g2d/metadata/timestamp.h"
#include "g2d/state/drawing_state.h"
#include "support/g2d/streams.h"
#include "support/heap/heap_counter.h"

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

std::string le16(size_t value) { return le32(value).substr(0, 2); }

// A binary count: one byte, or a zero and the excess over 256.
std::string countOf(size_t count) {
  return count > 0 && count < 256 ? std::string(1, static_cast<char>(count))
                                  : std::string(1, '\0') + le16(count - 256);
}

// One object, in the form that a stream holds it.
struct Shape {
  const char* what;
  std::string object;
  bool inChunks = false;  // Its value is read a chunk at a time.
};

// Objects whose values take more than `beyond` bytes, beyond the bound in the tests.
std::vector<Shape> largeObjects(size_t beyond = kBeyond) {
  const std::string zeros(beyond, '\0');
  const size_t points = beyond / sizeof(VG_Logical_Point);
  const size_t contours = points / 256;
  return {
      {"ASCII polygon", "P " + std::to_string(points) + repeated(" 1,2", points)},
      {"ASCII unknown", "(Unknown " + std::string(beyond, 'a') + ")"},
      {"binary unknown",
       "{" + le32(2 + beyond) + fromHex("FF7F") + std::string(beyond - 1, 'a') + "}", true},
      {"binary user data",
       "{" + le32(2 + 2 + 4 + beyond + 1) + fromHex("6201 2727") + le32(beyond) + zeros + "}",
       true},
      {"hexadecimal user data",
       "(UserData '' " + std::to_string(beyond) + " " + repeated("00", beyond) + ")"},
      {"RGBA image",
       "{" + le32(2 + 24 + 4 + beyond + 1) + fromHex("0700") + fromHex("0001") + fromHex("0001") +
           std::string(16, '\0') + le32(7) + le32(beyond) + zeros + "}",
       true},
      {"16-bit title", "(Title {" + le32(beyond / 2) + zeros + "})", true},
      {"binary contour set",
       "k" + countOf(contours) + repeated(countOf(256), contours) +
           std::string(contours * 256 * sizeof(VG_Logical_Point), '\0'),
       true},
      // Lists of many short items, each counted as the list's.
      {"trusted font list", "(TrustedFontList " + repeated("'a' ", beyond / 64) + ")"},
      {"URL items", "(URL (1 'a' 'b')" + repeated(" 1", beyond / 64) + ")"},
      {"number of many digits",
       "(PlotInfo show 0 mm " + std::string(beyond, '1') + " 297 1 2 3 4 ((1 2 3)(4 5 6)(7 8 9)))"},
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
  for (const auto& [what, object, inChunks] : largeObjects()) {
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(what) + (compressed ? " compressed" : " plain"));
      const std::string stream =
          kHeader + (compressed ? zlibStretch(object) : object) + "(Title after)" + kEnd;
      for (const size_t trickle : {0, 4093}) {
        EXPECT_EQ(resultWithBound(stream, kBound, trickle), VG_Result::Out_Of_Memory);
        EXPECT_EQ(resultWithBound(stream, 2 * kBeyond, trickle), VG_Result::End_Of_Stream);
        EXPECT_EQ(resultWithBound(stream, SIZE_MAX, trickle), VG_Result::End_Of_Stream);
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

TEST(ObjectMemory, RefusesAValueBeyondTheBoundBeforeItsBytesAreHeld) {
  constexpr size_t kLargeBound = size_t{4} << 20;
  for (const auto& [what, object, inChunks] : largeObjects(kLargeBound + kLargeBound / 2)) {
    if (!inChunks) continue;
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(what) + (compressed ? " compressed" : " plain"));
      MemoryFile in(kHeader + (compressed ? zlibStretch(object) : object) + kEnd);
      in.file.set_object_memory_limit(kLargeBound);
      ASSERT_OK(in.open(VG_Stream_File::Read));
      const support::HeapPeak peak;
      EXPECT_EQ(in.processAll(), VG_Result::Out_Of_Memory);
      // What a read takes at once is a chunk or two, however far the value's bytes reach.
      EXPECT_LT(peak.rise(), kLargeBound / 8);
    }
  }
}

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Bytes that differ from their neighbours, so that a chunk out of place shows.
std::string varied(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST(ObjectMemory, ReadsAValueOfManyChunksWholeHoweverItsBytesArrive) {
  const size_t size = 3 * VG_Byte_Source::kChunkSize + 3;
  const std::string bytes = varied(size);
  const std::string unknown = "{" + le32(2 + size) + fromHex("FF7F") + bytes.substr(1) + "}";
  const std::string userData =
      "{" + le32(2 + 2 + 4 + size + 1) + fromHex("6201 2727") + le32(size) + bytes + "}";
  const std::string title = "(Title {" + le32(size / 2) + bytes.substr(0, size / 2 * 2) + "})";
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                     static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  const size_t points = size / sizeof(VG_Logical_Point);
  const std::string contour =
      "k" + countOf(1) + countOf(points) + bytes.substr(0, points * sizeof(VG_Logical_Point));
  std::vector<VG_Logical_Point> sums;
  for (VG_Logical_Point last; sums.size() < points;) {
    const auto* delta = reinterpret_cast<const uint8_t*>(&bytes[sums.size() * 8]);
    sums.push_back(last = last + VG_Logical_Point{load_binary<int32_t>(delta),
                                                  load_binary<int32_t>(delta + 4)});
  }

  for (const bool compressed : {false, true}) {
    for (const size_t trickle : {0, 7, 4093}) {
      SCOPED_TRACE(testing::Message()
                   << (compressed ? "compressed" : "plain") << ", trickle " << trickle);
      const auto stream = [&](const std::string& object) {
        return kHeader + (compressed ? zlibStretch(object) : object) + kEnd;
      };
      const auto unknowns = objectsIn<VG_Unknown>(stream(unknown), trickle);
      ASSERT_EQ(unknowns.size(), 1U);
      EXPECT_EQ(asText(unknowns[0].bytes()), unknown);
      const auto data = objectsIn<VG_UserData>(stream(userData), trickle);
      ASSERT_EQ(data.size(), 1U);
      EXPECT_EQ(asText(data[0].data()), bytes);
      const auto titles = objectsIn<VG_Title>(stream(title), trickle);
      ASSERT_EQ(titles.size(), 1U);
      EXPECT_TRUE(titles[0].text().wide_view() == units);
      const auto sets = objectsIn<VG_Contour_Set>(stream(contour), trickle);
      ASSERT_EQ(sets.size(), 1U);
      EXPECT_TRUE(std::ranges::equal(sets[0].points(), sums));
    }
  }
}

// Streams each of whose objects adds to what the stream keeps: an entry of a list, or a value of a
// member of its drawing state. Unbounded, they hold several times `bound`.
std::vector<Shape> growingStreams(size_t bound) {
  const size_t mentions = bound / 25;
  std::string new_layers;
  for (size_t number = 1; number <= mentions; ++number) new_layers += "\xAC" + countOf(number);
  const std::string value = "{" + le32(bound / 8) + std::string(bound / 4, 'v') + "}";
  std::string members;
  for (const char* member : {"Title", "Author", "Comments", "Description", "Keywords", "Subject",
                             "Copyright", "Creator", "SourceFilename"}) {
    members += "(" + std::string(member) + " " + value + ")";
  }
  // A group's name stands in the object, in the node list and in the current node at once.
  const size_t units = bound / 3;
  const std::string long_group = "(GroupBegin {" + le32(units) + std::string(2 * units, 'g') + "})";
  std::string new_views;
  for (size_t view = 0; view < mentions; ++view) {
    new_views += "(NamedView 0,0 1,1 v" + std::to_string(view) + ")";
  }
  return {
      {"layers named by turns", repeated("(Layer 1 a)(Layer 2 b)", mentions / 2)},
      {"a layer renamed by turns", repeated("(Layer 1 a)(Layer 1 b)", mentions / 2)},
      {"bare mentions of new layers", new_layers},
      {"object nodes named by turns", repeated("(Node 1 a)(Node 2 b)", mentions / 2)},
      {"named views of new names", new_views},
      {"URL links by turns under one index", repeated("(URL (4 a n))(URL (4 b n))", mentions / 2)},
      {"large values of many members", members},
      {"a group named at length", long_group + "(GroupEnd)"},
  };
}

TEST(StreamMemory, RefusesAStreamThatHoldsMoreThanTheBound) {
  ASSERT_EQ(VG_Stream_File().stream_memory_limit(), size_t{256} << 20);
  constexpr size_t kStreamBound = size_t{1} << 20;
  for (const auto& [what, objects, inChunks] : growingStreams(kStreamBound)) {
    SCOPED_TRACE(what);
    MemoryFile in(kHeader + zlibStretch(objects) + kEnd);
    in.file.set_stream_memory_limit(kStreamBound);
    // The bound is a setting, so it holds for the next stream too.
    for (int open = 0; open < 2; ++open) {
      ASSERT_OK(in.open(VG_Stream_File::Read));
      const support::HeapPeak peak;
      EXPECT_EQ(in.processAll(), VG_Result::Out_Of_Memory);
      EXPECT_LT(peak.rise(), 2 * kStreamBound);
      EXPECT_OK(in.file.close());
    }
    in.file.set_stream_memory_limit(64 * kStreamBound);
    ASSERT_OK(in.open(VG_Stream_File::Read));
    const support::HeapPeak peak;
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
    EXPECT_GT(peak.rise(), 2 * kStreamBound);
  }
}

// A writer names a layer once, and mentions it by its number after that, which adds no entry. A
// view defined again, or a link that the writer has no table for, goes out in full each time, and
// the reader holds it once.
TEST(StreamMemory, ReadsAStreamThatAWriterMadeOfManyMentions) {
  constexpr size_t kStreamBound = 64 * 1024;
  const auto urlOf = [](int32_t index, const char* address) {
    VG_URL url;
    EXPECT_OK(url.add_item(index, address, "n"));
    return url;
  };
  const VG_URL links[] = {urlOf(1, "http://a"), urlOf(2, "http://b")};
  const VG_Logical_Point segment[] = {{0, 0}, {10, 10}};
  const std::vector<std::pair<const char*, std::function<VG_Result(VG_Stream_File&, int)>>>
      mentions = {
          {"layers by turns",
           [](VG_Stream_File& file, int mention) {
             return VG_Layer(1 + mention % 2, mention % 2 == 0 ? "a" : "b").write(file);
           }},
          {"one named view written again and again",
           [](VG_Stream_File& file, int) {
             return VG_Named_View({{0, 0}, {1, 1}}, "home").write(file);
           }},
          {"links by turns through the drawing state",
           [&](VG_Stream_File& file, int mention) {
             file.desired_drawing_state().change<VG_URL>() = links[mention % 2];
             return VG_Polyline(VG_Points(segment)).write(file);
           }},
      };
  for (const auto& [what, mention] : mentions) {
    SCOPED_TRACE(what);
    const std::string stream = written(
        [&](VG_Stream_File& file) -> VG_Result {
          for (int count = 0; count < 100'000; ++count) VG_TRY(mention(file, count));
          return VG_Result::Success;
        },
        {.compress = true});
    MemoryFile in(stream);
    in.file.set_stream_memory_limit(kStreamBound);
    ASSERT_OK(in.open(VG_Stream_File::Read));
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  }
}

VG_Viewport viewportOf(size_t points, int32_t y) {
  const std::vector<VG_Logical_Point> outline(points, VG_Logical_Point{0, y});
  return {"clip", VG_Contour_Set({static_cast<int32_t>(points)}, VG_Points(outline))};
}

// A viewport stays in the drawing state for as long as it clips, beside the one being read.
TEST(StreamMemory, ReadsViewportsInTurnOfAQuarterOfTheBound) {
  constexpr size_t kStreamBound = size_t{1} << 20;
  const size_t points = (kStreamBound / 4 - kStreamBound / 64) / sizeof(VG_Logical_Point);
  const VG_Logical_Point segment[] = {{0, 0}, {10, 10}};
  const std::string stream = written(
      [&](VG_Stream_File& file) -> VG_Result {
        for (int32_t turn = 0; turn < 4; ++turn) {
          file.desired_drawing_state().change<VG_Viewport>() = viewportOf(points, turn % 2);
          VG_TRY(VG_Polyline(VG_Points(segment)).write(file));
        }
        return VG_Result::Success;
      },
      {.compress = true});
  MemoryFile in(stream);
  in.file.set_stream_memory_limit(kStreamBound);
  ASSERT_OK(in.open(VG_Stream_File::Read));
  EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
}

// One object of each kind whose size grows with `size`, written on its own.
struct Sized_Kind {
  const char* what;
  std::function<VG_Result(VG_Stream_File&, size_t)> write;
};

std::vector<Sized_Kind> sizedKinds() {
  const auto pointsOf = [](size_t size) {
    return std::vector<VG_Logical_Point>(size, VG_Logical_Point{1, 1});
  };
  return {
      {"polyline", [=](VG_Stream_File& file,
                       size_t size) { return VG_Polyline(VG_Points(pointsOf(size))).write(file); }},
      {"contour set",
       [=](VG_Stream_File& file, size_t size) {
         const auto points = pointsOf(size);
         return VG_Contour_Set({static_cast<int32_t>(size)}, VG_Points(points)).write(file);
       }},
      {"viewport, through the drawing state",
       [](VG_Stream_File& file, size_t size) {
         file.desired_drawing_state().change<VG_Viewport>() = viewportOf(size, 0);
         const VG_Logical_Point segment[] = {{0, 0}, {10, 10}};
         return VG_Polyline(VG_Points(segment)).write(file);
       }},
      {"user data",
       [](VG_Stream_File& file, size_t size) {
         return VG_UserData("d", std::vector<uint8_t>(size, 'x')).write(file);
       }},
  };
}

struct Writing_Outcome {
  VG_Result result;
  VG_Result closed;
  std::string bytes;
};

Writing_Outcome writeAtBound(const Sized_Kind& kind, size_t size, size_t bound) {
  MemoryFile out;
  out.file.set_stream_memory_limit(bound);
  EXPECT_OK(out.open(VG_Stream_File::Write));
  const VG_Result result = kind.write(out.file, size);
  const size_t before = out.bytes.size();
  const VG_Result closed = out.file.close();
  if (result != VG_Result::Success) {
    EXPECT_EQ(out.bytes.size() - before, kEnd.size());
  }
  return {result, closed, out.bytes};
}

// The writer asks, before the first byte of each object, what a reader at the bound would claim
// for it; the largest object of each kind that it writes reads back, and the next size is refused
// with nothing of it written. A smaller bound than the default stands for it.
TEST(StreamMemory, WritesOnlyObjectsThatAReaderAtTheBoundTakes) {
  constexpr size_t kStreamBound = size_t{1} << 20;
  for (const Sized_Kind& kind : sizedKinds()) {
    SCOPED_TRACE(kind.what);
    size_t taken = 1;
    size_t refused = kStreamBound;
    ASSERT_OK(writeAtBound(kind, taken, kStreamBound).result);
    ASSERT_EQ(writeAtBound(kind, refused, kStreamBound).result, VG_Result::Usage_Error);
    while (refused - taken > 1) {
      const size_t middle = taken + (refused - taken) / 2;
      (writeAtBound(kind, middle, kStreamBound).result == VG_Result::Success ? taken : refused) =
          middle;
    }
    const Writing_Outcome largest = writeAtBound(kind, taken, kStreamBound);
    EXPECT_OK(largest.closed);
    MemoryFile in(largest.bytes);
    in.file.set_stream_memory_limit(kStreamBound);
    ASSERT_OK(in.open(VG_Stream_File::Read));
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
    // What the writer leaves aside is a small part of what the reader takes.
    MemoryFile twice(writeAtBound(kind, taken + taken / 8, 2 * kStreamBound).bytes);
    twice.file.set_stream_memory_limit(kStreamBound);
    ASSERT_OK(twice.open(VG_Stream_File::Read));
    EXPECT_EQ(twice.processAll(), VG_Result::Out_Of_Memory);
    const Writing_Outcome next = writeAtBound(kind, refused, kStreamBound);
    EXPECT_EQ(next.result, VG_Result::Usage_Error);
    EXPECT_OK(next.closed);
  }
}

// At the default bound: a drawable of more points than a reader takes, which the writer refuses
// without reading them. They stand on pages that are never touched.
TEST(StreamMemory, RefusesAtTheDefaultBoundADrawableBeyondWhatAReaderTakes) {
  constexpr size_t kPoints = VG_Byte_Source::kDefaultStreamMemoryLimit / sizeof(VG_Logical_Point);
  constexpr size_t kSize = (kPoints + 1) * sizeof(VG_Logical_Point);
  void* pages = mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  const VG_Points points(static_cast<const VG_Logical_Point*>(pages), kPoints + 1);
  EXPECT_EQ(bodyOf([&](VG_Stream_File& file) { return VG_Polyline(points, false).write(file); }, {},
                   VG_Result::Usage_Error),
            "");
  munmap(pages, kSize);
}

// A writer that keeps defining new entries of a list is refused at last, before the first byte of
// the entry; the stream that it closes then reads at the bound.
TEST(StreamMemory, ReadsWhatAWriterDefinedUntilItWasRefused) {
  constexpr size_t kStreamBound = size_t{1} << 20;
  const VG_Logical_Point segment[] = {{0, 0}, {10, 10}};
  const std::vector<std::pair<const char*, std::function<VG_Result(VG_Stream_File&, int32_t)>>>
      definitions = {
          {"layers",
           [](VG_Stream_File& file, int32_t entry) {
             return VG_Layer(entry + 1, ("layer " + std::to_string(entry)).c_str()).write(file);
           }},
          {"named views",
           [](VG_Stream_File& file, int32_t entry) {
             return VG_Named_View({{0, 0}, {1, 1}}, ("view " + std::to_string(entry)).c_str())
                 .write(file);
           }},
          {"links through the drawing state",
           [&](VG_Stream_File& file, int32_t entry) {
             VG_URL url;
             VG_TRY(url.add_item(entry, ("http://" + std::to_string(entry)).c_str(), "n"));
             file.desired_drawing_state().change<VG_URL>() = url;
             return VG_Polyline(VG_Points(segment)).write(file);
           }},
      };
  // Defines entries from `first` on until one is refused, and closes.
  const auto fill = [&](MemoryFile& out, const auto& define, int32_t& entry) {
    const int32_t first = entry;
    VG_Result result;
    for (; entry < 1'000'000 && (result = define(out.file, entry)) == VG_Result::Success; ++entry)
      ;
    EXPECT_EQ(result, VG_Result::Usage_Error);
    EXPECT_GT(entry - first, 500);
    // A link refused stays desired, and would be refused again at the end.
    out.file.desired_drawing_state().change<VG_URL>() = VG_URL();
    EXPECT_OK(out.file.close());
  };
  const auto readsAtTheBound = [&](const std::string& bytes, VG_Stream_File::Mode mode) {
    MemoryFile in(bytes);
    in.file.set_stream_memory_limit(kStreamBound);
    EXPECT_OK(in.open(mode));
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  };
  for (const auto& [what, define] : definitions) {
    SCOPED_TRACE(what);
    for (const bool binary : {true, false}) {
      MemoryFile out;
      out.file.set_stream_memory_limit(kStreamBound);
      out.file.set_binary_switch(binary);
      ASSERT_OK(out.open(VG_Stream_File::Write));
      int32_t entry = 0;
      fill(out, define, entry);
      readsAtTheBound(out.bytes, VG_Stream_File::Read);
    }
    // A block stream, filled, and then filled again by an append, which counts what it read.
    MemoryFile blocks;
    blocks.file.set_stream_memory_limit(kStreamBound / 2);
    blocks.file.set_target_version(55);
    ASSERT_OK(blocks.open(VG_Stream_File::Block_Write));
    int32_t entry = 0;
    fill(blocks, define, entry);
    MemoryFile appended(blocks.bytes);
    appended.file.set_stream_memory_limit(kStreamBound);
    appended.file.set_target_version(55);
    ASSERT_OK(appended.open(VG_Stream_File::Block_Append));
    fill(appended, define, entry);
    readsAtTheBound(appended.bytes, VG_Stream_File::Read);
    readsAtTheBound(appended.bytes, VG_Stream_File::Block_Read);
  }
}

// Texts and names in the long form have no bound of their own: the writer counts what a reader
// claims for each, so that each alone, and all of them in one stream, close in a stream that reads
// at the bound.
TEST(StreamMemory, ReadsTheLongTextsThatAWriterTook) {
  constexpr size_t kStreamBound = size_t{1} << 20;
  const std::u16string wide(kStreamBound / 8, u'\x4e2d');
  VG_Stream_String text;
  text.set_wide(static_cast<int32_t>(wide.size()), wide.data());
  const std::vector<std::function<VG_Result(VG_Stream_File&)>> objects = {
      [&](VG_Stream_File& file) { return VG_Title(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Author(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Comments(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Copyright(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Creator(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Description(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Keywords(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Source_Filename(text).write(file); },
      [&](VG_Stream_File& file) { return VG_Subject(text).write(file); },
      [&](VG_Stream_File& file) {
        return VG_Text({0, 0}, text).write(file);
      },
      [&](VG_Stream_File& file) { return VG_Layer(1, text).write(file); },
      [&](VG_Stream_File& file) { return VG_Object_Node(1, text).write(file); },
      [&](VG_Stream_File& file) { return VG_Group_Begin(text).write(file); },
      [&](VG_Stream_File& file) {
        return VG_Named_View({{0, 0}, {1, 1}}, text).write(file);
      },
      [&](VG_Stream_File& file) {
        return VG_Font(text, false, false, false, 0, 0, 0, 10, 0, 1024, 0, 0, 0).write(file);
      },
      [&](VG_Stream_File& file) { return VG_Font_Extension(text, text).write(file); },
      [&](VG_Stream_File& file) { return VG_Units(text, VG_Matrix()).write(file); },
      [&](VG_Stream_File& file) { return VG_Creation_Time(1, text, text).write(file); },
      [&](VG_Stream_File& file) {
        VG_Trusted_Font_List fonts;
        for (int i = 0; i < 64; ++i) VG_TRY(fonts.add({std::string(32 * 1024, 'f').c_str()}));
        return fonts.write(file);
      },
  };
  // Writes the objects from `first` to `last` in one stream, and reads what it closed.
  const auto readsWhatWasTaken = [&](size_t first, size_t last) {
    MemoryFile out;
    out.file.set_stream_memory_limit(kStreamBound);
    ASSERT_OK(out.open(VG_Stream_File::Write));
    for (size_t i = first; i <= last; ++i) {
      const VG_Result result = objects[i](out.file);
      EXPECT_TRUE(result == VG_Result::Success || result == VG_Result::Usage_Error) << i;
    }
    ASSERT_OK(out.file.close());
    MemoryFile in(out.bytes);
    in.file.set_stream_memory_limit(kStreamBound);
    ASSERT_OK(in.open(VG_Stream_File::Read));
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream) << first << " to " << last;
  };
  for (size_t i = 0; i < objects.size(); ++i) readsWhatWasTaken(i, i);
  readsWhatWasTaken(0, objects.size() - 1);
}

// What a client keeps for the streams to come is refused where it would hold more than a stream
// may, and keeps that bound when it is emptied or assigned. The entries share one long text, so
// the bound is reached in a few megabytes.
TEST(StreamMemory, RefusesDesiredListsBeyondWhatAStreamHolds) {
  const std::string text(size_t{8} << 20, 'n');
  const VG_Named_View view({{0, 0}, {1, 1}}, text.c_str());
  const VG_URL_Item link(text.c_str(), 1, "friendly");
  const std::vector<std::pair<const char*, std::function<VG_Result(VG_Drawing_State&, bool)>>>
      lists = {
          {"named views",
           [&](VG_Drawing_State& desired, bool empty) {
             auto& views = desired.change<VG_Named_View_List>();
             if (empty) views.remove_all();
             return views.add(view);
           }},
          {"table of links",
           [&](VG_Drawing_State& desired, bool empty) {
             auto& table = desired.change<VG_URL_List>();
             if (empty) table.remove_all();
             return table.add(link);
           }},
          {"links of the URL",
           [&](VG_Drawing_State& desired, bool empty) {
             if (empty) desired.change<VG_URL>() = VG_URL();
             return desired.change<VG_URL>().add_item(1, text.c_str(), "friendly");
           }},
      };
  constexpr size_t kMost = VG_Byte_Source::kDefaultStreamMemoryLimit / (size_t{8} << 20);
  for (const auto& [what, add] : lists) {
    SCOPED_TRACE(what);
    VG_Stream_File file;
    for (const bool empty : {false, true}) {
      size_t added = 0;
      VG_Result result = add(file.desired_drawing_state(), empty);
      for (; result == VG_Result::Success && added <= kMost; ++added) {
        result = add(file.desired_drawing_state(), false);
      }
      EXPECT_EQ(result, VG_Result::Out_Of_Memory);
      EXPECT_GE(added, kMost - 2);
      EXPECT_LE(file.desired_drawing_state().lists_held_memory(),
                VG_Byte_Source::kDefaultStreamMemoryLimit);
    }
  }
  // A list of no stream's desired state has no such bound.
  VG_Named_View_List free_list;
  for (size_t added = 0; added <= kMost; ++added) ASSERT_OK(free_list.add(view));
}

}  // namespace
}  // namespace g2d_test
