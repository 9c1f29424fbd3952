#pragma once

#include <memory>

#include "kwxxml/xml_attribute.h"
#include "kwxxml/xml_named_entity.h"
#include "kwxxml/xml_prefix_mapping.h"

namespace KWXXmlObjects {

// The base of every element of a manifest or a section descriptor. An element without children
// only declares its attributes, in the order in which they are written:
//
//   class Link : public XmlObject {
//    public:
//     Link() : XmlObject("Link") {}
//     XmlStringAttribute href{this, "href", kRequired};
//   };
//
// One with children adds writeChildren, isValid and setNamespace, with the helpers of
// xml_children.h. A document's root also makes writeXml call writeDocument.
class XmlObject : public KWXXmlFramework::XmlNamedEntity, public XmlAttributeOwner {
 public:
  // The name it was given, else the element name of its class.
  const KWXUtil::ObjectRef<KWXXmlFramework::XmlName>& name() const override;
  // `qualified` is not copied: pass a constant.
  void setElementName(const char* qualified);

  // The element's text. It is neither decoded when read nor escaped when written.
  const KWXUtil::String& content() const { return extras().content; }
  void setContent(KWXUtil::String content);

  // The namespace declarations. Only a document's root writes them.
  const KWXXmlFramework::XmlPrefixMappings& prefixMappings() const {
    return extras().prefixMappings;
  }
  void addPrefixMappings(const KWXXmlFramework::XmlPrefixMappings& mappings);
  // Removes the first mapping of a namespace text that is not empty.
  void removePrefixMapping(const KWXUtil::String& namespaceText);
  // Declares the namespace first among the mappings, in place of any other use of `prefix`, and
  // resolves the whole tree in it. A namespace without a schema location is not declared.
  void addNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space,
                    const KWXUtil::String& prefix);

  // Unless replaced: every attribute is valid.
  virtual bool isValid() const;
  // Whether the object may stand under this name in this namespace. No class restricts that.
  virtual bool fitsName(const KWXUtil::String& /*namespaceText*/,
                        const KWXUtil::String& /*localName*/) const {
    return true;
  }
  // Unless replaced: the start tag with the attributes, the children, the text and the end tag.
  virtual void writeXml(KWXXmlFramework::XmlWriter& writer);
  // What writeXml writes.
  virtual KWXUtil::String toString();

 protected:
  explicit XmlObject(const char* elementName = nullptr) : elementNameText_(elementName) {}

  // Unless replaced: every attribute that holds a value, in declaration order.
  virtual void writeAttributes(KWXXmlFramework::XmlWriter& writer);
  virtual void writeChildren(KWXXmlFramework::XmlWriter& /*writer*/) {}
  // Writes the element as a document's root, with its namespace declarations.
  void writeDocument(KWXXmlFramework::XmlWriter& writer);

 private:
  // What few elements have, and so the others keep no room for.
  struct Extras {
    KWXXmlFramework::XmlPrefixMappings prefixMappings;
    KWXUtil::String content;
  };

  const Extras& extras() const;
  Extras& ownExtras();
  void writeBody(KWXXmlFramework::XmlWriter& writer);

  std::unique_ptr<Extras> extras_;
  const char* elementNameText_;
  mutable KWXUtil::ObjectRef<KWXXmlFramework::XmlName> elementName_;
};

}  // namespace KWXXmlObjects
