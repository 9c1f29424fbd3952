#pragma once

#include "host/user_interface.h"

namespace app {

class MainWindow;

// How the host reaches the person at the main window.
class WindowInterface final : public host::UserInterface {
 public:
  explicit WindowInterface(MainWindow& window) : window_(window) {}

  // Lets the next file dialog give `path` without being shown.
  void answerNextFileDialog(std::optional<std::u16string> path) { nextFile_ = std::move(path); }
  // How many message boxes have been shown.
  int messageCount() const { return messageCount_; }
  // From now on no dialog shows: messages go to standard error, and every question is answered as
  // a cancelled dialog answers it.
  void loseDisplay() { hasDisplay_ = false; }

  host::Frame* frame() override;
  void repaintDrawing() override;
  void setBusy(bool busy) override;
  bool showMessage(const host::Message& message) override;
  host::HideableAnswer showHideableMessage(const host::HideableMessage& message) override;
  std::optional<std::u16string> chooseFile(const host::FileDialog& dialog) override;
  std::optional<std::u16string> askPassword(const std::u16string& packagePath) override;
  void printLine(std::u16string_view line) override;
  std::optional<std::u16string> readLine(std::u16string_view prompt) override;
  void cancelInput() override;
  void showCommandPrompt() override;

 private:
  MainWindow& window_;
  std::optional<std::u16string> nextFile_;
  int messageCount_ = 0;
  bool hasDisplay_ = true;
};

}  // namespace app
