#include "modules/package_server/definitions/object_definitions.h"

#include <gtest/gtest.h>

#include "os/memory_stream.h"

namespace package_server {
namespace {

using namespace std::string_literals;

const std::string kBody =
    R"(<PageObjectDefinition><Instances><Instance id="a" object="O" nodes="1"/></Instances>)"
    "</PageObjectDefinition>";

// Each document is read at once and a byte at a time, so that what is looked for at its head and
// at its zero bytes is found across reads too.
TEST(ObjectDefinition, DropsALeadingDeclarationAndRefusesZerosBeforeATag) {
  const std::pair<std::string, bool> cases[] = {
      {kBody, true},
      {"<?xml version=\"1.0\"?>\n" + kBody, true},
      {" \n<?xml version=\"1.0\"" + std::string(50'000, ' ') + "?>" + kBody, true},
      {"<?xml?>" + kBody + " ", true},
      {kBody + "\0 "s, true},
      {"<?xml version=\"1.0\"" + kBody, false},
      {"<?xml ? >" + kBody, false},
      {"<<?xml?>" + kBody, false},
      {kBody + "<?xml?>", false},
      {" <?xm", false},
      {"\0"s + kBody, false},
      {"<?xml\0?>"s + kBody, false},
  };
  for (const auto& [document, parses] : cases) {
    for (const uint32_t chunk : {UINT32_MAX, 1U}) {
      SCOPED_TRACE(document.substr(0, 24) + " in reads of " + std::to_string(chunk));
      const os::StreamPtr stream = os::memoryStream(document, chunk);
      const auto instances = parseObjectDefinition(*stream);
      EXPECT_EQ(instances ? std::optional(instances->size()) : std::nullopt,
                parses ? std::optional(1U) : std::nullopt);
    }
  }
}

}  // namespace
}  // namespace package_server
