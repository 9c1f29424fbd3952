// The real window with the real module.
#include "app/application.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QTreeWidget>

#include <csignal>

#include "app/command_line_view.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/editor.h"
#include "os/hooks.h"
#include "os/shown_text.h"
#include "sample/review_package.h"
#include "support/host/test_host.h"
#include "support/ui/input.h"
#include "support/ui/modal.h"
#include "ui/controls.h"

namespace {

using namespace support;
using testing::HasSubstr;

// The id under which ui::findControl() finds the control that holds the status box.
constexpr int kInspectorId = 1004;
constexpr int kPollMilliseconds = 5;

class HostWindow : public testing::Test {
 protected:
  HostWindow() { EXPECT_TRUE(sample::writePackage(package, sample::uniformPackage(1, 1))); }

  // At most one application lives at a time. A second call in a test therefore acts as a restart
  // of the host, which sees only what the run before it left on disk.
  void start(const app::StartOptions& options) {
    application.reset();
    application.emplace().start(options);
    settle();
  }

  app::MainWindow& window() { return application->window(); }
  QDockWidget* palette() { return window().findChild<QDockWidget*>(); }

  // The window takes the focus first, since setDone() leaves it in the status box, which would
  // otherwise receive the typed line.
  void enter(const QString& line) {
    window().takeFocus();
    settle();
    type(line);
    press(Qt::Key_Return);
  }

  // Selects the first item two levels below the first top-level one, then looks up the status box,
  // which shows the status of the selected markup. The palette has to be open with a package in
  // it.
  QComboBox& statusOfTheMarkup() {
    auto& tree = *window().findChild<QTreeWidget*>();
    tree.setCurrentItem(tree.topLevelItem(0)->child(0)->child(0));
    return *ui::findControl(window(), kInspectorId)->findChild<QComboBox*>();
  }

  void setDone() {
    QComboBox& status = statusOfTheMarkup();
    ui::giveFocus(status);
    settle();
    // A combo box that is not editable jumps to the entry that begins with the typed letter, here
    // "Done".
    type("D");
  }

  // Fails just a rename that names the package, so a save breaks at that step while other file
  // operations go on working. The hook holds `this` and must not outlive the test.
  os::Hooks failingSave() const {
    return {.fails = [this](os::FileOperation operation, os::PathView path) {
      return operation == os::FileOperation::Rename && path == package;
    }};
  }

  // Restarts the application, so the status comes from the saved package and not from memory.
  // References to the earlier window or its widgets are dead afterwards.
  QString savedStatus() {
    start({.files = {package}});
    return statusOfTheMarkup().currentText();
  }

  // The order of these members matters: `package` is built from `files`, and the application,
  // declared last, is destroyed first, while its folders still exist.
  PrivateHome home;
  TempDir files;
  const os::Path package = files / u"review.kwx";
  std::optional<app::Application> application;
};

TEST_F(HostWindow, QuittingSavesAndThePaletteIsBackAtTheNextStart) {
  start({.files = {package}});
  palette()->setFloating(false);
  setDone();
  ASSERT_TRUE(window().close());

  // No file is named, so the palette can come back only through what the first run stored.
  start({});
  ASSERT_NE(palette(), nullptr);
  EXPECT_TRUE(palette()->isVisible());
  EXPECT_FALSE(palette()->isFloating());
  EXPECT_EQ(savedStatus(), "Done");
}

TEST_F(HostWindow, QuittingSavesEvenWhenNoDrawingIsOpen) {
  start({.files = {package}});
  // The status is changed after the last drawing has closed, so the save on quitting has to work
  // without a document.
  mxDocManagerPtr()->closeAllDocuments();
  enter("markup");
  setDone();
  ASSERT_TRUE(window().close());
  EXPECT_EQ(savedStatus(), "Done");
}

TEST_F(HostWindow, AFailedSaveOnQuittingCanBeTriedAgain) {
  start({.files = {package}});
  setDone();
  {
    const os::ScopedHooks hooks(failingSave());
    // The failed save brings up two dialogs: the first is left with OK, and Stay in the second
    // keeps the window open.
    const ModalAnswers answers{clicks("OK"), clicks("Stay")};
    EXPECT_FALSE(window().close());
  }
  EXPECT_TRUE(palette()->isVisible());
  // The hooks went out of scope with the block above, so the rename works again and this attempt
  // needs no answers.
  ASSERT_TRUE(window().close());
  EXPECT_EQ(savedStatus(), "Done");
}

TEST_F(HostWindow, QuittingSavesWhatAClosedPaletteCouldNot) {
  start({.files = {package}});
  setDone();
  {
    const os::ScopedHooks hooks(failingSave());
    const ModalAnswers answers{clicks("OK")};
    // Closing the palette tries to save and fails, with one dialog. The change has to stay in
    // memory after that, for the quit to save it.
    enter("markupclose");
  }
  ASSERT_TRUE(window().close());
  EXPECT_EQ(savedStatus(), "Done");
}

TEST_F(HostWindow, QuittingCancelsAPromptThatIsWaiting) {
  start({});
  // With file dialogs off, the command asks for its file on the command line, which gives the quit
  // a prompt to cancel.
  mxedSetVar(host::variable::kFileDialogs, 0);
  QTimer::singleShot(0, [&] {
    // Armed before the command starts, because onCommand() does not return while its prompt waits.
    // The first close() is refused as the command is still running; the window closes once the
    // prompt has been cancelled.
    QTimer::singleShot(50, [&] { EXPECT_FALSE(window().close()); });
    window().commandLine().onCommand(u"OPENKWXMARKUP");
  });
  EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }));
  EXPECT_THAT(window().commandLine().history().toStdString(), HasSubstr("*Cancel*"));
}

// The real signals, with the real host, are sent in a journey on a display.
TEST_F(HostWindow, ASignalCancelsTheDialogThatShowsAndQuitsAsTheMenuDoes) {
  start({.files = {package}});
  setDone();
  QTimer whenTheDialogShows;
  QObject::connect(&whenTheDialogShows, &QTimer::timeout, [&] {
    if (!QApplication::activeModalWidget()) return;
    // Stopped before the signal is raised, so that later ticks cannot raise it again while the
    // dialog is closing.
    whenTheDialogShows.stop();
    raise(SIGTERM);
  });
  whenTheDialogShows.start(kPollMilliseconds);
  enter("openkwxmarkup");
  EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }));
  EXPECT_EQ(application->quitSignal(), SIGTERM);
  EXPECT_EQ(savedStatus(), "Done");
}

// A closed terminal may send its hangup twice, and a logout may follow its request with another.
// The run ends by the first of them, whatever its number.
TEST_F(HostWindow, TakesSignalsAMomentApartForOneRequestToQuit) {
  start({.files = {package}});
  setDone();
  QTimer::singleShot(0, [] {
    // The numbers fall from 15 through 2 to 1, so code that took the lowest pending number instead
    // of the first signal sent would report SIGHUP.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) raise(signal);
  });
  EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }));
  EXPECT_EQ(application->quitSignal(), SIGTERM);
  EXPECT_EQ(savedStatus(), "Done");
}

// The rest of a burst may come after the quit, while the host tears down: it must not end the
// host there, before its temporary folder is gone.
TEST_F(HostWindow, ASignalWhileTheHostTearsDownWaitsUnread) {
  start({});
  ASSERT_TRUE(window().close());
  // The window emits this while application.reset() destroys it. By default SIGHUP ends the
  // process, so the test passes simply by reaching its end.
  QObject::connect(&window(), &QObject::destroyed, [] { raise(SIGHUP); });
  application.reset();
}

TEST_F(HostWindow, SaysWhyAFileWasNotOpened) {
  // One OK for each of the two files. Neither opens, so the single document counted below comes
  // from neither of them.
  const ModalAnswers answers{clicks("OK"), clicks("OK")};
  start({.files = {files / u"missing.kwx", files.write(u"junk.zrg", "\x01\x02")}});
  EXPECT_EQ(mxDocManagerPtr()->documentCount(), 1);
}

TEST_F(HostWindow, PrintsBothEndsOfAVeryLongLine) {
  start({});
  const QString before = window().commandLine().history();
  mxutPrintf(u"Markup \"" + std::u16string(2 * 1024 * 1024, u'L') + u"\" has no view.");
  // Cuts off what the history held before, leaving just the new line without its line break. Over
  // two million characters went in, and the shown line keeps its start and its end at the fixed
  // length.
  const QString printed = window().commandLine().history().sliced(before.size()).trimmed();
  EXPECT_EQ(printed.size(), os::kShownLineLength);
  EXPECT_TRUE(printed.startsWith("Markup \"LLL"));
  EXPECT_TRUE(printed.endsWith("LLL\" has no view."));
}

TEST_F(HostWindow, MeasuresTextsWithRealFonts) {
  start({});
  const auto narrow = os::measureText({.name = u"Sans"}, u"iii");
  const auto wide = os::measureText({.name = u"Sans"}, u"WWW");
  // Either measurement may be missing, and the lines below dereference both.
  ASSERT_TRUE(narrow && wide);
  EXPECT_LT(narrow->width, wide->width);
  EXPECT_GE(wide->height, wide->emSize);
}

}  // namespace
