/*
 * Notes each request first and then answers it from the front of the matching queue, so a request
 * is on record even when no answer is left. An empty queue gives nullopt, which callers take as No
 * or as cancelling.
 */
#include "support/host/scripted_user.h"

namespace support {
namespace {

template <class Answer>
std::optional<Answer> takeNext(std::deque<Answer>& answers) {
  if (answers.empty()) return std::nullopt;
  Answer next = std::move(answers.front());
  answers.pop_front();
  return next;
}

}  // namespace

bool ScriptedUser::showMessage(const host::Message& message) {
  messages.push_back(message);
  // Other kinds than a question give true and leave `answers` untouched, so a test lists answers
  // for its questions alone.
  return message.kind != host::Message::Kind::Question || takeNext(answers).value_or(false);
}

host::HideableAnswer ScriptedUser::showHideableMessage(const host::HideableMessage& message) {
  return {showMessage(message.message), ticksHideBox};
}

std::optional<std::u16string> ScriptedUser::chooseFile(const host::FileDialog& dialog) {
  fileDialogs.push_back(dialog);
  fileDialogs.back().acceptName = nullptr;  // Its code may be unloaded before this object goes.
  while (auto file = takeNext(files)) {
    // Asks the caller's dialog, since the noted copy has just lost its acceptName. A refused name
    // is used up.
    if (!dialog.acceptName || dialog.acceptName(*file)) return file;
  }
  return std::nullopt;
}

std::optional<std::u16string> ScriptedUser::askPassword(const std::u16string& packagePath) {
  passwordPrompts.push_back(packagePath);
  return takeNext(passwords);
}

std::optional<std::u16string> ScriptedUser::readLine(std::u16string_view prompt) {
  prompts.emplace_back(prompt);
  return takeNext(lines);
}

std::vector<int> ScriptedUser::alerts() const {
  std::vector<int> indexes;
  for (const host::Message& message : messages) {
    if (message.alert) indexes.push_back(*message.alert);
  }
  return indexes;
}

}  // namespace support
