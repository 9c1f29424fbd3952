// The markup core reads a sheet's markups from its package and lays them over the drawing.

#include "host/companions/markup_core.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "host/application_services.h"
#include "host/companions/package_server.h"
#include "host/dynamic_linker.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "modules/markup_core/sheet_overlay.h"
#include "os/text.h"

namespace {

using Mrdx::ErrorStatus;

// Names need not be unique, so the number decides wherever it agrees with the name.
std::optional<host::PageSection> findSheet(std::vector<host::PageSection> sheets,
                                           const MxKwxMarkupIdentifier& identifier) {
  // NaN compares false with everything, which would break the ordering that the sort requires, so
  // a sheet without a usable plot order counts as 0.
  const auto order = [](const host::PageSection& sheet) {
    return std::isnan(sheet.plotOrder) ? 0 : sheet.plotOrder;
  };
  // Stable, so sheets with equal plot orders keep the order in which the package gave them.
  std::stable_sort(sheets.begin(), sheets.end(),
                   [&](const auto& left, const auto& right) { return order(left) < order(right); });
  // Sheet numbers start at 1 and count in plot order: number 2 looks at index 1. Number 0 gives
  // -1, fails the range test and leaves the choice to the name.
  const int position = identifier.sheetNumber - 1;
  if (position >= 0 && position < std::ssize(sheets) &&
      sheets[position].name == identifier.sheetName) {
    return sheets[position];
  }
  // Among sheets that share the name, the first in plot order is taken.
  const auto named = std::ranges::find(sheets, identifier.sheetName, &host::PageSection::name);
  return named == sheets.end() ? std::nullopt : std::optional(*named);
}

// Nothing for a markup without a saved view.
std::optional<MarkupView> readMarkupView(const host::ObjectInstance& markup) {
  MarkupView view;
  std::istringstream numbers;
  // The numbers use a decimal point whatever the global locale is.
  numbers.imbue(std::locale::classic());
  for (const auto& [name, value] : markup.properties) {
    if (os::equalsIgnoreCase(name, u"Label")) view.label = os::trim(value);
    if (os::equalsIgnoreCase(name, u"_view")) numbers.str(os::toUtf8(value));
  }
  // All four numbers must be read. A missing view or one such as "1 2 3" puts the stream in a
  // failed state, and the markup is then left out.
  for (double& number : view.numbers) numbers >> number;
  return numbers ? std::optional(view) : std::nullopt;
}

// Nothing means that the package, the sheet or its markup definition could not be had. An empty
// list means that the definition held no markup with a readable view, and createMarkup still
// builds an overlay from it.
std::optional<std::vector<MarkupView>> readMarkupViews(const MxKwxMarkupIdentifier& identifier) {
  const host::PackageServer server;
  host::PackageReader* package = server.reader();
  if (!package || package->open(host::localPath(identifier.packagePath), identifier.password) < 0) {
    return std::nullopt;
  }
  const auto sheet = findSheet(package->sections(), identifier);
  if (!sheet || !sheet->markupDefinition()) return std::nullopt;

  std::vector<MarkupView> views;
  for (const host::ObjectInstance& markup : package->instances(sheet->markupDefinition()->href)) {
    if (auto view = readMarkupView(markup)) views.push_back(std::move(*view));
  }
  return views;
}

class MarkupCore final : public MxKwxMarkupCore {
 public:
  ErrorStatus createMarkup(const MxKwxMarkupIdentifier& identifier,
                           std::unique_ptr<MxDbKwxOverlay>& overlay) override {
    MxDbDatabase* database = host::workingDatabase();
    if (!database) return ErrorStatus::NoDocument;
    const MxDbLayout* layout = database->findLayout(identifier.layoutName);
    // The layout is looked up first, so a wrong layout name never opens the package.
    auto views = layout ? readMarkupViews(identifier) : std::nullopt;
    if (!views) return ErrorStatus::NotFound;
    // The caller's pointer is replaced only on success; on each earlier return it keeps what it
    // held.
    overlay = std::make_unique<SheetOverlay>(*database, *layout, std::move(*views));
    host::userInterface().repaintDrawing();
    return ErrorStatus::Ok;
  }

  ErrorStatus setVisibility(bool visible, MxDbDatabase* database) override {
    if (!database) return ErrorStatus::NoDocument;
    // Set before the reactors are told, so that one reading the database finds the new state.
    database->graphicsVisible = visible;
    events_.notify(&MxKwxMarkupEventReactor::MrdxVisibility, visible, database);
    host::userInterface().repaintDrawing();
    return ErrorStatus::Ok;
  }

  MxKwxMarkupEventSource& eventSource() override { return events_; }

 private:
  MxKwxMarkupEventSource events_;
};

MarkupCore core;

}  // namespace

MX_EXPORT int mxrxEntryPoint(int message, void* packet) {
  return host::serviceEntryPoint(host::kMarkupCoreService, message, packet);
}

// The caller gets a pointer to the module's single static object and must not delete it.
MX_EXPORT MxKwxMarkupCore* getMxKwxMarkupCore() { return &core; }
