#include "markup/package_read_back.h"

#include <algorithm>
#include <unordered_set>

#include "host/companions/package_server.h"
#include "kwxarchive/package_names.h"
#include "kwxefolio/builders/global_builder.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_reader.h"
#include "kwxefolio/resource_role.h"
#include "kwxefolio/sections.h"
#include "kwxutil/kwx_result.h"
#include "kwxxml/xml_budget.h"
#include "modules/package_server/definitions/object_definitions.h"

namespace {

using KWX::KwxResult;
using KWXUtil::String;

// A document that was read to its end and refused.
void require(bool read) {
  if (!read) throw KwxResult(KwxResult::MalformedXml);
}

// Whether a descriptor may be beyond what its parse may hold. One within a size that no shape can
// fill need not be read, as real ones are, so that a save of thousands of sheets reads little.
bool mayBeBeyondBudget(KWXEFolio::EFolioKwxReader& reader, const String& descriptor) {
  KWXZip::ZipEntryInfo info;
  return reader.getEntryInfo(descriptor, info).failed() ||
         info.uncompressedSize >
             KWXUtil::XmlBudget::kBytes / KWXUtil::XmlBudget::kMostPerDocumentByte;
}

void readGlobalDescriptors(KWXEFolio::EFolioKwxReader& reader,
                           const KWXManifest::Section& section) {
  for (const auto& resource : section.toc->items) {
    if (resource->role.value() != KWXArchive::kDescriptorRole ||
        !mayBeBeyondBudget(reader, resource->href.value())) {
      continue;
    }
    const auto builder = KWXUtil::makeRef<KWXEFolio::EFolioGlobalBuilder>();
    const KwxResult parsed =
        reader.parseWith(builder, reader.getStream(resource->href.value()).get());
    if (parsed.failed()) throw parsed;
  }
}

// The last definition of the page, which is the one that an open reads.
String markupDefinitionOf(const KWXEFolio::EFolioPage& page) {
  String href;
  for (const auto& resource : page.resources->items) {
    if (resource->role.value() ==
        KWXEFolio::roleText(KWXEFolio::ResourceRole::MarkupObjectDefinition)) {
      href = resource->href.value();
    }
  }
  return href;
}

void readBack(const String& path, const String& password,
              const std::vector<RewrittenSheet>& rewritten) {
  KWXEFolio::EFolioKwxReader reader(path, password);
  for (const auto& section : reader.getManifest()->sections->items) {
    if (section->type.value() == KWXEFolio::kGlobalSectionType) {
      readGlobalDescriptors(reader, *section);
    }
  }
  for (const RewrittenSheet& sheet : rewritten) {
    if (!sheet.written) continue;
    const auto page = reader.getPage(String(sheet.source));
    require(page != nullptr);
    const String definition = markupDefinitionOf(*page);
    require(!definition.empty() &&
            package_server::parseObjectDefinition(*reader.getStream(definition)).has_value());
  }
}

// Whether an open of the new package, through the reader that an open uses, lists the page of each
// sheet that the save gave one. That reader holds the pages of a package within one allowance,
// and a rewrite gives each section a descriptor of its own where sections shared one, so a package
// that grows in what its pages hand on may read fewer sheets than the one it replaces.
std::optional<bool> listsEverySheet(const std::u16string& written, const std::u16string& password,
                                    const std::vector<RewrittenSheet>& rewritten) {
  const host::PackageServer server;
  host::PackageReader* reader = server.reader();
  if (!reader || reader->open(written, password) < 0) return std::nullopt;
  std::unordered_set<std::u16string> listed;
  for (host::PageSection& section : reader->sections()) listed.insert(std::move(section.source));
  return std::ranges::all_of(
      rewritten, [&](const RewrittenSheet& sheet) { return listed.contains(sheet.source); });
}

}  // namespace

ReadBack readPackageBack(const std::u16string& written, const std::u16string& password,
                         const std::vector<RewrittenSheet>& rewritten) {
  const KwxResult result =
      KWX::catchResult([&] { readBack(String(written), String(password), rewritten); });
  if (result.failed()) {
    return result == KwxResult::MalformedXml ? ReadBack::TooLarge : ReadBack::Failed;
  }
  const std::optional<bool> listed = listsEverySheet(written, password, rewritten);
  if (!listed) return ReadBack::Failed;
  return *listed ? ReadBack::Reads : ReadBack::TooLarge;
}
