#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kwxarchive/kwx_reader.h"
#include "kwxarchive/kwx_writer.h"

// Equal for two names of which one would hide the other in an archive.
std::string entryKey(const KWXUtil::String& entryName);

// Finds the entries of a package that copying its sections would leave behind. Folder entries,
// which hold nothing, are not among them.
class UnlistedEntries {
 public:
  // Throws a `KwxResult` when the archive's directory is damaged, and when it spells one name in
  // two ways: those are two files to other tools, and the reader can reach only one.
  explicit UnlistedEntries(KWXReader::KwxReader& reader);

  // That entry is copied with its section.
  void exclude(const KWXUtil::String& href);
  // Those that are left, in the archive's order.
  std::vector<std::string> names() const;

 private:
  std::vector<std::string> all_;
  std::unordered_map<std::string, size_t> left_;  // Positions in `all_`, by key.
};

// The entry keeps its name, with "~" appended while the new package has that name already.
[[nodiscard]] bool copyUnlistedEntry(const std::string& name, KWXReader::KwxReader& reader,
                                     KWXWriter::KwxWriter& writer);
