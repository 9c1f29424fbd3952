/*
 * Runs writers and readers against a MemoryFile and gives back the bytes, the objects or the final
 * result. Settings go to the file before it is opened. The reading helpers let processAll run
 * until the stream ends or fails, and collect through an action set for one type. The checks
 * inside the helpers report a failure to the running test but do not stop it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "g2d/metadata/informational.h"
#include "support/g2d/memory_file.h"
#include "support/hex.h"

// Whole streams in memory, for the tests of the graphics toolkit.

#define EXPECT_OK(...) EXPECT_EQ((__VA_ARGS__), VG_Result::Success)
#define ASSERT_OK(...) ASSERT_EQ((__VA_ARGS__), VG_Result::Success)

namespace g2d_test {

using support::fromHex;
using support::MemoryFile;
using Texts = std::vector<std::string>;
using Writing = std::function<VG_Result(VG_Stream_File&)>;

inline const std::string kHeader = "(G2D V06.00)";
inline const std::string kBlockHeader = "(KWX V00.55)";
inline const std::string kEnd = "(EndOfKWX)\r\n";

struct Settings {
  int32_t target = 600;
  bool binary = true;
  bool compress = false;

  void applyTo(VG_Stream_File& file) const {
    file.set_target_version(target);
    file.set_binary_switch(binary);
    file.set_compression_switch(compress);
  }
};

inline std::string written(const Writing& write, Settings settings = {}) {
  MemoryFile out;
  settings.applyTo(out.file);
  EXPECT_OK(out.open(VG_Stream_File::Write));
  EXPECT_OK(write(out.file));
  EXPECT_OK(out.file.close());
  return out.bytes;
}

// What `write` adds after the header, when it ends with `expected`.
inline std::string bodyOf(const Writing& write, Settings settings = {},
                          VG_Result expected = VG_Result::Success) {
  // The file is still open when its bytes are taken, so what closing may add is not among them,
  // unlike in `written`. The cut goes by the length of kHeader and does not compare the header
  // itself.
  MemoryFile out;
  settings.applyTo(out.file);
  EXPECT_OK(out.open(VG_Stream_File::Write));
  EXPECT_EQ(write(out.file), expected);
  return out.bytes.substr(kHeader.size());
}

template <class Object>
Writing writing(Object object) {
  // The function keeps its own copy of the object; `mutable` allows a `write` that is not const.
  return [object](VG_Stream_File& file) mutable { return object.write(file); };
}

// Every object of one class in a good stream.
template <class Object>
std::vector<Object> objectsIn(const std::string& stream, size_t trickle = 0) {
  std::vector<Object> found;
  MemoryFile in(stream);
  in.trickle = trickle;
  // A default object is made just to ask for the type id. The cast relies on the action being
  // called for that type alone.
  in.file.set_action(Object().type_id(), [&](VG_Object& object, VG_Stream_File& file) {
    found.push_back(static_cast<Object&>(object));
    return object.apply(file);
  });
  EXPECT_OK(in.open(VG_Stream_File::Read));
  // processAll never gives Success, so the regular end of the stream is what shows a good reading.
  EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  return found;
}

inline Texts titlesIn(const std::string& stream, size_t trickle = 0) {
  Texts texts;
  for (const VG_Title& title : objectsIn<VG_Title>(stream, trickle)) {
    texts.emplace_back(title.text().ascii_view());
  }
  return texts;
}

// Expects nothing itself, so it suits damaged streams: a failure to open is given back like one
// met later.
inline VG_Result resultOfReading(const std::string& stream) {
  MemoryFile in(stream);
  VG_TRY(in.open(VG_Stream_File::Read));
  return in.processAll();
}

}  // namespace g2d_test
