/*
 * Translates a markup status between the package's wording, the enum and the user's language. One
 * table serves reading and writing: reading accepts any row, while writing takes the first row of
 * a status, so the order of the rows matters. For example, " closed " is read as Done and written
 * back as "Done".
 */
#include "markup/markup_status.h"

#include <algorithm>

#include "markup/resources.h"
#include "markup/text_helpers.h"
#include "os/text.h"

namespace {

struct StatusName {
  std::u16string_view name;
  MxKvMarkupStatus status;
};

// The first name of a status is the one that is written; the others are older wordings.
constexpr StatusName kStatusNames[] = {
    {u"<None>", MxKvMarkupStatus::None},          {u"Question", MxKvMarkupStatus::Question},
    {u"For Review", MxKvMarkupStatus::ForReview}, {u"Done", MxKvMarkupStatus::Done},
    {u"Open (New)", MxKvMarkupStatus::None},      {u"New", MxKvMarkupStatus::None},
    {u"Open (Viewed)", MxKvMarkupStatus::None},   {u"Viewed", MxKvMarkupStatus::None},
    {u"Review", MxKvMarkupStatus::ForReview},     {u"Closed", MxKvMarkupStatus::Done},
};

}  // namespace

bool parseMarkupStatus(std::u16string_view text, MxKvMarkupStatus& status) {
  const std::u16string value = asAttributeValue(text);
  // `name` may refer into `value`, which therefore has to outlive the search.
  const std::u16string_view name = os::trim(value);
  const auto* found = std::ranges::find_if(
      kStatusNames, [&](const StatusName& row) { return os::equalsIgnoreCase(name, row.name); });
  const bool known = found != std::end(kStatusNames);
  status = known ? found->status : MxKvMarkupStatus::None;
  return known;
}

std::u16string_view storedStatusName(MxKvMarkupStatus status) {
  // Unset has no row and goes to the second call, which ends there because ForReview has one.
  const auto* found = std::ranges::find(kStatusNames, status, &StatusName::status);
  return found != std::end(kStatusNames) ? found->name
                                         : storedStatusName(MxKvMarkupStatus::ForReview);
}

std::u16string loadStatusText(MxKvMarkupStatus status) {
  // The text identifiers run in the order of the enum: Done, which is 3, gives FirstStatusName +
  // 3. Unset becomes None first, so 4 is not added.
  return loadResourceString(StringId::FirstStatusName + static_cast<int>(shownStatus(status)));
}
