// The publisher plots nothing. It writes the request that it is handed as a sheet-list file in the
// host's temporary folder, and says where. Nothing takes the request from there, and it goes with
// the folder when the host quits, with the markup files it names, which may be decrypted ones.

#include "host/companions/publisher.h"

#include "host/command_line.h"
#include "host/dynamic_linker.h"
#include "host/registry.h"
#include "host/sheet_list.h"
#include "os/replace.h"
#include "os/temporary.h"
#include "os/text.h"

MX_EXPORT int mxrxEntryPoint(int message, void* packet) {
  return host::serviceEntryPoint(host::kPublisherService, message, packet);
}

MX_EXPORT void mxPublish(const MxPlLSQData& sheetList) {
  const os::Path folder = os::createTemporaryFolder(u"publish");
  const os::Path request = os::joinPath(folder, u"request.lsq");
  if (folder.empty() || !os::writeFile(request, sheetList.toText())) {
    mxutPrintf(u"The publish request could not be written to the temporary folder.");
    return;
  }
  const size_t count = sheetList.entries.size();
  mxutPrintf(u"This host does not plot. The request to publish " + os::toDecimal(count) +
             (count == 1 ? u" sheet" : u" sheets") +
             u", which lasts until the host quits, was written to " + request);
}

MX_EXPORT void mxGetPublishState(std::u16string& plotSettingsFile) {
  const auto key = host::profileKey(u"Publish");
  if (key) plotSettingsFile = host::registry().readText(*key, u"PlotSettingsFile").value_or(u"");
}
