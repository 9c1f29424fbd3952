#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kwxarchive/kwx_reader.h"
#include "kwxarchive/kwx_writer.h"
#include "kwxefolio/efolio_section_manager.h"

// Packages for tests: made from plain entries, read back as plain entries, or being written.
namespace support {

// Names with their bytes.
using Entries = std::vector<std::pair<std::string, std::string>>;

// Picks entries by name.
using EntryFilter = std::function<bool(const std::string& name)>;

// Writes exactly these entries behind a package header. With a password, the entries that
// `encrypted` picks are encrypted, or all of them when it is empty. Throws when that fails.
KWXUtil::String writeArchive(os::PathView path, const Entries& entries,
                             std::string_view password = "", const EntryFilter& encrypted = {});

// The names as stored, in order.
std::vector<std::string> entryNames(const KWXUtil::String& path);
// Every entry in order, as its reader gives it. Throws the `KwxResult` of a read that fails.
Entries readEntries(const KWXUtil::String& path, const KWXUtil::String& password = {});

// Reads to the end, `chunk` bytes at a time. Throws the `KwxResult` of a read that fails.
std::string readAll(IStream& stream, uint32_t chunk = 64 * 1024);
std::string readEntry(KWXReader::KwxReader& reader, const KWXUtil::String& entryName);

struct TocEntry {
  std::string href;
  std::string role = "preview";
};

// Pieces of a manifest. All sections have the source "drawing"; `rest` follows the sections.
std::string sectionXml(const std::string& type, const std::string& name,
                       const std::vector<TocEntry>& toc);
std::string manifestXml(const std::string& sections, const std::string& properties = "",
                        const std::string& rest = "");

// A package that is being written, with its section manager.
struct NewPackage {
  explicit NewPackage(os::PathView itsPath, const KWXUtil::String& password = {})
      : path(itsPath), writer(path, &sections, {}, nullptr, password) {}

  KWXUtil::String path;
  KWXEFolio::EFolioSectionManager sections{"vendor", "product", "1", "packager", "2"};
  KWXWriter::KwxWriter writer;
};

}  // namespace support
