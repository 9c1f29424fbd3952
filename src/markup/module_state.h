#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/resources.h"
#include "markup/palette_window.h"
#include "os/file.h"
#include "os/file_system.h"
#include "os/library.h"

class MxKvDatabaseReactor;
class MxKvDocManagerReactor;
class MxKvEditorReactor;
class MxKvMarkupManager;

// Whose picture the preview file holds. Another package may come to lie under the same path.
struct PreviewKey {
  std::u16string package;
  std::optional<os::FileInfo> packageFile;
  std::u16string sheet;

  bool operator==(const PreviewKey&) const = default;
};

// The one preview file, and whose picture it holds. The file goes with the cache.
class PreviewCache {
 public:
  PreviewCache() = default;
  PreviewCache(const PreviewCache&) = delete;
  PreviewCache& operator=(const PreviewCache&) = delete;
  ~PreviewCache() { clear(); }

  const std::u16string& previewFile() const { return previewFile_; }
  bool holds(const PreviewKey& key) const;
  // `write` fills the new preview file. Whatever it leaves half written, even when it throws, is
  // removed, so that no file stands for a picture that it holds only in part.
  bool store(const PreviewKey& key, const std::function<bool(os::File&)>& write);

 private:
  void clear();

  std::u16string previewFile_;
  PreviewKey key_;
};

// Where the last package keeps its thumbnails, so that another sheet of it costs no parsing.
struct ThumbnailIndex {
  std::u16string path;
  std::u16string password;
  std::optional<os::FileInfo> file;
  std::unordered_map<std::u16string, std::u16string> hrefs;  // By sheet name.
};

// All that the module keeps between the host's calls, in one object. It is made when the library
// is attached (or on first use, for the parts of the module driven without attaching it) and
// deleted when the library is detached, so that a module loaded again starts afresh. It is reached
// through a plain pointer: an exit that skips the unloading destroys nothing of it, since the
// palette, the reactors and the overlays would tell a host that may have gone already.
// Everything runs on the host's user-interface thread.
struct ModuleState {
  ModuleState();
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;
  // Destroys what the unloading has left: the palette and the manager first, as the unloading
  // does, and the resource module last.
  ~ModuleState();

  // Loaded at attach; `resources` is null while it is not.
  os::Library resourceModule;
  const host::Resources* resources = nullptr;

  PaletteFactory paletteFactory;
  std::unique_ptr<MxKvEditorReactor> editorReactor;
  std::unique_ptr<MxKvDocManagerReactor> docManagerReactor;
  std::unique_ptr<MxKvDatabaseReactor> databaseReactor;
  bool coreModuleLoadedHere = false;

  PreviewCache preview;
  ThumbnailIndex thumbnails;

  // Made on first use and deleted at unload, by destroyPaletteAndManager. The manager is owned,
  // but held plainly, since what its destruction calls may still ask for it.
  std::unique_ptr<PaletteWindow> paletteSet;
  MxKvMarkupManager* manager = nullptr;
};

// The state, made if there is none.
ModuleState& moduleState();
// Deletes the state; the next moduleState() makes a new one.
void destroyModuleState();
