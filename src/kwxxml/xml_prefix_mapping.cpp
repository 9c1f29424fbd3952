#include "kwxxml/xml_prefix_mapping.h"

#include <algorithm>

namespace KWXXmlFramework {

void insertPrefixMappings(const XmlPrefixMappings& mappings, XmlPrefixMap& map) {
  // A document chooses how many there are. In the map's own order, none shifts the ones before it.
  XmlPrefixMappings sorted = mappings;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& left, const auto& right) {
    return left->namespaceText.compare(right->namespaceText) < 0;
  });
  for (const auto& mapping : sorted) insertPrefixMapping(mapping->namespaceText, map, mapping);
}

}  // namespace KWXXmlFramework
