#include "host/user_interface.h"

#include "host/application_services.h"
#include "host/internet_proxy.h"
#include "host/registry.h"
#include "os/path.h"
#include "os/shown_text.h"

namespace host {

std::optional<std::u16string> runFileDialog(FileDialog dialog) {
  const auto key = dialogKey(dialog.name);
  if (key && dialog.initialPath.empty()) {
    dialog.initialPath = registry().readText(*key, kDialogFolderValue).value_or(u"");
  }
  auto chosen = userInterface().chooseFile(dialog);
  if (!chosen || chosen->empty()) return chosen;
  // A relative name would be taken in the process's folder, which a later start may not share; from
  // here on the file is known by a name that holds wherever the process runs.
  *chosen = wholePath(*chosen);
  if (key && !isWebAddress(*chosen)) {
    registry().writeText(*key, kDialogFolderValue, os::systemFolderOf(*chosen));
  }
  return chosen;
}

void focusFrame() {
  if (Frame* frame = mxedGetMrdxFrame()) frame->takeFocus();
}

}  // namespace host

namespace {

void inform(const std::u16string& text) {
  host::userInterface().showMessage({.title = std::u16string(host::kProductName), .text = text});
}

}  // namespace

host::Frame* mxedGetMrdxFrame() { return host::userInterface().frame(); }

void ShowKwxViewer(std::u16string_view packagePath) {
  inform(std::u16string(u"This host has no package viewer, so it cannot show this package:\n\n")
             .append(packagePath));
}

void ShowKwxSheet(std::u16string_view packagePath, std::u16string_view sheet) {
  inform(u"This host has no package viewer, so it cannot show the sheet \"" + os::shownText(sheet) +
         u"\" of this package:\n\n" + std::u16string(packagePath));
}

void mxedHelp(std::u16string_view topic) {
  inform(u"This host has no help pages, so it cannot show the topic \"" + std::u16string(topic) +
         u"\".");
}
