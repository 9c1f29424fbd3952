#pragma once

#include "kwxxml/xml_namespace.h"

namespace KWXManifest {

// The names that a manifest writes with a prefix, once `addNamespace` has been called on it.
class ManifestNamespace : public KWXXmlFramework::XmlNamespace {
 public:
  ManifestNamespace();
};

}  // namespace KWXManifest
