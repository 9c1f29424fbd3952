#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "kwxarchive/resource_handler.h"
#include "kwxarchive/section_manager.h"
#include "kwxarchive/zip/zip_writer.h"

namespace KWXWriter {

// Writes one new package, front to back. Entries reach it through section descriptors.
//
// The writer remembers every entry that failed, wherever the failure was answered or lost. So the
// package is whole exactly when `close` answers true. For one thread at a time.
class KwxWriter {
 public:
  using String = KWXUtil::String;
  using ResourceInfo = KWXZip::ZipWriter::Entry;

  // Creates the file, or throws `ArchiveFailed`. `sectionManager` must outlive the writer. With a
  // password every entry is encrypted. The interface id and the type information, which may be
  // null, are only kept: format 6.00 has no place for them.
  KwxWriter(const String& path, SectionManager* sectionManager, const String& interfaceId,
            const KWXUtil::ObjectRef<ResourceHandler>& typeInfo, const String& password);
  KwxWriter(const KwxWriter&) = delete;
  KwxWriter& operator=(const KwxWriter&) = delete;
  // Closes the package without a word. Descriptors that are still alive write nothing from then on.
  ~KwxWriter();

  // Writes the manifest and the archive's directory. False when anything has failed, when a section
  // has yet to write its descriptor, or when the package was closed before.
  [[nodiscard]] bool close();
  // Closes the package unless it is closed. Then `SectionsStillOpen` while descriptors are alive,
  // else `Failed` when the package is not whole.
  [[nodiscard]] KWX::KwxResult finish();

  // Begins an entry and lists it in its section. False while another entry is open.
  [[nodiscard]] bool openResource(SectionDescriptor* section, const String& role,
                                  const String& mime, const String& entryName);
  [[nodiscard]] bool closeResource();
  // Writes a whole entry that belongs to no section, under exactly these bytes as its name.
  [[nodiscard]] bool writeUnlisted(ResourceHandler& handler, const String& entryName);

  // The last entry that a reader would find under that name, or null.
  const ResourceInfo* findRecord(const String& entryName) const;
  // Copies a closed entry's bytes as they are stored: deflated, and encrypted with the password.
  // With a null buffer it only sets `size` to their number.
  [[nodiscard]] bool readResource(const String& entryName, uint8_t* buffer, uint32_t& size) const;

  SectionManager& sectionManager() const { return sectionManager_; }
  const String& password() const { return password_; }

 private:
  friend class KwxResourceWriter;
  friend class SectionDescriptor;

  void openRecord(const String& entryName);
  bool writeToEntry(std::span<const uint8_t> bytes);
  bool writeToEntry(KWXZip::DeflatedContent content);
  bool writeManifest();
  // Answers `succeeded`, and remembers when it is false.
  bool track(bool succeeded);

  SectionManager& sectionManager_;
  String interfaceId_;
  KWXUtil::ObjectRef<ResourceHandler> typeInfo_;
  String password_;
  std::unique_ptr<KWXZip::ZipWriter> archive_;             // null once closed
  std::unordered_map<std::string, ResourceInfo> records_;  // by lookup key
  ResourceInfo* openRecord_ = nullptr;                     // null while no entry is open
  std::unordered_set<SectionDescriptor*> descriptors_;
  bool failed_ = false;
};

}  // namespace KWXWriter
