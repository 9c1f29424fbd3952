#include "os/stream.h"

HRESULT IStream::QueryInterface(InterfaceId id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (id == InterfaceId::Other) return E_NOINTERFACE;
  AddRef();
  *object = this;
  return S_OK;
}

std::uint32_t IStream::AddRef() { return ++references_; }

std::uint32_t IStream::Release() {
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}
