/*
 * Sets up the attributes of drawn resources and passes parsed values through the shared attribute
 * rules. The constructors fix how many numbers each list must have, and the setters then offer a
 * parsed list to the field that carries this count. The getters go the other way and read a
 * field's items into the caller's vector. Images add their own attributes on top of the inherited
 * ones.
 */
#include "kwxefolio/graphic_resource.h"

#include "kwxefolio/attribute_rules.h"
#include "kwxefolio/efolio_constants.h"

namespace KWXEFolio {

using KWX::KwxResult;
using KWXUtil::Vector;
using namespace KWXXmlObjects;

// Four rows of four numbers, as in kIdentityTransform. A list of 12 numbers does not fit.
constexpr XmlListAttribute::ItemCount kMatrixItems{.exact = 16};

EFolioGraphicResource::EFolioGraphicResource(const char* elementName)
    : EFolioResource(elementName) {
  transform.setItemCount(kMatrixItems);
  // The transform is the only required list, so it starts with a value. The extents and the clip
  // get just their item count.
  transform.setValue(kIdentityTransform);
  extents.setItemCount(kRectangleItems);
  clip.setItemCount(kRectangleItems);
}

KwxResult EFolioGraphicResource::setTransform(const XmlListOfDoubleAttribute& parsed) {
  return takeItems(parsed, transform);
}

KwxResult EFolioGraphicResource::setExtents(const XmlListOfDoubleAttribute& parsed) {
  return takeItems(parsed, extents);
}

KwxResult EFolioGraphicResource::setClip(const XmlListOfDoubleAttribute& parsed) {
  return takeItems(parsed, clip);
}

KwxResult EFolioGraphicResource::setCreationTime(const XmlStringAttribute& parsed) {
  return takeTimestamp(parsed, creationTime);
}

KwxResult EFolioGraphicResource::setModificationTime(const XmlStringAttribute& parsed) {
  return takeTimestamp(parsed, modificationTime);
}

// The three keywords are the whole choice, and the outcome of the check goes back to the caller.
KwxResult EFolioGraphicResource::setOrientation(const XmlStringAttribute& parsed) {
  return takeKeyword(parsed, orientation, {"alwaysInSync", "alwaysDifferent", "decoupled"});
}

KwxResult EFolioGraphicResource::setZOrder(const XmlLongAttribute& parsed) {
  return takeNumber(parsed, zOrder);
}

KwxResult EFolioGraphicResource::getTransform(Vector<double>& values) const {
  return readItems(transform, values);
}

KwxResult EFolioGraphicResource::getExtents(Vector<double>& values) const {
  return readItems(extents, values);
}

KwxResult EFolioGraphicResource::getClip(Vector<double>& values) const {
  return readItems(clip, values);
}

// The base constructor has already prepared the transform, the extents and the clip, so only the
// image's own list is left.
EFolioImageResource::EFolioImageResource() : EFolioGraphicResource("ImageResource") {
  originalExtents.setItemCount(kRectangleItems);
}

KwxResult EFolioImageResource::setParentResourceIndex(const XmlLongAttribute& parsed) {
  return takeNumber(parsed, parentResourceIndex);
}

KwxResult EFolioImageResource::setOriginalExtents(const XmlListOfDoubleAttribute& parsed) {
  return takeItems(parsed, originalExtents);
}

KwxResult EFolioImageResource::setColorDepth(const XmlLongAttribute& parsed) {
  return takeNumber(parsed, colorDepth);
}

KwxResult EFolioImageResource::getOriginalExtents(Vector<double>& values) const {
  return readItems(originalExtents, values);
}

}  // namespace KWXEFolio
