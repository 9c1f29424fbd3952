#pragma once

#include <deque>
#include <vector>

#include "host/user_interface.h"

namespace support {

// A main window that is not there.
struct PlainFrame : host::Frame {
  host::Rect windowRect() const override { return {100, 50, 1100, 850}; }
  int screenHeight() const override { return 1200; }
  void takeFocus() override { ++focusCount; }

  int focusCount = 0;
};

// A user whose answers are written down beforehand, and who notes all that is shown.
//
// When a list of answers runs out, the user says No or cancels.
class ScriptedUser : public host::UserInterface {
 public:
  host::Frame* frame() override { return mainFrame; }
  void repaintDrawing() override { ++repaintCount; }
  void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

  bool showMessage(const host::Message& message) override;
  host::HideableAnswer showHideableMessage(const host::HideableMessage& message) override;
  // Goes on to the next file while the dialog refuses a name.
  std::optional<std::u16string> chooseFile(const host::FileDialog& dialog) override;
  std::optional<std::u16string> askPassword(const std::u16string& packagePath) override;

  void printLine(std::u16string_view line) override { printed.emplace_back(line); }
  std::optional<std::u16string> readLine(std::u16string_view prompt) override;
  void cancelInput() override { ++cancelCount; }
  void showCommandPrompt() override {}

  // The indexes of the alerts among `messages`.
  std::vector<int> alerts() const;

  PlainFrame plainFrame;
  host::Frame* mainFrame = &plainFrame;

  // What the user will answer.
  std::deque<bool> answers;  // To questions only.
  bool ticksHideBox = false;
  std::deque<std::u16string> files;
  std::deque<std::u16string> passwords;
  std::deque<std::u16string> lines;

  // What the user has seen.
  std::vector<host::Message> messages;
  std::vector<host::FileDialog> fileDialogs;
  std::vector<std::u16string> passwordPrompts;
  std::vector<std::u16string> prompts;
  std::vector<std::u16string> printed;
  int repaintCount = 0;
  int cancelCount = 0;
  int busyDepth = 0;
};

}  // namespace support
