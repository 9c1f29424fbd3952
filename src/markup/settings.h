#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The module's settings in the host's registry. A read that fails leaves its result as it was; it
// fails for a value of the other type and for a text of 260 characters or more. A write with an
// empty name stores nothing and succeeds.

// The path of a key of the current profile. False when the profile's name cannot be read.
bool profileKeyPath(std::u16string& path, std::u16string_view subKey);

bool readRegistryString(std::u16string_view key, std::u16string_view name, std::u16string& text);
bool readRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t& value);
bool writeRegistryString(std::u16string_view key, std::u16string_view text,
                         std::u16string_view name);
bool writeRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t value);

// The same on the module's own key, "MxKwxMarkup".
bool readModuleString(std::u16string_view name, std::u16string& text);
bool readModuleDword(std::u16string_view name, uint32_t& value);
bool writeModuleString(std::u16string_view name, std::u16string_view text);
bool writeModuleDword(std::u16string_view name, uint32_t value);
std::vector<std::u16string> moduleValueNames();
// Runs `change` while no other host can store settings, on the values as they are stored now.
// False, without running it, when the settings cannot be locked or read; else what it answers.
bool changeSettingsAlone(const std::function<bool()>& change);

// The folder that the host keeps for the file dialog of that name.
bool readDialogInitialDirectory(std::u16string& folder, std::u16string_view dialogName);

bool readSheetSetTemplatePath(std::u16string& path);
