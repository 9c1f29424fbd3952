// Reading and rewriting packages, against what bare zlib needs for the same bytes.
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bare_zlib.h"
#include "kwxarchive/zip/zip_writer.h"
#include "kwxefolio/efolio_aggregator.h"
#include "kwxefolio/efolio_constants.h"
#include "measure.h"
#include "support/archive/packages.h"
#include "support/temp_dir.h"

namespace {

using KWX::KwxResult;
using KWXUtil::String;

// Measures the peak memory of reading and rewriting large package entries, and how long both take
// next to bare zlib on the same data. The packages are generated in a temporary folder by seeded
// generators, so each run of the benchmark meets the same bytes. For memory, the package is
// prepared first, the peak is reset, and only then does the measured work start. For time, the
// work and its floor run alternately and the best time of each is compared.
constexpr size_t kMegabyte = 1 << 20;

// Coordinates of a random walk, which deflate about as well as a drawing does.
std::string drawing(size_t size, std::minstd_rand& random) {
  std::string bytes;
  // The position only grows, by 0 to 63 a step, so neighbouring entries share leading digits, and
  // that is what deflate can use.
  for (uint32_t position = 100'000; bytes.size() < size; position += random() % 64) {
    bytes += "(L " + std::to_string(position) + ',' + std::to_string(random() % 500) + ')';
  }
  // The loop ends at or beyond `size`, so this only cuts and never pads; the last coordinate may
  // be left incomplete.
  bytes.resize(size);
  return bytes;
}

// Each page is two entries: a drawing and the descriptor.
support::Entries pages(size_t count, size_t drawingSize) {
  // Shared by all pages, so that each page gets a different drawing.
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
  // Closing is attempted only if the copy succeeded, and both must succeed for the run to count.
  const bool copied = !aggregator.aggregateAll(copy.writer, true, true, true).failed();
  bench::require(copied && copy.writer.close(), "the package is rewritten");
}

// A package whose one entry is `megabytes` of `fill`; written a megabyte at a time, it is small.
String fillPackage(os::PathView path, const char* entryName, uint8_t fill, size_t megabytes) {
  const auto zip = KWXZip::ZipWriter::open(path, KWXZip::kFirstPackageVersion);
  const std::vector<uint8_t> block(kMegabyte, fill);
  // A failed open gives a null pointer; `written` is then false, and every later use of `zip` is
  // skipped.
  bool written = zip && zip->openEntry(entryName, "") == KWXZip::kOk;
  // Writes the same block over and over, so preparing a 1 GiB entry takes one megabyte of plain
  // data in memory.
  for (size_t i = 0; written && i < megabytes; ++i) written = zip->writeEntry(block) == KWXZip::kOk;
  bench::require(written && zip->close() == KWXZip::kOk, "the package is written");
  return String(path);
}

// Reads the entry to its end, 64 KiB at a time, and keeps none of it.
uint64_t readEntry(const String& package, const char* entryName) {
  KWXReader::KwxReader reader(package, {});
  const os::StreamPtr stream = reader.getStream(entryName);
  char block[64 * 1024];
  uint64_t size = 0;
  // Starts at 1 only to enter the loop. Each block is added after its read, and a successful read
  // of 0 bytes marks the end.
  for (uint32_t count = 1; count > 0; size += count) {
    bench::require(stream->Read(block, sizeof block, &count) == S_OK, "the entry is read");
  }
  return size;
}

// An entry in the form the floors need: deflated in advance, so that this work stays out of the
// time, and with the plain size that the inflater asks for.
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

// Neither holds the entry itself, and each figure is the peak of its own work.
void measureReadingMemory(const support::TempDir& folder) {
  constexpr size_t kEntryMegabytes = 1024;
  const String zeros = fillPackage(folder / u"zeros", "entry", 0, kEntryMegabytes);
  // Stands after the package is written, so that writing it does not count towards the peak of
  // reading.
  bench::resetPeak();
  // Checks the length as well, since a reader that stopped early would also show a small peak.
  bench::require(readEntry(zeros, "entry") == kEntryMegabytes * kMegabyte, "all of it is read");
  bench::report("package: peak memory of reading an entry of 1 GB from 1 MB",
                bench::peakMegabytes(), 64, "MB");

  // Blanks alone contain no root element, so the parser has to get through all 256 MB before it
  // can refuse the manifest.
  const String blanks = fillPackage(folder / u"blanks", "manifest.xml", ' ', 256);
  bench::resetPeak();
  const KwxResult parsed =
      KWX::catchResult([&] { KWXReader::KwxReader(blanks, {}).getManifest(); });
  // Only this result will do: a manifest that was accepted, or that failed in another way, would
  // make the figure meaningless.
  bench::require(parsed == KwxResult::Failed, "a manifest of blanks is refused");
  bench::report("package: peak memory of refusing a manifest of 256 MB of blanks",
                bench::peakMegabytes(), 64, "MB");
}

// Never holds the entry itself, and the figure is the peak of this work alone.
void measureMemory(const support::TempDir& folder) {
  constexpr size_t kEntryMegabytes = 100;
  {
    // This block of scope releases the noise and the package writer before the peak is reset.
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
  bench::resetPeak();
  rewrite(String(folder / u"source"), folder / u"copy");
  // The bar is twice the entry and 64 MB more, 264 MB in all.
  bench::report("package: peak memory of a rewrite with an entry of 100 MB", bench::peakMegabytes(),
                2 * kEntryMegabytes + 64, "MB");
}

void measureRewrite(const support::TempDir& folder) {
  constexpr size_t kPages = 300;
  // Each drawing gets 41,943,040 / 300 = 139,810 bytes, rounded down.
  const support::Entries entries = pages(kPages, 40 * kMegabyte / kPages);
  const String source = support::writeArchive(folder / u"source", entries);
  std::vector<Deflated> stored;
  for (const auto& [name, bytes] : entries) stored.emplace_back(bytes);

  const auto bare = [&] {
    for (const Deflated& entry : stored) {
      // Creates a new inflater and deflater for each entry, so their setup is part of the floor.
      // Both temporaries live to the end of the statement, so the inflated bytes are still there
      // while they are deflated.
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
    // A zip entry carries a CRC-32 of its plain bytes, so the floor computes one as well; the
    // value itself is not needed.
    crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
  };
  const auto read = [&] { readEntry(source, "entry"); };
  bench::report("package: reading an entry of 40 MB, to bare inflate with CRC",
                ratio(read, bare, 7), 1.2);
}

void measureGrowth(const support::TempDir& folder) {
  constexpr int kRuns = 7;
  const String small = support::writeArchive(folder / u"small", pages(500, 1000));
  const String large = support::writeArchive(folder / u"large", pages(5000, 1000));
  const os::Path copy = folder / u"copy";
  // The drawings are only 1,000 bytes each, so the cost per entry shows rather than that of
  // deflating. The entry count grows about tenfold, and 12 leaves a margin for noise.
  bench::report("package: rewrite of 10,000 entries, to 1,000",
                ratio([&] { rewrite(large, copy); }, [&] { rewrite(small, copy); }, kRuns), 12);
}

}  // namespace

// The parts share one folder and reuse names such as "source", "large" and "copy". Each writes its
// own input before it reads it, so they have to run one after another.
int main() {
  const support::TempDir folder;
  measureReadingMemory(folder);
  measureMemory(folder);
  measureGrowth(folder);
  measureRewrite(folder);
  measureRead(folder);
}
