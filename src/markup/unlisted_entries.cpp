/*
 * Finds the entries of an archive that no section accounts for, and copies them one at a time.
 * Every file starts in `left_` under its key, exclude strikes out those copied elsewhere, and
 * names lists the rest.
 */
#include "markup/unlisted_entries.h"

#include <algorithm>

#include "kwxarchive/package_names.h"
#include "os/path.h"

using KWXUtil::String;

std::string entryKey(const String& entryName) {
  const std::string_view bytes = entryName.utf8View();
  // A plain ASCII name has one spelling and skips the detour.
  if (std::ranges::none_of(bytes, [](char byte) { return (byte & 0x80) != 0; })) {
    return KWXZip::lookupKey(bytes);
  }
  // By way of UTF-16, the two spellings of a character beyond 16 bits become one.
  return KWXZip::lookupKey(String(String(bytes).wideView()).utf8View());
}

UnlistedEntries::UnlistedEntries(KWXReader::KwxReader& reader) : all_(reader.entryNames()) {
  left_.reserve(all_.size());
  for (size_t position = 0; position < all_.size(); ++position) {
    const std::string& name = all_[position];
    if (name.empty() || os::isSeparator(name.back())) continue;
    const size_t first = left_.emplace(entryKey(String(name)), position).first->second;
    // For a key already present, emplace gives the earlier position: a repeated identical name
    // passes, a different spelling throws.
    if (all_[first] != name) throw KWX::KwxResult(KWX::KwxResult::ArchiveFailed);
  }
  exclude(KWXArchive::kManifestEntry);
}

void UnlistedEntries::exclude(const String& href) { left_.erase(entryKey(href)); }

std::vector<std::string> UnlistedEntries::names() const {
  std::vector<size_t> positions;
  for (const auto& [key, position] : left_) positions.push_back(position);
  // The map has no order; sorted positions restore the archive's.
  std::ranges::sort(positions);
  std::vector<std::string> names;
  for (const size_t position : positions) names.push_back(all_[position]);
  return names;
}

bool copyUnlistedEntry(const std::string& name, KWXReader::KwxReader& reader,
                       KWXWriter::KwxWriter& writer) {
  // If "a" and "a~" are taken, the entry becomes "a~~".
  std::string freeName = name;
  while (writer.findRecord(String(freeName))) freeName += '~';
  const auto handler = KWXUtil::makeRef<KWXAggregator::KwxStreamResourceHandler>(
      String(name), String(), &reader, String());
  return writer.writeUnlisted(*handler, String(freeName));
}
