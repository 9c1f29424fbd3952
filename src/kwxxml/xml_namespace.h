#pragma once

#include <initializer_list>

#include "kwxutil/map.h"
#include "kwxxml/xml_name.h"

namespace KWXXmlFramework {

// The vocabulary of one namespace. Resolving a tree of objects in it (XmlObject::addNamespace) is
// what makes the tree's names come out with a prefix.
class XmlNamespace : public KWXUtil::RefCount {
 public:
  // Registers each of `localNames` with the namespace text as its prefix. Null texts are empty.
  XmlNamespace(const char* namespaceText, const char* schemaLocation,
               std::initializer_list<const char*> localNames = {});

  const KWXUtil::String& namespaceText() const { return namespaceText_; }
  const KWXUtil::String& schemaLocation() const { return schemaLocation_; }

  // A local name that is already registered keeps its first name.
  void addName(const KWXUtil::ObjectRef<XmlName>& name);

  // The registered name, else a new empty one. Never null.
  KWXUtil::ObjectRef<XmlName> find(const KWXUtil::String& localName) const;
  KWXUtil::ObjectRef<XmlName> resolve(const KWXUtil::ObjectRef<XmlName>& name) const;

 private:
  KWXUtil::String namespaceText_;
  KWXUtil::String schemaLocation_;
  KWXUtil::Map<KWXUtil::String, KWXUtil::ObjectRef<XmlName>> names_;
};

}  // namespace KWXXmlFramework
