/*
 * Checks the selector that lists the open sets, the recent packages and the command to open
 * another. Tests click entries by their index or use the keys, then compare the field, the list
 * and the manager's current set. Indices shift as sets open, because the sets come first. Long
 * names are checked by their tips and by the pixels drawn.
 */
#include "markup/ui/set_selector.h"

#include <QMenu>

#include <filesystem>

#include "markup/ui/set_selector_list.h"
#include "palette_fixture.h"

namespace {

using namespace support;
using testing::ElementsAre;

class SetSelector : public PaletteTest {
 protected:
  MxKvComboBox& selector = control<MxKvComboBox>(ControlId::SetSelector);
  MxNqComboLB& list = *selector.findChild<MxNqComboLB*>();

  // A separator has an empty text, so it appears as two bars in a row.
  QString entries() const {
    QStringList texts;
    for (int index = 0; index < selector.count(); ++index) texts += selector.entryAt(index)->text;
    return texts.join('|');
  }

  // Rows are 16 pixels high, and the point is in the middle of one: index 2 gives y = 40.
  static QPoint pointOf(int index) { return {30, 16 * index + 8}; }

  void choose(int index) {
    click(selector);
    click(*list.viewport(), pointOf(index));
  }
};

TEST_F(SetSelector, ListsTheOpenSetsAndSwitchesBetweenThem) {
  EXPECT_EQ(entries(), "Recent||Open...");
  EXPECT_EQ(selector.fieldText(), "Open...");
  host.user.files = {write(u"a.kwx"), write(u"b.kwx")};
  // The entry to open a package is at 2 while no set is open, and at 4 once a.kwx and a further
  // separator stand before it.
  choose(2);
  choose(4);
  EXPECT_EQ(entries(), "a.kwx|b.kwx||Recent||Open...");

  // A set, a separator, and an opening that is cancelled.
  for (const int index : {0, 2, 5}) {
    choose(index);
    EXPECT_FALSE(selector.isDropped());
    EXPECT_EQ(selector.currentIndex(), 0);
    EXPECT_EQ(selector.fieldText(), "a.kwx");
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "a.kwx");
  }
}

TEST_F(SetSelector, KeysPassOverSeparatorsAndOnlyReturnChooses) {
  open(u"a.kwx");
  open(u"b.kwx");
  selector.setFocus();
  press(Qt::Key_F4);
  press(Qt::Key_Down);
  // The current set is at 1 and the separator at 2, so one press lands on 3.
  EXPECT_EQ(list.currentIndex().row(), 3);
  press(Qt::Key_Escape);
  EXPECT_FALSE(selector.isDropped());

  ui::giveFocus(selector);
  settle();
  press(Qt::Key_Up);
  // With the list closed, Up moves the choice but does not yet switch the set.
  EXPECT_EQ(manager().currentSet, 1);
  press(Qt::Key_Return);
  EXPECT_EQ(manager().currentSet, 0);
}

TEST_F(SetSelector, TheRecentMenuFollowsThePointer) {
  open(u"a.kwx");
  // Menus read an ampersand as the mark of a shortcut letter, so the name has to be escaped to
  // show whole.
  const std::u16string closed = write(u"R&D.kwx");
  manager().recentPackages = {u"/old.kwx", closed};

  click(selector);
  moveTo(*list.viewport(), pointOf(2));
  // The menu waits a moment before it opens under a resting pointer.
  EXPECT_EQ(openMenu(), nullptr);
  ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
  EXPECT_EQ(menuEntries(), QStringList({ui::toQString(closed), "/old.kwx"}));

  // Passing over a separator leaves the menu open; another entry closes it.
  moveTo(*list.viewport(), pointOf(1));
  EXPECT_TRUE(selector.isMenuOpen());
  moveTo(*list.viewport(), pointOf(0));
  EXPECT_FALSE(selector.isMenuOpen());

  click(*list.viewport(), pointOf(2));
  ASSERT_TRUE(clickMenuEntry(ui::toQString(closed)));
  EXPECT_EQ(selector.fieldText(), "R&D.kwx");
  EXPECT_FALSE(selector.isDropped());
}

TEST_F(SetSelector, ARecentPackageIsCheckedBeforeItOpens) {
  const std::u16string readOnly = write(u"b.kwx");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  const std::u16string opened = open(u"a.kwx");
  manager().recentPackages = {opened, host.files / u"gone.kwx", readOnly};

  // These positions cover a package already open, one that is gone, one that is read-only, and one
  // far past the list. None of them may open a second set without a yes.
  for (const int position : {0, 1, 2, 3, 20}) selector.openRecentPackage(position);
  EXPECT_THAT(host.user.alerts(), ElementsAre(20, 2, 1));
  EXPECT_EQ(host.user.fileDialogs.size(), 1u);
  EXPECT_EQ(manager().sets.size(), 1u);

  host.user.answers = {true};
  selector.openRecentPackage(2);
  EXPECT_EQ(selector.fieldText(), "b.kwx");
}

TEST_F(SetSelector, ALongNameShowsWholeInATip) {
  const QString name = "<i>Second review of the ground floor and the stairs.kwx";
  open(name.toStdU16String());
  EXPECT_EQ(tipAt(selector, {30, 10}), name);
  click(selector);
  EXPECT_EQ(tipAt(*list.viewport(), pointOf(0)), name);
}

// Cut at their end, both would read alike in the field and in the list.
TEST_F(SetSelector, NamesThatDifferNearTheirEndStayToldApart) {
  const QString names[] = {"Second review of the ground floor and the stairs, rev1.kwx",
                           "Second review of the ground floor and the stairs, rev2.kwx"};
  for (const QString& name : names) open(name.toStdU16String());
  // Leaves out the border and the drop button, so the images can differ by the text alone.
  const QRect field = selector.rect().adjusted(3, 0, -20, 0);
  QImage shown[2];
  for (const int set : {0, 1}) {
    choose(set);
    EXPECT_EQ(tipAt(selector, {30, 10}), names[set]);
    shown[set] = selector.grab(field).toImage();
  }
  EXPECT_NE(shown[0], shown[1]);

  click(selector);
  const auto row = [&](int index) {
    // Skips the 17 pixels before the text, where a difference would say nothing about the names.
    return list.viewport()->grab({17, 16 * index, list.viewport()->width() - 17, 16}).toImage();
  };
  EXPECT_NE(row(0), row(1));
  EXPECT_EQ(tipAt(*list.viewport(), pointOf(0)), names[0]);
}

}  // namespace
