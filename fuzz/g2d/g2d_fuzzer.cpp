// Reads arbitrary bytes as a graphics stream, in every way in which a stream can be read, and
// appends to it, and to what the append wrote. The bytes are also taken as a stream whose last
// ones give the position of its directory. Copies and appends are also written to a sink that
// fails once: a stream that closes Success all the same must be the one written without the
// failure.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "g2d/blocks/directory.h"
#include "g2d/framing/header.h"
#include "g2d/model/drawable.h"
#include "support/g2d/memory_file.h"

namespace {

using support::MemoryFile;

// A few compressed bytes can stand for millions of objects, which would show nothing new.
constexpr size_t kMaxObjects = 2000;
constexpr size_t kMaxBlocks = 64;
// About what an append writes: a title, a block reference, the directory and the end.
constexpr size_t kAppendedBytes = 96;

// Where the sink fails, if it does.
struct Sink_Failure {
  size_t byte = 0;
  bool partial = false;
};

struct Outcome {
  std::vector<VG_Type_Id> classes;
  std::string copy;  // The objects, written again.
  VG_Result end;
  VG_Result closing;
  size_t delivered = 0;

  bool operator==(const Outcome&) const = default;
};

Outcome readAndCopy(const std::string& stream, size_t trickle,
                    std::optional<Sink_Failure> failure = {}) {
  MemoryFile in(stream);
  in.trickle = trickle;
  MemoryFile out;
  if (failure) {
    out.failing_byte = failure->byte;
    out.partial = failure->partial;
  }
  out.file.set_binary_switch(stream.size() % 2 == 0);
  out.file.set_target_version(stream.size() % 3 == 0 ? 55 : 600);
  if (in.open(VG_Stream_File::Read) != VG_Result::Success ||
      out.open(VG_Stream_File::Write) != VG_Result::Success) {
    std::abort();
  }

  Outcome outcome;
  while (outcome.classes.size() < kMaxObjects &&
         (outcome.end = in.readObject()) == VG_Result::Success) {
    VG_Object& object = *in.file.current_object();
    outcome.classes.push_back(object.type_id());
    if ((outcome.end = object.process(in.file)) != VG_Result::Success) break;
    if (auto* drawable = dynamic_cast<VG_Drawable*>(&object)) drawable->extend_bounds(in.file);
    // As a client that tries a failed object once more.
    if (object.write(out.file) != VG_Result::Success) (void)object.write(out.file);
  }
  outcome.closing = out.file.close();
  outcome.copy = out.bytes;
  outcome.delivered = out.delivered;
  return outcome;
}

void skipEverything(const std::string& stream) {
  MemoryFile in(stream);
  in.file.transform() = {{5, -5}, 3.5, -1e9, 90};
  in.file.set_transform_switch(true);
  VG_Result result = in.open(VG_Stream_File::Read);
  while (result == VG_Result::Success) result = in.file.next_object_shell();
}

// Reads the objects at the place of each block that the directory lists, as a client that looks
// for one block does.
void readBlocks(MemoryFile& file) {
  const VG_Directory directory = file.file.directory();
  size_t blocks = 0;
  for (const VG_BlockRef& entry : directory.items()) {
    if (++blocks > kMaxBlocks) break;
    if (file.file.seek_to(entry.file_offset()) != VG_Result::Success) continue;
    for (int object = 0; object < 2 && file.readObject() == VG_Result::Success; ++object) {
    }
  }
}

bool readsToItsEnd(const std::string& stream) {
  return readAndCopy(stream, 0).end == VG_Result::End_Of_Stream;
}

// Appends a block, and checks that a stream which closes whole can be opened again, and still
// reads to its end if it did so before. The first append's stream must also take a second one,
// which may end shorter than the first: it writes the other form, or closes less indented.
void appendBlock(MemoryFile& file, const std::string& before, bool first = true) {
  const size_t choice = before.size() >> (first ? 0 : 2);
  if (!first && choice % 2 == 0) file.file.set_binary_switch(!file.file.binary_switch());
  (void)file.file.write_text("(Title more)");
  (void)VG_BlockRef().write(file.file);
  file.file.set_indentation_level(static_cast<int32_t>(choice / 2 % 8));
  if (file.file.close() != VG_Result::Success) return;
  MemoryFile again(file.bytes);
  if (again.open(VG_Stream_File::Block_Read) != VG_Result::Success) std::abort();
  if (readsToItsEnd(before) && !readsToItsEnd(file.bytes)) std::abort();
  if (!first) return;
  MemoryFile next(file.bytes);
  next.file.set_action(VG_Type_Id::Compressed_Data_Moniker, no_op_action);
  const VG_Result reopened = next.open(VG_Stream_File::Block_Append);
  // A stream that the bound let through once may hold too much with the first append's objects.
  if (reopened == VG_Result::Out_Of_Memory) return;
  if (reopened != VG_Result::Success) std::abort();
  appendBlock(next, file.bytes, false);
}

void openBlocks(const std::string& stream, VG_Stream_File::Mode mode,
                std::optional<Sink_Failure> failure = {}) {
  MemoryFile file(stream);
  if (failure) {
    file.failing_byte = failure->byte;
    file.partial = failure->partial;
  }
  // Appending reads to the end, however far that is; compressed stretches are covered above.
  file.file.set_action(VG_Type_Id::Compressed_Data_Moniker, no_op_action);
  if (file.open(mode) != VG_Result::Success) {
    if (file.bytes != stream) std::abort();
  } else if (mode == VG_Stream_File::Block_Append) {
    appendBlock(file, stream);
  } else {
    readBlocks(file);
  }
}

// The stream with an ending that makes its last bytes the position of a directory.
std::string withDirectoryEnding(const std::string& stream) {
  return stream + (stream.size() % 2 == 0 ? "}" : ")") + "\r\n(EndOfKWX)\r\n";
}

}  // namespace

// One of the first `count` bytes after `from`, chosen by the last bytes of the input.
Sink_Failure sinkFailure(const uint8_t* data, size_t size, size_t from, size_t count) {
  size_t choice = size;
  for (size_t i = 0; i < std::min(size, size_t{8}); ++i) choice = choice * 131 + data[size - 1 - i];
  return {.byte = from + choice / 2 % std::max(count, size_t{1}), .partial = choice % 2 == 1};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string stream(text_of({data, size}));
  const Outcome copied = readAndCopy(stream, 0);
  if (copied != readAndCopy(stream, 1 + size % 5)) std::abort();
  const size_t header = VG_KWX_Header::kLength;
  const size_t body = copied.delivered - std::min(copied.delivered, header);
  const Outcome failed = readAndCopy(stream, 0, sinkFailure(data, size, header, body));
  if (failed.closing == VG_Result::Success && failed.copy != copied.copy) std::abort();
  skipEverything(stream);
  for (const std::string& blocks : {stream, withDirectoryEnding(stream)}) {
    openBlocks(blocks, VG_Stream_File::Block_Read);
    openBlocks(blocks, VG_Stream_File::Block_Append);
    // What an append writes comes after the old bytes, which the appending overwrites in part.
    openBlocks(blocks, VG_Stream_File::Block_Append, sinkFailure(data, size, 0, kAppendedBytes));
  }
  return 0;
}
