/*
 * Shows a prompt and an input line below a read-only history, and hands each entered line either
 * to a waiting question or to `onCommand`. ask() runs a nested event loop and keeps its address in
 * `waiting_`, which both marks that a question is open and lets submit() and cancel() end it.
 * submit() fills `answer_` before it stops the loop; cancel() leaves it empty, and that is how
 * ask() tells the two apart.
 */
#include "app/command_line_view.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

#include "ui/controls.h"

namespace app {
namespace {

constexpr int kShownLines = 5;
constexpr int kKeptLines = 1000;
constexpr int kMargin = 4;
constexpr int kPromptPercent = 80;  // Of the width, at most.
constexpr char kCommandPrompt[] = "Command:";

}  // namespace

CommandLineView::CommandLineView()
    : history_(new QPlainTextEdit),
      promptText_(kCommandPrompt),
      prompt_(new QLabel),
      input_(new QLineEdit) {
  history_->setReadOnly(true);
  history_->setFocusPolicy(Qt::ClickFocus);
  history_->setMaximumBlockCount(kKeptLines);
  history_->setFixedHeight(kShownLines * fontMetrics().lineSpacing() + 3 * kMargin);
  history_->setAccessibleName("Command history");
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setMinimumWidth(1);  // Or a long prompt would keep the window from shrinking.
  input_->setAccessibleName("Command line");
  setFocusProxy(input_);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kMargin);
  layout->addWidget(history_, 0, 0, 1, 2);
  layout->addWidget(prompt_, 1, 0);
  layout->addWidget(input_, 1, 1);
  layout->setColumnStretch(1, 1);

  connect(input_, &QLineEdit::returnPressed, this, [this] { submit(); });
}

void CommandLineView::print(const QString& line) { history_->appendPlainText(line); }

QString CommandLineView::history() const { return history_->toPlainText(); }

std::optional<std::u16string> CommandLineView::ask(const QString& prompt) {
  // A second loop would overwrite `waiting_`, and the first could no longer be ended through it.
  if (isPrompting()) return std::nullopt;
  setPrompt(prompt.trimmed());
  ui::giveFocus(*input_);
  QEventLoop loop;
  waiting_ = &loop;
  loop.exec();
  // Must come before showCommandPrompt(), which does nothing while a question is open.
  waiting_ = nullptr;
  showCommandPrompt();
  // Emptied as it is returned, or a later question that is cancelled would return this old answer.
  return std::exchange(answer_, std::nullopt);
}

void CommandLineView::cancel() {
  input_->clear();
  if (!isPrompting()) return;
  print(promptText_ + " *Cancel*");
  waiting_->quit();
}

void CommandLineView::showCommandPrompt() {
  if (!isPrompting()) setPrompt(kCommandPrompt);
}

void CommandLineView::setPrompt(const QString& text) {
  promptText_ = text;
  // Only the label gets the shortened text. `promptText_` stays whole for the history and for
  // resizeEvent(), which shortens it anew.
  prompt_->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, width() * kPromptPercent / 100));
}

void CommandLineView::resizeEvent(QResizeEvent*) { setPrompt(promptText_); }

void CommandLineView::submit() {
  const QString line = input_->text();
  // Cleared before the line is handed on, since a command may ask a question and needs an empty
  // input for it.
  input_->clear();
  print(promptText_ + ' ' + line);
  if (isPrompting()) {
    answer_ = line.toStdU16String();
    waiting_->quit();
  } else if (onCommand && !line.trimmed().isEmpty()) {
    onCommand(line.trimmed().toStdU16String());
  }
}

void CommandLineView::keyPressEvent(QKeyEvent* event) {
  event->key() == Qt::Key_Escape ? cancel() : QWidget::keyPressEvent(event);
}

}  // namespace app
