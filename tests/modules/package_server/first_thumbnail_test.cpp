#include "modules/package_server/preview/first_thumbnail.h"

#include <gtest/gtest.h>

#include <string>

#include "os/memory_stream.h"

namespace package_server {
namespace {

constexpr char kPage[] = "example.meridax.kwx.page";

std::string section(std::string_view type, std::string_view toc) {
  return "<Section type='" + std::string(type) + "'><Toc>" + std::string(toc) + "</Toc></Section>";
}

std::string resource(std::string_view role, std::string_view href) {
  return "<Resource role='" + std::string(role) + "' href='" + std::string(href) + "'/>";
}

std::optional<std::string> descriptorOf(const std::string& manifest) {
  const auto found = findFirstPageDescriptor(*os::memoryStream(manifest));
  return found ? std::optional<std::string>(found->utf8View()) : std::nullopt;
}

std::optional<std::string> thumbnailOf(const std::string& page) {
  const auto found = findFirstThumbnail(*os::memoryStream(page));
  return found ? std::optional<std::string>(found->utf8View()) : std::nullopt;
}

// The scan stops at what it looks for, so what follows may be as long or as damaged as it likes.
TEST(FirstThumbnail, FindsTheFirstPageAndItsThumbnailWithoutReadingFurther) {
  const std::string descriptor = resource("descriptor", "a\\d.xml");
  const std::string rest = std::string(100'000, '<') + "</Sections>";
  const std::pair<std::string, std::optional<std::string>> manifests[] = {
      {"<Manifest><Sections>" + section(kPage, descriptor) +
           section(kPage, resource("descriptor", "second")) + rest,
       "a\\d.xml"},
      {"<kwx:Manifest><kwx:Sections>" + section("other", descriptor) + section(kPage, "") +
           section(kPage, resource("descriptor", "x&amp;y") + resource("descriptor", "last")) +
           rest,
       "last"},
      {"<Manifest><Other>" + section(kPage, descriptor) + "</Other></Manifest>", std::nullopt},
      {"<Manifest><Sections><Section type='" + std::string(kPage) + "'><Toc>" + descriptor,
       std::nullopt},
  };
  for (const auto& [manifest, expected] : manifests) {
    SCOPED_TRACE(manifest.substr(0, 200));
    EXPECT_EQ(descriptorOf(manifest), expected);
  }

  const std::pair<std::string, std::optional<std::string>> pages[] = {
      {"<Page><Resources>" + resource("preview", "p") + resource("thumbnail", "t&amp;1") +
           resource("thumbnail", "t2") + rest,
       "t&1"},
      {"<eFolio:Page><eFolio:Resources>" + resource("thumbnail", "t") + rest, "t"},
      {"<Page><Properties>" + resource("thumbnail", "t") + "</Properties></Page>", std::nullopt},
  };
  for (const auto& [page, expected] : pages) {
    SCOPED_TRACE(page.substr(0, 200));
    EXPECT_EQ(thumbnailOf(page), expected);
  }
}

// Millions of sections before the first page take ten megabytes, and the scan gives up at the end
// of the first: no document budget is ever reached in that much.
TEST(FirstThumbnail, GivesUpOnAPageBehindMillionsOfSections) {
  std::string manifest = "<Manifest><Sections>";
  for (int count = 0; count < 1'000'000; ++count) manifest += "<Section/>";
  EXPECT_EQ(descriptorOf(manifest + section(kPage, resource("descriptor", "d"))), std::nullopt);
}

// What stands before the sought is cheap to read only up to a point; past the first megabyte of a
// document the scan gives up however little each thing there costs.
TEST(FirstThumbnail, LooksOnlyInTheFirstMegabyteOfADocument) {
  constexpr size_t kLimit = 1024 * 1024;
  const std::string head = "<Manifest><Sections><Section a='";
  const std::string page = "'/>" + section(kPage, resource("descriptor", "d"));
  for (const auto& [padding, expected] :
       {std::pair<size_t, std::optional<std::string>>{kLimit - head.size() - page.size(), "d"},
        {kLimit - head.size() - page.size() + 1, std::nullopt}}) {
    SCOPED_TRACE(padding);
    EXPECT_EQ(descriptorOf(head + std::string(padding, 'x') + page + "</Sections>"), expected);
  }
}

}  // namespace
}  // namespace package_server
