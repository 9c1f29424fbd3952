// Reading a sheet's viewport from its drawing-state file.

#include "host/application_services.h"
#include "host/key_value.h"
#include "markup/sheet_record.h"
#include "os/text.h"

namespace {

constexpr std::u16string_view kErrorLog = u"markup.err";

// The properties below "\viewport". A read that fails gives false and leaves the field alone.
class ViewportProperties {
 public:
  // Keeps a reference only, so the section has to outlive this object; `load` holds the file's
  // contents for as long as it reads.
  explicit ViewportProperties(const host::KeyValueSection& values) : values_(values) {}

  bool read(std::u16string_view name, bool& field) const {
    return store(values_.flag(key(name)), field);
  }
  bool read(std::u16string_view name, double& field) const {
    return store(values_.real(key(name)), field);
  }
  bool read(std::u16string_view name, int32_t& field) const {
    return store(values_.integer(key(name)), field);
  }
  // Keeps the low 16 bits.
  bool read(std::u16string_view name, int16_t& field) const {
    // The cast in `store` wraps around: 65537 arrives as 1 and 40000 as -25536.
    return store(values_.integer(key(name)), field);
  }
  bool read(std::u16string_view name, std::vector<uint8_t>& field) const {
    return store(values_.bytes(key(name)), field);
  }

  // Each element has a key of its own: element 1 of `vwdir` is read from
  // `\viewport\vwdir\1\value`. An element whose read fails keeps its earlier value, so the array
  // can end up part new and part old.
  void read(std::u16string_view name, std::array<double, 3>& elements) const {
    for (int index = 0; index < std::ssize(elements); ++index) {
      read(std::u16string(name) + u'\\' + os::toDecimal(index) + u"\\value", elements[index]);
    }
  }

 private:
  static std::u16string key(std::u16string_view name) {
    return std::u16string(u"\\viewport\\").append(name);
  }

  // `Value` is the type the section yields and `Field` that of the member, which may be narrower.
  template <class Value, class Field>
  static bool store(std::optional<Value> value, Field& field) {
    if (value) field = static_cast<Field>(std::move(*value));
    return value.has_value();
  }

  const host::KeyValueSection& values_;
};

// The results are ignored here, so a property that cannot be read keeps the value `data` already
// had and does not make the load fail.
void readView(const ViewportProperties& properties, CViewportData& data) {
  properties.read(u"IsInvisible", data.IsInvisible);
  properties.read(u"vwdir", data.vwdir);
  properties.read(u"target", data.target);
  properties.read(u"viewmode", data.viewmode);
  properties.read(u"windnumber", data.windnumber);
  properties.read(u"VIEWTWIST", data.VIEWTWIST);
  properties.read(u"lenslength", data.lenslength);
  properties.read(u"frontz", data.frontz);
  properties.read(u"backz", data.backz);
  properties.read(u"osdsize", data.osdsize);
  properties.read(u"osctry", data.osctry);
  properties.read(u"osctrx", data.osctrx);
  properties.read(u"wdsar", data.wdsar);
  properties.read(u"regentyp", data.regentyp);
  properties.read(u"shadePlot", data.shadePlot);
  properties.read(u"viewport_border_is_visible", data.viewport_border_is_visible);
  properties.read(u"IsRendered", data.IsRendered);
  properties.read(u"Is2DHidden", data.Is2DHidden);
}

// False when the file claims more layer bits than it holds.
bool readLayerBits(const ViewportProperties& properties, CViewportData& data) {
  properties.read(u"nvmaplen", data.nvmaplen);
  // Without layer bits there is nothing to check, and `nvlaybits` stays as it is. This also keeps
  // a negative count away from `resize`, where it would become a huge size.
  if (data.nvmaplen <= 0) return true;
  std::vector<uint8_t> bits;
  // The count is compared with the number of bytes. With `nvmaplen` at 3, a block of 5 bytes is
  // cut to 3, while a block of 2 fails the load.
  if (!properties.read(u"nvlaybits", bits) || std::ssize(bits) < data.nvmaplen) return false;
  bits.resize(data.nvmaplen);
  data.nvlaybits = std::move(bits);
  return true;
}

void readPlotPort(const ViewportProperties& properties, CViewportData& data) {
  bool complete = properties.read(u"llx", data.llx);
  // `&=` does not short-circuit as `&&` would, so the remaining values are still read after one
  // has failed.
  complete &= properties.read(u"lly", data.lly);
  complete &= properties.read(u"urx", data.urx);
  complete &= properties.read(u"ury", data.ury);
  bool stated = false;
  properties.read(u"has_plotport", stated);
  // Needs all four bounds and a flag that is set. With `ury` unreadable the result is false even
  // if the file states a plot port, and an unreadable flag counts as false.
  data.has_plotport = complete && stated;
}

}  // namespace

bool CViewportData::load(const std::u16string& file) {
  const auto contents = host::KeyValueFile::read(file);
  if (!contents) {
    host::appendToLog(kErrorLog, u"Cannot read the drawing state in " + file);
    return false;
  }
  const ViewportProperties properties(contents->top);
  // Without a handle nothing else is read, and no log entry is written.
  if (!properties.read(u"handle", handle)) return false;
  readView(properties, *this);
  if (!readLayerBits(properties, *this)) {
    host::appendToLog(kErrorLog, u"Layer bits are missing from the drawing state in " + file);
    return false;
  }
  readPlotPort(properties, *this);
  return true;
}

bool MxKvSheetRecord::readDrawingState(const std::u16string& file) {
  // A load that stops at the layer bits has already stored the file's handle. Resetting it keeps
  // the sheet from passing for one with a usable viewport, since the handle alone decides that in
  // the next line.
  if (!viewport.load(file)) viewport.handle = CViewportData::kNoViewport;
  return viewport.handle != CViewportData::kNoViewport;
}
