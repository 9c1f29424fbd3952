/*
 * Turns lists of names and bytes into package files and back, and builds the manifest text to put
 * in them. Writing and listing names work directly on the zip layer, while the content is read
 * through a KwxReader. readEntries joins the two: it takes the names from entryNames and fetches
 * each one's bytes with readEntry, which drains the stream through readAll. Failures that these
 * functions detect are thrown, so a test can use the results directly.
 */
#include "support/archive/packages.h"

#include <stdexcept>

#include "kwxarchive/zip/zip_reader.h"

namespace support {

KWXUtil::String writeArchive(os::PathView path, const Entries& entries, std::string_view password,
                             const EntryFilter& encrypted) {
  const auto zip = KWXZip::ZipWriter::open(path, KWXZip::kFirstPackageVersion);
  // Once this is false, the && below skips all further entries, and a null `zip` is never used.
  bool written = zip != nullptr;
  for (const auto& [name, bytes] : entries) {
    // An empty filter is tested first, because calling an empty std::function throws.
    const std::string_view key = !encrypted || encrypted(name) ? password : "";
    written = written && zip->openEntry(name, key) == KWXZip::kOk &&
              zip->writeEntry({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}) ==
                  KWXZip::kOk;
  }
  if (!written || zip->close() != KWXZip::kOk) throw std::runtime_error("cannot write an archive");
  return KWXUtil::String(path);
}

std::vector<std::string> entryNames(const KWXUtil::String& path) {
  const auto zip = KWXZip::ZipReader::open(path.wideView());
  if (!zip) throw std::runtime_error("not an archive");
  std::vector<std::string> names;
  for (auto status = zip->goToFirstEntry(); status == KWXZip::kOk; status = zip->goToNextEntry()) {
    names.emplace_back(zip->entryName());
  }
  return names;
}

Entries readEntries(const KWXUtil::String& path, const KWXUtil::String& password) {
  KWXReader::KwxReader reader(path, password);
  Entries entries;
  for (std::string& name : entryNames(path)) {
    // The bytes are fetched before the name is moved from.
    std::string bytes = readEntry(reader, KWXUtil::String(name));
    entries.emplace_back(std::move(name), std::move(bytes));
  }
  return entries;
}

std::string readAll(IStream& stream, uint32_t chunk) {
  std::string bytes;
  std::string block(chunk, '\0');
  uint32_t count = 0;
  // Only a read of zero bytes ends the loop, since a stream may give less than was asked for.
  // `chunk` must be above zero, or the first read would already look like the end.
  do {
    const KWX::KwxResult result(stream.Read(block.data(), chunk, &count));
    if (result.failed()) throw result;
    bytes.append(block, 0, count);
  } while (count > 0);
  return bytes;
}

std::string readEntry(KWXReader::KwxReader& reader, const KWXUtil::String& entryName) {
  return readAll(*reader.getStream(entryName));
}

// The arguments go in as they stand, so a quote or an ampersand in them must already be escaped.
std::string sectionXml(const std::string& type, const std::string& name,
                       const std::vector<TocEntry>& toc) {
  std::string xml =
      "<Section type='" + type + "' name='" + name + "'><Source href='drawing'/><Toc>";
  for (const auto& [href, role] : toc) {
    xml += "<Resource role='" + role + "' mime='m' href='" + href + "'/>";
  }
  return xml + "</Toc></Section>";
}

// `sections` takes whole Section elements, such as several results of sectionXml joined together.
std::string manifestXml(const std::string& sections, const std::string& properties,
                        const std::string& rest) {
  return "<Manifest version='6.0' objectId='M'><Interfaces><Interface objectId='I' name='n' "
         "href='h'/></Interfaces><Properties>" +
         properties + "</Properties><Sections>" + sections + "</Sections>" + rest + "</Manifest>";
}

}  // namespace support
