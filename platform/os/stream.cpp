#include "os/stream.h"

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

std::optional<std::string> os::readAll(IStream& stream) {
  std::string bytes;
  char chunk[32 * 1024];
  for (;;) {
    uint32_t count = 0;
    if (failed(stream.Read(chunk, sizeof chunk, &count))) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(chunk, count);
  }
}
