#include "kwxutil/ref_count.h"

namespace KWXUtil {

void RefCount::releaseReference() const {
  DecRef();
  if (UnReferenced()) delete this;
}

}  // namespace KWXUtil
