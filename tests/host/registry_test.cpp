#include "host/registry.h"

#include <gtest/gtest.h>

#include "os/hooks.h"
#include "support/temp_dir.h"

namespace {

struct RegistryTest : testing::Test {
  support::TempDir dir;
  os::Path file = dir / u"new/registry.txt";
  host::Registry registry{file};
};

TEST_F(RegistryTest, KeepsTypedValuesAndThoseOfAnotherHost) {
  host::Registry other(file);
  EXPECT_TRUE(registry.writeText(u"A\\B", u"Text", u"12"));
  EXPECT_TRUE(other.writeNumber(u"a\\b", u"Number", 4294967295));

  const host::Registry later(file);
  EXPECT_EQ(later.readText(u"A\\b", u"TEXT"), u"12");
  EXPECT_EQ(later.readNumber(u"A\\B", u"Number"), 4294967295);
  EXPECT_FALSE(later.readNumber(u"A\\B", u"Text"));
  EXPECT_FALSE(later.readText(u"A\\B", u"Number"));
}

TEST_F(RegistryTest, TouchesItsFileOnlyForAChangeAndKeepsTheOldValueWhenThatFails) {
  ASSERT_TRUE(registry.writeNumber(u"Key", u"Value", 1));
  const os::ScopedHooks hooks({.fails = [](os::FileOperation operation, os::PathView) {
    return operation == os::FileOperation::Write;
  }});
  EXPECT_TRUE(registry.writeNumber(u"Key", u"Value", 1));
  EXPECT_FALSE(registry.writeNumber(u"Key", u"Value", 2));
  EXPECT_EQ(registry.readNumber(u"Key", u"Value"), 1u);
  EXPECT_EQ(host::Registry(file).readNumber(u"Key", u"Value"), 1u);
}

}  // namespace
