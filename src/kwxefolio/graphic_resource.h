/*
 * Declares the resources that are drawn on a page, as a general graphic and as an image built on
 * it. Every attribute is a public field tied to its owner and its XML name. Where values need
 * checking, a setter takes the parsed attribute and passes it on to the field, and the lists of
 * numbers also have getters that unpack them.
 */
#pragma once

#include "kwxefolio/resource.h"
#include "kwxxml/xml_list_attribute.h"

namespace KWXEFolio {

// Something that is drawn on the page. Its setters and getters follow attribute_rules.h.
class EFolioGraphicResource : public EFolioResource {
 public:
  // Hands the element name to the protected constructor, where the lists are prepared for graphics
  // and images alike.
  EFolioGraphicResource() : EFolioGraphicResource("GraphicResource") {}

  KWXUtil::String className() const override { return "EFolioGraphicResource"; }

  // The setters take an attribute as it was parsed, not a bare value. Writing to a field directly
  // goes past the checks made here.
  KWX::KwxResult setTransform(const KWXXmlObjects::XmlListOfDoubleAttribute& parsed);
  KWX::KwxResult setExtents(const KWXXmlObjects::XmlListOfDoubleAttribute& parsed);
  KWX::KwxResult setClip(const KWXXmlObjects::XmlListOfDoubleAttribute& parsed);
  KWX::KwxResult setCreationTime(const KWXXmlObjects::XmlStringAttribute& parsed);
  KWX::KwxResult setModificationTime(const KWXXmlObjects::XmlStringAttribute& parsed);
  KWX::KwxResult setOrientation(const KWXXmlObjects::XmlStringAttribute& parsed);
  KWX::KwxResult setZOrder(const KWXXmlObjects::XmlLongAttribute& parsed);

  // The numbers go into the caller's vector, and the outcome is the return value, which should be
  // looked at before the vector is used.
  KWX::KwxResult getTransform(KWXUtil::Vector<double>& values) const;
  KWX::KwxResult getExtents(KWXUtil::Vector<double>& values) const;
  KWX::KwxResult getClip(KWXUtil::Vector<double>& values) const;

  // Members are constructed in the order of their declaration, and each receives its owner at that
  // moment. Moving a line changes that order.
  KWXXmlObjects::XmlBooleanAttribute show{this, "show"};
  // A 4 by 4 matrix, at first the identity.
  KWXXmlObjects::XmlListOfDoubleAttribute transform{this, "transform", KWXXmlObjects::kRequired};
  // Both rectangles are optional. Their item count is not part of the declaration but is set in
  // the constructor.
  KWXXmlObjects::XmlListOfDoubleAttribute extents{this, "extents"};
  KWXXmlObjects::XmlListOfDoubleAttribute clip{this, "clip"};
  KWXXmlObjects::XmlStringAttribute author{this, "author"};
  KWXXmlObjects::XmlStringAttribute description{this, "description"};
  KWXXmlObjects::XmlStringAttribute creationTime{this, "creationTime"};
  KWXXmlObjects::XmlStringAttribute modificationTime{this, "modificationTime"};
  KWXXmlObjects::XmlStringAttribute orientation{this, "orientation"};
  // This attribute has no setter of its own, and neither have show, author and description.
  KWXXmlObjects::XmlLongAttribute effectiveResolution{this, "effectiveResolution"};
  KWXXmlObjects::XmlLongAttribute zOrder{this, "zOrder"};

 protected:
  // For derived classes, which must appear in the XML under an element name of their own.
  explicit EFolioGraphicResource(const char* elementName);
};

// A raster image that is drawn on the page.
class EFolioImageResource : public EFolioGraphicResource {
 public:
  EFolioImageResource();

  KWXUtil::String className() const override { return "EFolioImageResource"; }

  // These add to the inherited setters, so an image also takes a transform, extents, a clip and
  // the rest.
  KWX::KwxResult setParentResourceIndex(const KWXXmlObjects::XmlLongAttribute& parsed);
  KWX::KwxResult setOriginalExtents(const KWXXmlObjects::XmlListOfDoubleAttribute& parsed);
  KWX::KwxResult setColorDepth(const KWXXmlObjects::XmlLongAttribute& parsed);

  KWX::KwxResult getOriginalExtents(KWXUtil::Vector<double>& values) const;

  KWXXmlObjects::XmlLongAttribute parentResourceIndex{this, "parentResourceIndex"};
  // The two flags and scannedResolution have no setter with a check of its own.
  KWXXmlObjects::XmlBooleanAttribute invertColors{this, "invertColors"};
  KWXXmlObjects::XmlBooleanAttribute scanned{this, "scanned"};
  // Holds as many numbers as the inherited extents, but is a separate field: setting one leaves
  // the other as it was.
  KWXXmlObjects::XmlListOfDoubleAttribute originalExtents{this, "originalExtents"};
  KWXXmlObjects::XmlLongAttribute colorDepth{this, "colorDepth"};
  KWXXmlObjects::XmlLongAttribute scannedResolution{this, "scannedResolution"};
};

}  // namespace KWXEFolio
