#include "host/commands.h"

#include <algorithm>

#include "host/command_line.h"
#include "host/editor.h"
#include "os/text.h"

using Mrdx::ErrorStatus;

// Marks a command as running while it lives.
class MxEdCommandStack::Activity {
 public:
  Activity(MxEdCommandStack& stack, std::u16string_view name)
      : stack_(stack), before_(mxedGetVar(host::variable::kCommandActive).value_or(0)) {
    stack_.running_ = true;
    mxedSetVar(host::variable::kCommandNames, name);
    mxedSetVar(host::variable::kCommandActive, before_ | kOrdinaryCommand);
  }

  ~Activity() {
    mxedSetVar(host::variable::kCommandActive, before_);
    mxedSetVar(host::variable::kCommandNames, u"");
    stack_.running_ = false;
  }

 private:
  static constexpr int16_t kOrdinaryCommand = 1;

  MxEdCommandStack& stack_;
  int16_t before_;
};

ErrorStatus MxEdCommandStack::addCommand(Command command) {
  const bool taken = std::ranges::any_of(commands_, [&](const Command& other) {
    return os::equalsIgnoreCase(other.globalName, command.globalName);
  });
  if (taken) return ErrorStatus::AlreadyInUse;
  commands_.push_back(std::move(command));
  return ErrorStatus::Ok;
}

void MxEdCommandStack::removeGroup(std::u16string_view group) {
  std::erase_if(commands_,
                [&](const Command& command) { return os::equalsIgnoreCase(command.group, group); });
}

ErrorStatus MxEdCommandStack::execute(std::u16string_view name) {
  name = os::trim(name);
  const auto found = std::ranges::find_if(commands_, [&](const Command& command) {
    return os::equalsIgnoreCase(command.globalName, name) ||
           os::equalsIgnoreCase(command.localName, name);
  });
  if (found == commands_.end()) {
    mxutPrintf(u"Unknown command \"" + std::u16string(name) + u"\".");
    return ErrorStatus::NotFound;
  }
  if (running_) {
    mxutPrintf(u"Finish or cancel " + mxedGetTextVar(host::variable::kCommandNames) + u" first.");
    return ErrorStatus::AlreadyInUse;
  }

  // The handler may change the list of commands.
  const Command command = *found;
  const Activity activity(*this, command.globalName);
  command.handler();
  return ErrorStatus::Ok;
}
