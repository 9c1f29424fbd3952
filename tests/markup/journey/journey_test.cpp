// The whole job in the loaded module, from a package on disk to the saved package.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTreeWidget>

#include "host/commands.h"
#include "host/documents.h"
#include "host/dynamic_linker.h"
#include "host/scene.h"
#include "sample/review_package.h"
#include "support/host/test_host.h"
#include "support/ui/input.h"
#include "support/ui/test_frame.h"
#include "ui/controls.h"
#include "ui/inspector/category_heading.h"
#include "ui/inspector/property_inspector.h"

namespace {

using namespace support;

constexpr std::u16string_view kModule = u"MxKwxMarkupUi.vnq";
enum Control { kInspector = 1004, kSelector = 30100, kRepublish = 30102, kTree = 30120 };
enum MarkupRow { kStatusRow = 0, kHistoryRow = 5, kNoteRow = 7 };

class Journey : public testing::Test {
 protected:
  Journey() {
    const sample::ReviewPackage review{
        .sheets = {{.name = u"Site", .markups = {{.label = u"Gate"}}, .layout = u"Site"},
                   {.name = u"Plan",
                    .markups = {{.label = u"Door"}, {.label = u"Wall", .view = u"20 20 60 40"}}}}};
    EXPECT_TRUE(sample::writePackage(package, review));
    EXPECT_TRUE(sample::writeDrawing(host.files / u"plan.zrg", review.sheets));
    host.user.mainFrame = &frame;
    start();
  }

  // Runs twice in a journey: from the constructor, and after host.restart(), so that the package
  // is opened again in a new document by a newly loaded module.
  void start() {
    mxDocManagerPtr()->newDocument();
    EXPECT_TRUE(mxrxLoadModule(kModule));
    host.user.files = {package};
  }

  template <class Widget = QWidget>
  Widget& control(Control id) const {
    return dynamic_cast<Widget&>(*ui::findControl(frame, id));
  }
  QTreeWidget& tree() const { return control<QTreeWidget>(kTree); }
  ui::PropertyInspector& inspector() const { return control<ui::PropertyInspector>(kInspector); }

  // Gives a point in the coordinates of the tree's viewport, which is the widget the clicks go to.
  // scrollToItem has to come first: it opens closed parents and brings the item into view, and
  // visualItemRect has no useful rectangle for an item that is not laid out.
  QPoint pointOf(const QString& label) const {
    const QTreeWidgetItem* item = tree().findItems(label, Qt::MatchRecursive).value(0);
    tree().scrollToItem(item);
    return tree().visualItemRect(item).topLeft() + QPoint(25, 8);
  }

  void expectPreview() const {
    ASSERT_EQ(inspector().rowCount(), 1);
    EXPECT_TRUE(inspector().row(0).fillsHeight());
    EXPECT_NE(inspector().row(0).name(), "No Preview Available");
  }

  // The view of Wall, 20 20 60 40, names two corners, so its centre is ((20 + 60) / 2, (20 + 40) /
  // 2) = (40, 30).
  static void expectWallInView() {
    const host::Scene scene = host::currentScene().value();
    EXPECT_EQ(scene.layoutName, u"Layout1");
    EXPECT_EQ(scene.frames.size(), 2u);
    EXPECT_TRUE(scene.viewCentre.isEqualTo({40, 30}));
  }

  // Unloading saves nothing, so what the next run finds is what the journey itself saved.
  void expectSavedAndRepublished() {
    EXPECT_TRUE(host.user.messages.empty());
    ASSERT_FALSE(host.user.printed.empty());
    EXPECT_TRUE(ui::toQString(host.user.printed.back()).contains("publish 2 sheets"));

    host.restart();
    settle();
    // With the old tree gone, the one clicked below must come from the second start and can show
    // only what was read from disk.
    EXPECT_EQ(ui::findControl(frame, kTree), nullptr);
    start();
    mxedCommandStack().execute(u"OPENKWXMARKUP");
    settle();
    click(*tree().viewport(), pointOf("Wall"));
    EXPECT_EQ(inspector().row(kStatusRow).text(), "Done");
    // Exactly one match: the note must be neither lost nor entered twice in the history.
    EXPECT_EQ(inspector().row(kHistoryRow).text().count("Moved north"), 1);
  }

  // The order matters: package is built from host.files, so it follows host, and frame comes first
  // so that it outlives the host that keeps a pointer to it.
  TestFrame frame;
  TestHost host;
  const std::u16string package = host.files / u"review.kwx";
};

TEST_F(Journey, ByMouse) {
  mxedCommandStack().execute(u"MARKUP");
  settle();
  click(control(kSelector));
  click(*QApplication::activePopupWidget(), {30, 40});

  click(*tree().viewport(), pointOf("Plan"));
  ui::CategoryHeading& heading = inspector().heading();
  click(heading, heading.buttonRect(1).center());
  expectPreview();
  // Goes back from the preview, which has a single row, to the property rows that the steps below
  // use.
  click(heading, heading.buttonRect(0).center());

  // pointOf lies 25 pixels inside the item, so 34 to the left is 9 pixels before its edge, where
  // the tree draws the arrow that opens Plan.
  click(*tree().viewport(), pointOf("Plan") - QPoint(34, 0));
  ASSERT_TRUE(tree().currentItem()->isExpanded());
  doubleClick(*tree().viewport(), pointOf("Wall"));
  expectWallInView();

  click(*tree().viewport(), pointOf("Wall"), Qt::RightButton);
  ASSERT_TRUE(clickMenuEntry("Status") && clickMenuEntry("Done"));
  tree().window()->resize(300, 760);
  settle();
  // No key ends the typing. The right click on the tree has to make the inspector take the note,
  // as the save follows at once.
  click(inspector().row(kNoteRow), {30, 10});
  type("Moved north");

  click(*tree().viewport(), pointOf("review.kwx"), Qt::RightButton);
  ASSERT_TRUE(clickMenuEntry("Save Markup Set"));
  click(control(kRepublish));
  ASSERT_TRUE(clickMenuEntry("Republish All Sheets"));
  expectSavedAndRepublished();
}

TEST_F(Journey, ByKeyboardAlone) {
  moveTo(frame, {690, 690});
  mxedCommandStack().execute(u"OPENKWXMARKUP");
  settle();
  frame.takeFocus();
  settle();
  press(Qt::Key_F6);
  for (int button = 0; button < 4; ++button) press(Qt::Key_Tab);

  // End lands on Plan, the last sheet, as long as the sheets are folded. Right then opens it, two
  // Downs pass Door to reach Wall, and Return does what the double click does in the other
  // journey.
  press(Qt::Key_End);
  press(Qt::Key_1, Qt::ControlModifier);
  expectPreview();
  press(Qt::Key_1, Qt::ControlModifier);

  for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) press(key);
  expectWallInView();

  for (const auto key : {Qt::Key_Menu, Qt::Key_S, Qt::Key_D, Qt::Key_Tab}) press(key);
  // Tab enters the inspector at row 0, so seven Downs reach row 7, the note. A new row above it
  // must change kNoteRow as well.
  for (int row = 0; row < kNoteRow; ++row) press(Qt::Key_Down);
  type("Moved north");

  press(Qt::Key_Backtab, Qt::ShiftModifier);
  // Home moves from Wall up to the package, whose menu holds the save; on a markup the same S
  // opens the status entries.
  for (const auto key : {Qt::Key_Home, Qt::Key_Menu, Qt::Key_S}) press(key);
  press(Qt::Key_1, Qt::AltModifier);
  press(Qt::Key_M);
  expectSavedAndRepublished();
}

}  // namespace
