/*
 * Collects sections, resources, dependencies, properties and interfaces while a package is
 * written, and turns them into the manifest's text at the end. openSection has to come first for a
 * section: addResource and addDependency look up its data by descriptor and answer false when
 * there is none. sections_ owns that data, while sectionOrder_ and byDescriptor_ only point into
 * it. usedNames_ outlives the manifest, so a name once reserved is not chosen again.
 */
#include "kwxefolio/efolio_section_manager.h"

#include "kwxarchive/package_names.h"
#include "kwxarchive/zip/format.h"
#include "kwxutil/object_id.h"

namespace KWXEFolio {
namespace {

using KWXManifest::Property;
using KWXUtil::makeRef;
using KWXUtil::String;
using KWXWriter::SectionDescriptor;

constexpr char kFrameworkVersion[] = "2.1";
constexpr char kManifestPrefix[] = "kwx";

}  // namespace

// The properties that name the software are built once and kept apart from properties_, so that
// writeManifest can put them after whatever callers add later.
EFolioSectionManager::EFolioSectionManager(const String& sourceVendor, const String& sourceName,
                                           const String& sourceVersion,
                                           const String& packagerVendor,
                                           const String& packagerVersion)
    : productProperties_{
          makeRef<Property>(KWXArchive::kFrameworkVersionProperty, kFrameworkVersion),
          makeRef<Property>(KWXArchive::kSourceVendorProperty, sourceVendor),
          makeRef<Property>(KWXArchive::kSourceNameProperty, sourceName),
          makeRef<Property>(KWXArchive::kSourceVersionProperty, sourceVersion),
          makeRef<Property>(KWXArchive::kPackagerVendorProperty, packagerVendor),
          makeRef<Property>(KWXArchive::kPackagerVersionProperty, packagerVersion),
          makeRef<Property>(KWXArchive::kToolkitVersionProperty, kToolkitVersion),
      } {}

std::unique_ptr<EFolioPageDescriptor> EFolioSectionManager::createPage(
    KWXWriter::KwxWriter* writer, const String& name, const String& title, const String& sourceHref,
    const String& sourceProvider, const String& sourceObjectId) {
  // The longer constructor takes the title before the name. Both are strings, so a swap would
  // still compile.
  auto descriptor = name.empty()
                        ? std::make_unique<EFolioPageDescriptor>(writer, title, sourceHref,
                                                                 sourceProvider, sourceObjectId)
                        : std::make_unique<EFolioPageDescriptor>(writer, title, name, sourceHref,
                                                                 sourceProvider, sourceObjectId);
  // The page gets the title as its name, not the section's name. If the page is refused, the throw
  // also destroys the descriptor.
  const KWX::KwxResult result = descriptor->setPage(new EFolioPage(title));
  if (result.failed()) throw result;
  return descriptor;
}

bool EFolioSectionManager::makeSectionId(const String& type, String& name) {
  const String prefix = type + "_";
  // The name is reserved as soon as it is found free, before any section is opened with it. Two
  // calls in a row therefore cannot answer the same name.
  do {
    name = prefix + KWXUtil::nextObjectId();
  } while (!reserve(name));
  return true;
}

bool EFolioSectionManager::makeResourceName(SectionDescriptor* section, const String& extension,
                                            String& name) {
  // Names are reserved with their folder but answered without it, so the caller has to add the
  // folder itself. For a section "a" and the extension "png", the reserved text is "a\", the
  // identifier and ".png", and the answer lacks the leading "a\".
  const String folder = section ? section->name() + "\\" : String();
  const String suffix = extension.empty() ? String() : String(".") + extension;
  do {
    name = KWXUtil::nextObjectId() + suffix;
  } while (!reserve(folder + name));
  return true;
}

bool EFolioSectionManager::openSection(SectionDescriptor* section) {
  // A new descriptor may lie at the address of one that is gone. Without this step dataOf would
  // find the old row and take the new section for one that is already open.
  byDescriptor_.erase(section);
  // dataOf now searches by name, so a second section of the same name is refused and the first
  // keeps its data.
  if (!section || section->name().empty() || dataOf(section)) return false;
  const auto element = makeRef<KWXManifest::Section>(
      section->name(),
      makeRef<KWXManifest::Source>(section->sourceProvider(), section->sourceHref(),
                                   section->sourceObjectId()),
      makeRef<KWXManifest::Toc>());
  element->type.setValue(section->type());
  element->title.setValue(section->title());
  // Indexes count from 1 in the order of opening: with two sections open, the next one gets 3.
  // Dependencies refer to these numbers, so the manifest must list the sections in the same order.
  const auto index = static_cast<int32_t>(sectionOrder_.size() + 1);
  const SectionData data{element, makeRef<KWXManifest::Dependencies>(index), {}};
  // An unordered_map does not move its elements when it grows, so this pointer holds until the map
  // is cleared.
  sectionOrder_.push_back(&sections_.emplace(section->name(), data).first->second);
  // The result does not matter here, since a name from makeSectionId is already reserved. The call
  // is for names that the caller chose.
  reserve(section->name());
  return true;
}

bool EFolioSectionManager::addResource(SectionDescriptor* section, const String& entryName,
                                       const String& role, const String& mime) {
  SectionData* data = dataOf(section);
  if (!data) return false;
  data->resources.push_back(new KWXManifest::Resource(role, mime, entryName));
  reserve(entryName);
  return true;
}

bool EFolioSectionManager::addDependency(SectionDescriptor* section, SectionDescriptor* needed) {
  const SectionData* from = dataOf(section);
  const SectionData* to = dataOf(needed);
  if (!from || !to) return false;
  // Both ends are given by index. If the third section needs the first, the list that carries
  // index 3 receives a dependency on 1. Both sections must be open by then, because the index is
  // given out on opening.
  from->dependencies->items.push_back(
      new KWXManifest::Dependency(to->dependencies->sectionIndex.value()));
  return true;
}

bool EFolioSectionManager::getSectionInfo(const String& name, String& sourceHref, String& title) {
  const auto found = sections_.find(name);
  if (found == sections_.end()) return false;
  sourceHref = found->second.section->source->href.value();
  title = found->second.section->title.value();
  return true;
}

bool EFolioSectionManager::findSection(const String& sourceHref, const String& title,
                                       String& sourceProvider, String& name) {
  const KWXManifest::Section* first = nullptr;
  for (const auto& [sectionName, data] : sections_) {
    const KWXManifest::Section& section = *data.section;
    if (section.source->href.value() != sourceHref) continue;
    if (!title.empty() && section.title.value() != title) continue;
    // The map has no fixed order, so among several matches the smallest name wins. That keeps the
    // answer the same from run to run. An empty title matches every title.
    if (!first || sectionName.compare(first->nameAttribute.value()) < 0) first = &section;
  }
  // Without a match, both output strings stay as the caller passed them.
  if (!first) return false;
  sourceProvider = first->source->provider.value();
  name = first->nameAttribute.value();
  return true;
}

bool EFolioSectionManager::addInterface(const String& objectId, const String& name,
                                        const String& href) {
  interfaces_.push_back(new KWXManifest::Interface(objectId, name, href));
  return true;
}

bool EFolioSectionManager::addProperty(const String& name, const String& value) {
  properties_.push_back(new Property(name, value));
  return true;
}

bool EFolioSectionManager::addProperty(const String& name, const PROPVARIANT& value) {
  properties_.push_back(new Property(name, value));
  return true;
}

String EFolioSectionManager::writeManifest() {
  const auto manifest = makeRef<KWXManifest::Manifest>(makeRef<KWXManifest::Properties>(),
                                                       makeRef<KWXManifest::Sections>());
  manifest->properties->addProperties(properties_);
  manifest->properties->addProperties(productProperties_);
  manifest->setInterfaces(new KWXManifest::Interfaces);
  manifest->interfaces->addInterfaces(interfaces_);
  for (const SectionData* data : sectionOrder_) {
    data->section->toc->addResources(data->resources);
    manifest->sections->items.push_back(data->section);
    // A section that needs no other gets no dependency element at all.
    if (!data->dependencies->items.empty()) manifest->dependencies.push_back(data->dependencies);
  }
  // The two containers of pointers are emptied along with the map they point into. The manifest
  // holds its own references to the elements, so they live on until the text is made. From here
  // on, a descriptor that was open counts as unknown, and adding to it answers false.
  sectionOrder_.clear();
  byDescriptor_.clear();
  sections_.clear();
  manifest->addNamespace(new KWXManifest::ManifestNamespace, kManifestPrefix);
  return manifest->toString();
}

EFolioSectionManager::SectionData* EFolioSectionManager::dataOf(const SectionDescriptor* section) {
  if (const auto known = byDescriptor_.find(section); known != byDescriptor_.end())
    return known->second;
  // Only a hit is remembered. A section that is not open yet is searched again next time, and a
  // null descriptor never gets a row.
  const auto found = section ? sections_.find(section->name()) : sections_.end();
  return found == sections_.end() ? nullptr : byDescriptor_[section] = &found->second;
}

bool EFolioSectionManager::reserve(const String& name) {
  return usedNames_.insert(KWXZip::lookupKey(name.utf8View())).second;
}

}  // namespace KWXEFolio
