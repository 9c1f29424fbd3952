/*
 * Writes review packages and the drawings that belong to them. A package is built inside one
 * guarded call: the global section first, then a section for each sheet in the order of the
 * vector, then the close. The sheet list and the page sections must agree on ids and plot order,
 * so both take them from the same two helpers. The content of a sheet's resources comes from the
 * functions in sheet_resources.h, except where the sheet brings its own bytes.
 */
#include "sample/review_package.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "host/companions/package_server.h"
#include "host/key_value.h"
#include "host/sheet_list.h"
#include "kwxarchive/kwx_writer.h"
#include "kwxarchive/resource_writer.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_namespace.h"
#include "kwxefolio/efolio_section_manager.h"
#include "kwxefolio/global.h"
#include "kwxefolio/graphic_resource.h"
#include "kwxefolio/page_descriptor.h"
#include "kwxefolio/resource_role.h"
#include "os/replace.h"
#include "os/text.h"
#include "sample/sheet_resources.h"

namespace sample {
namespace {

using KWXEFolio::ResourceRole;
using KWXUtil::String;

constexpr char kVendor[] = "Meridax";
constexpr char kXmlMime[] = "text/xml";

// Serves a resource whose bytes are already in memory. The handler owns them, so it makes no
// difference whether the writer asks for them at once or after the caller's strings are gone.
class BytesHandler final : public KWXWriter::ResourceHandler {
 public:
  BytesHandler(ResourceRole role, const String& mime, const String& fileName, std::string bytes)
      : ResourceHandler(KWXEFolio::roleText(role), mime), bytes_(std::move(bytes)) {
    setBaseName(fileName);
  }

  bool writeContent(KWXWriter::KwxResourceWriter& sink) override {
    sink.writeBytes(bytes_.data(), bytes_.size());
    return !sink.failed();
  }

 private:
  std::string bytes_;
};

std::u16string sheetId(size_t index) { return u"sheet-" + os::toDecimal(index + 1); }

// A sheet without an order of its own gets its number, counted from 1. An order may be a fraction:
// 1.5 puts a sheet between the first and the second.
double plotOrderOf(const ReviewPackage& package, size_t index) {
  return package.sheets[index].plotOrder.value_or(index + 1);
}

std::string sheetListOf(const ReviewPackage& package) {
  std::vector<size_t> order(package.sheets.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes instead of sheets, because a sheet's id follows its place in the vector. Three
  // sheets with the orders 3, 1 and none count as 3, 1 and 3, so the list reads sheet-2, sheet-1,
  // sheet-3; the stable sort keeps the two equal ones in their given order.
  std::ranges::stable_sort(order, {}, [&](size_t index) { return plotOrderOf(package, index); });
  MxPlLSQData list;
  for (const size_t index : order) {
    MxPlLSQEntry& entry = list.entries.emplace_back();
    entry.title = package.sheets[index].name;
    entry.zrgName = package.sheets[index].drawing;
    entry.layoutName = package.sheets[index].layout;
    entry.sheetIdentifier = sheetId(index);
  }
  return list.toText();
}

// The writer remembers every failure below, so its `close` speaks for all of them.

void writeGlobalSection(KWXWriter::KwxWriter& writer, const std::string& sheetList) {
  KWXWriter::SectionDescriptor section(&writer, KWXEFolio::kGlobalSectionType, "review", kVendor,
                                       "global", "Review");
  const auto global = KWXUtil::makeRef<KWXEFolio::EFolioGlobal>();
  global->properties->addProperty(new KWXEFolio::EFolioProperty("Title", "Review"));
  global->addNamespace(new KWXEFolio::EFolioNamespace, "eFolio");
  // The descriptor becomes text right here, so the property and the namespace must have been added
  // before.
  section.setDescriptorHandler(new BytesHandler(ResourceRole::Descriptor, kXmlMime, {},
                                                std::string(global->toString().utf8View())));
  // An empty list leaves out the entry only; the section has its descriptor by now.
  if (sheetList.empty()) return;
  static_cast<void>(section.writeResource(new BytesHandler(
      ResourceRole::Metadata, String(host::kSheetListMime), "sheets.lsq", sheetList)));
}

void describePage(KWXEFolio::EFolioPage& page, const ReviewPackage& package, size_t index) {
  const Sheet& sheet = package.sheets[index];
  page.setPlotOrder(plotOrderOf(package, index));
  page.paper->setUnits(KWXEFolio::EFolioPaper::kMillimetres);
  page.paper->width.setValue(sheet.paperWidth);
  page.paper->height.setValue(sheet.paperHeight);
  // An empty value, such as a missing layout handle, is still written as a property.
  const std::pair<const char*, std::u16string> properties[] = {
      {"Layout Name", sheet.layout},
      {"author", sheet.author},
      {"_Layout ID", sheet.layoutHandle},
      {"_Sheet ID", sheetId(index)},
  };
  for (const auto& [name, value] : properties) {
    page.properties->addProperty(new KWXEFolio::EFolioProperty(name, String(value)));
  }
}

void writeGraphics(KWXEFolio::EFolioPageDescriptor& section, const Sheet& sheet) {
  // The stream counts in hundredths of a millimetre and the page in millimetres, so the transform
  // shrinks both axes: a point at 140 mm is stored as 14000 and comes out as 140 again.
  constexpr double kScale = 1 / kGraphicsUnitsPerMillimetre;
  auto stream = graphicsOf(sheet);
  // The throw gives up the whole package, not just this sheet: `catchResult` in `writePackage`
  // receives it, and the close is never reached.
  if (!stream) throw KWX::KwxResult(KWX::KwxResult::Failed);

  const auto resource = KWXUtil::makeRef<KWXEFolio::EFolioGraphicResource>();
  resource->transform.setValues({kScale, 0, 0, 0, 0, kScale, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  section.page()->resources->items.push_back(resource);
  static_cast<void>(
      section.addResource(resource, new BytesHandler(ResourceRole::Graphics2d, "application/x-g2d",
                                                     "graphics.g2d", std::move(*stream))));
}

void writeSheet(KWXWriter::KwxWriter& writer, const ReviewPackage& package, size_t index) {
  const Sheet& sheet = package.sheets[index];
  const auto section = KWXEFolio::EFolioSectionManager::createPage(
      &writer, String(u"sheet" + os::toDecimal(index + 1)), String(sheet.name),
      String(sheet.drawing), kVendor, {});
  section->setDescriptorEntry(String(sheet.descriptorName));
  describePage(*section->page(), package, index);

  // Adds one resource, with three cases for `given`: bytes are stored as they are, empty bytes
  // leave the resource out, and without a value `make` builds the content from the sheet. `make`
  // runs in the last case only.
  const auto add = [&](ResourceRole role, const String& mime, const char* fileName,
                       const std::optional<std::string>& given, auto make) {
    if (given && given->empty()) return;
    const auto resource = KWXUtil::makeRef<KWXEFolio::EFolioResource>();
    section->page()->resources->items.push_back(resource);
    static_cast<void>(section->addResource(
        resource, new BytesHandler(role, mime, fileName, given ? *given : make(sheet))));
  };
  if (!sheet.strokes.empty()) writeGraphics(*section, sheet);
  add(ResourceRole::Thumbnail, "image/png", "thumbnail.png", sheet.thumbnail, thumbnailOf);
  add(ResourceRole::Metadata, String(host::kDrawingStateMime), "state.txt", sheet.drawingState,
      drawingStateOf);
  add(ResourceRole::MarkupObjectDefinition, kXmlMime, "markups.xml", sheet.definition,
      objectDefinitionOf);
}

}  // namespace

// Apart from names and labels everything keeps its default, so all sheets share one drawing and
// one layout. A count of 0 or less makes none.
ReviewPackage uniformPackage(int sheetCount, int markupsPerSheet) {
  ReviewPackage package;
  for (int sheet = 1; sheet <= sheetCount; ++sheet) {
    package.sheets.push_back({.name = u"Sheet " + os::toDecimal(sheet)});
    for (int markup = 1; markup <= markupsPerSheet; ++markup) {
      package.sheets.back().markups.push_back({.label = u"Markup " + os::toDecimal(markup)});
    }
  }
  return package;
}

bool writePackage(const std::u16string& path, const ReviewPackage& package) {
  // Stays false when something throws before the close.
  bool whole = false;
  const KWX::KwxResult result = KWX::catchResult([&] {
    // The writer is given a pointer to the manager, so the manager is declared first and outlives
    // it.
    KWXEFolio::EFolioSectionManager manager(kVendor, "Sample", "1.0", kVendor, "1.0");
    manager.addInterface(KWXEFolio::kInterfaceObjectId, KWXEFolio::kInterfaceName,
                         KWXEFolio::kInterfaceHref);
    KWXWriter::KwxWriter writer(String(path), &manager, KWXEFolio::kInterfaceObjectId, nullptr,
                                String(package.password));
    writeGlobalSection(writer, package.sheetList ? *package.sheetList : sheetListOf(package));
    // The sections follow the vector, not the plot order, which is left to the sheet list and the
    // page's own setting.
    for (size_t index = 0; index < package.sheets.size(); ++index) {
      writeSheet(writer, package, index);
    }
    whole = writer.close();
  });
  return whole && !result.failed();
}

bool writeDrawing(const std::u16string& path, const std::vector<Sheet>& sheets) {
  host::KeyValueFile file;
  std::set<std::u16string> written;
  for (const Sheet& sheet : sheets) {
    // The first sheet with a layout name decides its handle and paper size; later ones with that
    // name are passed over. The sheets of `uniformPackage` therefore give a single layout.
    if (!written.insert(sheet.layout).second) continue;
    host::KeyValueSection& layout = file.sections.emplace_back();
    layout.name = u"layout";
    layout.setText(u"name", sheet.layout);
    if (!sheet.layoutHandle.empty()) layout.setText(u"handle", sheet.layoutHandle);
    layout.setReal(u"width", sheet.paperWidth);
    layout.setReal(u"height", sheet.paperHeight);
  }
  return os::writeFile(path, file.toText());
}

}  // namespace sample
