#pragma once

#include <vector>

#include "host/dynamic_linker.h"
#include "markup/control_id.h"
#include "ui/palette.h"

class MxKvComboBox;
class MxKvCoupledGroup;
class MxKvDetailsPropertyInspector;
class ZrKvGroupCtrl;

// Lets another module keep the palette from rolling up while a list of its own hangs out of it.
MX_EXPORT void setComboActive(bool active);

// A page with the set selector above two coupled panes, the lower of which shows the details. It
// keeps track of the active pane and moves the focus with the Tab key.
class MxKvPalette : public CQlUiPalette {
 public:
  MxKvPalette(const QString& name, CQlUiPaletteSet& paletteSet);
  ~MxKvPalette() override;

  // Also read and write the pane ratio and the manager's settings, which live in the profile.
  bool Load(const QDomElement& node) override;
  bool Save(QDomElement& node) override;

  bool CanFrameAutoRollup() const override;
  void OnThemeModified() override;

  // Makes the pane that is or holds `window` the active one; any other window leaves none active.
  void activatePaneAt(const QWidget* window);

 protected:
  // Gives a new child its id. It takes the focus from a click, but the page's own order decides
  // where Tab goes.
  template <class Control>
  static Control* withId(Control* control, ControlId id) {
    adopt(*control, id);
    return control;
  }
  QWidget* findControl(ControlId id) const;

  bool PreTranslateMessage(QEvent& event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  MxKvComboBox* setSelector_;
  MxKvCoupledGroup* coupledGroup_;
  ZrKvGroupCtrl* treePane_;
  MxKvDetailsPropertyInspector* detailsPane_;
  std::vector<ControlId> tabOrder_;

 private:
  static void adopt(QWidget& control, ControlId id);
  void focusEntry(size_t index);

  ZrKvGroupCtrl* lastActive_ = nullptr;
};
