#pragma once

#include "kwxefolio/resource.h"
#include "kwxxml/xml_builder.h"

namespace KWXEFolio {

// Lists the resources of all four kinds, and binds each to the first resource whose "objectId" its
// "parentObjectId" names. A link that would close a ring is not bound; its attribute stays.
class EFolioResourcesBuilder : public KWXXmlBuilder::XmlBuilderOf<EFolioResources> {
 public:
  explicit EFolioResourcesBuilder(const Name& name) : XmlBuilderOf(name) { makeResult(); }

  void build() override;

 private:
  ChildHandlers childHandlers() const override;
  void add(const KWXUtil::ObjectRef<EFolioResource>& resource);
};

}  // namespace KWXEFolio
