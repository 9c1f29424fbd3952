#include "markup/sheet_preview.h"

#include <array>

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

  bool store(const PreviewKey& key, std::string_view bytes) {
    clear();
    const os::Path folder = os::temporaryFolder();
    if (folder.empty()) return false;
    previewFile_ = os::joinPath(folder, kPreviewFileName);
    os::File file(previewFile_, os::OpenMode::CreateNew);
    if (!file.write(bytes) || !file.close()) return false;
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

std::optional<std::string> readSheetThumbnail(const std::u16string& path,
                                              const std::u16string& password,
                                              const std::u16string& sheetName) {
  std::array<uint8_t, KWXZip::kPackageHeaderSize> header{};
  if (os::File(path, os::OpenMode::Read).read(header.data(), header.size()) != header.size()) {
    return std::nullopt;
  }
  int32_t version = 0;
  return KWXReader::classifyHeader(header, version) == KWXReader::FileType::Package
             ? readPackageThumbnail(path, password, sheetName)
             : readStreamThumbnail(path);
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
  if (!cache.holds(key)) {
    const auto bytes = readSheetThumbnail(local, password, sheetName);
    if (!bytes || !cache.store(key, *bytes)) return false;
  }
  file = cache.previewFile();
  return true;
}
