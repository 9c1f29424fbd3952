#pragma once

#include "ui/palette_set.h"

class MxKvMarkupTab;

// The markup palette's window. It holds the markup tab, tells the host when it is shown or hidden,
// and saves the modified sets when the user closes it.
class MxKvPaletteSet : public CQlUiPaletteSet {
 public:
  explicit MxKvPaletteSet(ui::PaletteFrame& frame);
  ~MxKvPaletteSet() override;

  bool Load(const QDomElement& node) override;
  // Replaces the children of `node`.
  bool Save(QDomElement& node) override;

 protected:
  QSize GetMinimumSize() const override { return {200, 250}; }
  void OnWindowPosChanging(bool showing) override;
  bool OnClosing() override;
  bool OnHelpInfo(Qt::KeyboardModifiers modifiers) override;
  void ThemeModified(QlUiThemeElement element) override;
  void showEvent(QShowEvent* event) override;

 private:
  MxKvMarkupTab* markupTab_ = nullptr;  // Null while the set is being created or destroyed.
};
