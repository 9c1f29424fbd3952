#pragma once

#include <utility>

#include "kwxutil/map.h"
#include "kwxutil/object_ref.h"
#include "kwxutil/string.h"
#include "kwxutil/vector.h"

namespace KWXXmlFramework {

// One namespace declaration. Its texts are as they stand in the document, never decoded.
class XmlPrefixMapping : public KWXUtil::RefCount {
 public:
  XmlPrefixMapping(KWXUtil::String text, KWXUtil::String declaredPrefix, KWXUtil::String location)
      : namespaceText(std::move(text)),
        prefix(std::move(declaredPrefix)),
        schemaLocation(std::move(location)) {}

  const KWXUtil::String namespaceText;
  const KWXUtil::String prefix;
  const KWXUtil::String schemaLocation;
};

using XmlPrefixMappings = KWXUtil::Vector<KWXUtil::ObjectRef<XmlPrefixMapping>>;
// Keyed by namespace text.
using XmlPrefixMap = KWXUtil::Map<KWXUtil::String, KWXUtil::ObjectRef<XmlPrefixMapping>>;

// A key that is already in the map keeps its mapping.
inline void insertPrefixMapping(const KWXUtil::String& key, XmlPrefixMap& map,
                                const KWXUtil::ObjectRef<XmlPrefixMapping>& mapping) {
  map.insert(key, mapping);
}

// The first mapping of a namespace text wins.
void insertPrefixMappings(const XmlPrefixMappings& mappings, XmlPrefixMap& map);

}  // namespace KWXXmlFramework
