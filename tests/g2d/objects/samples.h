#pragma once

#include <string>
#include <vector>

#include "support/g2d/streams.h"

// A sample of every class in every form that it writes, with the exact bytes.
namespace g2d_test {

struct Sample {
  std::string name;
  Writing write;
  std::string binary;
  std::string ascii;
  // The target versions at which the sample survives being read. The bytes are those of the newest.
  int32_t oldest = 0;
  int32_t newest = 600;
  bool canBeSkipped = true;
};

const std::vector<Sample>& samples();

// Among them:
std::vector<Sample> metadataSamples();
std::vector<Sample> framingSamples();
std::vector<Sample> blockFieldSamples();
std::vector<Sample> imageSamples();

// Its second byte is "}" and its third ")", so no scan for parentheses gets through it.
inline const VG_Stream_String kWide(u"\u7D29\u2829");
inline const std::string kWideBytes = fromHex("7B 02000000 297D 2928 7D");
inline const std::string kWideText = "\"7D292829\"";

inline const std::string kLine = "\r\n";
inline const std::string kDeeper = "\r\n   ";

// For a class with one form, which starts a line in ASCII output.
inline Sample oneForm(std::string name, Writing write, const std::string& text,
                      int32_t newest = 600) {
  return {std::move(name), std::move(write), text, kLine + text, 0, newest};
}

inline Sample withWideName(std::string name, Writing write, const std::string& before,
                           const std::string& after) {
  return {std::move(name), std::move(write), before + kWideBytes + after,
          kLine + before + kWideText + after};
}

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
