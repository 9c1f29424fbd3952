#include "kwxefolio/page_descriptor.h"

#include <utility>

#include "kwxarchive/kwx_writer.h"
#include "kwxarchive/package_names.h"
#include "kwxarchive/resource_writer.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxefolio/efolio_namespace.h"
#include "kwxxml/xml_writer.h"

namespace KWXEFolio {
namespace {

using KWX::KwxResult;
using KWXUtil::ObjectRef;
using KWXUtil::String;

constexpr char kPrefix[] = "eFolio";

// Every page keeps its namespace alive, so they share one. It lives as long as the module: a
// thread's own copy would have a destructor pending at the thread's end, and the C library keeps
// a module loaded while one is.
const ObjectRef<EFolioNamespace> kPageNamespace = KWXUtil::makeRef<EFolioNamespace>();

// Writes an object as a section's descriptor. The namespace is declared only then, so that it also
// reaches the children that were added last.
class XmlObjectResourceHandler final : public KWXWriter::ResourceHandler {
 public:
  explicit XmlObjectResourceHandler(ObjectRef<KWXXmlObjects::XmlObject> object)
      : ResourceHandler(KWXArchive::kDescriptorRole, KWXArchive::kDescriptorMime),
        object_(std::move(object)) {}

  bool writeContent(KWXWriter::KwxResourceWriter& sink) override {
    object_->addNamespace(kPageNamespace, kPrefix);
    KWXXmlFramework::XmlWriter xml(sink);
    object_->writeXml(xml);
    return !sink.failed();
  }

 private:
  ObjectRef<KWXXmlObjects::XmlObject> object_;
};

String newSectionName(KWXWriter::KwxWriter* writer) {
  String name;
  if (writer) writer->sectionManager().makeSectionId(kPageSectionType, name);
  return name;
}

}  // namespace

EFolioPageDescriptor::EFolioPageDescriptor(KWXWriter::KwxWriter* writer, const String& title,
                                           const String& name, const String& sourceHref,
                                           const String& sourceProvider,
                                           const String& sourceObjectId)
    : SectionDescriptor(writer, kPageSectionType, sourceHref, sourceProvider, name, title,
                        sourceObjectId) {}

EFolioPageDescriptor::EFolioPageDescriptor(KWXWriter::KwxWriter* writer, const String& title,
                                           const String& sourceHref, const String& sourceProvider,
                                           const String& sourceObjectId)
    : EFolioPageDescriptor(writer, title, newSectionName(writer), sourceHref, sourceProvider,
                           sourceObjectId) {}

KwxResult EFolioPageDescriptor::setPage(const ObjectRef<EFolioPage>& page) {
  if (page_ || !page) return KwxResult::InvalidArgument;
  return KWX::catchResult([&] {
    setDescriptorHandler(new XmlObjectResourceHandler(page));
    page_ = page;
  });
}

KwxResult EFolioPageDescriptor::addResource(const ObjectRef<EFolioResource>& resource,
                                            const Handler& handler) {
  resource->role.setValue(handler->getRole());
  resource->mime.setValue(handler->getMime());
  resource->title.setValue(handler->getTitle());
  String entryName;
  if (!writeResource(handler, &entryName)) return KwxResult::ResourceNotAdded;
  resource->href.setValue(entryName);
  resource->size.setValue(static_cast<int32_t>(writer()->findRecord(entryName)->uncompressedSize));
  return KwxResult::Ok;
}

}  // namespace KWXEFolio
