#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/companions/package_server.h"

namespace package_server {

// The instances of an object-definition document, in order. Nothing when the document is malformed
// or cut short: whoever wrote a part of the instances back would lose the rest.
std::optional<std::vector<host::ObjectInstance>> parseObjectDefinition(std::string_view document);

}  // namespace package_server
