#include "markup/package_rewrite.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/application_services.h"
#include "kwxarchive/package_form.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/password_check.h"
#include "kwxarchive/section_copier.h"
#include "kwxefolio/efolio_aggregator.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_section_manager.h"
#include "kwxefolio/resource_role.h"
#include "kwxefolio/sections.h"
#include "markup/set_record.h"
#include "markup/temp_file.h"
#include "markup/unlisted_entries.h"

namespace {

using KWX::KwxResult;
using KWXEFolio::EFolioPage;
using KWXEFolio::EFolioPageDescriptor;
using KWXEFolio::EFolioResource;
using KWXManifest::Section;
using KWXUtil::ObjectRef;
using KWXUtil::String;
using Handler = KWXWriter::SectionDescriptor::Handler;

void require(bool succeeded) {
  if (!succeeded) throw KwxResult(KwxResult::Failed);
}

// Thrown before anything is written of a package whose manifest could not be read again.
struct TooLargeToWrite {};

// Each resource that a section lists is an element of the manifest, which costs at least a node of
// what its parse may hold. Sections may share a page of any number of resources, and each lists
// them all, so a small package could make a manifest of millions of them: beyond this many, the
// next open would refuse the manifest, and the save stops before it holds them all.
constexpr size_t kMostListedResources =
    KWXReader::KwxReader::kManifestBudgetBytes / KWXUtil::XmlBudget::kPerNode;

String entryIn(const Section& section, const String& fileName) {
  return section.nameAttribute.value() + "\\" + fileName;
}

String fileNameOf(const String& href) { return String(os::fileNameOf(href.wideView())); }

bool needsWriting(const MxKvSheetRecord* sheet) {
  return sheet->isModified() || sheet->savedOnlyInCopy;
}

// Hands each sheet of a set to one page.
class SheetsBySource {
 public:
  explicit SheetsBySource(MxKvMarkupSetRecord& set) {
    for (MxKvSheetRecord& sheet : set.sheets) sheets_[sheet.sectionLocation()].push_back(&sheet);
  }

  // Of several sheets with that descriptor, the changed ones come first. Null when none is left.
  MxKvSheetRecord* take(const String& descriptorHref) {
    std::vector<MxKvSheetRecord*>& left = sheets_[std::u16string(descriptorHref.wideView())];
    if (left.empty()) return nullptr;
    auto chosen = std::ranges::find_if(left, needsWriting);
    if (chosen == left.end()) chosen = left.begin();
    MxKvSheetRecord* sheet = *chosen;
    left.erase(chosen);
    return sheet;
  }

 private:
  std::unordered_map<std::u16string, std::vector<MxKvSheetRecord*>> sheets_;
};

// A page section as it was read. Writing gives the page's resources their new entry names, and two
// sections may share a page, so the old names are kept here.
struct SourcePage {
  struct Resource {
    ObjectRef<EFolioResource> element;
    String href;
  };

  const Section* section;
  String descriptorHref;
  ObjectRef<EFolioPage> page;
  std::vector<Resource> resources{};
  const EFolioResource* markupDefinition = nullptr;     // The last, which is the one that is read.
  std::vector<const KWXManifest::Resource*> tocOnly{};  // What the page does not list.
};

SourcePage readPage(KWXEFolio::EFolioKwxReader& reader, const Section& section,
                    const String& descriptorHref) {
  SourcePage source{&section, descriptorHref, reader.getPage(descriptorHref)};
  require(source.page != nullptr);
  std::unordered_set<std::string> listed{entryKey(descriptorHref)};
  for (const auto& resource : source.page->resources->items) {
    source.resources.push_back({resource, resource->href.value()});
    listed.insert(entryKey(resource->href.value()));
    if (resource->role.value() == roleText(KWXEFolio::ResourceRole::MarkupObjectDefinition)) {
      source.markupDefinition = resource.Object();
    }
  }
  for (const auto& resource : section.toc->items) {
    if (!listed.contains(entryKey(resource->href.value()))) {
      source.tocOnly.push_back(resource.Object());
    }
  }
  return source;
}

// Everything but the version, which is this toolkit's, and the resources.
void copyDescription(const EFolioPage& from, EFolioPage& to) {
  to.setContent(from.content());
  to.nameAttribute.parse(from.nameAttribute.value());
  to.objectId.parse(from.objectId.value());
  KWXXmlObjects::copyAttributeValue(from.color, to.color);
  if (from.properties) to.properties = from.properties;
  if (from.paper) to.paper = from.paper;
  to.setPlotOrder(from.plotOrder());
}

// Writes the sections of one package. Every failure is thrown.
class SectionRewriter {
 public:
  SectionRewriter(KWXEFolio::EFolioKwxReader& reader, KWXWriter::KwxWriter& writer,
                  MxKvMarkupSetRecord& set)
      : reader_(reader),
        writer_(writer),
        copier_(reader, writer),
        sheets_(set),
        unlisted_(reader) {}

  std::vector<RewrittenSheet> rewrite(const KWXManifest::Sections& sections) {
    for (const auto& section : sections.items) plan(*section);
    for (const SourcePage& page : pages_) claimDescriptorName(*page.section);
    const std::vector<std::string> unlisted = unlisted_.names();
    // They may be a section that could not be read, which the new manifest would no longer name.
    require(unlisted.empty() || sections.incomplete == 0);
    for (const std::string& name : unlisted) takenNames_.insert(entryKey(String(name)));

    for (const SourcePage& page : pages_) writePage(page);
    for (const Section* section : unchanged_) copier_.copySection(*section);
    require(!copier_.firstFailure().failed());
    for (const std::string& name : unlisted) require(copyUnlistedEntry(name, reader_, writer_));
    return std::move(rewritten_);
  }

 private:
  // Entries that are copied under their own names have the first right to them.
  void plan(const Section& section) {
    // The writer would join two sections of one name.
    require(sectionNames_.insert(section.nameAttribute.value()).second);
    const String descriptorHref = KWXEFolio::pageDescriptorHref(section);
    if (descriptorHref.empty()) return planUnchanged(section);
    const SourcePage& page = pages_.emplace_back(readPage(reader_, section, descriptorHref));
    list(1 + page.resources.size() + page.tocOnly.size());
    unlisted_.exclude(descriptorHref);
    for (const SourcePage::Resource& resource : page.resources) unlisted_.exclude(resource.href);
    for (const auto* resource : page.tocOnly) {
      unlisted_.exclude(resource->href.value());
      if (!hasDescriptorName(section, *resource))
        takenNames_.insert(entryKey(resource->href.value()));
    }
  }

  void planUnchanged(const Section& section) {
    unchanged_.push_back(&section);
    list(section.toc->items.size());
    int descriptors = 0;
    for (const auto& resource : section.toc->items) {
      const String& href = resource->href.value();
      const bool isDescriptor = resource->role.value() == KWXArchive::kDescriptorRole;
      takenNames_.insert(entryKey(isDescriptor ? entryIn(section, fileNameOf(href)) : href));
      // The copier takes only the first descriptor.
      if (!isDescriptor || ++descriptors == 1) unlisted_.exclude(href);
    }
  }

  void list(size_t resources) {
    listed_ += resources;
    if (listed_ > kMostListedResources) throw TooLargeToWrite{};
  }

  static std::string descriptorKey(const Section& section) {
    return entryKey(entryIn(section, KWXArchive::kDescriptorFileName));
  }

  static bool hasDescriptorName(const Section& section, const KWXManifest::Resource& resource) {
    return entryKey(resource.href.value()) == descriptorKey(section);
  }

  // A descriptor cannot move out of the way, and a clash would hide a page.
  void claimDescriptorName(const Section& section) {
    require(takenNames_.insert(descriptorKey(section)).second);
  }

  // A resource whose name is taken gets a generated one.
  const Handler& named(const Handler& handler, const Section& section) {
    if (!takenNames_.insert(entryKey(entryIn(section, handler->fileName()))).second) {
      handler->setBaseName({});
    }
    return handler;
  }

  void writePage(const SourcePage& source) {
    const Section& section = *source.section;
    const auto target = KWXEFolio::EFolioSectionManager::createPage(
        &writer_, section.nameAttribute.value(), section.title.value(),
        section.source->href.value(), section.source->provider.value(),
        section.source->objectId.value());
    copyDescription(*source.page, *target->page());

    MxKvSheetRecord* sheet = sheets_.take(source.descriptorHref);
    const bool writesMarkups = sheet && needsWriting(sheet) && source.markupDefinition;
    std::optional<host::EntryStamp> written;
    for (const SourcePage::Resource& resource : source.resources) {
      if (writesMarkups && resource.element.Object() == source.markupDefinition) {
        written = writeMarkups(*target, section, resource, *sheet);
      } else {
        copyResource(*target, section, resource);
      }
    }
    for (const auto* resource : source.tocOnly) copyTocOnly(*target, section, *resource);
    require(target->close());

    if (!sheet) return;
    const std::u16string descriptor(target->descriptorEntryName().wideView());
    rewritten_.push_back({sheet, descriptor, written});
  }

  template <class Resource>
  Handler copyOf(const Resource& resource, const String& href) {
    return new KWXAggregator::KwxStreamResourceHandler(href, resource.role.value(), &reader_,
                                                       resource.mime.value());
  }

  host::EntryStamp sourceStamp(const String& href) {
    KWXZip::ZipEntryInfo info;
    require(!reader_.getEntryInfo(href, info).failed());
    return {info.uncompressedSize, info.crc};
  }

  host::EntryStamp writeMarkups(EFolioPageDescriptor& target, const Section& section,
                                const SourcePage::Resource& resource, MxKvSheetRecord& sheet) {
    require(sheet.definitionStamp == sourceStamp(resource.href));
    const os::TemporaryFile file = createMarkupTempFile();
    require(file && sheet.writeObjectDefinition(file.path()));
    const Handler handler = new KWXWriter::FileResourceHandler(
        resource.element->role.value(), resource.element->mime.value(), String(file.path()));
    handler->setBaseName(fileNameOf(resource.href));
    handler->setExtension({});
    addResource(target, section, resource, handler);
    const auto* entry = writer_.findRecord(resource.element->href.value());
    return {entry->uncompressedSize, entry->crc};
  }

  void addResource(EFolioPageDescriptor& target, const Section& section,
                   const SourcePage::Resource& resource, const Handler& handler) {
    handler->setTitle(resource.element->title.value());
    target.page()->resources->items.push_back(resource.element);
    require(!target.addResource(resource.element, named(handler, section)).failed());
  }

  // An entry that several resources share is written once, and stays shared.
  void copyResource(EFolioPageDescriptor& target, const Section& section,
                    const SourcePage::Resource& resource) {
    EFolioResource& element = *resource.element;
    const auto [copy, first] = copies_.try_emplace(entryKey(resource.href));
    String& entryName = copy->second;
    if (first) {
      addResource(target, section, resource, copyOf(element, resource.href));
      entryName = element.href.value();
      return;
    }
    element.href.setValue(entryName);
    element.size.setValue(static_cast<int32_t>(writer_.findRecord(entryName)->uncompressedSize));
    target.page()->resources->items.push_back(resource.element);
    require(writer_.sectionManager().addResource(&target, entryName, element.role.value(),
                                                 element.mime.value()));
  }

  void copyTocOnly(EFolioPageDescriptor& target, const Section& section,
                   const KWXManifest::Resource& resource) {
    if (hasDescriptorName(section, resource)) {
      require(target.writeResource(named(copyOf(resource, resource.href.value()), section)));
    } else {
      copier_.copyResource(target, resource);
    }
  }

  KWXEFolio::EFolioKwxReader& reader_;
  KWXWriter::KwxWriter& writer_;
  KWXAggregator::SectionCopier copier_;
  SheetsBySource sheets_;
  UnlistedEntries unlisted_;
  std::unordered_set<String, KWXUtil::StringHash> sectionNames_;
  std::vector<SourcePage> pages_;
  std::vector<const Section*> unchanged_;
  std::unordered_set<std::string> takenNames_;      // As keys.
  std::unordered_map<std::string, String> copies_;  // New names, by the source's key.
  std::vector<RewrittenSheet> rewritten_;
  size_t listed_ = 0;  // The resources that the manifest will list.
};

// The source's product stays; the packager is now this host.
KWXEFolio::EFolioSectionManager makeSectionManager(KWXReader::KwxReader& reader) {
  String vendor, name, version, packagerVendor, packagerVersion;
  reader.getProductInfo(vendor, name, version, packagerVendor, packagerVersion);
  return {vendor, name, version, String(getQlectFullName()), KWXEFolio::kToolkitVersion};
}

std::vector<RewrittenSheet> rewrite(const String& source, const String& output,
                                    const String& password, MxKvMarkupSetRecord& set) {
  KWXEFolio::EFolioAggregator aggregator(source, password);
  KWXEFolio::EFolioSectionManager manager = makeSectionManager(aggregator.reader());
  KWXWriter::KwxWriter writer(output, &manager, KWXEFolio::kInterfaceObjectId, nullptr, password);
  require(!aggregator.aggregate(writer, {}, true, true, true).failed());

  const auto manifest = aggregator.reader().getManifest();
  auto rewritten = SectionRewriter(aggregator.reader(), writer, set).rewrite(*manifest->sections);
  aggregator.copyDependencies(writer, manifest->sections->items);
  require(writer.close());
  return rewritten;
}

}  // namespace

static_assert(host::PackageReader::kNotDeflated == KwxResult::NotDeflated &&
              host::PackageReader::kTooLarge == KwxResult::ArchiveTooLarge &&
              host::PackageReader::kOtherEncryption == KwxResult::OtherEncryption);

int rewritePackage(const std::u16string& source, const std::u16string& output,
                   const std::u16string& password, MxKvMarkupSetRecord& set,
                   std::vector<RewrittenSheet>& rewritten) {
  KwxResult result;
  try {
    result = KWX::catchResult(
        [&] { rewritten = rewrite(String(source), String(output), String(password), set); });
  } catch (const TooLargeToWrite&) {
    return kRewriteTooLarge;
  }
  if (!result.failed()) return 0;
  // The failure may have come from any entry, and a wrong password looks like damage. No password
  // helps with a form that is not read.
  if (const KwxResult form = KWXReader::unreadableFormOfPackage(String(source)); form.failed()) {
    return form.code();
  }
  const bool refused =
      KWXReader::passwordOpensPackage(String(source), String(password)) == std::optional(false);
  return refused ? kRewriteNeedsPassword : kRewriteFailed;
}
