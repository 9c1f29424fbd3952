// Reads and rewrites any bytes as a package. A rewrite that reports success must give a package
// whose every listed entry can be read.
#include <cstdlib>
#include <string_view>

#include "kwxefolio/efolio_aggregator.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace {

using KWXUtil::String;

constexpr char kPassword[] = "secret";

// Hardly any change to deflated bytes gets past the CRC. So an input that begins with "=" is taken
// as entries in the clear, each on a line of its own as "=NAME BYTES", and packed here.
support::Entries plainEntries(std::string_view text) {
  constexpr size_t kMaxEntries = 32;
  support::Entries entries;
  while (text.starts_with('=') && entries.size() < kMaxEntries) {
    const std::string_view line = text.substr(1, text.find('\n') - 1);
    const std::string_view name = line.substr(0, std::min(line.find(' '), KWXZip::kMaxNameLength));
    entries.emplace_back(name, line.substr(std::min(name.size() + 1, line.size())));
    text.remove_prefix(std::min(line.size() + 2, text.size()));
  }
  return entries;
}

void readEverything(const String& path, const String& password) {
  KWXReader::KwxReader reader(path, password);
  String typeInfoName;
  int32_t version = 0;
  reader.getFileType(typeInfoName, version);
  for (const std::string& name : support::entryNames(path)) {
    static_cast<void>(KWX::catchResult([&] { support::readEntry(reader, String(name)); }));
  }
}

bool rewrite(const String& path, os::PathView output) {
  KWXEFolio::EFolioAggregator source(path, kPassword);
  support::NewPackage copy(output);
  return !source.aggregateAll(copy.writer, true, true, true).failed() && copy.writer.close();
}

void readListedEntries(const String& path) {
  KWXEFolio::EFolioKwxReader reader(path, {});
  reader.getPages();
  for (const auto& section : reader.getManifest()->sections->items) {
    for (const auto& resource : section->toc->items) {
      support::readEntry(reader, resource->href.value());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const support::TempDir folder;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool plain = input.starts_with('=');
  const String path = plain ? support::writeArchive(folder / u"in", plainEntries(input))
                            : String(folder.write(u"in", input));
  const os::Path output = folder / u"out";

  bool rewritten = false;
  static_cast<void>(KWX::catchResult([&] {
    if (!plain) readEverything(path, size % 2 ? kPassword : "");
    rewritten = rewrite(path, output);
  }));
  if (rewritten && KWX::catchResult([&] { readListedEntries(String(output)); }).failed()) {
    std::abort();
  }
  return 0;
}
