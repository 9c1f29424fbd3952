#pragma once

#include <cstddef>

#include "kwxmanifest/manifest.h"

namespace KWXReader {

// What the parse of the manifest that a save writes of `manifest` costs, at most, at the rates of
// the manifest's parse. A save writes the manifest in its own form: a prefix to every element and
// to most attributes, each resource named within its section's folder (or by a generated name where
// that is taken), each attribute of a section and its source written even when empty, a section's
// name for its title where it has none, and its own product properties. The figure counts each part
// in that form, so that it is the same for the manifest that was written: a manifest whose figure
// fits its budget is written as one that opens again. It does not know what a page adds beyond the
// resources its section lists.
size_t writtenManifestCost(const KWXManifest::Manifest& manifest);

}  // namespace KWXReader
