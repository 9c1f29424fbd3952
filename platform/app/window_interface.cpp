#include "app/window_interface.h"

#include <QApplication>

#include <iostream>
#include <utility>

#include "app/command_line_view.h"
#include "app/main_window.h"
#include "os/shown_text.h"
#include "os/text.h"
#include "ui/controls.h"
#include "ui/dialogs/alert_dialog.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/password_dialog.h"

namespace app {
namespace {

// A dialog waits for the user, so it must not show the wait cursor of the work that raised it.
class ArrowCursor {
 public:
  ArrowCursor() {
    if (overrides_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ArrowCursor(const ArrowCursor&) = delete;
  ArrowCursor& operator=(const ArrowCursor&) = delete;
  ~ArrowCursor() {
    if (overrides_) QApplication::restoreOverrideCursor();
  }

 private:
  const bool overrides_ = QApplication::overrideCursor() != nullptr;
};

void printOnStandardError(const host::Message& message) {
  std::cerr << "mrdx: " << os::toUtf8(message.text) << '\n';
}

}  // namespace

host::Frame* WindowInterface::frame() { return &window_; }

// Without a display, the window's title and cursor are not to be set: the X library would find the
// connection broken, and it cannot go on from there.
void WindowInterface::repaintDrawing() {
  if (hasDisplay_) window_.showDrawing();
}

void WindowInterface::setBusy(bool busy) {
  if (!hasDisplay_) return;
  busy ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
}

bool WindowInterface::showMessage(const host::Message& message) {
  ++messageCount_;
  if (!hasDisplay_) {
    printOnStandardError(message);
    return false;
  }
  const ArrowCursor cursor;
  // A file dialog's name check raises alerts, which belong above that dialog.
  QWidget* dialog = QApplication::activeModalWidget();
  return ui::showMessageBox(message, dialog ? dialog : &window_);
}

host::HideableAnswer WindowInterface::showHideableMessage(const host::HideableMessage& message) {
  if (!hasDisplay_) {
    printOnStandardError(message.message);
    return {};
  }
  const ArrowCursor cursor;
  return MxKvAlert(message, &window_).ask();
}

std::optional<std::u16string> WindowInterface::chooseFile(const host::FileDialog& dialog) {
  if (nextFile_) return std::exchange(nextFile_, std::nullopt);
  if (!hasDisplay_) return std::nullopt;
  const ArrowCursor cursor;
  return ui::chooseFile(dialog, &window_);
}

std::optional<std::u16string> WindowInterface::askPassword(const std::u16string& packagePath) {
  if (!hasDisplay_) return std::nullopt;
  const ArrowCursor cursor;
  return ui::askPassword(packagePath, &window_);
}

// A line may quote a name of any length from a package; laying out megabytes of one line would
// hold the window for minutes.
void WindowInterface::printLine(std::u16string_view line) {
  window_.commandLine().print(ui::toQString(os::shownText(line)));
}

std::optional<std::u16string> WindowInterface::readLine(std::u16string_view prompt) {
  if (!hasDisplay_) return std::nullopt;
  return window_.commandLine().ask(ui::toQString(prompt));
}

void WindowInterface::cancelInput() { window_.commandLine().cancel(); }

void WindowInterface::showCommandPrompt() { window_.commandLine().showCommandPrompt(); }

}  // namespace app
