// mrdx: the window that hosts the markup set manager.

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <iostream>

#include "app/application.h"
#include "os/environment.h"
#include "os/text.h"

namespace {

constexpr int kUsageError = 2;
// The status of a run that a signal ended, as shells give it.
constexpr int kEndedBySignal = 128;

constexpr char kUsage[] = R"(Usage: mrdx [--palette] [FILE...]

Starts the Meridax host with an empty drawing and the markup set manager loaded.

  FILE.kwx    a package, opened as a markup set as by the command OPENKWXMARKUP
  FILE.zrg    a drawing (so is any other file)
  --palette   shows the palette, as the command MARKUP does
  --help      shows this text

F6 moves the keyboard between the command line and the palette.
)";

bool hasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!os::environmentVariable(variable).empty()) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  app::StartOptions options;
  for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return EXIT_SUCCESS;
    }
    if (argument == "--palette") {
      options.showPalette = true;
    } else if (argument.starts_with('-')) {
      std::cerr << "mrdx: unknown option " << argument << "\n\n" << kUsage;
      return kUsageError;
    } else {
      options.files.push_back(os::toUtf16(argument));
    }
  }
  if (!hasDisplay()) {
    std::cerr << "mrdx: there is no display. Run it on a desktop, or through \"ssh -X\".\n";
    return EXIT_FAILURE;
  }

  // A terminal that goes may take the reader of standard error with it, as it takes a "| tee": a
  // write there then fails, and must not end the host before its quit has saved the work.
  std::signal(SIGPIPE, SIG_IGN);

  int ownArguments = 1;
  QApplication qt(ownArguments, argv);
  app::Application application;
  QTimer::singleShot(0, [&] { application.start(options); });
  const int status = QApplication::exec();
  return application.quitSignal() != 0 ? kEndedBySignal + application.quitSignal() : status;
}
