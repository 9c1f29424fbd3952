// A sample of every class in every form that it writes, with the exact bytes.
#pragma once

#include <string>
#include <vector>

#include "support/g2d/streams.h"

namespace g2d_test {

struct Sample {
  std::string name;
  Writing write;
  std::string binary;
  std::string ascii;
  // The target versions at which the sample survives being read. The bytes are those of the newest.
  int32_t oldest = 0;
  int32_t newest = 600;
};

const std::vector<Sample>& samples();

using Points = std::vector<VG_Logical_Point>;

// Writes each in turn: objects, or functions of the file.
template <class... Steps>
Writing inTurn(Steps... steps) {
  return [=](VG_Stream_File& file) mutable {
    const auto take = [&](auto& step) -> VG_Result {
      if constexpr (requires { step.write(file); }) {
        return step.write(file);
      } else {
        return step(file);
      }
    };
    VG_Result result;
    (void)(((result = take(steps)) == VG_Result::Success) && ...);
    return result == VG_Result::Success ? file.flush_pending_drawable() : result;
  };
}

template <class Option, class Owner>
Owner with(Owner owner, typename Option::Value value) {
  owner.template set<Option>(std::move(value));
  return owner;
}

// Reads `stream` and writes its objects anew, without header and end. Writing is pinned by exact
// bytes, so this shows everything that was read.
std::string rewritten(const std::string& stream, Settings settings, size_t trickle = 0);

}  // namespace g2d_test
