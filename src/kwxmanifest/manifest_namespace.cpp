#include "kwxmanifest/manifest_namespace.h"

#include "kwxmanifest/vocabulary.h"

namespace KWXManifest {

using namespace Attribute;
using namespace Element;

ManifestNamespace::ManifestNamespace()
    : XmlNamespace(kManifestNamespaceText, kManifestSchemaLocation,
                   {kDependencies, kDependency, kManifest, kResource, kSection, kSections,
                    kInterface, kInterfaces, kToc, kProperties, kProperty, kSimpleProperty, kSource,
                    kSectionIndex, kHref, kRole, kMime}) {}

}  // namespace KWXManifest
