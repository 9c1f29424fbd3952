#pragma once

#include "kwxutil/string.h"
#include "os/guid.h"

namespace KWXUtil {

// A sequence of object identifiers: a random 128-bit counter, written as 22 characters of base64
// with "+" and "_". Two of them can differ in letter case alone, so whoever makes an entry name of
// one must check that the name is free.
class ObjectIdSequence {
 public:
  ObjectIdSequence();

  String next();

 private:
  os::Guid counter_;
};

// The next identifier of the module's one sequence. For one thread at a time.
String nextObjectId();

}  // namespace KWXUtil
