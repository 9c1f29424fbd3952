/*
 * Compresses or expands a whole input in one zlib call, resetting the stream each time and reusing
 * a buffer that only grows.
 */
#include "bare_zlib.h"

#include "measure.h"

namespace bench {

std::string_view BareZlib::run(int (*step)(z_streamp, int), std::string_view input, size_t room) {
  if (room > capacity_) {
    output_ = std::make_unique_for_overwrite<char[]>(room);
    capacity_ = room;
  }
  stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream_.avail_in = static_cast<uInt>(input.size());
  stream_.next_out = reinterpret_cast<Bytef*>(output_.get());
  stream_.avail_out = static_cast<uInt>(capacity_);
  // Z_FINISH expects the whole output to fit in this one call; any other result ends the
  // benchmark.
  require(step(&stream_, Z_FINISH) == Z_STREAM_END, "zlib reaches the end");
  // total_out counts from the last reset, so the stream must be reset before run.
  return {output_.get(), stream_.total_out};
}

// Negative window bits select raw deflate, without zlib header or checksum.
BareInflater::BareInflater() { inflateInit2(&stream_, -MAX_WBITS); }

BareInflater::~BareInflater() { inflateEnd(&stream_); }

std::string_view BareInflater::operator()(std::string_view deflated, size_t plainSize) {
  inflateReset(&stream_);
  return run(inflate, deflated, plainSize);
}

BareDeflater::BareDeflater() {
  deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
}

BareDeflater::~BareDeflater() { deflateEnd(&stream_); }

std::string_view BareDeflater::operator()(std::string_view plain) {
  deflateReset(&stream_);
  return run(deflate, plain, compressBound(plain.size()));
}

}  // namespace bench
