#pragma once

#include "kwxutil/kwx_result.h"
#include "kwxutil/string.h"

// Whether the toolkit reads a package's form at all, whatever its password.
namespace KWXReader {

// `ArchiveTooLarge` for an archive beyond what the toolkit counts, else `NotDeflated` or
// `OtherEncryption` for the first entry in such a form. `Ok` when every entry is in a form that is
// read, and also when the package cannot be read so far for another reason.
[[nodiscard]] KWX::KwxResult unreadableFormOfPackage(const KWXUtil::String& path);

}  // namespace KWXReader
