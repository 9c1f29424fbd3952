/*
 * Gets the path of a package or drawing from the user, by file dialog or at the command prompt,
 * and checks the choice. The dialog derives a folder from the incoming `path`, while the prompt
 * overwrites it. A package must exist, and a read-only one needs the user's consent unless its set
 * is already open. The prompt can hand over to the dialog, but not the other way round.
 */
#include "markup/choose_file.h"

#include "host/command_line.h"
#include "host/companions/project_service.h"
#include "host/editor.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/host_state.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "markup/settings.h"
#include "os/environment.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

// Kept in lower case, because it is compared with the lowered path.
constexpr std::u16string_view kPackageExtension = u".kwx";

host::FileFilter navFilter(StringId description, std::u16string pattern) {
  return {loadResourceString(description), std::move(pattern)};
}

host::FileDialog openDialog(BrowseMode mode, const std::u16string& folder) {
  host::FileDialog dialog{.allowAddresses = true, .preview = true};
  if (mode == BrowseMode::Package) {
    dialog.caption = loadResourceString(StringId::OpenPackageCaption);
    dialog.name = u"MxKv:Open KWX";
    dialog.filters = {navFilter(StringId::PackageFilter, u"*.kwx")};
  } else {
    dialog.caption = loadResourceString(StringId::OpenDrawingCaption);
    dialog.name = u"MxKv:Open ZRG";
    dialog.filters = {navFilter(StringId::DrawingFilter, u"*.zrg"),
                      navFilter(StringId::GeneralFilter, u"*.vlt"),
                      navFilter(StringId::StandardsFilter, u"*.zrs"),
                      navFilter(StringId::TemplateFilter, u"*.zrt")};
  }
  // The dialog's name must be set by now, since the initial directory is looked up under it.
  if (!readDialogInitialDirectory(dialog.initialPath, dialog.name) || dialog.initialPath.empty()) {
    dialog.initialPath = initialFolder();
  } else if (os::isFolder(folder)) {
    dialog.initialPath = folder;
  }
  return dialog;
}

// Tells the user when it is. Opening such a package selects its set.
bool reportIfAlreadyOpen(const std::u16string& path) {
  int index = kNoIndex;
  if (!MxKvMarkupManager::get().findOpenSet(path, index)) return false;
  showAlert(Alert::PackageAlreadyOpen, path);
  return true;
}

// The order matters: a package that is already open is accepted without a question or a lock, and
// a read-only one is left to the user's answer, also without a lock.
bool acceptChosenPackage(const std::u16string& path) {
  if (reportIfAlreadyOpen(path)) return true;
  if (isReadOnlyFile(path)) return showAlert(Alert::OpenReadOnly, path);
  host::lockProjectFile(path);
  return true;
}

// Removes every quote at either end, so an answer made of quotes alone becomes empty.
std::u16string withoutQuotes(std::u16string_view text) {
  while (text.starts_with(u'"')) text.remove_prefix(1);
  while (text.ends_with(u'"')) text.remove_suffix(1);
  return std::u16string(text);
}

enum class Verdict { Accept, AskAgain, Cancel };

Verdict judgeTypedPackage(const std::u16string& path) {
  if (!fileExists(path)) {
    mxutPrintf(formatResourceString(StringId::PromptFileMissing, {path}));
    return Verdict::AskAgain;
  }
  // Testing for an open set first spares the user the read-only question for it.
  if (reportIfAlreadyOpen(path) || !isReadOnlyFile(path)) return Verdict::Accept;

  const auto answer = mxedGetKword(formatResourceString(StringId::PromptReadOnly, {path}),
                                   loadResourceString(StringId::YesNoKeywords));
  if (!answer) return Verdict::Cancel;
  // Only an answer that begins with n refuses the file, and it leads back to the path prompt
  // instead of ending it.
  return os::toLower(*answer).starts_with(u'n') ? Verdict::AskAgain : Verdict::Accept;
}

}  // namespace

bool choosePackagePath(std::u16string& path) {
  if (mxedGetVar(host::variable::kFileDialogs) == 0 || isScriptActive()) {
    return promptForPackage(path);
  }
  return browseForFile(path, BrowseMode::Package);
}

bool browseForFile(std::u16string& path, BrowseMode mode) {
  // Cuts the path down to its folder. After a cancelled dialog it stays that way, so callers must
  // go by the result and not by `path`.
  path.resize(os::systemFolderOf(path).size());
  const auto chosen = host::runFileDialog(openDialog(mode, path));
  if (!chosen) return false;
  path = *chosen;
  if (!fileExists(path)) {
    showAlert(mode == BrowseMode::Package ? Alert::NoFileChosen : Alert::PackageMissing, path);
    return false;
  }
  // A drawing needs only to exist; the checks for open sets and read-only files, and the lock, are
  // for packages.
  return mode == BrowseMode::Drawing || acceptChosenPackage(path);
}

bool promptForPackage(std::u16string& path) {
  host::focusFrame();
  Verdict verdict = Verdict::AskAgain;
  while (verdict == Verdict::AskAgain) {
    const auto answer = mxedGetString(loadResourceString(StringId::PackagePrompt));
    // Leaves the verdict at AskAgain, which counts as a refusal below and clears the path.
    if (!answer) break;
    path = withoutQuotes(*answer);
    // Has to come before the extension is added, which would turn the tilde into "~.kwx".
    if (path == u"~") return browseForFile(path, BrowseMode::Package);
    // "plan" becomes "plan.kwx" and "plan.zrg" becomes "plan.zrg.kwx", while "Plan.KWX" stays as
    // typed.
    if (!os::toLower(path).ends_with(kPackageExtension)) path += kPackageExtension;
    // Taken in this process's folder, and so named from here on.
    path = host::wholePath(path);
    verdict = judgeTypedPackage(path);
  }
  if (verdict != Verdict::Accept) path.clear();
  mxedPostCommandPrompt();
  return verdict == Verdict::Accept;
}

// Not a mere lookup: a documents folder that does not exist yet is created, and the answer is
// empty if that fails. The template path, used when there is no documents folder, is returned
// without being created.
std::u16string initialFolder() {
  std::u16string folder = os::documentsFolder();
  if (folder.empty()) {
    readSheetSetTemplatePath(folder);
    return folder;
  }
  return createFolderPath(folder) ? folder : u"";
}

bool createFolderPath(const std::u16string& path) { return os::createFolders(path); }
