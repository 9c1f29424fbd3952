#include "kwxefolio/efolio_reader.h"
#include "kwxefolio/resource_role.h"
#include "markup/thumbnail.h"

namespace {

using KWXUtil::String;

std::optional<std::string> findThumbnail(KWXEFolio::EFolioKwxReader& reader,
                                         const String& sheetName) {
  const char* const role = KWXEFolio::roleText(KWXEFolio::ResourceRole::Thumbnail);
  for (const auto& page : reader.getPages()) {
    if (page->nameAttribute.value() != sheetName) continue;
    for (const auto& resource : page->resources->items) {
      if (resource->role.value() == role) {
        return os::readAll(*reader.getStream(resource->href.value()));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readPackageThumbnail(const std::u16string& path,
                                                const std::u16string& password,
                                                const std::u16string& sheetName) {
  std::optional<std::string> bytes;
  static_cast<void>(KWX::catchResult([&] {
    KWXEFolio::EFolioKwxReader reader{String(path), String(password)};
    bytes = findThumbnail(reader, String(sheetName));
  }));
  return bytes;
}
