// The package-reading server, over the package toolkit.

#include "host/companions/package_server.h"

#include <unordered_set>

#include "kwxarchive/package_header.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/password_check.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_reader.h"
#include "kwxefolio/resource_role.h"
#include "kwxefolio/sections.h"
#include "modules/package_server/definitions/object_definitions.h"
#include "modules/package_server/preview/first_thumbnail.h"
#include "os/allowance.h"
#include "os/file_system.h"
#include "os/temporary.h"

namespace package_server {
namespace {

using host::PackageReader;
using KWX::catchResult;
using KWX::KwxResult;

static_assert(PackageReader::kNotDeflated == KwxResult::NotDeflated &&
              PackageReader::kTooLarge == KwxResult::ArchiveTooLarge &&
              PackageReader::kOtherEncryption == KwxResult::OtherEncryption);
using KWXReader::isEncrypted;
using KWXReader::passwordOpens;
using KWXUtil::String;

std::u16string wide(const String& text) { return std::u16string(text.wideView()); }

// Pages and tables of contents describe a resource alike.
template <class List>
void appendResources(const List& list, std::vector<host::PackageResource>& resources) {
  for (const auto& resource : list.items) {
    resources.push_back(
        {wide(resource->role.value()), wide(resource->mime.value()), wide(resource->href.value())});
  }
}

std::vector<host::PackageProperty> propertiesOf(const KWXEFolio::EFolioPage& page) {
  std::vector<host::PackageProperty> properties;
  for (const auto& property : page.properties->items) {
    if (const auto simple = KWXUtil::dynamicRefCast<KWXEFolio::EFolioSimpleProperty>(property)) {
      properties.push_back({wide(simple->nameText()), wide(simple->value())});
    }
  }
  return properties;
}

// What the pages of one package hand on to its sheets, together. Sections cost a package nothing,
// and any number of them may name one descriptor, so each section counts what it is given: the
// page's name, properties and resources, which the sheet that it becomes holds once more. Each
// descriptor's page counts once, for as long as the reader keeps it. A page beyond what is left is
// taken for one that cannot be read. As with the markups, a package may hand on in proportion to
// its own size beyond a floor: a real package of 16,000 sheets with long names hands on about
// 300 MB in 60 MB, while a package of a megabyte hands on no more than the floor.
class PageAllowance {
 public:
  explicit PageAllowance(uint64_t packageBytes)
      : allowance_(kFloorBytes +
                   std::min(packageBytes, kMaxCountedPackageBytes) * kPerPackageByte) {}

  // Whether what a section hands on fits, with its page when `firstOfPage`, since the page is held
  // once for all sections that name its descriptor; it counts once it does.
  bool take(const KWXEFolio::EFolioPage& page, const host::PageSection& section, bool firstOfPage) {
    const uint64_t handedOn = handedOnBytes(section);
    const uint64_t pageBytes = firstOfPage ? modelBytes(page) : 0;
    return handedOn <= kMaxCountedSectionBytes && allowance_.take(pageBytes + kHolders * handedOn);
  }

 private:
  static constexpr uint64_t kFloorBytes = uint64_t{128} << 20;
  static constexpr uint64_t kPerPackageByte = 8;
  static constexpr uint64_t kMaxCountedPackageBytes = uint64_t{1} << 40;
  // The section given to the import, and the sheet made of it.
  static constexpr uint64_t kHolders = 2;
  // Far beyond what is left of any allowance, and within what the sum can hold.
  static constexpr uint64_t kMaxCountedSectionBytes = uint64_t{1} << 56;
  // An object of the page, with its attributes.
  static constexpr uint64_t kPerObject = 256;

  static uint64_t textBytes(const String& text) {
    return os::heapBytes<char>(text.utf8View().size());
  }
  static uint64_t textBytes(const std::u16string& text) {
    return os::heapBytes<char16_t>(text.size());
  }

  static uint64_t modelBytes(const KWXEFolio::EFolioPage& page) {
    uint64_t bytes = kPerObject + textBytes(page.nameAttribute.value());
    for (const auto& resource : page.resources->items) {
      bytes += kPerObject + textBytes(resource->role.value()) + textBytes(resource->mime.value()) +
               textBytes(resource->href.value());
    }
    for (const auto& property : page.properties->items) {
      bytes += kPerObject;
      if (const auto simple = KWXUtil::dynamicRefCast<KWXEFolio::EFolioSimpleProperty>(property)) {
        bytes += textBytes(simple->nameText()) + textBytes(simple->value());
      }
    }
    return bytes;
  }

  static uint64_t handedOnBytes(const host::PageSection& section) {
    uint64_t bytes = sizeof(section) + textBytes(section.source) + textBytes(section.name) +
                     textBytes(section.drawingName);
    for (const auto& [name, value] : section.properties) {
      bytes += sizeof(host::PackageProperty) + textBytes(name) + textBytes(value);
    }
    for (const auto& [role, mime, href] : section.resources) {
      bytes += sizeof(host::PackageResource) + textBytes(role) + textBytes(mime) + textBytes(href);
    }
    return bytes;
  }

  os::Allowance allowance_;
};

class Reader final : public host::PackageReader {
 public:
  int32_t open(const std::u16string& path, const std::u16string& password) override {
    bool encrypted = false;
    reader_.reset();
    damaged_ = false;
    unreadForm_ = 0;
    const KwxResult result = catchResult([&] {
      auto reader = std::make_unique<KWXEFolio::EFolioKwxReader>(String(path), String(password));
      encrypted = isEncrypted(*reader, KWXArchive::kManifestEntry);
      reader->getManifest();
      reader_ = std::move(reader);
      const auto file = os::fileInfo(path);
      packageBytes_ = file ? file->size : 0;
    });
    // A wrong password can show as any kind of damage, but not as a form that is never read.
    if (result.failed()) {
      return encrypted && !isUnreadForm(result.code()) ? kBadPassword : result.code();
    }
    if (!passwordOpensWhatIsRead()) {
      reader_.reset();
      return kBadPassword;
    }
    return 0;
  }

  std::vector<host::PageSection> sections() override {
    std::vector<host::PageSection> pages;
    if (!reader_) return pages;
    const auto listed = reader_->getManifest()->sections;
    damaged_ |= listed->incomplete > 0;
    PageAllowance allowance(packageBytes_);
    std::unordered_set<std::string> counted;
    for (const auto& section : listed->items) {
      const String descriptor = KWXEFolio::pageDescriptorHref(*section);
      if (catchResult([&] {
            appendPage(*section, descriptor, allowance, counted, pages);
          }).failed()) {
        noteDamage(descriptor);
      }
    }
    return pages;
  }

  std::vector<host::PackageResource> resources() override {
    std::vector<host::PackageResource> resources;
    if (!reader_) return resources;
    for (const auto& section : reader_->getManifest()->sections->items) {
      if (section->type.value() == KWXEFolio::kGlobalSectionType) {
        appendResources(*section->toc, resources);
      }
    }
    return resources;
  }

  std::vector<host::ObjectInstance> instances(const std::u16string& href) override {
    std::optional<std::vector<host::ObjectInstance>> instances;
    static_cast<void>(catchResult([&] {
      if (reader_) instances = parseObjectDefinition(*reader_->getStream(String(href)));
    }));
    if (!instances) noteDamage(String(href));
    return std::move(instances).value_or(std::vector<host::ObjectInstance>());
  }

  bool hasMetDamage() const override { return damaged_; }
  int32_t unreadFormMet() const override { return unreadForm_; }

  std::optional<host::EntryStamp> stamp(const std::u16string& href) override {
    KWXZip::ZipEntryInfo info;
    if (!reader_ || reader_->getEntryInfo(String(href), info).failed()) return std::nullopt;
    return host::EntryStamp{info.uncompressedSize, info.crc};
  }

  std::optional<std::u16string> extract(const std::u16string& href) override {
    std::optional<std::u16string> path;
    static_cast<void>(catchResult([&] {
      if (!reader_) return;
      const os::StreamPtr entry = reader_->getStream(String(href));
      // What a failed copy wrote goes at once, not only with the reader.
      os::TemporaryFile copy =
          os::TemporaryFile::adopt(os::Path(reader_->makeCachePath(String(href)).wideView()));
      os::File file(copy.path(), os::OpenMode::Update);
      if (succeeded(
              os::copyStream(*entry, [&](std::string_view bytes) { return file.write(bytes); })) &&
          file.close()) {
        path = copy.release();
      }
    }));
    return path;
  }

 private:
  // Other writers may leave the manifest plain and encrypt the rest, or only some entries. The
  // descriptors come first, since the other entries are found through them.
  bool passwordOpensWhatIsRead() {
    std::vector<String> entries;
    for (const auto& section : reader_->getManifest()->sections->items) {
      entries.push_back(KWXEFolio::pageDescriptorHref(*section));
    }
    if (const auto opens = passwordOpens(*reader_, entries)) return *opens;

    entries.clear();
    for (const host::PageSection& page : sections()) {
      for (const host::PackageResource& resource : page.resources) {
        if (resource.mime == host::kDrawingStateMime) entries.emplace_back(resource.href);
      }
      if (const host::PackageResource* definition = page.markupDefinition()) {
        entries.emplace_back(definition->href);
      }
    }
    for (const host::PackageResource& resource : resources()) {
      if (resource.mime == host::kSheetListMime) entries.emplace_back(resource.href);
    }
    // The import reads the pages again, and learns of their damage then.
    damaged_ = false;
    unreadForm_ = 0;
    return passwordOpens(*reader_, entries).value_or(true);
  }

  // A part that cannot be read may be sound, but stored in a form that is not read.
  void noteDamage(const String& entry) {
    damaged_ = true;
    KWXZip::ZipEntryInfo info;
    if (unreadForm_ == 0 && !entry.empty() && !reader_->getEntryInfo(entry, info).failed()) {
      unreadForm_ = KWXReader::unreadableForm(info).code();
    }
  }

  // Throws for a page that cannot be read, or that does not fit in what is left.
  void appendPage(const KWXManifest::Section& section, const String& descriptor,
                  PageAllowance& allowance, std::unordered_set<std::string>& counted,
                  std::vector<host::PageSection>& pages) {
    if (descriptor.empty()) return;
    const auto page = reader_->getPage(descriptor);
    if (!page) throw KwxResult(KwxResult::Failed);
    const bool firstOfPage = counted.insert(KWXZip::lookupKey(descriptor.utf8View())).second;
    pages.push_back({
        .source = wide(descriptor),
        .name = wide(page->nameAttribute.value()),
        .drawingName = std::u16string(os::fileNameOf(section.source->href.value().wideView())),
        .plotOrder = page->plotOrder(),
        .properties = propertiesOf(*page),
        .resources = {},
    });
    appendResources(*page->resources, pages.back().resources);
    if (!allowance.take(*page, pages.back(), firstOfPage)) {
      pages.pop_back();
      // Held for no section, a page would hold what was refused.
      if (firstOfPage) reader_->forgetPage(descriptor);
      throw KwxResult(KwxResult::Failed);
    }
  }

  std::unique_ptr<KWXEFolio::EFolioKwxReader> reader_;  // Null until a package is open.
  uint64_t packageBytes_ = 0;
  bool damaged_ = false;
  int32_t unreadForm_ = 0;
};

// Far more than the manifest or a page descriptor of any real package takes.
constexpr uint64_t kPreviewDocumentLimit = 16 * 1024 * 1024;

// Whether the directory gives the entry no more bytes than `limit`. A stream ends where its
// directory entry says, so that is all that a parse of it can take.
bool isAtMost(KWXReader::KwxReader& reader, const String& entry, uint64_t limit) {
  KWXZip::ZipEntryInfo info;
  return !reader.getEntryInfo(entry, info).failed() && info.uncompressedSize <= limit;
}

// The first page's first thumbnail, unless it is too large to be one. The documents on the way
// are read only when they are no larger than real ones, and only as far as the thumbnail, since
// the preview follows every selection in the dialog.
std::optional<std::string> readFirstThumbnail(const std::u16string& path) {
  std::optional<std::string> bytes;
  static_cast<void>(catchResult([&] {
    KWXEFolio::EFolioKwxReader reader{String(path), String()};
    const String manifest(KWXArchive::kManifestEntry);
    if (!isAtMost(reader, manifest, kPreviewDocumentLimit)) return;
    const auto descriptor = findFirstPageDescriptor(*reader.getStream(manifest));
    if (!descriptor || !isAtMost(reader, *descriptor, kPreviewDocumentLimit)) return;
    const auto thumbnail = findFirstThumbnail(*reader.getStream(*descriptor));
    if (!thumbnail) return;
    bytes = os::readAll(*reader.getStream(*thumbnail), host::kThumbnailLimit);
  }));
  return bytes;
}

}  // namespace
}  // namespace package_server

MX_EXPORT host::PackageReader* createPackageReader() { return new package_server::Reader; }

MX_EXPORT bool readFirstThumbnail(const std::u16string& path, std::string& bytes) {
  if (KWXReader::classifyFile(path) != KWXReader::FileType::Package) return false;
  auto thumbnail = package_server::readFirstThumbnail(path);
  if (thumbnail) bytes = std::move(*thumbnail);
  return thumbnail.has_value();
}
