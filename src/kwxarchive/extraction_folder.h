#pragma once

#include <vector>

#include "os/path.h"

namespace KWXReader {

// A private folder for extracted entries. It is made on first use and removed with its owner.
class ExtractionFolder {
 public:
  ExtractionFolder() = default;
  ExtractionFolder(const ExtractionFolder&) = delete;
  ExtractionFolder& operator=(const ExtractionFolder&) = delete;
  ~ExtractionFolder();

  // Creates a new empty file. Of `entryName`, which comes from outside, only the extension is used.
  // Throws `ExtractionFolderFailed` or `NoTemporaryName`.
  os::Path createFileFor(std::u16string_view entryName);

 private:
  os::Path folder_;
  std::vector<os::Path> files_;
};

}  // namespace KWXReader
