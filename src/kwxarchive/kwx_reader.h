#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "kwxarchive/child_stream.h"
#include "kwxarchive/entry_map.h"
#include "kwxarchive/extraction_folder.h"
#include "kwxarchive/package_header.h"
#include "kwxmanifest/manifest.h"
#include "kwxxml/xml_budget.h"
#include "kwxxml/xml_builder_driver.h"

namespace KWXZip {
class ZipReader;
}

namespace KWXReader {

// Reads one package: its header, its entries as streams, and its manifest.
//
// Failures are thrown as `KWX::KwxResult`. Entry names match whatever their leading separators,
// kind of separator and ASCII case. Streams must be released before the reader is destroyed.
class KwxReader : public KWXXmlBuilder::XmlBuilderDriver {
 public:
  // The manifest's parse has room beyond any other document's, and a manifest opens only when
  // the one that a save would write of it also fits (`writtenManifestCost`): that one costs more
  // than the one read, by no fixed ratio, and must open again.
  static constexpr size_t kManifestBudgetBytes = KWXUtil::XmlBudget::kBytes / 2 * 3;

  using String = KWXUtil::String;

  // A reader that has left `Ready` never returns to it. It then knows only the entries that were
  // opened before, and throws `NotReady` where it would need the archive.
  enum class Mode : int32_t {
    EncryptionHeaderMissing = 3,
    Ready = 4,
    PasswordMissing = 5,
    DataUnreadable = 7,
  };

  // Throws `OpenFailed` when the file holds no archive, and `ArchiveTooLarge` for one that counts
  // more entries or bytes than an archive without zip64 can. Neither header nor password is
  // checked.
  KwxReader(const String& path, const String& password);
  virtual ~KwxReader();

  static FileType classifyHeader(HeaderBytes bytes, int32_t& version) {
    return KWXReader::classifyHeader(bytes, version);
  }
  FileType getFileType(String& typeInfoName, int32_t& version);
  // The name of the first entry that contains ".TYPEINFO", less that many characters; or empty.
  String getTypeInfoName();

  // Every name in the archive's directory, as stored. Throws `ArchiveFailed` when it is damaged.
  std::vector<std::string> entryNames();
  // A folder entry is also found by its bare name.
  bool hasEntry(const String& entryName);
  // `EntryNotFound`, or `ArchiveFailed` for a damaged entry header.
  [[nodiscard]] KWX::KwxResult getEntryInfo(const String& entryName, KWXZip::ZipEntryInfo& info);
  // Never null: throws what `getEntryInfo` answers. Damage and a wrong password show as a failed
  // read, at the latest in place of the entry's last bytes.
  os::StreamPtr getStream(const String& entryName);
  // The entry decrypted but still deflated, once it has been inflated and found flawless. Nothing
  // for any other entry; its stream may still be readable, or tells what is wrong.
  std::optional<KWXZip::DeflatedContent> readDeflated(const String& entryName);

  // Loaded once, and always valid. Throws `EntryNotFound`, the failure of the parse, or `Failed`.
  KWXUtil::ObjectRef<KWXManifest::Manifest> getManifest();
  // Sets each text that the manifest's properties name. True when any is not empty afterwards.
  bool getProductInfo(String& sourceVendor, String& sourceName, String& sourceVersion,
                      String& packagerVendor, String& packagerVersion);
  // The properties that do not name a product, in order. True when there are any.
  bool getOtherProperties(KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::Property>>& list);

  // Makes `root` the builder and parses a stream or a file with it, under the reader's lock.
  template <class Source>
  [[nodiscard]] KWX::KwxResult parseWith(const KWXUtil::ObjectRef<KWXXmlBuilder::XmlBuilder>& root,
                                         const Source& source) {
    const std::lock_guard lock(lock_);
    setBuilder(root);
    return KWX::KwxResult(parse(source));
  }

  // A new empty file with the entry's extension, in a private folder that goes with the reader.
  // Throws `ExtractionFolderFailed` or `NoTemporaryName`.
  String makeCachePath(const String& entryName);
  // From now on `getStream` reads that file in place of the entry. The first path given stays.
  void addCacheFile(const String& entryName, const String& path);
  bool findCacheFile(const String& entryName, String& path);

  // The interfaces that this reader understands, each listed once.
  void addInterface(const KWXUtil::ObjectRef<KWXManifest::Interface>& interface);
  const KWXManifest::Interfaces& interfaces() const { return *interfaces_; }

  String getPassword() const { return password_; }
  void setMode(Mode mode);
  // `Unknown` is ignored.
  void setFileType(FileType type, int32_t version);
  void setTypeInfoName(const String& name) { typeInfoName_ = name; }
  void setArchive(std::unique_ptr<KWXZip::ZipReader> archive);

 protected:
  void requireReady();

 private:
  friend class CFileDecompressor;

  KWXZip::ZipReader& archive();
  bool locate(std::string_view name);
  bool readFileAt(uint64_t offset, std::span<uint8_t> bytes) const;
  ArchiveFileInfo& recordOf(const String& entryName);

  std::recursive_mutex lock_;
  Mode mode_ = Mode::Ready;
  String password_;
  std::unique_ptr<KWXZip::ZipReader> archive_;
  uint64_t available_ = 0;  // the file's size when it was opened
  EntryMap<ArchiveFileInfo> records_;

  FileType fileType_ = FileType::Unknown;
  int32_t version_ = 0;
  String typeInfoName_;

  KWXUtil::ObjectRef<KWXManifest::Manifest> manifest_;
  KWXUtil::ObjectRef<KWXManifest::Interfaces> interfaces_;

  EntryMap<String> cacheFiles_;
  ExtractionFolder extractionFolder_;
};

// `NotDeflated` or `OtherEncryption` for an entry whose data the toolkit does not read, else `Ok`.
KWX::KwxResult unreadableForm(const KWXZip::ZipEntryInfo& info);

}  // namespace KWXReader
