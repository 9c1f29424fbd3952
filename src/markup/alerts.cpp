/*
 * Shows the module's alerts and plain notices through the host's user interface, with wording
 * taken from the string resources. An alert's number is the key to all its parts: it picks the
 * table row, the title and the text, so these three must stay in the same order. showAlert builds
 * one message from them and sends it either straight to the host or first through the check for a
 * suppressed warning. The notices bypass the table and differ only in the strings they combine.
 */
#include "markup/alerts.h"

#include <optional>

#include "host/application_services.h"
#include "host/companions/package_server.h"
#include "host/editor.h"
#include "host/user_interface.h"
#include "markup/resources.h"
#include "os/surrogates.h"

namespace {

using enum host::Message::Kind;

// Counted in UTF-16 units, so a character stored as a surrogate pair uses up two.
constexpr size_t kLongestText = 1023;
constexpr uint32_t kShadedViewWarning = 0x20000;

// A hideId of 0 means that the alert cannot be suppressed. Captions left unset reach the host as
// empty strings.
struct AlertRow {
  host::Message::Kind kind;
  uint32_t hideId = 0;  // The host's warning that suppresses the alert, if any.
  std::optional<StringId> yesCaption{};
  std::optional<StringId> noCaption{};
};

// By index. The rows without a name are not in use.
constexpr AlertRow kAlerts[] = {
    {Question},
    {Question},  // OpenReadOnly
    {Stop},      // NoFileChosen
    {Stop},      // PackageUnreadable
    {Question},
    {Question},
    {Question},
    {Stop},                                                           // SaveFailed
    {Stop},                                                           // NoSheetList
    {Stop},                                                           // PackageMissing
    {Stop},                                                           // RepublishFailed
    {Stop},                                                           // PackagePartlyRead
    {Stop},                                                           // ServerUnavailable
    {Stop},                                                           // DrawingNotOpened
    {Question, kShadedViewWarning},                                   // ShadedView
    {Question, 0, StringId::BrowseCaption, StringId::CancelCaption},  // DrawingNotFound
    {Question},                                                       // SaveReadOnly
    {Question},                                                       // DiscardChanges
    {Question},                                                       // SheetListDiffers
    {Stop},                                                           // SaveTargetInUse
    {Stop},                                                           // PackageAlreadyOpen
    {Stop},                                                           // OverlayFailed
};

// The text cut to at most kLongestText units, before a surrogate pair that the cut would split.
std::u16string cutToLongest(std::u16string text) {
  if (text.size() <= kLongestText) return text;
  // A surrogate that is not a low one is a high one, so this holds only when the last unit kept
  // would lose its partner. With a high unit at 1022 and its low one at 1023, the text is cut to
  // 1022 units instead of 1023.
  const bool splitsPair = os::isSurrogate(text[kLongestText - 1]) &&
                          !os::isLowSurrogate(text[kLongestText - 1]) &&
                          os::isLowSurrogate(text[kLongestText]);
  text.resize(splitsPair ? kLongestText - 1 : kLongestText);
  return text;
}

std::u16string loadCaption(std::optional<StringId> id) {
  return id ? loadResourceString(*id) : u"";
}

bool showHideableAlert(const host::Message& message, uint32_t hideId) {
  if (mxedGetHideWarningDialogs(hideId)) return true;
  const host::HideableAnswer answer = host::userInterface().showHideableMessage(
      {message, u"MxKv:" + message.title, loadResourceString(StringId::HideAlertCaption)});
  // The choice is stored only if the host returns one, and whether or not the alert was accepted.
  if (answer.hide) mxedSetHideWarningDialogs(hideId, *answer.hide);
  return answer.accepted;
}

// A plain message, not one of the table.
void showNotice(const std::u16string& text) {
  host::userInterface().showMessage({.title = std::u16string(host::kProductName), .text = text});
}

}  // namespace

// The index is not checked, so a new alert needs its row, title and text in place at its own
// number. SaveFailed, for example, is 7 and takes kAlerts[7], FirstAlertTitle + 7 and
// FirstAlertText + 7.
bool showAlert(Alert alert, std::u16string_view argument) {
  const int index = static_cast<int>(alert);
  const AlertRow& row = kAlerts[index];
  // Only the text, which may carry a long path, is cut to the limit; the title and the captions go
  // in as loaded.
  const host::Message message{
      .kind = row.kind,
      .title = loadAlertTitle(alert),
      .text = cutToLongest(formatResourceString(StringId::FirstAlertText + index, {argument})),
      .yesCaption = loadCaption(row.yesCaption),
      .noCaption = loadCaption(row.noCaption),
      .yesLosesWork = alert == Alert::DiscardChanges,
      .alert = index};
  return row.hideId != 0 ? showHideableAlert(message, row.hideId)
                         : host::userInterface().showMessage(message);
}

std::u16string loadAlertTitle(Alert alert) {
  return loadResourceString(StringId::FirstAlertTitle + static_cast<int>(alert));
}

void showBadPasswordNotice(const std::u16string& path) {
  showNotice(formatResourceString(StringId::BadPassword, {path}));
}

void showSaveWithoutPasswordNotice(const std::u16string& path) {
  showNotice(formatResourceString(StringId::SaveWithoutPassword, {path}));
}

void showTooLargeToSaveNotice(const std::u16string& path) {
  // Borrows the sentence for unread forms at a save and supplies its own reason. The path must
  // come first and the reason second, as in showUnreadFormNotice.
  showNotice(formatResourceString(StringId::UnreadFormAtSave,
                                  {path, loadResourceString(StringId::TooLargeToSaveReason)}));
}

void showUnreadFormNotice(int32_t code, const std::u16string& path, Occasion occasion) {
  using host::PackageReader;
  // Any code other than the two tested here gets the last reason, so callers must pass only codes
  // of unread forms.
  const StringId reason = code == PackageReader::kTooLarge ? StringId::TooLargeReason
                          : code == PackageReader::kOtherEncryption
                              ? StringId::OtherEncryptionReason
                              : StringId::NotDeflatedReason;
  const StringId text =
      occasion == Occasion::Open ? StringId::UnreadFormAtOpen : StringId::UnreadFormAtSave;
  showNotice(formatResourceString(text, {path, loadResourceString(reason)}));
}
