#pragma once

#include <memory>

#include "host/companions/markup_core.h"
#include "host/companions/string_id.h"
#include "markup/ui/palette.h"
#include "markup/views.h"

class MxKvComboButton;
class MxKvMarkupTreeCtrl;
class MxKvPushButton;

namespace ui {
class PopupMenu;
class ToolTip;
}  // namespace ui

// The one page of the markup palette. To the selector and the panes it adds the tree, the republish
// button (Alt+1) and three toggles (Alt+2 to Alt+4) that choose what the host shows: the redlines,
// and below them either the drawing or the package's own sheet.
class MxKvMarkupTab : public MxKvPalette, public MxKvBaseTab, private MxKwxMarkupEventReactor {
 public:
  // Registers itself, its tree and its details pane with the manager.
  explicit MxKvMarkupTab(CQlUiPaletteSet& paletteSet);
  ~MxKvMarkupTab() override;

  void resetViewButtons() override;
  void updateButtons(bool enableViewButtons) override;
  void refreshSetSelector() override;
  bool isButtonEnabled(int controlId) const override;
  bool isButtonPressed(int controlId) const override;

  void OnThemeModified() override;

 protected:
  bool PreTranslateMessage(QEvent& event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  template <class Button>
  Button* addButton(ControlId id, const char* text, StringId tip);
  void createTree();

  void onCommand(ControlId button);
  void onRepublish();
  void onViewRedline();
  void onViewDrawing();
  void onViewPackage();
  void swapBackdrop();
  void showOverlays() const;
  void MrdxVisibility(bool visible, MxDbDatabase* database) override;

  std::vector<std::unique_ptr<ui::ToolTip>> toolTips_;
  MxKvComboButton* republishButton_;
  MxKvPushButton* redlineButton_;
  MxKvPushButton* drawingButton_;
  MxKvPushButton* packageButton_;
  MxKvMarkupTreeCtrl* tree_ = nullptr;
  std::unique_ptr<ui::PopupMenu> republishMenu_;
};
