#include "kwxarchive/package_form.h"

#include "kwxarchive/kwx_reader.h"
#include "kwxarchive/zip/format.h"

namespace KWXReader {

using KWX::KwxResult;

KwxResult unreadableFormOfPackage(const KWXUtil::String& path) {
  KwxResult form = KwxResult::Ok;
  const KwxResult walked = KWX::catchResult([&] {
    KwxReader reader(path, KWXUtil::String());
    for (const std::string& name : reader.entryNames()) {
      KWXZip::ZipEntryInfo info;
      if (reader.getEntryInfo(KWXUtil::String(name), info).failed()) continue;
      form = unreadableForm(info);
      if (form.failed()) return;
    }
  });
  return walked == KwxResult::ArchiveTooLarge ? walked : form;
}

}  // namespace KWXReader
