#include "host/sheet_list.h"

#include "host/key_value.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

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
  for (const auto& [key, member] : fields) record.*member = section.text(key).value_or(u"");
}

template <class Record, class Fields>
void writeTexts(host::KeyValueSection& section, const Fields& fields, const Record& record) {
  for (const auto& [key, member] : fields) {
    if (!(record.*member).empty()) section.setText(key, record.*member);
  }
}

// What the entry read from `section` holds, with room for the growth of the list.
size_t entryBytes(const host::KeyValueSection& section) {
  size_t characters = 0;
  for (const auto& [key, member] : kEntryTexts) {
    characters += section.text(key).value_or(u"").size();
  }
  return 2 * sizeof(MxPlLSQEntry) + characters * sizeof(char16_t);
}

MxPlLSQEntry readEntry(const host::KeyValueSection& section) {
  MxPlLSQEntry entry;
  readTexts(section, kEntryTexts, entry);
  entry.hasPlotPort = section.flag(kHasPlotPort).value_or(false);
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

}  // namespace

bool MxPlLSQData::readLSQ(const std::u16string& path) {
  const auto contents = os::readFile(path);
  return contents && parse(*contents);
}

bool MxPlLSQData::parse(std::string_view contents) {
  const auto file = host::KeyValueFile::parse(contents);
  const auto type = file ? file->top.integer(kSheetType) : std::nullopt;
  if (!type) return false;

  // The entries may hold no more than their sections did.
  size_t held = 0;
  for (const host::KeyValueSection& section : file->sections) {
    if (os::equalsIgnoreCase(section.name, kEntry)) held += entryBytes(section);
    if (held > host::KeyValueFile::kMaxHeldBytes) return false;
  }

  sheetType = *type;
  readTexts(file->top, kListTexts, *this);
  entries.clear();
  for (const host::KeyValueSection& section : file->sections) {
    if (os::equalsIgnoreCase(section.name, kEntry)) entries.push_back(readEntry(section));
  }
  return true;
}

std::string MxPlLSQData::toText() const {
  host::KeyValueFile file;
  file.top.setInteger(kSheetType, sheetType);
  writeTexts(file.top, kListTexts, *this);
  file.top.setFlag(u"passwordProtected", !password.empty());
  file.top.setFlag(u"publishing", publishing);
  file.top.setFlag(u"republishing", republishing);
  file.top.setFlag(u"interactive", interactive);
  for (const MxPlLSQEntry& entry : entries) file.sections.push_back(writeEntry(entry));
  return file.toText();
}
