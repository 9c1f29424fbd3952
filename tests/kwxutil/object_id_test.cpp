#include "kwxutil/object_id.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "os/hooks.h"
#include "support/hex.h"

namespace KWXUtil {
namespace {

TEST(ObjectId, CountsOnFromARandomValue) {
  const struct {
    const char* randomBytes;
    const char* first;
    const char* second;
  } cases[] = {
      {"33221100 5544 7766 8899AABBCCDDEE00", "MyIRAFVEd2aImaq7zN3uAA", "MyIRAFVEd2aImaq7zN3uAQ"},
      {"33221100 5544 7766 FFFFFFFFFFFFFFFF", "MyIRAFVEd2b__________w", "MyIRAFVEeGYAAAAAAAAAAA"},
      {"F8000000 FFFF FFFF FFFFFFFFFFFFFFFF", "+AAAAP_______________w", "+QAAAAAAAAAAAAAAAAAAAA"},
  };
  for (const auto& row : cases) {
    const os::ScopedHooks hooks({.randomBytes = [&row](std::span<uint8_t> bytes) {
      std::ranges::copy(support::fromHex(row.randomBytes), bytes.begin());
      return true;
    }});
    ObjectIdSequence sequence;
    EXPECT_EQ(sequence.next().utf8View(), row.first);
    EXPECT_EQ(sequence.next().utf8View(), row.second);
  }
}

TEST(ObjectId, NeedsNoRandomSource) {
  const os::ScopedHooks hooks({.randomBytes = [](std::span<uint8_t>) { return false; }});
  ObjectIdSequence sequence;
  const String first = sequence.next();
  EXPECT_EQ(first.length(), 22u);
  EXPECT_FALSE(first == sequence.next());
}

}  // namespace
}  // namespace KWXUtil
