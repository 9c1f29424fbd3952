/*
 * Adapts a system file to the stream interface, turning optional and boolean outcomes into
 * `HRESULT` codes. The out parameters may be null, and are set to 0 on failure.
 */
#include "kwxutil/file_istream.h"

namespace KWXUtil {

FileIStream* FileIStream::create(const String& path, int mode) {
  const String copy = path;  // converting it must not end the caller's pointers into `path`
  // The non-throwing `new` lets exhausted memory be reported as the toolkit's own failure.
  auto* stream = new (std::nothrow)
      FileIStream(copy.wideView(), mode == kRead ? os::OpenMode::Read : os::OpenMode::Create);
  if (!stream) throw KWX::KwxResult::OutOfMemory;
  return stream;
}

HRESULT FileIStream::Read(void* buffer, uint32_t size, uint32_t* read) {
  const auto count = file_.read(buffer, size);
  if (read) *read = static_cast<uint32_t>(count.value_or(0));
  return count ? S_OK : E_FAIL;
}

HRESULT FileIStream::Write(const void* bytes, uint32_t size, uint32_t* written) {
  const bool complete = file_.write(bytes, size);
  // A write that stops partway also reports 0, not the bytes that got through.
  if (written) *written = complete ? size : 0;
  return complete ? S_OK : E_FAIL;
}

HRESULT FileIStream::Seek(int64_t offset, os::SeekOrigin origin, uint64_t* position) {
  const auto reached = file_.seek(offset, origin);
  if (position) *position = reached.value_or(0);
  return reached ? S_OK : E_FAIL;
}

}  // namespace KWXUtil
