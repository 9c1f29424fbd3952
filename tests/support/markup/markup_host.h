#pragma once

#include "support/host/test_host.h"

// A test host in which the linked-in markup module is attached and initialised.
namespace support {

struct MarkupHost : TestHost {
  MarkupHost();
  ~MarkupHost();
};

}  // namespace support
