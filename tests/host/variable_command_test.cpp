/*
 * Runs the commands named after system variables. Such a command asks for a new value and repeats
 * the question after each answer it refuses, or just prints the value if only the host may set it.
 * The tests script the answers, then compare the prompts, the printed lines and the variable.
 */
#include "host/variable_command.h"

#include <gtest/gtest.h>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/editor.h"
#include "os/text.h"
#include "support/host/test_host.h"

namespace {

using Mrdx::ErrorStatus;

struct VariableCommand : testing::Test, support::TestHost {
  // Types `name` at the command line, then `answers` at its prompts; cancels when they run out.
  void type(std::u16string_view name, std::deque<std::u16string> answers = {}) {
    user.lines = std::move(answers);
    // Both lists grow with each command, so they are emptied for the checks to see this one alone.
    user.prompts.clear();
    user.printed.clear();
    // Ok is expected even when the prompt is cancelled or answers are refused.
    EXPECT_EQ(mxedCommandStack().execute(name), ErrorStatus::Ok);
  }

  std::u16string firstPrompt() const { return user.prompts.empty() ? u"" : user.prompts.front(); }
};

struct Answers {
  const char* why;
  std::deque<std::u16string> lines;
  int16_t value;
  std::vector<std::u16string> printed;
};

// Answers that are refused are used up in order until one is taken or the prompt is cancelled.
// 99999 is beyond the 32767 that an int16_t holds, so it must be refused as typed and not wrapped
// into range.
const Answers kFileDialogAnswers[] = {
    {"a whole number", {u"0"}, 0, {}},
    {"spaces around it", {u" 0 "}, 0, {}},
    {"an empty answer keeps the value", {u""}, 1, {}},
    {"so does cancelling", {}, 1, {}},
    {"no number, then one",
     {u"off", u"1.5", u"0"},
     0,
     {u"\"off\" is not a whole number.", u"\"1.5\" is not a whole number."}},
    {"numbers that it does not take",
     {u"2", u"-1", u"99999", u""},
     1,
     {u"FILEDIA takes 0 or 1, not 2.", u"FILEDIA takes 0 or 1, not -1.",
      u"FILEDIA takes 0 or 1, not 99999."}},
};

TEST_F(VariableCommand, SetsFileDialogsToAWholeNumberThatItTakes) {
  for (const auto& [why, lines, value, printed] : kFileDialogAnswers) {
    SCOPED_TRACE(why);
    // Set anew for each case, since the prompt shows <1> and the cases that keep the value expect
    // it.
    mxedSetVar(host::variable::kFileDialogs, 1);
    type(u"filedia", lines);
    EXPECT_EQ(firstPrompt(), u"New value for FILEDIA (0 or 1) <1>: ");
    // Each refusal asks once more: "off", "1.5" and "0" print two lines and take three prompts.
    EXPECT_EQ(user.prompts.size(), printed.size() + 1);
    EXPECT_EQ(user.printed, printed);
    EXPECT_EQ(mxedGetVar(host::variable::kFileDialogs), value);
  }
}

TEST_F(VariableCommand, SetsTheScriptBitsOfCommandActiveAndCommandsKeepThem) {
  type(u"CMDACTIVE", {u"1", u"36"});
  // Shows 0 although a command is running at this moment, so its own bit 1 is left out of the
  // value offered.
  EXPECT_EQ(firstPrompt(), u"New value for CMDACTIVE (0, 4, 32 or 36) <0>: ");
  EXPECT_EQ(user.printed, std::vector<std::u16string>{u"CMDACTIVE takes 0, 4, 32 or 36, not 1."});
  EXPECT_EQ(mxedGetVar(host::variable::kCommandActive), 36);

  std::optional<int16_t> whileRunning;
  mxedCommandStack().addCommand(
      {u"GROUP", u"LOOK", u"LOOK", 0, [&] { whileRunning = mxedGetVar(u"CMDACTIVE"); }});
  type(u"LOOK");
  // The 36 set before plus 1 for the running command; the 1 goes when the command ends.
  EXPECT_EQ(whileRunning, 37);
  EXPECT_EQ(mxedGetVar(host::variable::kCommandActive), 36);

  type(u"CMDACTIVE", {u"4"});
  EXPECT_EQ(firstPrompt(), u"New value for CMDACTIVE (0, 4, 32 or 36) <36>: ");
  // The new value replaces the old bits: 36 becomes 4, and the 32 is gone.
  EXPECT_EQ(mxedGetVar(host::variable::kCommandActive), 4);
}

TEST_F(VariableCommand, ShowsWhatTheHostKeepsWithoutAskingForIt) {
  ZURSetState(1);
  for (const std::u16string_view name : {u"msmstate", u"SDI", u"TILEMODE", u"CleanScreenState"}) {
    SCOPED_TRACE(os::toUtf8(name));
    const int16_t before = mxedGetVar(name).value();
    // The 0 is there to be taken if the command asks, so an unwanted prompt would show up.
    type(name, {u"0"});
    EXPECT_TRUE(user.prompts.empty());
    EXPECT_EQ(user.printed,
              std::vector<std::u16string>{os::toUpper(name) + u" is " + os::toDecimal(before) +
                                          u", and only the host sets it."});
    EXPECT_EQ(mxedGetVar(name), before);
  }
  // CMDNAMES can be read as a text variable, but there is no command of that name.
  EXPECT_EQ(mxedCommandStack().execute(u"CMDNAMES"), ErrorStatus::NotFound);
}

}  // namespace
