#pragma once

#include "kwxutil/object_ref.h"
#include "kwxutil/string.h"

// Where the bytes of a new entry come from, and what the entry is to be called.

namespace KWXReader {
class KwxReader;
}

namespace KWXWriter {

class KwxResourceWriter;

// A handler may be written more than once; each time it reads its source afresh.
class ResourceHandler : public KWXUtil::RefCount {
 public:
  using String = KWXUtil::String;

  ResourceHandler(const String& role, const String& mime) : role_(role), mime_(mime) {}

  const String& getRole() const { return role_; }
  const String& getMime() const { return mime_; }
  const String& getTitle() const { return title_; }
  const String& getBaseName() const { return baseName_; }
  const String& getExtension() const { return extension_; }
  void setTitle(const String& title) { title_ = title; }
  void setBaseName(const String& baseName);
  void setExtension(const String& extension);

  // The entry's name within its section; empty when the section manager is to choose it. The
  // extension is appended to the base name unless it first occurs there at the very end.
  String fileName() const;
  // Whether that name came with the source, and not from the caller.
  bool keepsFileName() const { return !keptFileName_.empty(); }

  // True only when the whole source was read and written.
  [[nodiscard]] virtual bool writeContent(KwxResourceWriter& sink) = 0;

 protected:
  // Sets base name and extension from `name`, which stays the file name until either is changed.
  void keepFileName(std::string_view name);

 private:
  String role_;
  String mime_;
  String title_;
  String baseName_;
  String extension_;
  String keptFileName_;
};

// A file on disk. Its name is the title and gives the extension; there is no base name.
class FileResourceHandler final : public ResourceHandler {
 public:
  FileResourceHandler(const String& role, const String& mime, const String& path);

  bool writeContent(KwxResourceWriter& sink) override;

 private:
  String path_;
};

}  // namespace KWXWriter

namespace KWXAggregator {

// An entry of another package. It keeps what follows the first folder of its name; it has no title.
class KwxStreamResourceHandler final : public KWXWriter::ResourceHandler {
 public:
  // `reader` must be alive whenever the handler is written.
  KwxStreamResourceHandler(const String& entryName, const String& role,
                           KWXReader::KwxReader* reader, const String& mime);

  bool writeContent(KWXWriter::KwxResourceWriter& sink) override;

 private:
  String entryName_;
  KWXReader::KwxReader* reader_;
};

}  // namespace KWXAggregator
