#pragma once

#include "kwxutil/string.h"
#include "os/propvariant.h"

namespace KWXWriter {

class SectionDescriptor;

// Keeps the manifest of a package while it is being written.
//
// Sections are known by their names. An operation on one that is not recorded answers false.
class SectionManager {
 public:
  using String = KWXUtil::String;

  // Both give a name that no section, or no entry of that section, has in any letter case.
  virtual bool makeSectionId(const String& type, String& name) = 0;
  virtual bool makeResourceName(SectionDescriptor* section, const String& extension,
                                String& name) = 0;

  // False for a name that is empty or already recorded.
  virtual bool openSection(SectionDescriptor* section) = 0;
  // Lists an entry in the section's table of contents.
  virtual bool addResource(SectionDescriptor* section, const String& entryName, const String& role,
                           const String& mime) = 0;
  virtual bool addDependency(SectionDescriptor* section, SectionDescriptor* needed) = 0;

  virtual bool getSectionInfo(const String& name, String& sourceHref, String& title) = 0;
  // The first section, in name order, with that source and, unless it is empty, that title.
  virtual bool findSection(const String& sourceHref, const String& title, String& sourceProvider,
                           String& name) = 0;

  // An interface whose object id is listed already is passed over.
  virtual bool addInterface(const String& objectId, const String& name, const String& href) = 0;
  // A property replaces an earlier one of its name.
  virtual bool addProperty(const String& name, const String& value) = 0;
  virtual bool addProperty(const String& name, const PROPVARIANT& value) = 0;

  // The manifest's XML. Called once, when the package is closed; the sections are then forgotten.
  virtual String writeManifest() = 0;

 protected:
  ~SectionManager() = default;
};

}  // namespace KWXWriter
