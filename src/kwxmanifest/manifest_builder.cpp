#include "kwxmanifest/manifest_builder.h"

#include "kwxmanifest/dependency_builders.h"
#include "kwxmanifest/interface_builders.h"
#include "kwxmanifest/property_builders.h"
#include "kwxmanifest/section_builders.h"

namespace KWXManifestBuilders {

using namespace KWXManifest;

void ManifestBuilder::setAttributes(const KWXXmlObjects::XmlAttributeRecords& records) {
  XmlBuilderOf::setAttributes(records);
  refuseNewerVersion(version_, kManifestNamespaceName, kManifestVersion);
}

void ManifestBuilder::build() {
  if (!sections_) return;
  Manifest& manifest = makeResult(properties_, sections_);
  manifest.addPrefixMappings(prefixMappings());
  copyAttributeValue(version_, manifest.version);
  copyAttributeValue(objectId_, manifest.objectId);
  manifest.setInterfaces(interfaces_);
  manifest.dependencies = dependencies_;
}

ManifestBuilder::ChildHandlers ManifestBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<InterfacesBuilder, &ManifestBuilder::interfaces_>(Element::kInterfaces),
      child<PropertiesBuilder, &ManifestBuilder::properties_>(Element::kProperties),
      child<SectionsBuilder, &ManifestBuilder::sections_>(Element::kSections),
      child<DependenciesBuilder, &ManifestBuilder::dependencies_>(Element::kDependencies)};
  return kChildren;
}

}  // namespace KWXManifestBuilders
