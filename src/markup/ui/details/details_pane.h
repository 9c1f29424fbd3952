#pragma once

#include <optional>

#include "markup/ui/group_pane.h"
#include "markup/views.h"
#include "ui/inspector/property_inspector.h"

class MxKvDetailsPropertyInspector;

// Passes the inspector's keys on to its pane.
class MxKvInspectorEventsSink final : public IMxPiPropertyInspectorInputEventSink {
 public:
  explicit MxKvInspectorEventsSink(MxKvDetailsPropertyInspector& pane) : pane_(pane) {}
  HRESULT OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

 private:
  MxKvDetailsPropertyInspector& pane_;
};

// The lower pane of the markup tab: the selection's details, or its sheet's preview, in the host's
// property inspector. With a set selected the inspector fills the pane and its heading serves as
// the caption; otherwise, and when collapsed, the pane is an empty group pane.
// Whoever makes it registers it as the manager's `details`; it clears that pointer when it goes.
class MxKvDetailsPropertyInspector : public ZrKvGroupCtrl, public MxKvBaseDetails {
 public:
  explicit MxKvDetailsPropertyInspector(QWidget* parent);
  ~MxKvDetailsPropertyInspector() override;

  void refresh(bool withObjects, bool force) override;
  bool postRefresh(bool withObjects) override;
  bool isDescriptionShown() const override;

  void setCollapsed(bool collapsed) override;
  void setTheme(const CQlUiTheme& theme) override;
  void setFont(const QFont& font, bool redraw) override;
  bool load(const QDomElement& node) override;
  bool save(QDomElement& node) override;
  void layOutClient() override;

  // Hands Tab to the palette, which moves the focus.
  HRESULT onInspectorKey(int key, Qt::KeyboardModifiers modifiers);

  ui::PropertyInspector& inspector() const { return *inspector_; }

 protected:
  bool hasCaption() const override { return !hasContent(); }
  void paintFrame(QPainter& painter) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool hasContent() const;
  void applyMode(bool preview, bool descriptionShown);
  void changeDisplayFlags(unsigned mask, unsigned bits);
  bool onMouse(const QWidget& target, const QMouseEvent& event);
  bool swallowsRightButton() const;
  bool onKey(const QWidget& target, QKeyEvent& event);

  ui::PropertyInspector* inspector_;
  MxKvInspectorEventsSink eventsSink_{*this};
  std::optional<bool> appliedPreviewMode_;
};
