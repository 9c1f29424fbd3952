/*
 * Keeps the registered commands and runs them by name, one at a time. execute() looks the name up,
 * turns it down if a command is still running, and otherwise holds an Activity around the handler,
 * which publishes the running command in the host's variables and withdraws it afterwards.
 */
#include "host/commands.h"

#include <algorithm>

#include "host/command_line.h"
#include "host/editor.h"
#include "host/variable_command.h"
#include "os/text.h"

using Mrdx::ErrorStatus;

namespace {

using host::command_active::kCommand;

int16_t commandActive() { return mxedGetVar(host::variable::kCommandActive).value_or(0); }

}  // namespace

// Marks a command as running while it lives. The other bits of "CMDACTIVE" keep what the command
// made of them, since the user may set them with one.
class MxEdCommandStack::Activity {
 public:
  // The member initialiser reads the command bit before the body sets it, so the destructor can
  // put back what was there.
  Activity(MxEdCommandStack& stack, std::u16string_view name)
      : stack_(stack), commandBefore_(static_cast<int16_t>(commandActive() & kCommand)) {
    stack_.running_ = true;
    mxedSetVar(host::variable::kCommandNames, name);
    mxedSetVar(host::variable::kCommandActive, static_cast<int16_t>(commandActive() | kCommand));
  }

  ~Activity() {
    // Reads the variable afresh and replaces just the command bit, so other bits changed by the
    // handler survive.
    mxedSetVar(host::variable::kCommandActive,
               static_cast<int16_t>((commandActive() & ~kCommand) | commandBefore_));
    mxedSetVar(host::variable::kCommandNames, u"");
    stack_.running_ = false;
  }

 private:
  MxEdCommandStack& stack_;
  int16_t commandBefore_;
};

// Only global names are compared. Two commands may share a local name, and execute() then finds
// the one added first.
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
  // A copy, since the handler may change the list of commands.
  Command command;
  if (found != commands_.end()) {
    // Registered commands come before variables, so a command hides a variable of the same name.
    command = *found;
  } else if (host::isVariableCommand(name)) {
    command.globalName = os::toUpper(name);
    command.handler = [variable = command.globalName] { host::runVariableCommand(variable); };
  } else {
    mxutPrintf(u"Unknown command \"" + std::u16string(name) + u"\".");
    return ErrorStatus::NotFound;
  }
  // Comes after the lookup, so an unknown name is reported as unknown even while a command runs.
  // The name shown is the one that the running command's Activity stored.
  if (running_) {
    mxutPrintf(u"Finish or cancel " + mxedGetTextVar(host::variable::kCommandNames) + u" first.");
    return ErrorStatus::AlreadyInUse;
  }

  // Has to outlive the handler call: its destructor clears the running state on return and also
  // when an exception unwinds through here. Ok means that the handler ran, not that its work
  // succeeded.
  const Activity activity(*this, command.globalName);
  command.handler();
  return ErrorStatus::Ok;
}
