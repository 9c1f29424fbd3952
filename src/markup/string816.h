#pragma once

#include <optional>
#include <string>

#include "os/text.h"

// Borrows a text in UTF-8 or UTF-16 and gives either form; the other one is made once, on request.
class String816 {
 public:
  explicit String816(const char* text) : narrow_(text ? text : "") {}
  explicit String816(const char16_t* text) : wide_(text ? text : u"") {}

  // Both last as long as this object and the borrowed text.
  const char* narrow() {
    if (!narrow_ && !madeNarrow_) madeNarrow_ = os::toUtf8(wide_);
    return narrow_ ? narrow_ : madeNarrow_->c_str();
  }

  const char16_t* wide() {
    if (!wide_ && !madeWide_) madeWide_ = os::toUtf16(narrow_);
    return wide_ ? wide_ : madeWide_->c_str();
  }

 private:
  const char* narrow_ = nullptr;  // One of the two is null.
  const char16_t* wide_ = nullptr;
  std::optional<std::string> madeNarrow_;
  std::optional<std::u16string> madeWide_;
};
