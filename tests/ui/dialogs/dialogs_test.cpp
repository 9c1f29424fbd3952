#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include "support/host/test_host.h"
#include "support/ui/input.h"
#include "support/ui/modal.h"
#include "ui/controls.h"
#include "ui/dialogs/alert_dialog.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/password_dialog.h"

namespace {

using support::clicks;
using support::ModalAnswers;
using Kind = host::Message::Kind;

void closes(QWidget& dialog) { dialog.close(); }

ModalAnswers::Answer enters(const std::u16string& text) {
  return [text](QWidget& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->setText(ui::toQString(text));
    // Later, so that a question which this raises can be answered too.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  };
}

class Dialogs : public testing::Test {
 protected:
  support::TestHost host;
};

TEST_F(Dialogs, AQuestionIsTrueOnlyForItsRelabelledYes) {
  const host::Message question{Kind::Question, u"Title", u"<b>plan</b>", u"&Browse", u"Cancel"};
  const auto closesPlainText = [](QWidget& box) {
    EXPECT_EQ(dynamic_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
    box.close();
  };
  const ModalAnswers answers{clicks("Browse"), clicks("Cancel"), closesPlainText};
  for (const bool expected : {true, false, false}) {
    EXPECT_EQ(ui::showMessageBox(question, nullptr), expected);
  }
}

TEST_F(Dialogs, AnAlertReportsItsCheckBoxOnlyWhenAButtonEndsIt) {
  const host::HideableMessage alert{{Kind::Question, u"Title", u"Text"}, u"MxKv:Title", u"Hide"};
  const auto ticks = [](QWidget& dialog) {
    EXPECT_EQ(ui::findControl(dialog, MxKvAlert::Ok), nullptr);
    dynamic_cast<QCheckBox&>(*ui::findControl(dialog, MxKvAlert::Hide)).click();
  };
  const ModalAnswers answers{ticks, clicks("No"), ticks, closes};

  const host::HideableAnswer no = MxKvAlert(alert, nullptr).ask();
  EXPECT_FALSE(no.accepted);
  EXPECT_EQ(no.hide, true);
  EXPECT_EQ(MxKvAlert(alert, nullptr).ask().hide, std::nullopt);
}

TEST_F(Dialogs, ThePasswordIsHiddenWhileItIsTyped) {
  const auto looks = [](QWidget& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
  };
  const ModalAnswers answers{looks, enters(u"secret"), closes};
  EXPECT_EQ(ui::askPassword(u"a.kwx", nullptr), u"secret");
  EXPECT_EQ(ui::askPassword(u"a.kwx", nullptr), std::nullopt);
}

TEST_F(Dialogs, ASaveDialogAddsTheExtensionAndStaysOpenOverARefusedName) {
  const host::FileDialog request{
      .kind = host::FileDialog::Kind::Save,
      .filters = {{u"Packages", u"*.kwx"}},
      .initialPath = host.files.path(),
      .acceptName = [](const std::u16string& path) { return !path.ends_with(u"taken.kwx"); }};
  const ModalAnswers answers{enters(u"taken"), enters(u"copy")};
  EXPECT_EQ(ui::chooseFile(request, nullptr), host.files / u"copy.kwx");
}

TEST_F(Dialogs, ASaveDialogReplacesOnlyAPackageAndOnlyWhenTheUserAgrees) {
  const host::FileDialog request{.kind = host::FileDialog::Kind::Save,
                                 .filters = {{u"Packages", u"*.kwx"}},
                                 .initialPath = host.files.path()};
  const os::Path drawing = host.files.write(u"plan.zrg", "drawing");
  const os::Path package = host.files.write(u"v1.2.kwx", "package");
  const ModalAnswers answers{enters(u"plan.zrg"), enters(u"v1.2"), clicks("No"), enters(u"v1.2"),
                             clicks("Yes")};
  EXPECT_EQ(ui::chooseFile(request, nullptr), drawing + u".kwx");
  EXPECT_EQ(ui::chooseFile(request, nullptr), package);
}

TEST_F(Dialogs, ALongPathDoesNotPushTheButtonsOffTheScreen) {
  const ModalAnswers answers{[](QWidget& dialog) {
    EXPECT_LE(dialog.width(), dialog.screen()->size().width());
    dialog.close();
  }};
  ui::askPassword(u"/" + std::u16string(250, u'n') + u".kwx", nullptr);
}

TEST_F(Dialogs, AnOpenDialogPassesAnAddressOnAsItIs) {
  const ModalAnswers answers{enters(u"file:///far/away.kwx")};
  EXPECT_EQ(ui::chooseFile({.allowAddresses = true}, nullptr), u"file:///far/away.kwx");
}

}  // namespace
