/*
 * Reaches the publisher by looking up its entries by name on every call, with no pointer kept in
 * between.
 */
#include "host/companions/publisher.h"

#include "host/dynamic_linker.h"

namespace host {

void publish(const MxPlLSQData& sheetList) {
  auto* entry =
      mxrxDynamicLinker().serviceFunction<void(const MxPlLSQData&)>(kPublisherService, "mxPublish");
  if (entry) entry(sheetList);
}

std::u16string defaultPlotSettingsFile() {
  std::u16string file;
  auto* entry = mxrxDynamicLinker().serviceFunction<void(std::u16string&)>(kPublisherService,
                                                                           "mxGetPublishState");
  // The entry writes into the text; without it the text stays empty.
  if (entry) entry(file);
  return file;
}

}  // namespace host
