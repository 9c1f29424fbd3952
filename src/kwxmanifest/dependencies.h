#pragma once

#include <cstdint>

#include "kwxmanifest/vocabulary.h"
#include "kwxxml/xml_children.h"

namespace KWXManifest {

// An element that stands for a section, by its position in `Sections` counted from 1.
template <class Base>
class SectionReference : public Base {
 public:
  // The index takes the name's prefix.
  void setName(const KWXUtil::ObjectRef<KWXXmlFramework::XmlName>& name) override {
    Base::setName(name);
    if (name) sectionIndex.takePrefixOf(*name);
  }

  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override {
    return Base::setNamespace(space) && sectionIndex.setNamespace(space);
  }

  KWXXmlObjects::XmlLongAttribute sectionIndex{this, Attribute::kSectionIndex,
                                               KWXXmlObjects::kRequired};

 protected:
  SectionReference(const char* elementName, int32_t index) : Base(elementName) {
    sectionIndex.setValue(index);
  }
};

// A section that another one needs.
class Dependency : public SectionReference<KWXXmlObjects::XmlObject> {
 public:
  explicit Dependency(int32_t index) : SectionReference(Element::kDependency, index) {}
};

// A section, with the list of those it needs, which may be empty.
class Dependencies : public SectionReference<KWXXmlObjects::XmlObjectList<Dependency>> {
 public:
  explicit Dependencies(int32_t index) : SectionReference(Element::kDependencies, index) {}

  bool isValid() const override { return XmlObject::isValid() && KWXXmlObjects::allValid(items); }
};

}  // namespace KWXManifest
