#include "kwxarchive/kwx_writer.h"

#include <algorithm>
#include <utility>

#include "kwxarchive/package_names.h"
#include "kwxarchive/resource_writer.h"
#include "kwxarchive/section_descriptor.h"

namespace KWXWriter {

using KWX::KwxResult;

namespace {

// The bytes that a reader will look for once the name has been through the manifest, where it is
// UTF-16. UTF-8 has a second spelling for characters beyond 16 bits.
std::string storedName(const KWXUtil::String& entryName) {
  const std::string_view name = entryName.utf8View();
  if (std::ranges::all_of(name, [](unsigned char c) { return c < 0x80; })) return std::string(name);
  return std::string(KWXUtil::String(entryName.wideView()).utf8View());
}

}  // namespace

KwxWriter::KwxWriter(const String& path, SectionManager* sectionManager, const String& interfaceId,
                     const KWXUtil::ObjectRef<ResourceHandler>& typeInfo, const String& password)
    : sectionManager_(sectionManager ? *sectionManager
                                     : throw KwxResult(KwxResult::InvalidArgument)),
      interfaceId_(interfaceId),
      typeInfo_(typeInfo),
      password_(password),
      archive_(KWXZip::ZipWriter::open(path.wideView(), KWXZip::kFirstPackageVersion)) {
  if (!archive_) throw KwxResult(KwxResult::ArchiveFailed);
}

KwxWriter::~KwxWriter() {
  static_cast<void>(close());
  for (SectionDescriptor* descriptor : descriptors_) descriptor->writer_ = nullptr;
}

bool KwxWriter::close() {
  if (!archive_) return false;
  for (const SectionDescriptor* descriptor : descriptors_) track(!descriptor->descriptorHandler_);
  try {
    if (openRecord_) track(closeResource());
    track(writeManifest());
    track(archive_->close() == KWXZip::kOk);
  } catch (...) {
    failed_ = true;
  }
  openRecord_ = nullptr;
  archive_.reset();
  return !failed_;
}

KwxResult KwxWriter::finish() {
  static_cast<void>(close());
  if (!descriptors_.empty()) return KwxResult::SectionsStillOpen;
  return failed_ ? KwxResult::Failed : KwxResult::Ok;
}

bool KwxWriter::openResource(SectionDescriptor* section, const String& role, const String& mime,
                             const String& entryName) {
  if (openRecord_ || !archive_ || entryName.empty()) return false;
  if (!track(archive_->openEntry(storedName(entryName), password_.utf8View()) == KWXZip::kOk)) {
    return false;
  }
  if (!track(sectionManager_.addResource(section, entryName, role, mime))) return false;
  openRecord(entryName);
  return true;
}

bool KwxWriter::closeResource() {
  if (!openRecord_) return false;
  const bool closed = archive_->closeEntry() == KWXZip::kOk;
  *std::exchange(openRecord_, nullptr) = archive_->entry();
  return track(closed);
}

bool KwxWriter::writeUnlisted(ResourceHandler& handler, const String& entryName) {
  if (openRecord_ || !archive_) return track(false);
  if (!track(archive_->openEntry(entryName.utf8View(), password_.utf8View()) == KWXZip::kOk)) {
    return false;
  }
  openRecord(entryName);
  KwxResourceWriter sink(*this);
  bool written = false;
  static_cast<void>(KWX::catchResult([&] { written = handler.writeContent(sink); }));
  return track(closeResource() && written);
}

const KwxWriter::ResourceInfo* KwxWriter::findRecord(const String& entryName) const {
  const auto found = records_.find(KWXZip::lookupKey(storedName(entryName)));
  return found == records_.end() ? nullptr : &found->second;
}

bool KwxWriter::readResource(const String& entryName, uint8_t* buffer, uint32_t& size) const {
  const ResourceInfo* record = findRecord(entryName);
  if (!record) return false;
  if (!buffer) {
    size = static_cast<uint32_t>(record->storedSize);
    return true;
  }
  return archive_ && size >= record->storedSize &&
         archive_->readAt(record->dataOffset, {buffer, record->storedSize});
}

void KwxWriter::openRecord(const String& entryName) {
  openRecord_ = &records_[KWXZip::lookupKey(storedName(entryName))];
  *openRecord_ = {.headerOffset = archive_->entry().headerOffset,
                  .dataOffset = archive_->entry().dataOffset};
}

bool KwxWriter::writeToEntry(std::span<const uint8_t> bytes) {
  return openRecord_ && track(archive_->writeEntry(bytes) == KWXZip::kOk);
}

bool KwxWriter::writeToEntry(KWXZip::DeflatedContent content) {
  return openRecord_ && track(archive_->writeDeflated(std::move(content)) == KWXZip::kOk);
}

bool KwxWriter::writeManifest() {
  if (archive_->openEntry(KWXArchive::kManifestEntry, password_.utf8View()) != KWXZip::kOk) {
    return false;
  }
  openRecord(KWXArchive::kManifestEntry);
  KwxResourceWriter sink(*this);
  sink.writeString(sectionManager_.writeManifest());
  return closeResource() && !sink.failed();
}

bool KwxWriter::track(bool succeeded) {
  if (!succeeded) failed_ = true;
  return succeeded;
}

}  // namespace KWXWriter
