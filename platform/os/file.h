#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "os/path.h"

namespace os {

enum class OpenMode {
  Read,
  // Reading, while every open for writing through this layer fails, in any process.
  ReadDenyingWrite,
  // Reading and writing a file that exists.
  Update,
  // Reading and writing a file that is created, or emptied when it exists.
  Create,
  // Reading and writing a new file for its owner alone. Fails when the name is taken.
  CreateNew,
  // Writing at the end of a file that is created when it is missing.
  Append,
};

enum class SeekOrigin { Start, Current, End };

// An open file. Nothing is buffered: a write that answers true has reached the system.
//
// Every operation on a file that is not open fails.
class File {
 public:
  File() = default;
  // Only regular files and devices open: a folder or a pipe does not.
  File(PathView path, OpenMode mode);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  // Closes without a word; a writer calls `close` itself.
  ~File();

  bool isOpen() const { return descriptor_ >= 0; }
  const Path& path() const { return path_; }

  // The number of bytes read, which is less than `size` only at the end of the file.
  [[nodiscard]] std::optional<size_t> read(void* buffer, size_t size);
  // The same from `offset`, leaving the position alone.
  [[nodiscard]] std::optional<size_t> readAt(uint64_t offset, void* buffer, size_t size) const;

  // True when every byte was written.
  [[nodiscard]] bool write(const void* bytes, size_t size);
  [[nodiscard]] bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
  [[nodiscard]] bool writeAt(uint64_t offset, const void* bytes, size_t size);

  // The new position.
  [[nodiscard]] std::optional<uint64_t> seek(int64_t offset, SeekOrigin origin);
  [[nodiscard]] std::optional<uint64_t> size() const;

  // Returns once the file's bytes are on the disk.
  [[nodiscard]] bool sync();
  // The file is closed whatever the answer.
  [[nodiscard]] bool close();

 private:
  bool settleAccess(OpenMode mode);

  int descriptor_ = -1;
  bool writable_ = false;
  Path path_;
};

}  // namespace os
