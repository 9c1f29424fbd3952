#include "kwxarchive/password_check.h"

namespace KWXReader {
namespace {

using KWX::KwxResult;
using KWXUtil::String;

// Reads the entry to its end, where its CRC is proved.
KwxResult readThrough(KwxReader& reader, const String& entryName) {
  return KWX::catchResult([&] {
    const os::StreamPtr stream = reader.getStream(entryName);
    const KwxResult result(os::copyStream(*stream, [](std::string_view) { return true; }));
    if (result.failed()) throw result;
  });
}

}  // namespace

bool isEncrypted(KwxReader& reader, const String& entryName) {
  KWXZip::ZipEntryInfo info;
  return !reader.getEntryInfo(entryName, info).failed() &&
         (info.flag & KWXZip::kFlagEncrypted) != 0;
}

std::optional<bool> passwordOpens(KwxReader& reader, const std::vector<String>& entries) {
  std::optional<bool> opens;
  for (const String& entry : entries) {
    if (!isEncrypted(reader, entry)) continue;
    const KwxResult result = readThrough(reader, entry);
    if (!result.failed()) return true;
    if (result == KwxResult::BadPassword) opens = false;
  }
  return opens;
}

std::optional<bool> passwordOpensPackage(const String& path, const String& password) {
  std::optional<bool> opens;
  static_cast<void>(KWX::catchResult([&] {
    KwxReader reader(path, password);
    std::vector<String> entries;
    for (const std::string& name : reader.entryNames()) entries.emplace_back(name);
    opens = passwordOpens(reader, entries);
  }));
  return opens;
}

}  // namespace KWXReader
