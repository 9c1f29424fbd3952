/*
 * Covers the registry that keeps typed values in a text file which several hosts may share. Most
 * checks read through a Registry made after the write, so that they see the file and not the
 * writer's memory. Hooks make chosen file operations fail or wait, and the raw text is searched
 * where lines must outlive a write.
 */
#include "host/registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "os/hooks.h"
#include "support/temp_dir.h"

namespace {

constexpr std::u16string_view kProfiles = u"Software\\Meridax\\MRDX\\Profiles";
constexpr std::u16string_view kMarkup = u"Software\\Meridax\\MRDX\\Profiles\\Default\\MxKwxMarkup";

struct RegistryTest : testing::Test {
  support::TempDir dir;
  // The directory "new" does not exist yet, so it has to be made before the first write can
  // succeed.
  os::Path file = dir / u"new/registry.txt";
  host::Registry registry{file};
};

TEST_F(RegistryTest, KeepsTypedValuesAndThoseOfAnotherHost) {
  // Both objects exist before either writes. The second write must therefore take in what the
  // first one stored, or it would drop Text.
  host::Registry other(file);
  EXPECT_TRUE(registry.writeText(u"A\\B", u"Text", u"12"));
  // The largest number that 32 unsigned bits hold.
  EXPECT_TRUE(other.writeNumber(u"a\\b", u"Number", 4294967295));

  const host::Registry later(file);
  EXPECT_EQ(later.readText(u"A\\b", u"TEXT"), u"12");
  EXPECT_EQ(later.readNumber(u"A\\B", u"Number"), 4294967295);
  // The text "12" looks like a number, but a value is read only as the type it was written with.
  EXPECT_FALSE(later.readNumber(u"A\\B", u"Text"));
  EXPECT_FALSE(later.readText(u"A\\B", u"Number"));
}

TEST_F(RegistryTest, TouchesItsFileOnlyForAChangeAndKeepsTheOldValueWhenThatFails) {
  ASSERT_TRUE(registry.writeNumber(u"Key", u"Value", 1));
  const os::ScopedHooks hooks({.fails = [](os::FileOperation operation, os::PathView) {
    return operation == os::FileOperation::Write;
  }});
  // This succeeds although writes now fail, which shows that an unchanged value does not reach the
  // file.
  EXPECT_TRUE(registry.writeNumber(u"Key", u"Value", 1));
  EXPECT_FALSE(registry.writeNumber(u"Key", u"Value", 2));
  // The failed write must not leave 2 in memory either, or this host and the file would disagree.
  EXPECT_EQ(registry.readNumber(u"Key", u"Value"), 1u);
  EXPECT_EQ(host::Registry(file).readNumber(u"Key", u"Value"), 1u);
}

TEST_F(RegistryTest, KeepsEveryValueAndEveryLineItCannotReadThroughAWrite) {
  // The lines end partly in CRLF and partly in LF. Two of them are neither a section nor a value,
  // "just words" and the unclosed "[Later", and several escapes such as %FF decode to bytes that
  // are not UTF-8.
  const os::Path edited = dir.write(u"edited.txt",
                                    "[Software\\Meridax\\MRDX\\Profiles\\Default\\MxKwxMarkup]\r\n"
                                    "MarkupSetCount=number:1\r\n"
                                    "  just words \r\n"
                                    "MarkupSet1=text:/reviews/house.kwx\r\n"
                                    "[Later\r\n"
                                    "[Another host's]\n"
                                    "Raw=text:%00%FF%C0%AF\n"
                                    "%FE=number:1\n"
                                    "Zero=text:a%00b\n"
                                    "[Other%FFhost]\n"
                                    "Kept=number:1\n");
  host::Registry settings(edited);
  EXPECT_EQ(settings.readText(kMarkup, u"MarkupSet1"), u"/reviews/house.kwx");
  // The new value belongs to the first section, so all that follows it has to be carried over into
  // the rewritten file.
  ASSERT_TRUE(settings.writeNumber(kMarkup, u"ShowAllSheets", 2));

  const host::Registry later(edited);
  EXPECT_EQ(later.readNumber(kMarkup, u"MarkupSetCount"), 1u);
  EXPECT_EQ(later.readText(kMarkup, u"MarkupSet1"), u"/reviews/house.kwx");
  EXPECT_EQ(later.readNumber(kMarkup, u"ShowAllSheets"), 2u);
  const std::string text = support::contents(edited);
  // The write turns CRLF into LF, but the spaces around the words stay.
  EXPECT_NE(text.find("\n  just words \n"), text.npos) << text;
  EXPECT_NE(text.find("\n[Later\n"), text.npos) << text;
  // Escaped bytes that are no UTF-8 come back as they stood; a zero byte is text.
  for (const char* line : {"\nRaw=text:%00%FF%C0%AF\n", "\n%FE=number:1\n", "\nZero=text:a%00b\n",
                           "\n[Other%FFhost]\nKept=number:1\n"}) {
    EXPECT_NE(text.find(line), text.npos) << line;
  }
  // The length is given because a string made from the pointer alone would end at the zero, after
  // "a".
  EXPECT_EQ(later.readText(u"Another host's", u"Zero"), std::u16string(u"a\0b", 3));
}

// A name holds one value: the one written replaces the one that could not be read.
TEST_F(RegistryTest, AWriteReplacesTheValueThatItCouldNotRead) {
  // Spaces around a name do not count, nor does case, so " Name " here and NAME below are the same
  // value.
  const os::Path edited = dir.write(u"edited.txt", "[Key]\n Name =text:%FF\nOther=text:%FE\n");
  host::Registry settings(edited);
  EXPECT_FALSE(settings.readText(u"Key", u"Name"));
  ASSERT_TRUE(settings.writeText(u"Key", u"NAME", u"new"));

  EXPECT_EQ(host::Registry(edited).readText(u"Key", u"Name"), u"new");
  const std::string text = support::contents(edited);
  EXPECT_EQ(text.find("%FF"), text.npos) << text;
  // Only the value written is replaced; its neighbour stays, though it is just as unreadable.
  EXPECT_NE(text.find("\nOther=text:%FE\n"), text.npos) << text;
}

TEST_F(RegistryTest, NeverWritesOverAFileItCannotRead) {
  // The first view needs its length: 21 bytes of good lines, the zero and two more bytes make 24.
  // Without it the view would end before the zero and the file would be readable.
  const struct {
    const char* why;
    std::string_view bytes;
    bool unreadable = false;
  } kFiles[] = {
      {"a zero byte", std::string_view("[Key]\nValue=number:1\n\0\x01\x02", 24)},
      {"no UTF-8", "[Key]\nValue=text:caf\xE9\n"},
      {"no access", "[Key]\nValue=number:1\n", true},
  };
  for (const auto& [why, bytes, unreadable] : kFiles) {
    SCOPED_TRACE(why);
    const os::Path stored = dir.write(u"stored.txt", bytes);
    {
      // The hook ends with the inner block, so that the comparison after it can read the file
      // again.
      const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView path) {
        return unreadable && operation == os::FileOperation::Read && path == stored;
      }});
      host::Registry settings(stored);
      // This name does not depend on the file, so it is there even when nothing can be read.
      EXPECT_EQ(settings.readText(kProfiles, u""), u"Default");
      EXPECT_FALSE(settings.readNumber(u"Key", u"Value"));
      EXPECT_FALSE(settings.writeNumber(u"Key", u"Other", 2));
      // A refused write must not linger in memory as if it had been stored.
      EXPECT_FALSE(settings.readNumber(u"Key", u"Other"));
    }
    EXPECT_EQ(support::contents(stored), bytes);
  }
}

// One host stops in the middle of its write, between the reload and the replace, while another
// writes. The other must wait, or the first would replace the file with what it had reloaded.
TEST_F(RegistryTest, TwoHostsWritingAtOnceKeepEachOthersValues) {
  host::Registry other(file);
  std::mutex mutex;
  std::condition_variable changed;
  bool otherWentAhead = false;
  // Atomic because the hook runs on both threads; otherWentAhead is guarded by the mutex instead.
  std::atomic<bool> firstIsWriting = false;
  std::thread writer;
  // Two events let the first host go on: the second one reaching for the lock, or finishing its
  // write. The latter matters if no lock is taken at all: the test then fails on a lost value
  // rather than hanging.
  const auto letFirstGoOn = [&] {
    const std::lock_guard lock(mutex);
    otherWentAhead = true;
    changed.notify_all();
  };

  const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView) {
    // A lock taken before the first write finds the flag unset, so the first host's own lock
    // releases nobody.
    if (operation == os::FileOperation::Lock && firstIsWriting) letFirstGoOn();
    // The exchange lets just one write start the thread and wait. The second host's write finds
    // the flag set and passes straight through.
    if (operation == os::FileOperation::Write && !firstIsWriting.exchange(true)) {
      writer = std::thread([&] {
        EXPECT_TRUE(other.writeNumber(u"Key", u"Second", 2));
        letFirstGoOn();
      });
      std::unique_lock lock(mutex);
      // The condition is checked before sleeping, so a notification that came earlier is not
      // missed.
      changed.wait(lock, [&] { return otherWentAhead; });
    }
    return false;
  }});
  EXPECT_TRUE(registry.writeNumber(u"Key", u"First", 1));
  // Without the join the reads below could come before the second write, and destroying a running
  // thread object would end the program.
  writer.join();

  const host::Registry later(file);
  EXPECT_EQ(later.readNumber(u"Key", u"First"), 1u);
  EXPECT_EQ(later.readNumber(u"Key", u"Second"), 2u);
}

}  // namespace
