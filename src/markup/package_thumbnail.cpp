#include <unordered_map>

#include "kwxefolio/efolio_reader.h"
#include "kwxefolio/resource_role.h"
#include "markup/module_state.h"
#include "markup/thumbnail.h"
#include "os/file_system.h"

namespace {

using KWXUtil::String;

std::unordered_map<std::u16string, std::u16string> thumbnailHrefs(
    KWXEFolio::EFolioKwxReader& reader) {
  const char* const role = KWXEFolio::roleText(KWXEFolio::ResourceRole::Thumbnail);
  std::unordered_map<std::u16string, std::u16string> hrefs;
  for (const auto& page : reader.getPages()) {
    for (const auto& resource : page->resources->items) {
      if (resource->role.value() != role) continue;
      hrefs.emplace(page->nameAttribute.value().wideView(), resource->href.value().wideView());
    }
  }
  return hrefs;
}

}  // namespace

bool copyPackageThumbnail(const std::u16string& path, const std::u16string& password,
                          const std::u16string& sheetName,
                          const std::function<bool(IStream& thumbnail)>& copy) {
  bool copied = false;
  static_cast<void>(KWX::catchResult([&] {
    const auto file = os::fileInfo(path);
    KWXEFolio::EFolioKwxReader reader{String(path), String(password)};
    ThumbnailIndex& lastIndex = moduleState().thumbnails;
    if (lastIndex.path != path || lastIndex.password != password || lastIndex.file != file) {
      lastIndex = {path, password, file, thumbnailHrefs(reader)};
    }
    const auto found = lastIndex.hrefs.find(sheetName);
    if (found != lastIndex.hrefs.end()) copied = copy(*reader.getStream(String(found->second)));
  }));
  return copied;
}
