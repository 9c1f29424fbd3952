#pragma once

#include <QWidget>

#include "host/resource_art.h"

class CQlUiPaletteSet;
class QToolButton;

namespace ui {

// The title of a palette set, with buttons to roll it up, dock or float it, and close it.
// Dragging it is left to the dock widget.
class PaletteTitleBar : public QWidget {
 public:
  explicit PaletteTitleBar(CQlUiPaletteSet& paletteSet);

  // Follows a change of the set's place, roll-up setting or theme.
  void refresh();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QToolButton* addButton(const QString& name, const host::Picture& glyph);

  CQlUiPaletteSet& paletteSet_;
  QToolButton* rollUpButton_;
  QToolButton* dockButton_;
};

}  // namespace ui
