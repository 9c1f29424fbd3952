#pragma once

#include <string>
#include <string_view>

// The project service is the module that locks remote files. Both functions take the name of a
// local copy, load the module when need be, and do nothing when it is not to be had.
namespace host {

constexpr std::u16string_view kProjectModule = u"VaRoderiz17.dll";
constexpr std::u16string_view kProjectService = u"QlctMxProject";

void lockProjectFile(const std::u16string& localName);
void unlockProjectFile(const std::u16string& localName);

}  // namespace host
