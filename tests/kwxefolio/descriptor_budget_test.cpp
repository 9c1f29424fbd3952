// What reading a page descriptor holds, measured: a descriptor far beyond its budget is refused
// whatever its shape, and its reading never holds more than the budget while it is refused.

#include <gtest/gtest.h>

#include "kwxefolio/builders/page_builder.h"
#include "kwxxml/xml_budget.h"
#include "kwxxml/xml_builder_driver.h"
#include "os/memory_stream.h"
#include "support/heap/heap_counter.h"

namespace {

using KWXEFolio::EFolioPageBuilder;

std::string repeated(std::string_view part, size_t bytes) {
  std::string text;
  text.reserve(bytes + part.size());
  while (text.size() < bytes) text += part;
  return text;
}

TEST(DescriptorBudget, RefusesEachHostileShapeWithinTheBudget) {
  // Each shape in 64 MiB, far more than any real descriptor, and more than any shape may hold.
  constexpr size_t kBytes = size_t{64} << 20;
  const std::string resource = "<Page><Resources>";
  const std::string shapes[] = {
      resource + repeated("<Resource/>", kBytes),
      resource + repeated("<Resource role='r' mime='m' href='h' title='t'/>", kBytes),
      "<Page name='" + std::string(kBytes, 'n') + "'/>",
      "<Page>" + std::string(kBytes, 't') + "</Page>",
      "<Page" + std::string(kBytes, 'n') + "/>",
      "<Page><Properties>" + repeated("<Property name='a' value='b'/>", kBytes),
  };
  for (const std::string& shape : shapes) {
    SCOPED_TRACE(shape.substr(0, 40));
    const auto stream = os::memoryStream(shape);
    const auto builder = KWXUtil::makeRef<EFolioPageBuilder>();
    const support::HeapPeak peak;
    KWXXmlBuilder::XmlBuilderDriver driver(builder);
    EXPECT_LT(driver.parse(stream.get()), 0);
    EXPECT_LT(peak.rise(), KWXUtil::XmlBudget::kBytes);
  }
}

}  // namespace
