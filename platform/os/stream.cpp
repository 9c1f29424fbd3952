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

std::optional<std::string> os::readAll(IStream& stream) {
  std::string bytes;
  const auto append = [&](std::string_view chunk) {
    bytes += chunk;
    return true;
  };
  if (failed(copyStream(stream, append))) return std::nullopt;
  return bytes;
}
