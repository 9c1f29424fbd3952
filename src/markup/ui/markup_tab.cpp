/*
 * Runs the palette tab with the set selector, the markup tree and the four buttons that choose
 * what is seen in the drawing. Clicks and Alt keys meet in onCommand, whose handlers check that
 * their button is enabled. The pressed states of the buttons are the tab's record of what is
 * shown: a handler changes them first, then applies them to the overlays and the drawing. The
 * drawing and package buttons act as a pair that is flipped together. The manager holds pointers
 * to the tab and its tree, so construction and destruction keep it informed.
 */
#include "markup/ui/markup_tab.h"

#include <QKeyEvent>

#include "host/application_services.h"
#include "host/view.h"
#include "markup/host_state.h"
#include "markup/manager.h"
#include "markup/overlay.h"
#include "markup/ui/buttons.h"
#include "markup/ui/markup_tree.h"
#include "markup/ui/menu_commands.h"
#include "markup/ui/set_selector.h"
#include "markup/ui/ui_resources.h"
#include "ui/controls.h"
#include "ui/palette_set.h"
#include "ui/popup_menu.h"
#include "ui/tool_tip.h"

namespace {

// From left to right, which is also the order of their keys Alt+1 to Alt+4.
constexpr ControlId kButtons[] = {ControlId::Republish, ControlId::ViewRedline,
                                  ControlId::ViewDrawing, ControlId::ViewPackage};

constexpr int kButtonTop = 8;
constexpr int kButtonSize = 26;
constexpr int kRepublishWidth = 38;
constexpr int kSelectorHeight = 22;

}  // namespace

MxKvMarkupTab::MxKvMarkupTab(CQlUiPaletteSet& paletteSet)
    : MxKvPalette(loadUiText(StringId::MarkupTabName), paletteSet),
      republishButton_(addButton<MxKvComboButton>(
          ControlId::Republish, "REPUBLISH_BTN_BMP|Republish Button", StringId::RepublishTip)),
      redlineButton_(addButton<MxKvPushButton>(ControlId::ViewRedline,
                                               "VIEW_REDLINE_BTN_BMP|View Redline Button",
                                               StringId::ViewRedlineTip)),
      drawingButton_(addButton<MxKvPushButton>(
          ControlId::ViewDrawing, "VIEW_ZRG_BTN_BMP|View ZRG Button", StringId::ViewDrawingTip)),
      packageButton_(addButton<MxKvPushButton>(
          ControlId::ViewPackage, "VIEW_KWX_BTN_BMP|View KWX Button", StringId::ViewPackageTip)) {
  // The tab starts with the drawing as backdrop and the redlines shown. As swapBackdrop flips both
  // backdrop buttons, the package button must start out released.
  drawingButton_->setPressed(true);
  redlineButton_->setPressed(true);
  // The buttons have entered themselves through addButton by now, so the two panes come after
  // them.
  tabOrder_.insert(tabOrder_.end(), {ControlId::TreePane, ControlId::DetailsPane});
  if (MxKwxMarkupEventSource* events = getMxKwxMarkupEventSource()) events->add(this);

  createTree();
  // The buttons exist by now and get their theme colour here, without waiting for a change of
  // theme. Virtual calls in a constructor do not reach a derived class, and the qualified name
  // makes that plain.
  MxKvMarkupTab::OnThemeModified();

  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  manager.tab = this;
  manager.tree = tree_;
  setSelector_->refill();  // Sets may have been opened before there was a palette.
  tree_->rebuild();
}

MxKvMarkupTab::~MxKvMarkupTab() {
  MxKvMarkupManager* manager = MxKvMarkupManager::existing();
  // Cleared only if it still points here, so that another tab which has registered since stays
  // known.
  if (manager && manager->tab == this) manager->tab = nullptr;
  // Deleted by hand so that the tree goes while this tab's members still exist. Left to Qt, child
  // widgets are deleted in the base class destructor, after those members are gone.
  delete tree_;
  if (MxKwxMarkupEventSource* events = getMxKwxMarkupEventSource()) events->remove(this);
}

template <class Button>
Button* MxKvMarkupTab::addButton(ControlId id, const char* text, StringId tip) {
  Button* button = withId(new Button(text, this), id);
  button->AutoLoad(loadBitmap);
  // Captures the id alone beside `this`, so a click takes the same way as the button's Alt key.
  connect(button, &QAbstractButton::clicked, this, [this, id] { onCommand(id); });
  toolTips_.push_back(std::make_unique<ui::ToolTip>(
      *button, [tip](const QPoint&) { return loadUiText(tip); }, ui::ToolTip::kQuickDelays));
  tabOrder_.push_back(id);
  return button;
}

void MxKvMarkupTab::createTree() {
  tree_ = withId(new MxKvMarkupTreeCtrl(treePane_), ControlId::Tree);
  tree_->setColors(QColor(0xFFFFFF), QColor(0x3F3F3F));
  treePane_->setChild(tree_, bitmap_name::kShowAllSheets, loadUiText(StringId::TreeCaption),
                      loadUiText(StringId::ShowAllSheetsTip),
                      loadUiText(StringId::HideSheetsWithoutMarkupsTip),
                      bitmap_name::kHideSheetsWithoutMarkups);
  treePane_->selectChild(tree_);
}

void MxKvMarkupTab::resetViewButtons() {
  // Goes through the handlers, not setPressed alone, so that the overlays and the drawing follow
  // the buttons.
  if (!redlineButton_->isPressed()) onViewRedline();
  if (!drawingButton_->isPressed()) {
    // onViewDrawing flips both buttons, so this one has to be pressed to come out released.
    packageButton_->setPressed(true);
    onViewDrawing();
  }
}

void MxKvMarkupTab::updateButtons(bool enableViewButtons) {
  // Republishing depends on a current set, whereas the caller decides about the view buttons.
  republishButton_->enable(MxKvMarkupManager::get().currentSet >= 0);
  for (MxKvPushButton* button : {redlineButton_, drawingButton_, packageButton_}) {
    button->enable(enableViewButtons);
  }
}

void MxKvMarkupTab::refreshSetSelector() { setSelector_->refill(); }

bool MxKvMarkupTab::isButtonEnabled(int controlId) const {
  // The cast gives null for an unknown id as well as for a control of another kind, and the answer
  // is then false.
  const auto* button = dynamic_cast<MxKvButtonEnabler*>(ui::findControl(*this, controlId));
  return button && button->isEnabled();
}

bool MxKvMarkupTab::isButtonPressed(int controlId) const {
  const auto* button = dynamic_cast<MxKvPushButton*>(ui::findControl(*this, controlId));
  return button && button->isPressed();
}

void MxKvMarkupTab::OnThemeModified() {
  for (MxKvPushButton* button : {redlineButton_, drawingButton_, packageButton_}) {
    button->setBackColor(GetPaletteSet().GetTheme().GetColor(QlUiThemeElement::Background));
  }
  MxKvPalette::OnThemeModified();
}

bool MxKvMarkupTab::PreTranslateMessage(QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(event);
    // Shift is left out of the test for Alt, because some keyboards need it for the digits.
    const auto modifiers = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // Control is part of the mask, so Ctrl+Alt with a digit is not taken.
    if (modifiers == Qt::AltModifier && key.key() >= Qt::Key_1 && key.key() <= Qt::Key_4) {
      // Alt+2 gives index 1, ViewRedline. The test above limits the index to 0 to 3, the bounds of
      // kButtons.
      onCommand(kButtons[key.key() - Qt::Key_1]);
      return true;
    }
    // Compares all modifiers, unlike the test for Alt, so Ctrl+Shift+1 passes on to the base
    // class.
    if (key.modifiers() == Qt::ControlModifier && key.key() == Qt::Key_1) {
      MxKvMarkupManager::get().togglePreview();
      return true;
    }
  }
  return MxKvPalette::PreTranslateMessage(event);
}

void MxKvMarkupTab::resizeEvent(QResizeEvent* event) {
  MxKvPalette::resizeEvent(event);
  setSelector_->setGeometry(8, 10, width() - 134, kSelectorHeight);
  // Everything is measured from the right edge, and the selector takes what is left. At a width of
  // 300 the selector ends at 174, Republish starts at 181, and the view buttons start at 219, 245
  // and 271.
  int left = width() - 119;
  republishButton_->setGeometry(left, kButtonTop, kRepublishWidth, kButtonSize);
  left += kRepublishWidth;
  for (MxKvPushButton* button : {redlineButton_, drawingButton_, packageButton_}) {
    button->setGeometry(left, kButtonTop, kButtonSize, kButtonSize);
    left += kButtonSize;
  }
}

void MxKvMarkupTab::onCommand(ControlId button) {
  if (button == ControlId::Republish) onRepublish();
  if (button == ControlId::ViewRedline) onViewRedline();
  if (button == ControlId::ViewDrawing) onViewDrawing();
  if (button == ControlId::ViewPackage) onViewPackage();
}

void MxKvMarkupTab::onRepublish() {
  if (!republishButton_->isEnabled()) return;
  // The tab owns the menu, so it outlives this call. The next press replaces it.
  republishMenu_ = std::make_unique<ui::PopupMenu>(
      *this, loadMenu(MenuId::Republish),
      [](int command) { runMenuCommand(static_cast<MenuCommand>(command), {}); });
  // Opens 2 pixels above the button's lower edge, so the menu overlaps the button slightly.
  republishMenu_->popup(republishButton_->mapToGlobal(QPoint(0, republishButton_->height() - 2)));
}

void MxKvMarkupTab::onViewRedline() {
  if (redlineButton_->isEnabled()) {
    redlineButton_->setPressed(!redlineButton_->isPressed());
    showOverlays();
  }
  ui::giveFocus(*redlineButton_);
}

void MxKvMarkupTab::onViewDrawing() {
  if (!drawingButton_->isEnabled()) return;
  // Flips and does not just select: a click on the pressed drawing button changes over to the
  // package.
  swapBackdrop();
  // The package's sheet is switched off before the drawing is switched on. onViewPackage keeps the
  // matching order and hides the drawing first.
  showOverlays();
  setDrawingVisibility(drawingButton_->isPressed());
  ui::giveFocus(*drawingButton_);
}

void MxKvMarkupTab::onViewPackage() {
  if (!packageButton_->isEnabled()) return;
  // Tested before anything is flipped, so a failed change to paper space leaves the buttons and
  // the view as they were.
  if (isViewportInLayout() && mxedPspace() != Mrdx::ErrorStatus::Ok) return;
  swapBackdrop();
  setDrawingVisibility(drawingButton_->isPressed());
  showOverlays();
  ui::giveFocus(*packageButton_);
}

void MxKvMarkupTab::swapBackdrop() {
  drawingButton_->setPressed(!drawingButton_->isPressed());
  packageButton_->setPressed(!packageButton_->isPressed());
}

void MxKvMarkupTab::showOverlays() const {
  // Applies to the sets as a whole, not just the current one.
  setOverlayVisibility(MxKvMarkupManager::get().sets, redlineButton_->isPressed(),
                       packageButton_->isPressed());
}

// Someone else has brought the drawing back, so the package's sheet makes way.
void MxKvMarkupTab::MrdxVisibility(bool visible, MxDbDatabase* database) {
  // Only the working database counts, and only when its drawing becomes visible.
  if (!visible || !database || database != host::workingDatabase()) return;
  // With the button pressed there is nothing to correct. That also holds when this tab shows the
  // drawing itself, since swapBackdrop has run by then.
  if (drawingButton_->isPressed()) return;
  drawingButton_->setPressed(true);
  packageButton_->setPressed(false);
  // The drawing is already visible, so only the overlays are brought into line.
  showOverlays();
}
