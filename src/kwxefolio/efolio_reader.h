#pragma once

#include "kwxarchive/kwx_reader.h"
#include "kwxefolio/page.h"

// The package reader that also knows the package's plotted pages.
namespace KWXEFolio {

// A page is read once. It is then shared by everyone who asks for it.
class EFolioKwxReader : public KWXReader::KwxReader {
 public:
  using Pages = KWXUtil::Vector<KWXUtil::ObjectRef<EFolioPage>>;

  EFolioKwxReader(const String& path, const String& password);

  // A page for each descriptor of each page section, in manifest order: all of them or none. Throws
  // `NotReady`, `Failed` for a descriptor that is no page, and what `getManifest` and `getPage` do.
  Pages getPages();

  // Null when the descriptor builds no valid page. Throws what `getStream` does, and any other
  // failure of the parse.
  KWXUtil::ObjectRef<EFolioPage> getPage(const String& descriptorEntry);
  // Lets go of a page that is held beyond what its reader may hold: from then on the descriptor
  // builds no page.
  void forgetPage(const String& descriptorEntry);

 private:
  Pages pages_;
  KWXReader::EntryMap<KWXUtil::ObjectRef<EFolioPage>> namedPages_;
};

}  // namespace KWXEFolio
