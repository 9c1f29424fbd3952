/*
 * Builds a page from the set selector and two coupled panes, and keeps its focus, active pane,
 * colours and stored layout in step. Mouse presses and Tab moves both end in activatePaneAt, which
 * uses lastActive_ to switch the old pane off before the new one goes on. Tab follows tabOrder_, a
 * list of control ids that are looked up at each move.
 */
#include "markup/ui/palette.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

#include "markup/manager.h"
#include "markup/settings.h"
#include "markup/ui/coupled_group.h"
#include "markup/ui/details/details_pane.h"
#include "markup/ui/set_selector.h"
#include "ui/controls.h"
#include "ui/palette_set.h"

namespace {

constexpr std::u16string_view kRatioValue = u"TopToWholeRatioPercent";

bool comboActive = false;

}  // namespace

void setComboActive(bool active) { comboActive = active; }

MxKvPalette::MxKvPalette(const QString& name, CQlUiPaletteSet& paletteSet)
    : CQlUiPalette(name, paletteSet),
      setSelector_(withId(new MxKvComboBox(this), ControlId::SetSelector)),
      coupledGroup_(withId(new MxKvCoupledGroup(this), ControlId::CoupledGroup)),
      treePane_(withId(new ZrKvGroupCtrl(coupledGroup_), ControlId::TreePane)),
      detailsPane_(
          withId(new MxKvDetailsPropertyInspector(coupledGroup_), ControlId::DetailsPane)) {
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(true);
  coupledGroup_->setPanes(treePane_, detailsPane_);
  MxKvMarkupManager::get().details = detailsPane_;
}

// The panes go while the page can still answer them.
MxKvPalette::~MxKvPalette() {
  // With an empty order, focusEntry finds no control, so a focus change during the deletion below
  // cannot lead into a pane that is going away.
  tabOrder_.clear();
  delete coupledGroup_;
}

void MxKvPalette::adopt(QWidget& control, ControlId id) {
  ui::setControlId(control, static_cast<int>(id));
  if (control.focusPolicy() != Qt::NoFocus) control.setFocusPolicy(Qt::ClickFocus);
}

QWidget* MxKvPalette::findControl(ControlId id) const {
  return ui::findControl(*this, static_cast<int>(id));
}

bool MxKvPalette::Load(const QDomElement& node) {
  if (!CQlUiPalette::Load(node)) return false;
  // Without a stored value the group keeps the ratio it has.
  if (uint32_t percent = 0; readModuleDword(kRatioValue, percent)) {
    coupledGroup_->setRatio(percent * 0.01);
  }
  detailsPane_->load(node);
  MxKvMarkupManager::get().loadSettings();
  return true;
}

bool MxKvPalette::Save(QDomElement& node) {
  if (!CQlUiPalette::Save(node)) return false;
  // Stored as a whole percentage with the fraction cut off: 0.456 is written as 45 and read back
  // as 0.45.
  writeModuleDword(kRatioValue, static_cast<uint32_t>(coupledGroup_->ratio() * 100));
  detailsPane_->save(node);
  MxKvMarkupManager::get().saveSettings();
  return true;
}

bool MxKvPalette::CanFrameAutoRollup() const { return !comboActive && !setSelector_->isDropped(); }

void MxKvPalette::OnThemeModified() {
  const CQlUiTheme& theme = GetPaletteSet().GetTheme();
  const QFont windowFont = GetPaletteSet().GetWindowFont();
  const QColor background = theme.GetColor(QlUiThemeElement::Background);

  QPalette colors;
  colors.setColor(QPalette::Window, background);
  setPalette(colors);
  setFont(windowFont);
  coupledGroup_->setColors(background, theme.GetColor(QlUiThemeElement::Grid));
  for (ZrKvGroupCtrl* pane : {treePane_, static_cast<ZrKvGroupCtrl*>(detailsPane_)}) {
    pane->setTheme(theme);
    pane->setFont(windowFont, true);
  }
  setSelector_->setFont(windowFont);
  // Comes last, so that the panes are laid out with their new fonts.
  coupledGroup_->layOutPanes();
}

void MxKvPalette::activatePaneAt(const QWidget* window) {
  if (!window) return;
  ZrKvGroupCtrl* pane = nullptr;
  if (ui::isWithin(window, *treePane_)) pane = treePane_;
  if (ui::isWithin(window, *detailsPane_)) pane = detailsPane_;

  // The old pane is switched off only if the active pane really changes; a press within the same
  // pane just activates it again.
  if (lastActive_ && lastActive_ != pane) {
    lastActive_->setActive(false);
    lastActive_->onDeactivated();
  }
  lastActive_ = pane;
  if (pane) {
    pane->setActive(true);
    pane->redrawCaption();
  }
}

bool MxKvPalette::PreTranslateMessage(QEvent& event) {
  if (event.type() == QEvent::MouseButtonPress) {
    const QPointF screenPoint = static_cast<QMouseEvent&>(event).globalPosition();
    const QWidget* child = childAt(mapFromGlobal(screenPoint).toPoint());
    // childAt gives null where no child lies. The page itself is passed then, because
    // activatePaneAt ignores null and would leave the old pane active.
    activatePaneAt(child ? child : this);
  }
  return false;
}

// Tab goes round the page's own order, and does nothing in a control that is not part of it.
bool MxKvPalette::focusNextPrevChild(bool next) {
  const QWidget* focus = window()->focusWidget();
  // If the focus is on the page itself or outside it, Tab starts at the first entry in either
  // direction.
  if (focus == this || !isAncestorOf(focus)) {
    focusEntry(0);
    return true;
  }
  const auto current = std::ranges::find_if(tabOrder_, [&](ControlId id) {
    const QWidget* control = findControl(id);
    return control && ui::isWithin(focus, *control);
  });
  if (current != tabOrder_.end()) {
    const size_t count = tabOrder_.size();
    // Going back adds count - 1 instead of subtracting 1, which keeps the unsigned sum from
    // dropping below zero. With four entries, back from 0 gives 3 % 4 = 3, and forward from 3
    // gives 4 % 4 = 0.
    focusEntry((current - tabOrder_.begin() + (next ? 1 : count - 1)) % count);
  }
  return true;
}

void MxKvPalette::focusEntry(size_t index) {
  QWidget* control = index < tabOrder_.size() ? findControl(tabOrder_[index]) : nullptr;
  if (!control) return;
  control->setFocus(Qt::TabFocusReason);
  activatePaneAt(control);
}

void MxKvPalette::focusInEvent(QFocusEvent*) { focusEntry(0); }

void MxKvPalette::resizeEvent(QResizeEvent*) {
  // Leaves 8 pixels at each side, 44 above for the selector and 10 below: a page of 250 by 450
  // gives the group 234 by 396.
  if (!size().isEmpty()) coupledGroup_->setGeometry(8, 44, width() - 16, height() - 54);
}
