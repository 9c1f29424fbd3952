// Opening, saving and previewing a large markup set, against bare zlib and expat.

#include <expat.h>

#include <vector>

#include "bare_zlib.h"
#include "kwxefolio/efolio_reader.h"
#include "markup/import.h"
#include "markup/manager.h"
#include "markup/sheet_preview.h"
#include "measure.h"
#include "os/text.h"
#include "sample/review_package.h"
#include "support/markup/markup_host.h"

namespace {

// Builds markup sets of 100 and 1,000 sheets with pseudo-random markups and times opening, saving
// and previewing them. The floors come from the entries of the large package, which are deflated
// again in memory and then run through bare zlib, with expat for the XML. The parts share the
// global markup manager: openSeconds leaves its package loaded, and saving and walking the sheets
// work on whatever set is loaded there. The order of the calls in main therefore matters.
constexpr int kSheets = 1000;
constexpr int kMarkupsPerSheet = 20;
constexpr double kOpenBar = 3;
constexpr double kTenfoldBar = 12;
constexpr double kSaveBar = 1.3;
constexpr double kPreviewBar = 1;

// Every markup has its own label, place and time, as in a real review.
sample::ReviewPackage review(int sheets) {
  sample::ReviewPackage package = sample::uniformPackage(sheets, kMarkupsPerSheet);
  // A fixed start makes every run generate the same markups.
  uint32_t state = 1;
  const auto number = [&](int low, int high) {
    // The unsigned arithmetic wraps at 32 bits, as the generator needs.
    state = state * 1664525 + 1013904223;
    // Drops the lowest 8 bits, which repeat after short periods in such a generator. `high` itself
    // is never reached. The first call, number(1, 500), has state 1015568748, shifted 3967065,
    // remainder 15 by 499, and so gives 16.
    return os::toDecimal(low + (state >> 8) % (high - low));
  };
  for (sample::Sheet& sheet : package.sheets) {
    for (sample::Markup& markup : sheet.markups) {
      markup.label = u"Check the dimension at grid line " + number(1, 500);
      // Lower bounds of 10 keep each field at two digits, and the upper ones keep it valid: days
      // 10 to 30, hours 10 to 23, minutes 10 to 59.
      markup.created = u"2006-11-" + number(10, 31) + u"T" + number(10, 24) + u":" + number(10, 60);
      markup.view.clear();
      // Four decimal numbers, each followed by a space; 12 and 7 become "12.7 ".
      for (int i = 0; i < 4; ++i) markup.view += number(0, 297) + u"." + number(0, 9999) + u" ";
    }
  }
  return package;
}

// Keeps the plain size next to the deflated bytes, since the inflater is told how much to expect.
struct Entry {
  bool isXml;
  size_t size;
  std::string deflated;
};

// Reads every entry through the package reader and deflates it anew, so the floors need neither
// the file nor the archive format. The manifest is added by name, the others as the sections list
// them.
std::vector<Entry> entriesOf(const std::u16string& path) {
  KWXReader::KwxReader reader{KWXUtil::String(path), {}};
  bench::BareDeflater deflated;
  std::vector<Entry> entries;
  const auto add = [&](const KWXUtil::String& name) {
    const std::string bytes = os::readAll(*reader.getStream(name)).value();
    entries.push_back(
        {name.utf8View().ends_with(".xml"), bytes.size(), std::string(deflated(bytes))});
  };
  add("manifest.xml");
  for (const auto& section : reader.getManifest()->sections->items) {
    for (const auto& resource : section->toc->items) add(resource->href.value());
  }
  return entries;
}

void inflateAndParseXml(const std::vector<Entry>& entries) {
  bench::BareInflater inflated;
  const XML_Parser parser = XML_ParserCreate(nullptr);
  for (const Entry& entry : entries) {
    if (!entry.isXml) continue;
    const std::string_view text = inflated(entry.deflated, entry.size);
    // One parser serves all entries. The reset also clears its handlers, which is why they are set
    // again for each entry.
    XML_ParserReset(parser, nullptr);
    XML_SetElementHandler(
        parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    bench::require(XML_Parse(parser, text.data(), text.size(), true), "expat reads the entry");
  }
  XML_ParserFree(parser);
}

// The floor for saving: every entry is unpacked and packed once, with one inflater and one
// deflater for all of them.
void inflateAndDeflate(const std::vector<Entry>& entries) {
  bench::BareInflater inflated;
  bench::BareDeflater deflated;
  for (const Entry& entry : entries) deflated(inflated(entry.deflated, entry.size));
}

// Leaves the package open as the only set.
double openSeconds(const std::u16string& path) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  return bench::seconds([&] {
    // Each run starts with no sets, so the last run leaves exactly the set it opened. Dropping the
    // previous set is part of the time.
    manager.sets.clear();
    std::u16string password;
    bench::require(importMarkupSet(path, password, manager) && !manager.sets.empty(), "it opens");
  });
}

double saveSeconds() {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  return bench::seconds([&] {
    // Gives every save a markup that was just set. Sheet index 500 exists only in the large
    // package, so that one must be open.
    manager.markupAt(0, kSheets / 2, 0).setComment(u"Seen");
    bench::require(manager.setAt(0).saveToPackage(), "it is saved");
  });
}

// The first preview of a package: two spellings of its path take turns, so no cache answers.
double firstPreviewSeconds(const std::u16string& path) {
  bool other = false;
  return bench::seconds([&] {
    // Flipped before use, so the first run takes the spelling with the extra slash. Both spellings
    // name the same file.
    other = !other;
    std::u16string file;
    bench::require(getPreviewFile(other ? u"/" + path : path, u"Sheet 1000", {}, file),
                   "there is a preview");
  });
}

// Another sheet each time, as when the user walks the tree.
double nextPreviewSeconds() {
  int sheet = kSheets;
  return bench::seconds([&] {
    std::u16string file;
    // Decremented before use: sheet indexes count from 0, so the first run asks for 999, the last
    // sheet, and each later one for the sheet before it.
    bench::require(getSheetPreview({0, --sheet}, file), "there is a preview");
  });
}

}  // namespace

int main() {
  const support::MarkupHost host;
  const std::u16string small = host.writePackage(u"small.kwx", review(kSheets / 10));
  const std::u16string large = host.writePackage(u"large.kwx", review(kSheets));
  // Taken before any timing, so the floors rest on the package as first written and not on a saved
  // one.
  const std::vector<Entry> entries = entriesOf(large);

  const double openSmall = openSeconds(small);
  // Has to come after the small package, because the set opened last is the one that is saved and
  // previewed below.
  const double open = openSeconds(large);
  bench::note("markup set: open 1,000 sheets of 20 markups", open * 1000, "ms");
  bench::report("markup set: open / zlib and expat",
                open / bench::seconds([&] { inflateAndParseXml(entries); }), kOpenBar);
  bench::report("markup set: open, ten times the sheets", open / openSmall, kTenfoldBar);

  const double save = saveSeconds();
  bench::note("markup set: save", save * 1000, "ms");
  bench::report("markup set: save / inflate and deflate",
                save / bench::seconds([&] { inflateAndDeflate(entries); }), kSaveBar);
  // Divides by the time of opening the whole package, so a first preview must not cost more than
  // that.
  bench::report("markup set: preview / open", firstPreviewSeconds(large) / open, kPreviewBar);
  bench::note("markup set: preview of the next sheet", nextPreviewSeconds() * 1000, "ms");
}
