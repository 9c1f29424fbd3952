// Reading and rewriting packages, against what bare zlib needs for the same bytes.
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bare_zlib.h"
#include "kwxefolio/efolio_aggregator.h"
#include "kwxefolio/efolio_constants.h"
#include "measure.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace {

using KWXUtil::String;

constexpr size_t kMegabyte = 1 << 20;

// Coordinates of a random walk, which deflate about as well as a drawing does.
std::string drawing(size_t size, std::minstd_rand& random) {
  std::string bytes;
  for (uint32_t position = 100'000; bytes.size() < size; position += random() % 64) {
    bytes += "(L " + std::to_string(position) + ',' + std::to_string(random() % 500) + ')';
  }
  bytes.resize(size);
  return bytes;
}

// Each page is two entries: a drawing and the descriptor.
support::Entries pages(size_t count, size_t drawingSize) {
  std::minstd_rand random;
  support::Entries entries;
  std::string sections;
  for (size_t page = 0; page < count; ++page) {
    const std::string name = "page" + std::to_string(page);
    const std::string graphics = name + "\\sheet.g2d";
    const std::string descriptor = name + "\\descriptor.xml";
    entries.emplace_back(graphics, drawing(drawingSize, random));
    entries.emplace_back(descriptor, "<Page name='" + name +
                                         "'><Paper units='mm' width='297' height='210'/><Resources>"
                                         "<GraphicResource href='" +
                                         graphics + "'/></Resources></Page>");
    sections += support::sectionXml(KWXEFolio::kPageSectionType, name,
                                    {{graphics}, {descriptor, "descriptor"}});
  }
  entries.emplace_back("manifest.xml", support::manifestXml(sections));
  return entries;
}

void rewrite(const String& source, os::PathView output) {
  KWXEFolio::EFolioAggregator aggregator(source, {});
  support::NewPackage copy(output);
  const bool copied = !aggregator.aggregateAll(copy.writer, true, true, true).failed();
  bench::require(copied && copy.writer.close(), "the package is rewritten");
}

struct Deflated {
  explicit Deflated(std::string_view plain)
      : bytes(bench::BareDeflater()(plain)), plainSize(plain.size()) {}

  std::string bytes;
  size_t plainSize;
};

// The two take turns, so that a change in the machine's load meets both.
double ratio(const std::function<void()>& work, const std::function<void()>& floor, int runs) {
  double leastWork = std::numeric_limits<double>::infinity();
  double leastFloor = leastWork;
  for (int run = 0; run < runs; ++run) {
    leastWork = std::min(leastWork, bench::seconds(work, 1));
    leastFloor = std::min(leastFloor, bench::seconds(floor, 1));
  }
  return leastWork / leastFloor;
}

// Comes first and never holds the entry itself, since the peak is that of the whole process.
void measureMemory(const support::TempDir& folder) {
  constexpr size_t kEntryMegabytes = 100;
  {
    std::string block(kMegabyte, '\0');  // Noise is the worst case: it is as large when deflated.
    std::ranges::generate(block, std::minstd_rand());
    os::File file(folder / u"large", os::OpenMode::Create);
    for (size_t i = 0; i < kEntryMegabytes; ++i) bench::require(file.write(block), "room on disk");
    support::NewPackage package(folder / u"source");
    package.sections.addInterface("I", "n", "h");
    const bool written =
        KWXWriter::SectionDescriptor(&package.writer, "other", "", "", "s", "")
            .writeResource(new KWXWriter::FileResourceHandler("", "", String(file.path())));
    bench::require(written && package.writer.close(), "the large package is written");
  }
  rewrite(String(folder / u"source"), folder / u"copy");
  bench::report("package: peak memory of a rewrite with an entry of 100 MB", bench::peakMegabytes(),
                2 * kEntryMegabytes + 64, "MB");
}

void measureRewrite(const support::TempDir& folder) {
  constexpr size_t kPages = 300;
  const support::Entries entries = pages(kPages, 40 * kMegabyte / kPages);
  const String source = support::writeArchive(folder / u"source", entries);
  std::vector<Deflated> stored;
  for (const auto& [name, bytes] : entries) stored.emplace_back(bytes);

  const auto bare = [&] {
    for (const Deflated& entry : stored) {
      bench::BareDeflater()(bench::BareInflater()(entry.bytes, entry.plainSize));
    }
  };
  bench::report("package: rewrite of 300 pages and 40 MB, to bare inflate and deflate",
                ratio([&] { rewrite(source, folder / u"copy"); }, bare, 3), 1.2);
}

void measureRead(const support::TempDir& folder) {
  std::minstd_rand random;
  const std::string bytes = drawing(40 * kMegabyte, random);
  const String source = support::writeArchive(folder / u"source", {{"entry", bytes}});
  const Deflated stored(bytes);

  const auto bare = [&] {
    bench::BareInflater inflated;
    const std::string_view plain = inflated(stored.bytes, stored.plainSize);
    crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
  };
  const auto read = [&] {
    KWXReader::KwxReader reader(source, {});
    const os::StreamPtr stream = reader.getStream("entry");
    char block[64 * 1024];
    for (uint32_t count = 1; count > 0;) {
      bench::require(stream->Read(block, sizeof block, &count) == S_OK, "the entry is read");
    }
  };
  bench::report("package: reading an entry of 40 MB, to bare inflate with CRC",
                ratio(read, bare, 7), 1.2);
}

void measureGrowth(const support::TempDir& folder) {
  constexpr int kRuns = 7;
  const String small = support::writeArchive(folder / u"small", pages(500, 1000));
  const String large = support::writeArchive(folder / u"large", pages(5000, 1000));
  const os::Path copy = folder / u"copy";
  bench::report("package: rewrite of 10,000 entries, to 1,000",
                ratio([&] { rewrite(large, copy); }, [&] { rewrite(small, copy); }, kRuns), 12);
}

}  // namespace

int main() {
  const support::TempDir folder;
  measureMemory(folder);
  measureGrowth(folder);
  measureRewrite(folder);
  measureRead(folder);
}
