/*
 * Checks that copyStream passes on the bytes in order and answers why it stopped: the end of the
 * stream, a failed read or a sink that refused.
 */
#include "os/stream.h"

#include <gtest/gtest.h>

#include <utility>

#include "os/memory_stream.h"

namespace os {
namespace {

// Fails with `code` where the stream it wraps would end.
class FailingAtEnd final : public IStream {
 public:
  FailingAtEnd(StreamPtr stream, HRESULT code) : stream_(std::move(stream)), code_(code) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override {
    const HRESULT result = stream_->Read(buffer, size, read);
    // A successful read of zero bytes marks the end, so only that becomes `code_`.
    return succeeded(result) && *read == 0 ? code_ : result;
  }

 private:
  StreamPtr stream_;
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
  // Reads of 3 give "abc", "def" and "g" before the error, and all seven bytes must still arrive.
  const StreamPtr failing(new FailingAtEnd(memoryStream("abcdefg", 3), kBadPassword));
  EXPECT_EQ(copyStream(*failing, take), kBadPassword);
  EXPECT_EQ(copied, "abcdefg");

  int chunks = 0;
  // The sink takes the first chunk and refuses the second, so a count above 2 would mean that
  // copying went on.
  EXPECT_EQ(copyStream(*memoryStream(bytes, 1000), [&](std::string_view) { return ++chunks < 2; }),
            kSinkRefused);
  EXPECT_EQ(chunks, 2);
}

}  // namespace
}  // namespace os
