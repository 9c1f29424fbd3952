// Takes its input for a sequence of client calls on one stream file: settings changed before and
// after `open`, streams written, appended to and read again through the same file object, desired
// attributes, lists and named views changed, and objects of each kind written. After every `close`
// that answers Success the stream must read to its end, in Block_Read too when it has a directory,
// and hold at each drawable what the writer was asked for it. Anything else aborts.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "g2d/attributes/all.h"
#include "g2d/blocks/block_ref.h"
#include "g2d/definitions/named_view.h"
#include "g2d/drawables/all.h"
#include "g2d/metadata/informational.h"
#include "g2d/state/drawing_state.h"
#include "support/g2d/memory_file.h"

namespace {

using File = VG_Stream_File;
using Points = std::vector<VG_Logical_Point>;
using Seen = std::vector<std::string>;

constexpr int32_t kTargets[] = {20, 36, 40, 55, 400, 500, 599, 600, 601};
constexpr VG_RGBA32 kColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
const char* const kNames[] = {"a", "b", "Walls", "\xE9t\xE9"};
const char* const kTexts[] = {"a", "\xE9", "", "two words"};
constexpr int32_t kCodePages[] = {1252, 1251, 1253};
constexpr size_t kMaxCalls = 400;

[[noreturn]] void finding(const char* what, VG_Result result = {}) {
  std::fprintf(stderr, "finding: %s (%d)\n", what, static_cast<int>(result));
  std::abort();
}

// The calls, one byte or a few each; past the end every byte reads as 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return next_ >= size_; }
  uint8_t byte() { return next_ < size_ ? data_[next_++] : 0; }
  template <class T, size_t N>
  const T& pick(const T (&table)[N]) {
    return table[byte() % N];
  }
  VG_Logical_Point point() { return {static_cast<int8_t>(byte()), static_cast<int8_t>(byte())}; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t next_ = 0;
};

std::string text_of(const VG_Stream_String& text) {
  return text.form() == VG_Stream_String::Ascii ? std::string(text.ascii_view()) : "wide";
}

std::string point_text(VG_Logical_Point point) {
  return std::to_string(point.x) + "," + std::to_string(point.y);
}

// What a drawable is drawn with, by a state and the lists that give numbers their names. The
// writer's state is the desired one, which the stream must have established by then.
struct Look {
  VG_Drawing_State& state;
  std::string layer;
  std::string node;
  int32_t version;  // Of the stream: what older ones cannot carry is left out of the comparison.

  std::string common() const {
    const VG_RGBA32 rgba = state.get<VG_Color>().rgba();
    std::string text = "colour " + std::to_string(rgba.red) + " " + std::to_string(rgba.green) +
                       " " + std::to_string(rgba.blue) + " layer " + layer +
                       (state.get<VG_Visibility>().value() ? "" : " hidden");
    if (version >= VG_Version::kPackages) text += " node " + node;
    for (const VG_URL_Item& item : state.get<VG_URL>().items().items()) {
      text += " link " + text_of(item.address());
      if (version >= VG_Version::kUrlItems) text += " " + text_of(item.friendly_name());
    }
    const VG_View& view = state.get<VG_View>();
    if (view.is_named()) {
      text += " view " + text_of(view.name());
    } else {
      text += " box " + point_text(view.box().minimum) + " " + point_text(view.box().maximum);
    }
    return text;
  }
  // Only a segment and a contour set are drawn with the fill as it stands; other lines never fill.
  std::string of_lines(bool by_fill = false) const {
    return common() + " weight " + std::to_string(state.get<VG_Line_Weight>().weight()) +
           (by_fill && state.get<VG_Fill>().is_on() ? " filled" : "");
  }
  std::string of_markers() const {
    return common() + " size " + std::to_string(state.get<VG_Marker_Size>().value());
  }
  std::string of_text(const VG_Stream_String& text) const {
    std::string look =
        common() + " font " + text_of(state.get<VG_Font>().get<VG_Font_Option_Font_Name>());
    if (text.form() == VG_Stream_String::Ascii && !text.is_empty()) {
      look += " code page " + std::to_string(state.get<VG_Code_Page>().value());
    }
    return look;
  }
};

std::string segment(VG_Logical_Point a, VG_Logical_Point b) {
  std::string first = point_text(a);
  std::string second = point_text(b);
  if (second < first) std::swap(first, second);
  return first + "-" + second;
}

// Merging joins polylines at their ends and polymarkers into one, so a polyline counts as its
// segments and a polymarker as its points.
void describe(const VG_Object& object, const Look& look, Seen& seen) {
  switch (object.type_id()) {
    case VG_Type_Id::Polyline: {
      const VG_Points points = static_cast<const VG_Polyline&>(object).points();
      for (size_t i = 1; i < points.size(); ++i) {
        seen.push_back("line " + segment(points[i - 1], points[i]) + " " +
                       look.of_lines(points.size() == 2));
      }
      if (points.size() == 1) seen.push_back("dot " + point_text(points[0]) + look.of_lines());
      break;
    }
    case VG_Type_Id::Polymarker:
      for (VG_Logical_Point point : static_cast<const VG_Polymarker&>(object).points()) {
        seen.push_back("marker " + point_text(point) + " " + look.of_markers());
      }
      break;
    case VG_Type_Id::Polygon: {
      std::string text = "polygon";
      for (VG_Logical_Point point : static_cast<const VG_Polygon&>(object).points()) {
        text += " " + point_text(point);
      }
      seen.push_back(text + " " + look.common());
      break;
    }
    case VG_Type_Id::Text: {
      const auto& text = static_cast<const VG_Text&>(object);
      seen.push_back("text " + point_text(text.position()) + " " + text_of(text.text()) + " " +
                     look.of_text(text.text()));
      break;
    }
    case VG_Type_Id::Contour_Set: {
      const auto& contours = static_cast<const VG_Contour_Set&>(object);
      std::string text = "contours";
      for (const int32_t count : contours.point_counts()) text += " " + std::to_string(count);
      for (VG_Logical_Point point : contours.points()) text += " " + point_text(point);
      seen.push_back(text + " " + look.of_lines(true));
      break;
    }
    case VG_Type_Id::Outline_Ellipse:
      seen.push_back("ellipse " +
                     point_text(static_cast<const VG_Ellipse&>(object).shape().center) + " " +
                     look.of_lines());
      break;
    case VG_Type_Id::Title:
      seen.push_back("title " + text_of(static_cast<const VG_Title&>(object).text()));
      break;
    default:
      break;
  }
}

template <class Entry>
std::string name_in(Entry* entry) {
  return entry ? text_of(entry->name()) : "?";
}

bool has_directory(int32_t version) {
  return version >= VG_Version::kBlocks && version < VG_Version::kPackages;
}

// The client and what it has asked of the stream so far.
class Client {
 public:
  void run(Input& input) {
    for (size_t calls = 0; calls < kMaxCalls && !input.done(); ++calls) call(input);
    close_stream();
    if (out_.file.mode() != File::Closed || open_ != File::Closed) {
      out_.file.set_target_version(VG_Version::kBlocks);
      close_stream();
    }
  }

 private:
  void call(Input& input) {
    File& file = out_.file;
    VG_Drawing_State& desired = file.desired_drawing_state();
    switch (input.byte() % 31) {
      case 0:
        file.set_target_version(input.pick(kTargets));
        break;
      case 1:
        file.set_binary_switch(input.byte() & 1);
        break;
      case 2:
        file.set_compression_switch(input.byte() & 1);
        break;
      case 3:
        file.set_merge_switch(input.byte() & 1);
        break;
      case 4:
        file.set_transform_switch(input.byte() & 1);
        file.transform() = {.translation = input.point(),
                            .scale_x = 1.0 + input.byte() % 3,
                            .rotation = 90 * (input.byte() % 4)};
        break;
      case 5:
        open_stream(File::Write);
        break;
      case 6:
        open_stream(File::Block_Write);
        break;
      case 7:
        open_stream(File::Block_Append);
        break;
      case 8:
        close_stream();
        break;
      case 9:
        desired.change<VG_Color>() = VG_Color(input.pick(kColors));
        break;
      case 10:
        desired.change<VG_Line_Weight>() = VG_Line_Weight(input.byte() % 4);
        break;
      case 11:
        desired.change<VG_Layer>() = VG_Layer(input.byte() % 3, input.pick(kNames));
        break;
      case 12: {
        VG_URL url;
        if (input.byte() % 4 != 0) {
          (void)url.add_item(input.byte() % 3, input.pick(kNames), input.pick(kNames));
        }
        desired.change<VG_URL>() = url;
        break;
      }
      case 13:
        desired.change<VG_Code_Page>() = VG_Code_Page(input.pick(kCodePages));
        break;
      case 14:
        define_view(input.byte() % std::size(kNames));
        break;
      case 15: {
        const uint8_t choice = input.byte();
        if (choice % 2 == 0) {
          // A box is written with its corners in order.
          const VG_Logical_Point a = input.point();
          const VG_Logical_Point b = input.point();
          desired.change<VG_View>() = VG_View(
              {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        } else if (views_.size() > 0) {
          desired.change<VG_View>() = VG_View(kNames[views_[choice / 2 % views_.size()]]);
        }
        break;
      }
      case 16: {
        Points points = {input.point(), input.point()};
        if (input.byte() & 1) points.push_back(input.point());
        write(VG_Polyline(points));
        break;
      }
      case 17:
        write(VG_Polygon(Points{input.point(), input.point(), input.point()}));
        break;
      case 18:
        write(VG_Polymarker(Points{input.point(), input.point()}));
        break;
      case 19:
        write(VG_Text(input.point(), input.pick(kTexts)));
        break;
      case 20: {
        VG_Ellipse_Shape shape;
        shape.center = input.point();
        shape.major = 1 + input.byte() % 9;
        shape.minor = 1 + input.byte() % 9;
        write(VG_Outline_Ellipse(shape));
        break;
      }
      case 21:
        write(VG_Title(input.pick(kNames)));
        break;
      case 22:
        write(VG_BlockRef());
        break;
      case 23:
        desired.change<VG_Object_Node>() = VG_Object_Node(input.byte() % 3, input.pick(kNames));
        break;
      case 24: {
        const uint8_t index = input.byte() % 3;
        (void)desired.get<VG_URL_List>().add({input.pick(kNames), index, input.pick(kNames)});
        break;
      }
      case 25:
        read_again(input.byte() % 2 ? File::Block_Read : File::Read);
        break;
      case 26:
        desired.change<VG_Fill>() = VG_Fill(input.byte() & 1);
        break;
      case 27:
        desired.change<VG_Visibility>() = VG_Visibility(input.byte() & 1);
        break;
      case 28:
        desired.change<VG_Marker_Size>() = VG_Marker_Size(input.byte() % 4);
        break;
      case 29:
        desired.change<VG_Font>().set<VG_Font_Option_Font_Name>(input.pick(kNames));
        break;
      case 30: {
        const Points points = {input.point(), input.point(), input.point()};
        write(VG_Contour_Set(input.byte() & 1 ? VG_Vector<int32_t>{1, 2} : VG_Vector<int32_t>{3},
                             points));
        break;
      }
    }
  }

  // A name keeps one box, as a reader keeps the first definition of it.
  void define_view(size_t name) {
    if (std::ranges::find(views_, name) != views_.end()) return;
    const auto corner = static_cast<int32_t>(name);
    if (out_.file.desired_drawing_state().get<VG_Named_View_List>().add(
            {{{corner, corner}, {corner + 5, corner + 5}}, kNames[name]}) == VG_Result::Success) {
      views_.push_back(name);
    }
  }

  Look writers_look() {
    File& file = out_.file;
    VG_Drawing_State& desired = file.desired_drawing_state();
    const auto& layer = desired.get<VG_Layer>();
    const auto& node = desired.get<VG_Object_Node>();
    return {desired, layer.number() < 0 ? "?" : text_of(layer.name()),
            node.number() < 0 ? "?" : text_of(node.name()), version_};
  }

  template <class Object>
  void write(Object object) {
    if (open_ == File::Closed) return;
    File& file = out_.file;
    if (file.transform_switch()) transformed_ = true;
    const Look look = writers_look();
    const Object asked = object;
    const VG_Result result = object.write(file);
    if (result != VG_Result::Success) {
      // A refused object may have taken desired attributes with it unwritten.
      faithful_ = false;
      return;
    }
    if constexpr (std::is_base_of_v<VG_Point_Set_Drawable, Object>) {
      Object moved = asked;
      if (file.transform_switch()) moved = transformed_copy(asked, file);
      describe(moved, look, expected_);
    } else if constexpr (std::is_same_v<Object, VG_Text>) {
      describe(VG_Text(file.transformed(asked.position()), asked.text()), look, expected_);
    } else if constexpr (std::is_same_v<Object, VG_Contour_Set>) {
      Points points;
      for (VG_Logical_Point point : asked.points()) points.push_back(file.transformed(point));
      describe(VG_Contour_Set(asked.point_counts(), points), look, expected_);
    } else if constexpr (std::is_same_v<Object, VG_Outline_Ellipse>) {
      VG_Ellipse_Shape shape = asked.shape();
      shape.center = file.transformed(shape.center);
      describe(VG_Outline_Ellipse(shape), look, expected_);
    } else {
      describe(asked, look, expected_);
    }
  }

  template <class Object>
  static Object transformed_copy(const Object& object, File& file) {
    Points points;
    for (VG_Logical_Point point : object.points()) points.push_back(file.transformed(point));
    return Object(points);
  }

  void open_stream(File::Mode mode) {
    if (open_ != File::Closed) {
      if (out_.open(mode) != VG_Result::Already_Open) finding("a second open");
      return;
    }
    const std::string before = out_.bytes;
    const bool appending = mode == File::Block_Append;
    // Blocks are read and appended only by a file whose target has them.
    const bool takes_blocks =
        whole_ && has_directory(version_) && out_.file.target_setting() >= VG_Version::kBlocks;
    if (const VG_Result result = out_.open(mode); result != VG_Result::Success) {
      if (appending && out_.bytes != before) finding("a refused append changed the stream", result);
      if (appending && takes_blocks) finding("an append refused", result);
      return;
    }
    open_ = mode;
    if (!appending) {
      expected_.clear();
      version_ = out_.file.target_version();
      transformed_ = false;
      faithful_ = true;
    } else if (!whole_) {
      faithful_ = false;
    }
    whole_ = false;
  }

  void close_stream() {
    if (open_ == File::Closed) return;
    const VG_Result result = out_.file.close();
    if (result == VG_Result::Version_Too_Low) return;
    const File::Mode mode = open_;
    open_ = File::Closed;
    whole_ = result == VG_Result::Success;
    if (!whole_) return;
    check(File::Read);
    // A block stream begun below the version of blocks ends with a directory all the same, once
    // the target is raised.
    const bool begun_low = mode == File::Block_Write && version_ < VG_Version::kBlocks;
    if (mode != File::Write && (has_directory(version_) || begun_low)) check(File::Block_Read);
  }

  // Reads the stream back with a file object of its own.
  void check(File::Mode mode) {
    support::MemoryFile in(out_.bytes);
    Seen seen;
    for (const VG_Type_Id type :
         {VG_Type_Id::Polyline, VG_Type_Id::Polymarker, VG_Type_Id::Polygon, VG_Type_Id::Text,
          VG_Type_Id::Outline_Ellipse, VG_Type_Id::Title, VG_Type_Id::Contour_Set}) {
      in.file.set_action(type, [&](VG_Object& object, File& file) {
        VG_Drawing_State& state = file.current_drawing_state();
        const Look look{state, name_in(file.layers().find(state.get<VG_Layer>().number())),
                        name_in(file.object_nodes().find(state.get<VG_Object_Node>().number())),
                        version_};
        describe(object, look, seen);
        return object.apply(file);
      });
    }
    if (const VG_Result result = in.open(mode); result != VG_Result::Success) {
      finding("a stream closed Success does not open", result);
    }
    if (const VG_Result result = in.processAll(); result != VG_Result::End_Of_Stream) {
      finding("a stream closed Success is refused", result);
    }
    if (mode != File::Read) return;
    Seen expected = expected_;
    if (transformed_) {
      // The box of a view goes through the transform in a way of its own.
      const auto boxless = [](Seen texts) {
        static const std::regex box(" box [-0-9,]+ [-0-9,]+");
        for (std::string& text : texts) text = std::regex_replace(text, box, "");
        return texts;
      };
      expected = boxless(expected);
      seen = boxless(seen);
    }
    if (!faithful_) {
      // Only what does not hang on attributes can be compared.
      const auto bare = [](Seen texts) {
        for (std::string& text : texts) text = text.substr(0, text.find(" colour"));
        return texts;
      };
      expected = bare(expected);
      seen = bare(seen);
    }
    std::ranges::sort(expected);
    std::ranges::sort(seen);
    if (seen != expected) {
      for (const std::string& text : expected) std::fprintf(stderr, "asked %s\n", text.c_str());
      for (const std::string& text : seen) std::fprintf(stderr, "read  %s\n", text.c_str());
      finding("a stream closed Success reads otherwise than it was asked");
    }
  }

  // With the file object that writes, as a client that looks at what it wrote.
  void read_again(File::Mode mode) {
    if (open_ != File::Closed) return;
    const bool readable =
        whole_ && (mode == File::Read ||
                   (has_directory(version_) && out_.file.target_setting() >= VG_Version::kBlocks));
    const std::string before = out_.bytes;
    const VG_Result opened = out_.open(mode);
    if (opened == VG_Result::Success) {
      const VG_Result end = out_.processAll();
      if (readable && end != VG_Result::End_Of_Stream) finding("a second reading is refused", end);
    } else if (readable) {
      finding("a second reading does not open", opened);
    }
    if (out_.file.close() != VG_Result::Success && opened == VG_Result::Success) {
      finding("a reading does not close");
    }
    if (out_.bytes != before) finding("a reading changed the stream");
  }

  support::MemoryFile out_;
  File::Mode open_ = File::Closed;
  int32_t version_ = 0;       // Of the stream open or closed last.
  bool whole_ = false;        // The last stream closed Success.
  bool transformed_ = false;  // Some object of the stream went through the transform.
  bool faithful_ = true;      // No write was refused, so the desired state is all in the stream.
  Seen expected_;
  std::vector<size_t> views_;  // Names that have a definition in the desired list.
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input(data, size);
  Client().run(input);
  return 0;
}
