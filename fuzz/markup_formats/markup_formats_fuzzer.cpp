// Feeds bytes to every reader of a text that the manager meets: object definitions, sheet lists,
// drawings, drawing states and the registry. Beyond crashes, it checks that what was read is
// written as something that reads the same.

#include <cstdint>
#include <cstdlib>

#include "host/database.h"
#include "host/key_value.h"
#include "host/registry.h"
#include "host/sheet_list.h"
#include "markup/iso_time.h"
#include "markup/object_definition.h"
#include "markup/viewport_data.h"
#include "modules/package_server/definitions/object_definitions.h"
#include "support/host/test_host.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// A text that the parser refuses ends here: the round trip is checked only for what it accepted.
void readAsObjectDefinition(std::string_view text) {
  const auto instances = package_server::parseObjectDefinition(text);
  if (!instances) return;
  std::vector<MxKvMarkupRecord> markups;
  for (const host::ObjectInstance& instance : *instances) {
    MxKvMarkupRecord& markup = markups.emplace_back();
    // An absent id or node list becomes empty text here. The checks below compare an optional with
    // that text, so the second parse must give a present, empty value, not an absent one.
    markup.instanceId = instance.id.value_or(u"");
    markup.nodes = instance.nodes.value_or(u"");
    for (const auto& [name, value] : instance.properties) markup.setProperty(name, value);
    std::u16string shown;
    // The result is dropped: the call only runs the time conversion on whatever `created` holds
    // once the properties are set.
    isoTimeDisplayText(markup.created, shown);
  }

  // The counts must agree before the loop, which uses one index for both lists.
  const auto again = package_server::parseObjectDefinition(objectDefinitionText(markups));
  check(again && again->size() == markups.size());
  for (size_t index = 0; index < markups.size(); ++index) {
    check((*again)[index].id == markups[index].instanceId);
    check((*again)[index].nodes == markups[index].nodes);
  }
}

void readAsHostFile(std::string_view text) {
  const auto file = host::KeyValueFile::parse(text);
  if (!file) return;
  // A refused second parse fails this too, since an empty optional never equals one that holds a
  // file.
  check(host::KeyValueFile::parse(file->toText()) == file);

  MxPlLSQData list, again;
  if (list.parse(text)) check(again.parse(list.toText()) && again.toText() == list.toText());
  MxDbDatabase::parse(text);

  // Made once, by the first input that gets this far, and kept for the later ones, which write
  // under the same name.
  static const support::TestHost host;
  const std::u16string path = host.files.write(u"input", text);
  CViewportData().load(path);
  const host::Registry registry(path);
  // front() needs at least one section.
  if (file->sections.empty()) return;
  const std::u16string& key = file->sections.front().name;
  for (const std::u16string& name : registry.valueNames(key)) {
    registry.readText(key, name);
    registry.readNumber(key, name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  readAsObjectDefinition(text);
  readAsHostFile(text);
  return 0;
}
