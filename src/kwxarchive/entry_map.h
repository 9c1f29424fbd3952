#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>

#include "kwxutil/string.h"

namespace KWXReader {

inline KWXUtil::String withoutLeadingSeparator(const KWXUtil::String& entryName) {
  const std::string_view name = entryName.utf8View();
  return KWXUtil::String(name.substr(name.starts_with('\\') || name.starts_with('/') ? 1 : 0));
}

// Values kept by entry name, where a name may be asked for with or without a leading separator.
//
// A value stays at its address for as long as the map lives.
template <class Value>
class EntryMap {
 public:
  Value* find(const KWXUtil::String& entryName) {
    auto found = values_.find(entryName);
    if (found == values_.end()) found = values_.find(withoutLeadingSeparator(entryName));
    return found == values_.end() ? nullptr : &found->second;
  }

  // A name that is already there keeps its value.
  Value& insert(KWXUtil::String entryName, Value value) {
    return values_.try_emplace(std::move(entryName), std::move(value)).first->second;
  }

 private:
  std::unordered_map<KWXUtil::String, Value, KWXUtil::StringHash> values_;
};

}  // namespace KWXReader
