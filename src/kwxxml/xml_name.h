#pragma once

#include "kwxutil/object_ref.h"
#include "kwxutil/string.h"
#include "kwxxml/xml_prefix_mapping.h"

namespace KWXXmlFramework {

// The immutable name of an element or attribute. The prefix of a name read from a document is the
// literal one. The prefix of a name registered in a namespace is the namespace text, which the
// writer turns into the declared prefix.
class XmlName : public KWXUtil::RefCount {
 public:
  // Splits at the last colon, unless that is the first character.
  explicit XmlName(const KWXUtil::String& qualified);
  XmlName(const KWXUtil::String& prefix, const KWXUtil::String& local);
  XmlName(KWXUtil::String prefix, KWXUtil::String local, KWXUtil::String qualified);

  const KWXUtil::String& prefix() const { return prefix_; }
  const KWXUtil::String& qualified() const { return qualified_; }
  // The identity of the name: its local part, or the qualified text when it was not split.
  const KWXUtil::String& localName() const;
  bool isEmpty() const { return localName().empty(); }

  // The local name under another prefix. An empty prefix gives the bare local name.
  KWXUtil::String qualifiedName(const KWXUtil::String& prefix) const;
  // The name as it is written: prefixed only when `prefixes` maps its namespace.
  KWXUtil::String outputName(const XmlPrefixMap& prefixes) const;

  // The name with this prefix and another local part. It is made once, and shared by all who ask.
  KWXUtil::ObjectRef<XmlName> sibling(const KWXUtil::String& local) const;

 private:
  KWXUtil::String prefix_;
  KWXUtil::String local_;
  KWXUtil::String qualified_;
  mutable KWXUtil::Map<KWXUtil::String, KWXUtil::ObjectRef<XmlName>> siblings_;
};

}  // namespace KWXXmlFramework
