/*
 * Backs a toolkit stream file with a string, so that a test can look at each byte and make reads
 * slow or a write fail. The toolkit calls the callbacks set in the constructor; they share
 * `position_`, which opening resets, seeking moves, and reading and storing advance. The callbacks
 * hold `this`, so the object must stay where it was made.
 */
#include "support/g2d/memory_file.h"

#include <algorithm>

namespace support {

MemoryFile::MemoryFile(std::string content) : bytes(std::move(content)) {
  VG_Stream_Callbacks callbacks;
  callbacks.open = [this](VG_Stream_File& stream) {
    position_ = 0;
    if (stream.mode() == VG_Stream_File::Write || stream.mode() == VG_Stream_File::Block_Write) {
      bytes.clear();
    }
    return VG_Result::Success;
  };
  callbacks.close = [](VG_Stream_File&) { return VG_Result::Success; };
  callbacks.read = [this](VG_Stream_File&, size_t size, size_t& count, void* buffer) {
    return read(size, count, buffer);
  };
  callbacks.write = [this](VG_Stream_File&, size_t size, const void* buffer) {
    return write(size, static_cast<const char*>(buffer));
  };
  callbacks.seek = [this](VG_Stream_File&, int64_t distance, int64_t& amount) {
    // A seek to before the start moves nothing: at position 3 a distance of -5 gives the amount 0
    // and End_Of_File.
    amount = static_cast<int64_t>(position_) + distance < 0 ? 0 : distance;
    position_ += static_cast<size_t>(amount);
    return amount == distance ? VG_Result::Success : VG_Result::End_Of_File;
  };
  callbacks.end_seek = [this](VG_Stream_File&) {
    position_ = bytes.size();
    return VG_Result::Success;
  };
  callbacks.tell = [this](VG_Stream_File&, int64_t& position) {
    position = static_cast<int64_t>(position_);
    return VG_Result::Success;
  };
  file.set_stream_callbacks(std::move(callbacks));
}

VG_Result MemoryFile::read(size_t size, size_t& count, void* buffer) {
  count = 0;
  if (position_ >= bytes.size()) return VG_Result::End_Of_File;
  if (trickle > 0) {
    // The flag flips before it is tested, so the first read waits and the second delivers. The end
    // was checked above and is told without a wait.
    if ((stalled_ = !stalled_)) return VG_Result::Waiting_For_Data;
    size = std::min(size, trickle);
  }
  count = bytes.copy(static_cast<char*>(buffer), size, position_);
  position_ += count;
  return VG_Result::Success;
}

VG_Result MemoryFile::write(size_t size, const char* buffer) {
  if (failing_byte && *failing_byte < delivered + size) {
    // With `failing_byte` 10, 8 bytes delivered and 4 more to write, 10 < 12 fails the write and 2
    // bytes still fit. The min keeps the difference from wrapping when that byte was passed long
    // ago.
    const size_t before = *failing_byte - std::min(*failing_byte, delivered);
    if (partial) store(before, buffer);
    failing_byte.reset();
    return VG_Result::Write_Failed;
  }
  store(size, buffer);
  return VG_Result::Success;
}

void MemoryFile::store(size_t size, const char* buffer) {
  // Overwrites from the position on and lengthens the string at its end, as a file does.
  // Overwritten bytes count as delivered again.
  bytes.replace(position_, size, buffer, size);
  position_ += size;
  delivered += size;
}

VG_Result MemoryFile::open(VG_Stream_File::Mode mode) {
  file.set_mode(mode);
  return file.open();
}

VG_Result MemoryFile::readObject() {
  VG_Result result = VG_Result::Waiting_For_Data;
  while (result == VG_Result::Waiting_For_Data) result = file.read_object();
  return result;
}

VG_Result MemoryFile::processAll() {
  for (;;) {
    // The loop has no other way out than these two checks, so even a good stream ends with a
    // result that is not Success.
    VG_TRY(readObject());
    VG_TRY(file.current_object()->process(file));
  }
}

}  // namespace support
