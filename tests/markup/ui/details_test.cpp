/*
 * Drives the details pane with mouse and keys and compares its rows with the markup records behind
 * them. A test opens a sample package through the fixture, selects an item in the tree and then
 * reads the inspector, whose rows are made anew for the level selected. Several tests go round the
 * tree or the row, through the manager or a property object, to reach states in which a row could
 * write to the wrong markup or write back a shortened text.
 */
#include <QDomDocument>

#include "markup/ui/details/details_pane.h"
#include "markup/ui/details/dyn_prop.h"
#include "os/shown_text.h"
#include "palette_fixture.h"
#include "ui/inspector/category_heading.h"

namespace {

using namespace support;
using testing::ElementsAre;

// A path counts from zero through set, sheet and markup, so {0, 1, 0} is the first set's second
// sheet, Plan, and its first markup, Door. The indices are those of the records: Cover is sheet 0
// even while the tree hides it.
constexpr MxKvSelectionPath kPlan{0, 1};
constexpr MxKvSelectionPath kDoor{0, 1, 0};
constexpr MxKvSelectionPath kWall{0, 1, 1};
constexpr MxKvSelectionPath kScan{0, 2};
constexpr int kLocationRow = 2;
// A row number has a meaning only together with the level shown. Row 5 is the author, the last of
// a sheet's six rows, but the history among a markup's eight.
constexpr int kSheetAuthorRow = 5;
constexpr int kHistoryRow = 5;
constexpr int kNotesRow = 7;

class DetailsPane : public PaletteTest {
 protected:
  MxKvDetailsPropertyInspector& pane() const {
    return control<MxKvDetailsPropertyInspector>(ControlId::DetailsPane);
  }
  ui::PropertyInspector& inspector() const { return pane().inspector(); }

  QStringList names() const {
    QStringList result;
    for (int row = 0; row < inspector().rowCount(); ++row) result << inspector().row(row).name();
    return result;
  }

  // Button 0 shows the details and button 1 the preview.
  void clickModeButton(int index) {
    click(inspector().heading(), inspector().heading().buttonRect(index).center());
  }
};

TEST_F(DetailsPane, ShowsTheRowsOfEachLevel) {
  EXPECT_FALSE(inspector().isVisible());
  open(u"a.kwx");
  EXPECT_THAT(names(), ElementsAre("File name", "Location"));
  clickItem(kPlan);
  EXPECT_THAT(names(),
              ElementsAre("Status", "Drawing", "Location", "File size", "Changed", "Author"));
  EXPECT_EQ(inspector().row(1).text(), "plan.zrg");
  clickItem(kWall);
  ASSERT_EQ(inspector().rowCount(), 8);
  EXPECT_EQ(inspector().row(0).text(), "Done");
  clickItem(kDoor);
  // Door is written with an empty status, which the row shows as a word of its own, not as an
  // empty text.
  EXPECT_EQ(inspector().row(0).text(), "<None>");
}

TEST_F(DetailsPane, KeysSetTheStatusAndANoteReachesItsOwnMarkupAtOnce) {
  open(u"a.kwx");
  clickItem(kDoor);
  // Tab leads from the tree to the details pane, where the first row, the status, takes the Q.
  press(Qt::Key_Tab);
  type("Q");
  // Seven presses go from row 0 to row 7, the notes.
  for (int row = 0; row < kNotesRow; ++row) press(Qt::Key_Down);
  type("a");
  // Return breaks the line inside the note, and the record keeps the break as two characters, so
  // the note is four characters long.
  press(Qt::Key_Return);
  type("b");

  EXPECT_EQ(manager().findMarkup(kDoor)->status, MxKvMarkupStatus::Question);
  EXPECT_EQ(manager().findMarkup(kDoor)->comment, u"a\r\nb");
  // The selection changes while the note is still being edited, with no click to end the edit
  // first. A row that wrote its text to whatever is selected would mark Wall as modified.
  manager().select(kWall);
  EXPECT_EQ(inspector().row(kNotesRow).text(), "");
  EXPECT_FALSE(manager().findMarkup(kWall)->isModified());
  // The details pane is last in the tab order, so landing on the first button proves that the
  // focus had stayed in the pane.
  press(Qt::Key_Tab);
  EXPECT_TRUE(hasFocus(ControlId::Republish));
}

TEST_F(DetailsPane, UndoDoesNotCarryANoteToAnotherMarkup) {
  open(u"a.kwx");
  clickItem(kDoor);
  inspector().row(kNotesRow).setFocus();
  type("a");
  press(Qt::Key_Backspace);
  manager().select(kWall);
  // The note is empty again, but its typing can still be undone. Were that history kept across the
  // selection, this would bring the "a" back into Wall.
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(manager().findMarkup(kWall)->comment, u"");
}

TEST_F(DetailsPane, APropertyIgnoresWrongValuesAndASetThatIsGone) {
  open(u"a.kwx");
  open(u"b.kwx");
  MxKvDynProp status(DetailsValue::MarkupStatus, kWall);
  MxKvDynProp notes(DetailsValue::Notes, kWall);
  // Two numbers that are turned down, and a text where a number is needed.
  for (const PropertyValue& wrong : {PropertyValue(3), PropertyValue(8), PropertyValue(u"5")}) {
    status.SetCurrentValueData(wrong);
  }
  // Wall has no note, so writing an empty one is no change and must not mark the set.
  notes.SetCurrentValueData(u"");
  EXPECT_FALSE(manager().setAt(0).isModified());

  // Now b.kwx moves up to index 0, and the path held by both properties would find its Wall. They
  // were made for a.kwx, so the writes below must reach neither set.
  manager().closeSet(0);
  status.SetCurrentValueData(5);
  notes.SetCurrentValueData(u"late");
  EXPECT_FALSE(manager().setAt(0).isModified());
}

// A row shows both ends of a text too long to show whole, and never writes the cut text back.
TEST_F(DetailsPane, ShowsOfAVeryLongTextItsBothEndsAndKeepsTheWhole) {
  sample::ReviewPackage package = review();
  package.sheets[1].author = u"Dana " + std::u16string(100'000, u'x') + u" Whitfield";
  package.sheets[1].markups[0].history = std::u16string(100'000, u'h') + u"\r\n";
  open(u"a.kwx", package);
  clickItem(kPlan);
  const QString author = inspector().row(kSheetAuthorRow).text();
  EXPECT_EQ(author.size(), os::kShownLineLength);
  EXPECT_TRUE(author.startsWith("Dana xxx"));
  EXPECT_TRUE(author.endsWith("xxx Whitfield"));

  MxKvMarkupRecord& door = *manager().findMarkup(kDoor);
  const std::u16string note(os::kShownTextLength + 1, u'n');
  door.setComment(note);
  // The selection comes after the note is set, so that the row is made for a note one character
  // too long.
  clickItem(kDoor);
  EXPECT_EQ(inspector().row(kHistoryRow).text().size(), os::kShownTextLength);
  EXPECT_EQ(inspector().row(kNotesRow).text().size(), os::kShownTextLength);
  inspector().row(kNotesRow).setFocus();
  type("a");
  // Neither typing nor a direct write may touch the record, since the middle of the note is
  // missing from what the row holds.
  MxKvDynProp(DetailsValue::Notes, kDoor).SetCurrentValueData(u"short");
  EXPECT_EQ(door.comment, note);
}

// The row that was given the whole note keeps writing it back as it grows past what a row shows;
// only a row made for a note already too long is read-only.
TEST_F(DetailsPane, ANoteTypedPastTheShownLengthIsKeptWhole) {
  open(u"a.kwx");
  MxKvMarkupRecord& door = *manager().findMarkup(kDoor);
  // One character below the limit the row still gets the whole note; the three typed letters then
  // take it to two above.
  const std::u16string note(os::kShownTextLength - 1, u'n');
  door.setComment(note);
  clickItem(kDoor);
  inspector().row(kNotesRow).setFocus();
  type("abc");
  EXPECT_EQ(door.comment.size(), note.size() + 3);
  EXPECT_NE(door.comment.find(u"abc"), std::u16string::npos);

  bool readOnly = false;
  // A property made now meets a note that is already too long, unlike the one behind the row
  // above.
  MxKvDynProp(DetailsValue::Notes, kDoor).IsPropertyReadOnly(&readOnly);
  EXPECT_TRUE(readOnly);
}

TEST_F(DetailsPane, OnlyAListedDrawingCanBeRelocated) {
  open(u"a.kwx");
  clickItem(kScan);
  // Scan has no drawing path, so its row offers no control to click.
  EXPECT_EQ(inspector().row(kLocationRow).focusProxy(), nullptr);

  ASSERT_TRUE(sample::writeDrawing(host.files / u"moved.zrg", review().sheets));
  // The file exists before the click, and its path waits as the answer to the file dialog.
  host.user.files = {host.files / u"moved.zrg"};
  clickItem(kPlan);
  click(*inspector().row(kLocationRow).focusProxy());
  EXPECT_EQ(inspector().row(1).text(), "moved.zrg");
}

TEST_F(DetailsPane, ThePreviewSaysSoWhenThereIsNoPicture) {
  sample::ReviewPackage package = review();
  package.sheets[2].thumbnail = "no picture";
  open(u"a.kwx", package);
  // Asking for the description beforehand makes it visible that the preview hides it and the
  // details bring it back.
  inspector().setDisplayFlags(inspector().displayFlags() | ui::PropertyInspector::kShowDescription);

  clickModeButton(1);
  EXPECT_EQ(inspector().heading().name(), "Preview");
  // For the set the message is the name of the row; for a sheet, below, it is the row's text.
  EXPECT_THAT(names(), ElementsAre("No Preview Available"));
  EXPECT_FALSE(pane().isDescriptionShown());
  clickItem(kPlan);
  EXPECT_EQ(inspector().row(0).text(), "");
  clickItem(kScan);
  EXPECT_EQ(inspector().row(0).text(), "No Preview Available");

  clickModeButton(0);
  EXPECT_EQ(inspector().heading().name(), "Details");
  EXPECT_TRUE(pane().isDescriptionShown());
}

TEST_F(DetailsPane, CollapsesByItsGlyphOrADoubleClickOnItsHeading) {
  open(u"a.kwx");
  // The same height as the glyph, but too far left to hit it.
  click(pane(), {60, 19});
  EXPECT_FALSE(pane().isCollapsed());
  click(pane(), {pane().width() - 13, 19});
  EXPECT_TRUE(pane().isCollapsed());
  EXPECT_FALSE(inspector().isVisible());
  doubleClick(pane(), {60, 9});
  EXPECT_TRUE(inspector().isVisible());
}

TEST_F(DetailsPane, KeepsTheWidthOfItsNameColumn) {
  open(u"a.kwx");
  ui::PropertyRow& row = inspector().row(0);
  QDomDocument workspace;
  QDomElement before = workspace.createElement("before");
  // The state is taken before the drag, so loading it has to move the divider back.
  pane().save(before);
  const int divider = row.dividerX();

  drag(row, {divider, 5}, {divider + 40, 5});
  EXPECT_GT(row.dividerX(), divider + 30);
  EXPECT_TRUE(pane().load(before));
  EXPECT_EQ(row.dividerX(), divider);
}

}  // namespace
