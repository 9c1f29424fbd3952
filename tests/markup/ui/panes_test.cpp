/*
 * Checks the two panes stacked in the coupled group: where the caption reacts, how a pane
 * collapses, and how the bar between them and its ratio move. The expected split positions follow
 * from the group's height, the bar and the ratio. The last test takes the ratio through the stored
 * settings and the frame's workspace.
 */
#include <QMouseEvent>

#include "markup/settings.h"
#include "markup/ui/coupled_group.h"
#include "palette_fixture.h"

namespace {

using namespace support;
using Hit = ZrKvGroupCtrl::HitArea;

// The coupled group is 284 by 400 pixels.
class Panes : public PaletteTest {
 protected:
  // The base class builds the palette in its constructor, before these members are set, so the
  // controls can already be found.
  MxKvCoupledGroup& group = control<MxKvCoupledGroup>(ControlId::CoupledGroup);
  ZrKvGroupCtrl& top = control<ZrKvGroupCtrl>(ControlId::TreePane);
  ZrKvGroupCtrl& bottom = control<ZrKvGroupCtrl>(ControlId::DetailsPane);

  // The bar takes 12 of the 400 pixels. At the ratio 0.4 the split is 388 * 0.4 = 155, rounded
  // down; a collapsed pane keeps its caption of 18, which gives 18 for the top and 400 - 12 - 18 =
  // 370 for the bottom.
  void expectSplitAt(int y) {
    EXPECT_EQ(top.geometry(), QRect(0, 0, 284, y));
    EXPECT_EQ(group.barRect(), QRect(0, y, 284, 12));
    EXPECT_EQ(bottom.geometry(), QRect(0, y + 12, 284, 400 - y - 12));
  }
};

TEST_F(Panes, CaptionHasItsHitAreas) {
  ZrKvGroupCtrl pane(nullptr);
  pane.resize(300, 100);
  // Pairs of points mark the first and last pixel of an area, such as 244 and 257 for the first
  // toggle, with caption between them.
  const std::pair<QPoint, Hit> cases[] = {
      {{243, 8}, Hit::Caption}, {{244, 2}, Hit::FirstToggle},  {{257, 15}, Hit::FirstToggle},
      {{258, 8}, Hit::Caption}, {{261, 8}, Hit::SecondToggle}, {{274, 8}, Hit::SecondToggle},
      {{275, 8}, Hit::Caption}, {{280, 2}, Hit::Glyph},        {{293, 15}, Hit::Glyph},
      {{294, 8}, Hit::Caption}, {{285, 16}, Hit::Caption},     {{285, 18}, Hit::Client}};
  for (const auto& [point, area] : cases) {
    EXPECT_EQ(pane.hitTest(point), area) << point.x() << "," << point.y();
  }
  pane.setStyleFlags(ZrKvGroupCtrl::kCollapsibleStyle, 0);
  // Without the glyph the toggles move to the right, so the point that hit the glyph now hits the
  // second toggle.
  EXPECT_EQ(pane.hitTest({285, 8}), Hit::SecondToggle);
}

TEST_F(Panes, OnlyOneCollapsesAtATime) {
  expectSplitAt(155);
  EXPECT_EQ(tree().geometry(), QRect(1, 18, 282, 136));
  EXPECT_EQ(tipAt(top, {232, 8}), "Show all sheets");

  click(top, {270, 8});
  expectSplitAt(18);
  // The toggles of a collapsed pane do not react.
  click(top, {232, 8});
  EXPECT_EQ(top.selectedToggle(), 2);

  // Collapsing the bottom pane opens the top one, so one of them has room.
  doubleClick(bottom, {100, 8});
  expectSplitAt(370);
  EXPECT_FALSE(top.isCollapsed());

  click(bottom, {270, 8});
  expectSplitAt(155);
}

TEST_F(Panes, AnExpandedPaneHandsTheFocusToItsContent) {
  open(u"a.kwx");
  doubleClick(bottom, {100, 15});
  ASSERT_TRUE(bottom.isCollapsed());
  click(bottom, {270, 8});
  EXPECT_TRUE(hasFocus(ControlId::InspectorHost));
}

TEST_F(Panes, DraggingTheBarToAnEndCollapsesThatPane) {
  // The bar is taken at 160, five pixels below its top at 155, and keeps that distance: a drag to
  // 260 gives 255. Drags to 10 and 395 pass the limits 18 and 370 and collapse a pane.
  const struct {
    int to, split;
    bool topCollapsed, bottomCollapsed;
  } cases[] = {{260, 255, false, false}, {10, 18, true, false}, {395, 370, false, true}};
  for (const auto& [to, split, topCollapsed, bottomCollapsed] : cases) {
    SCOPED_TRACE(to);
    group.setPaneCollapsed(top, false);
    group.setRatio(0.4);
    drag(group, {140, 160}, {140, to});
    expectSplitAt(split);
    EXPECT_EQ(top.isCollapsed(), topCollapsed);
    EXPECT_EQ(bottom.isCollapsed(), bottomCollapsed);
    // A collapse leaves the ratio alone, so that expanding can return to it.
    EXPECT_EQ(group.ratio() == 0.4, topCollapsed || bottomCollapsed);
  }
}

TEST_F(Panes, AGroupWithNoRoomIgnoresADrag) {
  // As high as the bar alone, so the panes share 0 pixels and a ratio worked out from the pointer
  // would divide by zero.
  group.resize(284, 12);
  const QPoint bar = group.barRect().center();
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseMove}) {
    const QPointF point = type == QEvent::MouseMove ? QPoint(bar.x(), 60) : bar;
    QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&group, &event);
  }
  EXPECT_EQ(group.ratio(), 0.4);
}

TEST_F(Panes, TheRatioGoesThroughTheProfile) {
  constexpr auto kName = u"TopToWholeRatioPercent";
  // A stored value above 100 percent is held to 1.0.
  for (const auto& [stored, ratio] : {std::pair{55u, 0.55}, {0xFFFFFFFFu, 1.0}}) {
    writeModuleDword(kName, stored);
    EXPECT_TRUE(paletteSet().Load(frame.stateOf(paletteSet().GetToolID())));
    EXPECT_DOUBLE_EQ(group.ratio(), ratio);
  }

  group.setRatio(0.409);
  const QByteArray workspace = frame.saveWorkspace();
  uint32_t percent = 0;
  readModuleDword(kName, percent);
  // Whole percents are stored, and the rest is dropped: 0.409 becomes 40.
  EXPECT_EQ(percent, 40u);
  // Saving twice must not add to the workspace.
  EXPECT_EQ(frame.saveWorkspace().size(), workspace.size());
  EXPECT_THAT(frame.loadWorkspace(workspace), testing::ElementsAre(u"MARKUP"));
}

}  // namespace
