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
#include "os/path.h"
#include "os/text.h"

namespace {

using host::PackageReader;

// Copies the sheet list and the drawing states out of one package, to be read. A drawing state is a
// few kilobytes, and a sheet list about half a kilobyte for each sheet. One far larger is taken for
// one that cannot be read, before it is copied out: the copy would fill the disk, and reading it
// the memory. So is a drawing state beyond what all may take together, since every copy stays
// until the package is closed.
class HostTextCopies {
 public:
  explicit HostTextCopies(PackageReader& package) : package_(package) {}

  std::optional<std::u16string> extractDrawingState(const std::u16string& href) {
    const auto size = sizeOf(href);
    if (!size || *size > std::min(kMaxEntryBytes, statesLeft_)) return std::nullopt;
    statesLeft_ -= *size;
    return package_.extract(href);
  }

  // The list grows with the sheets that it lists, so its bound does too.
  std::optional<std::u16string> extractSheetList(const std::u16string& href, size_t sheets) {
    const auto size = sizeOf(href);
    if (!size || *size > kMaxEntryBytes + kSheetListBytesPerSheet * sheets) return std::nullopt;
    return package_.extract(href);
  }

 private:
  static constexpr uint64_t kMaxEntryBytes = 4 << 20;
  static constexpr uint64_t kSheetListBytesPerSheet = 1 << 10;
  static constexpr uint64_t kMaxStateBytes = 64 << 20;

  // The entry's stated size, which is what its stream can give at most.
  std::optional<uint64_t> sizeOf(const std::u16string& href) const {
    const auto stamp = package_.stamp(href);
    return stamp ? std::optional<uint64_t>(stamp->size) : std::nullopt;
  }

  PackageReader& package_;
  uint64_t statesLeft_ = kMaxStateBytes;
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
                        HostTextCopies& copies, MxKvSheetRecord& sheet) {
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
  return readMarkups(package.instances(definition->href), sheet);
}

// True when any sheet has a complete markup.
bool readSheets(const std::vector<host::PageSection>& sections, PackageReader& package,
                HostTextCopies& copies, MxKvMarkupSetRecord& set) {
  bool anyMarkup = false;
  set.sheets.reserve(sections.size());
  for (const host::PageSection& section : sections) {
    MxKvSheetRecord& sheet = set.sheets.emplace_back(section.name);
    sheet.plotOrder = section.plotOrder;
    sheet.setSectionLocation(section.source);
    anyMarkup |= readSectionMarkups(section, package, copies, sheet);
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
  const auto file = href ? copies.extractSheetList(*href, set.sheets.size()) : std::nullopt;
  if (!file) return;
  set.readSheetList(*file);
  takeListedDrawings(set);
}

bool importOpenPackage(PackageReader& package, MxKvMarkupSetRecord set,
                       MxKvMarkupManager& manager) {
  set.setReadOnly(isReadOnlyFile(set.path));
  HostTextCopies copies(package);
  const bool hasMarkups = readSheets(package.sections(), package, copies, set);
  if (package.hasMetDamage()) {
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
