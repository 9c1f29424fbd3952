#pragma once

#include <string>
#include <vector>

#include "markup/package_rewrite.h"

// Whether a package that a save has just written reads again as an open will read it: its
// manifest, the descriptor of each of its sections and each object definition that the save
// wrote from its records, each document within the limits that an open sets. Whatever else the
// save wrote was copied byte for byte, and reads as it did.
//
// A document that a reader of ours refuses is one whose counted size is beyond what a reader
// holds: the writer makes nothing that is malformed. So a package that does not read back is one
// too large for this system to save, and it must never take the place of one that opened.
enum class ReadBack {
  Reads,
  TooLarge,  // A document was refused.
  Failed,    // The file could not be read.
};
[[nodiscard]] ReadBack readPackageBack(const std::u16string& written,
                                       const std::u16string& password,
                                       const std::vector<RewrittenSheet>& rewritten);
