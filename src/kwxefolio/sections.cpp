#include "kwxefolio/sections.h"

#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/resource_role.h"

namespace KWXEFolio {

KWXUtil::String pageDescriptorHref(const KWXManifest::Section& section) {
  KWXUtil::String href;
  if (section.type.value() != kPageSectionType) return href;
  for (const auto& resource : section.toc->items) {
    if (resource->role.value() == roleText(ResourceRole::Descriptor)) href = resource->href.value();
  }
  return href;
}

}  // namespace KWXEFolio
