#include "ui/inspector/property_inspector.h"

#include <QApplication>
#include <QDomElement>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/controls.h"
#include "ui/inspector/category_heading.h"

namespace ui {
namespace {

constexpr int kNoRow = -1;
constexpr int kDescriptionLines = 3;
constexpr int kDividerReach = 3;
constexpr int kLeastNamePercent = 15;
constexpr int kMostNamePercent = 85;
constexpr char kLayoutElement[] = "PropertyInspector";
constexpr char kNamePercentAttribute[] = "namePercent";

QVBoxLayout* tightLayout(QWidget* parent = nullptr) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  return layout;
}

void setColors(QWidget& widget, const QColor& background, const QColor& text) {
  QPalette colors = widget.palette();
  colors.setColor(QPalette::Window, background);
  colors.setColor(QPalette::WindowText, text);
  widget.setPalette(colors);
  widget.setAutoFillBackground(true);
}

}  // namespace

PropertyInspector::PropertyInspector(QWidget* parent)
    : QWidget(parent),
      heading_(new CategoryHeading(look_, this)),
      scroller_(new QScrollArea(this)),
      rowLayout_(tightLayout(new QWidget)),
      description_(new QLabel(this)) {
  setFocusPolicy(Qt::ClickFocus);

  rowLayout_->addStretch(0);
  scroller_->setWidget(rowLayout_->parentWidget());
  scroller_->setWidgetResizable(true);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

  description_->setTextFormat(Qt::PlainText);
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignTop);
  description_->setMargin(InspectorLook::kPadding);

  QVBoxLayout* body = tightLayout();
  // The border, and the line above the description, are what these gaps leave uncovered.
  body->setContentsMargins(1, 0, 1, 1);
  body->setSpacing(1);
  body->addWidget(scroller_, 1);
  body->addWidget(description_);
  QVBoxLayout* whole = tightLayout(this);
  whole->setSizeConstraint(QLayout::SetNoConstraint);
  whole->addSpacing(kTopMargin);
  whole->addWidget(heading_);
  whole->addLayout(body, 1);

  connect(qApp, &QApplication::focusChanged, &focusListener_,
          [this](QWidget*, QWidget* to) { onFocusMoved(to); });
}

HRESULT PropertyInspector::setObjects(std::shared_ptr<IPropertySource> source) {
  source_ = std::move(source);
  return refreshObjects();
}

HRESULT PropertyInspector::refreshObjects() {
  IPropertySource::Properties properties;
  const HRESULT result = source_ ? source_->GetProperties(&properties) : S_OK;
  if (failed(result)) properties.clear();
  showCategory(properties);
  showRows(properties);
  return result;
}

void PropertyInspector::showCategory(const IPropertySource::Properties& properties) {
  std::u16string name;
  std::vector<CategoryButton> buttons;
  if (int category = 0; !properties.empty()) {
    properties.front()->MapPropertyToCategory(&category);
    properties.front()->GetCategoryName(category, &name);
    properties.front()->GetCommandButtons(category, &buttons);
  }
  heading_->setCategory(toQString(name), std::move(buttons));
}

// Rows are used again as far as they are of the right kind, which keeps focus and scrolling.
void PropertyInspector::showRows(const IPropertySource::Properties& properties) {
  const bool hadKeyboard = hasKeyboard_;
  const int count = static_cast<int>(properties.size());
  for (int index = 0; index < count; ++index) {
    const RowKind kind = rowKindOf(*properties[index]);
    if (index < rowCount() && rows_[index].kind != kind) dropRowsFrom(index);
    if (index == rowCount()) appendRow(kind);
    row(index).bind(properties[index], site_);
    rowLayout_->setStretch(index, row(index).fillsHeight() ? 1 : 0);
    row(index).show();
  }
  dropRowsFrom(count);
  if (currentRow_ >= count) currentRow_ = 0;
  if (hadKeyboard && hasFocus() && count > 0) row(currentRow_).setFocus();
  showCurrentRow();
}

void PropertyInspector::appendRow(RowKind kind) {
  PropertyRow* added = createRow(kind, look_, rowLayout_->parentWidget());
  added->installEventFilter(this);
  if (QWidget* control = added->focusProxy()) control->installEventFilter(this);
  rowLayout_->insertWidget(rowCount(), added);
  rows_.push_back({kind, added});
}

void PropertyInspector::dropRowsFrom(int first) {
  const bool losesFocus = indexOfRowWith(QApplication::focusWidget()) >= first;
  const std::vector<Row> dropped(rows_.begin() + first, rows_.end());
  rows_.resize(first);
  if (losesFocus) setFocus();
  for (const Row& old : dropped) {
    rowLayout_->removeWidget(old.widget);
    old.widget->hide();
    // The row may be the very one whose dialog led here.
    old.widget->deleteLater();
  }
}

int PropertyInspector::indexOfRowWith(const QWidget* widget) const {
  for (int index = 0; index < rowCount(); ++index) {
    if (isWithin(widget, row(index))) return index;
  }
  return kNoRow;
}

void PropertyInspector::focusInEvent(QFocusEvent*) {
  if (currentRow_ < rowCount()) row(currentRow_).setFocus();
}

void PropertyInspector::onFocusMoved(const QWidget* to) {
  const bool had = std::exchange(hasKeyboard_, isWithin(to, *this));
  if (!had && !hasKeyboard_) return;
  if (const int index = indexOfRowWith(to); index != kNoRow) {
    currentRow_ = index;
    scroller_->ensureWidgetVisible(&row(index), 0, 0);
  }
  heading_->setActive(hasKeyboard_);
  showCurrentRow();
}

void PropertyInspector::showCurrentRow() {
  for (int index = 0; index < rowCount(); ++index) {
    row(index).setCurrent(hasKeyboard_ && index == currentRow_);
  }
  description_->setText(currentRow_ < rowCount() ? row(currentRow_).description() : QString());
}

bool PropertyInspector::event(QEvent* event) {
  const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
  if (key && sink_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
    sink_->OnKeyDown(key->key(), key->modifiers());
    return true;
  }
  return QWidget::event(event);
}

bool PropertyInspector::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return onRowKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* target = dynamic_cast<PropertyRow*>(watched);
      return target && onRowMouse(*target, *static_cast<QMouseEvent*>(event));
    }
    default:
      return false;
  }
}

bool PropertyInspector::onRowKey(const QKeyEvent& event) {
  const int step = event.key() == Qt::Key_Up ? -1 : event.key() == Qt::Key_Down ? 1 : 0;
  const bool plain = !(event.modifiers() & ~Qt::KeypadModifier);
  if (step == 0 || !plain || rows_.empty() || row(currentRow_).usesArrowKey(event.key())) {
    return false;
  }
  row(std::clamp(currentRow_ + step, 0, rowCount() - 1)).setFocus();
  return true;
}

// The line between names and values can be dragged.
bool PropertyInspector::onRowMouse(PropertyRow& target, const QMouseEvent& event) {
  const int x = event.pos().x();
  const bool onDivider = target.dividerX() > 0 && std::abs(x - target.dividerX()) <= kDividerReach;
  if (event.type() != QEvent::MouseMove) {
    draggingDivider_ = onDivider && event.buttons() == Qt::LeftButton;
  } else if (draggingDivider_) {
    setNamePercent(x * 100 / std::max(target.width(), 1));
  } else {
    target.setCursor(onDivider ? Qt::SplitHCursor : Qt::ArrowCursor);
  }
  return draggingDivider_;
}

void PropertyInspector::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* toggle = menu->addAction(QStringLiteral("&Description"), this,
                                    [this] { setDisplayFlags(displayFlags_ ^ kShowDescription); });
  toggle->setCheckable(true);
  toggle->setChecked(displayFlags_ & kShowDescription);
  menu->popup(event->globalPos());
}

void PropertyInspector::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect().adjusted(0, kTopMargin, 0, 0), look_[InspectorColor::CategoryBorder]);
}

void PropertyInspector::setDisplayFlags(unsigned flags) {
  displayFlags_ = flags;
  look_.showsGrid = flags & kShowGrid;
  look_.showsSelection = flags & kShowSelection;
  description_->setVisible(flags & kShowDescription);
  restyle();
}

void PropertyInspector::setColor(InspectorColor index, const QColor& color) {
  look_.colors[static_cast<int>(index)] = color;
  restyle();
}

void PropertyInspector::setFonts(const QFont& font, const QFont& boldFont) {
  look_.font = font;
  look_.boldFont = boldFont;
  restyle();
}

void PropertyInspector::setNamePercent(int percent) {
  look_.namePercent = std::clamp(percent, kLeastNamePercent, kMostNamePercent);
  restyle();
}

void PropertyInspector::restyle() {
  using enum InspectorColor;
  setColors(*rowLayout_->parentWidget(), look_[Background], look_[Text]);
  setColors(*scroller_, look_[NameBackground], look_[Text]);
  setColors(*description_, look_[DescriptionBackground], look_[DescriptionText]);
  description_->setFont(look_.font);
  description_->setFixedHeight(kDescriptionLines * description_->fontMetrics().lineSpacing() +
                               2 * InspectorLook::kPadding);
  for (const Row& each : rows_) each.widget->restyle();
  update();
}

HRESULT PropertyInspector::loadLayout(const QDomElement& node) {
  if (node.isNull()) return E_POINTER;
  bool isNumber = false;
  const int percent =
      node.firstChildElement(kLayoutElement).attribute(kNamePercentAttribute).toInt(&isNumber);
  if (isNumber) setNamePercent(percent);
  return S_OK;
}

HRESULT PropertyInspector::saveLayout(QDomElement& node) const {
  if (node.isNull()) return E_POINTER;
  QDomElement layout = node.ownerDocument().createElement(kLayoutElement);
  layout.setAttribute(kNamePercentAttribute, look_.namePercent);
  node.appendChild(layout);
  return S_OK;
}

}  // namespace ui
