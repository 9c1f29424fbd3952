/*
 * Writes packages to disk, opens them through the markup manager and checks the records, alerts,
 * password prompts and temporary files that result. Sample packages describe the input; where a
 * test needs damage, shared entries or partial encryption, it changes the written bytes or builds
 * the archive itself. open gives a reference to the set that the manager holds, so changes made
 * through the manager show in it. Tests that save look into the package again afterwards, because
 * the records in memory would not show what was lost on disk.
 */
#include <algorithm>

#include "kwxarchive/package_names.h"
#include "markup/file_checks.h"
#include "markup/resources.h"
#include "model_fixture.h"
#include "os/temporary.h"
#include "sample/sheet_resources.h"
#include "support/archive/packages.h"

namespace {

using enum MxKvMarkupStatus;
using testing::ElementsAre;
using testing::IsEmpty;

using Import = ModelTest;

// Serves as the filter of writeArchive, which encrypts the entries it accepts; the manifest thus
// stays readable without a password.
bool isNotManifest(const std::string& name) { return name != KWXArchive::kManifestEntry; }

TEST_F(Import, ReadsSheetsInPlotOrderWithAllTheyHold) {
  // Taken before the import and compared after it, so files that others left in the folder do not
  // matter, while a copy that the import forgets shows up.
  const auto temporaries = support::namesIn(os::temporaryFolder());
  const std::u16string path = write({.sheets = {
                                         {.name = u"C", .plotOrder = 3},
                                         {.name = u"A",
                                          .markups = {{.label = u" Door ", .status = u"closed"},
                                                      {.label = u" \t", .status = u""}},
                                          .drawing = u"C:\\plans\\a.zrg",
                                          .layoutHandle = u"1F",
                                          .plotOrder = 1},
                                         {.name = u"B", .plotOrder = 2},
                                     }});
  const MxKvMarkupSetRecord& set = open(path);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(user.busyDepth, 0);
  EXPECT_EQ(support::namesIn(os::temporaryFolder()), temporaries);
  EXPECT_EQ(set.folder + set.fileName, path);
  EXPECT_TRUE(set.hasSheetList);
  EXPECT_FALSE(set.readOnly);
  // The two flags are independent: the set can be edited although the file itself counts as
  // read-only while the set is open.
  EXPECT_TRUE(isReadOnlyFile(path));
  ASSERT_EQ(set.sheets.size(), 3u);
  EXPECT_EQ(set.sheets[0].name + set.sheets[1].name + set.sheets[2].name, u"ABC");

  const MxKvSheetRecord& sheet = set.sheets[0];
  // The drawing's path is split: drawingFile keeps the bare name, lsqDrawingName the whole path
  // with forward slashes. The handle is read as hexadecimal, so 1F becomes 31.
  EXPECT_EQ(sheet.drawingFile, u"a.zrg");
  EXPECT_EQ(sheet.lsqDrawingName, u"C:/plans/a.zrg");
  EXPECT_EQ(sheet.layoutName, u"Layout1");
  EXPECT_EQ(sheet.layoutHandle.value, 0x1Fu);
  // Folders follow the order of writing, not of plotting: A was written second, so it comes from
  // sheet2 although it is now the first sheet.
  EXPECT_EQ(sheet.sourceFolder, u"sheet2");
  EXPECT_EQ(sheet.viewport.urx, 420);
  ASSERT_EQ(sheet.markups.size(), 2u);
  // Labels are trimmed. One that is blank after that gets a name with its position counted from 1,
  // here 2, and the status text closed is read as Done.
  EXPECT_EQ(sheet.markups[0].label, u"Door");
  EXPECT_EQ(sheet.markups[0].status, Done);
  EXPECT_THAT(sheet.markups[0].viewBox, ElementsAre(0, 0, 10, 4));
  EXPECT_EQ(sheet.markups[1].label, u"Unnamed Markup 2");
  EXPECT_EQ(sheet.markups[1].status, Unset);
  EXPECT_FALSE(set.isModified());
}

// Drawing states are kilobytes, and sheet lists a third of a kilobyte a sheet. One that is far
// larger, or that would take the copies of a package far beyond what they take together, is read
// as one that cannot be read, and is not even copied out. The bound of a sheet list is one for
// every package: sections cost a package nothing.
TEST_F(Import, TakesSheetListsAndDrawingStatesFarLargerThanAnyRealForUnreadable) {
  constexpr size_t kLargest = 4 << 20;
  constexpr size_t kLargestList = 16 << 20;
  // Brings a text to exactly the given size with a line of filler. The 2 stands for the number
  // sign and the newline: sheetType=0 with its newline has 12 bytes, so 4,194,304 bytes take
  // 4,194,290 x. The size must be at least 2 above the length of the text, or the unsigned
  // subtraction wraps around.
  const auto padded = [](std::string text, size_t size) {
    const size_t fill = size - text.size() - 2;
    return text.append("#").append(fill, 'x').append("\n");
  };
  const sample::Sheet plain{.name = u"A", .markups = {{.label = u"Door"}}};
  // Both bounds are inclusive. The first round gives the drawing state exactly 4 MiB and the sheet
  // list exactly 16 MiB, the second one byte more to each. An oversized one costs only itself: the
  // markups still arrive, without any message.
  for (const size_t size : {kLargest, kLargest + 1}) {
    SCOPED_TRACE(size);
    sample::Sheet sheet = plain;
    sheet.drawingState = padded(sample::drawingStateOf(plain), size);
    const auto temporaries = support::namesIn(os::temporaryFolder());
    const MxKvMarkupSetRecord set = reread(write(
        {.sheets = {sheet}, .sheetList = padded("sheetType=0\n", size - kLargest + kLargestList)}));
    const bool read = size == kLargest;
    EXPECT_EQ(set.hasSheetList, read);
    EXPECT_EQ(set.sheets.at(0).viewport.handle != CViewportData::kNoViewport, read);
    EXPECT_EQ(set.sheets.at(0).markups.size(), 1u);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_EQ(support::namesIn(os::temporaryFolder()), temporaries);
  }

  // Every copy stays until the package is closed, so together the drawing states may take 64 MiB.
  // The sheet list has its own bound.
  sample::ReviewPackage many{.sheetList = padded("sheetType=0\n", kLargest)};
  // Sixteen states of 4 MiB fill the 64 MiB exactly, so sheet 15 still has its viewport and the
  // seventeenth sheet, at index 16, has none. Were the 4 MiB of the sheet list counted too, sheet
  // 15 would already fail.
  for (int count = 0; count < 17; ++count) {
    sample::Sheet& sheet = many.sheets.emplace_back(plain);
    sheet.drawingState = padded(sample::drawingStateOf(plain), kLargest);
  }
  const MxKvMarkupSetRecord set = reread(write(many));
  ASSERT_EQ(set.sheets.size(), 17u);
  EXPECT_NE(set.sheets[15].viewport.handle, CViewportData::kNoViewport);
  EXPECT_EQ(set.sheets[16].viewport.handle, CViewportData::kNoViewport);
  EXPECT_TRUE(set.hasSheetList);
}

// Any number of sections may name definitions, so what their markups hold together is bounded: a
// definition beyond it is read as one that cannot be read, and a save keeps it as it stands.
TEST_F(Import, TakesADefinitionBeyondWhatThePackagesMarkupsMayHoldForUnreadable) {
  // Chosen so that one such definition fits within the bound and two do not. A change to the bound
  // or to the size of a record may need another count here.
  constexpr int kInstances = 200'000;
  std::string large = "<D><Instances>";
  for (int count = 0; count < kInstances; ++count)
    large += "<Instance id='i' object='o' nodes='1'/>";
  large += "</Instances></D>";
  // The small first sheet gives the test a markup to edit, which makes the save below necessary.
  sample::ReviewPackage package = sample::uniformPackage(1, 1);
  for (const char16_t* name : {u"A", u"B"})
    package.sheets.push_back({.name = name, .definition = large});
  const std::u16string path = write(package);
  const MxKvMarkupSetRecord& set = open(path);
  ASSERT_EQ(set.sheets.size(), 3u);
  EXPECT_EQ(set.sheets[1].markups.size(), size_t{kInstances});
  EXPECT_THAT(set.sheets[2].markups, IsEmpty());
  EXPECT_THAT(user.alerts(), ElementsAre(11));

  manager.setMarkupStatus({0, 0, 0}, Done);
  ASSERT_TRUE(manager.setAt(0).saveToPackage());
  // Reads the entry straight from the archive, because the records hold nothing of the refused
  // definition and could not show whether its text survived.
  KWXReader::KwxReader reader{KWXUtil::String(path), KWXUtil::String()};
  EXPECT_EQ(support::readEntry(reader, "sheet3\\markups.xml"), large);
}

// Any number of sections may name one descriptor, and each sheet made of it holds what its page
// hands on: past what the pages of a package may hand on together, a page reads as one that cannot
// be read. A save gives each section a descriptor of its own, which the next open counts once for
// each, so it would read fewer sheets: the save is refused, and the package stays as it was.
TEST_F(Import, TakesPagesBeyondWhatThePackagesSheetsMayHoldForUnreadable) {
  constexpr int kSections = 64;
  // Borrows a valid definition from an ordinary package, so the large page name is the only
  // unusual thing in the archive built below.
  const auto sample = support::readEntries(KWXUtil::String(write(sample::uniformPackage(1, 1))));
  const auto definition =
      std::ranges::find(sample, "sheet1\\markups.xml", &std::pair<std::string, std::string>::first);
  ASSERT_NE(definition, sample.end());
  std::string sections;
  for (int section = 0; section < kSections; ++section) {
    sections += support::sectionXml("example.meridax.kwx.page", "s" + std::to_string(section),
                                    {{.href = "p", .role = "descriptor"}});
  }
  const os::Path path = files / u"shared.kwx";
  // Built by hand so that the 64 sections can share the one page p. Its name alone has 4 MiB, so
  // together they would hand on 256 MiB.
  support::writeArchive(
      path, {{"d", definition->second},
             {"p", "<Page version='1.2' name='" + std::string(size_t{4} << 20, 'N') +
                       "'><Resources><Resource role='markup object definition' mime='text/xml' "
                       "href='d'/></Resources></Page>"},
             {"manifest.xml", support::manifestXml(sections)}});
  MxKvMarkupSetRecord& set = open(path);
  const size_t read = set.sheets.size();
  // Only the range is checked, from 1 to 63 sheets, so the exact bound may move without breaking
  // the test.
  EXPECT_GT(read, 0u);
  EXPECT_LT(read, size_t{kSections});
  EXPECT_THAT(user.alerts(), ElementsAre(11));

  const std::string before = support::contents(path);
  manager.setMarkupStatus({0, 0, 0}, Done);
  // Drops the alert from opening, so the single message counted below is the one from the refused
  // save.
  user.messages.clear();
  EXPECT_FALSE(set.saveToPackage());
  EXPECT_EQ(support::contents(path), before);
  // The set stays modified after the refusal, so the user's change still counts as unsaved.
  EXPECT_TRUE(set.isModified());
  ASSERT_EQ(user.messages.size(), 1);
  EXPECT_EQ(user.messages[0].text,
            formatResourceString(StringId::UnreadFormAtSave,
                                 {path, loadResourceString(StringId::TooLargeToSaveReason)}));
}

// Each record counts at what it takes, so the markups of a package as large as real ones read in
// full: two sheets of 100,000 markups with short texts hold far less than the bound.
TEST_F(Import, ReadsEveryMarkupOfSheetsWhoseRecordsFitTogether) {
  // Twice 100,000 gives the same 200,000 markups that a single sheet holds in the test of
  // oversized definitions, but here each carries six properties as well.
  constexpr int kInstances = 100'000;
  std::string definition = "<D><Instances>";
  for (int count = 0; count < kInstances; ++count) {
    definition += "<Instance id='i' object='o' nodes='1'><Properties id='p'>";
    for (const char* name : {"Label", "Status", "Author", "Created", "Modified", "_view"})
      definition += std::string("<Property name='") + name + "' value='Done'/>";
    definition += "</Properties></Instance>";
  }
  definition += "</Instances></D>";
  sample::ReviewPackage package;
  for (const char16_t* name : {u"A", u"B"})
    package.sheets.push_back({.name = name, .definition = definition});
  const MxKvMarkupSetRecord& set = open(write(package));
  ASSERT_EQ(set.sheets.size(), 2u);
  for (const MxKvSheetRecord& sheet : set.sheets)
    EXPECT_EQ(sheet.markups.size(), size_t{kInstances});
  EXPECT_THAT(user.alerts(), IsEmpty());
}

TEST_F(Import, LeavesNoSetBehindWhenItGivesUp) {
  constexpr int kPlainMessage = -1;
  sample::ReviewPackage locked = sample::uniformPackage(1, 1);
  locked.password = u"secret";
  sample::ReviewPackage disordered = sample::uniformPackage(1, 1);
  // A lone sheet numbered 2 does not agree with the sheet list, which brings alert 18 and a
  // question.
  disordered.sheets[0].plotOrder = 2;
  const sample::ReviewPackage incomplete{
      .sheets = {
          {.name = u"S",
           .definition =
               "<D><Instance id='a' object='o' nodes=''><Properties id='p'/></Instance></D>"}}};
  const sample::ReviewPackage cut{.sheets = {{.name = u"S", .definition = "<D><Instance"}}};

  // The rows are evaluated in order and write their files before the loop starts. That lets two of
  // them use the same package without markups: answered with no, the import gives up; answered
  // with yes, it finishes.
  const struct {
    std::u16string path;
    int firstMessage;
    bool answer;
    bool finished;
  } cases[] = {
      {files / u"missing.kwx", 9, false, false},
      {files.write(u"text.kwx", "no package"), 3, false, true},
      {files.path(), 3, false, true},
      {write(cut, u"cut.kwx"), 3, false, true},
      {write(locked, u"locked.kwx"), kPlainMessage, false, true},
      {write(sample::uniformPackage(0, 0), u"no sheets.kwx"), kPlainMessage, false, false},
      {write(sample::uniformPackage(1, 0), u"no markups.kwx"), kPlainMessage, false, false},
      {files / u"no markups.kwx", kPlainMessage, true, true},
      {write(incomplete, u"incomplete.kwx"), kPlainMessage, false, false},
      {write(disordered, u"disordered.kwx"), 18, false, false},
  };
  for (const auto& [path, firstMessage, answer, finished] : cases) {
    SCOPED_TRACE(os::toSystemPath(path));
    user.messages.clear();
    user.answers = {answer};
    // The result does not tell whether a set was loaded: the text file, the folder and the
    // cancelled password return true as well. A caller has to look at manager.sets.
    EXPECT_EQ(import(path), finished);
    EXPECT_THAT(manager.sets, IsEmpty());
    ASSERT_EQ(user.messages.size(), answer ? 2u : 1u);  // The viewer speaks too.
    EXPECT_EQ(user.messages[0].alert.value_or(kPlainMessage), firstMessage);
  }

  // The same package that was refused after a no opens after a yes, and can then be edited.
  user.answers = {true};
  EXPECT_FALSE(open(files / u"disordered.kwx").readOnly);
}

TEST_F(Import, AsksUntilThePasswordIsRight) {
  sample::ReviewPackage package = sample::uniformPackage(1, 1);
  package.password = u"sécret";
  const std::u16string path = write(package);
  // Each wrong answer brings the prompt back for the same path. The right one goes to the caller
  // through the reference and is kept in the set.
  user.passwords = {u"wrong", u"", u"sécret"};
  std::u16string password;
  EXPECT_TRUE(importMarkupSet(path, password, manager));
  EXPECT_THAT(user.passwordPrompts, ElementsAre(path, path, path));
  EXPECT_EQ(password, package.password);
  EXPECT_EQ(manager.sets.at(0).password, package.password);
}

// Other writers encrypt only some entries of a package.
TEST_F(Import, AsksForThePasswordWhenAnEntryThatItReadsIsEncrypted) {
  // Differs from kPlainMessage because a message without an alert number and no message at all are
  // different outcomes here.
  constexpr int kNoMessage = -2;
  constexpr int kPlainMessage = -1;
  const std::u16string plain = write(sample::uniformPackage(2, 1), u"plain.kwx");
  // Each case packs these same entries again, so the cases differ only in which of them are
  // encrypted.
  const auto entries = support::readEntries(KWXUtil::String(plain));
  // The returned function keeps a view, not a copy, of the ending. That holds here because the
  // endings are string literals, which live as long as the program.
  const auto endsWith = [](std::string_view ending) {
    return [ending](const std::string& name) { return name.ends_with(ending); };
  };
  const struct {
    const char* why;
    support::EntryFilter encrypted;
    std::deque<std::u16string> passwords;
    size_t prompts;
    int message;
  } cases[] = {
      {"all but the manifest", isNotManifest, {u"wrong", u"secret"}, 2, kNoMessage},
      {"all but the manifest, cancelled", isNotManifest, {}, 1, kPlainMessage},
      {"the markups", endsWith("markups.xml"), {u"secret"}, 1, kNoMessage},
      {"the drawing states", endsWith("state.txt"), {u"secret"}, 1, kNoMessage},
      {"the sheet list", endsWith(".lsq"), {u"secret"}, 1, kNoMessage},
      {"only the thumbnails, which it does not read", endsWith(".png"), {}, 0, kNoMessage},
  };
  char16_t name = u'a';
  for (const auto& [why, encrypted, passwords, prompts, message] : cases) {
    SCOPED_TRACE(why);
    user.messages.clear();
    user.passwordPrompts.clear();
    user.passwords = passwords;
    const os::Path path = files / (std::u16string(1, name++) + u".kwx");
    support::writeArchive(path, entries, "secret", encrypted);
    std::u16string password;
    // Also true for the cancelled case, which leaves no set behind; the number of sets below tells
    // the two apart.
    EXPECT_TRUE(importMarkupSet(path, password, manager));
    EXPECT_EQ(user.passwordPrompts.size(), prompts);
    ASSERT_LE(user.messages.size(), 1u);
    EXPECT_EQ(user.messages.empty() ? kNoMessage : user.messages[0].alert.value_or(kPlainMessage),
              message);
    EXPECT_EQ(manager.sets.size(), message == kNoMessage ? 1u : 0u);
    for (const MxKvMarkupSetRecord& set : manager.sets) {
      // A password is kept only if it was asked for; encrypted thumbnails alone leave it empty.
      EXPECT_EQ(set.password, prompts == 0 ? u"" : u"secret");
      EXPECT_EQ(set.sheets.at(1).markups.size(), 1u);
      // The viewport comes from the drawing state, and the two checks around it cover the markups
      // and the sheet list, so each kind of entry that a case encrypts is shown to have been read.
      EXPECT_EQ(set.sheets.at(1).viewport.urx, 420);
      EXPECT_TRUE(set.hasSheetList);
    }
    // Without this the next case would count the sets of this one too.
    manager.sets.clear();
  }
}

TEST_F(Import, CallsAPartlyEncryptedPackageWithADamagedManifestDamaged) {
  auto entries = support::readEntries(KWXUtil::String(write(sample::uniformPackage(1, 1))));
  for (auto& [name, bytes] : entries) {
    // The manifest is cut in half but stays unencrypted. A password could not mend it, so the
    // import reports damage without a prompt.
    if (name == KWXArchive::kManifestEntry) bytes.resize(bytes.size() / 2);
  }
  const os::Path path = files / u"damaged.kwx";
  support::writeArchive(path, entries, "secret", isNotManifest);
  EXPECT_TRUE(import(path));
  EXPECT_THAT(user.passwordPrompts, IsEmpty());
  EXPECT_THAT(user.alerts(), ElementsAre(3));
  EXPECT_THAT(manager.sets, IsEmpty());
}

// A damaged encrypted entry refuses the right password as a wrong one would; another that reads
// proves it, and the rest of the package opens. Its sheet list then names a sheet it lacks.
TEST_F(Import, TakesThePasswordThatAnEntryProvesThoughTheFirstIsDamaged) {
  const os::Path path = files / u"damaged.kwx";
  support::writeArchive(
      path, support::readEntries(KWXUtil::String(write(sample::uniformPackage(2, 1)))), "secret");
  std::string bytes = support::contents(path);
  const std::string_view firstPage = "sheet1\\descriptor.xml";
  // Relies on the first match of the name being the one directly before the entry's stored bytes.
  // The 12 bytes of header stay intact, and the inversion of all eight bits makes sure that the
  // byte after them changes.
  const size_t stored = bytes.find(firstPage) + firstPage.size() + 12;  // Past the key's header.
  bytes[stored] = static_cast<char>(~bytes[stored]);
  files.write(u"damaged.kwx", bytes);
  user.passwords = {u"secret"};
  user.answers = {true};

  EXPECT_TRUE(import(path));
  EXPECT_EQ(user.passwordPrompts.size(), 1u);
  // Alert 11 reports the page that cannot be read, and 18 the sheet list that still names its
  // sheet; the single yes above answers the question that comes with 18.
  EXPECT_THAT(user.alerts(), ElementsAre(11, 18));
  ASSERT_EQ(manager.sets.size(), 1u);
  EXPECT_EQ(manager.sets[0].sheets.size(), 1u);
}

TEST_F(Import, KeepsWhatAnIncompleteInstanceHoldsThroughASave) {
  // The first definition is then replaced by one with another prefix, a lower-case property name
  // and an instance that lacks object and nodes. Its label mixes a character reference with UTF-8
  // bytes, and both must come back after the save.
  sample::ReviewPackage package = sample::uniformPackage(2, 1);
  package.sheets[0].definition =
      "\xEF\xBB\xBF<?xml version='1.0'?><x:D><x:Instances><x:Instance x:id='keep'><x:Properties>"
      "<x:SimpleProperty name='label' value='&#8364; \xC3\xA9'/>"
      "</x:Properties></x:Instance></x:Instances></x:D>";
  const std::u16string path = write(package);
  open(path);
  manager.setMarkupStatus({0, 0, 0}, Done);
  ASSERT_TRUE(manager.setAt(0).saveToPackage());
  const MxKvMarkupRecord markup = reread(path).sheets.at(0).markups.at(0);
  EXPECT_EQ(markup.instanceId, u"keep");
  EXPECT_EQ(markup.label, u"€ é");
}

TEST_F(Import, SaysThatADefinitionIsDamagedAndTakesNoneOfIt) {
  sample::ReviewPackage package = sample::uniformPackage(2, 3);
  const std::string whole = sample::objectDefinitionOf(package.sheets[0]);
  // The space at the end of the search text keeps the enclosing Instances element from matching.
  // The distance to the next match is the length of the first instance, so the definition needs at
  // least two; this one has three.
  const size_t first = whole.find("<eFolio:Instance ");
  const size_t length = whole.find("<eFolio:Instance ", first + 1) - first;
  const std::string zeroed = std::string(whole).replace(first, length, length, '\0');
  // The first text breaks off in the middle. The second has zero bytes in place of one instance
  // and leaves the other two whole, yet none of them may be taken, while the other sheet keeps its
  // three.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), zeroed}) {
    user.messages.clear();
    package.sheets[0].definition = damaged;
    const MxKvMarkupSetRecord set = reread(write(package));
    EXPECT_THAT(set.sheets.at(0).markups, IsEmpty());
    EXPECT_EQ(set.sheets.at(1).markups.size(), 3u);
    EXPECT_THAT(user.alerts(), ElementsAre(11));
  }
}

TEST_F(Import, KeepsNestedInstancesApartAndReadsAnEightBitText) {
  // The byte EB followed by a space is not valid UTF-8, so the text has to be read as eight-bit,
  // where it is ë. The Label inside Extra must not replace that of a, and the Author after the end
  // of b must go to a again.
  const std::string definition =
      "<D><Instance id='a' object='o' nodes='1'><Properties id='p'>"
      "<Property name='Label' value='Zo\xEB Smith'/>"
      "<Property name='Extra'><Property name='Label' value='part of Extra'/></Property>"
      "</Properties><Instance id='b'><Property name='Label' value='inner'/></Instance>"
      "<Property name='Author' value='Kim'/></Instance></D>";
  const auto& markups = open(write({.sheets = {{.definition = definition}}})).sheets.at(0).markups;
  ASSERT_EQ(markups.size(), 2u);
  EXPECT_EQ(markups[0].label + u"," + markups[0].author, u"Zoë Smith,Kim");
  EXPECT_EQ(markups[1].label + u"," + markups[1].author, u"inner,");
}

}  // namespace
