#include "host/editor.h"

#include "host/session_state.h"
#include "os/text.h"

namespace {

constexpr std::u16string_view kWarningsKey = u"General";
constexpr std::u16string_view kHiddenWarnings = u"HideWarningDialogs";

template <class Variables, class Value>
bool setVariable(Variables& variables, std::u16string_view name, Value value) {
  const auto variable = variables.find(os::toUpper(name));
  if (variable == variables.end()) return false;
  if (variable->second != value) {
    variable->second = value;
    mxEditor().notify(&MxEditorReactor::onVariableChanged, name);
  }
  return true;
}

uint32_t hiddenWarnings() {
  const auto key = host::profileKey(kWarningsKey);
  return key ? host::registry().readNumber(*key, kHiddenWarnings).value_or(0) : 0;
}

}  // namespace

std::optional<int16_t> mxedGetVar(std::u16string_view name) {
  const MxDbDatabase* database = host::workingDatabase();
  if (os::equalsIgnoreCase(name, host::variable::kTileMode)) {
    return !database || database->activeLayout().isModel();
  }
  if (os::equalsIgnoreCase(name, host::variable::kCurrentViewport)) {
    return database ? database->activeLayout().currentViewport : MxDbLayout::kFirstModelViewport;
  }
  const auto& variables = host::state().numberVariables;
  const auto variable = variables.find(os::toUpper(name));
  return variable == variables.end() ? std::nullopt : std::optional(variable->second);
}

std::u16string mxedGetTextVar(std::u16string_view name) {
  const auto& variables = host::state().textVariables;
  const auto variable = variables.find(os::toUpper(name));
  return variable == variables.end() ? u"" : variable->second;
}

bool mxedSetVar(std::u16string_view name, int16_t value) {
  return setVariable(host::state().numberVariables, name, value);
}

bool mxedSetVar(std::u16string_view name, std::u16string_view value) {
  return setVariable(host::state().textVariables, name, value);
}

void ZURSetState(int state) { mxedSetVar(host::variable::kPaletteState, state != 0); }

bool mxedGetHideWarningDialogs(uint32_t warning) { return (hiddenWarnings() & warning) != 0; }

void mxedSetHideWarningDialogs(uint32_t warning, bool hide) {
  const auto key = host::profileKey(kWarningsKey);
  if (!key || hide == mxedGetHideWarningDialogs(warning)) return;
  host::registry().writeNumber(*key, kHiddenWarnings, hiddenWarnings() ^ warning);
}
