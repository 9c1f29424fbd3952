#pragma once

#include <memory>

#include "kwxarchive/resource_handler.h"

// One section of a package that is being written: a folder of entries with a descriptor entry.
namespace KWXWriter {

class KwxWriter;

// An entry that fails here also makes the writer's `close` answer false.
class SectionDescriptor {
 public:
  using String = KWXUtil::String;
  using Handler = KWXUtil::ObjectRef<ResourceHandler>;

  // Records the section with the writer's section manager; a name that is already recorded joins
  // that section. An empty title becomes the name. Throws `InvalidArgument` without a writer.
  SectionDescriptor(KwxWriter* writer, const String& type, const String& sourceHref,
                    const String& sourceProvider, const String& name, const String& title,
                    const String& sourceObjectId = {});
  SectionDescriptor(const SectionDescriptor&) = delete;
  SectionDescriptor& operator=(const SectionDescriptor&) = delete;
  // Closes the section.
  virtual ~SectionDescriptor();

  const String& type() const { return type_; }
  const String& name() const { return name_; }
  const String& title() const { return title_; }
  const String& sourceHref() const { return sourceHref_; }
  const String& sourceProvider() const { return sourceProvider_; }
  const String& sourceObjectId() const { return sourceObjectId_; }

  // Writes the resource into the section's folder, under the handler's file name or else a new
  // one. On success `entryName`, when given, receives the whole name.
  [[nodiscard]] bool writeResource(const Handler& handler, String* entryName = nullptr);
  // Writes the resource under exactly this name.
  [[nodiscard]] bool writeEntry(const Handler& handler, const String& entryName);

  // The source of the descriptor entry. The first one given stays.
  void setDescriptorHandler(const Handler& handler);
  void setDescriptorEntry(const String& fileName) { descriptorEntry_ = fileName; }
  String descriptorEntryName() const { return entryNameOf(descriptorEntry_); }
  // Writes the descriptor entry, once. False also when there is none to write. Never throws.
  [[nodiscard]] bool close() noexcept;

 protected:
  virtual bool acceptResource(const Handler& handler, const String& entryName);
  // The descriptor entry has been written, or its writing tried.
  bool isClosed() const { return closed_; }
  // Null once the writer is gone.
  KwxWriter* writer() const { return writer_; }

 private:
  friend class KwxWriter;

  String entryNameOf(const String& fileName) const { return name_ + "\\" + fileName; }

  KwxWriter* writer_;
  String type_;
  String name_;
  String title_;
  String sourceHref_;
  String sourceProvider_;
  String sourceObjectId_;
  String descriptorEntry_;
  Handler descriptorHandler_;  // held only while the descriptor entry is still to be written
  bool closed_ = false;
};

// Stands for a section that is already written, so that a dependency can name it.
class ClosedSectionDescriptor final : public SectionDescriptor {
 public:
  // Both give null when no such section is recorded. Sections can share a source; names are unique.
  static std::unique_ptr<SectionDescriptor> create(KwxWriter* writer, const String& sourceHref);
  static std::unique_ptr<SectionDescriptor> createNamed(KwxWriter* writer, const String& name);

 private:
  ClosedSectionDescriptor(KwxWriter* writer, const String& sourceHref, const String& sourceProvider,
                          const String& name)
      : SectionDescriptor(writer, {}, sourceHref, sourceProvider, name, {}) {}

  bool acceptResource(const Handler&, const String&) override { return false; }
};

}  // namespace KWXWriter
