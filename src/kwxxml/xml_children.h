#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kwxxml/xml_object.h"

// What an element does to its parts. A part is a child's handle, a Vector of such handles or, for
// resolveAll, an attribute.
namespace KWXXmlObjects {

namespace detail {

inline constexpr uint32_t kFetchAhead = 4;

template <class Child>
void prefetch(const Child* child) {
  constexpr size_t kCacheLine = 64;
  for (size_t offset = 0; child != nullptr && offset < sizeof(Child); offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const char*>(child) + offset);
  }
}

// Whether `test` holds for each entity of a part. It gets null for a child that is missing.
template <class Child, class Test>
bool holdsForEach(const KWXUtil::ObjectRef<Child>& child, Test test) {
  return test(child.Object());
}

template <class Child, class Test>
bool holdsForEach(const KWXUtil::Vector<KWXUtil::ObjectRef<Child>>& children, Test test) {
  // A long list outgrows the processor's cache, so the children to come are fetched meanwhile.
  for (uint32_t index = 0, fetched = 0; index < children.size(); ++index) {
    for (; fetched < std::min(index + kFetchAhead, children.size()); ++fetched) {
      prefetch(children[fetched].Object());
    }
    if (!test(children[index].Object())) return false;
  }
  return true;
}

template <class Test>
bool holdsForEach(XmlAttributeObject& attribute, Test test) {
  return test(&attribute);
}

}  // namespace detail

// Whether every child is there and valid.
template <class... Parts>
bool allValid(const Parts&... parts) {
  const auto valid = [](const XmlObject* child) { return child != nullptr && child->isValid(); };
  return (detail::holdsForEach(parts, valid) && ...);
}

// Writes the children that are there.
template <class... Parts>
void writeAll(KWXXmlFramework::XmlWriter& writer, const Parts&... parts) {
  const auto write = [&](XmlObject* child) {
    if (child != nullptr) child->writeXml(writer);
    return true;
  };
  (detail::holdsForEach(parts, write), ...);
}

// Writes the children that are there and valid.
template <class... Children>
void writeValid(KWXXmlFramework::XmlWriter& writer, const Children&... children) {
  ((allValid(children) ? children->writeXml(writer) : void()), ...);
}

// Writes each child under the prefix of `parent`, however the child was named.
template <class Children>
void writeUnderPrefixOf(const XmlObject& parent, KWXXmlFramework::XmlWriter& writer,
                        const Children& children) {
  for (const auto& child : children) {
    child->setPrefix(parent.name()->prefix());
    child->writeXml(writer);
  }
}

// Passes the namespace to the parts that are there, up to the first that refuses it.
template <class... Parts>
bool resolveAll(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space, Parts&... parts) {
  const auto resolve = [&](KWXXmlFramework::XmlNamedEntity* entity) {
    return entity == nullptr || entity->setNamespace(space);
  };
  return (detail::holdsForEach(parts, resolve) && ...);
}

// An element whose children are one list.
template <class Item>
class XmlObjectList : public XmlObject {
 public:
  // Unless replaced: the list is not empty, and its attributes and items are valid.
  bool isValid() const override {
    return !items.empty() && XmlObject::isValid() && allValid(items);
  }

  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override {
    return XmlObject::setNamespace(space) && resolveAll(space, items);
  }

  KWXUtil::Vector<KWXUtil::ObjectRef<Item>> items;

 protected:
  explicit XmlObjectList(const char* elementName) : XmlObject(elementName) {}

  void writeChildren(KWXXmlFramework::XmlWriter& writer) override { writeAll(writer, items); }
};

}  // namespace KWXXmlObjects
