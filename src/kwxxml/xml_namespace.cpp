#include "kwxxml/xml_namespace.h"

namespace KWXXmlFramework {

using KWXUtil::ObjectRef;
using KWXUtil::String;

XmlNamespace::XmlNamespace(const char* namespaceText, const char* schemaLocation,
                           std::initializer_list<const char*> localNames)
    : namespaceText_(namespaceText, true), schemaLocation_(schemaLocation, true) {
  for (const char* localName : localNames) addName(new XmlName(namespaceText_, localName));
}

void XmlNamespace::addName(const ObjectRef<XmlName>& name) {
  names_.insert(name->localName(), name);
}

ObjectRef<XmlName> XmlNamespace::find(const String& localName) const {
  if (auto registered = names_.lookup(localName)) return registered;
  return new XmlName(String());
}

ObjectRef<XmlName> XmlNamespace::resolve(const ObjectRef<XmlName>& name) const {
  if (!name) return new XmlName(String());
  return find(name->localName());
}

}  // namespace KWXXmlFramework
