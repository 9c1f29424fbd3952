// Saving a markup set. The package is never written in place: a whole new one is made beside it,
// and takes its place only once it is on the disk.

#include <algorithm>

#include "host/companions/password_prompt.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "kwxarchive/password_check.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/package_read_back.h"
#include "markup/package_rewrite.h"
#include "markup/resources.h"
#include "markup/set_record.h"
#include "markup/temp_file.h"
#include "os/file_system.h"
#include "os/quit_signals.h"
#include "os/replace.h"

namespace {

// Refuses, among others, the package of any open set.
bool acceptSaveName(const std::u16string& path) {
  if (!isReadOnlyFile(path)) return true;
  showAlert(Alert::SaveTargetInUse, path);
  return false;
}

// The dialog starts in the package's folder, unless that is remote.
std::optional<std::u16string> askSavePath(const std::u16string& packagePath) {
  return host::runFileDialog({
      .kind = host::FileDialog::Kind::Save,
      .caption = loadResourceString(StringId::SaveAsCaption),
      .name = u"MxKv:KwxSaveAs",
      .filters = {{loadResourceString(StringId::GeneralFilter), u"*.kwx"}},
      .initialPath =
          host::isWebAddress(packagePath) ? u"" : os::Path(os::systemFolderOf(packagePath)),
      .acceptName = acceptSaveName,
  });
}

os::TemporaryFile stageFor(const std::u16string& destination) {
  return host::isWebAddress(destination) ? createMarkupTempFile()
                                         : os::stageBeside(destination, kMarkupTempPrefix);
}

bool replaceFile(os::TemporaryFile finished, const std::u16string& destination) {
  if (host::isWebAddress(destination)) {
    std::u16string local = finished.path();
    return CProxyInet::GetProxyInet()->TransferFile(destination, local,
                                                    CProxyInet::Transfer::Upload);
  }
  if (!os::replaceFile(finished.path(), destination)) return false;
  finished.release();
  return true;
}

void markSaved(const std::vector<RewrittenSheet>& rewritten, bool inOwnPackage) {
  for (const auto& [sheet, source, written] : rewritten) {
    if (inOwnPackage) sheet->setSectionLocation(source);
    if (!written) continue;
    if (inOwnPackage) sheet->definitionStamp = written;
    sheet->clearModified();
    sheet->savedOnlyInCopy = !inOwnPackage;
  }
}

enum class Outcome {
  Saved,
  Failed,         // For the user to hear of.
  NeedsPassword,  // The package encrypts entries that the password does not open.
  Refused,        // The user has heard why nothing was saved.
};

// A changed sheet that has no place in the package stays modified, and the save fails.
Outcome writeBack(MxKvMarkupSetRecord& set, const std::u16string& destination,
                  const std::u16string& password) {
  const std::u16string source = host::localPath(set.path);
  const bool ownPackage = os::isSameFile(source, host::localPath(destination));
  const auto asRead = os::fileInfo(source);
  os::TemporaryFile output = stageFor(destination);
  if (!output) return Outcome::Failed;
  const os::UnfinishedFile unfinished(output.path());
  std::vector<RewrittenSheet> rewritten;
  const int result = rewritePackage(source, output.path(), password, set, rewritten);
  if (result == kRewriteNeedsPassword) return Outcome::NeedsPassword;
  if (result == kRewriteTooLarge) {
    showTooLargeToSaveNotice(set.path);
    return Outcome::Refused;
  }
  if (host::PackageReader::isUnreadForm(result)) {
    showUnreadFormNotice(result, set.path, Occasion::Save);
    return Outcome::Refused;
  }
  if (result != 0 ||
      std::ranges::none_of(rewritten, [](const auto& each) { return each.written.has_value(); })) {
    return Outcome::Failed;
  }
  if (const ReadBack read = readPackageBack(output.path(), password, rewritten);
      read != ReadBack::Reads) {
    if (read == ReadBack::Failed) return Outcome::Failed;
    showTooLargeToSaveNotice(set.path);
    return Outcome::Refused;
  }
  // The lock binds only those who ask for it, and a rewrite takes a while.
  if (ownPackage && os::fileInfo(host::localPath(set.path)) != asRead) return Outcome::Failed;
  set.unlockPackage();
  if (!replaceFile(std::move(output), destination)) return Outcome::Failed;
  markSaved(rewritten, ownPackage);
  return set.isModified() ? Outcome::Failed : Outcome::Saved;
}

// An open reads only some entries, so a package that encrypts only others opens without its
// password. The save asks for it as the open does, until one opens those entries, and writes every
// entry encrypted with it.
Outcome writeBackWithPassword(MxKvMarkupSetRecord& set, const std::u16string& destination) {
  const KWXUtil::String source(host::localPath(set.path));
  std::u16string entered = set.password;
  do {
    if (!host::askPackagePassword(set.path, entered)) {
      showSaveWithoutPasswordNotice(set.path);
      return Outcome::Refused;
    }
  } while (KWXReader::passwordOpensPackage(source, KWXUtil::String(entered)) == false);
  const Outcome outcome = writeBack(set, destination, entered);
  if (outcome == Outcome::NeedsPassword) {
    showSaveWithoutPasswordNotice(set.path);
    return Outcome::Refused;
  }
  if (outcome == Outcome::Saved) set.password = entered;
  return outcome;
}

Outcome save(MxKvMarkupSetRecord& set, const std::u16string& destination) {
  const Outcome outcome = writeBack(set, destination, set.password);
  return outcome == Outcome::NeedsPassword ? writeBackWithPassword(set, destination) : outcome;
}

bool reportFailure(const std::u16string& path) {
  showAlert(Alert::SaveFailed, path);
  return false;
}

}  // namespace

bool MxKvMarkupSetRecord::saveToPackage() {
  if (!fileExists(path)) return reportFailure(path);
  if (!isModified()) return true;

  std::optional<std::u16string> destination = path;
  if (readOnly) {
    destination = showAlert(Alert::SaveReadOnly, path) ? askSavePath(path) : std::nullopt;
  }
  if (!destination) return true;

  const Outcome outcome = save(*this, *destination);
  lockPackage();
  if (outcome == Outcome::Failed) return reportFailure(*destination);
  return outcome == Outcome::Saved;
}
