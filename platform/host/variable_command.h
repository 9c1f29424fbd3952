#pragma once

#include <string_view>

// Typing the name of a numeric system variable at the command line, as if it were a command.
//
// A variable that the user may set ("FILEDIA", and the script and program bits of "CMDACTIVE")
// shows its value and asks for a new one. It takes a whole number made of its bits; an empty
// answer or a cancel keeps the value, and any other answer is explained and asked again. Every
// other numeric variable is the host's own: its value is shown, and nothing is asked.
namespace host {

// Whether `name` names a numeric system variable. Case does not matter.
bool isVariableCommand(std::u16string_view name);

// Shows the variable of that name, and asks for its new value when the user may set it. For a
// name that isVariableCommand accepts, run as a command so that no other starts meanwhile.
void runVariableCommand(std::u16string_view name);

}  // namespace host
