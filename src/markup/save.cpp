// Saving a markup set. The package is never written in place: a whole new one is made beside it,
// and takes its place only once it is on the disk.

#include <algorithm>

#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/package_rewrite.h"
#include "markup/resources.h"
#include "markup/set_record.h"
#include "markup/temp_file.h"
#include "os/file_system.h"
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
      .initialPath = host::isWebAddress(packagePath) ? u"" : os::Path(os::folderOf(packagePath)),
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

// A changed sheet that has no place in the package stays modified, and the answer is false.
bool writeBack(MxKvMarkupSetRecord& set, const std::u16string& destination) {
  const std::u16string source = host::localPath(set.path);
  const bool ownPackage = os::isSameFile(source, host::localPath(destination));
  const auto asRead = os::fileInfo(source);
  os::TemporaryFile output = stageFor(destination);
  std::vector<RewrittenSheet> rewritten;
  if (!output || rewritePackage(source, output.path(), set.password, set, rewritten) != 0 ||
      std::ranges::none_of(rewritten, [](const auto& each) { return each.written.has_value(); })) {
    return false;
  }
  // The lock binds only those who ask for it, and a rewrite takes a while.
  if (ownPackage && os::fileInfo(host::localPath(set.path)) != asRead) return false;
  set.unlockPackage();
  if (!replaceFile(std::move(output), destination)) return false;
  markSaved(rewritten, ownPackage);
  return !set.isModified();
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

  const bool saved = writeBack(*this, *destination);
  lockPackage();
  return saved || reportFailure(*destination);
}
