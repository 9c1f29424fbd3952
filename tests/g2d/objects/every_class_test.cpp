// The properties that every class has, shown on its samples.

#include "g2d/drawables/polymarker.h"
#include "samples.h"

namespace g2d_test {
namespace {

// Both sides of every version at which a form changes.
constexpr int32_t kTargets[] = {22, 24, 25, 30, 31, 32, 33, 36, 37, 38, 39, 40, 41, 42, 55, 600};

// Calls `check` for each sample in both forms, at its newest target or at all of them.
void forEachSample(bool everyTarget, const std::function<void(const Sample&, Settings)>& check) {
  // Without everyTarget both limits equal the newest version, which leaves a single target. A
  // sample's newest version must therefore occur in kTargets, or the sample would be passed over
  // without a failure.
  for (const Sample& sample : samples()) {
    for (int32_t target : kTargets) {
      if (target > sample.newest || target < (everyTarget ? sample.oldest : sample.newest))
        continue;
      for (bool binary : {true, false}) {
        SCOPED_TRACE(sample.name + (binary ? ", binary, " : ", ASCII, ") + std::to_string(target));
        check(sample, {.target = target, .binary = binary});
      }
    }
  }
}

TEST(EveryClass, WritesItsExactBytes) {
  forEachSample(false, [](const Sample& sample, Settings settings) {
    EXPECT_EQ(bodyOf(sample.write, settings), settings.binary ? sample.binary : sample.ascii);
  });
}

TEST(EveryClass, ReadsBackWhatItWroteHoweverTheBytesArrive) {
  forEachSample(true, [](const Sample& sample, Settings settings) {
    // The body written directly is the yardstick: reading the stream and writing it again must
    // give the same bytes, also with a trickle of 1, where objects have to resume in the middle of
    // their fields.
    const std::string body = bodyOf(sample.write, settings);
    const std::string stream = written(sample.write, settings);
    EXPECT_EQ(rewritten(stream, settings), body);
    EXPECT_EQ(rewritten(stream, settings, 1), body);
    // The return leaves just this call of the lambda. Compression is checked at the newest target
    // and at 38. The expected body is the uncompressed one, because rewritten() drops the
    // compression objects and writes plain data.
    if (settings.target != sample.newest && settings.target != 38) return;
    const std::string compressed = written(sample.write, {settings.target, settings.binary, true});
    EXPECT_EQ(rewritten(compressed, settings), body);
    EXPECT_EQ(rewritten(compressed, settings, 1), body);
  });
}

// Skips everything between the header and a last polymarker of one point, and gives that point.
VG_Logical_Point pointAfterSkipping(const std::string& stream, int32_t objects, size_t trickle) {
  MemoryFile in(stream);
  in.trickle = trickle;
  EXPECT_OK(in.open(VG_Stream_File::Read));
  // The header is read in full; skipping starts with the object after it.
  EXPECT_OK(in.readObject());
  // The shell of an object is enough to raise the count, so the loop stops with the marker current
  // and its contents still unread. The read below then starts at the right byte only if everything
  // before was skipped exactly.
  for (VG_Result result; in.file.object_count() < objects;) {
    while ((result = in.file.next_object_shell()) == VG_Result::Waiting_For_Data) continue;
    EXPECT_OK(result);
    // Leaving here also ends a loop whose count might not rise any more.
    if (result != VG_Result::Success) return {};
  }
  EXPECT_EQ(in.file.paren_depth(), 0);
  // If skipping lost its place, the current object may be of another class. The cast then gives
  // null and the caller sees a point that differs from 77,88.
  auto* marker = dynamic_cast<VG_Polymarker*>(in.file.current_object());
  if (!marker) return {};
  while (marker->read(in.file.opcode(), in.file) == VG_Result::Waiting_For_Data) continue;
  return marker->materialized() ? marker->points().front() : VG_Logical_Point();
}

TEST(EveryClass, SkipsToWhereReadingEnds) {
  const VG_Logical_Point point = {77, 88};
  const auto binaryMarker = [&](VG_Stream_File& file) {
    // The scope lasts until the marker is written, so the marker is binary in ASCII streams too.
    const VG_Binary_Scope binary(file, true);
    return inTurn(VG_Polymarker(Points{point}))(file);
  };
  forEachSample(false, [&](const Sample& sample, Settings settings) {
    if (!sample.canBeSkipped) return;
    const std::string stream = written(inTurn(sample.write, binaryMarker), settings);
    MemoryFile in(stream);
    int32_t objects = 0;
    // A complete reading finds the number of the last marker. Samples that hold polymarkers also
    // trigger the action, but each call overwrites the number, so the final marker's remains.
    in.file.set_action(VG_Type_Id::Polymarker, [&](VG_Object&, VG_Stream_File& file) {
      objects = file.object_count();
      return VG_Result::Success;
    });
    ASSERT_OK(in.open(VG_Stream_File::Read));
    ASSERT_EQ(in.processAll(), VG_Result::End_Of_Stream);
    EXPECT_EQ(pointAfterSkipping(stream, objects, 0), point);
    EXPECT_EQ(pointAfterSkipping(stream, objects, 1), point);
  });
}

TEST(EveryClass, FailsCleanlyWhenCutShort) {
  forEachSample(false, [](const Sample& sample, Settings settings) {
    const std::string stream = written(sample.write, settings);
    const size_t end = kHeader.size() + (settings.binary ? sample.binary : sample.ascii).size();
    // The last length holds the whole sample, yet the stream still lacks its end mark, so even
    // that must report the end of the file.
    for (size_t size = kHeader.size(); size <= end; ++size) {
      ASSERT_EQ(resultOfReading(stream.substr(0, size)), VG_Result::End_Of_File) << size;
    }
  });
}

}  // namespace
}  // namespace g2d_test
