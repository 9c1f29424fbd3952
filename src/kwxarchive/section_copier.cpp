/*
 * Copies sections into another package, resources first and the descriptor last, under names that
 * keep the links between them intact. One map ties each claimed entry name to its source, so an
 * entry met again is only listed; another finds descriptors that later sections can share. Steps
 * that answer false are noted without stopping the copy, but exceptions pass through.
 */
#include "kwxarchive/section_copier.h"

#include "kwxarchive/kwx_writer.h"
#include "kwxarchive/package_names.h"
#include "os/path.h"

namespace KWXAggregator {

using KWX::KwxResult;
using KWXArchive::kDescriptorMime;
using KWXArchive::kDescriptorRole;
using KWXUtil::String;
using KWXWriter::SectionDescriptor;

namespace {

// A page's descriptor is written anew and any other is copied, so the two are never shared.
std::string descriptorKey(const SectionDescriptor& target, const String& sourceHref) {
  // The zero byte keeps the parts apart: without it, source "ab" with type "c" and source "a" with
  // type "bc" would give one key.
  return KWXZip::lookupKey(sourceHref.utf8View()).append(1, '\0').append(target.type().utf8View());
}

}  // namespace

// The writer makes the manifest, so a section that lists it must not write another.
SectionCopier::SectionCopier(KWXReader::KwxReader& reader, KWXWriter::KwxWriter& writer)
    : reader_(reader), writer_(writer) {
  // The manifest is claimed as its own source, so a section listing it matches the claim and gets
  // a table of contents line, with no failure noted.
  claim(KWXArchive::kManifestEntry, KWXArchive::kManifestEntry);
}

void SectionCopier::copySection(const KWXManifest::Section& section) {
  const auto& source = section.source;
  SectionDescriptor target(&writer_, section.type.value(), source ? source->href.value() : String(),
                           source ? source->provider.value() : String(),
                           section.nameAttribute.value(), section.title.value());
  if (!section.toc) return;

  // Of several descriptors the first gives the content and the last the name.
  const String* descriptorHref = nullptr;
  for (const auto& resource : section.toc->items) {
    const String& href = resource->href.value();
    if (resource->role.value() != kDescriptorRole) {
      copyResource(target, *resource);
      continue;
    }
    if (!descriptorHref) descriptorHref = &href;
    target.setDescriptorEntry(String(os::fileNameOf(href.wideView())));
  }
  // After sharing, the target holds no descriptor handler, so its destructor writes nothing.
  if (!descriptorHref || shareDescriptor(target, *descriptorHref)) return;
  target.setDescriptorHandler(
      new KwxStreamResourceHandler(*descriptorHref, kDescriptorRole, &reader_, kDescriptorMime));
  closeSection(target, *descriptorHref);
}

void SectionCopier::copyResource(SectionDescriptor& target, const KWXManifest::Resource& resource) {
  const String& href = resource.href.value();
  const String& role = resource.role.value();
  const String& mime = resource.mime.value();
  // If two sections list "common\logo.png", the first claim is free and writes it, and the second
  // only adds it to its own section.
  require(claim(href, href)
              ? target.writeEntry(new KwxStreamResourceHandler(href, role, &reader_, mime), href)
              : writer_.sectionManager().addResource(&target, href, role, mime));
}

bool SectionCopier::shareDescriptor(SectionDescriptor& target, const String& sourceHref) {
  const auto written = descriptorOf_.find(descriptorKey(target, sourceHref));
  if (written == descriptorOf_.end()) return false;
  require(writer_.sectionManager().addResource(&target, written->second, kDescriptorRole,
                                               kDescriptorMime));
  return true;
}

void SectionCopier::closeSection(SectionDescriptor& target, const String& sourceHref) {
  // A clash is noted here, but the descriptor is still written.
  claim(target.descriptorEntryName(), sourceHref);
  descriptorOf_.try_emplace(descriptorKey(target, sourceHref), target.descriptorEntryName());
  require(target.close());
}

void SectionCopier::note(KwxResult result) {
  // A stored result that is not a failure gives way to the next one.
  if (!firstFailure_.failed()) firstFailure_ = result;
}

bool SectionCopier::claim(const String& entryName, const String& sourceHref) {
  const std::string source = KWXZip::lookupKey(sourceHref.utf8View());
  // An existing claim is left as it was, so the comparison below is with the first source. The
  // same source again gives false quietly; a different one gives false and a noted failure.
  const auto [owner, free] = sourceOf_.try_emplace(KWXZip::lookupKey(entryName.utf8View()), source);
  require(owner->second == source);
  return free;
}

void SectionCopier::require(bool written) {
  if (!written) note(KwxResult::ResourceNotAdded);
}

}  // namespace KWXAggregator
