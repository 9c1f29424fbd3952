/*
 * Collects resource elements into one list and links children to parents by id. The four child
 * builders all hand over to add(), and build() starts the linking once the list is complete,
 * because a parent may stand after its child.
 */
#include "kwxefolio/builders/resources_builder.h"

#include <numeric>
#include <unordered_map>
#include <vector>

#include "kwxefolio/builders/resource_builder.h"

namespace KWXEFolio {

using KWXUtil::ObjectRef;

namespace {

void bindParents(const KWXUtil::Vector<ObjectRef<EFolioResource>>& resources) {
  std::unordered_map<KWXUtil::String, size_t, KWXUtil::StringHash> positions;
  for (size_t position = 0; position < resources.size(); ++position) {
    const KWXUtil::String& id = resources[position]->objectId.value();
    // try_emplace keeps the first position of a duplicate id. Empty ids stay out, so a resource
    // with an empty parent id finds nothing below.
    if (!id.empty()) positions.try_emplace(id, position);
  }

  // Some ancestor of each resource, or the resource itself while it has no parent. Every walk
  // halves its path, so that long chains stay cheap.
  std::vector<size_t> ancestors(resources.size());
  std::iota(ancestors.begin(), ancestors.end(), 0);
  const auto topAncestor = [&](size_t position) {
    while (ancestors[position] != position) {
      ancestors[position] = ancestors[ancestors[position]];
      position = ancestors[position];
    }
    return position;
  };

  for (size_t position = 0; position < resources.size(); ++position) {
    const auto parent = positions.find(resources[position]->parentObjectId.value());
    // Until its own turn a resource is its own top, so the walk ends at it exactly when the new
    // link would close a ring. With A naming B, B naming C and C naming A, the first two are
    // bound; for C the walk from A ends at C itself, and C stays without a parent. A resource that
    // names itself is skipped the same way.
    if (parent == positions.end() || topAncestor(parent->second) == position) continue;
    ancestors[position] = parent->second;
    resources[position]->setParent(resources[parent->second]);
  }
}

}  // namespace

KWXXmlBuilder::XmlBuilder::ChildHandlers EFolioResourcesBuilder::childHandlers() const {
  static constexpr ChildHandler kChildren[] = {
      child<EFolioFontResourceBuilder, &EFolioResourcesBuilder::add>("FontResource"),
      child<EFolioImageResourceBuilder, &EFolioResourcesBuilder::add>("ImageResource"),
      child<EFolioGraphicResourceBuilder, &EFolioResourcesBuilder::add>("GraphicResource"),
      child<EFolioResourceBuilder, &EFolioResourcesBuilder::add>("Resource"),
  };
  return kChildren;
}

void EFolioResourcesBuilder::add(const ObjectRef<EFolioResource>& resource) {
  if (resource) built()->items.push_back(resource);
}

void EFolioResourcesBuilder::build() {
  built()->setContent(text());
  bindParents(built()->items);
}

}  // namespace KWXEFolio
