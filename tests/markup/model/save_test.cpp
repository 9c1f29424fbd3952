/*
 * Tests saving a set back into its package: what is written, and what remains when a save fails,
 * is killed or meets a package that has changed meanwhile. The fixture writes one package with two
 * sheets and keeps its bytes in `before`, which most failures are compared with. A test makes a
 * change through the manager, saves, and then imports the file anew to see what is on disk. Hooks
 * count or strike single file operations, and the simulated user answers prompts and records
 * alerts.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include "markup/file_checks.h"
#include "markup/resources.h"
#include "model_fixture.h"
#include "os/file_system.h"
#include "os/hooks.h"
#include "os/temporary.h"
#include "os/text.h"
#include "support/archive/packages.h"
#include "support/heap/heap_counter.h"

namespace {

using enum MxKvMarkupStatus;
using support::contents;
using support::namesIn;
using testing::ElementsAre;

constexpr std::u16string_view kStatusLine = u"Status changed to: ";

int occurrences(const std::u16string& text, std::u16string_view part) {
  int count = 0;
  for (size_t at = 0; (at = text.find(part, at)) != text.npos; ++at) ++count;
  return count;
}

struct Save : ModelTest {
  // Goes through a new import, so it tells what the file holds and not what the open set
  // remembers. The at() calls throw if the file did not open or lacks the sheet, which ends the
  // test instead of reading past the end.
  MxKvMarkupStatus statusOnDisk(const std::u16string& file, int sheet) {
    return reread(file).sheets.at(sheet).markups.at(0).status;
  }

  // Opens the package afresh, with one change pending.
  MxKvMarkupSetRecord& reopenChanged() {
    // The sets go first, because an open one keeps the file locked. Clearing the messages leaves
    // just those of the coming save to be compared, and the bytes are put back since an earlier
    // round may have saved.
    manager.sets.clear();
    user.messages.clear();
    files.write(u"a.kwx", before);
    open(path);
    manager.setMarkupStatus({0, 1, 0}, Done);
    return manager.setAt(0);
  }

  struct Outcome {
    bool saved = false;
    std::optional<os::FileOperation> struck;  // Nothing when the save had fewer operations.
  };

  // Saves while the file operation of that number runs `strike` and fails.
  Outcome saveStriking(
      int number, void (*strike)() = [] {}) {
    Outcome outcome;
    const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView) {
      // The number counts down once per operation: 2 lets two operations pass and strikes the
      // third. It then goes below zero, so later operations succeed, which matters for the cleanup
      // after a failure.
      if (number-- != 0) return false;
      outcome.struck = operation;
      strike();
      return true;
    }});
    // The hooks end with this function, so whatever the test does with the files afterwards runs
    // without failures.
    outcome.saved = manager.setAt(0).saveToPackage();
    return outcome;
  }

  const std::u16string path = write(sample::uniformPackage(2, 2));
  // Must stay declared after `path`: members are initialized in that order, and this one reads the
  // file that `path` names.
  const std::string before = contents(path);
};

TEST_F(Save, WritesStatusAndNoteIntoTheHistoryOnce) {
  sample::ReviewPackage package = sample::uniformPackage(1, 2);
  package.sheets[0].markups[0].history = u"earlier";
  package.sheets[0].markups[1].status.clear();
  MxKvMarkupSetRecord& set = open(write(package));
  manager.setMarkupStatus({0, 0, 0}, Done);
  // The percent sign with a digit and the angle brackets must come back unchanged: the note is
  // neither a format to fill in nor markup.
  manager.markupAt(0, 0, 0).setComment(u"100%1 \U0001F600 <fixed>");
  // This markup had no status text, and gaining None is saved as a status without a line in the
  // history, as the empty history below shows.
  manager.setMarkupStatus({0, 0, 1}, None);

  // The fixed clock makes the time in the history predictable: the number lies 29,707 seconds past
  // midnight, which is 08:15:07.
  const os::ScopedHooks hooks({.now = [] { return 1164874507; }});
  ASSERT_TRUE(set.saveToPackage());
  EXPECT_FALSE(set.isModified());
  EXPECT_TRUE(isReadOnlyFile(path));

  const MxKvMarkupSetRecord again = reread(path);
  const auto& markups = again.sheets[0].markups;
  EXPECT_FALSE(again.isModified());
  EXPECT_EQ(markups[0].status, Done);
  EXPECT_TRUE(
      markups[0].history.ends_with(u" ( 08:15:07 GMT)\r\nStatus changed to: Done\r\n"
                                   u"Note: 100%1 \U0001F600 <fixed>\r\n\r\nearlier"));
  EXPECT_EQ(markups[1].status, None);
  EXPECT_EQ(markups[1].history, u"");
}

TEST_F(Save, WritesNothingWithoutAChangeAndFailsWithoutAPackage) {
  MxKvMarkupSetRecord& set = open(path);
  manager.setMarkupStatus({0, 0, 0}, Done);
  // The package came with Question, so this takes the first change back and nothing is left to
  // write. The equal file information then shows that the package was not even rewritten with the
  // same content.
  manager.setMarkupStatus({0, 0, 0}, Question);
  const auto info = os::fileInfo(path);
  EXPECT_TRUE(set.saveToPackage());
  EXPECT_EQ(os::fileInfo(path), info);

  os::removeFile(path);
  // Nothing is modified here, yet the save still reports that the package is gone.
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_THAT(user.alerts(), ElementsAre(7));
}

TEST_F(Save, KeepsTheOldPackageAndTheChangesWhicheverFileOperationFails) {
  const auto temporaries = namesIn(os::temporaryFolder());
  std::set<os::FileOperation> fatal, survived;
  for (int number = 0;; ++number) {
    SCOPED_TRACE(number);
    MxKvMarkupSetRecord& set = reopenChanged();
    const auto [saved, struck] = saveStriking(number);
    // No operation was struck, so the save has no more than `number` of them and each one has had
    // its turn to fail.
    if (!struck) break;
    EXPECT_THAT(namesIn(files.path()), ElementsAre("a.kwx"));
    EXPECT_EQ(namesIn(os::temporaryFolder()), temporaries);
    (saved ? survived : fatal).insert(*struck);
    if (!saved) {
      ASSERT_EQ(contents(path), before);
      EXPECT_THAT(user.alerts(), ElementsAre(7));
      EXPECT_TRUE(set.isModified());
      EXPECT_TRUE(isReadOnlyFile(path));
      // The hooks are gone, and the same set must now save without being opened again: the failure
      // may not have used up the change or the lock.
      ASSERT_TRUE(set.saveToPackage());
    }
    const MxKvMarkupSetRecord again = reread(path);
    EXPECT_EQ(again.sheets.at(1).markups.at(0).status, Done);
    // A save that failed late may already have composed the history line. The second attempt must
    // not add it again.
    EXPECT_EQ(occurrences(again.sheets[1].markups[0].history, kStatusLine), 1);
  }
  using enum os::FileOperation;
  // The set sorts by the enumeration's order, so this list follows that order and not the order of
  // events in a save.
  EXPECT_THAT(fatal, ElementsAre(Open, Create, Read, Write, Sync, Close, Rename));
  // A read may be tried again, and the last open only takes the lock back.
  EXPECT_THAT(survived, testing::IsSubsetOf({Open, Read}));
}

TEST_F(Save, LeavesTheOldOrTheNewPackageWhereverTheProcessIsKilled) {
  const auto temporaries = namesIn(os::temporaryFolder());
  int oldOnes = 0;
  int newOnes = 0;
  // The status starts as something other than 0 just to enter the loop. Each round kills the child
  // one operation later, until a child gets through its save and exits with 0.
  for (int number = 0, status = SIGKILL; status != 0; ++number) {
    SCOPED_TRACE(number);
    reopenChanged().unlockPackage();  // Or this process would keep the child from saving.
    const pid_t child = fork();
    // The child leaves by _exit, so that it runs neither the teardown of the test nor the output
    // buffers copied from the parent.
    if (child == 0) _exit(saveStriking(number, [] { raise(SIGKILL); }).saved ? 0 : 1);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that exits with 1 was not killed but failed to save, which is an error of its own
    // here.
    ASSERT_TRUE(status == 0 || WIFSIGNALED(status));
    const bool isOld = contents(path) == before;
    ++(isOld ? oldOnes : newOnes);
    // Bytes that differ from the old ones must form a whole new package: a half-written one would
    // not open, or would not hold Done.
    EXPECT_EQ(statusOnDisk(path, 1), isOld ? Question : Done);
  }
  EXPECT_GT(oldOnes, 10);
  // The last round, whose child finishes, gives one new package by itself. More than one proves
  // that some child was also killed after the new package was in place.
  EXPECT_GT(newOnes, 1);
  // A killed process cannot remove its temporary files, so this does. Those that were there before
  // the test are left alone.
  for (const std::string& name : namesIn(os::temporaryFolder())) {
    if (std::ranges::count(temporaries, name) == 0) {
      os::removeFile(os::joinPath(os::temporaryFolder(), os::toUtf16(name)));
    }
  }
}

TEST_F(Save, FollowsALinkAndKeepsTheMode) {
  const std::string link = os::toSystemPath(files / u"link.kwx");
  std::filesystem::create_symlink("a.kwx", link);
  // The call follows the link and so sets the mode of a.kwx. A save that put a new file in the
  // place of the link would lose both the link and this mode.
  std::filesystem::permissions(link, std::filesystem::perms(0640));
  open(files / u"link.kwx");
  manager.setMarkupStatus({0, 0, 0}, Done);
  ASSERT_TRUE(manager.setAt(0).saveToPackage());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(link).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(statusOnDisk(path, 0), Done);
}

TEST_F(Save, UploadsARemotePackageOrSaysThatItCouldNot) {
  MxKvMarkupSetRecord& set = open(u"file://" + path);
  manager.setMarkupStatus({0, 0, 0}, Done);
  {
    // Strikes just the rename onto the package itself, the last step of the upload. The braces end
    // the hook before the save is tried again.
    const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView file) {
      return operation == os::FileOperation::Rename && file == path;
    }});
    EXPECT_FALSE(set.saveToPackage());
    EXPECT_EQ(contents(path), before);
  }
  EXPECT_TRUE(set.saveToPackage());
  manager.setMarkupStatus({0, 1, 0}, None);
  EXPECT_TRUE(set.saveToPackage());
  // The first change survived the failed upload, and the second save after it did not undo it.
  EXPECT_EQ(statusOnDisk(path, 0), Done);
  EXPECT_EQ(statusOnDisk(path, 1), None);
}

TEST_F(Save, GivesAReadOnlySetACopyThatHoldsEveryChange) {
  const std::u16string other = write(sample::uniformPackage(1, 1), u"other.kwx");
  const std::u16string copy = files / u"copy.kwx";
  ASSERT_TRUE(os::setReadOnly(path, true));
  open(path);
  open(other);
  MxKvMarkupSetRecord& set = manager.setAt(0);
  manager.setMarkupStatus({0, 0, 0}, Done);

  // The first save is declined at the question. The second is accepted, but there is no file name
  // to choose, which counts as a cancelled dialog. Both return true although the change is still
  // pending.
  user.answers = {false, true};
  EXPECT_TRUE(set.saveToPackage());  // Declined.
  EXPECT_TRUE(set.saveToPackage());  // The dialog is cancelled.
  EXPECT_TRUE(set.isModified());

  user.answers = {true, true};
  // The first choice is the file of another open set, which is refused with alert 19 and asked for
  // again. The third save therefore uses up `other` and one `copy`, and the fourth save the last
  // one.
  user.files = {other, copy, copy};
  EXPECT_TRUE(set.saveToPackage());
  EXPECT_FALSE(set.isModified());
  manager.setMarkupStatus({0, 1, 0}, None);
  EXPECT_TRUE(set.saveToPackage());

  EXPECT_THAT(user.alerts(), ElementsAre(16, 16, 16, 19, 16));
  EXPECT_EQ(user.fileDialogs.back().initialPath, files.path() + u"/");
  EXPECT_EQ(set.path, path);
  EXPECT_EQ(contents(path), before);
  // The set kept its old path and the original never received a change. The second copy must
  // therefore hold the first change too, although the set no longer counted it as modified by
  // then.
  EXPECT_EQ(statusOnDisk(copy, 0), Done);
  EXPECT_EQ(statusOnDisk(copy, 1), None);
}

// Other writers encrypt only some entries, which an open does not read and so needs no password
// for. A save asks for it then, and encrypts everything with it.
TEST_F(Save, AsksForThePasswordOfEntriesThatTheOpenDidNotRead) {
  // Stands for a message that has no alert number, so that value_or can tell it from an alert.
  constexpr int kPlainMessage = -1;
  sample::ReviewPackage package = sample::uniformPackage(2, 1);
  for (sample::Sheet& sheet : package.sheets) sheet.strokes = {sample::frame(0, 0, 10, 10)};
  const auto entries = support::readEntries(KWXUtil::String(write(package, u"plain.kwx")));
  const auto endsWith = [](std::string_view ending) {
    return [ending](const std::string& name) { return name.ends_with(ending); };
  };
  const struct {
    const char* why;
    support::EntryFilter encrypted;
  } shapes[] = {
      {"the thumbnails", endsWith(".png")},
      {"the graphics", endsWith(".g2d")},
      {"the global descriptor",
       [](const std::string& name) { return name == "global\\descriptor.xml"; }},
  };
  for (const auto& [why, encrypted] : shapes) {
    SCOPED_TRACE(why);
    // Without an entry that the filter matches, the package would be written unencrypted and the
    // test would check nothing.
    ASSERT_TRUE(
        std::ranges::any_of(entries, [&](const auto& entry) { return encrypted(entry.first); }));
    manager.sets.clear();
    user.messages.clear();
    user.passwordPrompts.clear();
    support::writeArchive(path, entries, "secret", encrypted);
    const std::string protectedBytes = contents(path);
    MxKvMarkupSetRecord& set = open(path);
    EXPECT_TRUE(user.passwordPrompts.empty());
    manager.setMarkupStatus({0, 1, 0}, Done);

    user.passwords = {};  // Cancelled.
    EXPECT_FALSE(set.saveToPackage());
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].alert.value_or(kPlainMessage), kPlainMessage);
    // What happened at the save, not the notice of an open.
    EXPECT_EQ(user.messages[0].text, formatResourceString(StringId::SaveWithoutPassword, {path}));
    EXPECT_EQ(contents(path), protectedBytes);
    EXPECT_TRUE(set.isModified());

    user.passwords = {u"wrong", u"secret"};
    EXPECT_TRUE(set.saveToPackage());
    // The first prompt was the cancelled one, the second got the wrong password and the third the
    // right one. A wrong password leads to another prompt, not to a failed save.
    EXPECT_THAT(user.passwordPrompts, ElementsAre(path, path, path));
    EXPECT_EQ(user.messages.size(), 1u);
    EXPECT_FALSE(set.isModified());
    EXPECT_EQ(set.password, u"secret");
    const std::string test =
        "unzip -qq -P secret -t " + os::toSystemPath(path) + " >/dev/null 2>&1";
    // A tool outside this program has to accept the password and the checksums of the entries as
    // well.
    EXPECT_EQ(std::system(test.c_str()), 0);

    // The graphics or thumbnails may have been the encrypted part before; now the entries that an
    // import reads are encrypted as well, so it needs the password.
    user.passwords = {u"secret"};
    EXPECT_EQ(statusOnDisk(path, 1), Done);
  }
}

TEST_F(Save, KeepsASheetModifiedThatHasNoPlaceInThePackage) {
  MxKvMarkupSetRecord& set = reopenChanged();
  set.sheets[1].source = u"gone\\descriptor.xml";
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_EQ(contents(path), before);

  manager.setMarkupStatus({0, 0, 0}, Done);
  // The result is false because of sheet 1, yet sheet 0 is written and loses its mark. A false
  // result thus does not mean that the package is unchanged; each sheet's own mark tells what is
  // still pending.
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_FALSE(set.sheets[0].isModified());
  EXPECT_TRUE(set.sheets[1].isModified());
  EXPECT_THAT(user.alerts(), ElementsAre(7, 7));
  EXPECT_EQ(statusOnDisk(path, 0), Done);
}

TEST_F(Save, NeverWritesOverMarkupsThatAnotherProgramHasChanged) {
  const auto replaceWith = [&](const sample::ReviewPackage& package) {
    std::filesystem::rename(write(package, u"new.kwx"), path);
    return contents(path);
  };
  sample::ReviewPackage newer = sample::uniformPackage(2, 2);
  // A comparison of sizes alone would miss this change.
  newer.sheets[0].markups[1].label = u"Markup 9";  // Of the same size.

  // News on another sheet are kept, and still protected after the save.
  MxKvMarkupSetRecord& set = reopenChanged();
  replaceWith(newer);
  ASSERT_TRUE(set.saveToPackage());
  const std::string merged = contents(path);
  // The save kept the other program's news on sheet 0, but this set still holds the sheet as it
  // was first opened. Writing it would put the old label back, so the save refuses even though it
  // was the last to write the file.
  manager.setMarkupStatus({0, 0, 0}, Done);
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_EQ(contents(path), merged);
  EXPECT_TRUE(set.isModified());
  EXPECT_THAT(user.alerts(), ElementsAre(7));
  EXPECT_EQ(reread(path).sheets.at(0).markups.at(1).label, u"Markup 9");
  EXPECT_EQ(statusOnDisk(path, 1), Done);

  // The package is replaced in the middle of the rewrite.
  const std::u16string late = write(newer, u"late.kwx");
  const std::string lateBytes = contents(late);
  reopenChanged();
  // The first write moves the late package over the open one. Later writes try again, find no
  // source, and the error code takes up that failure without an exception. The hook returns false,
  // so no operation fails by itself: the save has to notice the other package before its own would
  // replace it.
  const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView) {
    std::error_code onlyOnce;
    if (operation == os::FileOperation::Write) std::filesystem::rename(late, path, onlyOnce);
    return false;
  }});
  EXPECT_FALSE(manager.setAt(0).saveToPackage());
  EXPECT_EQ(contents(path), lateBytes);
}

TEST_F(Save, FindsASheetAgainAfterItsDescriptorWasRenamed) {
  sample::ReviewPackage package = sample::uniformPackage(2, 2);
  package.sheets[1].descriptorName = u"page.xml";
  write(package);
  MxKvMarkupSetRecord& set = open(path);
  // The first save moves the descriptor from page.xml to the name checked below. The second finds
  // the sheet again only if the set has taken over that new name.
  for (const int markup : {0, 1}) {
    manager.setMarkupStatus({0, 1, markup}, Done);
    ASSERT_TRUE(set.saveToPackage());
  }
  EXPECT_EQ(set.sheets[1].source, u"sheet2\\descriptor.xml");
  const MxKvMarkupSetRecord again = reread(path);
  for (const auto& markup : again.sheets.at(1).markups) EXPECT_EQ(markup.status, Done);
}

}  // namespace

// A change that the next open would refuse: a comment of tens of megabytes makes a definition
// beyond what an open reads of one.
TEST_F(Save, WritesNoPackageThatTheNextOpenWouldRefuse) {
  MxKvMarkupSetRecord& set = reopenChanged();
  manager.markupAt(0, 1, 0).setComment(std::u16string(size_t{48} << 20, u'x'));
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_EQ(contents(path), before);
  EXPECT_TRUE(set.sheets[1].isModified());
  ASSERT_EQ(user.messages.size(), 1);
  EXPECT_EQ(user.messages[0].text,
            formatResourceString(StringId::UnreadFormAtSave,
                                 {path, loadResourceString(StringId::TooLargeToSaveReason)}));
  EXPECT_EQ(statusOnDisk(path, 1), Question);
}

// Sections may share a page of any number of resources, and a save lists them all for each section,
// so a package of a few kilobytes would make a manifest of millions of them, far beyond what an
// open reads of one: the save is refused before it holds them.
TEST_F(Save, RefusesBeforeHoldingAManifestOfMoreResourcesThanAnOpenReads) {
  const auto sample = support::readEntries(KWXUtil::String(write(sample::uniformPackage(1, 1))));
  const auto definition =
      std::ranges::find(sample, "sheet1\\markups.xml", &std::pair<std::string, std::string>::first);
  ASSERT_NE(definition, sample.end());
  std::string page =
      "<Page version='1.2' name='P'><Resources><Resource role='markup object "
      "definition' mime='text/xml' href='d'/>";
  for (int each = 0; each < 200'000; ++each) page += "<Resource role='r' mime='m' href='h'/>";
  page += "</Resources></Page>";
  std::string sections;
  // The four sections share one page of 200,001 resources, so a manifest that lists them per
  // section would have 800,004, though the archive stores the page once.
  for (int section = 0; section < 4; ++section) {
    sections += support::sectionXml("example.meridax.kwx.page", "s" + std::to_string(section),
                                    {{.href = "p", .role = "descriptor"}});
  }
  const os::Path shared = files / u"shared.kwx";
  support::writeArchive(shared, {{"d", definition->second},
                                 {"h", "x"},
                                 {"p", page},
                                 {"manifest.xml", support::manifestXml(sections)}});
  MxKvMarkupSetRecord& set = open(shared);
  ASSERT_FALSE(set.sheets.empty());
  const std::string bytes = contents(shared);
  manager.setMarkupStatus({0, 0, 0}, Done);
  user.messages.clear();
  // Created right before the save, so that building and opening the package do not count. The
  // limit of 256 MiB shows that the manifest is refused while it grows, not after it is complete.
  const support::HeapPeak peak;
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_LT(peak.rise(), size_t{256} << 20);
  EXPECT_EQ(contents(shared), bytes);
  EXPECT_TRUE(set.isModified());
  ASSERT_EQ(user.messages.size(), 1);
  EXPECT_EQ(user.messages[0].text,
            formatResourceString(StringId::UnreadFormAtSave,
                                 {shared, loadResourceString(StringId::TooLargeToSaveReason)}));
}

// A package from another writer, near the limit of what an open reads of its manifest: short
// entry names, no prefixes and long section names and titles. The manifest that a save writes of
// it names each entry within its section's folder, with prefixes: it counts for more, and must
// open again all the same.
support::Entries foreignPackage(int sections, const std::string& definition,
                                size_t titleLength = 1500, size_t nameLength = 190) {
  const std::string name(nameLength, 'N'), title(titleLength, 'T');
  support::Entries entries;
  std::string toc;
  for (int section = 0; section < sections; ++section) {
    const std::string number = std::to_string(section);
    std::string resources, listed;
    for (const char* kind : {"a", "b", "c"}) {
      const std::string href = kind + number;
      resources += "<Resource role='preview' mime='m' href='" + href + "'/>";
      listed += "<Resource role='preview' mime='m' href='" + href + "'/>";
      entries.emplace_back(href, "x");
    }
    if (section == 0) {
      resources += "<Resource role='markup object definition' mime='text/xml' href='d0'/>";
      entries.emplace_back("d0", definition);
    }
    entries.emplace_back("p" + number, "<Page version='1.2' name='P" + number + "' plotOrder='" +
                                           number + "'><Resources>" + resources +
                                           "</Resources></Page>");
    toc += "<Section type='example.meridax.kwx.page' name='" + name + number + "' title='" + title +
           "'><Source href='s'/><Toc><Resource role='descriptor' mime='text/xml' href='p" + number +
           "'/>" + listed + "</Toc></Section>";
  }
  entries.emplace_back(
      "manifest.xml",
      "<Manifest version='6.0' objectId='M'><Interfaces><Interface "
      "objectId='715941D4-1AC2-4545-8185-BC40E053B551' name='eFolio' href='h'/></Interfaces>"
      "<Properties/><Sections>" +
          toc + "</Sections></Manifest>");
  return entries;
}

TEST_F(Save, WritesAManifestThatOpensAgainOfOneNearTheLimit) {
  const auto sample = support::readEntries(KWXUtil::String(write(sample::uniformPackage(1, 1))));
  const auto definition =
      std::ranges::find(sample, "sheet1\\markups.xml", &std::pair<std::string, std::string>::first);
  ASSERT_NE(definition, sample.end());
  const os::Path foreign = files / u"foreign.kwx";
  support::writeArchive(foreign, foreignPackage(13'000, definition->second));
  MxKvMarkupSetRecord& set = open(foreign);
  ASSERT_EQ(set.sheets.size(), 13'000);
  manager.setMarkupStatus({0, 0, 0}, Done);
  ASSERT_TRUE(set.saveToPackage());
  EXPECT_EQ(statusOnDisk(foreign, 0), Done);
  EXPECT_THAT(user.alerts(), ElementsAre());
}

// Each manifest still fits its parse, but what a save would write of it would not: longer titles,
// or none, so that the save writes each section's name for its title. The open refuses it, rather
// than a save that could not be read again.
TEST_F(Save, RefusesAtOpenAManifestWhoseSaveWouldNotOpenAgain) {
  struct Case {
    int sections;
    size_t titleLength;
    size_t nameLength;
  };
  // In the second case the names take about 16,000 times 380, some six million characters. The
  // open has to count them twice, once as names and once as the titles that a save would write.
  for (const Case& each : {Case{13'000, 2500, 190}, Case{16'000, 0, 380}}) {
    SCOPED_TRACE(each.titleLength);
    const os::Path foreign = files / u"foreign.kwx";
    support::writeArchive(
        foreign, foreignPackage(each.sections, "<Markups/>", each.titleLength, each.nameLength));
    import(foreign);
    // The refusal must leave no half-read set behind, and it is reported by one alert; the
    // messages are cleared below so that the next case counts its own.
    EXPECT_TRUE(manager.sets.empty());
    EXPECT_THAT(user.alerts(), ElementsAre(3));
    user.messages.clear();
  }
}
