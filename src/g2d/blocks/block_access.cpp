#include "g2d/blocks/block_access.h"

#include <algorithm>

#include "g2d/blocks/directory.h"
#include "g2d/io/stream_file.h"

namespace {

// What may follow the directory's closing bracket: a line break, the spaces of the indentation that
// the writer had reached (none in the binary form), the end object and a line end; or the end
// object and a line end with nothing before it.
struct Ending {
  std::string_view line_break;  // Empty: the end object follows the bracket, unindented.
  std::string_view line_end;
};
constexpr Ending kEndings[] = {{"\r\n", "\r\n"}, {"\r\r\n", "\r\r\n"}, {"", "\r\n"}};
constexpr std::string_view kEndObject = "(EndOfKWX)";
constexpr int64_t kIndentationChunk = 4096;  // Bytes of indentation read at a time, from the back.
constexpr int64_t kAsciiPositionSize = 11;
constexpr int64_t kBinaryPositionSize = 4;
constexpr std::string_view kLineBreak = "\r\n";

struct Trailer {
  bool binary = true;
  int64_t distance = 0;  // From the end back to the directory's position; 0 when none was found.
};

VG_Result positioned(VG_Result result) {
  return result == VG_Result::Success ? VG_Result::Success : VG_Result::Open_Failed;
}

VG_Result find_size(VG_Stream_File& file, int64_t& size) {
  VG_TRY(positioned(file.end_seek()));
  return positioned(file.tell(size));
}

// Whether the bytes at `position` are `text`.
VG_Result holds_at(VG_Stream_File& file, int64_t position, std::string_view text, bool& holds) {
  VG_Bytes bytes;
  VG_TRY(positioned(file.seek_to(position)));
  VG_TRY(positioned(file.read_view(text.size(), bytes)));
  holds = text_of(bytes) == text;
  return VG_Result::Success;
}

// The number of spaces that end just before `end`.
VG_Result spaces_before(VG_Stream_File& file, int64_t end, int64_t& spaces) {
  spaces = 0;
  for (int64_t chunk = std::min(kIndentationChunk, end); chunk > 0;
       chunk = std::min(kIndentationChunk, end - spaces)) {
    VG_Bytes bytes;
    VG_TRY(positioned(file.seek_to(end - spaces - chunk)));
    VG_TRY(positioned(file.read_view(static_cast<size_t>(chunk), bytes)));
    const std::string_view text = text_of(bytes);
    const size_t last = text.find_last_not_of(' ');
    spaces += chunk - (last == std::string_view::npos ? 0 : static_cast<int64_t>(last) + 1);
    if (last != std::string_view::npos) break;
  }
  return VG_Result::Success;
}

// Where the ending begins, the directory's closing bracket; -1 when the stream lacks `ending`.
VG_Result ending_start(VG_Stream_File& file, int64_t stream_size, const Ending& ending,
                       int64_t& start) {
  start = -1;
  bool holds = false;
  const int64_t end_object = stream_size - std::ssize(ending.line_end) - std::ssize(kEndObject);
  VG_TRY(holds_at(file, end_object, std::string(kEndObject) + std::string(ending.line_end), holds));
  if (!holds) return VG_Result::Success;
  int64_t spaces = 0;
  if (!ending.line_break.empty()) VG_TRY(spaces_before(file, end_object, spaces));
  const int64_t line_break = end_object - spaces - std::ssize(ending.line_break);
  VG_TRY(holds_at(file, line_break, ending.line_break, holds));
  if (holds) start = line_break - 1;
  return VG_Result::Success;
}

VG_Result find_trailer(VG_Stream_File& file, int64_t stream_size, Trailer& trailer) {
  for (const Ending& ending : kEndings) {
    const int64_t shortest =
        1 + std::ssize(ending.line_break) + std::ssize(kEndObject) + std::ssize(ending.line_end);
    if (stream_size < shortest) return VG_Result::Open_Failed;
    int64_t start = 0;
    VG_TRY(ending_start(file, stream_size, ending, start));
    if (start < 0) continue;
    VG_Bytes bracket;
    VG_TRY(positioned(file.seek_to(start)));
    VG_TRY(positioned(file.read_view(1, bracket)));
    if (bracket.front() != ')' && bracket.front() != '}') continue;
    trailer.binary = bracket.front() == '}';
    trailer.distance =
        stream_size - start + (trailer.binary ? kBinaryPositionSize : kAsciiPositionSize);
    break;
  }
  return VG_Result::Success;
}

// Reads the directory that the end of the stream points to. `position` is where it was read.
VG_Result read_directory(VG_Stream_File& file, int64_t stream_size, const Trailer& trailer,
                         VG_Directory& directory, uint32_t& position) {
  VG_TRY(positioned(file.seek_to(stream_size - trailer.distance)));
  VG_TRY(trailer.binary ? file.read_binary(position) : file.read_ascii_unsigned(position));
  VG_TRY(positioned(file.seek_to(position)));
  VG_Opcode opcode;
  VG_TRY(opcode.read(file));
  return directory.read(opcode, file);
}

// The directory just read closes with the bracket that the ending begins with.
bool ends_at_trailer(VG_Stream_File& file, int64_t stream_size, const Trailer& trailer) {
  const int64_t position_size = trailer.binary ? kBinaryPositionSize : kAsciiPositionSize;
  int64_t end = 0;
  return file.tell(end) == VG_Result::Success &&
         end == stream_size - trailer.distance + position_size + 1;
}

// The directory's own bytes begin at `position`: its "{", or in the ASCII form the line break and
// indentation before its "(". An opcode may follow whitespace, so without this a claim that took in
// bytes of the object before the directory, which read as whitespace, would pass.
bool begins_at(VG_Stream_File& file, uint32_t position, bool binary) {
  VG_Bytes bytes;
  const auto next = [&](size_t size) {
    return file.read_view(size, bytes) == VG_Result::Success ? text_of(bytes) : "";
  };
  if (file.seek_to(position) != VG_Result::Success) return false;
  if (binary) return next(1) == "{";
  if (next(2) != kLineBreak) return false;
  std::string_view byte = next(1);
  while (byte == " ") byte = next(1);
  return byte == "(";
}

// Where the stream's own directory and block references begin: the objects that it holds at its top
// level, not bytes of another object that read as one.
struct Own_Objects {
  int64_t last_directory = -1;
  std::vector<int64_t> block_references;
};

// Reads and processes every object, and notes where those that an append relies on begin.
VG_Result process_to_end(VG_Stream_File& file, Own_Objects& own) {
  VG_Result result;
  while (result == VG_Result::Success) {
    result = file.read_and_process_object();
    const VG_Type_Id type =
        result == VG_Result::Success ? file.current_object()->type_id() : VG_Type_Id::End_Of_KWX;
    if (type != VG_Type_Id::Directory && type != VG_Type_Id::BlockRef) continue;
    // Neither is ever compressed, so the bytes read for it are the stream's own, which end here.
    // One read from a compressed stretch, even in part, has no place in them: the stretch's last
    // bytes may read as the same object.
    int64_t end = 0;
    const bool placed = file.decompression_kind() == 0 &&
                        file.opcode_start_position() >= file.plain_since() &&
                        file.tell(end) == VG_Result::Success;
    const int64_t start = end - (file.logical_position() - file.opcode_start_position());
    if (type == VG_Type_Id::Directory) own.last_directory = placed ? start : -1;
    if (type == VG_Type_Id::BlockRef && placed) own.block_references.push_back(start);
  }
  return result == VG_Result::End_Of_Stream ? VG_Result() : result;
}

// The block that an append makes longer is one whose reference the stream holds as an object.
bool last_block_is_own(const VG_Directory& directory, const Own_Objects& own) {
  if (directory.is_empty() || directory.items().back().kind() == VG_Block_Kind::Nameless) {
    return true;
  }
  const int64_t offset = directory.items().back().file_offset();
  return std::ranges::find(own.block_references, offset) != own.block_references.end();
}

}  // namespace

VG_Result begin_block_reading(VG_Stream_File& file) {
  VG_TRY(file.read_object());
  if (file.target_version() < VG_Version::kBlocks) return VG_Result::Open_Failed;
  int64_t stream_size = 0;
  Trailer trailer;
  VG_TRY(find_size(file, stream_size));
  VG_TRY(find_trailer(file, stream_size, trailer));
  file.set_binary_switch(trailer.binary);
  uint32_t position = 0;
  VG_TRY(read_directory(file, stream_size, trailer, file.directory(), position));
  return file.seek_to(file.directory().directory_offset());
}

VG_Result begin_block_appending(VG_Stream_File& file, int64_t& stream_size) {
  Own_Objects own;
  VG_TRY(process_to_end(file, own));
  const int32_t version = file.stream_version();
  const uint32_t offset = file.directory().directory_offset();
  if (std::min(file.target_version(), version) < VG_Version::kBlocks ||
      version >= VG_Version::kPackages || offset == 0) {
    return VG_Result::Open_Failed;
  }

  // Everything from `offset` on will be overwritten, so the directory must really stand there, as
  // the last thing before the ending, and be the last directory that the stream holds as an object:
  // a directory elsewhere may be bytes of a payload. The place where it was read is one in the
  // stream's bytes, like the offsets, even after a compressed stretch.
  Trailer trailer;
  VG_Directory found;
  uint32_t found_at = 0;
  VG_TRY(find_size(file, stream_size));
  VG_TRY(find_trailer(file, stream_size, trailer));
  if (trailer.distance == 0) return VG_Result::Open_Failed;
  if (own.last_directory != offset || !last_block_is_own(file.directory(), own) ||
      read_directory(file, stream_size, trailer, found, found_at) != VG_Result::Success ||
      found_at != offset || found.directory_offset() != offset ||
      !ends_at_trailer(file, stream_size, trailer) || !begins_at(file, offset, trailer.binary)) {
    return VG_Result::Corrupt_Data;
  }
  VG_TRY(file.directory().prepare_appending(file));

  VG_TRY(file.seek_to(offset));
  file.set_binary_switch(trailer.binary);
  file.set_target_version(version);
  return VG_Result::Success;
}
