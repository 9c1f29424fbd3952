/*
 * Reads and writes sheet lists as key=value text: the list's own values stand at the top, followed
 * by one section for each sheet. Tables pair keys with members, so that reading and writing share
 * the same names. `parse` also builds what a save would write, to measure it, and replaces the
 * list only once everything has been accepted.
 */
#include "host/sheet_list.h"

#include "host/key_value.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

// Ties a key of the file to the member that holds its value. A new row in a table below is both
// read and written.
template <class Record, class Value>
struct Field {
  std::u16string_view key;
  Value Record::*member;
};

constexpr std::u16string_view kSheetType = u"sheetType";
constexpr std::u16string_view kEntry = u"entry";
constexpr std::u16string_view kHasPlotPort = u"hasPlotPort";

constexpr Field<MxPlLSQData, std::u16string> kListTexts[] = {
    {u"destination", &MxPlLSQData::destinationName},
    {u"plotSettings", &MxPlLSQData::plotSettingsFile},
    {u"sheetSet", &MxPlLSQData::sheetSetFile},
};

constexpr Field<MxPlLSQEntry, std::u16string> kEntryTexts[] = {
    {u"title", &MxPlLSQEntry::title},
    {u"drawing", &MxPlLSQEntry::zrgName},
    {u"layout", &MxPlLSQEntry::layoutName},
    {u"sheetId", &MxPlLSQEntry::sheetIdentifier},
    {u"markupProperties", &MxPlLSQEntry::markupPropertiesFile},
    {u"originalPackage", &MxPlLSQEntry::originalPackageName},
    {u"parentPackage", &MxPlLSQEntry::parentPackagePath},
};

constexpr Field<MxPlLSQEntry, double> kPlotPort[] = {
    {u"llx", &MxPlLSQEntry::lowerLeftX},
    {u"lly", &MxPlLSQEntry::lowerLeftY},
    {u"urx", &MxPlLSQEntry::upperRightX},
    {u"ury", &MxPlLSQEntry::upperRightY},
};

template <class Record, class Fields>
void readTexts(const host::KeyValueSection& section, const Fields& fields, Record& record) {
  // A missing key empties the member, which matches `writeTexts` leaving empty texts out.
  for (const auto& [key, member] : fields) record.*member = section.text(key).value_or(u"");
}

template <class Record, class Fields>
void writeTexts(host::KeyValueSection& section, const Fields& fields, const Record& record) {
  for (const auto& [key, member] : fields) {
    if (!(record.*member).empty()) section.setText(key, record.*member);
  }
}

// What the entry holds, with room for the growth of the list.
size_t entryBytes(const MxPlLSQEntry& entry) {
  size_t characters = 0;
  for (const auto& [key, member] : kEntryTexts) characters += (entry.*member).size();
  // The record counts twice, as a growing vector may hold spare room for as many again. With a
  // title of "A1" and no other text, the characters add 4 bytes.
  return 2 * sizeof(MxPlLSQEntry) + characters * sizeof(char16_t);
}

MxPlLSQEntry readEntry(const host::KeyValueSection& section) {
  MxPlLSQEntry entry;
  readTexts(section, kEntryTexts, entry);
  entry.hasPlotPort = section.flag(kHasPlotPort).value_or(false);
  // A corner that is missing or is no number becomes 0, and the entry is still accepted.
  for (const auto& [key, member] : kPlotPort) entry.*member = section.real(key).value_or(0);
  return entry;
}

host::KeyValueSection writeEntry(const MxPlLSQEntry& entry) {
  host::KeyValueSection section{std::u16string(kEntry)};
  writeTexts(section, kEntryTexts, entry);
  section.setFlag(kHasPlotPort, entry.hasPlotPort);
  for (const auto& [key, member] : kPlotPort) section.setReal(key, entry.*member);
  return section;
}

host::KeyValueSection writeTop(const MxPlLSQData& list) {
  host::KeyValueSection top;
  top.setInteger(kSheetType, list.sheetType);
  writeTexts(top, kListTexts, list);
  // Tells only whether a password is set; `parse` does not read this flag or the three after it.
  top.setFlag(u"passwordProtected", !list.password.empty());
  top.setFlag(u"publishing", list.publishing);
  top.setFlag(u"republishing", list.republishing);
  top.setFlag(u"interactive", list.interactive);
  return top;
}

}  // namespace

bool MxPlLSQData::readLSQ(const std::u16string& path) {
  const auto contents = os::readFile(path);
  return contents && parse(*contents);
}

bool MxPlLSQData::parse(std::string_view contents) {
  const auto file = host::KeyValueFile::parse(contents);
  // The sheet type is the one value a list must have. Without it, or when it is no whole number,
  // the contents are refused.
  const auto type = file ? file->top.integer(kSheetType) : std::nullopt;
  if (!type) return false;

  // Filled apart from this object, so that a refusal further down leaves the list as it was.
  MxPlLSQData read;
  read.sheetType = *type;
  readTexts(file->top, kListTexts, read);
  // The entries, and the file that a save writes of them, count each before it is held, in an
  // allowance as large as the file's, so that what is written reads again: a list of 50,000 real
  // entries holds about as much again as its file.
  os::Allowance room = host::KeyValueFile::allowance();
  if (!room.take(writeTop(read).heldBytes())) return false;
  for (const host::KeyValueSection& section : file->sections) {
    // Sections of other names are passed over and not kept, so a later `toText` does not write
    // them.
    if (!os::equalsIgnoreCase(section.name, kEntry)) continue;
    MxPlLSQEntry entry = readEntry(section);
    // The allowance runs over all entries together. The section is built only to be measured, then
    // dropped.
    if (!room.take(entryBytes(entry) + writeEntry(entry).heldBytes())) return false;
    read.entries.push_back(std::move(entry));
  }
  // Moved one by one instead of assigning the whole record, which would reset the password and the
  // publishing flags that the caller has set.
  sheetType = read.sheetType;
  destinationName = std::move(read.destinationName);
  plotSettingsFile = std::move(read.plotSettingsFile);
  sheetSetFile = std::move(read.sheetSetFile);
  entries = std::move(read.entries);
  return true;
}

std::string MxPlLSQData::toText() const {
  host::KeyValueFile file;
  file.top = writeTop(*this);
  // Sections follow the order of `entries`, and `parse` reads them back in that order.
  for (const MxPlLSQEntry& entry : entries) file.sections.push_back(writeEntry(entry));
  return file.toText();
}
