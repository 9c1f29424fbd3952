#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "g2d/io/byte_queue.h"
#include "g2d/values/result.h"

class VG_DeCompressor;

// The bytes of a stream as its objects see them: read ahead, and decompressed where the stream has
// a compressed stretch. Every read is all or nothing: after Waiting_For_Data nothing was consumed.
// Memory grows only as bytes really arrive, whatever size is asked for.
class VG_Byte_Source {
 public:
  // What the source reads ahead, and decodes, at a time.
  static constexpr size_t kChunkSize = 64 * 1024;

  // `bytes` is valid until the next operation on the source.
  VG_Result read_view(size_t size, VG_Bytes& bytes) {
    VG_TRY(require(size));
    bytes = consume(size);
    return VG_Result::Success;
  }
  VG_Result read(size_t size, void* buffer);

  VG_Result peek(uint8_t& byte) {
    VG_TRY(require(1));
    byte = buffered().front();
    return VG_Result::Success;
  }

  // Makes `byte` the next one to be read.
  void put_back(uint8_t byte);

  // Passes over bytes. They need not have arrived: the next read catches up.
  void skip(size_t size);

  // The bytes consumed or skipped since the stream was opened.
  int64_t logical_position() const { return position_; }

  // The opcode of the compressed stretch that is open, or 0.
  uint16_t decompression_kind() const { return decompression_kind_; }
  // What follows is a compressed stretch. Stretches do not nest: that is Corrupt_Data.
  VG_Result begin_compressed_stretch(uint16_t kind);
  // The logical position of the first byte after the last compressed stretch, 0 before any. An
  // object that began before it and ends after it was read in part from the stretch's bytes.
  int64_t plain_since() const { return plain_since_; }

  // The version that the stream's header gave: major * 100 + minor.
  virtual int32_t stream_version() const = 0;

  // --- The memory of one object

  // A setting, which survives `close`: the most memory that one object may take while it is read,
  // counting the values that it keeps and the bytes that a single read of it asks for at once. A
  // read that would go beyond it answers Out_Of_Memory before it allocates. While a value grows,
  // its old storage is released only once the new one holds it, so for that moment a process
  // holds up to about twice the bound.
  static constexpr size_t kDefaultObjectMemoryLimit = size_t{256} << 20;
  size_t object_memory_limit() const { return object_memory_limit_; }
  void set_object_memory_limit(size_t bytes) { object_memory_limit_ = bytes; }

  // --- The memory of one stream

  // A setting, which survives `close`: the most memory that what one stream has established and
  // the object being read may take together; VG_Stream_Memory says what a stream counts. An object
  // whose read begins with the stream at or past it answers Out_Of_Memory, and so does a read that
  // would take an object beyond its part of what the stream has left.
  static constexpr size_t kDefaultStreamMemoryLimit = size_t{256} << 20;
  size_t stream_memory_limit() const { return stream_memory_limit_; }
  void set_stream_memory_limit(size_t bytes) { stream_memory_limit_ = bytes; }

  // The stream file begins to read another object, which holds nothing yet, while the stream
  // holds `held`. The object may take the `shares`th part of what the stream has left, since it
  // will stand beside as many copies of it. Out_Of_Memory when that leaves no room.
  VG_Result begin_object_memory(size_t held, size_t shares) {
    object_memory_ = 0;
    stream_held_ = held;
    stream_shares_ = shares;
    return held < stream_memory_limit_ ? VG_Result::Success : VG_Result::Out_Of_Memory;
  }
  // What the object being read has claimed.
  size_t object_memory() const { return object_memory_; }
  // Out_Of_Memory unless the object may take `bytes` more for the time being.
  VG_Result check_object_memory(size_t bytes) const {
    return bytes <= object_memory_left() ? VG_Result::Success : VG_Result::Out_Of_Memory;
  }
  // As `check_object_memory`; on Success the bytes count as the object's until the next one.
  VG_Result claim_object_memory(size_t bytes) {
    VG_TRY(check_object_memory(bytes));
    object_memory_ += bytes;
    return VG_Result::Success;
  }
  // Makes room in `values` for `count` more, and claims what the room takes. It grows as a vector
  // does, but not past the bound, so that an object near the bound never doubles what it holds.
  template <class Vector>
  VG_Result claim_room(Vector& values, size_t count) {
    constexpr size_t kItemSize = sizeof(typename Vector::value_type);
    const size_t needed = values.size() + count;
    if (needed <= values.capacity()) return VG_Result::Success;
    const size_t most = values.size() + items_that_fit(values);
    if (needed > most) return VG_Result::Out_Of_Memory;
    const size_t capacity = std::min(std::max(needed, 2 * values.capacity()), most);
    VG_TRY(claim_object_memory((capacity - values.capacity()) * kItemSize));
    values.reserve(capacity);
    return VG_Result::Success;
  }

 protected:
  VG_Byte_Source();
  ~VG_Byte_Source();

  // How many more items `values` may take within the bound: its spare room and what the bound has
  // left. It saturates, so that a bound as large as memory itself stays one.
  template <class Vector>
  size_t items_that_fit(const Vector& values) const {
    const size_t more = object_memory_left() / sizeof(typename Vector::value_type);
    return std::min(more, SIZE_MAX - values.capacity()) + (values.capacity() - values.size());
  }

  // Reads up to `size` bytes, of which only the first `needed` are asked for by now.
  virtual VG_Result read_raw(size_t size, size_t needed, size_t& count, void* buffer) = 0;
  virtual VG_Result seek_raw(int64_t distance, int64_t& amount) = 0;

  VG_Result require(size_t size) { return window_->count() >= size ? VG_Result() : refill(size); }
  VG_Bytes buffered() const { return window_->peek(); }
  VG_Bytes consume(size_t size) {
    position_ += static_cast<int64_t>(size);
    return window_->take(size);
  }

  size_t object_memory_left() const {
    const size_t stream_left =
        (stream_memory_limit_ - std::min(stream_held_, stream_memory_limit_)) / stream_shares_;
    const size_t limit = std::min(object_memory_limit_, stream_left);
    return limit - std::min(object_memory_, limit);
  }

  // How far the underlying stream is ahead of the next byte to be read.
  int64_t read_ahead() const;
  // Forgets what was read ahead, and leaves a compressed stretch: the stream is being moved.
  void discard_read_ahead();
  void reset_source();

 private:
  VG_Result refill(size_t size);
  VG_Result catch_up();
  VG_Result fetch_plain(size_t needed);
  VG_Result fetch_compressed();
  VG_Result decode();
  VG_Result end_stretch();

  VG_Byte_Queue raw_;
  VG_Byte_Queue decoded_;
  VG_Byte_Queue* window_ = &raw_;  // `decoded_` inside a stretch.
  int64_t position_ = 0;
  size_t unfetched_skip_ = 0;
  bool shortage_reported_ = false;

  size_t object_memory_limit_ = kDefaultObjectMemoryLimit;
  size_t object_memory_ = 0;  // What the object being read has claimed.
  size_t stream_memory_limit_ = kDefaultStreamMemoryLimit;
  size_t stream_held_ = 0;    // What the stream held when the object began.
  size_t stream_shares_ = 1;  // The part of what the stream has left that the object may take.

  uint16_t decompression_kind_ = 0;
  int64_t plain_since_ = 0;
  VG_Result stretch_status_;  // Takes effect when all that was decoded before it has been read.
  VG_DeCompressor* decompressor_ = nullptr;
  std::unique_ptr<VG_DeCompressor> lz_;
  std::unique_ptr<VG_DeCompressor> zlib_;
};
