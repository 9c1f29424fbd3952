#include "kwxutil/string.h"

#include <algorithm>
#include <utility>

#include "kwxutil/allocate.h"
#include "kwxutil/utf.h"
#include "os/surrogates.h"

namespace KWXUtil {
namespace {

// The counterpart of `Utf8Decoder` for a text that needs no decoding.
class WideReader {
 public:
  explicit WideReader(std::u16string_view units) : rest_(units) {}

  bool atEnd() const { return rest_.empty(); }
  char16_t next() {
    const char16_t unit = rest_.front();
    rest_.remove_prefix(1);
    return unit;
  }

 private:
  std::u16string_view rest_;
};

Utf8Decoder unitsOf(std::string_view text) { return Utf8Decoder(text); }
WideReader unitsOf(std::u16string_view text) { return WideReader(text); }

bool isAscii(char16_t unit) { return unit < 0x80; }
bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

template <class Left, class Right>
int compareUnits(std::basic_string_view<Left> left, std::basic_string_view<Right> right) {
  // ASCII is the same in both forms, so most texts are decided without decoding.
  const size_t common = std::min(left.size(), right.size());
  size_t at = 0;
  for (; at < common && isAscii(left[at]) && isAscii(right[at]); ++at) {
    if (const int difference = left[at] - right[at]) return difference;
  }
  auto leftUnits = unitsOf(left.substr(at));
  auto rightUnits = unitsOf(right.substr(at));
  while (!leftUnits.atEnd() && !rightUnits.atEnd()) {
    if (const int difference = leftUnits.next() - rightUnits.next()) return difference;
  }
  return rightUnits.atEnd() - leftUnits.atEnd();
}

template <class Units>
size_t hashUnits(Units units) {
  constexpr uint64_t kFnvBasis = 0xCBF29CE484222325;
  constexpr uint64_t kFnvPrime = 0x100000001B3;
  uint64_t hash = kFnvBasis;
  while (!units.atEnd()) hash = (hash ^ units.next()) * kFnvPrime;
  return hash;
}

// A view's `npos` narrows to the String's.
uint32_t position(size_t found) { return static_cast<uint32_t>(found); }

// The text of one character; that of the terminator is empty.
template <class Unit>
std::basic_string_view<Unit> textOf(const Unit& character) {
  return {&character, character ? 1u : 0u};
}

}  // namespace

template <class Unit>
void String::hold(Form<Unit>& form, const Unit* text, bool copy) {
  if (!text || !*text) return;
  const std::basic_string_view<Unit> units(text);
  if (copy) return extend(form, units);
  if (units.size() >= kMaxSlots) throw KWX::KwxResult::OutOfMemory;
  form.text = text;
  length_ = static_cast<uint32_t>(units.size());
}

template <class Unit>
void String::holdPart(Form<Unit>& form, const Unit* text, uint32_t start, uint32_t count) {
  if (!text || count == 0) return;
  auto part = allocateArray<Unit>(uint64_t{count} + 1);
  for (; start > 0 && *text; --start) ++text;
  for (uint32_t i = 0; i < count; ++i) part[i] = *text ? *text++ : Unit{};
  part[count] = 0;
  form = {part.release(), count + 1};
  length_ = count;
}

// Takes over a converted text. One `length_` serves both forms, so the source goes when they
// differ.
template <class Unit, class Other>
const Unit* String::adopt(Form<Unit>& form, const Unit* converted, Form<Other>& source) const {
  const auto length = static_cast<uint32_t>(std::char_traits<Unit>::length(converted));
  form = {converted, length + 1};
  if (length != length_) source.drop();
  length_ = length;
  return converted;
}

// Appends to `form`, which holds the text unless that is empty. `tail` may lie inside it.
template <class Unit>
void String::extend(Form<Unit>& form, std::basic_string_view<Unit> tail) {
  if (tail.empty()) return;
  const uint64_t length = uint64_t{length_} + tail.size();
  if (length < form.capacity) {
    Unit* text = const_cast<Unit*>(form.text);
    *std::copy(tail.begin(), tail.end(), text + length_) = 0;
  } else {
    const uint64_t capacity = grownCapacity(form.capacity, length + 1);
    auto grown = allocateArray<Unit>(capacity);
    *std::copy(tail.begin(), tail.end(), std::copy_n(form.text, length_, grown.get())) = 0;
    form.drop();
    form = {grown.release(), static_cast<uint32_t>(capacity)};
  }
  length_ = static_cast<uint32_t>(length);
}

String::String(const char* text, bool copy) { hold(utf8_, text, copy); }
String::String(const char16_t* text, bool copy) { hold(wide_, text, copy); }

String::String(const char* text, uint32_t start, uint32_t count) {
  holdPart(utf8_, text, start, count);
}
String::String(const char16_t* text, uint32_t start, uint32_t count) {
  holdPart(wide_, text, start, count);
}

String::String(std::string_view text) { extend(utf8_, text); }
String::String(std::u16string_view text) { extend(wide_, text); }

String::String(const String& other) { *this += other; }

String::String(String&& other) {
  if (other.utf8_.borrowed() || other.wide_.borrowed()) {
    *this += other;
  } else {
    swap(other);
  }
}

String& String::operator=(const String& other) {
  String(other).swap(*this);
  return *this;
}

String& String::operator=(String&& other) {
  String(std::move(other)).swap(*this);
  return *this;
}

void String::swap(String& other) noexcept {
  std::swap(utf8_, other.utf8_);
  std::swap(wide_, other.wide_);
  std::swap(length_, other.length_);
}

const char* String::convertToUtf8() const {
  return empty() ? "" : adopt(utf8_, utf16ToUtf8(wide_.text).release(), wide_);
}

const char16_t* String::convertToWide() const {
  return empty() ? u"" : adopt(wide_, utf8ToUtf16(utf8_.text).release(), utf8_);
}

int String::compare(const String& other) const {
  const auto against = [&other](auto mine) {
    return other.utf8_.text ? compareUnits(mine, other.utf8View())
                            : compareUnits(mine, other.wideView());
  };
  return utf8_.text ? against(utf8View()) : against(wideView());
}

size_t String::hash() const {
  return utf8_.text ? hashUnits(unitsOf(utf8View())) : hashUnits(unitsOf(wideView()));
}

bool String::operator<(const String& other) const {
  if (empty() || other.empty()) return !other.empty();
  if (!other.utf8_.text) return wideView() < other.wideView();
  return std::ranges::lexicographical_compare(utf8View(), other.utf8View(),
                                              std::less<signed char>());
}

bool String::searchesAsUtf8() const {
  if (empty() || !utf8_.text) return false;
  for (Utf8Decoder units(utf8View()); !units.atEnd();) {
    if (os::isSurrogate(units.next())) return false;
  }
  return true;
}

uint32_t String::find(const String& pattern, uint32_t start) const {
  return position(pattern.searchesAsUtf8() ? utf8View().find(pattern.utf8View(), start)
                                           : wideView().find(pattern.wideView(), start));
}

uint32_t String::rfind(const String& pattern) const {
  return position(pattern.searchesAsUtf8() ? utf8View().rfind(pattern.utf8View())
                                           : wideView().rfind(pattern.wideView()));
}

uint32_t String::find(char character, uint32_t start) const {
  return position(utf8View().find(character, start));
}

uint32_t String::rfind(char character) const { return position(utf8View().rfind(character)); }

uint32_t String::rfind(char16_t character) const { return position(wideView().rfind(character)); }

String String::substr(uint32_t start, uint32_t count) const {
  if (start >= length_) return {};
  return utf8_.text ? String(utf8View().substr(start, count))
                    : String(wideView().substr(start, count));
}

String& String::operator+=(const String& other) {
  return other.utf8_.text ? append(other.utf8View()) : append(other.wideView());
}

String& String::operator+=(char character) { return append(textOf(character)); }
String& String::operator+=(char16_t character) { return append(textOf(character)); }

String& String::append(std::string_view text) {
  if (text.empty()) return *this;
  utf8();
  extend(utf8_, text);
  wide_.drop();
  return *this;
}

String& String::append(std::u16string_view text) {
  if (text.empty()) return *this;
  wide();
  extend(wide_, text);
  utf8_.drop();
  return *this;
}

void String::clear() {
  const auto empty = [](auto& form) {
    using Unit = std::remove_cvref_t<decltype(*form.text)>;
    if (form.capacity) {
      *const_cast<Unit*>(form.text) = 0;
    } else {
      form.drop();
    }
  };
  empty(utf8_);
  empty(wide_);
  length_ = 0;
}

String operator+(String left, const String& right) {
  left += right;
  return left;
}

String operator+(String left, const char* right) {
  left += right;
  return left;
}

}  // namespace KWXUtil
