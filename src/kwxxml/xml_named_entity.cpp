#include "kwxxml/xml_named_entity.h"

namespace KWXXmlFramework {

using KWXUtil::ObjectRef;
using KWXUtil::String;

void XmlNamedEntity::setName(const ObjectRef<XmlName>& name) {
  if (!isNamed()) name_ = name;
}

bool XmlNamedEntity::setNamespace(const ObjectRef<XmlNamespace>& space) {
  name_ = space->resolve(name());
  return true;
}

String XmlNamedEntity::localName() const { return name() ? name()->localName() : String(); }

void XmlNamedEntity::setPrefix(const String& prefix) {
  if (!name() || name()->prefix() == prefix) return;
  name_ = new XmlName(prefix, localName());
}

}  // namespace KWXXmlFramework
