#include "kwxarchive/kwx_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "kwxarchive/inflater.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/written_manifest_cost.h"
#include "kwxarchive/zip/crypt.h"
#include "kwxarchive/zip/zip_reader.h"
#include "kwxmanifest/manifest_builder.h"
#include "kwxutil/file_istream.h"
#include "os/text.h"

namespace KWXReader {
namespace {

using KWX::KwxResult;
using KWXManifest::Property;
using KWXUtil::ObjectRef;
using KWXUtil::String;

constexpr std::string_view kTypeInfoMark = ".TYPEINFO";

enum ProductText {
  kSourceVendor,
  kSourceName,
  kSourceVersion,
  kPackagerVendor,
  kPackagerVersion,
  kFrameworkVersion,
};

struct ProductProperty {
  const char* name;
  ProductText text;
};

constexpr ProductProperty kProductProperties[] = {
    {KWXArchive::kSourceVendorProperty, kSourceVendor},
    {KWXArchive::kSourceNameProperty, kSourceName},
    {KWXArchive::kSourceVersionProperty, kSourceVersion},
    {KWXArchive::kPackagerVendorProperty, kPackagerVendor},
    {KWXArchive::kPackagerVersionProperty, kPackagerVersion},
    {KWXArchive::kFrameworkVersionProperty, kFrameworkVersion},
    {"PackagerProductVendor", kPackagerVendor},
    {"PackagerProductVersion", kPackagerVersion},
    {"PackagerFrameworkVersion", kFrameworkVersion},
};

// Calls `visit` with each property and its row of the table, which is null for one that has none.
template <class Visit>
void forEachProperty(const KWXManifest::Manifest& manifest, Visit visit) {
  for (const auto& item : manifest.properties->items) {
    const ObjectRef<Property> property = KWXUtil::dynamicRefCast<Property>(item);
    if (!property) continue;
    const auto* row = std::ranges::find_if(kProductProperties, [&](const ProductProperty& each) {
      return property->nameText() == each.name;
    });
    visit(property, row == std::end(kProductProperties) ? nullptr : row);
  }
}

// What can still be told of an entry without the archive.
KWXZip::ZipEntryInfo recalled(KWXZip::ZipEntryInfo info) {
  info.versionNeeded = info.versionMadeBy;
  info.commentLength = 0;
  info.diskNumberStart = 0;
  info.internalAttributes = 0;
  info.externalAttributes = 0;
  return info;
}

}  // namespace

KwxReader::KwxReader(const String& path, const String& password)
    : password_(password), interfaces_(new KWXManifest::Interfaces) {
  int32_t failure = KWXZip::kOk;
  archive_ = KWXZip::ZipReader::open(path.wideView(), failure);
  if (!archive_) {
    throw KwxResult(failure == KWXZip::kTooLarge ? KwxResult::ArchiveTooLarge
                                                 : KwxResult::OpenFailed);
  }
  available_ = archive_->fileSize();
}

KwxResult unreadableForm(const KWXZip::ZipEntryInfo& info) {
  switch (KWXZip::readableForm(info)) {
    case KWXZip::kNotDeflated:
      return KwxResult::NotDeflated;
    case KWXZip::kOtherEncryption:
      return KwxResult::OtherEncryption;
    default:
      return KwxResult::Ok;
  }
}

KwxReader::~KwxReader() = default;

FileType KwxReader::getFileType(String& typeInfoName, int32_t& version) {
  const std::lock_guard lock(lock_);
  requireReady();
  if (fileType_ != FileType::Unknown) {
    version = version_;
    typeInfoName = typeInfoName_;
    return fileType_;
  }
  std::array<uint8_t, KWXZip::kPackageHeaderSize> header;
  if (!readFileAt(0, header)) return FileType::Unknown;
  const FileType type = classifyHeader(header, version);
  setFileType(type, version);
  if (type == FileType::Package) typeInfoName = typeInfoName_ = getTypeInfoName();
  return type;
}

String KwxReader::getTypeInfoName() {
  const std::lock_guard lock(lock_);
  requireReady();
  KWXZip::ZipReader& zip = archive();
  for (int32_t status = zip.goToFirstEntry(); status == KWXZip::kOk; status = zip.goToNextEntry()) {
    const std::string_view name = zip.entryName();
    if (name.find(kTypeInfoMark) != name.npos) {
      return String(name.substr(0, name.size() - kTypeInfoMark.size()));
    }
  }
  return {};
}

std::vector<std::string> KwxReader::entryNames() {
  const std::lock_guard lock(lock_);
  requireReady();
  KWXZip::ZipReader& zip = archive();
  std::vector<std::string> names;
  int32_t status = zip.goToFirstEntry();
  for (; status == KWXZip::kOk; status = zip.goToNextEntry()) names.emplace_back(zip.entryName());
  if (status != KWXZip::kEndOfList) throw KwxResult(KwxResult::ArchiveFailed);
  return names;
}

bool KwxReader::hasEntry(const String& entryName) {
  if (entryName.empty()) return false;
  const std::lock_guard lock(lock_);
  if (mode_ != Mode::Ready) return records_.find(entryName) != nullptr;
  if (locate(withoutLeadingSeparator(entryName).utf8View())) return true;

  // This toolkit spells a character beyond 16 bits as two surrogates, and other tools do not.
  const std::u16string wide(String(entryName).wideView());
  return locate(String(wide).utf8View()) || locate(os::toUtf8(wide));
}

KwxResult KwxReader::getEntryInfo(const String& entryName, KWXZip::ZipEntryInfo& info) {
  const std::lock_guard lock(lock_);
  if (!hasEntry(entryName)) return KwxResult::EntryNotFound;
  if (mode_ != Mode::Ready) {
    info = recalled(records_.find(entryName)->info);
    return KwxResult::Ok;
  }
  return archive().readEntryInfo(info) == KWXZip::kOk ? KwxResult::Ok : KwxResult::ArchiveFailed;
}

os::StreamPtr KwxReader::getStream(const String& entryName) {
  const std::lock_guard lock(lock_);
  if (String path; findCacheFile(entryName, path)) {
    return os::StreamPtr(KWXUtil::FileIStream::create(path, KWXUtil::FileIStream::kRead));
  }
  return os::StreamPtr(CChildStream::create(recordOf(entryName), *this));
}

std::optional<KWXZip::DeflatedContent> KwxReader::readDeflated(const String& entryName) {
  const std::lock_guard lock(lock_);
  KWXZip::ZipEntryInfo info;
  if (mode_ != Mode::Ready || cacheFiles_.find(entryName) ||
      getEntryInfo(entryName, info).failed() || info.method != KWXZip::kMethodDeflate ||
      info.dataOffset + info.compressedSize > available_) {
    return std::nullopt;
  }
  KWXZip::DeflatedContent content{std::vector<uint8_t>(info.compressedSize), info.uncompressedSize,
                                  info.crc};
  if (!readFileAt(info.dataOffset, content.bytes)) return std::nullopt;
  if (info.flag & KWXZip::kFlagEncrypted) {
    if (password_.empty() || content.bytes.size() < KWXZip::kEncryptionHeaderSize) {
      return std::nullopt;
    }
    KWXZip::ZipCryptKeys keys = KWXZip::initKeys(password_.utf8View());
    KWXZip::decryptBytes(keys, content.bytes);
    content.bytes.erase(content.bytes.begin(),
                        content.bytes.begin() + KWXZip::kEncryptionHeaderSize);
  }
  return isFlawless(content) ? std::optional(std::move(content)) : std::nullopt;
}

ObjectRef<KWXManifest::Manifest> KwxReader::getManifest() {
  const std::lock_guard lock(lock_);
  if (manifest_) return manifest_;
  const auto builder = KWXUtil::makeRef<KWXManifestBuilders::ManifestBuilder>();
  setBudgetBytes(KwxReader::kManifestBudgetBytes);
  const KwxResult parsed = parseWith(builder, getStream(KWXArchive::kManifestEntry).get());
  setBudgetBytes(KWXUtil::XmlBudget::kBytes);
  if (parsed.failed()) throw parsed;
  const auto manifest = builder->validResult();
  if (!manifest) throw KwxResult(KwxResult::Failed);
  // What a save would write of it must open again, so it is refused as a manifest beyond the
  // budget would be.
  if (writtenManifestCost(*manifest) > kManifestBudgetBytes)
    throw KwxResult(KwxResult::MalformedXml);
  manifest_ = manifest;
  return manifest_;
}

bool KwxReader::getProductInfo(String& sourceVendor, String& sourceName, String& sourceVersion,
                               String& packagerVendor, String& packagerVersion) {
  const std::array<String*, kFrameworkVersion> texts = {&sourceVendor, &sourceName, &sourceVersion,
                                                        &packagerVendor, &packagerVersion};
  forEachProperty(*getManifest(), [&](const ObjectRef<Property>& each, const ProductProperty* row) {
    if (row && row->text != kFrameworkVersion) *texts[row->text] = each->value();
  });
  return std::ranges::any_of(texts, [](const String* text) { return !text->empty(); });
}

bool KwxReader::getOtherProperties(KWXUtil::Vector<ObjectRef<Property>>& list) {
  const auto manifest = getManifest();
  list.clear();
  forEachProperty(*manifest, [&](const ObjectRef<Property>& each, const ProductProperty* row) {
    if (!row) list.push_back(each);
  });
  return !list.empty();
}

String KwxReader::makeCachePath(const String& entryName) {
  return String(extractionFolder_.createFileFor(entryName.wideView()));
}

void KwxReader::addCacheFile(const String& entryName, const String& path) {
  const std::lock_guard lock(lock_);
  cacheFiles_.insert(entryName, path);
}

bool KwxReader::findCacheFile(const String& entryName, String& path) {
  const std::lock_guard lock(lock_);
  const String* found = cacheFiles_.find(entryName);
  if (found) path = *found;
  return found != nullptr;
}

void KwxReader::addInterface(const ObjectRef<KWXManifest::Interface>& interface) {
  interfaces_->addInterfaces({interface});
}

void KwxReader::setMode(Mode mode) {
  const std::lock_guard lock(lock_);
  mode_ = mode;
}

void KwxReader::setFileType(FileType type, int32_t version) {
  if (type == FileType::Unknown) return;
  fileType_ = type;
  version_ = version;
}

void KwxReader::setArchive(std::unique_ptr<KWXZip::ZipReader> archive) {
  const std::lock_guard lock(lock_);
  archive_ = std::move(archive);
}

void KwxReader::requireReady() {
  const std::lock_guard lock(lock_);
  if (mode_ != Mode::Ready) throw KwxResult(KwxResult::NotReady);
}

KWXZip::ZipReader& KwxReader::archive() {
  if (!archive_) throw KwxResult(KwxResult::ParserBusy);
  return *archive_;
}

bool KwxReader::locate(std::string_view name) {
  return archive().locateEntry(name) == KWXZip::kOk ||
         archive().locateEntry(std::string(name) + '\\') == KWXZip::kOk;
}

bool KwxReader::readFileAt(uint64_t offset, std::span<uint8_t> bytes) const {
  return archive_ && archive_->readAt(offset, bytes);
}

ArchiveFileInfo& KwxReader::recordOf(const String& entryName) {
  if (ArchiveFileInfo* record = records_.find(entryName)) return *record;
  ArchiveFileInfo record;
  if (const KwxResult found = getEntryInfo(entryName, record.info); found.failed()) throw found;
  return records_.insert(withoutLeadingSeparator(entryName), std::move(record));
}

}  // namespace KWXReader
