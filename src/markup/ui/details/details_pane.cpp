/*
 * Hosts a property inspector in a collapsible pane and keeps it in step with the markup manager.
 * `refresh` applies the mode, lays the inspector out and then gives it a new object source or has
 * it refresh the objects it holds. `hasContent` decides whether the inspector is visible or the
 * plain group pane shows, and the mouse and key handling follows it. A filter on the whole
 * application sees input before the inspector's child widgets do, so that caption clicks, right
 * clicks and Tab can be taken over here.
 */
#include "markup/ui/details/details_pane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "markup/ui/details/dyn_prop_source.h"
#include "ui/controls.h"
#include "ui/theme.h"

namespace {

using Inspector = ui::PropertyInspector;

// The theme element of each of the inspector's colours, in the order of ui::InspectorColor.
constexpr QlUiThemeElement kInspectorColors[ui::InspectorLook::kColorCount] = {
    QlUiThemeElement::InspectorBackground,
    QlUiThemeElement::InspectorText,
    QlUiThemeElement::NameBackground,
    QlUiThemeElement::ValueBackground,
    QlUiThemeElement::Grid,
    QlUiThemeElement::ReadOnlyText,
    QlUiThemeElement::SelectionBackground,
    QlUiThemeElement::SelectionText,
    QlUiThemeElement::ReadOnlyBackground,
    QlUiThemeElement::DescriptionBackground,
    QlUiThemeElement::DescriptionText,
    QlUiThemeElement::CategoryBorder,
    QlUiThemeElement::CategoryBackground,
    QlUiThemeElement::CategoryText,
    QlUiThemeElement::ActiveCategoryBackground,
    QlUiThemeElement::ButtonFace,
    QlUiThemeElement::ButtonFrame,
    QlUiThemeElement::ButtonGlyph,
};

// Where the inspector's heading starts to act as the pane's caption.
constexpr QPoint kHeadingCorner(20, Inspector::kTopMargin);

// `right()` is the last column inside, hence the + 1. A caption 200 wide from column 0 puts the
// glyph in columns 180 to 193.
QRect glyphArea(const QRect& caption) {
  constexpr int kFromRight = 20;
  constexpr int kSize = 14;
  return {caption.right() + 1 - kFromRight, caption.top() + 2, kSize, kSize};
}

bool isTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

}  // namespace

HRESULT MxKvInspectorEventsSink::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  return pane_.onInspectorKey(key, modifiers);
}

MxKvDetailsPropertyInspector::MxKvDetailsPropertyInspector(QWidget* parent)
    : ZrKvGroupCtrl(parent), inspector_(new Inspector(this)) {
  ui::setControlId(*inspector_, static_cast<int>(ControlId::InspectorHost));
  inspector_->setEventSink(&eventsSink_);
  inspector_->hide();
  QCoreApplication::instance()->installEventFilter(this);
  MxKvDetailsPropertyInspector::setFont(font(), true);
  // Forced, so the display flags and the caption are set before the pane is first shown.
  MxKvDetailsPropertyInspector::refresh(false, true);
}

MxKvDetailsPropertyInspector::~MxKvDetailsPropertyInspector() {
  // The filter goes first, so no event reaches it during the teardown. The inspector is deleted
  // here and not left to QWidget, which would delete its children only after `eventsSink_`, whose
  // address the inspector was given, had been destroyed.
  QCoreApplication::instance()->removeEventFilter(this);
  delete inspector_;
  MxKvMarkupManager* manager = MxKvMarkupManager::existing();
  // Another pane may have been registered meanwhile; its pointer must stay.
  if (manager && manager->details == this) manager->details = nullptr;
}

bool MxKvDetailsPropertyInspector::hasContent() const {
  const MxKvMarkupManager* manager = MxKvMarkupManager::existing();
  return !isCollapsed() && manager && manager->currentSet != kNoIndex;
}

void MxKvDetailsPropertyInspector::refresh(bool withObjects, bool force) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  manager.loadSettings();
  // Before the first call `appliedPreviewMode_` is empty, which compares unequal to either mode.
  // Later the flags and caption are touched only when the mode changes or `force` is set.
  if (force || appliedPreviewMode_ != manager.previewMode) {
    applyMode(manager.previewMode, manager.descriptionShown);
  }
  update();
  // New objects are handed over even while the inspector is hidden, so it has them when it
  // appears. A mere refresh of hidden content is skipped; `setCollapsed` makes up for it on
  // expanding.
  if (!withObjects && !hasContent()) return;

  layOutClient();
  if (withObjects) {
    inspector_->setObjects(std::make_shared<MxKvDynPropSource>());
  } else {
    inspector_->refreshObjects();
  }
}

void MxKvDetailsPropertyInspector::applyMode(bool preview, bool descriptionShown) {
  constexpr unsigned kRows = Inspector::kShowGrid | Inspector::kShowSelection;
  const unsigned details = kRows | (descriptionShown ? Inspector::kShowDescription : 0);
  // The mask names all three flags, so preview clears them all, and details sets grid and
  // selection again, plus the description if wanted.
  changeDisplayFlags(kRows | Inspector::kShowDescription, preview ? 0 : details);
  setShownCaption(ui::toQString(
      loadResourceString(preview ? StringId::PreviewCaption : StringId::DetailsCaption)));
  appliedPreviewMode_ = preview;
}

void MxKvDetailsPropertyInspector::changeDisplayFlags(unsigned mask, unsigned bits) {
  // Bits outside the mask survive: flags 1011 with mask 0011 and bits 0001 become 1001.
  inspector_->setDisplayFlags((inspector_->displayFlags() & ~mask) | bits);
}

bool MxKvDetailsPropertyInspector::postRefresh(bool withObjects) {
  // Runs later from the event loop, and not at all if the pane is destroyed before. The result
  // tells only whether the call was queued.
  return QMetaObject::invokeMethod(
      this, [this, withObjects] { refresh(withObjects, false); }, Qt::QueuedConnection);
}

bool MxKvDetailsPropertyInspector::isDescriptionShown() const {
  return inspector_->displayFlags() & Inspector::kShowDescription;
}

// The inspector is hidden while the pane is collapsed, so its description area keeps its state.
void MxKvDetailsPropertyInspector::setCollapsed(bool collapsed) {
  // The base must store the state first, since `layOutClient` shows or hides the inspector by
  // `hasContent`, which asks `isCollapsed`.
  ZrKvGroupCtrl::setCollapsed(collapsed);
  layOutClient();
  if (!collapsed) refresh(false, false);
}

void MxKvDetailsPropertyInspector::setTheme(const CQlUiTheme& theme) {
  ZrKvGroupCtrl::setTheme(theme);
  for (int index = 0; index < ui::InspectorLook::kColorCount; ++index) {
    inspector_->setColor(static_cast<ui::InspectorColor>(index),
                         theme.GetColor(kInspectorColors[index]));
  }
  update();
}

void MxKvDetailsPropertyInspector::setFont(const QFont& font, bool redraw) {
  ZrKvGroupCtrl::setFont(font, redraw);
  QFont bold = font;
  bold.setWeight(QFont::Bold);
  inspector_->setFonts(font, bold);
  update();
}

bool MxKvDetailsPropertyInspector::load(const QDomElement& node) {
  return succeeded(inspector_->loadLayout(node));
}

bool MxKvDetailsPropertyInspector::save(QDomElement& node) {
  inspector_->saveLayout(node);
  return true;
}

void MxKvDetailsPropertyInspector::layOutClient() {
  // While the pane has no area the inspector keeps its last geometry; its visibility is still
  // brought up to date.
  if (!rect().isEmpty()) inspector_->setGeometry(rect());
  inspector_->setVisible(hasContent());
  update();
}

void MxKvDetailsPropertyInspector::paintFrame(QPainter& painter) {
  painter.fillRect(clientRect(), backColor());
  ZrKvGroupCtrl::paintFrame(painter);
}

void MxKvDetailsPropertyInspector::focusInEvent(QFocusEvent* event) {
  ZrKvGroupCtrl::focusInEvent(event);
  if (hasContent()) inspector_->setFocus();
}

HRESULT MxKvDetailsPropertyInspector::onInspectorKey(int key, Qt::KeyboardModifiers modifiers) {
  // The palette is taken to be the parent of the pane's parent. Without one the key goes nowhere,
  // and the answer is the same.
  QWidget* palette = parentWidget() ? parentWidget()->parentWidget() : nullptr;
  if (palette && isTab(key)) {
    QKeyEvent tab(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(palette, &tab);
  }
  return S_OK;
}

// Sees the input for the pane and all that is in it, before its target does.
bool MxKvDetailsPropertyInspector::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the application comes through here, so the cheap tests stand first. Returning
  // false lets the event go on to its target.
  if (!event->isInputEvent() || !watched->isWidgetType()) return false;
  const auto& target = *static_cast<QWidget*>(watched);
  if (target.window() != window() || !ui::isWithin(&target, *this)) return false;

  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return onMouse(target, *static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
      // Returning true is not enough: Qt offers a context menu event that was not accepted to the
      // parent widget.
      event->accept();
      return swallowsRightButton();
    case QEvent::KeyPress:
      return onKey(target, *static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

bool MxKvDetailsPropertyInspector::swallowsRightButton() const {
  return !hasContent() || MxKvMarkupManager::get().previewMode;
}

bool MxKvDetailsPropertyInspector::onMouse(const QWidget& target, const QMouseEvent& event) {
  if (event.button() == Qt::RightButton) return swallowsRightButton();
  if (event.button() != Qt::LeftButton) return false;

  // With content the caption is the inspector's heading and starts to the right of its first 20
  // columns; otherwise it spans the full width from the top left corner.
  const QPoint corner = hasContent() ? kHeadingCorner : QPoint();
  const QRect caption(corner, QSize(width() - corner.x(), kCaptionHeight));
  // The target can be a widget deep inside the inspector, so its coordinates are turned into the
  // pane's before the test.
  const QPoint point = target.mapTo(this, event.pos());
  const bool toggles =
      event.type() == QEvent::MouseButtonDblClick
          ? caption.contains(point)
          : event.type() == QEvent::MouseButtonPress && glyphArea(caption).contains(point);
  if (toggles) toggleCollapsed();
  // Without content a left click is consumed wherever it lands; with content only one that toggles
  // is.
  return toggles || !hasContent();
}

bool MxKvDetailsPropertyInspector::onKey(const QWidget& target, QKeyEvent& event) {
  if (!hasContent() || !isTab(event.key())) return false;
  // The Tab sent below passes through this filter again with the inspector as its target. Letting
  // it through here ends the loop, and the inspector can then handle it.
  if (&target == inspector_) return false;
  // A Tab typed in a widget inside the inspector is sent to the inspector instead, and the
  // original goes no further.
  QKeyEvent tab(QEvent::KeyPress, event.key(), event.modifiers());
  QCoreApplication::sendEvent(inspector_, &tab);
  return true;
}
