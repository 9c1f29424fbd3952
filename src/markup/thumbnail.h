#pragma once

#include <optional>
#include <string>

// The bytes of a sheet's thumbnail, just as they are stored. Every failure gives nothing.

// From the first page of that name that has a thumbnail.
std::optional<std::string> readPackageThumbnail(const std::u16string& path,
                                                const std::u16string& password,
                                                const std::u16string& sheetName);

// From a single graphics stream: the image that follows a thumbnail block, before any drawable.
std::optional<std::string> readStreamThumbnail(const std::u16string& path);
