/*
 * Answers questions about the host by asking it anew on each call; nothing is cached here, so an
 * answer holds only for the moment it is given.
 */
#include "markup/host_state.h"

#include "host/application_services.h"
#include "host/documents.h"
#include "host/editor.h"

namespace variable = host::variable;

// Gives 0 when the host returns no value.
int currentViewportNumber() { return mxedGetVar(variable::kCurrentViewport).value_or(0); }

bool isViewportInLayout() {
  return mxedGetVar(variable::kTileMode) == 0 &&
         currentViewportNumber() != MxDbLayout::kPaperViewport;
}

bool isSdi() { return mxedGetVar(variable::kSingleDocument) != 0; }

bool isCommandActive() { return mxedGetVar(variable::kCommandActive).value_or(0) != 0; }

bool isCurrentCommand(std::u16string_view name) {
  return mxedGetTextVar(variable::kCommandNames) == name;
}

bool isScriptActive() {
  // One of the two bits is enough: 5 & 0x24 is 4 and counts, while 1 & 0x24 is 0 and does not.
  constexpr int kScriptOrProgram = 0x24;
  return (mxedGetVar(variable::kCommandActive).value_or(0) & kScriptOrProgram) != 0;
}

bool cancelActiveCommand() {
  if (!isCommandActive()) return true;
  MxApDocManager& documents = *mxDocManagerPtr();
  // Sends three Ctrl+C characters to the current document. A busy document counts as success too,
  // so true does not prove that the command has ended.
  const auto status = documents.sendStringToExecute(documents.currentDocument(), u"\x03\x03\x03");
  return status == Mrdx::ErrorStatus::Ok || status == Mrdx::ErrorStatus::DocumentBusy;
}

std::u16string activeLayoutName() { return host::activeLayoutName(); }

std::u16string workingDrawingFile() {
  const MxDbDatabase* database = host::workingDatabase();
  return database ? database->originalFileName() : u"";
}
