/*
 * Writes a section's entries through the package writer, which allows one to be opened, filled and
 * closed at a time here. Resources get a name in the section's folder, while the descriptor is
 * held back as a handler until close or the destructor writes it. Failed writes are reported to
 * the writer through track, so they count even if the caller drops the answer.
 */
#include "kwxarchive/section_descriptor.h"

#include <utility>

#include "kwxarchive/kwx_writer.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/resource_writer.h"

namespace KWXWriter {

using KWX::KwxResult;

SectionDescriptor::SectionDescriptor(KwxWriter* writer, const String& type,
                                     const String& sourceHref, const String& sourceProvider,
                                     const String& name, const String& title,
                                     const String& sourceObjectId)
    : writer_(writer),
      type_(type),
      name_(name),
      title_(title.empty() ? name : title),
      sourceHref_(sourceHref),
      sourceProvider_(sourceProvider),
      sourceObjectId_(sourceObjectId),
      descriptorEntry_(KWXArchive::kDescriptorFileName) {
  if (!writer_) throw KwxResult(KwxResult::InvalidArgument);
  // A false answer is ignored because a name already recorded means joining that section.
  if (writer_->archive_) writer_->sectionManager().openSection(this);
  writer_->descriptors_.insert(this);
}

SectionDescriptor::~SectionDescriptor() {
  // Derived parts are already destroyed here. Closing still works because it goes straight to
  // writeEntry and never asks the virtual acceptResource.
  static_cast<void>(close());
  if (writer_) writer_->descriptors_.erase(this);
}

bool SectionDescriptor::acceptResource(const Handler&, const String&) { return true; }

bool SectionDescriptor::writeResource(const Handler& handler, String* entryName) {
  if (!writer_) return false;
  String fileName = handler->fileName();
  // Entries from different folders may have one file name, and the later would hide the earlier.
  if (handler->keepsFileName()) {
    const String kept = entryNameOf(fileName);
    // The descriptor's name is checked separately because it is usually not written yet, so
    // findRecord would miss it. A clash clears the name, and a new one is made with the same
    // extension.
    if (writer_->findRecord(kept) ||
        KWXZip::lookupKey(kept.utf8View()) == KWXZip::lookupKey(descriptorEntryName().utf8View())) {
      fileName.clear();
    }
  }
  if (fileName.empty() &&
      !writer_->sectionManager().makeResourceName(this, handler->getExtension(), fileName)) {
    return writer_->track(false);
  }
  const String name = entryNameOf(fileName);
  // A refusal by acceptResource returns without track, so it does not count as a failed write.
  if (!acceptResource(handler, name) || !writeEntry(handler, name)) return false;
  if (entryName) *entryName = name;
  return true;
}

bool SectionDescriptor::writeEntry(const Handler& handler, const String& entryName) {
  if (!writer_ || !writer_->archive_) return false;
  try {
    if (!writer_->openResource(this, handler->getRole(), handler->getMime(), entryName)) {
      return writer_->track(false);
    }
    KwxResourceWriter sink(*writer_);
    const bool written = handler->writeContent(sink);
    // closeResource stands first so that the entry is closed even when its content failed.
    return writer_->track(writer_->closeResource() && written);
  } catch (...) {
    writer_->track(false);
    // The entry must not stay open when the exception leaves, or it would be in the way of the
    // next one.
    static_cast<void>(writer_->closeResource());
    throw;
  }
}

void SectionDescriptor::setDescriptorHandler(const Handler& handler) {
  if (!descriptorHandler_ && !closed_) descriptorHandler_ = handler;
}

bool SectionDescriptor::close() noexcept {
  if (!descriptorHandler_) return false;
  closed_ = true;
  // Taking the handler out first means a second close finds nothing to write, even if this attempt
  // fails.
  const Handler handler = std::move(descriptorHandler_);
  try {
    return writeEntry(handler, descriptorEntryName());
  } catch (...) {
    // Building the entry name can throw before writeEntry is reached, so the failure is tracked
    // here too.
    return writer_ && writer_->track(false);
  }
}

std::unique_ptr<SectionDescriptor> ClosedSectionDescriptor::create(KwxWriter* writer,
                                                                   const String& sourceHref) {
  String provider;
  String name;
  if (!writer->sectionManager().findSection(sourceHref, {}, provider, name)) return nullptr;
  // The name is already recorded, so the constructor joins that section, and without a handler its
  // destructor writes no descriptor.
  return std::unique_ptr<SectionDescriptor>(
      new ClosedSectionDescriptor(writer, sourceHref, provider, name));
}

std::unique_ptr<SectionDescriptor> ClosedSectionDescriptor::createNamed(KwxWriter* writer,
                                                                        const String& name) {
  String sourceHref;
  String title;
  // The title found is not passed on, so this object's title is its name.
  if (!writer->sectionManager().getSectionInfo(name, sourceHref, title)) return nullptr;
  return std::unique_ptr<SectionDescriptor>(
      new ClosedSectionDescriptor(writer, sourceHref, {}, name));
}

}  // namespace KWXWriter
