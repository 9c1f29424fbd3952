#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything that needs a person or a window goes through UserInterface. All texts are plain text.
namespace host {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// The main window. An implementation with a real window also derives from its toolkit's window
// class, so that a palette finds its parent with dynamic_cast.
class Frame {
 public:
  virtual ~Frame() = default;
  // In screen coordinates.
  virtual Rect windowRect() const = 0;
  virtual int screenHeight() const = 0;
  virtual void takeFocus() = 0;
};

struct Message {
  enum class Kind {
    Information,  // OK
    Stop,         // OK
    Question,     // Yes and No
  };

  Kind kind = Kind::Information;
  std::u16string title{};
  std::u16string text{};
  // An empty caption leaves the standard one. "&" marks the mnemonic.
  std::u16string yesCaption{};
  std::u16string noCaption{};
  // Return then answers No.
  bool yesLosesWork = false;
  // The index of the alert, for a message that comes from a table of alerts.
  std::optional<int> alert{};
};

// A message with a check box that stops it from being shown again.
struct HideableMessage {
  Message message;
  std::u16string dialogName;  // The name under which the dialog's placement may be kept.
  std::u16string checkBoxCaption;
};

struct HideableAnswer {
  bool accepted = false;
  // The state of the check box; nothing when the dialog was closed without one of its buttons.
  std::optional<bool> hide{};
};

struct FileFilter {
  std::u16string description;
  std::u16string pattern;  // Such as "*.kwx".
};

struct FileDialog {
  // A save dialog asks before it replaces a file, and adds the first filter's extension.
  enum class Kind { Open, Save };

  Kind kind = Kind::Open;
  std::u16string caption{};
  // The name under which the folder of the last choice is kept.
  std::u16string name{};
  std::vector<FileFilter> filters{};
  // A folder or a file to start at.
  std::u16string initialPath{};
  // Whether a remote address may be given in place of a path.
  bool allowAddresses = false;
  // Whether a picture of the selected file shows beside the list.
  bool preview = false;
  // When set, asked before the dialog closes; false keeps it open.
  std::function<bool(const std::u16string& path)> acceptName{};
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Null when there is no main window.
  virtual Frame* frame() = 0;
  // What host::currentScene() gives, or the list of documents, may have changed.
  virtual void repaintDrawing() = 0;
  // Shows or takes back the wait cursor. Calls come in nested pairs.
  virtual void setBusy(bool busy) = 0;

  // The dialogs are modal. True for OK and Yes.
  virtual bool showMessage(const Message& message) = 0;
  virtual HideableAnswer showHideableMessage(const HideableMessage& message) = 0;
  // These two give nothing when the user cancels.
  virtual std::optional<std::u16string> chooseFile(const FileDialog& dialog) = 0;
  virtual std::optional<std::u16string> askPassword(const std::u16string& packagePath) = 0;

  // The command line.
  virtual void printLine(std::u16string_view line) = 0;
  // Waits for a line of input; nothing when the user cancels or cancelInput is called meanwhile.
  virtual std::optional<std::u16string> readLine(std::u16string_view prompt) = 0;
  virtual void cancelInput() = 0;
  virtual void showCommandPrompt() = 0;
};

// The interface that the session was started with.
UserInterface& userInterface();

// Shows the wait cursor while it lives.
class WaitCursor {
 public:
  WaitCursor() { userInterface().setBusy(true); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor() { userInterface().setBusy(false); }
};

// Runs a file dialog. Without an initial path it starts in the folder kept under the dialog's name
// in the current profile; the folder of the chosen file is kept there.
std::optional<std::u16string> runFileDialog(FileDialog dialog);

// Gives the main window the keyboard focus, when there is one.
void focusFrame();

}  // namespace host

// Null when there is no main window.
host::Frame* mxedGetMrdxFrame();

// This host has no package viewer and no help: each of these says so, and what was asked for.
void ShowKwxViewer(std::u16string_view packagePath);
void ShowKwxSheet(std::u16string_view packagePath, std::u16string_view sheet);
void mxedHelp(std::u16string_view topic);
