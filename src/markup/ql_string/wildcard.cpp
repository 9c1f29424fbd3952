/*
 * Matches by walking the pattern once while carrying the set of text positions reached so far. The
 * list function cuts at unescaped commas and tries the pieces in turn; each piece loses a leading
 * "~" and goes to a fresh `Matcher`. Every pattern element turns the old positions into new ones,
 * so an empty set means failure, and the text matches when its end is among the positions left.
 */
#include "markup/ql_string/wildcard.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "os/text.h"

namespace {

using Text = std::u16string_view;

constexpr char16_t kEscape = u'`';
constexpr char16_t kNegation = u'~';

size_t runLength(Text text, char16_t unit) {
  return std::min(text.find_first_not_of(unit), text.size());
}

bool takePrefix(Text& text, char16_t unit) {
  if (!text.starts_with(unit)) return false;
  text.remove_prefix(1);
  return true;
}

// Walks the pattern once and keeps every position of the text that it can have reached so far, so
// nothing is ever tried twice.
class Matcher {
 public:
  Matcher(Text text, Text pattern, bool noCase) : text_(text), pattern_(pattern), noCase_(noCase) {}

  bool matches() {
    while (!pattern_.empty() && !reached_.empty()) matchElement();
    // The positions ascend, so the last one alone tells whether the end of the text was reached.
    return !reached_.empty() && reached_.back() == text_.size();
  }

 private:
  void matchElement() {
    const char16_t element = takeUnit();
    switch (element) {
      case u'*':
        return matchAnyText();
      case u' ':
        return matchSpaces();
      case u'[':
        return matchSet();
      case u'?':
        return matchUnit([](char16_t) { return true; });
      case u'#':
        return matchUnit([](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
      case u'@':
        return matchUnit(os::isAlpha);
      case u'.':
        return matchUnit([](char16_t unit) { return !os::isAlphanumeric(unit); });
      default:
        // A backquote that ends the pattern has nothing to escape and stands for itself.
        const char16_t literal = element == kEscape && !pattern_.empty() ? takeUnit() : element;
        return matchUnit([&](char16_t unit) { return same(unit, literal); });
    }
  }

  char16_t takeUnit() {
    const char16_t unit = pattern_.front();
    pattern_.remove_prefix(1);
    return unit;
  }

  bool same(char16_t left, char16_t right) const {
    return left == right || (noCase_ && os::toLower(left) == os::toLower(right));
  }

  template <class Test>
  void matchUnit(Test accepts) {
    // A position at the end of the text has no unit left to consume, so it drops out. Moving all
    // survivors on by one keeps them ascending and distinct.
    std::erase_if(reached_, [&](size_t at) { return at == text_.size() || !accepts(text_[at]); });
    for (size_t& at : reached_) ++at;
  }

  void matchAnyText() {
    // The smallest position is enough, because "*" reaches everything after it: in a text of 5
    // units, {2, 4} becomes {2, 3, 4, 5}. The loop in `matches` guarantees that there is a first
    // position.
    const size_t first = reached_.front();
    reached_.resize(text_.size() - first + 1);
    std::iota(reached_.begin(), reached_.end(), first);
  }

  // The text's whole run of spaces is consumed.
  void matchSpaces() {
    size_t least = 1;
    while (takePrefix(pattern_, u' ')) ++least;
    std::vector<size_t> next;
    size_t runEnd = 0;
    for (const size_t at : reached_) {
      // A position inside a run already consumed would reach the same end with fewer spaces, so
      // skipping it loses nothing and keeps `next` free of duplicates.
      if (at < runEnd) continue;
      runEnd = at + runLength(text_.substr(at), u' ');
      if (runEnd - at >= least) next.push_back(runEnd);
    }
    reached_ = std::move(next);
  }

  // A "]" that comes first is a member.
  void matchSet() {
    const bool negated = takePrefix(pattern_, kNegation);
    // Searching from 1 lets "[]a]" hold "]" and "a". A set that is never closed clears the
    // positions, which fails the match.
    const size_t end = pattern_.find(u']', 1);
    if (end == Text::npos) return reached_.clear();
    const Text members = pattern_.substr(0, end);
    pattern_.remove_prefix(end + 1);
    matchUnit([&](char16_t unit) { return isMember(unit, members) != negated; });
  }

  bool isMember(char16_t unit, Text members) const {
    for (size_t at = 0; at < members.size(); ++at) {
      // A "-" at either end of the set is an ordinary member. In "a-c" the unit "b" is accepted
      // when the loop reaches the "-".
      const bool isRange = members[at] == u'-' && at > 0 && at + 1 < members.size();
      if (isRange ? members[at - 1] <= unit && unit <= members[at + 1] : same(unit, members[at])) {
        return true;
      }
    }
    return false;
  }

  const Text text_;
  Text pattern_;  // What is left of it.
  const bool noCase_;
  std::vector<size_t> reached_{0};  // Ascending.
};

}  // namespace

bool matchesWildcard(Text text, Text pattern, bool noCase) {
  const bool negated = takePrefix(pattern, kNegation);
  return Matcher(text, pattern, noCase).matches() != negated;
}

bool matchesWildcardList(Text text, Text patterns, bool noCase) {
  size_t start = 0;
  for (size_t at = 0; at < patterns.size(); ++at) {
    // Steps over the escaped unit but leaves the backquote for `Matcher`: "a`,b,c" splits into
    // "a`,b" and "c".
    if (patterns[at] == kEscape) {
      ++at;
    } else if (patterns[at] == u',') {
      if (matchesWildcard(text, patterns.substr(start, at - start), noCase)) return true;
      start = at + 1;
    }
  }
  // The last piece has no comma after it. An empty list is one empty pattern, which matches an
  // empty text.
  return matchesWildcard(text, patterns.substr(start), noCase);
}
