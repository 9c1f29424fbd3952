#include "app/application.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMenuBar>
#include <QTimer>

#include <iostream>

#include "app/command_line_view.h"
#include "app/font_measurer.h"
#include "host/application_services.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/dynamic_linker.h"
#include "host/editor.h"
#include "host/internet_proxy.h"
#include "os/environment.h"
#include "os/file_system.h"
#include "os/quit_signals.h"
#include "os/replace.h"
#include "os/temporary.h"
#include "os/text.h"

namespace app {
namespace {

using Kind = host::Message::Kind;

constexpr std::u16string_view kMarkupModule = u"MxKwxMarkupUi.vnq";
constexpr std::u16string_view kShowPalette = u"MARKUP";
constexpr std::u16string_view kClosePalette = u"MARKUPCLOSE";
constexpr std::u16string_view kOpenPackage = u"OPENKWXMARKUP";

os::Path workspaceFile() {
  return os::joinPath(os::configurationFolder(), u"meridax/workspace.xml");
}

}  // namespace

Application::Application() : textMeasurer_(FontMeasurer()), session_(interface_) {
  addMenus();
  window_.commandLine().onCommand = [this](const std::u16string& name) { runCommand(name); };
  window_.mayClose = [this] { return prepareToQuit(); };
}

Application::~Application() = default;

void Application::addMenus() {
  const auto add = [this](QMenu* menu, const char* text, const char* keys, auto act) {
    QAction* action = menu->addAction(text, &window_, act);
    action->setShortcut(QKeySequence(keys));
    return action;
  };

  QMenu* file = window_.menuBar()->addMenu("&File");
  add(file, "Open &Drawing…", "Ctrl+Shift+O", [this] { chooseDrawing(); });
  add(file, "&Close Drawing", "Ctrl+W", [this] { closeDrawing(); });
  file->addSeparator();
  add(file, "&Quit", "Ctrl+Q", [this] { window_.close(); });

  QMenu* markup = window_.menuBar()->addMenu("&Markup");
  add(markup, "&Open Package…", "Ctrl+O", [this] { runCommand(kOpenPackage); });
  add(markup, "&Show Palette", "Ctrl+7", [this] { runCommand(kShowPalette); });
  add(markup, "Save and &Close Palette", "", [this] { runCommand(kClosePalette); });

  QMenu* view = window_.menuBar()->addMenu("&View");
  add(view, "&Clean Screen", "Ctrl+0", [](bool on) {
    mxedSetVar(host::variable::kCleanScreen, static_cast<int16_t>(on));
  })->setCheckable(true);
}

void Application::start(const StartOptions& options) {
  // Nothing can remove the folder of a host that was killed outright but a host that comes later.
  os::removeAbandonedTemporaryFolders();
  window_.show();
  mxDocManagerPtr()->newDocument();
  if (!mxrxLoadModule(kMarkupModule)) {
    tell(u"The markup set manager could not be loaded. " + std::u16string(kMarkupModule) +
         u" must lie beside the program.");
  }
  loadWorkspace();
  if (options.showPalette) runCommand(kShowPalette);
  for (const std::u16string& file : options.files) openFile(file);
  lostDisplay_.emplace([this] { quitWithoutDisplay(); });
}

void Application::runCommand(std::u16string_view name) {
  // Only the command bit counts: the user may set the script and program bits.
  const bool isNested = (mxedGetVar(host::variable::kCommandActive).value_or(0) &
                         host::command_active::kCommand) != 0;
  mxedCommandStack().execute(name);
  if (!isNested) mxedPostCommandPrompt();
}

void Application::openFile(const std::u16string& name) {
  const std::u16string path = host::isWebAddress(name) ? name : os::absolutePath(name);
  if (!os::exists(host::localPath(path))) {
    tell(u"This file does not exist:\n" + path);
  } else if (os::toLower(path).ends_with(u".kwx")) {
    interface_.answerNextFileDialog(path);
    runCommand(kOpenPackage);
    interface_.answerNextFileDialog(std::nullopt);
  } else {
    openDrawing(path);
  }
}

void Application::chooseDrawing() {
  const auto path = host::runFileDialog(
      {.caption = u"Open Drawing", .name = u"Open Drawing", .filters = {{u"Drawings", u"*.zrg"}}});
  if (path) openDrawing(*path);
}

void Application::openDrawing(const std::u16string& path) {
  MxApDocManager& documents = *mxDocManagerPtr();
  for (const auto& document : documents.documents()) {
    if (os::isSameFile(document->fileName(), path)) return documents.activateDocument(*document);
  }
  if (documents.openDocument({.fileName = host::localPath(path)}) != Mrdx::ErrorStatus::Ok) {
    tell(u"This file cannot be read as a drawing:\n" + path);
  }
}

void Application::closeDrawing() {
  MxApDocManager& documents = *mxDocManagerPtr();
  if (MxApDocument* current = documents.currentDocument()) documents.closeDocument(*current);
}

void Application::tell(const std::u16string& text) {
  interface_.showMessage({Kind::Stop, std::u16string(host::kProductName), text});
}

void Application::loadWorkspace() {
  const auto xml = QByteArray::fromStdString(os::readFile(workspaceFile()).value_or(""));
  for (const std::u16string& command : window_.loadWorkspace(xml)) runCommand(command);
}

bool Application::saveWorkspace() {
  const os::Path file = workspaceFile();
  return os::createFolders(os::folderOf(file)) &&
         os::writeFile(file, window_.saveWorkspace().toStdString());
}

// Modules save their work when the last document goes, and raise an alert when they cannot.
Application::Saved Application::saveWork() {
  if (!saveWorkspace()) {
    tell(u"The arrangement of the palettes could not be saved in\n" + workspaceFile());
  }

  MxApDocManager& documents = *mxDocManagerPtr();
  // Only a visible palette saves, and a hidden one may hold changes from a save that failed.
  if (documents.documentCount() == 0) documents.newDocument();
  if (window_.findChild<QDockWidget*>()) runCommand(kShowPalette);
  const int messagesBefore = interface_.messageCount();
  if (!documents.closeAllDocuments()) return Saved::Refused;
  return interface_.messageCount() == messagesBefore ? Saved::All : Saved::WithAlerts;
}

bool Application::prepareToQuit() {
  if (window_.commandLine().isPrompting()) {
    // The command that asks must end before its module can go.
    window_.commandLine().cancel();
    QTimer::singleShot(0, &window_, &QWidget::close);
    return false;
  }
  quit_ = Quit::Running;
  const Saved saved = saveWork();
  if (saved == Saved::Refused) return stay();
  if (saved == Saved::All || window_.confirmQuit()) {
    quit_ = Quit::Done;
    return true;
  }
  mxDocManagerPtr()->newDocument();
  return stay();
}

// The user keeps the host: a later signal asks anew.
bool Application::stay() {
  quit_ = Quit::None;
  quitSignal_ = 0;
  return false;
}

// A terminal that closes may send its hangup twice, a moment apart, and a desktop that logs out
// may follow its request with another: those ask for the quit that runs already. Any other signal
// while a quit runs, whether a signal or the menu asked for it, is a second request. A save blocks
// the loop, so it finishes before the signal is read.
void Application::quitOnSignal(const os::QuitSignal& signal) {
  constexpr auto kSameRequest = std::chrono::milliseconds(250);
  if (quitSignal_ != 0) {
    if (signal.arrival - quitSignalArrival_ >= kSameRequest) os::endBySignal(signal.number);
    return;
  }
  if (quit_ != Quit::None) os::endBySignal(signal.number);
  quitSignal_ = signal.number;
  quitSignalArrival_ = signal.arrival;
  quitWhenNoDialogShows();
}

// A dialog that shows belongs to a command, which must end before the host can quit, so it is
// cancelled first, as are the dialogs that its ending may show.
void Application::quitWhenNoDialogShows() {
  if (quitSignal_ == 0) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) {
    window_.close();
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
  QTimer::singleShot(0, &window_, [this] { quitWhenNoDialogShows(); });
}

// The display has gone with everyone who could answer a dialog: the host saves what its quit
// saves, with the alerts on standard error, and then the process ends, as a host whose terminal
// went does. Runs once, on top of whatever was under way (see LostDisplay).
void Application::quitWithoutDisplay() {
  interface_.loseDisplay();
  // The work that a dialog interrupted, a quit's own save among it, never resumes: its locks must
  // not keep the documents open, or the modules would not save the rest of their work.
  mxDocManagerPtr()->abandonLocks();
  const bool saved = quit_ == Quit::Done || saveWork() == Saved::All;
  os::removeUnfinishedFiles();
  os::removeTemporaryFolder();
  std::cerr << (saved ? "mrdx: the display has gone.\n"
                      : "mrdx: the display has gone, and some changes may not have been saved.\n");
}

}  // namespace app
