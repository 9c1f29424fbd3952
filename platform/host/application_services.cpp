/*
 * Answers questions about the current document and keeps small pieces of process-wide state, the
 * sheet-set claim and the plot state, in the shared session state. Layout and file lookups go
 * through workingDatabase(), so they have to cope with no document being open.
 */
#include "host/application_services.h"

#include "host/session_state.h"
#include "os/environment.h"
#include "os/file.h"
#include "os/file_system.h"
#include "os/path.h"
#include "os/text.h"

namespace host {

MxDbDatabase* workingDatabase() {
  const MxApDocument* document = mxDocManagerPtr()->currentDocument();
  return document ? document->database() : nullptr;
}

std::u16string activeLayoutName() {
  const MxDbDatabase* database = workingDatabase();
  return database ? database->activeLayout().name() : u"";
}

Mrdx::ErrorStatus setCurrentLayout(std::u16string_view name) {
  MxDbDatabase* database = workingDatabase();
  if (!database) return Mrdx::ErrorStatus::NoDocument;
  MxDbLayout* layout = database->findLayout(name);
  if (!layout) return Mrdx::ErrorStatus::NotFound;
  database->setActiveLayout(*layout);
  return Mrdx::ErrorStatus::Ok;
}

// True only when the folder exists or could be made and both the write and the close succeeded.
// The line is stored as UTF-8, and the newline is added here.
bool appendToLog(std::u16string_view logName, std::u16string_view line) {
  const os::Path folder = os::joinPath(os::stateFolder(), u"meridax");
  if (!os::createFolders(folder)) return false;
  os::File log(os::joinPath(folder, logName), os::OpenMode::Append);
  return log.write(os::toUtf8(line) + '\n') && log.close();
}

}  // namespace host

std::u16string getQlectFullName() { return u"Meridax"; }

// The name as given wins over a file beside the drawing. For the second try just its file name is
// kept: "sets/a.kwx" with a drawing in /work is looked for as /work/a.kwx. A drawing without a
// file name has no folder to try.
std::optional<std::u16string> mxedFindFile(const std::u16string& name) {
  if (os::isFile(name)) return os::absolutePath(name);

  const MxDbDatabase* database = host::workingDatabase();
  if (!database || database->originalFileName().empty()) return std::nullopt;
  // The folder in which the system finds the drawing, whatever the drawing's name holds.
  const os::Path besideDrawing =
      os::joinPath(os::systemFolderOf(database->originalFileName()), os::fileNameOf(name));
  return os::isFile(besideDrawing) ? std::optional(besideDrawing) : std::nullopt;
}

// Only the guard whose claim succeeded frees the machinery; one that was refused must leave the
// holder's claim standing.
MxNqBlock::~MxNqBlock() {
  if (held_) host::state().sheetSetOperation = 0;
}

// In the shared state 0 means free, so an operation's number must not be 0. While 3 holds the
// claim, Lockup(5) gives 3 and changes nothing; a second call on the holding guard is refused
// likewise.
int MxNqBlock::Lockup(int operation) {
  int& holder = host::state().sheetSetOperation;
  if (holder != 0) return holder;
  holder = operation;
  held_ = true;
  return 0;
}

MxPlProcessPlotState mxplProcessPlotState() { return host::state().plotState; }

void mxplSetProcessPlotState(MxPlProcessPlotState state) { host::state().plotState = state; }

// Shows the message whatever the plot state is; checking that state is up to the caller.
void alertBackgroundPlotInProgress() {
  host::userInterface().showMessage(
      {.kind = host::Message::Kind::Stop,
       .title = std::u16string(host::kProductName),
       .text = u"A plot is running in the background. Try again when it has finished."});
}
