#pragma once

#include <algorithm>
#include <span>

#include "kwxutil/string.h"

namespace KWXXmlObjects {

// One value of an enumeration that travels as text. Each enumeration specialises `all`.
template <class Value>
struct XmlStringEnum {
  Value value;
  const char* text;

  static std::span<const XmlStringEnum> all();

  // The entry with exactly this text, or null.
  static const XmlStringEnum* find(const KWXUtil::String& wanted) {
    for (const XmlStringEnum& entry : all()) {
      if (wanted == entry.text) return &entry;
    }
    return nullptr;
  }

  // The first entry with this value, which must be listed.
  static const XmlStringEnum& of(Value wanted) {
    const auto entries = all();
    return *std::find_if(entries.begin(), entries.end(),
                         [wanted](const XmlStringEnum& entry) { return entry.value == wanted; });
  }
};

// "true", "false", "yes", "no", "1" and "0". `of` gives the first two.
using XmlBooleanEnum = XmlStringEnum<bool>;
template <>
std::span<const XmlBooleanEnum> XmlBooleanEnum::all();

inline const XmlBooleanEnum* findBoolean(const KWXUtil::String& text) {
  return XmlBooleanEnum::find(text);
}

}  // namespace KWXXmlObjects
