// Handing the sheets of a set back to the host's publisher, with their markups.

#include <algorithm>

#include "host/application_services.h"
#include "host/command_line.h"
#include "host/companions/publisher.h"
#include "host/documents.h"
#include "host/dynamic_linker.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/host_state.h"
#include "markup/manager.h"
#include "markup/resources.h"
#include "markup/sheet_index.h"
#include "markup/source_drawing.h"
#include "markup/temp_file.h"

namespace {

constexpr int kRepublishOperation = 435;

// Loads the publisher for as long as it lives, unless the host has it already.
class PublisherScope {
 public:
  // The load is tried only when the service is missing, and `loadedHere_` is true only if it
  // succeeded. The destructor therefore leaves alone a publisher that the host had loaded itself.
  PublisherScope()
      : loadedHere_(!mxrxServiceIsRegistered(host::kPublisherService) &&
                    mxrxLoadModule(host::kPublisherModule)) {}
  PublisherScope(const PublisherScope&) = delete;
  PublisherScope& operator=(const PublisherScope&) = delete;
  ~PublisherScope() {
    if (loadedHere_) mxrxDynamicLinker().unloadModule(host::kPublisherModule);
  }

  // Asks for the service itself, since `loadedHere_` is also false when the host already had the
  // publisher.
  bool isAvailable() const { return mxrxServiceIsRegistered(host::kPublisherService); }

 private:
  bool loadedHere_;
};

// True means that the caller must stop; the user has been told by then.
bool refuseDuringBackgroundPlot() {
  if (mxplProcessPlotState() != MxPlProcessPlotState::Background) return false;
  alertBackgroundPlotInProgress();
  return true;
}

// A missing sheet set file is dropped, while missing plot settings fall back to the host's
// default. A running script turns interaction off.
void prepareSheetListForPublish(MxPlLSQData& list) {
  if (!fileExists(list.sheetSetFile)) list.sheetSetFile.clear();
  if (!fileExists(list.plotSettingsFile)) list.plotSettingsFile = host::defaultPlotSettingsFile();
  list.republishing = true;
  list.interactive = !isScriptActive();
}

// One publication of one set: a copy of its sheet list, narrowed and then completed.
class Publication {
 public:
  // `list_` is a copy, so narrowing and completing it leave the set's own sheet list as it was.
  Publication(MxKvMarkupSetRecord& set, bool allSheets)
      : set_(set), index_(set), list_(set.sheetList) {
    narrow(allSheets);
    prepareSheetListForPublish(list_);
    list_.password = set.password;
  }

  // False, with nothing published and no file left, when a sheet's markups cannot be written.
  bool handOver() {
    // Having nothing left after narrowing counts as success: the user gets a message, and the
    // caller raises no failure alert.
    if (list_.entries.empty()) {
      mxutPrintf(formatResourceString(StringId::NothingToRepublish, {set_.path}));
      return true;
    }
    const host::WaitCursor waitCursor;
    list_.publishing = true;
    for (MxPlLSQEntry& entry : list_.entries) {
      // The index is valid here, because `narrow` has removed the entries without a sheet. On an
      // early return the definition files are still owned by `definitionFiles_` and go away with
      // it.
      if (!complete(entry, set_.sheets[index_.sheetIndexForEntry(entry)])) return false;
    }
    // The publisher may read them at any later time.
    for (os::TemporaryFile& file : definitionFiles_) file.release();

    const MxApDocumentLock lock(mxDocManagerPtr()->currentDocument());
    host::publish(list_);
    return true;
  }

 private:
  void narrow(bool allSheets) {
    auto& entries = list_.entries;
    std::erase_if(entries, [&](const MxPlLSQEntry& entry) {
      const int position = index_.sheetIndexForEntry(entry);
      // An entry without a sheet in the set goes even when all sheets are wanted; testing that
      // first also keeps -1 from being used as an index.
      return position == kNoIndex || !(allSheets || sheetHasMarkups(set_.sheets[position]));
    });
    if (list_.sheetType == MxPlLSQData::kOnePackage) {
      // A set keeps its sheets in plot order.
      std::stable_sort(entries.begin(), entries.end(), [&](const auto& left, const auto& right) {
        // Orders by position in the set: entries for sheets 2, 0 and 1 come out as 0, 1 and 2.
        return index_.sheetIndexForEntry(left) < index_.sheetIndexForEntry(right);
      });
    } else {
      list_.destinationName = set_.path;
      // The size test matters: resizing an empty list to 1 would add a blank entry, and `handOver`
      // would no longer see that there is nothing to publish.
      if (entries.size() > 1) entries.resize(1);
    }
  }

  bool complete(MxPlLSQEntry& entry, MxKvSheetRecord& sheet) {
    // Unwritten markups are the one reason for failure. A drawing that cannot be found is not: the
    // entry then keeps the `zrgName` it had.
    if (sheetHasMarkups(sheet) && !attachMarkups(entry, sheet)) return false;
    setPlotPort(entry, sheet.viewport);
    entry.title = sheet.name;

    std::u16string drawing = sheet.openedDrawingPath;
    // The sources are tried in order and the first that works wins: the path the drawing was
    // opened under, the sheet list's drawing, then a path resolved from the sheet and the set.
    if (!drawing.empty() || index_.findListedDrawing(sheet.lsqDrawingName, drawing) ||
        resolveSourcePath(sheet, set_.path, drawing)) {
      entry.zrgName = host::localPath(drawing);
    }
    return true;
  }

  bool attachMarkups(MxPlLSQEntry& entry, MxKvSheetRecord& sheet) {
    // The file belongs to the member from the start, so it outlives this call and is still there
    // when the publisher gets its path. The reference holds only until the next file is added.
    const os::TemporaryFile& file = definitionFiles_.emplace_back(createMarkupTempFile());
    if (!file || !sheet.writeObjectDefinition(file.path())) return false;
    entry.markupPropertiesFile = file.path();
    entry.originalPackageName = sheet.sourceFolder;
    entry.parentPackagePath = set_.path;
    return true;
  }

  static void setPlotPort(MxPlLSQEntry& entry, const CViewportData& viewport) {
    // Without a plot port the coordinates are left untouched, and `hasPlotPort` is what marks them
    // as not applying.
    entry.hasPlotPort = viewport.handle != CViewportData::kNoViewport && viewport.has_plotport;
    if (!entry.hasPlotPort) return;
    entry.lowerLeftX = viewport.llx;
    entry.lowerLeftY = viewport.lly;
    entry.upperRightX = viewport.urx;
    entry.upperRightY = viewport.ury;
  }

  MxKvMarkupSetRecord& set_;
  const SheetIndex index_;
  MxPlLSQData list_;
  std::vector<os::TemporaryFile> definitionFiles_;
};

}  // namespace

bool MxKvMarkupManager::republish(bool allSheets) {
  MxKvMarkupSetRecord* set = findSet(selection());
  if (!set || !fileExists(set->path)) return false;
  // Another running command blocks the publication, but the REPUBLISH command may itself lead
  // here.
  if (isCommandActive() && !isCurrentCommand(u"REPUBLISH")) return false;
  MxNqBlock guard;
  if (guard.Lockup(kRepublishOperation) != 0) return false;
  // Lives to the end of the function, so a publisher loaded here is not unloaded before the
  // handover is done.
  const PublisherScope publisher;
  if (!publisher.isAvailable() || refuseDuringBackgroundPlot()) return false;
  if (!set->hasSheetList) {
    showAlert(Alert::NoSheetList, set->path);
    set->lockPackage();
    return false;
  }

  // The publisher may write the package, now or later, so it stays unlocked.
  set->unlockPackage();
  // The `Publication` is a temporary and is destroyed at the end of this statement, before the
  // refresh.
  const bool published = Publication(*set, allSheets).handOver();
  // Notes have moved into the histories.
  if (details) details->postRefresh(false);
  if (published) return true;
  // A failed handover has published nothing, so the package can be locked again.
  set->lockPackage();
  showAlert(Alert::RepublishFailed, set->path);
  return false;
}
