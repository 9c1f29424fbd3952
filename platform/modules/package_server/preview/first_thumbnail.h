#pragma once

#include <optional>

#include "kwxutil/string.h"
#include "os/stream.h"

// What the open dialog's preview needs of a package, found by reading its documents only as far as
// it: the manifest up to the end of its first page section, and that page's descriptor up to its
// first thumbnail. Nothing of what is passed on the way is kept, so a selection costs the parser's
// open elements however large the documents are; each read stays within the document's budget, and
// gives up when the sought is not within the first megabyte of the document.
namespace package_server {

// The descriptor of the first section of page type that names one: the last of its table of
// contents. Nothing when there is none or the document is malformed before it.
std::optional<KWXUtil::String> findFirstPageDescriptor(IStream& manifest);

// The entry of the descriptor's first resource of thumbnail role.
std::optional<KWXUtil::String> findFirstThumbnail(IStream& descriptor);

}  // namespace package_server
