/*
 * Finds a package's plotted pages through its manifest and parses their descriptors into page
 * objects. getPages walks the page sections and calls getPage for each descriptor, and getPage
 * keeps what it built under the entry's lookup key. forgetPage blocks such a key for good and also
 * drops the finished list, since that list holds the same page objects.
 */
#include "kwxefolio/efolio_reader.h"

#include <string>
#include <utility>

#include "kwxarchive/package_names.h"
#include "kwxefolio/builders/page_builder.h"
#include "kwxefolio/efolio_constants.h"
#include "os/debug_output.h"

namespace KWXEFolio {
namespace {

using KWX::KwxResult;

void announce(const KWXManifest::Section& section) {
  std::string line = "Found eFolio section ";
  line.append(section.nameAttribute.value().utf8View()).append(" (");
  line.append(section.source->href.value().utf8View()).append(" - ");
  line.append(section.title.value().utf8View()).append(")\n");
  os::debugOutput(KWXUtil::String(line).wideView());
}

}  // namespace

EFolioKwxReader::EFolioKwxReader(const String& path, const String& password)
    : KwxReader(path, password) {
  addInterface(new KWXManifest::Interface(kInterfaceObjectId, kInterfaceName, kInterfaceHref));
}

EFolioKwxReader::Pages EFolioKwxReader::getPages() {
  requireReady();
  // An empty list also stands for a package without pages, whose manifest is therefore walked
  // again on every call.
  if (!pages_.empty()) return pages_;
  // Collected apart from pages_, so that a throw halfway leaves no partial list behind. Pages
  // parsed before the throw stay in namedPages_.
  Pages pages;
  for (const auto& section : getManifest()->sections->items) {
    if (section->type.value() != kPageSectionType) continue;
    announce(*section);
    for (const auto& resource : section->toc->items) {
      if (resource->role.value() != KWXArchive::kDescriptorRole) continue;
      pages.push_back(getPage(resource->href.value()));
      if (!pages.back()) throw KwxResult(KwxResult::Failed);
    }
  }
  pages_ = std::move(pages);
  return pages_;
}

KWXUtil::ObjectRef<EFolioPage> EFolioKwxReader::getPage(const String& descriptorEntry) {
  const String key(KWXZip::lookupKey(descriptorEntry.utf8View()));
  // A known entry may be null, left there by forgetPage. It is answered as it is, without another
  // parse.
  if (const auto* known = namedPages_.find(key)) return *known;
  const auto builder = KWXUtil::makeRef<EFolioPageBuilder>();
  const KwxResult parsed = parseWith(builder, getStream(descriptorEntry).get());
  if (parsed == KwxResult::Failed) return nullptr;
  if (parsed.failed()) throw parsed;
  const KWXUtil::ObjectRef<EFolioPage> page = builder->validResult();
  // A null result is not kept, so the next request parses the descriptor again.
  if (page) namedPages_.insert(key, page);
  return page;
}

void EFolioKwxReader::forgetPage(const String& descriptorEntry) {
  const String key(KWXZip::lookupKey(descriptorEntry.utf8View()));
  // The insertion covers a key that is not yet known, the assignment one that already holds a
  // page.
  namedPages_.insert(key, nullptr) = nullptr;
  pages_.clear();
}

}  // namespace KWXEFolio
