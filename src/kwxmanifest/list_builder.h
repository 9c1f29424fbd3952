#pragma once

#include "kwxxml/xml_builder.h"

namespace KWXManifestBuilders {

// The base for an element whose children are all `kItemName`.
template <class Object, class ItemBuilder, const char* kItemName>
class ListBuilder : public KWXXmlBuilder::XmlBuilderOf<Object> {
 public:
  using KWXXmlBuilder::XmlBuilderOf<Object>::XmlBuilderOf;

 protected:
  // One for each child; null where it built nothing.
  decltype(Object::items) children_;

 private:
  using Base = KWXXmlBuilder::XmlBuilderOf<Object>;

  typename Base::ChildHandlers childHandlers() const override {
    static constexpr typename Base::ChildHandler kChildren[] = {
        Base::template child<ItemBuilder, &ListBuilder::children_>(kItemName)};
    return kChildren;
  }
};

}  // namespace KWXManifestBuilders
