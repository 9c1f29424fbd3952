#pragma once

#include <string>
#include <string_view>

// The project service is the module that locks remote files. Both functions take an address and
// load the module when need be. They do nothing for a local path or without the module.
namespace host {

constexpr std::u16string_view kProjectModule = u"VaRoderiz17.dll";
constexpr std::u16string_view kProjectService = u"QlctMxProject";

void lockProjectFile(const std::u16string& path);
void unlockProjectFile(const std::u16string& path);

}  // namespace host
