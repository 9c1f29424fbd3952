/*
 * Drives a palette set inside a test host frame and checks its placement, roll-up and keyboard
 * focus through widget state. A host run loads workspace bytes, builds the set with one page,
 * registers its tool and shows it. Restarts are imitated by saving the workspace from one frame
 * and handing the bytes to the next. The last tests probe how large a workspace the frame accepts
 * and how F6 moves focus.
 */
#include "ui/palette_set.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "support/ui/input.h"
#include "support/ui/test_frame.h"
#include "ui/controls.h"
#include "ui/palette.h"

namespace {

using namespace support;

const QUuid kToolId("{11111111-2222-3333-4444-555555555555}");
constexpr QRect kFirstRect(40, 60, 240, 400);

struct Page : CQlUiPalette {
  using CQlUiPalette::CQlUiPalette;
  bool CanFrameAutoRollup() const override { return mayRollUp; }
  bool mayRollUp = true;
};

// One run of a host with one palette set.
struct HostRun {
  // The workspace is loaded before the set exists, so the set picks up its stored placement later,
  // during the calls below. kFirstRect is the fallback: a stored placement wins over it.
  explicit HostRun(const QByteArray& workspace = {}) : commands(frame.loadWorkspace(workspace)) {
    // Qt widgets refuse focus by default, and the F6 tests expect the page itself to become the
    // focus widget.
    page->setFocusPolicy(Qt::TabFocus);
    set->AddPalette(*page);
    set->SetActivePalette(0);
    set->SetToolID(kToolId);
    frame.registerTool(kToolId, u"SHOW");
    set->RestoreControlBar(kFirstRect);
    set->show();
    settle();
  }

  // Declaration order is initialisation order: commands, set and page each need a member above
  // them.
  TestFrame frame;
  std::vector<std::u16string> commands;
  CQlUiPaletteSet* set = new CQlUiPaletteSet(frame);
  Page* page = new Page("Page", *set);
};

TEST(PaletteSet, FloatsWhereItWasLeftEvenWhenSavedRolledUp) {
  QByteArray workspace;
  {
    HostRun first;
    EXPECT_TRUE(first.set->IsFloating());
    EXPECT_EQ(first.set->geometry(), kFirstRect);
    first.set->setGeometry(100, 120, 300, 350);
    first.set->SetAutoRollup(true);
    // Saved while rolled up, yet the next run must come back at the full height of 350.
    first.set->RollOut(false);
    workspace = first.frame.saveWorkspace();
  }
  const HostRun second(workspace);
  EXPECT_THAT(second.commands, testing::ElementsAre(u"SHOW"));
  EXPECT_EQ(second.set->geometry(), QRect(100, 120, 300, 350));
  EXPECT_TRUE(second.set->GetAutoRollup());
}

TEST(PaletteSet, DocksAgainAfterARunThatNeverMadeIt) {
  QByteArray workspace;
  {
    HostRun first;
    first.set->setFloating(false);
    settle();
    EXPECT_EQ(first.set->width(), kFirstRect.width());
    first.frame.addDockWidget(Qt::RightDockWidgetArea, first.set);
    // 333 differs from the 240 of kFirstRect, so the final width check can't pass on the fallback.
    first.frame.resizeDocks({first.set}, {333}, Qt::Horizontal);
    settle();
    // Closed before saving, so the third run gets no command to show it.
    first.set->close();
    workspace = first.frame.saveWorkspace();
  }
  {
    // This run registers no tool and creates no set, so the frame itself must carry the stored
    // record through load and save.
    TestFrame frame;
    frame.loadWorkspace(workspace);
    workspace = frame.saveWorkspace();
  }
  HostRun third(workspace);
  EXPECT_TRUE(third.commands.empty());
  EXPECT_FALSE(third.set->IsFloating());
  EXPECT_EQ(third.frame.dockWidgetArea(third.set), Qt::RightDockWidgetArea);
  EXPECT_EQ(third.set->width(), 333);
}

TEST(PaletteSet, StaysOnTheScreenWhateverTheWorkspaceSays) {
  const QByteArray tool = "<Workspace><Tool id='" + kToolId.toByteArray() + "'>";
  // In order: truncated XML, a foreign root, numbers whose sum overflows int (x plus width), and
  // an unknown place with unusable sizes.
  const QByteArray workspaces[] = {
      "<Workspace><Tool", "<Other/>",
      tool +
          "<PaletteSet x='2147483647' y='-90000' width='2147483647' "
          "height='300'/></Tool></Workspace>",
      tool + "<PaletteSet place='top' width='-4' height='x'/></Tool></Workspace>"};
  for (const QByteArray& workspace : workspaces) {
    SCOPED_TRACE(workspace.toStdString());
    const HostRun run(workspace);
    EXPECT_TRUE(run.set->IsFloating());
    EXPECT_TRUE(run.set->screen()->geometry().contains(run.set->geometry()));
  }
}

TEST(PaletteSet, RollsUpOnceThePointerIsAwayAndItsPageAgrees) {
  HostRun run;
  run.page->mayRollUp = false;
  run.set->SetAutoRollup(true);
  moveTo(run.frame, {600, 600});
  // Absence can't be waited for, so a fixed delay gives an unwanted roll-up time to happen.
  QTest::qWait(700);
  EXPECT_FALSE(run.set->RolledUp());

  // The pointer doesn't move after this change, so the set must ask the page again unprompted.
  run.page->mayRollUp = true;
  ASSERT_TRUE(waitFor([&] { return run.set->RolledUp(); }));
  EXPECT_LT(run.set->height(), 40);

  moveTo(*run.set, {30, 10});
  EXPECT_EQ(run.set->geometry(), kFirstRect);
}

TEST(PaletteSet, IsNeverRolledUpWithTheKeyboardInIt) {
  HostRun run;
  moveTo(run.frame, {600, 600});
  ui::giveFocus(*run.page);
  run.set->SetAutoRollup(true);
  ASSERT_TRUE(waitFor([&] { return run.set->RolledUp(); }));
  settle();
  EXPECT_EQ(QApplication::focusWidget(), run.frame.commandLine);

  press(Qt::Key_F6);
  // The pointer is still away, so keyboard focus is what holds the set open here.
  QTest::qWait(700);
  EXPECT_FALSE(run.set->RolledUp());
  press(Qt::Key_F6);
  EXPECT_TRUE(waitFor([&] { return run.set->RolledUp(); }));
}

// The document model takes time that grows with the square of the depth: a workspace of a few
// hundred kilobytes would hold the host's start for minutes. Each of its nodes takes far more than
// its bytes, so megabytes of empty elements would take a gigabyte.
TEST(PaletteFrame, TakesAWorkspaceNestedFarDeeperOrFarLargerThanItsOwnForEmpty) {
  const auto workspace = [](const QByteArray& inner) {
    // The result tells acceptance from rejection: SHOW comes back if the workspace was read,
    // nothing if it was refused.
    return "<Workspace><Tool visible='1' command='SHOW'>" + inner + "</Tool></Workspace>";
  };
  const auto nested = [&](int levels) {
    return workspace(QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels));
  };
  TestFrame frame;
  // The two outer elements count too: 60 levels make a depth of 62, and 70 make 72.
  EXPECT_THAT(frame.loadWorkspace(nested(60)), testing::ElementsAre(u"SHOW"));
  EXPECT_THAT(frame.loadWorkspace(nested(70)), testing::IsEmpty());
  EXPECT_THAT(frame.loadWorkspace(workspace(QByteArray("<a/>").repeated(10'000))),
              testing::ElementsAre(u"SHOW"));
  EXPECT_THAT(frame.loadWorkspace(workspace(QByteArray("<a/>").repeated(200'000))),
              testing::IsEmpty());
  // Just 200 elements, far below the 10,000 accepted above, but with 200,000 namespace
  // declarations in about 3 MB, so counting elements alone wouldn't refuse it. Numbered prefixes
  // keep each element free of duplicates, which would be malformed XML.
  QByteArray declarations = "<a";
  for (int count = 0; count < 1'000; ++count)
    declarations += " xmlns:p" + QByteArray::number(count) + "='u'";
  EXPECT_THAT(frame.loadWorkspace(workspace((declarations + "/>").repeated(200))),
              testing::IsEmpty());
}

TEST(PaletteFrame, F6MovesTheKeyboardIntoThePaletteAndBack) {
  HostRun run;
  run.frame.takeFocus();
  settle();
  press(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), run.page);
  press(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), run.frame.commandLine);
}

}  // namespace
