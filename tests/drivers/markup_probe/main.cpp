// Drives the real manager and the real package server from the command line, without a display.

#include <iostream>
#include <span>

#include "host/companions/package_server.h"
#include "host/dynamic_linker.h"
#include "host/session.h"
#include "markup/life_cycle.h"
#include "markup/manager.h"
#include "markup/sheet_preview.h"
#include "os/file_system.h"
#include "os/number.h"
#include "os/replace.h"
#include "os/text.h"
#include "support/host/scripted_user.h"

namespace {

using Arguments = std::span<const std::string>;

constexpr char kUsage[] = R"(usage: markup-probe list PKG
       markup-probe set PKG SHEET MARKUP STATUS
       markup-probe preview PKG SHEET OUT
       markup-probe extract PKG ENTRY OUT
Indexes count from 0, sheets in plot order. STATUS is 0 (none), 1 (question), 2 (for review) or
3 (done). A trailing --password P answers the password prompt once.
)";

// Reports what is shown, and answers every question with No.
class Console : public support::ScriptedUser {
 public:
  bool showMessage(const host::Message& message) override {
    // Goes to standard error, which keeps the listing on standard output free of messages.
    std::cerr << (message.alert ? "alert " + std::to_string(*message.alert) : "message") << ": "
              << os::toUtf8(message.text) << '\n';
    return ScriptedUser::showMessage(message);
  }
};

// Gives false so that a command can report and fail in one return statement.
bool fail(std::string_view why) {
  std::cerr << "markup-probe: " << why << '\n';
  return false;
}

// `kNoIndex` for what is no number.
int indexOf(const std::string& text) { return os::readExactDigits<int>(text).value_or(kNoIndex); }

bool list(MxKvMarkupManager& manager, Arguments) {
  // Set 0 exists here, because runOn() runs a command only when opening the package has left a set
  // in the manager.
  for (const MxKvSheetRecord& sheet : manager.setAt(0).sheets) {
    for (const MxKvMarkupRecord& markup : sheet.markups) {
      std::cout << os::toUtf8(sheet.name) << '\t' << os::toUtf8(markup.label) << '\t'
                << static_cast<int>(markup.status) << '\t' << os::toUtf8(markup.author) << '\n';
    }
  }
  // Flushing before the check lets a failed write to standard output turn into exit status 1.
  return std::cout.flush().good();
}

bool setStatus(MxKvMarkupManager& manager, Arguments arguments) {
  // A word that is no number becomes kNoIndex. Both checks below come before the change, so a
  // refused path or status leaves the package as it was.
  const MxKvSelectionPath path{0, indexOf(arguments[0]), indexOf(arguments[1])};
  const auto status = static_cast<MxKvMarkupStatus>(indexOf(arguments[2]));
  if (!manager.findMarkup(path)) return fail("there is no such markup");
  if (status < MxKvMarkupStatus::None || status > MxKvMarkupStatus::Done) {
    return fail("there is no such status");
  }
  manager.setMarkupStatus(path, status);
  // Until here the change is only in memory. Success takes both a save that reports true and a set
  // that no longer counts as modified.
  return manager.setAt(0).saveToPackage() && !manager.setAt(0).isModified();
}

bool preview(MxKvMarkupManager&, Arguments arguments) {
  std::u16string file;
  if (!getSheetPreview({0, indexOf(arguments[0])}, file)) return fail("there is no preview");
  // A chunk at a time, so that the probe's own memory tells what the preview took.
  return os::copyFile(file, os::toUtf16(arguments[1])) || fail("the preview cannot be copied");
}

// Copies an entry out through the package server, as an import does.
bool extract(MxKvMarkupManager& manager, Arguments arguments) {
  const MxKvMarkupSetRecord& set = manager.setAt(0);
  const host::PackageServer server;
  host::PackageReader* reader = server.reader();
  // The server opens the package by itself, with the path and password that the manager's set
  // holds. A negative answer from open() means failure; zero and above count as open.
  if (!reader || reader->open(set.path, set.password) < 0) return fail("the server cannot open it");
  const auto file = reader->extract(os::toUtf16(arguments[0]));
  // The entry is first extracted to a file of the reader's choosing, then copied to the path that
  // the user gave.
  return (file && os::copyFile(*file, os::toUtf16(arguments[1]))) ||
         fail("the entry cannot be extracted");
}

struct Command {
  std::string_view name;
  size_t argumentCount;  // After the package.
  // May index its arguments up to argumentCount without checking, because main() compares the
  // number of words before it calls.
  bool (*run)(MxKvMarkupManager&, Arguments);
};

constexpr Command kCommands[] = {
    {"list", 0, list}, {"set", 3, setStatus}, {"preview", 2, preview}, {"extract", 2, extract}};

bool runOn(const std::string& package, const Command& command, Arguments arguments,
           Console& console) {
  // Declared first so that the session ends last, after the module has been detached. Between
  // attach and detach the manager is fetched, used and destroyed, in that order.
  const host::Session session(console);
  onProcessEvent(host::kProcessAttach);
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  std::u16string password;
  // A password from the command line is not passed here: main() hands it to the console, which
  // gives it when the prompt asks.
  manager.openPackage(os::toUtf16(package), password);
  // Whether the package opened is read from the manager's sets. The outcome is stored because
  // `manager` must not be used after destroy().
  const bool done = !manager.sets.empty() && command.run(manager, arguments);
  MxKvMarkupManager::destroy();
  onProcessEvent(host::kProcessDetach);
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  Console console;
  // Taken off before the commands are matched, so that the pair does not count as arguments.
  if (words.size() >= 2 && words[words.size() - 2] == "--password") {
    console.passwords = {os::toUtf16(words.back())};
    words.resize(words.size() - 2);
  }
  for (const Command& command : kCommands) {
    // The 2 stands for the command and the package: "set PKG 0 1 3" has 2 + 3 = 5 words, and
    // subspan(2) hands on the last three.
    if (words.size() == 2 + command.argumentCount && words[0] == command.name) {
      return runOn(words[1], command, Arguments(words).subspan(2), console) ? 0 : 1;
    }
  }
  // Reached by an unknown command as well as by a known one with the wrong number of words.
  std::cerr << kUsage;
  return 1;
}
