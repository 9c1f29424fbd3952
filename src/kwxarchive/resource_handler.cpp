/*
 * Names the sources of new entries and feeds their bytes to a sink. A name copied from another
 * package is held whole until a caller changes its base or extension; otherwise the name is joined
 * from those two parts. A file on disk sets no base name, so the section manager chooses its entry
 * name.
 */
#include "kwxarchive/resource_handler.h"

#include "kwxarchive/kwx_reader.h"
#include "kwxarchive/resource_writer.h"
#include "kwxutil/file_istream.h"

namespace KWXWriter {

void ResourceHandler::setBaseName(const String& baseName) {
  baseName_ = baseName;
  keptFileName_.clear();
}

void ResourceHandler::setExtension(const String& extension) {
  extension_ = extension;
  keptFileName_.clear();
}

// The whole name is held beside its parts because splitting loses detail: "a." gives base "a" and
// no extension, and joining those would drop the dot. Without a dot, all of it is the base name.
void ResourceHandler::keepFileName(std::string_view name) {
  const size_t dot = name.rfind('.');
  baseName_ = String(name.substr(0, dot));
  extension_ = dot == name.npos ? String() : String(name.substr(dot + 1));
  keptFileName_ = String(name);
}

KWXUtil::String ResourceHandler::fileName() const {
  if (!keptFileName_.empty()) return keptFileName_;
  if (baseName_.empty() || extension_.empty()) return baseName_;
  const std::string_view base = baseName_.utf8View();
  const std::string_view extension = extension_.utf8View();
  // For "page.xml" and "xml" the match is at 5, and 5 + 3 is the length 8, so nothing is appended.
  const size_t first = base.find(extension);
  if (first != base.npos && first + extension.size() == base.size()) return baseName_;
  return baseName_ + "." + extension_;
}

FileResourceHandler::FileResourceHandler(const String& role, const String& mime, const String& path)
    : ResourceHandler(role, mime), path_(path) {
  const std::u16string_view name = os::fileNameOf(path_.wideView());
  setTitle(String(name));
  const size_t dot = name.rfind(u'.');
  if (dot != name.npos) setExtension(String(name.substr(dot + 1)));
}

bool FileResourceHandler::writeContent(KwxResourceWriter& sink) {
  const os::StreamPtr file(KWXUtil::FileIStream::create(path_, KWXUtil::FileIStream::kRead));
  return sink.copyFrom(*file);
}

}  // namespace KWXWriter

namespace KWXAggregator {

KwxStreamResourceHandler::KwxStreamResourceHandler(const String& entryName, const String& role,
                                                   KWXReader::KwxReader* reader, const String& mime)
    : ResourceHandler(role, mime), entryName_(entryName), reader_(reader) {
  const std::string_view name = entryName_.utf8View();
  // The search starts at 1 so that a leading separator does not count as the folder's end.
  // "s1\img\a.png" keeps "img\a.png".
  const size_t separator = name.find_first_of("\\/", 1);
  keepFileName(separator == name.npos ? name : name.substr(separator + 1));
}

bool KwxStreamResourceHandler::writeContent(KWXWriter::KwxResourceWriter& sink) {
  // Deflating again would cost several times as much as all the rest of a copy.
  if (auto content = reader_->readDeflated(entryName_))
    return sink.writeDeflated(std::move(*content));
  os::StreamPtr entry;
  // A failed open answers false, so the caller can still close the entry it opened.
  if (KWX::catchResult([&] { entry = reader_->getStream(entryName_); }).failed()) return false;
  return sink.copyFrom(*entry);
}

}  // namespace KWXAggregator
