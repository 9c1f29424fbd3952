/*
 * Provides the inspector rows that hold a control or a picture. rowKindOf derives the kind from
 * what the property reports, and createRow builds the row for it. Each row's load fills it from
 * the property; choices and typed text go back through SetCurrentValueData as soon as they change,
 * while a picture row only shows and a dialog row runs the property's own dialog.
 */
#include "ui/inspector/control_rows.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "os/path.h"
#include "ui/controls.h"
#include "ui/fitted_picture.h"
#include "ui/painting.h"

namespace ui {
namespace {

bool isEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Its value changes only by a deliberate choice: the wheel scrolls the rows instead.
class ChoiceBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  // An ignored event goes on to the parent widget, where it can scroll.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

  void keyPressEvent(QKeyEvent* event) override {
    if (isEnterKey(*event)) return showPopup();
    QComboBox::keyPressEvent(event);
  }
};

// Each item of the box carries its choice's cookie as data. The cookie is only a key: valueOf asks
// the property for the value behind it, both to find the current item and to store a new choice.
class ChoiceRow : public PropertyRow {
 public:
  ChoiceRow(const InspectorLook& look, QWidget* parent)
      : PropertyRow(look, parent), box_(new ChoiceBox(this)) {
    setControl(box_);
    // activated comes only from the user, not from setCurrentIndex, so load does not write the
    // value back.
    connect(box_, &QComboBox::activated, this, [this](int index) { choose(index); });
  }

 protected:
  void load() override {
    std::vector<IPerPropertyBrowsing::Choice> choices;
    PropertyValue current;
    property()->GetPredefinedStrings(&choices);
    property()->GetCurrentValueData(&current);

    box_->clear();
    for (const auto& choice : choices) {
      box_->addItem(toQString(choice.text), choice.cookie);
      // The property reports its current value, not a cookie, so values are compared. If several
      // choices share that value, the last one is selected.
      if (valueOf(choice.cookie) == current) box_->setCurrentIndex(box_->count() - 1);
    }
    box_->setEnabled(!isReadOnly());
    setText(box_->currentText());
  }

 private:
  PropertyValue valueOf(int32_t cookie) const {
    PropertyValue value;
    property()->GetPredefinedValue(cookie, &value);
    return value;
  }

  void choose(int index) {
    setText(box_->itemText(index));
    property()->SetCurrentValueData(valueOf(box_->itemData(index).toInt()));
  }

  QComboBox* box_;
};

// Writes each edit to the property at once. Line ends differ on the two sides: the editor has
// "\n", the row's text and the property get "\r\n".
class TextRow : public PropertyRow {
 public:
  TextRow(const InspectorLook& look, QWidget* parent)
      : PropertyRow(look, parent), edit_(new QPlainTextEdit(this)) {
    edit_->setFrameShape(QFrame::NoFrame);
    edit_->document()->setDocumentMargin(InspectorLook::kPadding - 1);
    setControl(edit_);
    // No note is ever held by the control alone, so nothing that happens next can lose it.
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] { store(); });
  }

  void restyle() override {
    using enum InspectorColor;
    QPalette colors = edit_->palette();
    colors.setColor(QPalette::Base, look()[isReadOnly() ? ReadOnlyBackground : ValueBackground]);
    colors.setColor(QPalette::Text, look()[isReadOnly() ? ReadOnlyText : Text]);
    edit_->setPalette(colors);
    PropertyRow::restyle();
  }

  // textCursor() returns a copy, so this only tries the move and the visible cursor stays put. The
  // editor wants the key while there is a line to go to; Up on the first line or Down on the last
  // gives false.
  bool usesArrowKey(int key) const override {
    return edit_->textCursor().movePosition(key == Qt::Key_Up ? QTextCursor::Up
                                                              : QTextCursor::Down);
  }

 protected:
  void load() override {
    // Without this, filling the editor would emit textChanged, and store would write the text just
    // loaded back to the property.
    const QSignalBlocker quiet(edit_);
    // The same text again keeps the cursor where it is.
    if (text() != typedText()) edit_->setPlainText(text());
    // Undo must not bring another property's text into this one.
    edit_->document()->clearUndoRedoStacks();
    edit_->setReadOnly(isReadOnly());
    if (isReadOnly()) {
      // Must follow setReadOnly, which sets the interaction flags itself and would drop selection
      // by keyboard.
      edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
  }

 private:
  // Gives "a\r\nb" for "a\nb", the form that load compares with; with bare "\n", a text of several
  // lines would look changed at each load and lose its cursor.
  QString typedText() const { return edit_->toPlainText().replace('\n', "\r\n"); }

  void store() {
    if (isReadOnly()) return;
    setText(typedText());
    property()->SetCurrentValueData(text().toStdU16String());
  }

  QPlainTextEdit* edit_;
};

// Its value is the path of a picture file, which is read at once: the file may soon hold another.
// The picture is read at the size that it is shown, once the row has its room.
class PictureRow : public PropertyRow {
 public:
  using PropertyRow::PropertyRow;

 protected:
  void load() override {
    // The row's text is the path only up to the call of showsPicture, which replaces it, so the
    // file is read first.
    QFile file(QString::fromStdString(os::toSystemPath(text().toStdU16String())));
    // An empty path or a file that does not open gives empty bytes, and so the notice.
    picture_.setBytes(!text().isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                          : QByteArray());
    showsPicture();
  }

  void paintEvent(QPaintEvent*) override {
    constexpr int kMargin = 6;
    QPainter painter(this);
    painter.fillRect(rect(), look()[InspectorColor::Background]);
    const QRect room = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    picture_.fit(room.size() * devicePixelRatio());
    // Asked after the fit, because a read that fails there makes the picture unknown, and the
    // notice must then show in this same paint.
    if (!showsPicture()) {
      painter.setPen(look()[InspectorColor::ReadOnlyText]);
      painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
      return;
    }
    const QImage& image = picture_.image();
    // Small pictures grow too: 100 by 50 in a room of 200 by 200 is drawn at 200 by 100.
    QRect target(QPoint(), image.size().scaled(room.size(), Qt::KeepAspectRatio));
    if (target.isEmpty()) return;
    target.moveCenter(room.center());
    // Scaled to device pixels, so that the picture stays sharp on a screen with a ratio above 1.
    painter.drawImage(target, image.scaled(target.size() * devicePixelRatio(),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    drawFrame(painter, target.adjusted(-1, -1, 1, 1), look()[InspectorColor::CategoryBorder]);
  }

 private:
  // Not a mere query: it also sets the row's text to the notice, or clears it when there is a
  // picture.
  bool showsPicture() {
    setText(picture_.isKnown() ? QString() : QStringLiteral("No Preview Available"));
    return picture_.isKnown();
  }

  FittedPicture picture_;
};

class DialogRow : public PropertyRow {
 public:
  DialogRow(const InspectorLook& look, QWidget* parent) : PropertyRow(look, parent) {
    auto* button = new QPushButton(QStringLiteral("…"), this);
    button->setAutoDefault(true);  // Enter presses it.
    setControl(button);
    connect(button, &QPushButton::clicked, this, [this] {
      IDynamicDialogProperty::DialogProc dialog;
      // The procedure is fetched anew at each click; if the property gives none, the click does
      // nothing.
      if (succeeded(property()->GetCustomDialogProc(&dialog))) dialog();
    });
  }

 protected:
  // The text gives up a square at the right for the button: a value area of 120 by 20 leaves 100
  // for the text and 20 for the button.
  QRect textRect() const override { return valueRect().adjusted(0, 0, -valueRect().height(), 0); }
  QRect controlRect() const override { return valueRect().adjusted(textRect().width(), 0, 0, 0); }
};

}  // namespace

// A control name that is known decides first. With any other name the property is asked for a
// dialog, and without one the row is plain.
RowKind rowKindOf(const InspectedProperty& property) {
  std::u16string control;
  property.GetCustomPropertyCtrl(&control);
  if (control == kChoiceControl) return RowKind::Choice;
  if (control == kTextControl) return RowKind::Text;
  if (control == kPictureControl) return RowKind::Picture;
  IDynamicDialogProperty::DialogProc dialog;
  return succeeded(property.GetCustomDialogProc(&dialog)) ? RowKind::Dialog : RowKind::Plain;
}

PropertyRow* createRow(RowKind kind, const InspectorLook& look, QWidget* parent) {
  switch (kind) {
    case RowKind::Choice:
      return new ChoiceRow(look, parent);
    case RowKind::Text:
      return new TextRow(look, parent);
    case RowKind::Picture:
      return new PictureRow(look, parent);
    case RowKind::Dialog:
      return new DialogRow(look, parent);
    default:
      return new PropertyRow(look, parent);
  }
}

}  // namespace ui
