#include "g2d/attributes/color.h"
#include "g2d/attributes/layer.h"
#include "g2d/attributes/object_node.h"
#include "g2d/attributes/url.h"
#include "g2d/attributes/view.h"
#include "g2d/blocks/directory.h"
#include "g2d/definitions/named_view.h"
#include "g2d/drawables/polygon.h"
#include "g2d/drawables/polyline.h"
#include "g2d/framing/user_data.h"
#include "g2d/state/drawing_state.h"
#include "os/text.h"
#include "support/g2d/streams.h"
#include "support/temp_dir.h"

namespace g2d_test {
namespace {

using File = VG_Stream_File;
using Kind = VG_Block_Kind;
using Blocks = std::vector<std::pair<uint32_t, uint32_t>>;  // Offsets and sizes.
using Points = std::vector<VG_Logical_Point>;

VG_Result twoBlocks(File& file) {
  VG_TRY(VG_BlockRef().write(file));
  VG_TRY(VG_Title("Plan").write(file));
  return VG_BlockRef().write(file);
}

// What the directory lists; the references in the stream must give the same sizes.
Blocks blocksOf(const std::string& stream) {
  MemoryFile in(stream);
  EXPECT_OK(in.open(File::Block_Read));
  int64_t position = 0;
  EXPECT_OK(in.file.tell(position));
  EXPECT_EQ(position, in.file.directory().directory_offset());

  const std::vector<VG_BlockRef> references = objectsIn<VG_BlockRef>(stream);
  Blocks blocks;
  for (const VG_BlockRef& entry : in.file.directory().items()) {
    EXPECT_EQ(entry.block_size(), references.at(blocks.size()).block_size());
    blocks.emplace_back(entry.file_offset(), entry.block_size());
  }
  return blocks;
}

// On a real file, whose reads and writes share one position.
std::string appended(const std::string& stream, const Writing& write, VG_Result closing = {}) {
  const support::TempDir folder;
  const os::Path path = folder.write(u"blocks", stream);
  File file;
  file.file_name() = VG_Stream_String(os::toUtf8(path));
  file.set_mode(File::Block_Append);
  EXPECT_OK(file.open());
  EXPECT_OK(write(file));
  EXPECT_EQ(file.close(), closing);
  return support::contents(path);
}

TEST(Blocks, GetTheirOffsetsAndSizesAtClose) {
  const std::string stream = written(twoBlocks, {.target = 55});
  EXPECT_EQ(stream, kBlockHeader + fromHex("7B 09000000 5A01 1A000000 3030 7D") + "(Title Plan)" +
                        fromHex("7B 09000000 5A01 0E000000 3030 7D 7B 2F000000 6001 02000000"
                                "7B 0D000000 5A01 0C000000 1A000000 3030 7D"
                                "7B 0D000000 5A01 26000000 0E000000 3030 7D 34000000 7D") +
                        kEnd);
  EXPECT_EQ(blocksOf(stream), (Blocks{{12, 26}, {38, 14}}));

  const std::string text = written(writing(VG_BlockRef()), {.target = 55, .binary = false});
  EXPECT_EQ(text, kBlockHeader +
                      "\r\n(BlockRef 'Null' 00000000036 0 0 )\r\n(Directory 00000000001 "
                      "\r\n(BlockRef 'Null' 00000000012 00000000036 0 0 ) 00000000048)\r\n" +
                      kEnd);
  EXPECT_EQ(blocksOf(text), (Blocks{{12, 36}}));
}

TEST(Blocks, OfEveryKindHaveTheirSizeAndReadBack) {
  const uint32_t sizes[] = {167, 241, 231, 247, 247, 271, 69, 69, 69, 69, 93, 14, 89, 206, 93, 8};
  for (const uint32_t& size : sizes) {
    VG_BlockRef block(static_cast<Kind>(static_cast<int>(Kind::Graphics_Hdr) + (&size - sizes)));
    SCOPED_TRACE(name_of(block.kind()));
    VG_Block_Fields fields;
    fields.guid_2 = fields.guid_19 = {0xFFFFFFFF, 65535, 3, {1, 2, 3, 4, 5, 6, 7, 0xFE}};
    fields.time_4 = {0xFFFFFFFF, 2};
    fields.flag_6 = fields.flag_24 = true;
    fields.block_meaning = VG_Block_Meaning::Seal;
    fields.alignment = VG_Alignment::Align_Top;
    fields.integer_11 = fields.integers_34[2] = -7;
    fields.real_25 = fields.reals_31[1] = -2.5;
    fields.short_27 = 40000;
    fields.points_32[1] = {-3, 4};
    fields.password = VG_Password({'\'', ')', 0, '('});
    block.set_fields(fields);

    EXPECT_EQ(bodyOf(writing(block), {.target = 55}).size(), size);
    for (bool binary : {true, false}) {
      if (!binary && block.kind() == Kind::Nameless) continue;
      const std::string stream = written(writing(block), {55, binary});
      const auto read = objectsIn<VG_BlockRef>(stream, 1);
      ASSERT_EQ(read.size(), 1u);
      EXPECT_TRUE(read[0] == block);
      EXPECT_EQ(read[0] == VG_BlockRef(block.kind()), block.kind() == Kind::Nameless);
      EXPECT_EQ(blocksOf(stream).size(), 1u);
    }
  }
}

TEST(Blocks, ThatAreShortTakeLittleMemory) {
  static_assert(sizeof(VG_BlockRef) < 128);
  const std::string pair = "(BlockRef Null 0 0 1)(BlockRef Null 0 1 0)";
  const auto read = objectsIn<VG_BlockRef>(kBlockHeader + pair + pair + kEnd);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(&read[0].fields(), &read[2].fields());
  EXPECT_TRUE(read[0].fields().flag_7 && read[1].fields().flag_6 && !read[1].fields().flag_7);
}

TEST(Blocks, ArePatchedInTheFormInWhichTheyWereWritten) {
  const std::string stream = written(
      [](File& file) {
        VG_TRY(VG_BlockRef().write(file));
        file.set_binary_switch(false);
        file.set_indentation_level(2);
        VG_TRY(VG_BlockRef().write(file));
        file.set_binary_switch(true);
        return VG_Result();
      },
      {.target = 55});
  EXPECT_EQ(blocksOf(stream), (Blocks{{12, 14}, {26, 38}}));
}

TEST(Blocks, ThatAreDueStandBeforeAStretchAndBeforeTheDirectory) {
  const std::string stream = written(
      [](File& file) {
        file.desired_drawing_state().change<VG_BlockRef>() = VG_BlockRef(Kind::Graphics);
        VG_TRY(file.write_text("(Title Plan)"));
        file.desired_drawing_state().change<VG_BlockRef>() = VG_BlockRef(Kind::Overlay);
        return VG_Result();
      },
      {.target = 55, .compress = true});
  EXPECT_EQ(stream.substr(12 + 69, 7), fromHex("7B 00000000 1100"));
  EXPECT_EQ(blocksOf(stream).size(), 2u);
  EXPECT_EQ(titlesIn(stream), Texts{"Plan"});
}

TEST(Blocks, ThatAreSkippedLeaveNoTrace) {
  for (bool binary : {true, false}) {
    MemoryFile in(written(writing(VG_BlockRef(Kind::Redline_Hdr)), {55, binary}));
    ASSERT_OK(in.open(File::Read));
    for (int object = 0; object < 4; ++object) ASSERT_OK(in.file.next_object_shell());
    EXPECT_EQ(in.file.current_object()->type_id(), VG_Type_Id::End_Of_KWX);
    EXPECT_TRUE(in.file.directory().is_empty());
    EXPECT_EQ(in.file.desired_drawing_state().get<VG_BlockRef>().kind(), Kind::Null);
  }
}

TEST(Blocks, NeedATargetThatHasThem) {
  EXPECT_EQ(bodyOf(writing(VG_BlockRef()), {}, VG_Result::Usage_Error), "");
  MemoryFile out;
  out.file.set_target_version(54);
  ASSERT_OK(out.open(File::Block_Write));
  EXPECT_EQ(out.file.close(), VG_Result::Version_Too_Low);
  EXPECT_EQ(out.file.open(), VG_Result::Already_Open);
}

// A stream is read in the forms of the version that its header states, so it is written in them
// whatever target the client sets after `open`; the new target is that of the next stream.
TEST(Blocks, StayInTheFormsOfTheHeaderWhenTheTargetChangesWhileOpen) {
  const Writing objects = [](File& file) {
    VG_TRY(VG_BlockRef().write(file));
    VG_TRY(VG_Object_Node(file, 1, "n").write(file));
    VG_TRY(VG_Polyline(Points{{0, 0}, {5, 5}}).write(file));
    VG_URL url;
    VG_TRY(url.add_item(0, "a", "b"));
    VG_TRY(url.write(file));
    VG_TRY(VG_Title("plain").write(file));
    file.set_compression_switch(true);
    VG_TRY(VG_Title("packed").write(file));
    file.set_compression_switch(false);
    file.desired_drawing_state().change<VG_Color>() = VG_Color(VG_RGBA32(1, 2, 3));
    return VG_Polygon(Points{{0, 0}, {5, 0}, {5, 5}}).write(file);
  };
  const struct {
    int32_t header;
    int32_t later;
  } cases[] = {{55, 600}, {400, 601}, {500, 600}, {55, 20}, {400, 40}, {500, 20}, {55, 54}};
  for (const auto& [header, later] : cases) {
    for (const bool binary : {true, false}) {
      SCOPED_TRACE(testing::Message() << header << " then " << later << (binary ? "" : " ASCII"));
      MemoryFile out;
      Settings{.target = header, .binary = binary}.applyTo(out.file);
      ASSERT_OK(out.open(File::Block_Write));
      out.file.set_target_version(later);
      ASSERT_OK(objects(out.file));
      ASSERT_OK(out.file.close());
      EXPECT_EQ(titlesIn(out.bytes), (Texts{"plain", "packed"}));
      ASSERT_EQ(blocksOf(out.bytes).size(), 1u);
      EXPECT_EQ(out.bytes.substr(0, 12),
                written([](File&) { return VG_Result(); }, {.target = header}).substr(0, 12));
      // The next stream takes the new target.
      ASSERT_OK(out.open(File::Write));
      EXPECT_EQ(out.file.target_version(), later);
      EXPECT_OK(out.file.close());
    }
  }
}

// Raising the target is how a client ends a block stream that was begun without blocks.
TEST(Blocks, BegunBelowTheirVersionEndWithADirectoryOnceTheTargetIsRaised) {
  MemoryFile out;
  out.file.set_target_version(54);
  ASSERT_OK(out.open(File::Block_Write));
  ASSERT_OK(twoBlocks(out.file));
  EXPECT_EQ(out.file.close(), VG_Result::Version_Too_Low);
  out.file.set_target_version(55);
  ASSERT_OK(out.file.close());
  EXPECT_EQ(out.bytes.substr(0, 12), "(KWX V00.54)");
  EXPECT_EQ(titlesIn(out.bytes), Texts{"Plan"});
  EXPECT_EQ(blocksOf(out.bytes).size(), 2u);
}

TEST(Blocks, DamagedOnesAreRefused) {
  const std::pair<std::string, VG_Result> cases[] = {
      {fromHex("7B 09000000 5A01 00000000 3737 29"), VG_Result::Corrupt_Data},
      {fromHex("7B 0B000000 6001 FFFFFFFF"), VG_Result::Corrupt_Data},
      {fromHex("7B 0B000000 6001 01000000 7B 00000000 FF7F"), VG_Result::Corrupt_Data},
      {"(Directory 1 (BlockRef 'Nonsense' 1 2) 12)", VG_Result::Corrupt_Data},
      {"(Directory 1 (Title 'Null' 1 2 0 0) 12)", VG_Result::Corrupt_Data},
      {"(BlockRef 'Nonsense' 1 2 3)", VG_Result::End_Of_Stream},
      {"(BlockMeaning Seal)", VG_Result::End_Of_Stream},
      {"(Orientation Decoupled)", VG_Result::Internal_Error},
      {fromHex("7B 05000000 4301 0300 7D"), VG_Result::Internal_Error},
  };
  for (const auto& [body, result] : cases) {
    EXPECT_EQ(resultOfReading(kBlockHeader + body + kEnd), result) << body;
  }
}

TEST(Appending, AddsBlocksAndGrowsTheLastOne) {
  const std::string stream = written(twoBlocks, {.target = 55});
  const std::string longer = appended(stream, writing(VG_BlockRef()));
  EXPECT_EQ(longer.substr(0, 52), stream.substr(0, 52));
  EXPECT_EQ(blocksOf(longer), (Blocks{{12, 26}, {38, 14}, {52, 14}}));

  EXPECT_EQ(blocksOf(appended(stream, writing(VG_Title("a")))).back().second, 14u + 9);
  const std::string text = written(twoBlocks, {.target = 55, .binary = false});
  EXPECT_EQ(blocksOf(appended(text, writing(VG_Title("a")))).back().second, 36u + 11);

  // Offsets are those of the stream's bytes, not of what a compressed stretch stands for.
  const std::string compressed = written(
      [](File& file) {
        VG_TRY(VG_BlockRef().write(file));
        VG_TRY(VG_Title(VG_Stream_String(std::string(500, 'a'))).write(file));
        return VG_BlockRef().write(file);
      },
      {.target = 55, .compress = true});
  const Blocks before = blocksOf(compressed);
  const Blocks after = blocksOf(appended(compressed, writing(VG_BlockRef())));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
}

TEST(Appending, LeavesNothingOfALongerEnding) {
  const std::string text = written(twoBlocks, {.target = 55, .binary = false});
  const std::string mixed = appended(text, [](File& file) {
    file.set_binary_switch(true);
    return VG_Result();
  });
  // The end object stands indented on a line of its own, up to where the old ending reached.
  EXPECT_EQ(mixed.size(), text.size());
  const std::string ending = mixed.substr(mixed.rfind('}') + 1);
  EXPECT_EQ(ending, "\r\n" + std::string(ending.size() - 2 - kEnd.size(), ' ') + kEnd);
  EXPECT_EQ(blocksOf(mixed).size(), 2u);
}

// What the stream last named a number stands for in what is appended to it.
TEST(Appending, NamesANumberAgainOnlyWhereTheStreamNamedItOtherwise) {
  for (const bool binary : {true, false}) {
    SCOPED_TRACE(binary ? "binary" : "ASCII");
    const std::string stream = written(
        [](File& file) {
          VG_TRY(VG_Layer(3, "a").write(file));
          return VG_Layer(3, "b").write(file);
        },
        {.target = 55, .binary = binary});
    const std::string longer = appended(stream, [](File& file) {
      VG_TRY(VG_Layer(3, "a").write(file));
      return VG_Layer(3, "a").write(file);
    });
    Texts names;
    for (const VG_Layer& layer : objectsIn<VG_Layer>(longer)) {
      names.emplace_back(layer.name().ascii_view());
    }
    EXPECT_EQ(names, (Texts{"a", "b", "a", ""}));
  }
}

// A reader keeps the first box of a name, as the stream has it: corners in order.
TEST(Appending, TakesANamedViewAgainWithTheBoxThatTheStreamHasForIt) {
  const VG_Logical_Box given = {{10, 20}, {5, 40}};
  const auto viewOf = [](const VG_Logical_Box& box) {
    return [box](File& file) {
      VG_TRY(file.desired_drawing_state().get<VG_Named_View_List>().add({box, "home"}));
      file.desired_drawing_state().change<VG_View>() = VG_View("home");
      return VG_Polyline(std::vector<VG_Logical_Point>{{0, 0}}).write(file);
    };
  };
  for (const bool binary : {true, false}) {
    SCOPED_TRACE(binary ? "binary" : "ASCII");
    const std::string stream = written(viewOf(given), {.target = 55, .binary = binary});
    const std::string again = appended(stream, [&](File& file) {
      VG_TRY(viewOf(given)(file));
      return VG_Named_View({{5, 20}, {10, 40}}, "home").write(file);
    });
    const std::string other = appended(again, [&](File& file) {
      int64_t before = 0;
      int64_t after = 0;
      EXPECT_OK(file.tell(before));
      EXPECT_EQ(viewOf({{0, 0}, {1, 1}})(file), VG_Result::Usage_Error);
      EXPECT_OK(file.tell(after));
      EXPECT_EQ(after, before);
      return VG_Result::Success;
    });
    std::vector<int32_t> boxes;
    for (const VG_View& view : objectsIn<VG_View>(other)) {
      EXPECT_TRUE(view.is_named());
      boxes.push_back(view.box().minimum.x);
    }
    // The view in force after the first append is the one asked for, so it is not written again.
    EXPECT_EQ(boxes, (std::vector<int32_t>{5}));
    for (const VG_Named_View& view : objectsIn<VG_Named_View>(other)) {
      EXPECT_EQ(*view.box(), (VG_Logical_Box{{5, 20}, {10, 40}}));
    }
  }
}

// Under a transform, an append compares a named view with the box that the stream holds.
TEST(Appending, ComparesANamedViewUnderATransformWithTheBoxThatTheStreamHolds) {
  const VG_Logical_Box held = {{10, 20}, {30, 40}};
  for (const bool binary : {true, false}) {
    SCOPED_TRACE(binary ? "binary" : "ASCII");
    // The stream holds the view and has it in force.
    const auto inForce = [](const VG_Logical_Box& box) {
      return [box](File& file) {
        VG_TRY(file.desired_drawing_state().get<VG_Named_View_List>().add({box, "home"}));
        file.desired_drawing_state().change<VG_View>() = VG_View("home");
        return VG_Polyline(std::vector<VG_Logical_Point>{{0, 0}}).write(file);
      };
    };
    const std::string stream = written(inForce(held), {.target = 55, .binary = binary});
    const struct {
      VG_Logical_Box box;
      VG_Result result;
    } cases[] = {{{{5, 15}, {25, 35}}, VG_Result::Success},
                 {{{25, 35}, {5, 15}}, VG_Result::Success},
                 {held, VG_Result::Usage_Error}};
    for (const auto& [box, result] : cases) {
      MemoryFile file(stream);
      file.file.set_transform_switch(true);
      file.file.transform().translation = {5, 5};
      ASSERT_OK(file.open(File::Block_Append));
      EXPECT_EQ(VG_Named_View(box, "home").write(file.file), result);
      // Through the view that refers to it, the same.
      EXPECT_EQ(inForce(box)(file.file), result);
      EXPECT_OK(file.file.close());
      for (const VG_Named_View& view : objectsIn<VG_Named_View>(file.bytes)) {
        EXPECT_EQ(*view.box(), held);
      }
    }
  }
}

// A stream with a directory, written in binary, without its ending.
std::string withoutEnding(const Writing& write) {
  const std::string stream = written(write, {.target = 55});
  return stream.substr(0, stream.size() - kEnd.size());
}

std::string fourBytes(uint32_t value) {
  std::string bytes(sizeof value, '\0');
  store_binary(reinterpret_cast<uint8_t*>(bytes.data()), value);
  return bytes;
}

uint32_t directoryOffsetOf(const std::string& stream) {
  return load_binary<uint32_t>(bytes_of(stream).last(sizeof(uint32_t) + 1).data());
}

// Sets the offset that an entry of the binary directory gives, or the directory's own offset.
std::string withOffset(std::string stream, uint32_t offset, std::optional<int> entry = {}) {
  const size_t place =
      entry ? directoryOffsetOf(stream) + 11 + 18 * *entry + 7 : stream.size() - sizeof offset - 1;
  stream.replace(place, sizeof offset, fourBytes(offset));
  return stream;
}

// User data whose last bytes are those of a directory's own offset, as if one ended there.
std::string endingThatPointsAt(uint32_t offset) {
  return fromHex("7B 0D000000 6201 2727 04000000") + fourBytes(offset) + "}";
}

TEST(Appending, RefusesBlocksThatItWouldPatchOutsideTheirPlace) {
  const std::string blocks = withoutEnding(twoBlocks);
  // The block's size field would stand across the directory's first bytes.
  const std::string data = fromHex("7B 00000000 5A01");
  const std::string crossing = withoutEnding([&](File& file) {
    VG_TRY(VG_BlockRef().write(file));
    return VG_UserData({}, {data.begin(), data.end()}).write(file);
  });
  const struct {
    std::string stream;
    int entry;
    uint32_t offset;
  } cases[] = {
      {blocks, 1, 0},   {blocks, 1, 26},  {blocks, 1, 52},
      {blocks, 1, 120}, {blocks, 0, 120}, {crossing, 0, directoryOffsetOf(crossing) - 8},
  };
  for (const auto& [stream, entry, offset] : cases) {
    const std::string damaged = withOffset(stream, offset, entry) + kEnd;
    MemoryFile file(damaged);
    EXPECT_EQ(file.open(File::Block_Append), VG_Result::Corrupt_Data) << entry << ' ' << offset;
    EXPECT_OK(file.file.close());
    EXPECT_EQ(file.bytes, damaged);
  }
}

TEST(Appending, LeavesAloneWhatItCannotExtend) {
  const std::string good = written(twoBlocks, {.target = 55});
  const std::string blocks = withoutEnding(twoBlocks);
  const std::pair<std::string, VG_Result> cases[] = {
      {kHeader + kEnd, VG_Result::Open_Failed},
      {kBlockHeader + "(Title 'no directory')" + kEnd, VG_Result::Open_Failed},
      {good + "more", VG_Result::Open_Failed},
      {withOffset(blocks, 12) + kEnd, VG_Result::Corrupt_Data},
      {withOffset(blocks, 200) + endingThatPointsAt(52) + kEnd, VG_Result::Corrupt_Data},
      {withOffset(blocks, 26) + endingThatPointsAt(52) + kEnd, VG_Result::Corrupt_Data},
      {blocks + endingThatPointsAt(52) + kEnd, VG_Result::Corrupt_Data},
      {good.substr(0, 52), VG_Result::End_Of_File},
      {"some other file", VG_Result::Not_A_Stream},
  };
  for (const auto& [stream, result] : cases) {
    MemoryFile file(stream);
    EXPECT_EQ(file.open(File::Block_Append), result) << stream;
    EXPECT_OK(file.file.close());
    EXPECT_EQ(file.bytes, stream);
  }
}

TEST(Appending, RefusesADirectoryThatClaimsTheBytesBeforeIt) {
  for (bool binary : {true, false}) {
    // The last byte before the directory is a 0, which an opcode reader passes over.
    const std::string stream = written(
        [](File& file) -> VG_Result {
          const bool binary_before = file.binary_switch();
          file.set_binary_switch(true);
          VG_TRY(VG_Polyline(std::vector<VG_Logical_Point>{{0, 0}}).write(file));
          VG_TRY(file.flush_pending_drawable());
          file.set_binary_switch(binary_before);
          return VG_Result::Success;
        },
        {.target = 55, .binary = binary});
    std::string damaged = stream;
    const size_t field = stream.size() - kEnd.size() - (binary ? 5 : 14);
    const uint32_t claimed = binary
                                 ? directoryOffsetOf(stream.substr(0, stream.size() - kEnd.size()))
                                 : static_cast<uint32_t>(std::stoul(stream.substr(field, 11)));
    ASSERT_EQ(stream[claimed - 1], '\0');
    char earlier[12];
    std::snprintf(earlier, sizeof earlier, "%011u", claimed - 1);
    damaged.replace(field, binary ? 4 : 11, binary ? fourBytes(claimed - 1) : earlier);
    MemoryFile file(damaged);
    EXPECT_EQ(file.open(File::Block_Append), VG_Result::Corrupt_Data) << binary;
    EXPECT_OK(file.file.close());
    EXPECT_EQ(file.bytes, damaged);
  }
}

// Binary user data with no description.
std::string userData(const std::string& payload) {
  return fromHex("7B") + fourBytes(static_cast<uint32_t>(payload.size()) + 9) +
         fromHex("6201 2727") + fourBytes(static_cast<uint32_t>(payload.size())) + payload + "}";
}

// A directory that begins with the last bytes that a compressed stretch decodes to, "{" and a size
// byte of 0x7D, and goes on after the stretch's closing brace. When the stretch's own last bytes
// are a "{" (the last byte of its checksum) and that brace, they read as the same directory, at the
// place where the one that was read is computed to begin. Empty when no stretch ends so.
std::string directoryAcrossStretchEnd() {
  for (int length = 1; length < 2000; ++length) {
    const std::string stream = written(
        [&](File& file) {
          VG_TRY(VG_Title(VG_Stream_String(std::string(length, 'a'))).write(file));
          VG_TRY(file.write_text("{}"));
          file.set_compression_switch(false);
          return file.write_text("|");
        },
        {.target = 55, .compress = true});
    const size_t end = stream.find('|');
    if (stream.compare(end - 2, 2, "{}") != 0) continue;
    return stream.substr(0, end) + fromHex("000000 6001 00000000") +
           fourBytes(static_cast<uint32_t>(end - 2)) + "}" + kEnd;
  }
  return {};
}

TEST(Appending, RefusesADirectoryOrABlockThatIsNotTheStreamsOwn) {
  // An empty directory that claims to stand at 41, inside the payload that follows it, where the
  // payload and its closing bracket read as an empty directory that names itself.
  const std::string claim = fromHex("7B 0B000000 6001 00000000") + fourBytes(41);
  const std::string in_payload = kBlockHeader + claim + "}" + userData(claim) + kEnd;
  // The last entry points into a payload, at what reads as a block reference whose size field ends
  // at the directory, or inside the payload.
  const auto entry_in_payload = [](const std::string& tail) {
    const std::string stream = withoutEnding([&](File& file) {
      VG_TRY(VG_BlockRef().write(file));
      const std::string data = fromHex("7B 09000000 5A01") + tail;
      return VG_UserData({}, {data.begin(), data.end()}).write(file);
    });
    const uint32_t fake = directoryOffsetOf(stream) - 1 - static_cast<uint32_t>(tail.size()) - 7;
    return withOffset(stream, fake, 0) + kEnd;
  };
  // In ASCII, the last entry points at a reference that a title's text holds.
  const std::string fake = "\r\n(BlockRef Null 00000000036 0 0 )";
  std::string in_title = written(
      [&](File& file) {
        VG_TRY(VG_BlockRef().write(file));
        return VG_Title(VG_Stream_String(fake)).write(file);
      },
      {.target = 55, .binary = false});
  char fake_offset[12];
  std::snprintf(fake_offset, sizeof fake_offset, "%011zu", in_title.find(fake));
  in_title.replace(in_title.find("00000000012", in_title.find("(Directory")), 11, fake_offset);
  const std::string across_stretch_end = directoryAcrossStretchEnd();
  ASSERT_EQ(resultOfReading(across_stretch_end), VG_Result::End_Of_Stream);
  for (const std::string& stream :
       {in_payload, entry_in_payload(fromHex("000000")), entry_in_payload(fromHex("00000000 99")),
        in_title, across_stretch_end}) {
    MemoryFile file(stream);
    EXPECT_EQ(file.open(File::Block_Append), VG_Result::Corrupt_Data) << stream;
    EXPECT_OK(file.file.close());
    EXPECT_EQ(file.bytes, stream);
  }
}

TEST(BlockReading, FindsTheDirectoryBehindEachEnding) {
  for (bool binary : {true, false}) {
    std::string stream = written(twoBlocks, {55, binary});
    stream.resize(stream.find_last_of(")}", stream.size() - kEnd.size()) + 1);
    // A writer indents the end object as far as its indentation level stands at close.
    for (const char* ending : {"\r\n(EndOfKWX)\r\n", "\r\r\n(EndOfKWX)\r\r\n", "(EndOfKWX)\r\n",
                               "\r\n   (EndOfKWX)\r\n", "\r\r\n (EndOfKWX)\r\r\n"}) {
      MemoryFile in(stream + ending);
      ASSERT_OK(in.open(File::Block_Read));
      EXPECT_EQ(in.file.binary_switch(), binary);
      EXPECT_EQ(in.file.directory().count(), 2);
    }
  }
}

TEST(BlockReading, AndAppendingTakeAStreamClosedWhileIndented) {
  const std::string stream = written(
      [](File& file) {
        file.set_indentation_level(3);
        return twoBlocks(file);
      },
      {.target = 55, .binary = false});
  ASSERT_TRUE(stream.ends_with(")\r\n   " + kEnd));
  EXPECT_EQ(titlesIn(stream), Texts{"Plan"});
  EXPECT_EQ(blocksOf(stream).size(), 2u);

  const std::string longer = appended(stream, writing(VG_Title("a")));
  EXPECT_EQ(titlesIn(longer), (Texts{"Plan", "a"}));
  EXPECT_EQ(blocksOf(longer).size(), 2u);
  // An append that adds nothing ends shorter, behind white space.
  const std::string same = appended(stream, [](File&) { return VG_Result(); });
  EXPECT_EQ(same.size(), stream.size());
  EXPECT_EQ(titlesIn(same), Texts{"Plan"});
  EXPECT_EQ(blocksOf(same).size(), 2u);
}

// Each append leaves a stream that the next one takes, whatever came before: an ending that stops
// short of the one it replaces, a switch between the two forms, blocks added, compression.
TEST(Appending, TakesEveryStreamThatAnAppendClosed) {
  struct Addition {
    Writing write;
    const char* title = nullptr;  // The title that it adds, if any.
    bool block = false;
  };
  const Addition additions[] = {
      {[](File&) { return VG_Result(); }},
      {[](File& file) {
         file.set_indentation_level(3);
         return VG_Title("a").write(file);
       },
       "a"},
      {[](File& file) { return VG_BlockRef().write(file); }, nullptr, true},
      {[](File& file) {
        file.set_binary_switch(!file.binary_switch());
        return VG_Result();
      }},
      {[](File& file) {
         file.set_indentation_level(7);
         return VG_Title("b").write(file);
       },
       "b"},
      // A target that has no directory still ends the append as the stream ends.
      {[](File& file) {
        file.set_target_version(VG_Version::kPackages);
        return VG_Result();
      }},
  };
  constexpr size_t kChain = std::size(additions);
  for (const int32_t target : {55, 400, 599}) {
    for (const bool binary : {true, false}) {
      for (const bool compress : {false, true}) {
        for (const int32_t indentation : {0, 3, 7}) {
          for (size_t first = 0; first < kChain; ++first) {
            SCOPED_TRACE(testing::Message() << target << ' ' << binary << ' ' << compress << ' '
                                            << indentation << ' ' << first);
            std::string stream = written(
                [&](File& file) {
                  file.set_indentation_level(indentation);
                  return twoBlocks(file);
                },
                {.target = target, .binary = binary, .compress = compress});
            Texts titles{"Plan"};
            size_t blocks = 2;
            for (size_t step = 0; step < kChain; ++step) {
              const Addition& addition = additions[(first + step) % kChain];
              stream = appended(stream, [&](File& file) {
                file.set_compression_switch(compress);
                return addition.write(file);
              });
              if (addition.title) titles.emplace_back(addition.title);
              blocks += addition.block ? 1 : 0;
              ASSERT_EQ(titlesIn(stream), titles) << step;
              ASSERT_EQ(blocksOf(stream).size(), blocks) << step;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace g2d_test
