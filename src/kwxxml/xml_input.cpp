#include "kwxxml/xml_input.h"

namespace KWXUtil {

bool XmlInput::refill() {
  if (stopped()) return false;
  // A short read is not the end; only a read of nothing is.
  uint32_t count = 0;
  const KWX::KwxResult status(stream_.Read(block_, kBlockSize, &count));
  if (status.failed() || count == 0) {
    stop(status.failed() ? status : KWX::KwxResult::Ok);
    return false;
  }
  next_ = block_;
  end_ = block_ + count;
  return true;
}

void XmlInput::append(String& out, std::string_view bytes) {
  if (!budget_.takeBytes(bytes.size(), rates_.perByte)) {
    stop(KWX::KwxResult::MalformedXml);
    return;
  }
  const KWX::KwxResult result = KWX::catchResult([&] { out.append(bytes); });
  if (result.failed()) stop(result);
}

}  // namespace KWXUtil
