// Reads the input as each of the host's text formats. What is written must read back the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "host/database.h"
#include "host/key_value.h"
#include "host/sheet_list.h"
#include "markup/iso_time.h"
#include "markup/viewport_data.h"
#include "os/temporary.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void readAsDrawingState(std::string_view text) {
  const auto state = os::TemporaryFile::create(u"state");
  require(os::File(state.path(), os::OpenMode::Update).write(text));
  CViewportData viewport;
  if (viewport.load(state.path()) && viewport.nvmaplen > 0) {
    require(std::ssize(viewport.nvlaybits) == viewport.nvmaplen);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No log folder can be made there.
  return setenv("XDG_STATE_HOME", "/dev/null", true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The lenient reading keeps every line that it cannot read, and every value whose bytes are no
  // text, and they stay so once written. Where it keeps none, the strict reading gives the same
  // file; where the strict reading gives nothing, it stays unreadable once written.
  const auto kept = host::KeyValueFile::parseKeepingEveryLine(text);
  require(host::KeyValueFile::parseKeepingEveryLine(kept.toText()) == kept);
  const auto file = host::KeyValueFile::parse(text);
  const auto keptAny = [](const host::KeyValueSection& section) {
    return !section.keptLines.empty() || !section.keptHeading.empty();
  };
  if (!keptAny(kept.top) && std::ranges::none_of(kept.sections, keptAny)) require(file == kept);
  if (!file) require(!host::KeyValueFile::parse(kept.toText()));
  if (!file) return 0;
  require(host::KeyValueFile::parse(file->toText()) == file);

  if (MxPlLSQData list, again; list.parse(text)) {
    require(again.parse(list.toText()) && again.toText() == list.toText());
  }
  if (const auto drawing = MxDbDatabase::parse(text)) require(drawing->activeLayout().isModel());
  readAsDrawingState(text);

  std::u16string display;
  isoTimeDisplayText(file->top.text(u"time").value_or(u""), display);
  return 0;
}
