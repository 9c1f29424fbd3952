#include "kwxmanifest/manifest_builder.h"

#include "kwxmanifest/dependency_builders.h"
#include "kwxmanifest/interface_builders.h"
#include "kwxmanifest/property_builders.h"
#include "kwxmanifest/section_builders.h"

namespace KWXManifestBuilders {

using namespace KWXManifest;
using KWXUtil::ObjectRef;
using KWXUtil::Vector;

namespace {

// The dependencies with their indexes counted among the sections that were kept, so that each
// still names the section it named. One that names a dropped section is dropped with it.
Vector<ObjectRef<Dependencies>> keptDependencies(const Vector<ObjectRef<Dependencies>>& read,
                                                 const Sections& sections) {
  Vector<ObjectRef<Dependencies>> kept;
  for (const auto& dependencies : read) {
    const int32_t index = sections.indexOfPlace(dependencies->sectionIndex.value());
    if (index == 0 && dependencies->sectionIndex.value() != 0) continue;
    dependencies->sectionIndex.setValue(index);
    Vector<ObjectRef<Dependency>> needed;
    for (const auto& dependency : dependencies->items) {
      const int32_t neededIndex = sections.indexOfPlace(dependency->sectionIndex.value());
      if (neededIndex == 0 && dependency->sectionIndex.value() != 0) continue;
      dependency->sectionIndex.setValue(neededIndex);
      needed.push_back(dependency);
    }
    dependencies->items = needed;
    kept.push_back(dependencies);
  }
  return kept;
}

}  // namespace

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
  manifest.dependencies = keptDependencies(dependencies_, *sections_);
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
