#pragma once

#include <gmock/gmock.h>

#include <QApplication>

#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/ui/markup_tab.h"
#include "markup/ui/markup_tree.h"
#include "markup/ui/palette_set.h"
#include "sample/review_package.h"
#include "support/markup/markup_host.h"
#include "support/ui/input.h"
#include "support/ui/test_frame.h"
#include "ui/controls.h"

// A host that shows the palette, docked, with a page of 300 by 454 pixels.
class PaletteTest : public testing::Test {
 protected:
  PaletteTest();

  // "Cover" without markups; "Plan" with "Door" (no status) and "Wall" (Done); "Scan", whose
  // drawing is not known, with "Stain".
  static sample::ReviewPackage review();
  // Writes the package and its drawing, and gives the package's path.
  std::u16string write(std::u16string_view name, const sample::ReviewPackage& package = review());
  std::u16string open(std::u16string_view name, const sample::ReviewPackage& package = review());

  template <class Control = QWidget>
  Control& control(ControlId id) const {
    return dynamic_cast<Control&>(*ui::findControl(frame, static_cast<int>(id)));
  }
  MxKvMarkupTab& tab() const;
  CQlUiPaletteSet& paletteSet() const { return tab().GetPaletteSet(); }
  MxKvMarkupTreeCtrl& tree() const { return control<MxKvMarkupTreeCtrl>(ControlId::Tree); }
  static MxKvMarkupManager& manager() { return MxKvMarkupManager::get(); }
  bool hasFocus(ControlId id) const {
    return ui::isWithin(QApplication::focusWidget(), control(id));
  }

  void clickItem(const MxKvSelectionPath& path, Qt::MouseButton button = Qt::LeftButton);
  // Selects the item and presses Return.
  void view(const MxKvSelectionPath& path);

  support::TestFrame frame;
  support::MarkupHost host;
};
