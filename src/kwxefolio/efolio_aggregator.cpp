/*
 * Copies chosen sections of a package into a writer. Page sections are rebuilt around a page that
 * the reader supplies, a global section is copied only while the writer has no valid one, and
 * other types go straight to the SectionCopier. The copier also gathers failures, and its first
 * one is the answer. lastGlobal_ carries the verdict on the writer's global descriptor from one
 * section to the next within a call.
 */
#include "kwxefolio/efolio_aggregator.h"

#include <algorithm>
#include <vector>

#include "kwxarchive/inflater.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/section_copier.h"
#include "kwxefolio/builders/global_builder.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/page_descriptor.h"
#include "os/debug_output.h"

namespace KWXEFolio {
namespace {

using KWX::KwxResult;
using KWXAggregator::SectionCopier;
using KWXManifest::Section;
using KWXUtil::String;
using KWXWriter::KwxWriter;

// In order of preference: the first entry with any bytes is used.
constexpr const char* kGlobalDescriptorEntries[] = {"eFolioGlobal\\eFolioGlobal.xml",
                                                    "eFolioGlobal\\descriptor.xml"};

// Whatever `work` throws, as a code.
template <class Work>
KwxResult trap(Work work) {
  // Whatever catchResult() lets through becomes BadData, so no exception leaves trap().
  try {
    return KWX::catchResult(work);
  } catch (...) {
    return KwxResult::BadData;
  }
}

// Null when the writer holds none that has any bytes.
const char* globalDescriptorIn(const KwxWriter& writer) {
  for (const char* name : kGlobalDescriptorEntries) {
    const auto* record = writer.findRecord(name);
    if (record && record->uncompressedSize > 0) return name;
  }
  return nullptr;
}

// The entry must exist, since its record is used without a test; findGlobal() passes a name that
// globalDescriptorIn() has just found.
KwxResult readBack(const KwxWriter& writer, const String& entryName, std::vector<uint8_t>& bytes) {
  const KwxWriter::ResourceInfo& record = *writer.findRecord(entryName);
  std::vector<uint8_t> stored;
  // The sizes come from the record, and a failed allocation is answered as a code.
  const KwxResult allocated = KWX::catchResult([&] {
    stored.resize(record.storedSize);
    bytes.resize(record.uncompressedSize);
  });
  if (allocated.failed()) return allocated;
  auto size = static_cast<uint32_t>(stored.size());
  if (!writer.readResource(entryName, stored.data(), size)) return KwxResult::BadData;
  return KWXReader::inflateBlock(stored, bytes, size, writer.password());
}

}  // namespace

EFolioAggregator::EFolioAggregator(const String& sourcePath, const String& password)
    : Aggregator(std::make_unique<EFolioKwxReader>(sourcePath, password)) {}

KwxResult EFolioAggregator::aggregate(KwxWriter& writer, const KWXAggregator::SectionList& sections,
                                      bool withDependencies, bool withInterfaces,
                                      bool withProperties) {
  reader().getPages();  // A source with a page that cannot be read is refused before any writing.
  // The offset kept there means something for one writer only, so each call starts afresh.
  lastGlobal_.reset();
  SectionCopier copier(reader(), writer);
  for (const auto& section : sections) {
    // Two kinds of failure part ways here. One that copySection() returns ends the run, such as
    // BadData for a page section without a toc. One that it throws, such as Failed for a page that
    // the reader does not give, is noted, and the next section follows.
    KwxResult fatal;
    if (const KwxResult thrown = trap([&] { fatal = copySection(copier, *section); });
        thrown.failed()) {
      os::debugOutput(u"Exception trapped\n");
      copier.note(thrown);
    }
    copier.note(fatal);
    if (fatal.failed()) return copier.firstFailure();
  }
  // The sections are done, so the base class gets an empty list along with the three flags.
  copier.note(Aggregator::aggregate(writer, {}, withDependencies, withInterfaces, withProperties));
  return copier.firstFailure();
}

KwxResult EFolioAggregator::copySection(SectionCopier& copier, const Section& section) {
  const String& type = section.type.value();
  if (type == kPageSectionType) return copyPage(copier, section);
  if (type == kGlobalSectionType) {
    bool found = false;
    const KwxResult searched = findGlobal(copier.writer(), found);
    // Without a valid global descriptor in the writer, control falls through to the plain copy
    // below.
    if (searched.failed() || found) return searched;
  }
  copier.copySection(section);
  return KwxResult::Ok;
}

KwxResult EFolioAggregator::copyPage(SectionCopier& copier, const Section& section) {
  if (!section.toc) return KwxResult::BadData;
  const auto& resources = section.toc->items;
  const auto descriptor = std::ranges::find_if(resources, [](const auto& resource) {
    return resource->role.value() == KWXArchive::kDescriptorRole;
  });
  if (descriptor == resources.end()) return KwxResult::BadData;
  const String& descriptorHref = (*descriptor)->href.value();
  const auto page = reader().getPage(descriptorHref);
  if (!page) throw KwxResult(KwxResult::Failed);

  const auto& source = section.source;
  EFolioPageDescriptor target(
      &copier.writer(), section.title.value(), section.nameAttribute.value(),
      source ? source->href.value() : String(), source ? source->provider.value() : String(), {});
  for (const auto& resource : resources) {
    // The descriptor is held back, as it is dealt with below. A second resource with that role
    // would be copied like any other.
    if (resource != *descriptor) copier.copyResource(target, *resource);
  }
  // A true answer ends the page here, with neither setPage() nor closeSection().
  if (copier.shareDescriptor(target, descriptorHref)) return KwxResult::Ok;
  if (const KwxResult set = target.setPage(page); set.failed()) return set;
  copier.closeSection(target, descriptorHref);
  return KwxResult::Ok;
}

KwxResult EFolioAggregator::findGlobal(const KwxWriter& writer, bool& found) {
  const char* entryName = globalDescriptorIn(writer);
  if (!entryName) return KwxResult::Ok;
  const uint64_t offset = writer.findRecord(entryName)->headerOffset;
  // A descriptor at the same offset has been parsed already, so its verdict is reused, a bad one
  // included.
  if (lastGlobal_ && lastGlobal_->headerOffset == offset) {
    found = lastGlobal_->valid;
    return KwxResult::Ok;
  }
  std::vector<uint8_t> bytes;
  if (const KwxResult read = readBack(writer, entryName, bytes); read.failed()) return read;

  const String path = reader().makeCachePath(entryName);
  os::File file(path.wideView(), os::OpenMode::Update);
  // The bytes must be written and closed before they are parsed by path. If that fails, `found`
  // stays false, so the source's section is copied, and no verdict is remembered.
  if (!file.write(bytes.data(), bytes.size()) || !file.close()) return KwxResult::Ok;

  const auto builder = KWXUtil::makeRef<EFolioGlobalBuilder>();
  const KwxResult parsed = reader().parseWith(builder, path);
  // Only Failed ends the run. A descriptor refused with another code, such as BadData, counts as
  // not found, and the source's global section is copied.
  if (parsed == KwxResult::Failed) return parsed;
  found = !parsed.failed() && builder->validResult();
  lastGlobal_ = {offset, found};
  return KwxResult::Ok;
}

}  // namespace KWXEFolio
