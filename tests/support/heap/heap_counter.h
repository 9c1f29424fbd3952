#pragma once

#include <cstddef>

// The heap of a test program that links this, counted block by block, so that a test can see the
// most that a reading held at once. Every `new` and `delete` of the program goes through it.
namespace support {

// The most that was in use at once since it was made, beyond what was in use then.
class HeapPeak {
 public:
  HeapPeak();
  size_t rise() const;

 private:
  size_t before_;
};

}  // namespace support
