#include "kwxefolio/resource_role.h"

using KWXEFolio::EFolioResourceRole;
using KWXEFolio::ResourceRole;

template <>
std::span<const EFolioResourceRole> EFolioResourceRole::all() {
  static constexpr EFolioResourceRole kEntries[] = {
      {ResourceRole::Graphics2d, "2d streaming graphics"},
      {ResourceRole::Graphics3d, "3d streaming graphics"},
      {ResourceRole::Descriptor, "descriptor"},
      {ResourceRole::Thumbnail, "thumbnail"},
      {ResourceRole::VectorOverlay2d, "2d vector overlay"},
      {ResourceRole::VectorMarkup2d, "2d vector markup"},
      {ResourceRole::TpxMarkup, "TPX markup"},
      {ResourceRole::Preview, "preview"},
      {ResourceRole::OverlayPreview, "overlay preview"},
      {ResourceRole::MarkupPreview, "markup preview"},
      {ResourceRole::RasterOverlay, "raster overlay"},
      {ResourceRole::RasterMarkup, "raster markup"},
      {ResourceRole::Font, "font"},
      {ResourceRole::Metadata, "metadata"},
      {ResourceRole::PackageSignature, "package signature"},
      {ResourceRole::SectionSignature, "section signature"},
      {ResourceRole::FilesetSignature, "fileset signature"},
      {ResourceRole::ObjectDefinition, "object definition"},
      {ResourceRole::MarkupObjectDefinition, "markup object definition"},
  };
  return kEntries;
}

const char* KWXEFolio::roleText(ResourceRole role) { return EFolioResourceRole::of(role).text; }
