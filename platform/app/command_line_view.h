#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace app {

// The command line, below the history of what was typed and answered. Escape cancels a prompt.
class CommandLineView : public QWidget {
 public:
  CommandLineView();

  // Adds a line to the history.
  void print(const QString& line);
  QString history() const;

  // Waits for a line while the rest of the program goes on. Nothing when it is cancelled, or when
  // another prompt is waiting already.
  std::optional<std::u16string> ask(const QString& prompt);
  bool isPrompting() const { return waiting_ != nullptr; }
  void cancel();
  void showCommandPrompt();

  // Called with each line that answers no prompt.
  std::function<void(const std::u16string&)> onCommand;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setPrompt(const QString& text);
  void submit();

  QPlainTextEdit* history_;
  QString promptText_;
  QLabel* prompt_;  // Shows as much of `promptText_` as leaves room for the answer.
  QLineEdit* input_;
  QEventLoop* waiting_ = nullptr;
  std::optional<std::u16string> answer_;
};

}  // namespace app
