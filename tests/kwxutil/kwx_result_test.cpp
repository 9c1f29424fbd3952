#include "kwxutil/kwx_result.h"

#include <gtest/gtest.h>

namespace KWX {
namespace {

TEST(KwxResult, OneCatcherKnowsEveryWayTheToolkitFails) {
  EXPECT_EQ(catchResult([] {}).code(), 0);
  EXPECT_EQ(catchResult([] { throw KwxResult::NewerVersion; }).code(), -25);
  EXPECT_EQ(catchResult([] { throw KwxResult(KwxResult::BadData); }).code(), -7);
  EXPECT_EQ(catchResult([] { throw std::bad_alloc(); }).code(), -13);
  EXPECT_THROW((void)catchResult([] { throw -7; }), int);
}

}  // namespace
}  // namespace KWX
