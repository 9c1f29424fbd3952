#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/companions/package_server.h"

struct MxKvMarkupSetRecord;
struct MxKvSheetRecord;

// What became of a sheet whose page is in a rewritten package.
struct RewrittenSheet {
  MxKvSheetRecord* sheet;
  std::u16string source;                    // The page's descriptor in the new package.
  std::optional<host::EntryStamp> written;  // Its object definition, if written from the record.
};

inline constexpr int kRewriteFailed = -1;
// The package would list more resources than the next open could read of its manifest.
inline constexpr int kRewriteTooLarge = -2;
// The source has encrypted entries that the password does not open, such as entries that a
// package encrypts although its manifest is plain.
inline constexpr int kRewriteNeedsPassword = -18;

// Writes a new package from `source`, with the markups of the set's changed sheets in the place of
// their old object definitions and every other entry as it was. Pages come first, then the
// other sections. The changes of the sheets it writes are committed, and still count as modified.
//
// Gives 0 only when every entry was read undamaged, every definition that was replaced was the one
// its sheet came from, and the whole of `output` was written. With a password every entry of
// `output` is encrypted with it.
// Otherwise it gives a form of host::PackageReader's `isUnreadForm` when the source has one,
// `kRewriteTooLarge`, `kRewriteNeedsPassword` or `kRewriteFailed`, and `output` is left for the
// caller to remove.
[[nodiscard]] int rewritePackage(const std::u16string& source, const std::u16string& output,
                                 const std::u16string& password, MxKvMarkupSetRecord& set,
                                 std::vector<RewrittenSheet>& rewritten);
