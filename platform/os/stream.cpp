/*
 * Counts the references to a stream and drains streams chunk by chunk. readAll gathers through
 * limitedTo, whose refusal makes copyStream fail, so too long a stream gives nothing rather than a
 * part.
 */
#include "os/stream.h"

#include <vector>

namespace {

constexpr uint32_t kCopyChunk = 32 * 1024;

}  // namespace

HRESULT IStream::QueryInterface(InterfaceId id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (id == InterfaceId::Other) return E_NOINTERFACE;
  AddRef();
  *object = this;
  return S_OK;
}

uint32_t IStream::AddRef() { return ++references_; }

uint32_t IStream::Release() {
  const uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT os::copyStream(IStream& stream, const ByteSink& sink) {
  std::vector<char> chunk(kCopyChunk);
  for (;;) {
    uint32_t count = 0;
    const HRESULT result = stream.Read(chunk.data(), kCopyChunk, &count);
    if (failed(result)) return result;
    if (count == 0) return S_OK;
    if (!sink({chunk.data(), count})) return kSinkRefused;
  }
}

os::ByteSink os::limitedTo(uint64_t limit, ByteSink sink) {
  return [limit, sink = std::move(sink), taken = uint64_t{0}](std::string_view bytes) mutable {
    // The amount taken never exceeds the limit, so this cannot wrap, while a sum could. With a
    // limit of 10 and 8 taken, a chunk of 3 is refused.
    if (bytes.size() > limit - taken) {
      // Leaves no room, so that a smaller chunk later on is refused too.
      taken = limit;
      return false;
    }
    taken += bytes.size();
    return sink(bytes);
  };
}

std::optional<std::string> os::readAll(IStream& stream, uint64_t limit) {
  std::string bytes;
  const auto append = [&](std::string_view chunk) {
    bytes += chunk;
    return true;
  };
  if (failed(copyStream(stream, limitedTo(limit, append)))) return std::nullopt;
  return bytes;
}
