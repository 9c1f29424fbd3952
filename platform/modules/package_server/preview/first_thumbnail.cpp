#include "modules/package_server/preview/first_thumbnail.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/resource_role.h"
#include "kwxxml/xml_parser.h"
#include "os/stream.h"

namespace package_server {
namespace {

using KWXUtil::String;
using KWXUtil::XmlParser;

// A name or a key after its first colon, as builders find them under any prefix.
std::string_view localPart(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == name.npos ? name : name.substr(colon + 1);
}

// The text of the first attribute with that local name, unescaped.
String attribute(const XmlParser::Node& node, std::string_view name) {
  for (const auto& [key, value] : node.attributes) {
    if (localPart(key.utf8View()) == name) return value.xmlUnescape();
  }
  return {};
}

// Follows the open elements, and tells which of them stand on a path of local names from the
// document's element. `kFound` from `started` or `finished` ends the parse: the sought is known.
class PathScan : public KWXUtil::IXmlParserCallback {
 public:
  explicit PathScan(std::span<const std::string_view> path) : path_(path) {}

  int32_t startElement(const XmlParser::Node& node) override {
    const size_t next = nextLevel();
    const bool onPath = next < path_.size() && localPart(node.name.utf8View()) == path_[next];
    onPath_.push_back(onPath ? next : kOffPath);
    return level() == kOffPath ? S_OK : started(node, level());
  }
  int32_t endElement(const XmlParser::Node& node) override {
    const size_t ended = level();
    onPath_.pop_back();
    return ended == kOffPath ? S_OK : finished(node, ended);
  }
  int32_t startPrefixMapping(const String&, const String&, const String&) override { return S_OK; }
  int32_t endPrefixMapping(const String&) override { return S_OK; }

 protected:
  static constexpr int32_t kFound = E_ABORT;

  ~PathScan() = default;
  // `level` counts from 0 for the document's element.
  virtual int32_t started(const XmlParser::Node& node, size_t level) = 0;
  virtual int32_t finished(const XmlParser::Node&, size_t) { return S_OK; }

 private:
  static constexpr size_t kOffPath = SIZE_MAX;

  size_t level() const { return onPath_.empty() ? kOffPath : onPath_.back(); }
  // The level of a child of the innermost open element, should it be on the path.
  size_t nextLevel() const {
    if (onPath_.empty()) return 0;
    return level() == kOffPath ? kOffPath : level() + 1;
  }

  std::span<const std::string_view> path_;
  std::vector<size_t> onPath_;  // the level of each open element on the path, or kOffPath
};

constexpr std::array<std::string_view, 5> kTocPath = {"Manifest", "Sections", "Section", "Toc",
                                                      "Resource"};
constexpr size_t kSectionLevel = 2;
constexpr size_t kTocResourceLevel = 4;

class FirstPageScan final : public PathScan {
 public:
  FirstPageScan() : PathScan(kTocPath) {}

  std::optional<String> descriptor;

 private:
  int32_t started(const XmlParser::Node& node, size_t level) override {
    if (level == kSectionLevel) {
      isPage_ = attribute(node, "type").utf8View() == KWXEFolio::kPageSectionType;
      href_.clear();
    } else if (level == kTocResourceLevel && isPage_ &&
               attribute(node, "role").utf8View() == descriptorRole()) {
      href_ = attribute(node, "href");
    }
    return S_OK;
  }

  int32_t finished(const XmlParser::Node&, size_t level) override {
    if (level != kSectionLevel || !isPage_ || href_.empty()) return S_OK;
    descriptor = href_;
    return kFound;
  }

  static std::string_view descriptorRole() {
    return KWXEFolio::roleText(KWXEFolio::ResourceRole::Descriptor);
  }

  bool isPage_ = false;
  String href_;
};

constexpr std::array<std::string_view, 3> kPageResourcePath = {"Page", "Resources", "Resource"};
constexpr size_t kPageResourceLevel = 2;

class FirstThumbnailScan final : public PathScan {
 public:
  FirstThumbnailScan() : PathScan(kPageResourcePath) {}

  std::optional<String> href;

 private:
  int32_t started(const XmlParser::Node& node, size_t level) override {
    if (level != kPageResourceLevel ||
        attribute(node, "role").utf8View() !=
            KWXEFolio::roleText(KWXEFolio::ResourceRole::Thumbnail)) {
      return S_OK;
    }
    href = attribute(node, "href");
    return kFound;
  }
};

// How much of a document the scan reads before it gives up. What precedes the sought in a real
// document is a few kilobytes: a manifest names the global section first and its first page right
// after it, however many sheets follow, and a page descriptor's properties and paper come before
// its resources. Within the document's budget, megabytes of attributes or declarations would still
// cost a tenth of a second or more at every selection of the dialog.
constexpr uint32_t kScanLimit = 1024 * 1024;

// The first `kScanLimit` bytes of a document; a parse that has not found the sought by then meets
// the end of a truncated document.
class DocumentHead final : public IStream {
 public:
  explicit DocumentHead(IStream& document) : document_(document) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override {
    uint32_t count = 0;
    const uint32_t room = std::min(size, kScanLimit - taken_);
    const HRESULT result = room == 0 ? S_OK : document_.Read(buffer, room, &count);
    taken_ += count;
    if (read) *read = count;
    return result;
  }

 private:
  IStream& document_;
  uint32_t taken_ = 0;
};

// What the scan found before the parse ended, for whatever reason.
template <class Scan>
Scan scanned(IStream& document) {
  Scan scan;
  const os::StreamPtr head(new DocumentHead(document));
  static_cast<void>(XmlParser(&scan).parse(head.get()));
  return scan;
}

}  // namespace

std::optional<String> findFirstPageDescriptor(IStream& manifest) {
  return scanned<FirstPageScan>(manifest).descriptor;
}

std::optional<String> findFirstThumbnail(IStream& descriptor) {
  return scanned<FirstThumbnailScan>(descriptor).href;
}

}  // namespace package_server
