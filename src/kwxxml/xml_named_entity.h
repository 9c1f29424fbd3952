#pragma once

#include "kwxxml/xml_name.h"
#include "kwxxml/xml_namespace.h"

namespace KWXXmlFramework {

// Anything that is written under an XML name: objects and their attributes.
class XmlNamedEntity : public KWXUtil::RefCount {
 public:
  // The name that the entity is known by; null while it has none.
  virtual const KWXUtil::ObjectRef<XmlName>& name() const { return name_; }
  // The first name that is not empty wins.
  virtual void setName(const KWXUtil::ObjectRef<XmlName>& name);
  // Replaces the name by the one that the namespace registers for its local name.
  virtual bool setNamespace(const KWXUtil::ObjectRef<XmlNamespace>& space);

  KWXUtil::String localName() const;
  // Replaces the prefix of the name; an entity without a name is left as it is.
  void setPrefix(const KWXUtil::String& prefix);

 protected:
  bool isNamed() const { return name_ && !name_->isEmpty(); }

  // Mutable, so that a name that is known beforehand need not be made until somebody asks for it.
  mutable KWXUtil::ObjectRef<XmlName> name_;
};

}  // namespace KWXXmlFramework
