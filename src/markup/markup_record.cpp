#include "markup/markup_record.h"

#include <algorithm>

#include "markup/resources.h"
#include "markup/text_helpers.h"
#include "markup/time_text.h"
#include "os/environment.h"
#include "os/number.h"
#include "os/text.h"

namespace {

struct TextProperty {
  std::u16string_view name;
  std::u16string MxKvMarkupRecord::*field;
};

constexpr TextProperty kTextProperties[] = {
    {u"Author", &MxKvMarkupRecord::author},
    {u"Label", &MxKvMarkupRecord::label},
    {u"History", &MxKvMarkupRecord::history},
    {u"Created", &MxKvMarkupRecord::created},
    {u"Modified", &MxKvMarkupRecord::modified},
    {u"_view", &MxKvMarkupRecord::view},
    {u"_Name", &MxKvMarkupRecord::name},
    {u"_Version", &MxKvMarkupRecord::version},
    {u"_MarkupType", &MxKvMarkupRecord::markupType},
    // The names in older packages.
    {u"Remark", &MxKvMarkupRecord::history},
    {u"CreateDate", &MxKvMarkupRecord::created},
    {u"ModifiedDate", &MxKvMarkupRecord::modified},
    {u"Name", &MxKvMarkupRecord::name},
};

// Whether a field is given by two names.
bool hasOtherName(std::u16string MxKvMarkupRecord::*field) {
  return std::ranges::count(kTextProperties, field, &TextProperty::field) > 1;
}

// A value of XML white space alone is taken for no value: peers write a line end or a space for
// "none", and the text that the other name gave must stay.
bool isBlank(std::u16string_view value) {
  return value.find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

}  // namespace

bool MxKvMarkupRecord::setProperty(std::u16string_view property, std::u16string_view value) {
  const std::u16string name = asAttributeValue(property);
  if (os::equalsIgnoreCase(name, u"Status")) {
    const bool known = parseMarkupStatus(value, status);
    savedStatus = status;
    return known;
  }
  for (const auto& [knownName, field] : kTextProperties) {
    if (!os::equalsIgnoreCase(name, knownName)) continue;
    // A property and its older name are one: a blank one of them leaves the other's text.
    if (isBlank(value) && hasOtherName(field) && !(this->*field).empty()) return true;
    this->*field = value;
    if (field == &MxKvMarkupRecord::history) normalizeLineEnds(history);
    if (field == &MxKvMarkupRecord::view) viewParsed = parseView(view);
    return true;
  }
  return false;
}

bool MxKvMarkupRecord::parseView(std::u16string_view text) {
  // Each number is a whole item of the list; items beyond the fourth are numbers too, not kept. A
  // comma is no point here: the markup core reads "1,5 2 3 4" as no view, and so does this record.
  const auto numbers = os::readListItems<double>(os::toUtf8(text), &os::readFullStopDecimal);
  if (!numbers || numbers->size() < viewBox.size()) return false;
  std::copy_n(numbers->begin(), viewBox.size(), viewBox.begin());
  return true;
}

void MxKvMarkupRecord::setStatus(MxKvMarkupStatus newStatus) {
  // A first status is no change for the history, but it must reach the package.
  if (savedStatus == MxKvMarkupStatus::Unset && newStatus != savedStatus) {
    savedStatus = newStatus;
    edited = true;
  }
  status = newStatus;
}

void MxKvMarkupRecord::setComment(std::u16string_view text) {
  edited |= comment != text;
  comment = text;
}

void MxKvMarkupRecord::setHistory(std::u16string_view text) {
  edited |= history != text;
  history = text;
}

bool MxKvMarkupRecord::historyLine(std::u16string& text) const {
  const bool statusChanged = status != savedStatus;
  if (!statusChanged && comment.empty()) {
    text = history;
    return false;
  }
  std::u16string line = formatResourceString(StringId::HistoryHeader, {os::userName(), nowText()});
  if (statusChanged) {
    line += formatResourceString(StringId::HistoryStatus, {loadStatusText(status)});
  }
  if (!comment.empty()) line += formatResourceString(StringId::HistoryNote, {comment});
  text = line + loadResourceString(StringId::HistoryEnd) + history;
  return true;
}

void MxKvMarkupRecord::appendHistory() {
  std::u16string text;
  if (!historyLine(text)) return;
  history = std::move(text);
  edited = true;
}
