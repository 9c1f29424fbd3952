#pragma once

#include <cstdint>

namespace KWXUtil {

// The base of everything that an `ObjectRef` can hold. The count is not atomic. An object that no
// handle ever held is never deleted through it, so such an object may be a member or a local.
class RefCount {
 public:
  RefCount() = default;
  // The count belongs to the object's identity, not to its value.
  RefCount(const RefCount&) {}
  RefCount& operator=(const RefCount&) { return *this; }
  virtual ~RefCount() = default;

  void IncRef() const { ++count_; }
  void DecRef() const { --count_; }
  bool UnReferenced() const { return count_ == 0; }

 private:
  template <class T>
  friend class ObjectRef;

  // Gives up one reference, and deletes the object with the last.
  void releaseReference() const;

  mutable int32_t count_ = 0;
};

}  // namespace KWXUtil
