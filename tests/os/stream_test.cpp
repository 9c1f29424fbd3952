#include "os/stream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "os/memory_stream.h"

namespace os {
namespace {

// Gives its bytes in small reads, then fails with `code` where the end would be.
class FailingStream final : public IStream {
 public:
  FailingStream(std::string_view bytes, HRESULT code) : bytes_(bytes), code_(code) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override {
    const auto count = static_cast<uint32_t>(std::min<size_t>({size, 3, bytes_.size()}));
    if (count == 0) return code_;
    bytes_.copy(static_cast<char*>(buffer), count);
    bytes_.remove_prefix(count);
    *read = count;
    return S_OK;
  }

 private:
  std::string_view bytes_;
  HRESULT code_;
};

TEST(CopyStream, AnswersWhatEndedTheCopy) {
  constexpr HRESULT kBadPassword = -18;
  const std::string bytes(200'000, 'x');
  std::string copied;
  const auto take = [&](std::string_view chunk) {
    copied += chunk;
    return true;
  };

  EXPECT_EQ(copyStream(*memoryStream(bytes, 70'000), take), S_OK);
  EXPECT_EQ(copied, bytes);

  copied.clear();
  const StreamPtr failing(new FailingStream("abcdefg", kBadPassword));
  EXPECT_EQ(copyStream(*failing, take), kBadPassword);
  EXPECT_EQ(copied, "abcdefg");

  int chunks = 0;
  EXPECT_EQ(copyStream(*memoryStream(bytes, 1000), [&](std::string_view) { return ++chunks < 2; }),
            kSinkRefused);
  EXPECT_EQ(chunks, 2);
}

}  // namespace
}  // namespace os
