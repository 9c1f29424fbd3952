#pragma once

#include <optional>

#include "kwxutil/string.h"
#include "kwxxml/property_type.h"
#include "os/propvariant.h"

namespace KWXManifest {

// A variant as a property states it. Texts have no type, since "string" is the default.
struct VariantText {
  std::optional<KWXUtil::String> value;
  std::optional<KWXXmlObjects::PropertyType> type;
};

VariantText variantText(const PROPVARIANT& variant);

}  // namespace KWXManifest
