#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/companions/package_server.h"
#include "os/stream.h"

namespace package_server {

// The instances of an object-definition document, in order. Nothing when the document is malformed
// or cut short, or when a read fails: whoever wrote a part of the instances back would lose the
// rest. The document is read as it comes, so the memory taken grows with the instances and their
// texts, not with the document.
std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(IStream& document);
std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(std::string_view document);

}  // namespace package_server
