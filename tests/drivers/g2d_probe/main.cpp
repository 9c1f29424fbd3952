// Drives the graphics toolkit from the command line. It exits 0 when the stream was read to its
// end object (and a copy was written whole), else 1.

#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

#include "g2d/attributes/background.h"
#include "g2d/definitions/named_view.h"
#include "g2d/drawables/all.h"
#include "g2d/images/image.h"
#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"
#include "g2d/state/drawing_state.h"
#include "g2d/values/catch_result.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

using Arguments = std::span<const std::string_view>;
using Visitor = std::function<VG_Result(VG_Object&, VG_Stream_File&)>;

int usage() {
  std::cerr << "usage: g2d-probe list FILE\n"
               "       g2d-probe count FILE\n"
               "       g2d-probe copy IN OUT [--ascii] [--compress] [--target N]\n";
  return 1;
}

int finish(VG_Result result) {
  std::cout << "result " << result << std::endl;
  return result == VG_Result::End_Of_Stream && std::cout ? 0 : 1;
}

VG_Result open(VG_Stream_File& file, std::string_view path, VG_Stream_File::Mode mode) {
  file.file_name() = VG_Stream_String(path);
  file.set_mode(mode);
  return file.open();
}

// Reads, processes and visits each object. A failure thrown on the way, exhausted memory among
// them, is answered like one returned.
VG_Result scan(VG_Stream_File& file, const Visitor& visit) {
  return vg_catch_result([&]() -> VG_Result {
    for (;;) {
      VG_Result result = VG_Result::Waiting_For_Data;
      while (result == VG_Result::Waiting_For_Data) result = file.read_object();
      VG_TRY(result);
      result = file.current_object()->process(file);
      VG_TRY(visit(*file.current_object(), file));
      VG_TRY(result);
    }
  });
}

VG_Result scan(std::string_view path, const Visitor& visit) {
  VG_Stream_File file;
  VG_TRY(open(file, path, VG_Stream_File::Read));
  return scan(file, visit);
}

VG_Points points_of(const VG_Object& object) {
  if (const auto* set = dynamic_cast<const VG_Point_Set_Drawable*>(&object)) return set->points();
  if (const auto* set = dynamic_cast<const VG_Gouraud_Drawable*>(&object)) return set->points();
  return {};
}

int list(std::string_view path) {
  return finish(scan(path, [](VG_Object& object, VG_Stream_File&) {
    std::cout << class_of(object.type_id()).name;
    for (VG_Logical_Point point : points_of(object)) std::cout << ' ' << point.x << ',' << point.y;
    std::cout << '\n';
    return VG_Result::Success;
  }));
}

int count(std::string_view path) {
  size_t objects = 0;
  const VG_Result result = scan(path, [&](VG_Object&, VG_Stream_File&) {
    ++objects;
    return VG_Result::Success;
  });
  std::cout << "objects " << objects << '\n';
  return finish(result);
}

// Streams of different versions begin with different colour maps, so an index may change meaning.
VG_Color without_stale_index(const VG_Color& color, VG_Stream_File& out) {
  const VG_Color_Map& map = out.current_drawing_state().get<VG_Color_Map>();
  const bool stale = color.has_index() && color.index() < map.size() &&
                     map.entries()[color.index()] != color.rgba();
  return stale ? VG_Color(color.rgba()) : color;
}

bool is_indexed_image(const VG_Object& object) {
  const auto* image = dynamic_cast<const VG_Image*>(&object);
  return image && image->value().format == VG_Image_Format::Indexed;
}

// What the input has established, which may be more than its last object said, becomes what the
// output wants.
VG_Result copy_attribute(VG_Type_Id type, VG_Stream_File& in, VG_Stream_File& out) {
  const bool is_obsolete = type == VG_Type_Id::BlockRef || type == VG_Type_Id::Inked_Area;
  if (is_obsolete && out.target_version() >= VG_Version::kPackages) return VG_Result::Success;
  VG_Drawing_State& desired = out.desired_drawing_state();
  desired.change(type).assign(in.current_drawing_state().change(type));
  if (type == VG_Type_Id::Color) {
    desired.change<VG_Color>() = without_stale_index(desired.get<VG_Color>(), out);
  } else if (type == VG_Type_Id::Background) {
    desired.change<VG_Background>() =
        VG_Background(without_stale_index(desired.get<VG_Background>().value(), out));
  }
  // The font with which an old target begins is not due before the first text.
  return desired.sync(out, type == VG_Type_Id::Font ? UINT32_MAX : ~VG_Attribute_Bit::kFont);
}

// The output's own definitions are what its views are synchronised against.
VG_Result copy_named_view(VG_Named_View& view, VG_Stream_File& out) {
  VG_Named_View_List& wanted = out.desired_drawing_state().change<VG_Named_View_List>();
  if (!wanted.find_by_name(view.name())) {
    VG_TRY(wanted.add(view));
    return wanted.last().write(out);
  }
  // A reader keeps the first definition of a name, so the input's reader took nothing from this
  // one, and the output could not send it.
  return view.redefines(out) ? VG_Result() : view.write(out);
}

VG_Result copy_structure(VG_Object& object, VG_Stream_File& in, VG_Stream_File& out) {
  switch (object.type_id()) {
    case VG_Type_Id::KWX_Header:
    case VG_Type_Id::Directory:
    case VG_Type_Id::End_Of_KWX:
      return VG_Result::Success;  // The output frames itself.
    case VG_Type_Id::Group_Begin:
    case VG_Type_Id::Group_End:
      // From version 6.00 on, the node that the group made current says it.
      if (out.target_version() >= VG_Version::kPackages) {
        return copy_attribute(VG_Type_Id::Object_Node, in, out);
      }
      return object.write(out);
    default:
      return object.write(out);
  }
}

// Whatever the output cannot carry fails the copy.
VG_Result copy_object(VG_Object& object, VG_Stream_File& in, VG_Stream_File& out) {
  switch (object.object_kind()) {
    case Attribute_Kind:
      if (object.type_id() == VG_Type_Id::Projection) return object.write(out);  // It has no state.
      return copy_attribute(object.type_id(), in, out);
    case Drawable_Kind:
      if (is_indexed_image(object)) VG_TRY(copy_attribute(VG_Type_Id::Color_Map, in, out));
      // The writer places its own origins.
      return object.type_id() == VG_Type_Id::Origin ? VG_Result() : object.write(out);
    case Definition_Kind:
      if (auto* view = dynamic_cast<VG_Named_View*>(&object)) return copy_named_view(*view, out);
      return object.write(out);
    case Informational_Kind:
    case Unknown_Kind:
      return object.write(out);
    case Structure_Kind:
      return copy_structure(object, in, out);
    case Compression_Kind:
      return VG_Result::Success;  // The output compresses as its switch says.
    default:
      return VG_Result::Internal_Error;
  }
}

bool apply_options(Arguments options, VG_Stream_File& out) {
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] == "--ascii") {
      out.set_binary_switch(false);
    } else if (options[i] == "--compress") {
      out.set_compression_switch(true);
    } else if (options[i] == "--target" && ++i < options.size()) {
      const char* end = options[i].data() + options[i].size();
      int32_t version = -1;
      if (std::from_chars(options[i].data(), end, version).ptr != end) return false;
      if (version < 0 || version > 9999) return false;
      out.set_target_version(version);
    } else {
      return false;
    }
  }
  return true;
}

VG_Result copy_stream(std::string_view from, std::string_view to, VG_Stream_File& out) {
  if (os::isSameFile(os::toUtf16(from), os::toUtf16(to))) return VG_Result::Usage_Error;
  VG_Stream_File in;
  VG_TRY(open(in, from, VG_Stream_File::Read));
  VG_TRY(open(out, to, VG_Stream_File::Write));
  const VG_Result result =
      scan(in, [&](VG_Object& object, VG_Stream_File&) { return copy_object(object, in, out); });
  VG_TRY(out.close());
  return result;
}

int copy(std::string_view from, std::string_view to, Arguments options) {
  VG_Stream_File out;
  out.set_merge_switch(false);
  return apply_options(options, out) ? finish(copy_stream(from, to, out)) : usage();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "list") return list(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == "count") return count(arguments[1]);
  if (arguments.size() >= 3 && arguments[0] == "copy") {
    return copy(arguments[1], arguments[2], Arguments(arguments).subspan(3));
  }
  return usage();
}
