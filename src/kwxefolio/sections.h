#pragma once

#include "kwxmanifest/sections.h"

namespace KWXEFolio {

// The entry that describes the page of a manifest section: the last descriptor in its table of
// contents. Empty when it has none or is no page section.
KWXUtil::String pageDescriptorHref(const KWXManifest::Section& section);

}  // namespace KWXEFolio
