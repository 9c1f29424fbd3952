#pragma once

#include "kwxarchive/section_descriptor.h"
#include "kwxefolio/page.h"

namespace KWXEFolio {

// A page section of a package that is being written.
//
// Closing or destroying the descriptor writes the page, as it is then, to "descriptor.xml"; a
// closed descriptor takes no more resources.
class EFolioPageDescriptor final : public KWXWriter::SectionDescriptor {
 public:
  EFolioPageDescriptor(KWXWriter::KwxWriter* writer, const String& title, const String& name,
                       const String& sourceHref, const String& sourceProvider,
                       const String& sourceObjectId);
  // The section manager chooses the name.
  EFolioPageDescriptor(KWXWriter::KwxWriter* writer, const String& title, const String& sourceHref,
                       const String& sourceProvider, const String& sourceObjectId);

  // A null page, or a second one, is refused with `InvalidArgument`.
  [[nodiscard]] KWX::KwxResult setPage(const KWXUtil::ObjectRef<EFolioPage>& page);
  const KWXUtil::ObjectRef<EFolioPage>& page() const { return page_; }

  // Gives `resource` the handler's role, MIME type and title, writes the entry, and then gives it
  // the entry's name and size; `ResourceNotAdded` when the entry failed or the section is closed.
  // Listing `resource` in the page is left to the caller.
  [[nodiscard]] KWX::KwxResult addResource(const KWXUtil::ObjectRef<EFolioResource>& resource,
                                           const Handler& handler);

 private:
  // Once the page is written, no resource can join it.
  bool acceptResource(const Handler&, const String&) override { return !isClosed(); }

  KWXUtil::ObjectRef<EFolioPage> page_;
};

}  // namespace KWXEFolio
