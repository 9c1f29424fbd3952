#pragma once

#include <optional>
#include <vector>

#include "kwxarchive/kwx_reader.h"

// Whether a reader's password is the package's.
namespace KWXReader {

// Whether the directory lists the entry as encrypted. False for an entry that is not there.
bool isEncrypted(KwxReader& reader, const KWXUtil::String& entryName);

// Whether the reader's password opens the encrypted ones among these entries. A package has one
// password, so one encrypted entry that reads to its end proves it, even when another refuses it:
// a damaged encrypted entry looks just like a wrong password. False only when none reads and one
// refused it as a wrong password would. Nothing when none tells, so that damage of another kind is
// left for other reads to report.
std::optional<bool> passwordOpens(KwxReader& reader, const std::vector<KWXUtil::String>& entries);

// The same over every entry of the package at `path`. Nothing as well when the package cannot be
// read so far.
std::optional<bool> passwordOpensPackage(const KWXUtil::String& path,
                                         const KWXUtil::String& password);

}  // namespace KWXReader
