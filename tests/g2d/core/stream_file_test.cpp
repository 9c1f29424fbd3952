#include "g2d/attributes/color.h"
#include "g2d/attributes/font.h"
#include "g2d/blocks/block_ref.h"
#include "g2d/drawables/polyline.h"
#include "g2d/drawables/text.h"
#include "g2d/model/opcode_statistics.h"
#include "g2d/state/drawing_state.h"
#include "os/hooks.h"
#include "os/text.h"
#include "support/g2d/streams.h"
#include "support/temp_dir.h"

namespace g2d_test {
namespace {

using File = VG_Stream_File;

VG_Result nothing(File&) { return VG_Result::Success; }

VG_Result openOnDisk(File& file, const os::Path& path, File::Mode mode) {
  file.file_name() = VG_Stream_String(os::toUtf8(path));
  file.set_mode(mode);
  return file.open();
}

TEST(StreamFile, FramesAnEmptyStream) {
  EXPECT_EQ(written(nothing), kHeader + kEnd);
  EXPECT_EQ(written(nothing, {.compress = true}), kHeader + kEnd);
  EXPECT_EQ(written(nothing, {.binary = false}), kHeader + "\r\n" + kEnd);
  EXPECT_EQ(written(nothing, {.target = 54}), "(KWX V00.54)" + kEnd);
  EXPECT_EQ(written(nothing, {.target = 55}),
            kBlockHeader + fromHex("7B 0B000000 6001 00000000 0C000000 7D") + kEnd);
  EXPECT_EQ(written(nothing, {.target = 55, .binary = false}),
            kBlockHeader + "\r\n(Directory 00000000000  00000000012)\r\n" + kEnd);
}

TEST(StreamFile, NamesWhatIsWrongWithAStream) {
  const std::pair<std::string, VG_Result> cases[] = {
      {"(KWX V06.00)", VG_Result::Package_Not_Stream},
      {"(G2D V6.00)x", VG_Result::Not_A_Stream},
      {"hello world!", VG_Result::Not_A_Stream},
      {kHeader + ")", VG_Result::Corrupt_Data},
      {kHeader + "Z", VG_Result::Unknown_Opcode},
      {kHeader + "B", VG_Result::Opcode_Not_Valid},
      {kHeader + "(" + std::string(39, 'a') + ")" + kEnd, VG_Result::End_Of_Stream},
      {kHeader + "(" + std::string(40, 'a') + ")" + kEnd, VG_Result::Corrupt_Data},
      {kHeader + "(Title{", VG_Result::Corrupt_Data},
  };
  for (const auto& [stream, result] : cases) EXPECT_EQ(resultOfReading(stream), result) << stream;
}

TEST(StreamFile, TellsACutBetweenObjectsFromACutInsideOne) {
  const support::TempDir folder;
  const auto resultsOf = [&](const std::string& body) {
    File file;
    EXPECT_OK(openOnDisk(file, folder.write(u"cut", kHeader + body), File::Read));
    std::vector<int> results;
    do {
      results.push_back(file.read_and_process_object());
    } while (results.back() <= VG_Result::Waiting_For_Data);
    return results;
  };
  EXPECT_EQ(resultsOf("(Title a)"), (std::vector{0, 0, 4}));
  EXPECT_EQ(resultsOf(fromHex("17 0100")), (std::vector{0, 1, 3}));
  EXPECT_EQ(resultsOf(fromHex("7B 00000000 1100 78F9")), (std::vector{0, 0, 3}));
}

TEST(StreamFile, ReportsAWriteThatFailsOnlyWhenItIsFlushed) {
  const support::TempDir folder;
  for (auto failing : {os::FileOperation::Write, os::FileOperation::Close}) {
    const os::ScopedHooks hooks(
        {.fails = [&](auto operation, auto) { return operation == failing; }});
    File file;
    ASSERT_OK(openOnDisk(file, folder / u"full", File::Write));
    EXPECT_EQ(file.close(), VG_Result::Write_Failed);
  }
}

TEST(StreamFile, GoesOnAfterAPendingDrawableCouldNotBeWritten) {
  const VG_Logical_Point points[] = {{0, 0}, {1, 0}, {1, 1}};
  MemoryFile out;
  ASSERT_OK(out.open(File::Write));
  ASSERT_OK(VG_Polyline(points).write(out.file));
  const VG_Stream_Callbacks working = out.file.stream_callbacks();
  out.file.set_stream_callbacks({.write = [](auto&&...) { return VG_Result::Write_Failed; }});
  EXPECT_EQ(VG_Title("a").write(out.file), VG_Result::Write_Failed);
  out.file.set_stream_callbacks(working);
  EXPECT_OK(VG_Polyline(points).write(out.file));
  // The sink failed, so the stream cannot be known to be whole, though here it is.
  EXPECT_EQ(out.file.close(), VG_Result::Write_Failed);
  EXPECT_EQ(objectsIn<VG_Polyline>(out.bytes).size(), 1u);
}

// Writes `write` while the write callback fails from its `failing`th call on.
Writing failingFrom(int failing, const Writing& write) {
  return [=](File& file) {
    const VG_Stream_Callbacks working = file.stream_callbacks();
    int calls = 0;
    file.set_stream_callbacks({.write = [&](File& to, size_t size, const void* bytes) {
      return ++calls >= failing ? VG_Result(VG_Result::Write_Failed)
                                : working.write(to, size, bytes);
    }});
    const VG_Result result = write(file);
    file.set_stream_callbacks(working);
    return result;
  };
}

TEST(StreamFile, IsNotWholeAfterAWriteThatStoppedHalfway) {
  const VG_Font unwritable = [] {
    VG_Font font;
    font.set<VG_Font_Option_Font_Name>(VG_Stream_String(std::string(70000, 'a')));
    return font;
  }();
  const struct {
    const char* what;
    Writing write;
    VG_Result result;
    VG_Result closing;
    Settings settings = {};
  } cases[] = {
      {"a write that failed at once", failingFrom(1, writing(VG_Title("a"))),
       VG_Result::Write_Failed, VG_Result::Write_Failed},
      {"a write that failed after the opcode", failingFrom(2, writing(VG_Title("a"))),
       VG_Result::Write_Failed, VG_Result::Write_Failed},
      {"a kind with no name, in ASCII",
       writing(VG_BlockRef(VG_Block_Kind::Nameless)),
       VG_Result::Internal_Error,
       VG_Result::Internal_Error,
       {.target = 55, .binary = false}},
      {"a font refused after the colour before it",
       [&](File& file) {
         file.desired_drawing_state().change<VG_Color>() = VG_Color(VG_RGBA32(255, 0, 0));
         file.desired_drawing_state().change<VG_Font>() = unwritable;
         return VG_Text({1, 2}, "a").write(file);
       },
       VG_Result::Usage_Error, VG_Result::Success},
  };
  for (const auto& [what, write, result, closing, settings] : cases) {
    MemoryFile out;
    settings.applyTo(out.file);
    ASSERT_OK(out.open(File::Write));
    EXPECT_EQ(write(out.file), result) << what;
    EXPECT_OK(VG_Title("b").write(out.file)) << what;
    EXPECT_EQ(out.file.close(), closing) << what;
    ASSERT_OK(out.open(File::Write));
    EXPECT_OK(out.file.close()) << "a new stream after " << what;
  }
}

// Writes a few objects that flush a compressed stretch at a block reference and again when
// compression is switched off, as a client does that tries each failed object once more.
void writeRetrying(File& file, bool blocks) {
  const VG_Logical_Point points[] = {{0, 0}, {10, 0}, {10, 10}};
  const VG_Logical_Point others[] = {{5, 5}, {-7, 3}};
  std::vector<Writing> steps = {writing(VG_Title("a")), writing(VG_Polyline(points)),
                                writing(VG_Text({1, 2}, "some text"))};
  if (blocks) steps.push_back(writing(VG_BlockRef()));
  steps.push_back(writing(VG_Polyline(others)));
  steps.push_back([](File& to) {
    to.set_compression_switch(false);
    return VG_Title("b").write(to);
  });
  for (const Writing& step : steps) {
    if (step(file) != VG_Result::Success) (void)step(file);
  }
}

TEST(StreamFile, IsNotWholeAfterAnyFailureOfTheSink) {
  int streams = 0;
  int damaged = 0;
  for (const bool blocks : {false, true}) {
    for (const bool binary : {false, true}) {
      for (const bool compress : {false, true}) {
        const Settings settings{
            .target = blocks ? 55 : 600, .binary = binary, .compress = compress};
        const File::Mode mode = blocks ? File::Block_Write : File::Write;
        const auto write = [&](MemoryFile& out) -> VG_Result {
          settings.applyTo(out.file);
          if (out.open(mode) != VG_Result::Success) return VG_Result::Open_Failed;
          writeRetrying(out.file, blocks);
          return out.file.close();
        };
        MemoryFile whole;
        ASSERT_OK(write(whole));
        ASSERT_EQ(resultOfReading(whole.bytes), VG_Result::End_Of_Stream);
        for (size_t failing = kHeader.size(); failing < whole.delivered; ++failing) {
          for (const bool partial : {false, true}) {
            MemoryFile out;
            out.failing_byte = failing;
            out.partial = partial;
            ++streams;
            if (write(out) == VG_Result::Success && out.bytes != whole.bytes) ++damaged;
          }
        }
      }
    }
  }
  EXPECT_EQ(damaged, 0) << "of " << streams << " streams";
}

TEST(StreamFile, StartsAfreshAfterCloseButNotAfterASecondOpen) {
  MemoryFile in(written(
      [](File& file) {
        VG_TRY(VG_Title("first").write(file));
        return VG_Title("unread").write(file);
      },
      {.compress = true}));
  ASSERT_OK(in.open(File::Read));
  for (int object = 0; object < 2; ++object) ASSERT_OK(in.file.read_and_process_object());
  EXPECT_EQ(in.file.open(), VG_Result::Already_Open);
  EXPECT_OK(in.file.read_and_process_object());
  EXPECT_EQ(in.file.current_drawing_state().get<VG_Title>().text(), "first");
  EXPECT_OK(in.file.close());
  EXPECT_FALSE(in.file.current_drawing_state().get<VG_Title>().text() == "first");
  // Closing forgets the mode, so an open needs one again.
  EXPECT_EQ(in.file.mode(), File::Closed);
  EXPECT_EQ(in.file.open(), VG_Result::Open_Failed);

  in.bytes = "(KWX V06.00)";
  ASSERT_OK(in.open(File::Read));
  EXPECT_EQ(in.processAll(), VG_Result::Package_Not_Stream);
}

TEST(StreamFile, OpensAStreamWithoutWhatWasDoneWhileItWasClosed) {
  const VG_Logical_Point points[] = {{10, 10}, {20, 20}};
  const Writing red_line = [&](File& file) {
    file.desired_drawing_state().change<VG_Color>() = VG_Color(VG_RGBA32(255, 0, 0));
    VG_TRY(VG_Polyline(points).write(file));
    return file.flush_pending_drawable();
  };
  const Writing compressed_title = [](File& file) {
    file.set_compression_switch(true);
    return VG_Title("a").write(file);
  };
  const struct {
    const char* what;
    Writing while_closed;
    Writing in_stream;
  } cases[] = {
      // Held back, with no stream to go to.
      {"a drawable",
       [&](File& file) {
         file.set_last_point({5, 5});
         return VG_Polyline(points).write(file);
       },
       writing(VG_Polyline(points))},
      // Synced into the current state, then refused.
      {"an attribute",
       [&](File& file) {
         file.set_merge_switch(false);
         return red_line(file);
       },
       red_line},
      {"a compressed stretch", compressed_title, compressed_title},
  };
  for (const auto& [what, while_closed, in_stream] : cases) {
    SCOPED_TRACE(what);
    MemoryFile out;
    (void)while_closed(out.file);
    const bool merge = out.file.merge_switch();
    ASSERT_OK(out.open(File::Write));
    ASSERT_OK(in_stream(out.file));
    ASSERT_OK(out.file.close());
    EXPECT_EQ(out.bytes, written([&](File& file) {
                file.set_merge_switch(merge);
                return in_stream(file);
              }));
  }
}

TEST(StreamFile, ResumesObjectsThatTheClientOwns) {
  MemoryFile in(kHeader + "(Title 'a b')(BlockRef 'Nonsense' 1 2)" + kEnd);
  in.trickle = 1;
  in.file.set_client_owned_switch(true);
  ASSERT_OK(in.open(File::Read));
  std::vector<std::unique_ptr<VG_Object>> objects;
  while (objects.size() < 4) {
    ASSERT_OK(in.readObject());
    objects.emplace_back(in.file.current_object());
  }
  EXPECT_EQ(dynamic_cast<VG_Title&>(*objects[1]).text(), "a b");
  EXPECT_FALSE(objects[2]->materialized());
  EXPECT_EQ(objects[3]->type_id(), VG_Type_Id::End_Of_KWX);
}

TEST(StreamFile, ReadsEachShellOnceWhoeverReadsIt) {
  MemoryFile in(kHeader + "(BlockRef 'Nonsense' 1 2)(Title a)" + kEnd);
  File& file = in.file;
  ASSERT_OK(in.open(File::Read));
  ASSERT_OK(file.read_object());
  ASSERT_OK(file.next_object_shell());
  ASSERT_OK(file.current_object()->read(file.opcode(), file));
  ASSERT_OK(file.next_object_shell());
  ASSERT_OK(file.read_and_process_object());
  EXPECT_EQ(file.current_drawing_state().get<VG_Title>().text(), "a");
}

TEST(StreamFile, GivesOldReadersTheColourMapThatAnIndexRefersTo) {
  const VG_RGBA32 darkRed(0x80, 0, 0);
  const std::string stream =
      written(writing(VG_Color(darkRed, VG_Index_Mode::Exact)), {.target = 37});
  EXPECT_EQ(objectsIn<VG_Color>(stream).at(0).rgba(), darkRed);
}

TEST(StreamFile, CountsOpcodesAndTheirBytes) {
  MemoryFile in(kHeader + "(Title a) F(Title bc)" + kEnd);
  in.trickle = 1;
  ASSERT_OK(in.open(File::Read));
  ASSERT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  const VG_Opcode_Statistics& statistics = *in.file.statistics();
  const size_t title = 303;
  EXPECT_EQ(statistics.name(title), "EXAO_DEFINE_TITLE");
  EXPECT_EQ(statistics.count(title), 2);
  EXPECT_EQ(statistics.byte_total(title), 19);
  EXPECT_EQ(statistics.byte_total('F'), 2);
  EXPECT_EQ(in.file.object_count(), 5);
}

}  // namespace
}  // namespace g2d_test
