#include "kwxarchive/extraction_folder.h"

#include "kwxutil/kwx_result.h"
#include "os/debug_output.h"
#include "os/file_system.h"
#include "os/temporary.h"
#include "os/text.h"

namespace KWXReader {
namespace {

using KWX::KwxResult;

// Short enough for a file name even at three bytes a unit.
constexpr size_t kMaxExtensionLength = 64;

// With its full stop; empty when there is none that a file name could hold.
std::u16string_view extensionOf(std::u16string_view entryName) {
  const std::u16string_view name = os::fileNameOf(entryName);
  const size_t dot = name.rfind(u'.');
  if (dot == name.npos || name.size() - dot > kMaxExtensionLength) return {};
  return name.substr(dot);
}

void reportIfLeft(const os::Path& path) {
  if (os::exists(path)) os::debugOutput(u"Unable to delete file \"" + path + u"\"\n");
}

}  // namespace

ExtractionFolder::~ExtractionFolder() {
  if (folder_.empty()) return;
  for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
    if (!os::removeFile(*file)) reportIfLeft(*file);
  }
  if (!os::removeFolder(folder_)) reportIfLeft(folder_);
}

os::Path ExtractionFolder::createFileFor(std::u16string_view entryName) {
  if (folder_.empty()) folder_ = os::createTemporaryFolder(u"kwx");
  if (folder_.empty()) throw KwxResult(KwxResult::ExtractionFolderFailed);

  os::Path path = os::joinPath(folder_, os::toDecimal(std::ssize(files_)));
  path += extensionOf(entryName);
  if (!os::File(path, os::OpenMode::CreateNew).isOpen()) {
    throw KwxResult(KwxResult::NoTemporaryName);
  }
  files_.push_back(path);
  return path;
}

}  // namespace KWXReader
