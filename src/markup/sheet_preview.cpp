#include "markup/sheet_preview.h"

#include <functional>

#include "host/companions/package_server.h"
#include "host/internet_proxy.h"
#include "kwxarchive/package_header.h"
#include "markup/file_checks.h"
#include "markup/manager.h"
#include "markup/thumbnail.h"
#include "os/file_system.h"
#include "os/temporary.h"

namespace {

constexpr std::u16string_view kPreviewFileName = u"Thumbnail01.tmp";

// Whose picture a preview is. Another package may come to lie under the same path.
struct PreviewKey {
  std::u16string package;
  std::optional<os::FileInfo> packageFile;
  std::u16string sheet;

  bool operator==(const PreviewKey&) const = default;
};

// The preview file, and whose picture it holds. The file goes when the module is unloaded.
class PreviewCache {
 public:
  ~PreviewCache() { clear(); }

  const std::u16string& previewFile() const { return previewFile_; }

  bool holds(const PreviewKey& key) const {
    return !key.package.empty() && !key.sheet.empty() && key == key_;
  }

  // `write` fills the new preview file. Whatever it leaves half written, even when it throws, is
  // removed, so that no file stands for a picture that it holds only in part.
  bool store(const PreviewKey& key, const std::function<bool(os::File&)>& write) {
    clear();
    const os::Path folder = os::temporaryFolder();
    if (folder.empty()) return false;
    previewFile_ = os::joinPath(folder, kPreviewFileName);
    os::TemporaryFile written = os::TemporaryFile::adopt(previewFile_);
    os::File file(previewFile_, os::OpenMode::CreateNew);
    if (!write(file) || !file.close()) return false;
    static_cast<void>(written.release());
    key_ = key;
    return true;
  }

 private:
  void clear() {
    key_ = {};
    os::removeFile(previewFile_);
  }

  std::u16string previewFile_;
  PreviewKey key_;
};

PreviewCache cache;

// A package's thumbnail goes to the file a chunk at a time. One larger than any real thumbnail
// gives no preview, and is read no further than the limit. Nothing of the cache changes unless
// there is a thumbnail to copy.
bool storeSheetThumbnail(const PreviewKey& key, const std::u16string& path,
                         const std::u16string& password, const std::u16string& sheetName) {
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
  const PreviewKey key{packagePath, os::fileInfo(local), sheetName};
  if (!cache.holds(key) && !storeSheetThumbnail(key, local, password, sheetName)) return false;
  file = cache.previewFile();
  return true;
}
