#pragma once

#include <cstdint>

#include "kwxxml/xml_enum.h"

namespace KWXEFolio {

// What a resource is for. A "role" attribute holds the text, and may hold one that is not listed.
enum class ResourceRole : int32_t {
  Graphics2d = 1,
  Graphics3d = 2,
  Descriptor = 4,
  Thumbnail = 7,
  VectorOverlay2d = 14,
  VectorMarkup2d = 15,
  TpxMarkup = 16,
  Preview = 17,
  OverlayPreview = 18,
  MarkupPreview = 19,
  RasterOverlay = 20,
  RasterMarkup = 21,
  Font = 23,
  Metadata = 24,
  PackageSignature = 25,
  SectionSignature = 26,
  FilesetSignature = 27,
  ObjectDefinition = 28,
  MarkupObjectDefinition = 29,
};

using EFolioResourceRole = KWXXmlObjects::XmlStringEnum<ResourceRole>;

const char* roleText(ResourceRole role);

}  // namespace KWXEFolio

template <>
std::span<const KWXEFolio::EFolioResourceRole> KWXEFolio::EFolioResourceRole::all();
