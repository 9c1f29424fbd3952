#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kwxutil/string.h"
#include "kwxxml/xml_budget.h"
#include "os/stream.h"

namespace KWXUtil {

// The bytes that `XmlParser` consumes, read from a stream a block at a time and only when one is
// needed. The input stops for good at the end of the stream or at the first failure. What it keeps
// of them counts against the document's budget, before it is kept; past the budget the document is
// malformed.
class XmlInput {
 public:
  XmlInput(IStream& stream, XmlBudget& budget, XmlBudget::Rates rates)
      : stream_(stream), budget_(budget), rates_(rates) {}

  bool stopped() const { return result_.has_value(); }
  // Why the input stopped: 0 for the end of the stream.
  int32_t result() const { return result_.value_or(0); }
  // Only the first reason counts: what goes wrong after the end of the stream is no failure.
  void stop(KWX::KwxResult reason) {
    if (!result_) result_ = reason.code();
    next_ = end_;
  }

  // Whether there is a next byte, and `matches` accepts it.
  template <class Predicate>
  bool nextIs(Predicate matches) {
    return available() && matches(*next_);
  }

  // Consumes the next byte if it is `byte`.
  bool take(char byte) {
    if (!available() || *next_ != byte) return false;
    ++next_;
    return true;
  }

  // Count a node and an attribute against the budget, or stop the input as malformed.
  bool holdNode() { return hold(rates_.perNode); }
  bool holdAttribute() { return hold(rates_.perAttribute); }
  bool overBudget() const { return budget_.exhausted(); }
  // Gives back what was counted for a node that has died, when the budget is shared with a
  // callback that counts what it keeps of it.
  struct Held {
    size_t nodes = 0;
    size_t attributes = 0;
    size_t bytes = 0;
  };
  void release(const Held& held) {
    budget_.give(held.nodes * rates_.perNode + held.attributes * rates_.perAttribute +
                 held.bytes * rates_.perByte);
  }

  // Consumes the bytes that `matches` accepts and appends them to `out`, if there is one.
  template <class Predicate>
  void takeWhile(Predicate matches, String* out = nullptr) {
    while (available()) {
      const char* const first = next_;
      next_ = std::find_if_not(first, end_, matches);
      if (out && next_ != first) append(*out, {first, next_});
      if (next_ != end_) return;
    }
  }

  bool available() { return next_ != end_ || refill(); }

 private:
  static constexpr uint32_t kBlockSize = 16 * 1024;

  bool refill();
  void append(String& out, std::string_view bytes);
  bool hold(size_t cost) {
    if (!budget_.take(cost)) stop(KWX::KwxResult::MalformedXml);
    return !stopped();
  }

  IStream& stream_;
  XmlBudget& budget_;
  const XmlBudget::Rates rates_;
  std::optional<int32_t> result_;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  char block_[kBlockSize];
};

}  // namespace KWXUtil
