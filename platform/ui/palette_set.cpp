/*
 * Docks or floats a stack of palettes, rolls it up to its title bar when idle and keeps its place
 * in the frame's workspace. `rolledOutHeight_` is both the height to return to and the rolled-up
 * flag, zero meaning rolled out. `floatingRect_` follows the window while it floats and outlasts
 * docking, so a docked set still saves where it last floated. A repeating timer rolls the set up;
 * the entering pointer, docking, loading and `takeKeyboard` roll it out. The tool id must be set
 * before `RestoreControlBar`, which finds the state by it.
 */
#include "ui/palette_set.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDomElement>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>

#include "ui/controls.h"
#include "ui/painting.h"
#include "ui/palette.h"
#include "ui/palette_frame.h"
#include "ui/palette_title_bar.h"

namespace {

// The palettes are laid out in pixels, in rows of 16, so their font is sized in pixels too.
constexpr int kFontPixels = 12;
constexpr int kRollUpCheckMs = 500;
constexpr char kStateTag[] = "PaletteSet";

// Dark enough to carry white text.
QColor desktopAccent() {
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  // Hue and saturation stay and only the brightness is capped: a value of 215 becomes 165, one of
  // 120 is kept.
  return QColor::fromHsv(highlight.hsvHue(), highlight.hsvSaturation(),
                         std::min(highlight.value(), 165));
}

// A stored length or position, within what a window can have.
int pixelsOf(const QDomElement& state, const char* name) {
  constexpr int kLimit = 1 << 15;
  // A missing attribute or text that is no number gives 0; 100000 is cut to 32768.
  return std::clamp(state.attribute(name).toInt(), -kLimit, kLimit);
}

}  // namespace

CQlUiPaletteSet::CQlUiPaletteSet(ui::PaletteFrame& frame)
    : QDockWidget(&frame),
      frame_(frame),
      theme_(desktopAccent()),
      titleBar_(new ui::PaletteTitleBar(*this)),
      palettes_(new QStackedWidget(this)) {
  // Hidden explicitly, so that showing the frame does not show the set along with it.
  hide();
  setTitleBarWidget(titleBar_);
  setWidget(palettes_);
  setContextMenuPolicy(Qt::PreventContextMenu);
  frame.addDockWidget(Qt::LeftDockWidgetArea, this);

  rollUpCheck_.setInterval(kRollUpCheckMs);
  connect(&rollUpCheck_, &QTimer::timeout, this, [this] { rollUpIfIdle(); });
  // With the title bar as context the connection ends when the bar is destroyed, so the slot
  // cannot refresh a bar that is gone.
  connect(this, &QDockWidget::topLevelChanged, titleBar_, [this] { onDockingChanged(); });
}

void CQlUiPaletteSet::RestoreControlBar(const QRect& floatingRect) {
  // Comes first, so that this rectangle stands when the workspace has no state for the set.
  floatAt(floatingRect);
  Load(frame_.stateOf(toolId_));
}

void CQlUiPaletteSet::AddPalette(CQlUiPalette& palette) {
  // Asked for here, as a virtual call in the constructor would not reach a derived class.
  palettes_->setMinimumSize(GetMinimumSize());
  palettes_->addWidget(&palette);
}

bool CQlUiPaletteSet::RemovePalette(CQlUiPalette& palette) {
  if (palettes_->indexOf(&palette) < 0) return false;
  palettes_->removeWidget(&palette);
  return true;
}

int CQlUiPaletteSet::GetPaletteCount() const { return palettes_->count(); }

CQlUiPalette* CQlUiPaletteSet::GetPalette(int index) const {
  return static_cast<CQlUiPalette*>(palettes_->widget(index));
}

void CQlUiPaletteSet::SetActivePalette(int index) {
  palettes_->setCurrentIndex(index);
  // Focus given to the set then lands in the page that is shown.
  setFocusProxy(palettes_->currentWidget());
}

QFont CQlUiPaletteSet::GetWindowFont() const {
  QFont windowFont = QApplication::font();
  windowFont.setPixelSize(kFontPixels);
  return windowFont;
}

void CQlUiPaletteSet::SetAutoRollup(bool autoRollup) {
  // Must be stored before `RollOut`, which restarts the timer for as long as this is true.
  autoRollup_ = autoRollup;
  if (autoRollup) {
    rollUpCheck_.start();
  } else {
    rollUpCheck_.stop();
    RollOut(true);
  }
  titleBar_->refresh();
}

// Rolling up a floating set 300 high stores 300 and squeezes the stack to nothing; rolling out
// lifts the limits and resizes to 300. A docked set does not roll up, and asking for the present
// state changes no size.
void CQlUiPaletteSet::RollOut(bool rollOut) {
  if (rollOut && RolledUp()) {
    palettes_->setMaximumHeight(QWIDGETSIZE_MAX);
    palettes_->setMinimumSize(GetMinimumSize());
    // Applies the new limits now, so that the old ones do not hold back the resize.
    layout()->activate();
    resize(width(), rolledOutHeight_);
    // Cleared last: until then `rememberPlace` records the full height for any resize event on the
    // way.
    rolledOutHeight_ = 0;
  } else if (!rollOut && !RolledUp() && isFloating()) {
    // Stored before shrinking, so that the resize events that follow find the set rolled up and
    // keep this height.
    rolledOutHeight_ = height();
    palettes_->setFixedHeight(0);
    layout()->activate();
  }
  // Restarting grants a full interval from the latest call before the next check.
  if (autoRollup_) rollUpCheck_.start();
}

void CQlUiPaletteSet::takeKeyboard() {
  RollOut(true);
  ui::giveFocus(*this);
  heldByKeyboard_ = true;
}

// Runs at each timer tick. The hold set by `takeKeyboard` ends here once the focus is elsewhere,
// or earlier when the pointer leaves. Without a hold, focus in the set delays rolling up only
// while it is in a text control.
void CQlUiPaletteSet::rollUpIfIdle() {
  const bool hasKeyboard = ui::isWithin(QApplication::focusWidget(), *this);
  if (!hasKeyboard) heldByKeyboard_ = false;
  if (heldByKeyboard_ || !mayRollUp()) return;
  RollOut(false);
  // Keys must not work controls that nobody can see.
  if (hasKeyboard && frame_.centralWidget()) ui::giveFocus(*frame_.centralWidget());
}

bool CQlUiPaletteSet::mayRollUp() const {
  if (!isVisible() || !isFloating() || geometry().contains(QCursor::pos())) return false;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  const QWidget* focus = QApplication::focusWidget();
  // The attribute marks widgets that take text, so a focused line edit keeps the set open but a
  // focused button does not.
  const bool typing = ui::isWithin(focus, *this) && focus->testAttribute(Qt::WA_InputMethodEnabled);
  for (int i = 0; i < GetPaletteCount(); ++i) {
    if (!GetPalette(i)->CanFrameAutoRollup()) return false;
  }
  return !typing;
}

bool CQlUiPaletteSet::Load(const QDomElement& node) {
  const QDomElement state = node.firstChildElement(kStateTag);
  if (state.isNull()) return !node.isNull();

  // A rolled-up set has its stack fixed at zero height and would keep the old height as the one to
  // return to.
  RollOut(true);
  const QRect stored(pixelsOf(state, "x"), pixelsOf(state, "y"), pixelsOf(state, "width"),
                     pixelsOf(state, "height"));
  // Missing or non-positive sizes make the rectangle empty, and the set stays where it is. This
  // runs for a docked state too, to give the set its place for when it comes loose.
  if (!stored.isEmpty()) floatAt(stored);
  const QString place = state.attribute("place");
  const auto side = place == "left" ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
  if ((place == "left" || place == "right") && isAreaAllowed(side)) {
    setFloating(false);
    frame_.addDockWidget(side, this);
    // Has to follow `setFloating`, whose signal makes `onDockingChanged` apply the floating width.
    frame_.resizeDocks({this}, {std::max(pixelsOf(state, "dockedWidth"), 1)}, Qt::Horizontal);
  }
  SetAutoRollup(state.attribute("autoRollup") == "1");
  return true;
}

bool CQlUiPaletteSet::Save(QDomElement& node) {
  if (node.isNull()) return false;
  rememberPlace();
  // Replaces the earlier state, since `Load` reads the first child with this tag.
  node.removeChild(node.firstChildElement(kStateTag));
  QDomElement state = node.appendChild(node.ownerDocument().createElement(kStateTag)).toElement();
  if (isFloating()) {
    state.setAttribute("place", "floating");
  } else {
    const bool left = frame_.dockWidgetArea(this) == Qt::LeftDockWidgetArea;
    state.setAttribute("place", left ? "left" : "right");
    state.setAttribute("dockedWidth", width());
  }
  state.setAttribute("x", floatingRect_.x());
  state.setAttribute("y", floatingRect_.y());
  state.setAttribute("width", floatingRect_.width());
  state.setAttribute("height", floatingRect_.height());
  state.setAttribute("autoRollup", int{autoRollup_});
  return true;
}

// The screen that a stored rectangle was on may be gone or smaller.
void CQlUiPaletteSet::floatAt(QRect rect) {
  const QScreen* target = QGuiApplication::screenAt(rect.topLeft());
  const QRect room = (target ? target : frame_.screen())->availableGeometry();
  // Shrinking first keeps the upper bounds below from falling under the lower ones, which
  // `std::clamp` requires. On a screen from 0 to 1920, a set 300 wide at x 1800 moves to 1620.
  rect.setSize(rect.size().boundedTo(room.size()));
  rect.moveTo(std::clamp(rect.x(), room.x(), room.x() + room.width() - rect.width()),
              std::clamp(rect.y(), room.y(), room.y() + room.height() - rect.height()));
  setFloating(true);
  setGeometry(rect);
  // Recorded here too, because a hidden widget gets its move and resize events only once it is
  // shown.
  floatingRect_ = rect;
}

void CQlUiPaletteSet::rememberPlace() {
  if (!isFloating()) return;
  floatingRect_ = geometry();
  if (RolledUp()) floatingRect_.setHeight(rolledOutHeight_);
}

void CQlUiPaletteSet::onDockingChanged() {
  if (!isFloating()) {
    RollOut(true);
    // The docked set takes over the width it had while floating.
    frame_.resizeDocks({this}, {std::max(floatingRect_.width(), 1)}, Qt::Horizontal);
  }
  titleBar_->refresh();
}

void CQlUiPaletteSet::ThemeModified(QlUiThemeElement) { titleBar_->refresh(); }

void CQlUiPaletteSet::setVisible(bool visible) {
  // Equality means a real change, so showing a visible set or hiding a hidden one does not call
  // the hook.
  if (visible == isHidden()) OnWindowPosChanging(visible);
  QDockWidget::setVisible(visible);
}

bool CQlUiPaletteSet::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Enter) {
    RollOut(true);
  } else if (type == QEvent::Leave) {
    heldByKeyboard_ = false;
  } else if (type == QEvent::Move || type == QEvent::Resize) {
    rememberPlace();
  } else if (type == QEvent::PaletteChange &&
             desktopAccent() != theme_.GetColor(QlUiThemeElement::ActiveCaption)) {
    // Replaced before the hook runs, so that overrides already read the new accent.
    theme_ = CQlUiTheme(desktopAccent());
    ThemeModified(QlUiThemeElement::ActiveCaption);
  }
  return QDockWidget::event(event);
}

void CQlUiPaletteSet::paintEvent(QPaintEvent*) {
  if (!isFloating()) return;
  QPainter painter(this);
  ui::drawFrame(painter, rect(), theme_.GetColor(QlUiThemeElement::Frame));
}

void CQlUiPaletteSet::closeEvent(QCloseEvent* event) {
  if (!OnClosing()) return event->ignore();
  QDockWidget::closeEvent(event);
}

void CQlUiPaletteSet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && OnHelpInfo(event->modifiers())) return;
  QDockWidget::keyPressEvent(event);
}
