// A test host in which the linked-in markup module is attached and initialised.
#pragma once

#include "support/host/test_host.h"

namespace support {

struct MarkupHost : TestHost {
  MarkupHost();
  ~MarkupHost();
};

}  // namespace support
