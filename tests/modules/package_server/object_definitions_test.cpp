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

std::string repeated(std::string_view part, size_t count) {
  std::string text;
  text.reserve(part.size() * count);
  for (size_t made = 0; made < count; ++made) text += part;
  return text;
}

std::string definition(std::string_view instances) {
  return "<PageObjectDefinition><Instances>" + std::string(instances) +
         "</Instances></PageObjectDefinition>";
}

// What a definition makes its reader hold is counted at what the instances keep, so that a sheet
// of tens of thousands of markups reads; instances, properties or values beyond what the budget
// of one document allows are refused, however small the document.
TEST(ObjectDefinition, ReadsRealSheetsAndRefusesWhatWouldHoldMoreThanItsBudget) {
  const std::string property =
      R"(        <eFolio:Property name="History" type="string" value="Robin Okafor&#x0D;&#x0A;)"
      R"(Status changed to: For Review&#x0D;&#x0A;"/>)"
      "\r\n";
  const std::string markup =
      R"(    <eFolio:Instance id="markup-1" object="__MarkupObject__" nodes="1">)"
      "\r\n"
      R"(      <eFolio:Properties id="properties-1">)"
      "\r\n" +
      repeated(property, 9) + "      </eFolio:Properties>\r\n    </eFolio:Instance>\r\n";
  const std::pair<std::string, std::optional<size_t>> cases[] = {
      {definition(repeated(markup, 60'000)), 60'000},
      {definition(repeated("<Instance/>", 1'000'000)), std::nullopt},
      {definition("<Instance>" + repeated("<Property/>", 2'000'000) + "</Instance>"), std::nullopt},
      {definition("<Instance><Property value='" + repeated("&amp;", 8 << 20) + "'/></Instance>"),
       std::nullopt},
  };
  for (const auto& [document, count] : cases) {
    SCOPED_TRACE(document.substr(document.size() / 2, 24));
    const auto instances = parseObjectDefinition(document);
    EXPECT_EQ(instances ? std::optional(instances->size()) : std::nullopt, count);
  }
}

}  // namespace
}  // namespace package_server
