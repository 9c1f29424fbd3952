#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/dynamic_linker.h"
#include "os/library.h"

// The package-reading server is the module through which the host's other modules read packages.
// Its texts are decoded, and it throws nothing but std::bad_alloc.
namespace host {

constexpr std::u16string_view kSheetListMime = u"application/x-lsq";
constexpr std::u16string_view kDrawingStateMime = u"application/x-zrg-state";
constexpr std::u16string_view kMarkupDefinitionRole = u"markup object definition";

// Every real thumbnail is smaller by far. A larger one shows no picture, and is read no further
// than this, so that a small package cannot make a preview take the memory or the time.
constexpr uint64_t kThumbnailLimit = 4 * 1024 * 1024;

struct PackageProperty {
  std::u16string name;
  std::u16string value;
};

struct PackageResource {
  std::u16string role;
  std::u16string mime;
  std::u16string href;
};

// Tells one content of an entry from another.
struct EntryStamp {
  uint64_t size = 0;
  uint32_t crc = 0;

  bool operator==(const EntryStamp&) const = default;
};

// One plotted page.
struct PageSection {
  std::u16string source;       // The href of its descriptor, exactly as the manifest gives it.
  std::u16string name;         // The page's own name.
  std::u16string drawingName;  // The drawing it was published from, without its folder.
  double plotOrder = 0;
  std::vector<PackageProperty> properties;
  std::vector<PackageResource> resources;

  // The resource that holds the page's markups: the last in that role. Null when there is none.
  const PackageResource* markupDefinition() const {
    const PackageResource* last = nullptr;
    for (const PackageResource& resource : resources) {
      if (resource.role == kMarkupDefinitionRole) last = &resource;
    }
    return last;
  }
};

// One instance of an object definition. What its document leaves out is absent.
struct ObjectInstance {
  std::optional<std::u16string> id;
  std::optional<std::u16string> objectId;
  std::optional<std::u16string> nodes;  // The whole list, as one text.
  std::optional<std::u16string> propertiesId;
  std::vector<PackageProperty> properties;
};

// Reads one package. Until `open` has succeeded it gives nothing.
class PackageReader {
 public:
  static constexpr int32_t kBadPassword = -18;
  // A sound package in a form that the server does not read, whatever the password.
  static constexpr int32_t kNotDeflated = -28;      // entries stored without compression
  static constexpr int32_t kTooLarge = -29;         // more entries or bytes than it counts
  static constexpr int32_t kOtherEncryption = -30;  // an encryption other than the zip password's

  static constexpr bool isUnreadForm(int32_t code) {
    return code == kNotDeflated || code == kTooLarge || code == kOtherEncryption;
  }

  virtual ~PackageReader() = default;

  // 0, or a negative code: `kBadPassword` when a password is needed or this one is wrong, and
  // then it may be tried again; a form that is not read, of `isUnreadForm`; or another failure.
  virtual int32_t open(const std::u16string& path, const std::u16string& password) = 0;

  // The pages in package order, less those whose descriptor cannot be read.
  virtual std::vector<PageSection> sections() = 0;
  // What belongs to the package as a whole, such as its sheet list.
  virtual std::vector<PackageResource> resources() = 0;

  // The instances of an object-definition resource; none at all when any of it is damaged.
  virtual std::vector<ObjectInstance> instances(const std::u16string& href) = 0;
  // Whether anything was left out of the pages and instances given so far, because it is damaged.
  virtual bool hasMetDamage() const = 0;
  // 0, or the form of `isUnreadForm` in which the first part that was left out is stored.
  virtual int32_t unreadFormMet() const = 0;

  // Nothing when there is no such entry.
  virtual std::optional<EntryStamp> stamp(const std::u16string& href) = 0;

  // Copies a resource to a private file, which is deleted with the reader, and gives its path.
  virtual std::optional<std::u16string> extract(const std::u16string& href) = 0;
};

// Keeps the server loaded for the sake of one reader.
class PackageServer {
 public:
  static constexpr std::u16string_view kModule = u"MxKwxPackageServer.dll";

  PackageServer() : library_(kModule) {
    if (auto* create = library_.function<PackageReader*()>("createPackageReader")) {
      reader_.reset(create());
    }
  }

  // Null when the server is not installed.
  PackageReader* reader() const { return reader_.get(); }

  // The bytes of the thumbnail of the package's first page, just as they are stored. Nothing when
  // the file is no package, the page has no thumbnail, the thumbnail is larger than
  // `kThumbnailLimit`, a password is needed, anything on the way is damaged, or the server is not
  // installed. Only what leads to that picture is read.
  std::optional<std::string> firstThumbnail(const std::u16string& path) const {
    std::string bytes;
    const auto read =
        library_.function<bool(const std::u16string&, std::string&)>("readFirstThumbnail");
    return read && read(path, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
  }

 private:
  os::Library library_;
  std::unique_ptr<PackageReader> reader_;
};

}  // namespace host
