#pragma once

#include <functional>
#include <optional>
#include <string>

#include "os/stream.h"

// The bytes of a sheet's thumbnail, just as they are stored.

// Hands the thumbnail of the first page of that name that has one to `copy`, and answers what
// `copy` answers. `copy` is called only when there is such a thumbnail, before a byte of it is
// read, and the stream lasts only for the call. False when there is none, or the package cannot
// be read so far.
bool copyPackageThumbnail(const std::u16string& path, const std::u16string& password,
                          const std::u16string& sheetName,
                          const std::function<bool(IStream& thumbnail)>& copy);

// From a single graphics stream: the image that follows a thumbnail block, before any drawable.
// Every failure gives nothing.
std::optional<std::string> readStreamThumbnail(const std::u16string& path);
