/*
 * Sets up the palette window with its single page and passes loading, saving, theme changes and
 * help requests on. Loading and saving stop at the first step that fails. markupTab_ also serves
 * as a flag: the shown state is reported through ZURSetState only while it is set, which leaves
 * out changes during destruction.
 */
#include "markup/ui/palette_set.h"

#include <QDomElement>
#include <QShowEvent>

#include <utility>

#include "host/editor.h"
#include "host/user_interface.h"
#include "markup/manager.h"
#include "markup/palette_commands.h"
#include "markup/ui/markup_tab.h"
#include "markup/ui/ui_resources.h"
#include "ui/picture.h"

namespace {

bool removeAllChildren(QDomElement& node) {
  while (node.hasChildNodes()) node.removeChild(node.firstChild());
  // Save relies on this to replace old content rather than add to it; a null node gives false and
  // ends the save.
  return !node.isNull();
}

}  // namespace

MxKvPaletteSet::MxKvPaletteSet(ui::PaletteFrame& frame) : CQlUiPaletteSet(frame) {
  SetName(loadUiText(StringId::PaletteName));
  resize(250, 450);
  EnableDocking(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setWindowIcon(ui::makeIcon(loadIcon(IconId::Palette)));

  auto* tab = new MxKvMarkupTab(*this);
  AddPalette(*tab);
  SetActivePalette(0);
  SetOpacity(100);
  // Assigned last, once the page has been added and made active.
  markupTab_ = tab;
}

MxKvPaletteSet::~MxKvPaletteSet() {
  // Cleared before hide, so that OnWindowPosChanging reports nothing while the page is taken down.
  // The final state is set explicitly at the end.
  MxKvMarkupTab* tab = std::exchange(markupTab_, nullptr);
  hide();  // The focus leaves while every control is still whole.
  RemovePalette(*tab);
  delete tab;
  ZURSetState(0);
}

bool MxKvPaletteSet::Load(const QDomElement& node) {
  return CQlUiPaletteSet::Load(node) && markupTab_->Load(node);
}

bool MxKvPaletteSet::Save(QDomElement& node) {
  return removeAllChildren(node) && CQlUiPaletteSet::Save(node) && markupTab_->Save(node);
}

void MxKvPaletteSet::OnWindowPosChanging(bool showing) {
  if (markupTab_) ZURSetState(showing ? 1 : 0);
}

bool MxKvPaletteSet::OnClosing() {
  closePalette();
  return CQlUiPaletteSet::OnClosing();
}

bool MxKvPaletteSet::OnHelpInfo(Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) return false;
  mxedHelp(u"MARKUP");
  return true;
}

void MxKvPaletteSet::ThemeModified(QlUiThemeElement element) {
  CQlUiPaletteSet::ThemeModified(element);
  for (int index = 0; index < GetPaletteCount(); ++index) GetPalette(index)->OnThemeModified();
}

// The records may have changed while the palette was away: closing it saves them.
void MxKvPaletteSet::showEvent(QShowEvent* event) {
  CQlUiPaletteSet::showEvent(event);
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  // A spontaneous event comes from the window system, as when a minimised window is restored, and
  // needs no refresh. Otherwise the current selection is selected again, provided a sheet is
  // selected.
  if (!event->spontaneous() && manager.currentSheet != kNoIndex) {
    manager.select(manager.selection());
  }
}
