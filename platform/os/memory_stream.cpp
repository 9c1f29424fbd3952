/*
 * Serves borrowed bytes as a stream, each read taking from the front of what is left.
 */
#include "os/memory_stream.h"

#include <algorithm>

namespace os {
namespace {

class MemoryStream final : public IStream {
 public:
  MemoryStream(std::string_view bytes, uint32_t chunk) : left_(bytes), chunk_(chunk) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override {
    // With 10 bytes left and a chunk of 4, large reads give 4, 4, 2 and then 0, still with S_OK.
    const size_t count = left_.copy(static_cast<char*>(buffer), std::min(size, chunk_));
    left_.remove_prefix(count);
    if (read) *read = static_cast<uint32_t>(count);
    return S_OK;
  }

 private:
  std::string_view left_;
  uint32_t chunk_;
};

}  // namespace

StreamPtr memoryStream(std::string_view bytes, uint32_t chunk) {
  return StreamPtr(new MemoryStream(bytes, chunk));
}

}  // namespace os
