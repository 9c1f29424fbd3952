#include "os/stream.h"

namespace {

constexpr size_t kCopyChunk = 32 * 1024;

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

bool os::copyStream(IStream& stream, const ByteSink& sink) {
  char chunk[kCopyChunk];
  for (;;) {
    uint32_t count = 0;
    if (failed(stream.Read(chunk, sizeof chunk, &count))) return false;
    if (count == 0) return true;
    if (!sink({chunk, count})) return false;
  }
}

std::optional<std::string> os::readAll(IStream& stream) {
  std::string bytes;
  const auto append = [&](std::string_view chunk) {
    bytes += chunk;
    return true;
  };
  if (!copyStream(stream, append)) return std::nullopt;
  return bytes;
}
