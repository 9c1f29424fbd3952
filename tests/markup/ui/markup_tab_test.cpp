/*
 * Checks the palette page as a whole: where its controls lie, how the focus and the shortcut keys
 * move among them, and how the view buttons follow the scene that the host shows. The tests
 * compare two short strings, one read from the buttons and one from the host, so that a button out
 * of step with the drawing area is noticed. The last tests close and destroy the palette and check
 * what the manager keeps and what it lets go.
 */
#include <QMenu>

#include "host/application_services.h"
#include "host/commands.h"
#include "host/editor.h"
#include "host/scene.h"
#include "markup/palette_commands.h"
#include "markup/ui/buttons.h"
#include "markup/ui/set_selector.h"
#include "palette_fixture.h"

namespace {

using namespace support;
using enum ControlId;

class MarkupTab : public PaletteTest {
 protected:
  // The pressed view buttons, as the letters R, D and P.
  std::string pressed() const {
    // The letters come in the fixed order R, D, P, as in shown(), so the two strings can be
    // compared directly.
    std::string letters;
    for (const auto& [id, letter] :
         {std::pair{ViewRedline, 'R'}, {ViewDrawing, 'D'}, {ViewPackage, 'P'}}) {
      if (tab().isButtonPressed(static_cast<int>(id))) letters += letter;
    }
    return letters;
  }

  // The same letters for what the host shows.
  static std::string shown() {
    const host::Scene scene = host::currentScene().value();
    return std::string(scene.frames.empty() ? "" : "R") + (scene.drawingVisible ? "D" : "") +
           (scene.packageGraphicsVisible ? "P" : "");
  }

  bool enabled(ControlId id) const { return tab().isButtonEnabled(static_cast<int>(id)); }
};

TEST_F(MarkupTab, PlacesItsControlsByItsWidth) {
  // The numbers fit the fixture's page of 300 by 454: the group is 300 - 2 * 8 = 284 wide and 454
  // - 44 - 10 = 400 high. The four buttons touch, the first ending at 181 + 38 = 219, where the
  // next begins.
  const std::pair<ControlId, QRect> places[] = {
      {SetSelector, {8, 10, 166, 22}}, {Republish, {181, 8, 38, 26}},
      {ViewRedline, {219, 8, 26, 26}}, {ViewDrawing, {245, 8, 26, 26}},
      {ViewPackage, {271, 8, 26, 26}}, {CoupledGroup, {8, 44, 284, 400}}};
  for (const auto& [id, place] : places) EXPECT_EQ(control(id).geometry(), place);
}

TEST_F(MarkupTab, TabGoesRoundItsOwnOrderWithoutTheSelector) {
  const ControlId order[] = {Republish, ViewRedline, ViewDrawing, ViewPackage, Tree, DetailsPane};
  for (const ControlId id : order) {
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(id)) << static_cast<int>(id);
  }
  press(Qt::Key_Tab);
  EXPECT_TRUE(hasFocus(Republish));
  // The focus is on the first control again, so the first step back wraps to the last one, and the
  // reversed order ends where it began.
  for (auto id = std::rbegin(order); id != std::rend(order); ++id) {
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(hasFocus(*id)) << static_cast<int>(*id);
  }

  // The selector can take the focus, but Tab neither reaches it nor leaves it.
  control(SetSelector).setFocus();
  press(Qt::Key_Tab);
  EXPECT_TRUE(hasFocus(SetSelector));
}

TEST_F(MarkupTab, AClickDecidesWhichPaneIsActive) {
  open(u"a.kwx");
  const auto active = [&](ControlId id) { return control<ZrKvGroupCtrl>(id).isActive(); };
  clickItem({0, 1});
  EXPECT_TRUE(active(TreePane) && !active(DetailsPane));
  click(control(DetailsPane));
  EXPECT_TRUE(!active(TreePane) && active(DetailsPane));
  // The button lies outside both panes, so neither stays active.
  click(control(ViewDrawing));
  EXPECT_FALSE(active(TreePane) || active(DetailsPane));
}

TEST_F(MarkupTab, ButtonsWaitForASetAndForAnOverlay) {
  // Even a direct request to enable the buttons has no effect while no set is open.
  tab().updateButtons(true);
  EXPECT_FALSE(enabled(Republish));
  click(control(Republish));
  EXPECT_EQ(openMenu(), nullptr);

  open(u"a.kwx");
  EXPECT_TRUE(enabled(Republish));
  // An open set is enough for republishing, but the view buttons need an overlay, and nothing has
  // been viewed yet.
  EXPECT_FALSE(enabled(ViewRedline) || enabled(ViewDrawing) || enabled(ViewPackage));
  clickItem({0});
  press(Qt::Key_4, Qt::AltModifier);
  EXPECT_TRUE(hasFocus(Tree));
  press(Qt::Key_2, Qt::AltModifier);
  EXPECT_TRUE(hasFocus(ViewRedline));
  EXPECT_EQ(pressed(), "RD");
}

TEST_F(MarkupTab, ViewButtonsChooseWhatTheHostShows) {
  open(u"a.kwx");
  paletteSet().setFloating(true);  // The focus has to come back from the frame's window.
  view({0, 1, 0});
  EXPECT_EQ(shown(), "RD");
  // Each step starts from the state that the one before it left, beginning with RD. The drawing
  // and the package graphics replace each other: Alt+4 turns RD into RP, and Alt+3 turns P into D.
  // Switching the drawing off again brings the package back, while the redline switches by itself.
  const std::tuple<Qt::Key, ControlId, const char*> steps[] = {{Qt::Key_4, ViewPackage, "RP"},
                                                               {Qt::Key_2, ViewRedline, "P"},
                                                               {Qt::Key_3, ViewDrawing, "D"},
                                                               {Qt::Key_3, ViewDrawing, "P"}};
  for (const auto& [key, button, state] : steps) {
    press(key, Qt::AltModifier);
    EXPECT_EQ(pressed(), state);
    EXPECT_EQ(shown(), state);
    EXPECT_TRUE(hasFocus(button));
  }

  // Viewing another markup starts over with redline and drawing, whatever was chosen for the last
  // one.
  view({0, 1, 1});
  EXPECT_EQ(pressed() + shown(), "RDRD");

  click(control(ViewPackage));
  // The package view was just chosen by the button; this call from outside the palette must bring
  // back the drawing and move the buttons with it.
  SetMrdxVisibility(true, host::workingDatabase());
  EXPECT_EQ(pressed() + shown(), "RDRD");
}

TEST_F(MarkupTab, EveryKeyOfTheRepublishButtonOpensItsMenu) {
  open(u"a.kwx");
  auto& button = control<MxKvComboButton>(Republish);
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, {}},
                                                            {Qt::Key_Return, {}},
                                                            {Qt::Key_F4, {}},
                                                            {Qt::Key_Down, Qt::AltModifier},
                                                            {Qt::Key_1, Qt::AltModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    // The menu of the round before had the keyboard, so the button is given the focus anew.
    ui::giveFocus(button);
    settle();
    press(key, modifiers);
    ASSERT_EQ(menuEntries(),
              QStringList({"Republish All Sheets", "Republish Sheets with Markups"}));
    // The menu hangs from the button's left edge, two pixels above the lower end of its 26 pixels.
    EXPECT_EQ(openMenu()->pos(), button.mapToGlobal(QPoint(0, 24)));
    // The menu has to be gone before the next key is tried.
    press(Qt::Key_Escape);
  }
}

TEST_F(MarkupTab, TheSplitButtonKnowsWhichPartWasClicked) {
  auto& button = control<MxKvComboButton>(Republish);
  using Parts = ZrUiBmpComboButton::Parts;
  // Column 24 divides the button and belongs to neither part: 23 is still the main part and 25
  // already the drop part. With Ctrl held, a click on the drop part does not count.
  const std::tuple<int, Qt::KeyboardModifiers, Parts> cases[] = {{23, {}, {.mainPressed = true}},
                                                                 {24, {}, {}},
                                                                 {25, {}, {.dropPressed = true}},
                                                                 {25, Qt::ControlModifier, {}}};
  for (const auto& [x, modifiers, parts] : cases) {
    click(button, {x, 10}, Qt::LeftButton, modifiers);
    EXPECT_EQ(button.parts(), parts) << x;
  }

  // With no drop part there is no list for Alt+Down to open.
  button.setHasDropPart(false);
  press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(button.parts(), Parts{});
}

TEST_F(MarkupTab, ControlOneAndF1CountOnlyWithoutShift) {
  click(tree());
  // The keys with Shift come first, while the preview is off and no message has been shown, so an
  // unchanged state proves that they were ignored.
  press(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  press(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_FALSE(manager().previewMode);
  EXPECT_TRUE(host.user.messages.empty());

  press(Qt::Key_1, Qt::ControlModifier);
  press(Qt::Key_F1);
  EXPECT_TRUE(manager().previewMode);
  ASSERT_EQ(host.user.messages.size(), 1u);
  EXPECT_TRUE(ui::toQString(host.user.messages[0].text).contains("MARKUP"));
}

TEST_F(MarkupTab, RefusesToRollUpWhileAListHangsOutOfIt) {
  EXPECT_TRUE(tab().CanFrameAutoRollup());
  // Sets the state directly, without a list on the screen; the click below drops a real one.
  setComboActive(true);
  EXPECT_FALSE(tab().CanFrameAutoRollup());
  setComboActive(false);
  click(control(SetSelector));
  EXPECT_FALSE(tab().CanFrameAutoRollup());
}

TEST_F(MarkupTab, ClosingTheWindowSavesAndTellsTheHost) {
  open(u"a.kwx");
  // Gives the closing something to save.
  manager().setMarkupStatus({0, 1, 0}, MxKvMarkupStatus::Done);
  paletteSet().setFloating(true);
  EXPECT_TRUE(isPaletteStateSet());

  paletteSet().close();
  EXPECT_FALSE(isPaletteVisible() || isPaletteStateSet());
  // Closing the window leaves the set open in the manager, but saved.
  EXPECT_FALSE(manager().setAt(0).isModified());
}

TEST_F(MarkupTab, ADestroyedPaletteLeavesNoViewBehindAndComesBack) {
  open(u"a.kwx");
  clickItem({0, 1, 1});
  // From here until the command builds a new palette, the fixture's accessors have no control to
  // find and must not be called.
  delete &paletteSet();
  // The manager outlives the palette, so a pointer left here would dangle.
  EXPECT_FALSE(manager().tab || manager().tree || manager().details);
  EXPECT_EQ(getMxKwxMarkupEventSource()->size(), 0u);

  mxedCommandStack().execute(u"MARKUP");
  EXPECT_EQ(control<MxKvComboBox>(SetSelector).fieldText(), "a.kwx");
  // The selection is held by the manager, so the new tree finds Wall selected without a click.
  EXPECT_EQ(tree().currentItem()->text(0), "Wall");
}

}  // namespace
