#pragma once

#include <zlib.h>

#include <memory>
#include <string_view>

// What zlib alone does for a package's entry: the floor of the benchmarks that read and write them.
namespace bench {

// One raw stream and one buffer, which serve every call. A result lasts until the next call.
class BareZlib {
 public:
  BareZlib(const BareZlib&) = delete;
  BareZlib& operator=(const BareZlib&) = delete;

 protected:
  BareZlib() = default;
  ~BareZlib() = default;

  std::string_view run(int (*step)(z_streamp, int), std::string_view input, size_t room);

  z_stream stream_{};

 private:
  std::unique_ptr<char[]> output_;
  size_t capacity_ = 0;
};

class BareInflater : BareZlib {
 public:
  BareInflater();
  ~BareInflater();

  std::string_view operator()(std::string_view deflated, size_t plainSize);
};

class BareDeflater : BareZlib {
 public:
  BareDeflater();
  ~BareDeflater();

  std::string_view operator()(std::string_view plain);
};

}  // namespace bench
