#include "kwxxml/xml_name.h"

#include <string_view>
#include <utility>

namespace KWXXmlFramework {

using KWXUtil::String;

XmlName::XmlName(const String& qualified) : qualified_(qualified) {
  const std::string_view text = qualified_.utf8();
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) {
    local_ = qualified_;
    return;
  }
  prefix_ = String(text.substr(0, colon));
  local_ = String(text.substr(colon + 1));
}

XmlName::XmlName(const String& prefix, const String& local)
    : XmlName(prefix, local, prefix + ":" + local) {}

XmlName::XmlName(String prefix, String local, String qualified)
    : prefix_(std::move(prefix)), local_(std::move(local)), qualified_(std::move(qualified)) {}

const String& XmlName::localName() const {
  return prefix_.empty() && local_.empty() ? qualified_ : local_;
}

String XmlName::qualifiedName(const String& prefix) const {
  if (isEmpty() || prefix.empty()) return localName();
  String name = prefix;
  name += ':';
  name += localName();
  return name;
}

String XmlName::outputName(const XmlPrefixMap& prefixes) const {
  if (prefix_.empty()) return localName();
  const auto mapping = prefixes.lookup(prefix_);
  return mapping ? qualifiedName(mapping->prefix) : localName();
}

KWXUtil::ObjectRef<XmlName> XmlName::sibling(const String& local) const {
  if (auto known = siblings_.lookup(local)) return known;
  return siblings_.insert(local, new XmlName(prefix_, local))->second;
}

}  // namespace KWXXmlFramework
