#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/status.h"

// The commands that the user can type. Names are compared without regard to case.
class MxEdCommandStack {
 public:
  struct Command {
    std::u16string group;
    std::u16string globalName;
    std::u16string localName;
    uint32_t flags = 0;
    std::function<void()> handler;
  };

  // Refuses a command whose global name is taken.
  Mrdx::ErrorStatus addCommand(Command command);
  void removeGroup(std::u16string_view group);

  // In the order in which they were added.
  const std::vector<Command>& commands() const { return commands_; }

  // Runs the command of that global or local name, with "CMDACTIVE" and "CMDNAMES" set. The name of
  // a numeric system variable, when no command has it, runs as a command that shows the variable
  // and asks for its new value (host/variable_command.h). An unknown name, or a command that is
  // started while another runs, is refused on the command line.
  Mrdx::ErrorStatus execute(std::u16string_view name);

 private:
  class Activity;

  std::vector<Command> commands_;
  bool running_ = false;
};

MxEdCommandStack& mxedCommandStack();
