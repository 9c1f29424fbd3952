#include "markup/ql_string/ql_string.h"

#include <cstdarg>
#include <utility>

#include "markup/ql_string/formatting.h"
#include "markup/ql_string/wildcard.h"
#include "os/environment.h"
#include "os/text.h"

namespace {

using Text = std::u16string_view;

constexpr size_t kLongestFormatted = 1023;

int position(size_t found) { return found == Text::npos ? -1 : static_cast<int>(found); }

// A negative number gives a size beyond every text.
size_t sizeOrAll(int number) { return number < 0 ? Text::npos : static_cast<size_t>(number); }

bool same(Text left, Text right, bool noCase) {
  return noCase ? os::equalsIgnoreCase(left, right) : left == right;
}

bool startsWith(Text text, Text prefix, bool noCase) {
  return same(text.substr(0, prefix.size()), prefix, noCase);
}

bool endsWith(Text text, Text suffix, bool noCase) {
  return text.size() >= suffix.size() &&
         same(text.substr(text.size() - suffix.size()), suffix, noCase);
}

std::u16string expandVariables(Text rest) {
  std::u16string out;
  for (;;) {
    const size_t open = rest.find(u'%');
    const size_t close = open == Text::npos ? open : rest.find(u'%', open + 1);
    if (close == Text::npos) return out.append(rest);
    const std::string name = os::toUtf8(rest.substr(open + 1, close - open - 1));
    const std::u16string value = os::environmentVariable(name.c_str());
    // The closing sign of what names no variable may open the next name.
    out.append(rest.substr(0, value.empty() ? close : open)).append(value);
    rest.remove_prefix(value.empty() ? close : close + 1);
  }
}

}  // namespace

QlString QlString::SubString(int start, int count) const { return Mid(start, count); }

QlString QlString::Mid(int start, int count) const {
  if (start >= GetLength()) return {};
  return QlString(view().substr(std::max(start, 0), sizeOrAll(count)));
}

QlString QlString::Right(int count) const {
  return count <= 0 ? QlString() : Mid(GetLength() - count, -1);
}

QlString QlString::Left(int count) const { return Mid(0, count); }

void QlString::MakeLower() { assign(os::toLower(view())); }
void QlString::MakeUpper() { assign(os::toUpper(view())); }
void QlString::Empty() { clear(); }
bool QlString::IsEmpty() const { return empty(); }
int QlString::GetLength() const { return static_cast<int>(size()); }

void QlString::Format(const char16_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const auto text = format ? formatPrintf(format, arguments) : std::nullopt;
  va_end(arguments);
  *this = text && text->size() <= kLongestFormatted ? QlString(*text) : QlString();
}

void QlString::FormatMessage(const char16_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const auto text = format ? formatInserts(format, arguments) : std::nullopt;
  va_end(arguments);
  *this = QlString(text.value_or(u""));
}

void QlString::ExpandEnvironmentStrings() {
  const std::u16string expanded = expandVariables(view());
  if (expanded.size() <= kLongestFormatted) assign(expanded);
}

int QlString::ReverseFind(const QlString& sub, int start) const {
  return position(rfind(sub, sizeOrAll(start)));
}

int QlString::ReverseFindAt(const QlString& sub, int start) const {
  return ReverseFind(sub, start);
}

int QlString::Find(const QlString& sub, int start) const {
  return position(find(sub, sizeOrAll(start)));
}

int QlString::FindAt(const QlString& sub, int start) const { return Find(sub, start); }

int QlString::CompareNoCase(const QlString& other) const {
  return os::compareIgnoreCase(view(), other.view());
}

// Texts collate by code unit in every locale.
int QlString::CollateNoCase(const QlString& other) const { return CompareNoCase(other); }
int QlString::Collate(const QlString& other) const { return Compare(other); }

int QlString::Compare(const QlString& other) const {
  const int order = compare(other);
  return (order > 0) - (order < 0);
}

int QlString::CompareTo(const QlString& other) const { return Compare(other); }

void QlString::Replace(const QlString& old, const QlString& replacement, bool noCase,
                       int maxCount) {
  if (old.empty()) return;
  std::u16string out;
  out.reserve(size());
  int count = 0;
  Text rest = view();
  while (!rest.empty() && (maxCount == 0 || count < maxCount)) {
    if (startsWith(rest, old, noCase)) {
      out += replacement;
      rest.remove_prefix(old.size());
      ++count;
    } else {
      out += rest.front();
      rest.remove_prefix(1);
    }
  }
  assign(std::move(out.append(rest)));
}

QlString QlString::RemoveTrailing(const QlString& text, bool noCase) const {
  Text rest = view();
  while (!text.empty() && endsWith(rest, text, noCase)) rest.remove_suffix(text.size());
  return QlString(rest);
}

QlString QlString::RemoveLeading(const QlString& text, bool noCase) const {
  if (!noCase) return TrimLeft(text);
  Text rest = view();
  while (!text.empty() && startsWith(rest, text, noCase)) rest.remove_prefix(text.size());
  return QlString(rest);
}

QlString QlString::RemoveLeadingAndTrailing(const QlString& text, bool noCase) const {
  return RemoveLeading(text, noCase).RemoveTrailing(text, noCase);
}

QlString QlString::TrimRight(const QlString& set) const { return Left(FindLastNotOf(set) + 1); }

QlString QlString::TrimLeft(const QlString& set) const {
  const int first = FindFirstNotOf(set);
  return first < 0 ? QlString() : Mid(first, -1);
}

QlString QlString::Trim(const QlString& set) const { return TrimLeft(set).TrimRight(set); }

int QlString::FindOneOf(const QlString& set) const { return FindFirstOf(set); }
int QlString::FindLastNotOf(const QlString& set) const { return position(find_last_not_of(set)); }
int QlString::FindFirstNotOf(const QlString& set) const { return position(find_first_not_of(set)); }
int QlString::FindLastOf(const QlString& set) const { return position(find_last_of(set)); }
int QlString::FindFirstOf(const QlString& set) const { return position(find_first_of(set)); }

QlString& QlString::Append(const QlString& other) {
  append(other);
  return *this;
}

QlString QlString::operator+(const QlString& other) const { return QlString(*this).Append(other); }
QlString& QlString::operator+=(const QlString& other) { return Append(other); }

bool QlString::WildcardMatch(const QlString& patterns, bool noCase, bool singlePattern) const {
  return singlePattern ? matchesWildcard(view(), patterns, noCase)
                       : matchesWildcardList(view(), patterns, noCase);
}

QlString QlString::SplitFirst(const QlString& separator) {
  const int at = Find(separator, 0);
  if (at < 0) return std::exchange(*this, QlString());
  QlString first = Left(at);
  erase(0, first.size() + separator.size());
  return first;
}

bool QlString::StartsWith(const QlString& prefix, bool noCase) const {
  return startsWith(view(), prefix, noCase);
}

bool QlString::EndsWith(const QlString& suffix, bool noCase) const {
  return endsWith(view(), suffix, noCase);
}
