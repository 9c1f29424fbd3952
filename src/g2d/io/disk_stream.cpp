/*
 * Serves the stream callbacks from one file, with small writes collected in a queue. Reading,
 * moving and closing flush that queue first, so the file sees the operations in the order of the
 * calls. Two flags carry over between calls: one for a read that came up short, one for a write
 * that failed, and opening clears both.
 */
#include "g2d/io/disk_stream.h"

#include "g2d/io/stream_file.h"
#include "os/text.h"

namespace {

constexpr size_t kWriteBufferSize = 64 * 1024;

std::optional<os::OpenMode> open_mode_for(VG_Stream_File::Mode mode) {
  switch (mode) {
    case VG_Stream_File::Read:
    case VG_Stream_File::Block_Read:
      return os::OpenMode::Read;
    case VG_Stream_File::Write:
    case VG_Stream_File::Block_Write:
      return os::OpenMode::Create;
    case VG_Stream_File::Block_Append:
      return os::OpenMode::Update;
    // A mode such as Closed has no way to open a file, and `open` then answers Open_Failed.
    default:
      return std::nullopt;
  }
}

VG_Result moved(bool success) { return success ? VG_Result::Success : VG_Result::End_Of_File; }

}  // namespace

VG_Stream_Callbacks VG_Disk_Stream::callbacks() {
  VG_Stream_Callbacks all;
  all.open = [this](VG_Stream_File& stream) { return open(stream); };
  all.close = [this](VG_Stream_File&) { return close(); };
  all.read = [this](VG_Stream_File&, size_t size, size_t& count, void* buffer) {
    return read(size, count, buffer);
  };
  all.write = [this](VG_Stream_File&, size_t size, const void* buffer) {
    return write({static_cast<const uint8_t*>(buffer), size});
  };
  all.seek = [this](VG_Stream_File&, int64_t distance, int64_t& amount) {
    const bool success = move(distance, os::SeekOrigin::Current);
    amount = success ? distance : 0;
    return moved(success);
  };
  all.end_seek = [this](VG_Stream_File&) { return moved(move(0, os::SeekOrigin::End)); };
  all.tell = [this](VG_Stream_File&, int64_t& position) {
    const std::optional<uint64_t> written = file_.seek(0, os::SeekOrigin::Current);
    // Queued bytes count as written: with the file at 1000 and 24 bytes waiting, the position is
    // 1024. No flush is needed to tell it.
    position = written ? static_cast<int64_t>(*written + unwritten_.count()) : -1;
    return moved(written.has_value());
  };
  return all;
}

VG_Result VG_Disk_Stream::open(VG_Stream_File& stream) {
  if (file_.isOpen()) return VG_Result::Already_Open;
  if (!stream.file_name().ascii()) return VG_Result::Usage_Error;
  const std::optional<os::OpenMode> mode = open_mode_for(stream.mode());
  if (!mode) return VG_Result::Open_Failed;
  // Bytes that are not UTF-8 would be replaced, and then name another file.
  const std::u16string path = os::toUtf16(stream.file_name().ascii_view());
  if (os::toUtf8(path) != stream.file_name().ascii_view()) return VG_Result::Open_Failed;
  file_ = os::File(path, *mode);
  at_end_ = write_failed_ = false;
  unwritten_.clear();
  return file_.isOpen() ? VG_Result::Success : VG_Result::Open_Failed;
}

VG_Result VG_Disk_Stream::close() {
  if (!file_.isOpen()) return VG_Result::Not_Open;
  const bool flushed = flush();
  // The file is closed even when the flush has failed, because `close` stands first in the
  // condition.
  return file_.close() && flushed ? VG_Result::Success : VG_Result::Write_Failed;
}

VG_Result VG_Disk_Stream::read(size_t size, size_t& count, void* buffer) {
  count = 0;
  if (at_end_) return VG_Result::End_Of_File;
  if (!flush()) return VG_Result::Write_Failed;
  if (const std::optional<size_t> delivered = file_.read(buffer, size)) {
    count = *delivered;
    // A read of 4096 that gets 100 still succeeds; the next one answers End_Of_File without
    // touching the file, until a move, an `open` or `forget_end` clears the flag.
    at_end_ = count < size;
  }
  return count > 0 ? VG_Result::Success : VG_Result::Read_Failed;
}

VG_Result VG_Disk_Stream::write(VG_Bytes bytes) {
  // The result can be ignored, since the next line tests `write_failed_`. Bytes above the buffer
  // size always come through this flush, so the direct write below finds the queue empty and keeps
  // the order.
  if (unwritten_.count() + bytes.size() > kWriteBufferSize) flush();
  if (!file_.isOpen() || write_failed_) return VG_Result::Write_Failed;
  if (bytes.size() > kWriteBufferSize) {
    write_failed_ = !file_.write(text_of(bytes));
  } else {
    unwritten_.append(bytes);
  }
  return write_failed_ ? VG_Result::Write_Failed : VG_Result::Success;
}

bool VG_Disk_Stream::move(int64_t offset, os::SeekOrigin origin) {
  flush();  // A failure is remembered for the next write and for `close`.
  at_end_ = false;
  return file_.seek(offset, origin).has_value();
}

bool VG_Disk_Stream::flush() {
  if (unwritten_.count() > 0 && !file_.write(text_of(unwritten_.peek()))) write_failed_ = true;
  // The queue is emptied even after a failure, so the lost bytes are not tried again; the flag
  // stays set until the next `open`.
  unwritten_.clear();
  return !write_failed_;
}
