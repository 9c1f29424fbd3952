#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kwxutil/kwx_result.h"

namespace KWXUtil {

// The package toolkit's string. It holds its text as UTF-8, as UTF-16 or, for ASCII, as both, and
// converts when the other form is asked for (see utf.h for how).
//
// A text beyond ASCII holds one form at a time, even in a const String. So:
//  - `length` and all positions count units of the form held at that moment;
//  - a pointer or view of one form dies when the other form is asked for, which `find`, `rfind`,
//    `<`, `+`, `xmlEscape`, `xmlUnescape` and `toDouble` may do. `==` and `compare` never do;
//  - threads that share a String need a lock even to read it.
//
// Whatever allocates throws the bare `KwxResult::OutOfMemory` when it cannot.
class String {
 public:
  static constexpr uint32_t npos = 0xFFFFFFFF;

  String() = default;
  // A null text is empty. With `copy` false the text is borrowed: it must outlive this String, and
  // is never written. Copying or moving a borrowing String gives one that owns its text.
  String(const char* text, bool copy = true);
  String(const char16_t* text, bool copy = true);
  // `count` units from `start` on; those at or beyond the terminator are zeros.
  String(const char* text, uint32_t start, uint32_t count);
  String(const char16_t* text, uint32_t start, uint32_t count);
  explicit String(std::string_view text);
  explicit String(std::u16string_view text);

  String(const String& other);
  String(String&& other);
  String& operator=(const String& other);
  String& operator=(String&& other);
  ~String() {
    utf8_.drop();
    wide_.drop();
  }

  uint32_t length() const { return length_; }
  bool empty() const { return length_ == 0; }

  // The terminated text in the form asked for; never null.
  const char* utf8() const { return utf8_.text ? utf8_.text : convertToUtf8(); }
  const char16_t* wide() const { return wide_.text ? wide_.text : convertToWide(); }
  std::string_view utf8View() const {
    const char* text = utf8();
    return {text, length_};
  }
  std::u16string_view wideView() const {
    const char16_t* text = wide();
    return {text, length_};
  }

  // True for the same characters, whatever forms hold them.
  bool operator==(const String& other) const { return compare(other) == 0; }
  bool operator==(const char* text) const { return *this == String(text, false); }
  bool operator==(const char16_t* text) const { return *this == String(text, false); }
  // Negative, zero or positive by unsigned UTF-16 units, whatever the forms: the order of maps.
  int compare(const String& other) const;
  // Equal for equal Strings.
  size_t hash() const;
  // Orders in the form of `other`: by signed bytes or by unsigned units. Beyond ASCII that is no
  // consistent order, so sort with `compare`.
  bool operator<(const String& other) const;

  // The position of the pattern, or `npos`. The search leaves both Strings in one form, which the
  // position counts and a following `substr` uses: the pattern's, except that a pattern with
  // surrogates, which UTF-8 can spell in two ways, is searched in UTF-16.
  uint32_t find(const String& pattern, uint32_t start = 0) const;
  uint32_t find(char character, uint32_t start = 0) const;
  uint32_t find(const char* text) const { return find(String(text, false)); }
  uint32_t rfind(const String& pattern) const;
  uint32_t rfind(char character) const;
  uint32_t rfind(char16_t character) const;
  uint32_t rfind(const char* text) const { return rfind(String(text, false)); }
  uint32_t rfind(const char16_t* text) const { return rfind(String(text, false)); }

  // At most `count` units from `start` on; empty when `start` is beyond the end.
  String substr(uint32_t start, uint32_t count = npos) const;

  // Appends in place. The result has the form of what was appended.
  String& operator+=(const String& other);
  String& operator+=(const char* text) { return *this += String(text, false); }
  String& operator+=(const char16_t* text) { return *this += String(text, false); }
  String& operator+=(char character);
  String& operator+=(char16_t character);
  String& append(std::string_view text);
  String& append(std::u16string_view text);

  // Empties the String but keeps its buffer for what is appended next.
  void clear();

  // The text with `<`, `>`, `&`, control characters and every unit beyond ASCII written as
  // references; with `quotes`, both kinds of quote as well.
  String xmlEscape(bool quotes) const;
  // The text with its references decoded. Unknown ones stay; a numeric reference that no semicolon
  // follows leaves the whole text as it is.
  String xmlUnescape() const;

  // The number that the text begins with, or 0. A comma counts as a full stop; white space is not
  // skipped. Nothing is decided by it: what a text is worth as a number is read by os/number.h,
  // which takes a number only when it is the whole text.
  double toDouble() const;

 private:
  template <class Unit>
  struct Form {
    const Unit* text = nullptr;  // null: the text is not held in this form
    uint32_t capacity = 0;       // slots owned, the terminator's included; 0: borrowed

    bool borrowed() const { return text && !capacity; }
    void drop() {
      if (capacity) delete[] text;
      *this = {};
    }
  };

  const char* convertToUtf8() const;
  const char16_t* convertToWide() const;
  bool searchesAsUtf8() const;
  void swap(String& other) noexcept;

  template <class Unit>
  void hold(Form<Unit>& form, const Unit* text, bool copy);
  template <class Unit>
  void holdPart(Form<Unit>& form, const Unit* text, uint32_t start, uint32_t count);
  template <class Unit, class Other>
  const Unit* adopt(Form<Unit>& form, const Unit* converted, Form<Other>& source) const;
  template <class Unit>
  void extend(Form<Unit>& form, std::basic_string_view<Unit> tail);

  // A document is mostly Strings, so the length lies in the first form's padding.
  [[no_unique_address]] mutable Form<char> utf8_;
  mutable uint32_t length_ = 0;
  mutable Form<char16_t> wide_;
};

// The joined text, in the form of `right`.
String operator+(String left, const String& right);
String operator+(String left, const char* right);

// For hashed containers keyed by String.
struct StringHash {
  size_t operator()(const String& text) const { return text.hash(); }
};

}  // namespace KWXUtil
