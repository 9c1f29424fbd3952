/*
 * Runs a typed variable name as a command, using a small table to decide whether the user may
 * change the variable. A name found there goes through a prompt loop that checks each answer
 * against the entry's bit mask and merges it into the stored value. A name outside the table is
 * only printed. Values live in the host and are read afresh through mxedGetVar, so nothing is
 * cached here.
 */
#include "host/variable_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/editor.h"
#include "os/number.h"
#include "os/text.h"

namespace host {
namespace {

struct UserVariable {
  std::u16string_view name;
  // The bits that the user sets. Any others belong to the host and keep their values.
  int16_t bits;
};

constexpr UserVariable kUserVariables[] = {
    {variable::kFileDialogs, 1},
    {variable::kCommandActive, command_active::kScript | command_active::kProgram},
};

const UserVariable* findUserVariable(std::u16string_view name) {
  const auto found = std::ranges::find_if(kUserVariables, [&](const UserVariable& variable) {
    return os::equalsIgnoreCase(variable.name, name);
  });
  return found == std::end(kUserVariables) ? nullptr : found;
}

// Every value made of `bits` alone, smallest first, as in "0, 4, 32 or 36".
std::u16string takenValues(int16_t bits) {
  // Needs a mask that is not negative: zero then always qualifies, so the list has a front. The
  // int counter can step past the largest int16_t mask without overflowing.
  std::vector<std::u16string> values;
  for (int value = 0; value <= bits; ++value) {
    if ((value & ~bits) == 0) values.push_back(os::toDecimal(value));
  }
  std::u16string text = values.front();
  for (size_t i = 1; i < values.size(); ++i) {
    text.append(i + 1 == values.size() ? u" or " : u", ").append(values[i]);
  }
  return text;
}

// An optional minus sign and at least one digit.
bool isWrittenAsWholeNumber(std::u16string_view text) {
  if (text.starts_with(u'-')) text.remove_prefix(1);
  return !text.empty() &&
         std::ranges::all_of(text, [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// Zero also stands in for a name that is no numeric variable, which is why callers check
// isVariableCommand first.
int16_t currentValue(std::u16string_view name) { return mxedGetVar(name).value_or(0); }

// The value that the answer stands for; nothing, with the reason printed, when the variable does
// not take it.
std::optional<int16_t> takenValue(const UserVariable& variable, std::u16string_view answer) {
  if (!isWrittenAsWholeNumber(answer)) {
    mxutPrintf(u"\"" + std::u16string(answer) + u"\" is not a whole number.");
    return std::nullopt;
  }
  const auto value = os::readExactDigits<int16_t>(os::toUtf8(answer));
  // With the mask 1, the answer 2 leaves 2 & ~1 = 2 and is refused; so is -1, whose higher bits
  // are all set.
  if (!value || (*value & ~variable.bits) != 0) {
    mxutPrintf(std::u16string(variable.name) + u" takes " + takenValues(variable.bits) + u", not " +
               std::u16string(answer) + u".");
    return std::nullopt;
  }
  return value;
}

void askForValue(const UserVariable& variable) {
  const std::u16string prompt = u"New value for " + std::u16string(variable.name) + u" (" +
                                takenValues(variable.bits) + u") <" +
                                os::toDecimal(currentValue(variable.name) & variable.bits) + u">: ";
  while (const auto line = mxedGetString(prompt)) {
    const std::u16string_view answer = os::trim(*line);
    if (answer.empty()) return;
    if (const auto value = takenValue(variable, answer)) {
      // Read again after the wait, so host bits changed during the prompt survive. With the mask
      // 1, a current 6 and the answer 1 give 6 | 1 = 7.
      const auto kept = static_cast<int16_t>(currentValue(variable.name) & ~variable.bits);
      mxedSetVar(variable.name, static_cast<int16_t>(kept | *value));
      return;
    }
  }
}

}  // namespace

bool isVariableCommand(std::u16string_view name) { return mxedGetVar(name).has_value(); }

void runVariableCommand(std::u16string_view name) {
  if (const UserVariable* variable = findUserVariable(name)) return askForValue(*variable);
  mxutPrintf(os::toUpper(name) + u" is " + os::toDecimal(currentValue(name)) +
             u", and only the host sets it.");
}

}  // namespace host
