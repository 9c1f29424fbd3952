/*
 * Turns the parsed attributes of a resource element into a resource object. The base build() asks
 * the virtual newResource() for an object of the right kind and fills in the common attributes;
 * each override calls its base first and then adds its own. For an image the order is resource,
 * graphic, image, all on one object.
 */
#include "kwxefolio/builders/resource_builder.h"

#include "kwxefolio/attribute_rules.h"
#include "kwxefolio/font_resource.h"
#include "kwxefolio/graphic_resource.h"

namespace KWXEFolio {

using KWXUtil::ObjectRef;

namespace {

// Gives the object its own type back. If newResource() made another kind, the build ends here with
// Failed, before any attribute of that kind is touched.
template <class Kind>
Kind& asKind(EFolioResource* resource) {
  if (auto* kind = dynamic_cast<Kind*>(resource)) return *kind;
  throw KWX::KwxResult::Failed;
}

}  // namespace

ObjectRef<EFolioResource> EFolioResourceBuilder::newResource() const { return new EFolioResource; }

void EFolioResourceBuilder::build() {
  // The object must be set before the next line, which reaches it through built().
  setResult(newResource());
  EFolioResource& resource = *built();
  copyAttributeValue(objectId_, resource.objectId);
  copyAttributeValue(parentObjectId_, resource.parentObjectId);
  takeNumber(size_, resource.size);
  // These four are written back even when the element lacked them.
  resource.title.setValue(title_.value());
  resource.role.setValue(role_.value());
  resource.href.setValue(href_.value());
  resource.mime.setValue(mime_.value());
}

ObjectRef<EFolioResource> EFolioFontResourceBuilder::newResource() const {
  return new EFolioFontResource;
}

void EFolioFontResourceBuilder::build() {
  // Must run first: it makes the resource that the cast below needs.
  EFolioResourceBuilder::build();
  auto& font = asKind<EFolioFontResource>(built());
  copyAttributeValue(canonicalName_, font.canonicalName);
  font.setCharacterCode(characterCode_);
  copyAttributeValue(logfontName_, font.logfontName);
  font.setPrivilege(privilege_);
  font.setRequest(request_);
}

ObjectRef<EFolioResource> EFolioGraphicResourceBuilder::newResource() const {
  return new EFolioGraphicResource;
}

void EFolioGraphicResourceBuilder::build() {
  EFolioResourceBuilder::build();
  // For an image element the object is an EFolioImageResource, which this cast must accept too.
  auto& graphic = asKind<EFolioGraphicResource>(built());
  graphic.setTransform(transform_);
  graphic.setExtents(extents_);
  graphic.setClip(clip_);
  copyAttributeValue(author_, graphic.author);
  copyAttributeValue(description_, graphic.description);
  graphic.setCreationTime(creationTime_);
  graphic.setModificationTime(modificationTime_);
  graphic.setOrientation(orientation_);
  // Zero or a negative number is not taken, so the resource keeps the value it had.
  takeIfPositive(effectiveResolution_, graphic.effectiveResolution);
  graphic.setZOrder(zOrder_);
  copyAttributeValue(show_, graphic.show);
}

ObjectRef<EFolioResource> EFolioImageResourceBuilder::newResource() const {
  return new EFolioImageResource;
}

void EFolioImageResourceBuilder::build() {
  EFolioGraphicResourceBuilder::build();
  auto& image = asKind<EFolioImageResource>(built());
  image.setParentResourceIndex(parentResourceIndex_);
  takeTruth(invertColors_, image.invertColors);
  takeTruth(scanned_, image.scanned);
  image.setOriginalExtents(originalExtents_);
  image.setColorDepth(colorDepth_);
  takeIfPositive(scannedResolution_, image.scannedResolution);
}

}  // namespace KWXEFolio
