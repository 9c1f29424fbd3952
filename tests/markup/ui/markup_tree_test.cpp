/*
 * Exercises the markup tree by its labels, icons, tips and context menus. The helpers turn what
 * the tree shows into plain strings: italic labels stand between slashes, and the menu of a row is
 * read as a list of entries. Choices made in a menu are then looked up in the manager's records
 * or, after a set is closed, in the package read again from disk. The host's user stands in for
 * dialogs: files and answers are queued before the action that asks for them, and alerts are read
 * afterwards.
 */
#include <QLabel>
#include <QMenu>

#include <filesystem>

#include "host/view.h"
#include "markup/settings.h"
#include "markup/ui/ui_resources.h"
#include "os/shown_text.h"
#include "palette_fixture.h"
#include "ui/picture.h"

namespace {

using namespace support;
using Path = MxKvSelectionPath;

class MarkupTree : public PaletteTest {
 protected:
  // The labels in order, those in italics between slashes.
  QString labels() const {
    // The iterator also visits the children of collapsed items, so the result does not depend on
    // what is expanded. An item without a look of its own counts as upright.
    QStringList texts;
    for (QTreeWidgetItemIterator item(&tree()); *item; ++item) {
      const auto* look = tree().findColorFont(*item);
      texts += look && look->font.italic() ? "/" + (*item)->text(0) + "/" : (*item)->text(0);
    }
    return texts.join(' ');
  }

  bool hasIcon(const Path& path, IconId icon) const {
    // Icons cannot be compared with each other, so both are drawn at 16 pixels and their images
    // compared.
    return tree().findItem(path)->icon(0).pixmap(16).toImage() ==
           ui::makeIcon(loadIcon(icon)).pixmap(16).toImage();
  }

  // The right click also selects the row. Escape closes the menu again, so calls can follow one
  // another.
  QStringList menuOf(const Path& path) {
    clickItem(path, Qt::RightButton);
    const QStringList entries = menuEntries();
    press(Qt::Key_Escape);
    return entries;
  }

  // Goes down one menu level for each entry. If the last entry is a submenu, it stays open for the
  // caller to read. A missing entry fails the test but ends this helper alone, not its caller.
  void choose(const Path& path, const QStringList& entries) {
    clickItem(path, Qt::RightButton);
    for (const QString& entry : entries) ASSERT_TRUE(clickMenuEntry(entry));
  }
};

TEST_F(MarkupTree, WithoutASetOffersHelpAndOpening) {
  auto* link = tree().findChild<QLabel*>();
  EXPECT_EQ(link->geometry(), QRect(2, 2, 182, 16));
  // The text needs no more than the width given to it, so it is not cut.
  EXPECT_LE(link->sizeHint().width(), link->width());
  click(*link);
  ASSERT_EQ(host.user.messages.size(), 1u);
  EXPECT_TRUE(ui::toQString(host.user.messages[0].text).contains("UseMarkupsForRevuo"));

  // A point below the link, where there is no row.
  click(*tree().viewport(), {100, 100}, Qt::RightButton);
  EXPECT_EQ(menuEntries(),
            QStringList({"Open Markup Set...", "(Save Markup Set)", "(Close Markup Set)"}));
  host.user.files = {write(u"a.kwx")};
  press(Qt::Key_O);
  EXPECT_EQ(manager().sets.size(), 1u);
  EXPECT_FALSE(link->isVisible());
}

TEST_F(MarkupTree, TheTogglesChooseTheSheetsAndKeepTheSelection) {
  open(u"a.kwx");
  // Cover has no markups and is left out at first. Scan and its markup are in italics because
  // their drawing is not known.
  EXPECT_EQ(labels(), "a.kwx Plan Door Wall /Scan/ /Stain/");
  EXPECT_TRUE(hasIcon({0, 2}, IconId::SheetWithoutDrawing));
  EXPECT_TRUE(hasIcon({0, 1, 0}, IconId::StatusNone));
  EXPECT_TRUE(hasIcon({0, 1, 1}, IconId::StatusDone));

  clickItem({0, 1, 1});
  // The x positions hit the two toggles in the caption of the tree's pane: the first shows the
  // sheets without markups too, the second hides them again. The last number is the setting stored
  // for each.
  const std::tuple<int, const char*, uint32_t> toggles[] = {
      {232, "a.kwx Cover Plan Door Wall /Scan/ /Stain/", 1},
      {250, "a.kwx Plan Door Wall /Scan/ /Stain/", 2}};
  for (const auto& [x, expected, setting] : toggles) {
    click(control(ControlId::TreePane), {x, 8});
    // Neither key may remove or rename a row.
    press(Qt::Key_Delete);
    press(Qt::Key_F2);
    EXPECT_EQ(labels(), expected);
    // The path is looked up again after the toggle. It is the same with and without Cover, because
    // it counts records and not visible rows.
    EXPECT_EQ(tree().selectedItems().value(0), tree().findItem({0, 1, 1}));
    EXPECT_EQ(manager().selection(), (Path{0, 1, 1}));

    uint32_t stored = 0;
    tree().saveSettings();
    readModuleDword(u"ShowAllSheets", stored);
    EXPECT_EQ(stored, setting);
  }
}

TEST_F(MarkupTree, TellsMoreThanAThousandSheetsAndMarkupsApart) {
  open(u"a.kwx");
  // Fills the records behind the tree's back, hence the rebuild below. With 1100 sheets and 1100
  // markups in the last of them, the last row is {0, 1099, 1099}.
  auto& sheets = manager().setAt(0).sheets;
  while (sheets.size() < 1100) sheets.emplace_back(u"More");
  sheets.back().markups.resize(1100, {.label = u"More"});
  tree().rebuild();

  choose({0, 1099, 1099}, {"Status", "Done"});
  EXPECT_EQ(manager().selection(), (Path{0, 1099, 1099}));
  EXPECT_EQ(sheets.back().markups.back().status, MxKvMarkupStatus::Done);
}

TEST_F(MarkupTree, EachLevelHasItsMenu) {
  open(u"a.kwx");
  const QStringList republish = {"Republish All Sheets", "Republish Sheets with Markups"};
  EXPECT_EQ(menuOf({0}),
            QStringList({"Open Markup Set...", "(Save Markup Set)", "Close Markup Set"}));
  EXPECT_EQ(menuOf({0, 2}), QStringList("Open Sheet") + republish);
  EXPECT_EQ(menuOf({0, 1, 0}),
            QStringList({"Open Markup", "Status", "Restore Markup View"}) + republish);

  // Far from the row, so that a menu opening at the pointer would be noticed.
  moveTo(frame, {690, 690});
  press(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_NE(openMenu(), nullptr);
  const QPoint label = tree().labelRect(*tree().currentItem()).topLeft();
  EXPECT_EQ(openMenu()->pos(), tree().viewport()->mapToGlobal(label));
}

// Wherever the pointer rests, even over another row, a menu from the keyboard acts on the
// selected row and opens at its label.
TEST_F(MarkupTree, TheKeyboardMenuIsThatOfTheSelectedRow) {
  open(u"a.kwx");
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*, MxKvMarkupStatus> keys[] = {
      {Qt::Key_Menu, Qt::NoModifier, "Question", MxKvMarkupStatus::Question},
      {Qt::Key_F10, Qt::ShiftModifier, "For Review", MxKvMarkupStatus::ForReview}};
  for (const auto& [key, modifiers, entry, status] : keys) {
    clickItem({0, 1, 0});
    // Door is selected while the pointer rests on Wall, whose status is Done and must still be so
    // at the end.
    moveTo(*tree().viewport(), tree().labelRect(*tree().findItem({0, 1, 1})).center());
    press(key, modifiers);
    ASSERT_NE(openMenu(), nullptr);
    const QPoint label = tree().labelRect(*tree().findItem({0, 1, 0})).topLeft();
    EXPECT_EQ(openMenu()->pos(), tree().viewport()->mapToGlobal(label));
    ASSERT_TRUE(clickMenuEntry("Status"));
    ASSERT_TRUE(clickMenuEntry(entry));
    EXPECT_EQ(manager().selection(), (Path{0, 1, 0}));
    EXPECT_EQ(manager().findMarkup({0, 1, 0})->status, status);
    EXPECT_EQ(manager().findMarkup({0, 1, 1})->status, MxKvMarkupStatus::Done);
  }
}

TEST_F(MarkupTree, OffersToRestoreAViewOnlyOnceTheHostHasLeftIt) {
  open(u"a.kwx");
  view({0, 1, 1});
  EXPECT_TRUE(hasFocus(ControlId::Tree));
  // The host still shows the view of this markup, so there is nothing to restore.
  EXPECT_TRUE(menuOf({0, 1, 1}).contains("(Restore Markup View)"));

  MxDbViewTableRecord moved = mxedGetCurrentView().value();
  // The smallest of moves is enough to count as having left the view.
  moved.centre.x += 1;
  mxedSetCurrentView(moved);
  choose({0, 1, 1}, {"Restore Markup View"});
  EXPECT_EQ(mxedGetCurrentView()->centre.x, moved.centre.x - 1);
}

TEST_F(MarkupTree, AFirstStatusShowsAndIsSavedWhenTheSetCloses) {
  const std::u16string path = open(u"a.kwx");
  choose({0, 1, 0}, {"Status", "Question"});
  EXPECT_TRUE(hasIcon({0, 1, 0}, IconId::StatusQuestion));
  // Stops at the submenu to read it. The star marks the current status, and the two Escapes close
  // first the submenu and then the menu.
  choose({0, 1, 0}, {"Status"});
  EXPECT_EQ(menuEntries(), QStringList({"<None>", "*Question", "For Review", "Done"}));
  press(Qt::Key_Escape);
  press(Qt::Key_Escape);

  choose({0}, {"Close Markup Set"});
  EXPECT_EQ(labels(), "");
  std::u16string password;
  // Reads the file again, so the status can come from nowhere but the saved package.
  manager().openPackage(path, password);
  EXPECT_EQ(manager().markupAt(0, 1, 0).status, MxKvMarkupStatus::Question);
}

TEST_F(MarkupTree, ASetThatCannotBeSavedStaysOpenUnlessTheUserDeclines) {
  const std::u16string package = open(u"a.kwx");
  choose({0, 1, 0}, {"Status", "Done"});
  // Cutting the file short while its set is open makes the save fail.
  std::filesystem::resize_file(package, 100);
  choose({0}, {"Close Markup Set"});
  EXPECT_THAT(host.user.alerts(), testing::ElementsAre(7, 17));
  EXPECT_TRUE(host.user.messages.back().yesLosesWork);
  // No answer was queued, and without a yes to a question that loses work the set has to stay.
  ASSERT_EQ(manager().sets.size(), 1u);

  // A read-only set is not saved at all, so one more alert is enough and the set closes, with its
  // change lost.
  manager().setAt(0).setReadOnly(true);
  choose({0}, {"Close Markup Set"});
  EXPECT_THAT(host.user.alerts(), testing::ElementsAre(7, 17, 16));
  EXPECT_TRUE(manager().sets.empty());

  const std::u16string other = open(u"b.kwx");
  choose({0, 1, 0}, {"Status", "Done"});
  std::filesystem::remove(other);
  // With the file gone there is nothing to save to, and both questions are answered with yes.
  host.user.answers = {true, true};
  choose({0}, {"Close Markup Set"});
  EXPECT_TRUE(manager().sets.empty());
}

TEST_F(MarkupTree, ALongLabelShowsWholeAndAsItIsInATip) {
  // Qt takes a tip that looks like HTML for rich text, so the tags and the &amp; would not appear
  // as written unless they were escaped. The %s would suffer if the label were used as a format.
  const QString label = "<b>Move</b> the door &amp; its frame %s to the far end of the north wall";
  open(u"a.kwx", {.sheets = {{.name = u"Plan", .markups = {{.label = label.toStdU16String()}}}}});
  // The markup's row has no rectangle to point at while its sheet is collapsed.
  tree().expandAll();
  const QRect row = tree().visualItemRect(tree().findItem({0, 0, 0}));
  EXPECT_EQ(tipAt(*tree().viewport(), row.center()), label);
}

// The record keeps the whole name; the tree holds and draws only what a window can show of it.
TEST_F(MarkupTree, ShowsOfAVeryLongNameItsBothEnds) {
  // 5 + 100,000 + 5 characters, with an end that tells revisions apart and would be lost if the
  // name were cut there.
  const std::u16string name = u"Plan " + std::u16string(100'000, u'x') + u" rev2";
  open(u"a.kwx", {.sheets = {{.name = name, .markups = {{.label = u"Door"}}}}});
  const QString label = tree().findItem({0, 0})->text(0);
  EXPECT_EQ(label.size(), os::kShownLineLength);
  EXPECT_TRUE(label.startsWith("Plan xxx"));
  EXPECT_TRUE(label.endsWith("xxx rev2"));
  EXPECT_EQ(manager().findSheet({0, 0})->name, name);
}

}  // namespace
