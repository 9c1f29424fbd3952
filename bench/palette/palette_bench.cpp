// The markup tree with a large set, against a bare QTreeWidget and against a small set. Every
// figure includes the painting that follows.
#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/palette_commands.h"
#include "markup/ui/markup_tree.h"
#include "markup/ui/menu_commands.h"
#include "markup/ui/palette_factory.h"
#include "measure.h"
#include "support/markup/markup_host.h"
#include "support/ui/input.h"
#include "support/ui/test_frame.h"
#include "ui/controls.h"

namespace {

// Times the markup tree at 1,000 sheets of 20 markups: rebuilding it against filling a plain Qt
// tree, and selecting a markup or setting its status against the same step in a set of 2 sheets.
// The global markup manager holds the data and the tree shows it, so makeOnlySet fills the manager
// before it has the tree rebuilt. The palette has to be shown beforehand, as that is how the tree
// comes to exist.
constexpr int kSheets = 1000;
constexpr int kMarkups = 20;
constexpr int kSteps = 20;
constexpr int kRuns = 5;
constexpr int kRounds = 10;
// What "the same" may come to, given the noise of two measurements.
constexpr double kSameCost = 1.25;

// Needs the manager's tree to be set. The references to the set and the sheet are used only until
// the next element is added to their list, which may move them.
void makeOnlySet(int sheetCount) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  manager.sets.clear();
  MxKvMarkupSetRecord& set = manager.sets.emplace_back(u"/review.kwx");
  for (int number = 0; number < sheetCount; ++number) {
    MxKvSheetRecord& sheet = set.sheets.emplace_back(u"Sheet");
    sheet.markups.resize(kMarkups, {.label = u"Markup"});
    // Every other sheet gets a drawing name, so the tree has to deal with both kinds.
    if (number % 2 == 0) sheet.lsqDrawingName = u"plan.zrg";
  }
  manager.currentSet = 0;
  manager.tree->rebuild();
}

// Makes 1 + 1,000 + 20,000 items. The set is filled before it joins the tree, so the widget sees a
// single insertion; clearing deletes the items of the run before.
void fillBareTree(QTreeWidget& tree) {
  tree.clear();
  auto* set = new QTreeWidgetItem({"review.kwx"});
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    auto* sheetItem = new QTreeWidgetItem(set, {"Sheet"});
    for (int markup = 0; markup < kMarkups; ++markup) new QTreeWidgetItem(sheetItem, {"Markup"});
  }
  tree.addTopLevelItem(set);
  // Works only once the item belongs to a tree, so it has to follow the insertion.
  set->setExpanded(true);
}

// Settles after every step and not once at the end, so that each step pays for its own repaint and
// several cannot merge into one. Each run counts from 0 again.
double timeWithPainting(int repeats, const std::function<void(int)>& step) {
  return bench::seconds(
      [&] {
        for (int count = 0; count < repeats; ++count) {
          step(count);
          support::settle();
        }
      },
      kRuns);
}

// Starts at infinity, so the first measurement always replaces it. The two minima are kept apart
// and may come from different rounds.
struct StepCosts {
  double selecting = HUGE_VAL;
  double settingStatus = HUGE_VAL;

  void keepLeast(const StepCosts& other) {
    selecting = std::min(selecting, other.selecting);
    settingStatus = std::min(settingStatus, other.settingStatus);
  }
};

// Works on the last sheet, with every sheet expanded.
StepCosts measureSteps(MxKvMarkupTreeCtrl& tree, int sheetCount) {
  makeOnlySet(sheetCount);
  tree.expandAll();
  const int sheet = sheetCount - 1;
  const double selecting = timeWithPainting(kSteps, [&](int count) {
    // Twenty steps go through markups 0 to 19, and the next run starts at 0 again, so each step
    // moves to another markup.
    tree.setCurrentItem(tree.findItem({0, sheet, count % kMarkups}));
  });

  // Read from the manager and not from the tree, so the check also proves that selecting in the
  // tree reaches the manager. The status commands below act on this path.
  const MxKvSelectionPath path = MxKvMarkupManager::get().selection();
  bench::require(path.sheet == sheet && path.markup != kNoIndex, "a markup is selected");
  const double settingStatus = timeWithPainting(kSteps, [&](int count) {
    // Alternates between two statuses. With an even number of steps a run ends on Done and the
    // next begins with Question, so no step repeats the status set just before it.
    runMenuCommand(count % 2 ? MenuCommand::StatusDone : MenuCommand::StatusQuestion, path);
  });
  return {selecting, settingStatus};
}

void measure(MxKvMarkupTreeCtrl& tree) {
  QTreeWidget bare;
  bare.setUniformRowHeights(true);
  // The same size as the real tree, so that both paint a comparable area.
  bare.resize(tree.size());
  bare.show();
  const double floor = timeWithPainting(1, [&](int) { fillBareTree(bare); });
  // Already builds the tree once, so each timed rebuild also has to remove old items, as the bare
  // tree does from its second run on.
  makeOnlySet(kSheets);
  const double rebuilding = timeWithPainting(1, [&](int) { tree.rebuild(); });
  bench::report("rebuild the tree of 1,000 x 20, to a bare tree", rebuilding / floor, 2);

  // In turns, so that a busy spell of the machine hits both alike.
  StepCosts small;
  StepCosts large;
  // Takes the least cost over ten rounds. The large set has 500 times the sheets of the small one,
  // so a step that visits every sheet would go far beyond the bar.
  for (int round = 0; round < kRounds; ++round) {
    small.keepLeast(measureSteps(tree, 2));
    large.keepLeast(measureSteps(tree, kSheets));
  }
  bench::report("select a markup of 1,000 x 20, to 2 x 20", large.selecting / small.selecting,
                kSameCost);
  bench::report("set a status in 1,000 x 20, to 2 x 20", large.settingStatus / small.settingStatus,
                kSameCost);
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object exists, because Qt picks its platform plugin while
  // constructing it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  support::TestFrame frame;
  support::MarkupHost host;
  host.user.mainFrame = &frame;
  // The factory has to be in place before the palette is shown, since showing it is what creates
  // the tree.
  setPaletteFactory(makeMarkupPaletteSet);
  showMarkupPalette(false);
  support::settle();

  // Casting to a reference throws if the control is of another type, so a wrong widget is never
  // measured.
  measure(dynamic_cast<MxKvMarkupTreeCtrl&>(
      *ui::findControl(frame, static_cast<int>(ControlId::Tree))));
}
