#include "kwxefolio/resource.h"

#include "kwxutil/object_id.h"

namespace KWXEFolio {

using KWXXmlFramework::XmlWriter;

EFolioResource::EFolioResource(const char* elementName) : XmlObject(elementName) {
  objectId.setValue(KWXUtil::nextObjectId());
}

// A descriptor chooses how long a chain of parents is, so it is released link by link.
EFolioResource::~EFolioResource() {
  while (parent_.isSoleReference()) parent_ = std::move(parent_->parent_);
}

KWX::KwxResult EFolioResource::setParent(const KWXUtil::ObjectRef<EFolioResource>& parent) {
  parent_ = parent;
  return KWX::KwxResult::Ok;
}

void EFolioResource::writeXml(XmlWriter& writer) {
  if (parent_ && !parentObjectId.hasValue()) parentObjectId.setValue(parent_->objectId.value());
  XmlObject::writeXml(writer);
}

void EFolioResources::writeChildren(XmlWriter& writer) {
  KWXXmlObjects::writeUnderPrefixOf(*this, writer, items);
}

}  // namespace KWXEFolio
