#pragma once

#include <cstdint>
#include <new>
#include <utility>

namespace KWX {

// The package toolkit's outcome: 0 or a negative code. A failure is returned, or thrown either as
// this class or as the bare `Enum`; catch it with `catchResult`, which knows both.
class KwxResult {
 public:
  enum Enum : int32_t {
    Ok = 0,
    EncryptionHeaderMissing = -1,
    Failed = -2,  // nothing was built, a parser callback refused, or an entry cannot be written
    EntryNotFound = -3,
    OpenFailed = -4,
    ReadFailed = -5,
    WriteFailed = -6,
    BadData = -7,  // an entry stream failed, a document is missing, or a list item does not parse
    InvalidArgument = -8,
    MalformedXml = -9,
    UnsupportedFormatVersion = -10,
    SectionsStillOpen = -12,
    OutOfMemory = -13,
    ExtractionFolderFailed = -15,
    ParserBusy = -16,
    ArchiveFailed = -17,
    BadPassword = -18,
    NotReady = -21,
    NoTemporaryName = -24,
    NewerVersion = -25,
    ResourceNotAdded = -26,
    NoValue = -27,
    // A sound archive in a form that the toolkit does not read.
    NotDeflated = -28,      // an entry's data are stored, not deflated
    ArchiveTooLarge = -29,  // more entries or bytes than an archive without zip64 holds
    OtherEncryption = -30,  // an entry is encrypted otherwise than by traditional PKZIP
  };

  constexpr KwxResult(Enum value = Ok) : value_(value) {}
  // Carries any other code, such as the HRESULT of a failed read.
  constexpr explicit KwxResult(int32_t code) : value_(static_cast<Enum>(code)) {}

  constexpr Enum value() const { return value_; }
  constexpr int32_t code() const { return value_; }
  constexpr bool failed() const { return value_ < 0; }

  friend constexpr bool operator==(KwxResult, KwxResult) = default;

 private:
  Enum value_;
};

// Runs `work` and answers the toolkit failure that it threw, or `Ok`. Exhausted memory counts as
// `OutOfMemory`; any other exception passes through.
template <class Work>
[[nodiscard]] KwxResult catchResult(Work&& work) {
  try {
    std::forward<Work>(work)();
    return KwxResult::Ok;
  } catch (const KwxResult& result) {
    return result;
  } catch (KwxResult::Enum code) {
    return code;
  } catch (const std::bad_alloc&) {
    return KwxResult::OutOfMemory;
  }
}

}  // namespace KWX
