#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "os/file.h"
#include "os/hresult.h"

namespace os {
struct FileInfo;
}

enum class InterfaceId { Unknown, SequentialStream, Stream, Other };

// The byte stream that components hand to each other. It is counted, and lives on the heap. Its
// creator holds the first reference, and the last `Release` deletes it. What a stream does not
// override answers E_NOTIMPL.
class IStream {
 public:
  IStream(const IStream&) = delete;
  IStream& operator=(const IStream&) = delete;

  // Hands out the stream itself with a new reference, or null for an interface it does not have.
  HRESULT QueryInterface(InterfaceId id, void** object);
  // Both give the new count.
  virtual uint32_t AddRef();
  virtual uint32_t Release();

  // A read may be short; only S_OK with no bytes is the end. The counts may be null.
  virtual HRESULT Read(void* buffer, uint32_t size, uint32_t* read) = 0;
  virtual HRESULT Write(const void* /*bytes*/, uint32_t /*size*/, uint32_t* /*written*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT Seek(int64_t /*offset*/, os::SeekOrigin, uint64_t* /*position*/) {
    return E_NOTIMPL;
  }

  // No stream of this system offers these.
  HRESULT SetSize(uint64_t /*size*/) { return E_NOTIMPL; }
  HRESULT CopyTo(IStream* /*target*/, uint64_t /*size*/) { return E_NOTIMPL; }
  HRESULT Commit() { return E_NOTIMPL; }
  HRESULT Revert() { return E_NOTIMPL; }
  HRESULT LockRegion(uint64_t /*offset*/, uint64_t /*size*/) { return E_NOTIMPL; }
  HRESULT UnlockRegion(uint64_t /*offset*/, uint64_t /*size*/) { return E_NOTIMPL; }
  HRESULT Stat(os::FileInfo* /*info*/) { return E_NOTIMPL; }
  HRESULT Clone(IStream** /*copy*/) { return E_NOTIMPL; }

 protected:
  IStream() = default;
  virtual ~IStream() = default;

 private:
  uint32_t references_ = 1;
};

namespace os {

struct ReleaseStream {
  void operator()(IStream* stream) const { stream->Release(); }
};

// Owns one reference.
using StreamPtr = std::unique_ptr<IStream, ReleaseStream>;

// Takes bytes in the order they come, and answers whether it took them all.
using ByteSink = std::function<bool(std::string_view bytes)>;

// What `copyStream` answers when the sink refuses a chunk.
inline constexpr HRESULT kSinkRefused = E_ABORT;

// Hands what is left of the stream to `sink` a chunk at a time, so that the memory it takes does
// not grow with the stream. S_OK once the stream has been read to its end and the sink took every
// chunk; otherwise the code of the read that failed, or `kSinkRefused`. The sink may then hold the
// first part of the bytes, which is for the caller to throw away.
[[nodiscard]] HRESULT copyStream(IStream& stream, const ByteSink& sink);

// Hands chunks on to `sink` while they come to no more than `limit` bytes in all, and refuses the
// one that goes past it and every later one.
ByteSink limitedTo(uint64_t limit, ByteSink sink);

// What is left of the stream; nothing when a read fails or more than `limit` bytes are left. It
// stops reading once past the limit.
std::optional<std::string> readAll(IStream& stream, uint64_t limit = UINT64_MAX);

}  // namespace os
