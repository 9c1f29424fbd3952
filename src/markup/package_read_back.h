#pragma once

#include <string>
#include <vector>

#include "markup/package_rewrite.h"

// Whether a package that a save has just written reads again as an open will read it: its
// manifest, each global descriptor and each object definition that the save wrote from its
// records, each document within the limits that an open sets, and the page of every sheet that the
// save gave one, listed by the reader that an open uses within what it lets the pages of a package
// hand on. Whatever else the save wrote was copied byte for byte, and reads as it did.
//
// A document that a reader of ours refuses is one whose counted size is beyond what a reader
// holds, and a page that it leaves out is one beyond what the package's pages may hand on: the
// writer makes nothing that is malformed. So a package that does not read back is one too large
// for this system to save, and it must never take the place of one that opened.
enum class ReadBack {
  Reads,
  TooLarge,  // A document was refused, or a sheet's page left out.
  Failed,    // The file could not be read.
};
[[nodiscard]] ReadBack readPackageBack(const std::u16string& written,
                                       const std::u16string& password,
                                       const std::vector<RewrittenSheet>& rewritten);
