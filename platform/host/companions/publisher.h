#pragma once

#include <string>
#include <string_view>

struct MxPlLSQData;

// The publisher is the module that takes a sheet list and publishes it. The functions here reach
// it through its service, and do nothing while it is not loaded.
namespace host {

constexpr std::u16string_view kPublisherModule = u"MxPublish.vnq";
constexpr std::u16string_view kPublisherService = u"QlctPublish";

// The publisher tells the outcome on the command line.
void publish(const MxPlLSQData& sheetList);

// The plot settings that the publisher uses for a list that names none; empty when it has none.
std::u16string defaultPlotSettingsFile();

}  // namespace host
