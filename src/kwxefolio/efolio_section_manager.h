#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "kwxarchive/section_manager.h"
#include "kwxefolio/page_descriptor.h"
#include "kwxmanifest/manifest.h"

namespace KWXEFolio {

inline constexpr char kToolkitVersion[] = "6.0.1.33";

// The section manager of every package that this toolkit writes.
//
// The manifest lists the sections in the order in which they were opened, and ends its properties
// with those that name the software. A reader accepts it only if it was given an interface and
// every section has an entry.
class EFolioSectionManager final : public KWXWriter::SectionManager {
 public:
  EFolioSectionManager(const String& sourceVendor, const String& sourceName,
                       const String& sourceVersion, const String& packagerVendor,
                       const String& packagerVersion);

  // Opens a page section with a new page that is named `title`. With an empty `name` the writer's
  // section manager chooses one.
  static std::unique_ptr<EFolioPageDescriptor> createPage(KWXWriter::KwxWriter* writer,
                                                          const String& name, const String& title,
                                                          const String& sourceHref,
                                                          const String& sourceProvider,
                                                          const String& sourceObjectId);

  bool makeSectionId(const String& type, String& name) override;
  bool makeResourceName(KWXWriter::SectionDescriptor* section, const String& extension,
                        String& name) override;
  bool openSection(KWXWriter::SectionDescriptor* section) override;
  bool addResource(KWXWriter::SectionDescriptor* section, const String& entryName,
                   const String& role, const String& mime) override;
  bool addDependency(KWXWriter::SectionDescriptor* section,
                     KWXWriter::SectionDescriptor* needed) override;
  bool getSectionInfo(const String& name, String& sourceHref, String& title) override;
  bool findSection(const String& sourceHref, const String& title, String& sourceProvider,
                   String& name) override;
  bool addInterface(const String& objectId, const String& name, const String& href) override;
  bool addProperty(const String& name, const String& value) override;
  bool addProperty(const String& name, const PROPVARIANT& value) override;
  String writeManifest() override;

 private:
  // Lists may hold repetitions until the manifest is written: removing them then takes one pass.
  template <class Item>
  using List = KWXUtil::Vector<KWXUtil::ObjectRef<Item>>;

  struct SectionData {
    KWXUtil::ObjectRef<KWXManifest::Section> section;
    KWXUtil::ObjectRef<KWXManifest::Dependencies> dependencies;  // carries the section's index
    List<KWXManifest::Resource> resources;
  };

  SectionData* dataOf(const KWXWriter::SectionDescriptor* section);
  // True when the name was still free in every letter case.
  bool reserve(const String& name);

  List<KWXManifest::AnyProperty> productProperties_;
  List<KWXManifest::AnyProperty> properties_;
  List<KWXManifest::Interface> interfaces_;
  std::unordered_map<String, SectionData, KWXUtil::StringHash> sections_;
  // Spares hashing a name of any length for each resource. Every new descriptor renews its row.
  std::unordered_map<const KWXWriter::SectionDescriptor*, SectionData*> byDescriptor_;
  KWXUtil::Vector<SectionData*> sectionOrder_;
  std::unordered_set<std::string> usedNames_;  // of sections and entries, as lookup keys
};

}  // namespace KWXEFolio
