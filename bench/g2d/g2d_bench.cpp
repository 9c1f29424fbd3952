// Reading and writing 35 MB of polylines, against what zlib alone needs for the same bytes; and
// copying a stream of named views, against reading it.

#define ZLIB_CONST
#include <malloc.h>
#include <zlib.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "g2d/compress/history_text.h"
#include "g2d/definitions/named_view.h"
#include "g2d/drawables/polyline.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"
#include "measure.h"
#include "os/temporary.h"
#include "os/text.h"
#include "support/temp_dir.h"

namespace {

// Times writing and reading one pseudo-random drawing as a plain, zlib, LZ and ASCII stream, and
// sets the zlib figures against bare zlib working on the same bytes in memory. Each measurement
// writes a temporary file first and then reads it back; the plain and the zlib file are kept,
// because their contents later feed the bare deflate and inflate. A second part copies a stream of
// named views and compares its time and memory with only reading it. A step that fails goes to
// bench::require, so a figure counts only if the work behind it succeeded.
constexpr size_t kPlainSize = 35'000'000;
// Bytes at the front of a compressed stream file that come before the zlib data; bare inflate must
// start right after them.
constexpr size_t kHeaderAndMonikerSize = 19;
constexpr int kRuns = 3;

// The defaults give the plain binary stream, so a caller names only what differs from it.
struct Form {
  std::string name;
  int32_t target = 600;
  bool binary = true;
  bool compress = false;
};

// Strokes of 2 to 61 points that wander over a sheet, as the outlines of a drawing do.
class Drawing {
 public:
  // The seed is fixed, so every run of the benchmark draws the same strokes. Strokes are added
  // until one repeat reaches 35,000,000 / 70 = 500,000 bytes, and the last one may go slightly
  // over.
  Drawing() {
    std::mt19937 random(1);
    const auto within = [&](int32_t reach) {
      // The result lies from -reach to reach, both included: within(40) takes a remainder from 0
      // to 80 and subtracts 40.
      return static_cast<int32_t>(random() % (2 * reach + 1)) - reach;
    };
    VG_Logical_Point pen;
    for (size_t size = 0; size < kPlainSize / kRepeats;) {
      std::vector<VG_Logical_Point> points(2 + random() % 60);
      // The pen jumps up to 5000 units between strokes but only 40 between points, and it is never
      // reset, so each stroke starts near the end of the one before.
      pen = pen + VG_Logical_Point{within(5000), within(5000)};
      for (VG_Logical_Point& point : points)
        point = pen = pen + VG_Logical_Point{within(40), within(40)};
      strokes_.emplace_back(points);
      // Estimates the stroke's size in the plain binary form as 2 bytes and 4 more for each point:
      // 2 points count as 10 bytes, 61 points as 246.
      size += 2 + 4 * points.size();
    }
  }

  size_t strokeCount() const { return kRepeats * strokes_.size(); }

  // Writes the same strokes 70 times over, so the full 35 MB pass through the stream while only
  // one repeat is in memory.
  void write(VG_Stream_File& file) {
    for (size_t repeat = 0; repeat < kRepeats; ++repeat) {
      for (VG_Polyline& stroke : strokes_) {
        bench::require(stroke.write(file) == VG_Result::Success, "writing a polyline");
      }
    }
  }

 private:
  // Each repeat is far longer than a compressor's history, and the drawing takes little memory.
  static constexpr size_t kRepeats = 70;

  std::vector<VG_Polyline> strokes_;
};

void open(VG_Stream_File& file, os::PathView path, VG_Stream_File::Mode mode) {
  file.file_name() = VG_Stream_String(os::toUtf8(path));
  file.set_mode(mode);
  bench::require(file.open() == VG_Result::Success, "opening the stream");
}

// The target version and both switches are set before the stream is opened. Closing is checked
// too, since a failure there would leave a file that the reading part cannot use.
void writeStream(Drawing& drawing, const Form& form, os::PathView path) {
  VG_Stream_File file;
  file.set_target_version(form.target);
  file.set_binary_switch(form.binary);
  file.set_compression_switch(form.compress);
  open(file, path, VG_Stream_File::Write);
  drawing.write(file);
  bench::require(file.close() == VG_Result::Success, "closing the stream");
}

void readStream(const Drawing& drawing, os::PathView path) {
  VG_Stream_File file;
  open(file, path, VG_Stream_File::Read);
  // Relies on a default-constructed result being Success; otherwise the loop would not run and the
  // check below would fail.
  VG_Result result;
  while (result == VG_Result::Success) result = file.read_and_process_object();
  // The loop also stops on an error, so the end of the stream has to be asked for explicitly. The
  // object count guards against a reader that gets there by skipping strokes: of 1000 strokes,
  // more than 990 must have been counted.
  bench::require(result == VG_Result::End_Of_Stream &&
                     static_cast<size_t>(file.object_count()) > drawing.strokeCount() * 99 / 100,
                 "reading the stream");
}

std::vector<uint8_t> contents(os::PathView path) {
  const std::string bytes = support::contents(path);
  return {bytes.begin(), bytes.end()};
}

// Runs `step` over all of `input`, and throws the output away.
template <class Step>
void pump(z_stream& stream, VG_Bytes input, Step step) {
  // The same 64 KiB are overwritten in every round, so the output costs no growing buffer and the
  // time is that of zlib itself.
  std::vector<uint8_t> output(64 * 1024);
  stream.next_in = input.data();
  // zlib counts its input in a uInt and gets all of it at once, so the input must be smaller than
  // 4 GiB.
  stream.avail_in = static_cast<uInt>(input.size());
  int status = Z_OK;
  // Goes on while zlib reports progress. A truncated input ends the loop with an error status
  // instead of hanging, and the check after the loop then fails.
  while (status == Z_OK) {
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    status = step();
  }
  bench::require(status == Z_STREAM_END, "running zlib");
}

void bareInflate(VG_Bytes compressed) {
  const VG_Bytes dictionary = VG_History_Text::zlib_dictionary();
  z_stream stream{};
  inflateInit(&stream);
  pump(stream, compressed, [&] {
    const int status = inflate(&stream, Z_NO_FLUSH);
    // zlib stops here once if the data was compressed with a preset dictionary. Setting it returns
    // Z_OK, which keeps the loop in pump going, and the next call continues with the data; a
    // dictionary that does not match returns an error and ends the loop.
    if (status != Z_NEED_DICT) return status;
    return inflateSetDictionary(&stream, dictionary.data(), static_cast<uInt>(dictionary.size()));
  });
  inflateEnd(&stream);
}

void bareDeflate(VG_Bytes plain) {
  z_stream stream{};
  // Level 7 with the largest window, 32 KiB, and the highest memory level. These settings decide
  // how much work the floor does, so changing them shifts the write ratio.
  deflateInit2(&stream, 7, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
  // All input is there from the start, so each call may ask to finish: deflate returns Z_OK while
  // it needs more output space and Z_STREAM_END once it is done.
  pump(stream, plain, [&] { return deflate(&stream, Z_FINISH); });
  deflateEnd(&stream);
}

// Owns the file as well as the figures, so that main can still read the stream after measure has
// returned.
struct Timing {
  os::TemporaryFile file = os::TemporaryFile::create(u"g2d");
  double writing = 0;
  double reading = 0;
};

// The rates count the bytes of the plain binary stream, so that the forms can be compared.
Timing measure(Drawing& drawing, const Form& form) {
  Timing timing;
  // Writing has to come first, because the reading below takes the file that the last writing run
  // left.
  timing.writing = bench::seconds([&] { writeStream(drawing, form, timing.file.path()); }, kRuns);
  timing.reading = bench::seconds([&] { readStream(drawing, timing.file.path()); }, kRuns);
  // A form that takes 0.5 s is noted as 35 / 0.5 = 70 MB/s, however small its own file is.
  bench::note("graphics stream: write " + form.name, kPlainSize / 1e6 / timing.writing, "MB/s");
  bench::note("graphics stream: read " + form.name, kPlainSize / 1e6 / timing.reading, "MB/s");
  return timing;
}

constexpr int32_t kNamedViews = 200'000;

void writeNamedViews(os::PathView path) {
  VG_Stream_File file;
  file.set_compression_switch(true);
  open(file, path, VG_Stream_File::Write);
  for (int32_t view = 0; view < kNamedViews; ++view) {
    // Each name is different, from "view 0" to "view 199999". The copy skips names it already has,
    // so repeated names would leave it with less to do.
    const VG_Stream_String name(("view " + std::to_string(view)).c_str());
    bench::require(VG_Named_View({{0, 0}, {view, view}}, name).write(file) == VG_Result::Success,
                   "writing a named view");
  }
  bench::require(file.close() == VG_Result::Success, "closing the stream");
}

// Reads the stream, and with an output writes each view as a copy does: through the output's own
// definitions, which its views are synchronised against.
void readNamedViews(os::PathView path, VG_Stream_File* out) {
  VG_Stream_File in;
  open(in, path, VG_Stream_File::Read);
  VG_Result result;
  while (result == VG_Result::Success) {
    result = in.read_and_process_object();
    auto* view = dynamic_cast<VG_Named_View*>(in.current_object());
    // Objects that are not named views give a null pointer and are passed over. A failed read also
    // comes through here, and the loop condition then ends the loop.
    if (result != VG_Result::Success || !out || !view) continue;
    VG_Named_View_List& wanted = out->desired_drawing_state().change<VG_Named_View_List>();
    // A name that the output already defines is not written again. The lookup runs once per view
    // against a growing list, so its cost weighs directly on the copy's time.
    if (wanted.find_by_name(view->name())) continue;
    bench::require(wanted.add(*view) == VG_Result::Success, "keeping a named view");
    // Writes the view from the output's own list rather than the one just read. A failure replaces
    // the result, ends the loop and so fails the final check.
    result = wanted.last().write(*out);
  }
  bench::require(result == VG_Result::End_Of_Stream, "reading the named views");
}

void copyNamedViews(os::PathView from, os::PathView to) {
  VG_Stream_File out;
  out.set_merge_switch(false);
  open(out, to, VG_Stream_File::Write);
  readNamedViews(from, &out);
  bench::require(out.close() == VG_Result::Success, "closing the copy");
}

// The memory that `work` adds to what the process holds before it, freed memory given back first.
double memoryOf(const std::function<void()>& work) {
  // Without this, memory that earlier work freed but the heap still holds could be reused by
  // `work` and would be missing from the difference.
  malloc_trim(0);
  bench::resetPeak();
  const double before = bench::peakMegabytes();
  work();
  return bench::peakMegabytes() - before;
}

// A copy holds the input's definitions and the output's two lists of them, which share the names.
void measureNamedViews() {
  const os::TemporaryFile stream = os::TemporaryFile::create(u"g2d");
  const os::TemporaryFile copy = os::TemporaryFile::create(u"g2d");
  writeNamedViews(stream.path());
  const double readMemory = memoryOf([&] { readNamedViews(stream.path(), nullptr); });
  const double copyMemory = memoryOf([&] { copyNamedViews(stream.path(), copy.path()); });
  const double reading = bench::seconds([&] { readNamedViews(stream.path(), nullptr); }, kRuns);
  const double copying = bench::seconds([&] { copyNamedViews(stream.path(), copy.path()); }, kRuns);
  bench::report("graphics stream: copy / read of 200,000 named views", copying / reading, 2.5);
  bench::report("graphics stream: memory of that copy / read", copyMemory / readMemory, 2.5);
}

}  // namespace

int main() {
  measureNamedViews();
  Drawing drawing;
  const double memoryBefore = bench::peakMegabytes();
  const Timing plain = measure(drawing, {.name = "plain"});
  const Timing zlib = measure(drawing, {.name = "zlib", .compress = true});
  measure(drawing, {.name = "LZ", .target = 38, .compress = true});
  measure(drawing, {.name = "ASCII", .binary = false});
  bench::report("graphics stream: memory added by 35 MB", bench::peakMegabytes() - memoryBefore, 4,
                "MB");

  const std::vector<uint8_t> plainBytes = contents(plain.file.path());
  const std::vector<uint8_t> zlibBytes = contents(zlib.file.path());
  // Only the zlib data is inflated, from memory, whereas the figure it is compared with also
  // covers the file and the handling of each polyline.
  const double inflating = bench::seconds(
      [&] { bareInflate(VG_Bytes(zlibBytes).subspan(kHeaderAndMonikerSize)); }, kRuns);
  const double deflating = bench::seconds([&] { bareDeflate(plainBytes); }, kRuns);
  bench::report("graphics stream: read zlib / bare inflate", zlib.reading / inflating, 1.5);
  bench::report("graphics stream: write zlib / bare deflate", zlib.writing / deflating, 1.3);
}
