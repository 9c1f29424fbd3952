#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/reactor_list.h"

class MxDbDatabase;

class MxEditorReactor {
 public:
  virtual ~MxEditorReactor() = default;
  // The database of a document is about to be destroyed.
  virtual void onDatabaseGoing(MxDbDatabase& database) = 0;
  virtual void onVariableChanged(std::u16string_view name) = 0;
  // Another layout of the working database has become the active one.
  virtual void onLayoutSwitched() = 0;
};

using MxEditor = host::ReactorList<MxEditorReactor>;
MxEditor& mxEditor();

// The names of the system variables. Case does not matter.
namespace host::variable {
// Set through mxedSetVar. The user may set "FILEDIA" at the command line; the others are the
// host's own.
constexpr std::u16string_view kCleanScreen = u"CleanScreenState";
constexpr std::u16string_view kFileDialogs = u"FILEDIA";
constexpr std::u16string_view kPaletteState = u"MSMSTATE";
constexpr std::u16string_view kSingleDocument = u"SDI";
// Kept by the command stack while a command runs, apart from the bits of "CMDACTIVE" that the user
// may set (host::command_active).
constexpr std::u16string_view kCommandActive = u"CMDACTIVE";
constexpr std::u16string_view kCommandNames = u"CMDNAMES";
// Read from the active layout; they cannot be set.
constexpr std::u16string_view kCurrentViewport = u"CVPORT";
constexpr std::u16string_view kTileMode = u"TILEMODE";
}  // namespace host::variable

// The bits of "CMDACTIVE".
namespace host::command_active {
// A command runs. The command stack keeps this bit.
constexpr int16_t kCommand = 1;
// A script or a program drives the command line, so modules ask there and open no dialogs. The
// user sets these bits.
constexpr int16_t kScript = 4;
constexpr int16_t kProgram = 32;
}  // namespace host::command_active

// The value of a numeric variable; nothing for an unknown name.
std::optional<int16_t> mxedGetVar(std::u16string_view name);
// The value of a text variable; empty for an unknown name.
std::u16string mxedGetTextVar(std::u16string_view name);
// False for an unknown name. The editor's reactors hear of every change.
bool mxedSetVar(std::u16string_view name, int16_t value);
bool mxedSetVar(std::u16string_view name, std::u16string_view value);

// Records in "MSMSTATE" whether the markup palette is shown (1) or not (0).
void ZURSetState(int state);

// Whether the user has asked not to see a warning again. `warning` is one bit. The choice is kept
// in the current profile.
bool mxedGetHideWarningDialogs(uint32_t warning);
void mxedSetHideWarningDialogs(uint32_t warning, bool hide);
