/*
 * Copies a sheet's thumbnail into a temporary file and hands out that file's path.
 * `getSheetPreview` turns a selection into package, sheet and password; `getPreviewFile` builds a
 * key from them and asks the cache. On a miss, `storeSheetThumbnail` chooses the reader by file
 * type and has the cache write the bytes. The cache sits in the module's shared state, so a new
 * preview replaces the one before it.
 */
#include "markup/sheet_preview.h"

#include <functional>

#include "host/companions/package_server.h"
#include "host/internet_proxy.h"
#include "kwxarchive/package_header.h"
#include "markup/file_checks.h"
#include "markup/manager.h"
#include "markup/module_state.h"
#include "markup/thumbnail.h"
#include "os/file_system.h"
#include "os/temporary.h"

namespace {

constexpr std::u16string_view kPreviewFileName = u"Thumbnail01.tmp";

// A package's thumbnail goes to the file a chunk at a time. One larger than any real thumbnail
// gives no preview, and is read no further than the limit. Nothing of the cache changes unless
// there is a thumbnail to copy.
bool storeSheetThumbnail(const PreviewKey& key, const std::u16string& path,
                         const std::u16string& password, const std::u16string& sheetName) {
  PreviewCache& cache = moduleState().preview;
  const auto type = KWXReader::classifyFile(path);
  if (!type) return false;
  if (*type == KWXReader::FileType::Package) {
    return copyPackageThumbnail(path, password, sheetName, [&](IStream& thumbnail) {
      return cache.store(key, [&](os::File& file) {
        const auto write = [&](std::string_view bytes) { return file.write(bytes); };
        return succeeded(os::copyStream(thumbnail, os::limitedTo(host::kThumbnailLimit, write)));
      });
    });
  }
  const auto bytes = readStreamThumbnail(path);
  return bytes && cache.store(key, [&](os::File& file) { return file.write(*bytes); });
}

}  // namespace

bool PreviewCache::holds(const PreviewKey& key) const {
  // A cleared cache has a default key. Refusing empty names keeps a request without package or
  // sheet from matching it.
  return !key.package.empty() && !key.sheet.empty() && key == key_;
}

bool PreviewCache::store(const PreviewKey& key, const std::function<bool(os::File&)>& write) {
  // The key is forgotten before the file is touched, so a failure further down leaves a cache that
  // holds nothing, not an old key beside a missing or partial file.
  clear();
  const os::Path folder = os::temporaryFolder();
  if (folder.empty()) return false;
  previewFile_ = os::joinPath(folder, kPreviewFileName);
  // Declared before `file`, and so destroyed after it: on an early return the file is closed
  // before its owner lets go of it.
  os::TemporaryFile written = os::TemporaryFile::adopt(previewFile_);
  os::File file(previewFile_, os::OpenMode::CreateNew);
  // Closing is checked too, as a write error may show up only then.
  if (!write(file) || !file.close()) return false;
  static_cast<void>(written.release());
  // Set last, once the file is complete, because `holds` goes by the key alone and does not look
  // at the file.
  key_ = key;
  return true;
}

void PreviewCache::clear() {
  key_ = {};
  os::removeFile(previewFile_);
}

bool getSheetPreview(const MxKvSelectionPath& path, std::u16string& file) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  const MxKvSheetRecord* sheet = manager.findSheet(path);
  if (!sheet) return false;
  const MxKvMarkupSetRecord& set = manager.setAt(path.set);
  return fileExists(set.path) && getPreviewFile(set.path, sheet->name, set.password, file);
}

bool getPreviewFile(const std::u16string& packagePath, const std::u16string& sheetName,
                    const std::u16string& password, std::u16string& file) {
  const std::u16string local = host::localPath(packagePath);
  // The package is named as the caller gave it, but the file information is that of the local
  // copy, so a package that has changed under the same name misses the cache.
  const PreviewKey key{packagePath, os::fileInfo(local), sheetName};
  PreviewCache& cache = moduleState().preview;
  if (!cache.holds(key) && !storeSheetThumbnail(key, local, password, sheetName)) return false;
  file = cache.previewFile();
  return true;
}
