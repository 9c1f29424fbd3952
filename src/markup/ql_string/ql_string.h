#pragma once

#include <string>
#include <string_view>

// The maker's text class: a UTF-16 string with the operations below. Positions and lengths count
// code units, a position that is not found is -1, and a text never holds a zero unit. An argument
// called `set` is taken as a set of code units.
class QlString : public std::u16string {
 public:
  QlString() = default;
  // Null gives an empty text.
  QlString(const char16_t* text) : std::u16string(text ? text : u"") {}
  explicit QlString(std::u16string_view text) : std::u16string(text.substr(0, text.find(u'\0'))) {}
  QlString(const QlString&) = default;
  QlString(QlString&&) = default;
  QlString& operator=(const QlString&) = default;
  QlString& operator=(QlString&&) = default;
  virtual ~QlString() = default;

  // A negative start counts as 0; a negative count takes the rest, also in `Left`.
  virtual QlString SubString(int start, int count) const;
  virtual QlString Mid(int start, int count) const;
  virtual QlString Right(int count) const;
  virtual QlString Left(int count) const;

  virtual void MakeLower();
  virtual void MakeUpper();
  virtual void Empty();
  virtual bool IsEmpty() const;

  // Formats like printf, with "%s" taking UTF-16 text and "%hs" UTF-8. The text becomes empty when
  // the format is malformed or the result is longer than 1023 code units.
  virtual void Format(const char16_t* format, ...);
  // Fills in numbered inserts: "%1" takes a text, "%2!d!" what its printf conversion takes. The
  // text becomes empty when the format is malformed.
  virtual void FormatMessage(const char16_t* format, ...);
  // Replaces each "%NAME%" that names an environment variable, unless the result would be longer
  // than 1023 code units.
  virtual void ExpandEnvironmentStrings();

  virtual int GetLength() const;

  // The last occurrence that begins at or before `start`; a negative start searches everything.
  virtual int ReverseFind(const QlString& sub, int start) const;
  virtual int ReverseFindAt(const QlString& sub, int start) const;
  // The first occurrence that begins at or after `start`; a negative start finds nothing.
  virtual int Find(const QlString& sub, int start) const;
  virtual int FindAt(const QlString& sub, int start) const;

  // Negative, 0 or positive. `Compare` orders by code unit and gives -1, 0 or 1.
  virtual int CompareNoCase(const QlString& other) const;
  virtual int CollateNoCase(const QlString& other) const;
  virtual int Collate(const QlString& other) const;
  virtual int Compare(const QlString& other) const;
  virtual int CompareTo(const QlString& other) const;

  // Replaces from left to right, at most `maxCount` times (0: no limit), and never searches what
  // it has put in.
  virtual void Replace(const QlString& old, const QlString& replacement, bool noCase, int maxCount);

  // Copies without the repetitions of `text` at the end, the start or both. A case-sensitive
  // `RemoveLeading` alone takes `text` as a set.
  virtual QlString RemoveTrailing(const QlString& text, bool noCase) const;
  virtual QlString RemoveLeading(const QlString& text, bool noCase) const;
  virtual QlString RemoveLeadingAndTrailing(const QlString& text, bool noCase) const;

  virtual QlString TrimRight(const QlString& set) const;
  virtual QlString TrimLeft(const QlString& set) const;
  virtual QlString Trim(const QlString& set) const;

  virtual int FindOneOf(const QlString& set) const;
  virtual int FindLastNotOf(const QlString& set) const;
  virtual int FindFirstNotOf(const QlString& set) const;
  virtual int FindLastOf(const QlString& set) const;
  virtual int FindFirstOf(const QlString& set) const;

  virtual QlString& Append(const QlString& other);
  virtual QlString operator+(const QlString& other) const;
  virtual QlString& operator+=(const QlString& other);

  // Whether the text matches one of the comma-separated patterns; wildcard.h gives their
  // syntax.
  virtual bool WildcardMatch(const QlString& patterns, bool noCase, bool singlePattern) const;

  // Gives the part before the first separator and keeps the part after it. Without a separator it
  // gives everything.
  virtual QlString SplitFirst(const QlString& separator);

  virtual bool StartsWith(const QlString& prefix, bool noCase) const;
  virtual bool EndsWith(const QlString& suffix, bool noCase) const;

 private:
  std::u16string_view view() const { return *this; }
};
