#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "kwxutil/ref_count.h"

namespace KWXUtil {

// A counted handle to a heap object derived from `RefCount`, or null. The last handle to let go
// deletes the object.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(T* object) : object_(object) {
    if (object_) object_->IncRef();
  }
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}
  ObjectRef(ObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> ObjectRef(const ObjectRef<Derived>& other)
      : ObjectRef(other.Object()) {}
  ~ObjectRef() { unbind(); }

  // The new reference is taken before the old one goes, so `node = node->child` is safe.
  ObjectRef& operator=(ObjectRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  void newBinding(const ObjectRef& other) { *this = other; }
  void unbind() {
    if (const RefCount* held = std::exchange(object_, nullptr)) held->releaseReference();
  }

  T* Object() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Whether there is an object, and it would die with this handle.
  bool isSoleReference() const {
    const RefCount* held = object_;
    return held && held->count_ == 1;
  }

  // Handles compare by the address of their objects.
  friend bool operator==(const ObjectRef& left, const ObjectRef& right) {
    return left.object_ == right.object_;
  }
  friend bool operator==(const ObjectRef& handle, std::nullptr_t) { return !handle; }
  friend bool operator<(const ObjectRef& left, const ObjectRef& right) {
    return std::less<T*>()(left.object_, right.object_);
  }

 private:
  T* object_ = nullptr;
};

template <class T, class... Arguments>
ObjectRef<T> makeRef(Arguments&&... arguments) {
  return ObjectRef<T>(new T(std::forward<Arguments>(arguments)...));
}

// A handle to the same object as a `Derived`; null when it is none.
template <class Derived, class T>
ObjectRef<Derived> dynamicRefCast(const ObjectRef<T>& handle) {
  return dynamic_cast<Derived*>(handle.Object());
}

}  // namespace KWXUtil
