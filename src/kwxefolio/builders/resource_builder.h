/*
 * Declares a class hierarchy that mirrors the kinds of resource: font and graphic extend the plain
 * builder, and image extends graphic. An attribute field names its XML attribute and keeps the
 * parsed value until build() offers it to the resource. The builders differ through two virtual
 * methods, build() for the values and newResource() for the object that receives them.
 */
#pragma once

#include "kwxefolio/resource.h"
#include "kwxxml/xml_builder.h"
#include "kwxxml/xml_list_attribute.h"

// The builders of the four kinds of resource. The most derived makes the object, and each level
// fills in its own attributes. Values that the resource refuses are dropped silently, but an
// unknown "characterCode" ends the parse with -7.
namespace KWXEFolio {

// Builds a plain "Resource" element and is the base of the other three, so it holds the attributes
// that they share.
class EFolioResourceBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioResource> {
 public:
  using XmlBuilderOf::XmlBuilderOf;

  // An override must call the build() of its base before it touches built(), because the object is
  // made at this level.
  void build() override;

 protected:
  // Called by build() of this class. An override must return a kind that its own build() and those
  // of its bases can cast to, or the build ends with Failed.
  virtual KWXUtil::ObjectRef<EFolioResource> newResource() const;

 private:
  // When two resources have the same id, EFolioResourcesBuilder binds children to the first.
  KWXXmlObjects::XmlStringAttribute objectId_{this, "objectId"};
  // An id that is empty, or that no resource in the list has, leaves this one without a parent.
  KWXXmlObjects::XmlStringAttribute parentObjectId_{this, "parentObjectId"};
  KWXXmlObjects::XmlStringAttribute role_{this, "role"};
  KWXXmlObjects::XmlStringAttribute mime_{this, "mime"};
  KWXXmlObjects::XmlStringAttribute href_{this, "href"};
  KWXXmlObjects::XmlStringAttribute title_{this, "title"};
  KWXXmlObjects::XmlLongAttribute size_{this, "size"};
};

class EFolioFontResourceBuilder : public EFolioResourceBuilder {
 public:
  using EFolioResourceBuilder::EFolioResourceBuilder;

  void build() override;

 private:
  // Private here, yet still reached, as the base calls it virtually.
  KWXUtil::ObjectRef<EFolioResource> newResource() const override;

  KWXXmlObjects::XmlLongAttribute request_{this, "request"};
  KWXXmlObjects::XmlStringAttribute privilege_{this, "privilege"};
  KWXXmlObjects::XmlStringAttribute characterCode_{this, "characterCode"};
  KWXXmlObjects::XmlStringAttribute canonicalName_{this, "canonicalName"};
  KWXXmlObjects::XmlStringAttribute logfontName_{this, "logfontName"};
};

class EFolioGraphicResourceBuilder : public EFolioResourceBuilder {
 public:
  using EFolioResourceBuilder::EFolioResourceBuilder;

  void build() override;

 private:
  KWXUtil::ObjectRef<EFolioResource> newResource() const override;

  KWXXmlObjects::XmlListOfDoubleAttribute transform_{this, "transform"};
  KWXXmlObjects::XmlListOfDoubleAttribute extents_{this, "extents"};
  KWXXmlObjects::XmlListOfDoubleAttribute clip_{this, "clip"};
  KWXXmlObjects::XmlStringAttribute author_{this, "author"};
  KWXXmlObjects::XmlStringAttribute description_{this, "description"};
  KWXXmlObjects::XmlStringAttribute creationTime_{this, "creationTime"};
  KWXXmlObjects::XmlStringAttribute modificationTime_{this, "modificationTime"};
  KWXXmlObjects::XmlStringAttribute orientation_{this, "orientation"};
  // Taken only above zero, so "0" has the same effect as no attribute.
  KWXXmlObjects::XmlLongAttribute effectiveResolution_{this, "effectiveResolution"};
  KWXXmlObjects::XmlLongAttribute zOrder_{this, "zOrder"};
  KWXXmlObjects::XmlBooleanAttribute show_{this, "show"};
};

// Its object passes through three levels of build(), so it must be a graphic resource as well as
// an image one.
class EFolioImageResourceBuilder : public EFolioGraphicResourceBuilder {
 public:
  using EFolioGraphicResourceBuilder::EFolioGraphicResourceBuilder;

  void build() override;

 private:
  KWXUtil::ObjectRef<EFolioResource> newResource() const override;

  KWXXmlObjects::XmlBooleanAttribute invertColors_{this, "invertColors"};
  KWXXmlObjects::XmlBooleanAttribute scanned_{this, "scanned"};
  KWXXmlObjects::XmlListOfDoubleAttribute originalExtents_{this, "originalExtents"};
  KWXXmlObjects::XmlLongAttribute colorDepth_{this, "colorDepth"};
  KWXXmlObjects::XmlLongAttribute scannedResolution_{this, "scannedResolution"};
  // Plays no part in binding parents, which goes by parentObjectId alone.
  KWXXmlObjects::XmlLongAttribute parentResourceIndex_{this, "parentResourceIndex"};
};

}  // namespace KWXEFolio
