#include "markup/import.h"

#include <algorithm>
#include <unordered_map>

#include "host/application_services.h"
#include "host/companions/package_server.h"
#include "host/companions/password_prompt.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "markup/source_drawing.h"
#include "os/allowance.h"
#include "os/file_system.h"
#include "os/path.h"
#include "os/text.h"

namespace {

using host::PackageReader;

// Copies the sheet list and the drawing states out of one package, to be read. A drawing state is a
// few kilobytes, and a sheet list about a third of a kilobyte for each sheet. One far larger is
// taken for one that cannot be read, before it is copied out: the copy would fill the disk, and
// reading it the memory. So is a drawing state beyond what all may take together, since every copy
// stays until the package is closed. What a file holds once it is read has a bound of its own
// (`host::KeyValueFile::kMaxHeldBytes`).
class HostTextCopies {
 public:
  explicit HostTextCopies(PackageReader& package) : package_(package) {}

  std::optional<std::u16string> extractDrawingState(const std::u16string& href) {
    const auto size = sizeOf(href);
    if (!size || *size > kMaxEntryBytes || !states_.take(*size)) return std::nullopt;
    return package_.extract(href);
  }

  // The sections of a package cost it nothing, so the list's bound is one for every package.
  std::optional<std::u16string> extractSheetList(const std::u16string& href) {
    const auto size = sizeOf(href);
    if (!size || *size > kMaxSheetListBytes) return std::nullopt;
    return package_.extract(href);
  }

 private:
  static constexpr uint64_t kMaxEntryBytes = 4 << 20;
  // About 50,000 sheets.
  static constexpr uint64_t kMaxSheetListBytes = 16 << 20;
  static constexpr uint64_t kMaxStateBytes = 64 << 20;

  // The entry's stated size, which is what its stream can give at most.
  std::optional<uint64_t> sizeOf(const std::u16string& href) const {
    const auto stamp = package_.stamp(href);
    return stamp ? std::optional<uint64_t>(stamp->size) : std::nullopt;
  }

  PackageReader& package_;
  os::Allowance states_{kMaxStateBytes};
};

// What the markups of one package may hold together. Sections cost a package nothing, and any
// number of them may name one definition, so each reading of one counts: 30,000 sections that name
// a definition of 40 markups would hold 1.2 million records. A definition beyond what is left is
// taken for one that cannot be read, before its records are made. Each record counts at what it
// takes, and a package may hold records in proportion to its own size beyond a floor: a real
// package of 200,000 markups holds about 200 MB of them in 30 MB, while a package of a megabyte
// holds no more than the floor. What the definitions take to read has a bound of the same kind:
// a definition of a megabyte that names no markup, named by 30,000 sections, would take minutes.
class MarkupAllowance {
 public:
  explicit MarkupAllowance(uint64_t packageBytes)
      : records_(kFloorBytes + counted(packageBytes) * kPerPackageByte),
        reading_(kFloorReadingBytes + counted(packageBytes) * kReadingPerPackageByte) {}

  // Whether a definition of `size` bytes, as its entry states them, may still be read; the stated
  // size is what its stream gives at most.
  bool takeReading(uint64_t size) { return reading_.take(size); }

  // Whether the records of `instances` fit in what is left; they count once they do.
  bool take(const std::vector<host::ObjectInstance>& instances) {
    uint64_t cost = 0;
    for (const host::ObjectInstance& instance : instances) cost += recordBytes(instance);
    return records_.take(cost);
  }

  // Whether a definition was left unread for the budget.
  bool exceeded() const { return records_.refused() || reading_.refused(); }

 private:
  static constexpr uint64_t kFloorBytes = uint64_t{160} << 20;
  static constexpr uint64_t kPerPackageByte = 8;
  static constexpr uint64_t kMaxCountedPackageBytes = uint64_t{1} << 40;
  // Real definitions take a tenth of their package's size when they are compressed.
  static constexpr uint64_t kFloorReadingBytes = uint64_t{256} << 20;
  static constexpr uint64_t kReadingPerPackageByte = 32;

  static uint64_t counted(uint64_t packageBytes) {
    return std::min(packageBytes, kMaxCountedPackageBytes);
  }
  // A record keeps at most each text of its instance, and a short one within itself.
  static size_t textBytes(std::u16string_view text) { return os::heapBytes(text); }

  static size_t recordBytes(const host::ObjectInstance& instance) {
    size_t bytes = sizeof(MxKvMarkupRecord);
    for (const auto* text :
         {&instance.id, &instance.objectId, &instance.nodes, &instance.propertiesId}) {
      bytes += textBytes(text->value_or(u""));
    }
    for (const auto& property : instance.properties) bytes += textBytes(property.value);
    return bytes;
  }

  os::Allowance records_;
  os::Allowance reading_;
};

// Asks until a password opens the package or the user gives up. Only the right one is kept.
int32_t openWithPasswordPrompt(PackageReader& package, const std::u16string& path,
                               std::u16string& password) {
  std::u16string entered = password;
  int32_t result = package.open(host::localPath(path), entered);
  while (result == PackageReader::kBadPassword && host::askPackagePassword(path, entered)) {
    result = package.open(host::localPath(path), entered);
  }
  if (result >= 0) password = entered;
  return result;
}

void reportOpenFailure(int32_t result, const std::u16string& path) {
  if (result == PackageReader::kBadPassword) {
    showBadPasswordNotice(path);
  } else if (PackageReader::isUnreadForm(result)) {
    showUnreadFormNotice(result, path, Occasion::Open);
  } else {
    showAlert(Alert::PackageUnreadable, path);
  }
}

bool offerPackageViewer(const std::u16string& path) {
  const bool accepted = host::userInterface().showMessage(
      {.kind = host::Message::Kind::Question,
       .title = loadResourceString(StringId::ViewerOfferCaption),
       .text = formatResourceString(StringId::ViewerOffer, {path})});
  if (accepted) ShowKwxViewer(path);
  return accepted;
}

// False for an instance that lacks one of its identifiers. The record takes whatever there is all
// the same, because a save writes it over the instance.
bool readMarkupInstance(host::ObjectInstance instance, MxKvMarkupRecord& markup) {
  const bool complete = instance.id && instance.objectId && instance.propertiesId &&
                        instance.nodes && !instance.nodes->empty();
  markup.instanceId = std::move(instance.id).value_or(u"");
  markup.objectRef = std::move(instance.objectId).value_or(u"");
  markup.nodes = std::move(instance.nodes).value_or(u"");
  markup.propertiesId = std::move(instance.propertiesId).value_or(u"");
  for (const auto& [name, value] : instance.properties) markup.setProperty(name, value);
  return complete;
}

// True when at least one markup was complete.
bool readMarkups(std::vector<host::ObjectInstance> instances, MxKvSheetRecord& sheet) {
  bool anyComplete = false;
  sheet.markups.reserve(instances.size());
  for (host::ObjectInstance& instance : instances) {
    MxKvMarkupRecord& markup = sheet.markups.emplace_back();
    anyComplete |= readMarkupInstance(std::move(instance), markup);
    markup.label = os::trim(markup.label);
    if (markup.label.empty()) {
      markup.label = u"Unnamed Markup " + os::toDecimal(std::ssize(sheet.markups));
    }
  }
  return anyComplete;
}

bool readSectionMarkups(const host::PageSection& section, PackageReader& package,
                        HostTextCopies& copies, MarkupAllowance& allowance,
                        MxKvSheetRecord& sheet) {
  for (const auto& [name, value] : section.properties) sheet.setProperty(name, value);
  setSheetSourceName(sheet, section.drawingName);
  for (const host::PackageResource& resource : section.resources) {
    if (resource.mime != host::kDrawingStateMime) continue;
    if (const auto file = copies.extractDrawingState(resource.href)) {
      sheet.readDrawingState(*file);
    }
  }
  const host::PackageResource* definition = section.markupDefinition();
  if (!definition) return false;
  sheet.definitionStamp = package.stamp(definition->href);
  if (!allowance.takeReading(sheet.definitionStamp ? sheet.definitionStamp->size : 0)) {
    return false;
  }
  std::vector<host::ObjectInstance> instances = package.instances(definition->href);
  if (!allowance.take(instances)) return false;
  return readMarkups(std::move(instances), sheet);
}

// True when any sheet has a complete markup.
bool readSheets(const std::vector<host::PageSection>& sections, PackageReader& package,
                HostTextCopies& copies, MarkupAllowance& allowance, MxKvMarkupSetRecord& set) {
  bool anyMarkup = false;
  set.sheets.reserve(sections.size());
  for (const host::PageSection& section : sections) {
    MxKvSheetRecord& sheet = set.sheets.emplace_back(section.name);
    sheet.plotOrder = section.plotOrder;
    sheet.setSectionLocation(section.source);
    anyMarkup |= readSectionMarkups(section, package, copies, allowance, sheet);
  }
  return anyMarkup;
}

// The last one counts.
std::optional<std::u16string> findSheetListResource(PackageReader& package) {
  std::optional<std::u16string> href;
  for (host::PackageResource& resource : package.resources()) {
    if (resource.mime == host::kSheetListMime) href = std::move(resource.href);
  }
  return href;
}

// Gives each sheet the drawing of the first sheet-list entry that has its id. The list names it in
// Windows form.
void takeListedDrawings(MxKvMarkupSetRecord& set) {
  std::unordered_map<std::u16string_view, std::u16string_view> drawings;
  for (const MxPlLSQEntry& entry : set.sheetList.entries) {
    if (!entry.sheetIdentifier.empty()) drawings.emplace(entry.sheetIdentifier, entry.zrgName);
  }
  for (MxKvSheetRecord& sheet : set.sheets) {
    const auto listed = drawings.find(sheet.sheetId);
    if (listed != drawings.end()) sheet.lsqDrawingName = os::fromWindowsPath(listed->second);
  }
}

void readSheetList(PackageReader& package, HostTextCopies& copies, MxKvMarkupSetRecord& set) {
  const auto href = findSheetListResource(package);
  const auto file = href ? copies.extractSheetList(*href) : std::nullopt;
  if (!file) return;
  set.readSheetList(*file);
  takeListedDrawings(set);
}

bool importOpenPackage(PackageReader& package, MxKvMarkupSetRecord set,
                       MxKvMarkupManager& manager) {
  set.setReadOnly(isReadOnlyFile(set.path));
  HostTextCopies copies(package);
  const auto file = os::fileInfo(set.path);
  MarkupAllowance allowance(file ? file->size : 0);
  const bool hasMarkups = readSheets(package.sections(), package, copies, allowance, set);
  if (package.hasMetDamage() || allowance.exceeded()) {
    if (const int32_t form = package.unreadFormMet(); form != 0) {
      showUnreadFormNotice(form, set.path, Occasion::Open);
    } else {
      showAlert(hasMarkups ? Alert::PackagePartlyRead : Alert::PackageUnreadable, set.path);
    }
    if (!hasMarkups) return true;
  }
  if (!hasMarkups) return offerPackageViewer(set.path);
  readSheetList(package, copies, set);
  sortSheetsByPlotOrder(set);
  if (set.sheetOrderDiffers() && !showAlert(Alert::SheetListDiffers)) return false;
  manager.sets.push_back(std::move(set));
  return true;
}

}  // namespace

bool importMarkupSet(const std::u16string& path, std::u16string& password,
                     MxKvMarkupManager& manager) {
  if (!fileExists(path)) {
    showAlert(Alert::PackageMissing, path);
    return false;
  }
  const host::WaitCursor waitCursor;
  const host::PackageServer server;
  if (!server.reader()) {
    showAlert(Alert::ServerUnavailable);
    return true;
  }
  const int32_t result = openWithPasswordPrompt(*server.reader(), path, password);
  if (result < 0) {
    reportOpenFailure(result, path);
    return true;
  }
  MxKvMarkupSetRecord set(path);
  set.password = password;
  return importOpenPackage(*server.reader(), std::move(set), manager);
}
