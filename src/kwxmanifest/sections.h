#pragma once

#include <cstdint>
#include <vector>

#include "kwxmanifest/toc.h"

namespace KWXManifest {

// The document that a section was published from.
class Source : public KWXXmlObjects::XmlObject {
 public:
  // An empty `id` leaves "objectId" without a value.
  Source(const KWXUtil::String& providerName, const KWXUtil::String& reference,
         const KWXUtil::String& id);

  // The attributes take the name's prefix.
  void setName(const KWXUtil::ObjectRef<KWXXmlFramework::XmlName>& name) override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;

  KWXXmlObjects::XmlStringAttribute provider{this, Attribute::kProvider, ""};
  KWXXmlObjects::XmlStringAttribute href{this, Attribute::kHref, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute objectId{this, Attribute::kObjectId};
};

// One folder of the package. It is valid only with a source and at least one resource.
class Section : public KWXXmlObjects::XmlObject {
 public:
  Section(const KWXUtil::String& name, KWXUtil::ObjectRef<Source> itsSource,
          KWXUtil::ObjectRef<Toc> itsToc);

  bool isValid() const override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;

  KWXXmlObjects::XmlStringAttribute type{this, Attribute::kType};
  KWXXmlObjects::XmlStringAttribute nameAttribute{this, Attribute::kName, KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute title{this, Attribute::kTitle};
  KWXUtil::ObjectRef<Source> source;
  KWXUtil::ObjectRef<Toc> toc;

 private:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;
};

class Sections : public KWXXmlObjects::XmlObjectList<Section> {
 public:
  Sections() : XmlObjectList(Element::kSections) {}

  // How many more the document named, which lacked their source or table of contents.
  size_t incomplete = 0;
  // Where those stood in the document, counted from 1, in ascending order.
  std::vector<int32_t> droppedPlaces;

  // The index in `items`, counted from 1, of the section at `place` in the document: 0 for one
  // that was dropped. A place that names no section of the document stays as it is, and so names
  // none of `items` either.
  int32_t indexOfPlace(int32_t place) const;
};

}  // namespace KWXManifest
