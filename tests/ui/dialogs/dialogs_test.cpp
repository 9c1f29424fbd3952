/*
 * Tests the file, message and password dialogs as real widgets, and the picture that a preview
 * shows. A test first lines up its answers in a ModalAnswers and then makes the call that blocks;
 * the answers run inside the dialog's event loop, check what it shows and end it. Their order is
 * part of the test, since several may go to one dialog and one left over is a failure. The
 * FittedPicture tests open no dialog and work on encoded image bytes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <filesystem>
#include <map>

#include "host/user_interface.h"
#include "os/file_system.h"
#include "os/shown_text.h"
#include "os/text.h"
#include "sample/sheet_resources.h"
#include "support/host/test_host.h"
#include "support/ui/input.h"
#include "support/ui/modal.h"
#include "ui/controls.h"
#include "ui/dialogs/alert_dialog.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/file_preview.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/fitted_picture.h"

namespace {

using support::clicks;
using support::ModalAnswers;
using Kind = host::Message::Kind;

void closes(QWidget& dialog) { dialog.close(); }

// Sets the text at once, without key events, so it needs neither an active window nor the focus.
ModalAnswers::Answer enters(const std::u16string& text) {
  return [text](QWidget& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->setText(ui::toQString(text));
    // Later, so that a question which this raises can be answered too.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  };
}

// As a person types it, into the field that has the keyboard.
ModalAnswers::Answer types(const std::u16string& text) {
  return [text](QWidget& dialog) {
    dialog.activateWindow();
    // Keys go to whichever window is active, so none may be sent before this dialog is. A failed
    // assertion leaves just this function, not the test.
    ASSERT_TRUE(support::waitFor([&] { return QApplication::activeWindow() == &dialog; }));
    dialog.findChild<QLineEdit*>()->setFocus();
    support::type(ui::toQString(text));
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  };
}

class Dialogs : public testing::Test {
 protected:
  // Made anew for each test: it brings an empty folder for files, a scripted user and a home
  // folder apart from the person's own.
  support::TestHost host;
};

// Waits until the dialog lists every entry of its folder.
bool listsAll(QFileDialog& dialog, int count) {
  const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  // The model of a file dialog reads its folder in the background, so the rows arrive some time
  // after the dialog does. Folders count as entries too.
  return support::waitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == count; });
}

TEST_F(Dialogs, AQuestionIsTrueOnlyForItsRelabelledYes) {
  // The text looks like markup on purpose: as plain text its tags must be shown and not turned
  // into bold letters.
  const host::Message question{Kind::Question, u"Title", u"<b>plan</b>", u"&Browse", u"Cancel"};
  const auto closesPlainText = [](QWidget& box) {
    EXPECT_EQ(dynamic_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
    box.close();
  };
  // One answer for each round below: the relabelled Yes gives true, while the other button and
  // closing the box both give false.
  const ModalAnswers answers{clicks("Browse"), clicks("Cancel"), closesPlainText};
  for (const bool expected : {true, false, false}) {
    EXPECT_EQ(ui::showMessageBox(question, nullptr), expected);
  }
}

// Laying out megabytes of a name would hold the window for minutes.
TEST_F(Dialogs, AMessageShowsAtMostAWindowsWorthOfAVeryLongName) {
  // The name has a distinct start and end around two million equal letters, so that the checks can
  // tell which parts are kept.
  ShowKwxSheet(u"review.kwx", u"S-900 " + std::u16string(2 * 1024 * 1024, u'S') + u" END");
  ASSERT_EQ(host.user.messages.size(), 1U);
  const std::u16string& told = host.user.messages[0].text;
  // Twice the length of a line leaves room for the words around the name.
  EXPECT_LT(told.size(), 2 * os::kShownLineLength);
  EXPECT_NE(told.find(u"S-900 SSS"), std::u16string::npos);
  // The end of the name survives along with its start, so the cut must fall in the middle. The
  // quote shows that the sentence goes on after the name.
  EXPECT_NE(told.find(u"SSS END\""), std::u16string::npos);

  const auto boundsItsText = [](QWidget& box) {
    EXPECT_LE(dynamic_cast<QMessageBox&>(box).text().size(), 2 * os::kShownTextLength);
    box.close();
  };
  const ModalAnswers answers{boundsItsText};
  // This text goes straight to the box, which has to bound it without help from the caller.
  ui::showMessageBox({Kind::Stop, u"Title", std::u16string(4 * 1024 * 1024, u'x')}, nullptr);
}

TEST_F(Dialogs, AnAlertReportsItsCheckBoxOnlyWhenAButtonEndsIt) {
  const host::HideableMessage alert{{Kind::Question, u"Title", u"Text"}, u"MxKv:Title", u"Hide"};
  // Ticking does not end the dialog, so the answer that follows it in the list gets the same one.
  // The first two answers thus belong to the first alert and the last two to the second.
  const auto ticks = [](QWidget& dialog) {
    EXPECT_EQ(ui::findControl(dialog, MxKvAlert::Ok), nullptr);
    dynamic_cast<QCheckBox&>(*ui::findControl(dialog, MxKvAlert::Hide)).click();
  };
  const ModalAnswers answers{ticks, clicks("No"), ticks, closes};

  const host::HideableAnswer no = MxKvAlert(alert, nullptr).ask();
  EXPECT_FALSE(no.accepted);
  // The tick counts even though the answer was No.
  EXPECT_EQ(no.hide, true);
  // The box was ticked here too, but closing the window is no answer, so there is nothing to
  // report, not even false.
  EXPECT_EQ(MxKvAlert(alert, nullptr).ask().hide, std::nullopt);
}

TEST_F(Dialogs, ThePasswordIsHiddenWhileItIsTyped) {
  const auto looks = [](QWidget& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
  };
  // `looks` leaves the dialog open for `enters`; `closes` meets the second dialog.
  const ModalAnswers answers{looks, enters(u"secret"), closes};
  EXPECT_EQ(ui::askPassword(u"a.kwx", nullptr), u"secret");
  // Cancelling gives nullopt, which a caller can tell from an empty password.
  EXPECT_EQ(ui::askPassword(u"a.kwx", nullptr), std::nullopt);
}

TEST_F(Dialogs, ASaveDialogAddsTheExtensionAndStaysOpenOverARefusedName) {
  // The user enters "taken" without an extension, and acceptName refuses "taken.kwx". The refusal
  // thus shows that the extension is added before the name is judged.
  const host::FileDialog request{
      .kind = host::FileDialog::Kind::Save,
      .filters = {{u"Packages", u"*.kwx"}},
      .initialPath = host.files.path(),
      .acceptName = [](const std::u16string& path) { return !path.ends_with(u"taken.kwx"); }};
  // Both answers go to one dialog, which must still be open after the first name is refused.
  const ModalAnswers answers{enters(u"taken"), enters(u"copy")};
  EXPECT_EQ(ui::chooseFile(request, nullptr), host.files / u"copy.kwx");
}

TEST_F(Dialogs, ASaveDialogReplacesOnlyAPackageAndOnlyWhenTheUserAgrees) {
  const host::FileDialog request{.kind = host::FileDialog::Kind::Save,
                                 .filters = {{u"Packages", u"*.kwx"}},
                                 .initialPath = host.files.path()};
  // This file exists but is no package. Entering its name must lead to "plan.zrg.kwx", which is
  // new, so no question about replacing comes up.
  const os::Path drawing = host.files.write(u"plan.zrg", "drawing");
  // The dot in "v1.2" must not pass for the start of an extension: the name still gets ".kwx" and
  // so meets this file.
  const os::Path package = host.files.write(u"v1.2.kwx", "package");
  // The first answer ends the first call. The other four belong to the second: a name, No to
  // replacing it, the same name again, and Yes.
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
  // The name is one word of 250 letters, with no space at which a label could wrap.
  ui::askPassword(u"/" + std::u16string(250, u'n') + u".kwx", nullptr);
}

TEST_F(Dialogs, TheOpenDialogShowsTheFirstSheetOfTheSelectedPackage) {
  sample::ReviewPackage package = sample::uniformPackage(2, 0);
  package.sheets[0].thumbnailWidth = 100;
  const os::Path review = host.writePackage(u"review.kwx", package);
  package.sheets[0].thumbnail = "";
  // Just the first sheet loses its thumbnail. The second keeps what it had, and the preview must
  // not show that one instead.
  host.writePackage(u"first without.kwx", package);
  package = sample::uniformPackage(1, 0);
  package.password = u"secret";
  host.writePackage(u"locked.kwx", package);
  const std::string whole = support::contents(review);
  // Half of a good package, so the file begins as one but breaks off.
  host.files.write(u"damaged.kwx", whole.substr(0, whole.size() / 2));
  // A picture all the same, followed by more than a thumbnail can be. The entry stays small.
  package = sample::uniformPackage(1, 0);
  package.sheets[0].thumbnail =
      sample::thumbnailOf(package.sheets[0]) + std::string(4 * host::kThumbnailLimit, '\0');
  host.writePackage(u"huge.kwx", package);
  // A first sheet whose name alone makes its page descriptor and the manifest larger than any
  // real one, though each entry stays small.
  package = sample::uniformPackage(1, 0);
  package.sheets[0].name = std::u16string(17 * 1024 * 1024, u'n');
  host.writePackage(u"long name.kwx", package);
  package = sample::uniformPackage(1, 0);
  package.sheets[0].thumbnailWidth = 3000;
  // Far wider than the preview, to show that the picture is scaled down as it is read.
  host.writePackage(u"large.kwx", package);
  host.files.write(u"plan.zrg", "drawing");
  ASSERT_TRUE(os::createFolders(host.files / u"folder"));

  constexpr int kFitted = -1;  // Read no wider than the preview.
  // The good package comes back between the others, so a picture must go when an entry has none,
  // and must return after an entry that failed.
  const struct {
    const char16_t* name;
    int width;  // 0: no picture.
  } cases[] = {{u"review.kwx", 100},    {u"first without.kwx", 0},
               {u"review.kwx", 100},    {u"locked.kwx", 0},
               {u"damaged.kwx", 0},     {u"huge.kwx", 0},
               {u"review.kwx", 100},    {u"long name.kwx", 0},
               {u"large.kwx", kFitted}, {u"plan.zrg", 0},
               {u"folder", 0}};
  const ModalAnswers answers{[&](QWidget& widget) {
    auto& dialog = dynamic_cast<QFileDialog&>(widget);
    // These object names are those of Qt's own file dialog; a native one would have no such
    // children. The preview is found by name as a plain widget and then cast.
    auto* preview = dynamic_cast<ui::FilePreview*>(
        dialog.findChild<QWidget*>(ui::toQString(ui::FilePreview::kObjectName)));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), dialog.findChild<QSplitter*>(QStringLiteral("splitter")));
    // Seven packages, the drawing and the folder make nine. The selection below needs them listed.
    ASSERT_TRUE(listsAll(dialog, 9));
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto* model = dialog.findChild<QFileSystemModel*>();
    for (const auto& [name, width] : cases) {
      SCOPED_TRACE(ui::toQString(name).toStdString());
      const QString path = QFileInfo(ui::toQString(host.files / name)).absoluteFilePath();
      tree->setCurrentIndex(model->index(path));  // As a click or an arrow key does.
      // The preview may follow the selection later, so the picture is checked once the preview
      // names this path. Before that it could still be the picture of the previous case.
      ASSERT_TRUE(support::waitFor([&] { return preview->shownPath() == path; }));
      if (width == kFitted) {
        EXPECT_GT(preview->picture().width(), 0);
        // The exact width depends on the layout, so the check asks for some picture that is no
        // wider than the preview.
        EXPECT_LE(preview->picture().width(), preview->width());
      } else {
        EXPECT_EQ(preview->picture().width(), width);
      }
      // The text and the picture exclude each other: an entry with a picture must clear the text
      // left by the one before.
      EXPECT_EQ(preview->text(), width == 0 ? "No Preview Available" : "");
    }
    dialog.close();
  }};
  ui::chooseFile({.initialPath = host.files.path(), .preview = true}, nullptr);
}

// Encodes in memory, so that a test can hand over the bytes of an image file without writing one.
QByteArray fileOf(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray pngOf(const QSize& size) { return fileOf(QImage(size, QImage::Format_RGB32), "PNG"); }

// A picture is read at most at the size of its room, and again only when a larger room shows more.
TEST(FittedPicture, ReadsAPictureAtTheSizeItIsShown) {
  ui::FittedPicture picture;
  picture.setBytes(pngOf({400, 300}));
  EXPECT_TRUE(picture.isKnown());
  // The size can be known from the bytes alone; the pixels wait until there is a room to fit.
  EXPECT_TRUE(picture.image().isNull());
  // Pairs of a room and the size then held, for a picture of 400 by 300. A room of 200 by 100 is
  // bound by its height: 400 * 100 / 300 gives 133. The smaller rooms after larger ones keep the
  // picture already read, and a room of 1000 by 1000 does not enlarge it beyond its own size.
  const std::pair<QSize, QSize> rooms[] = {{{0, 0}, {0, 0}},           {{100, 100}, {100, 75}},
                                           {{50, 50}, {100, 75}},      {{200, 100}, {133, 100}},
                                           {{1000, 1000}, {400, 300}}, {{100, 100}, {400, 300}}};
  for (const auto& [room, read] : rooms) {
    SCOPED_TRACE(room.width());
    picture.fit(room);
    EXPECT_EQ(picture.image().size(), read);
  }

  // Not a picture, and one too large to be read whole, which would cost seconds even if scaled.
  const int limit = QImageReader::allocationLimit();
  // At 4 bytes a pixel, 1000 by 1000 pixels take 4,000,000 bytes, well above one megabyte.
  QImageReader::setAllocationLimit(1);  // In megabytes: less than 1000 by 1000 pixels take.
  for (const QByteArray& refused : {QByteArray("no picture"), pngOf({1000, 1000})}) {
    picture.setBytes(refused);
    picture.fit({100, 100});
    EXPECT_FALSE(picture.isKnown());
    // The picture from the rooms above must be gone too, not merely left unreplaced.
    EXPECT_TRUE(picture.image().isNull());
  }
  // The limit holds for the whole process, so later tests would meet it if it were not put back.
  QImageReader::setAllocationLimit(limit);
}

// A reader that cannot scale as it reads gives the picture whole, of few colours, and it is brought
// down to the room without growing to 32 bits a pixel at its own size.
TEST(FittedPicture, ScalesOnceReadAPictureThatItsReaderCannotScale) {
  QImage few({1000, 500}, QImage::Format_Indexed8);
  // One colour fills the picture, so scaling cannot blend it into another and any pixel will do
  // for the check.
  few.setColorTable({qRgb(0, 128, 255)});
  few.fill(0);
  ui::FittedPicture picture;
  picture.setBytes(fileOf(few, "BMP"));
  // The rooms grow, so none can be served by the smaller picture held from the one before. The
  // last is larger than the picture, which stays at 1000 by 500.
  for (const auto& [room, read] : {std::pair<QSize, QSize>{{100, 100}, {100, 50}},
                                   {{600, 600}, {600, 300}},
                                   {{2000, 2000}, {1000, 500}}}) {
    SCOPED_TRACE(room.width());
    picture.fit(room);
    // Stops here on a wrong size, since the pixel looked up next might lie outside the image.
    ASSERT_EQ(picture.image().size(), read);
    EXPECT_EQ(picture.image().pixel(read.width() / 2, read.height() / 2), qRgb(0, 128, 255));
  }
}

TEST_F(Dialogs, TheOpenDialogShowsTheSizeAndDateOfALongNameInFull) {
  const std::u16string name = std::u16string(60, u'n') + u".kwx";
  // That is 1,048,552 bytes, 24 short of 1024 * 1024. The size is thus still told in the smaller
  // unit, with four digits before the point, which makes a wide text.
  host.files.write(name, std::string(1023 * 1024 + 1000, 'x'));
  const ModalAnswers answers{[&](QWidget& widget) {
    auto& dialog = dynamic_cast<QFileDialog&>(widget);
    ASSERT_TRUE(listsAll(dialog, 1));
    const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QModelIndex row = tree->model()->index(0, 0, tree->rootIndex());
    // An item view leaves this margin on both sides of a text, so the column has to hold it as
    // well as the letters.
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // In a file system model, column 1 is the size and column 3 the date.
    for (const int column : {1, 3}) {
      SCOPED_TRACE(column);
      const QString text = row.siblingAtColumn(column).data().toString();
      EXPECT_LE(tree->fontMetrics().horizontalAdvance(text) + margin,
                tree->header()->sectionSize(column));
      // A column may be wide enough and yet lie beyond the right edge. This checks that it ends
      // inside the visible part, so that no scrolling is needed.
      EXPECT_LE(
          tree->header()->sectionViewportPosition(column) + tree->header()->sectionSize(column),
          tree->viewport()->width());
    }
    // Room for the columns must not come from a dialog wider than the screen.
    EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
    dialog.close();
  }};
  ui::chooseFile({.initialPath = host.files.path(), .preview = true}, nullptr);
}

TEST_F(Dialogs, TheOpenDialogNamesThePackageTypeAndShowsEveryTypeInFull) {
  // Maps a name to the type that must be shown. The second name is in capitals, as the extension
  // counts in either case.
  const std::map<std::u16string, QString> types = {
      {u"review.kwx", "KWX package"}, {u"REVIEW2.KWX", "KWX package"}, {u"plan.zrg", "Drawing"}};
  for (const auto& [name, type] : types) host.files.write(name, "x");
  // Left out of the map, so the check below expects the type that Qt itself gives such a file.
  host.files.write(u"notes.txt", "plain words");
  const ModalAnswers answers{[&](QWidget& widget) {
    auto& dialog = dynamic_cast<QFileDialog&>(widget);
    ASSERT_TRUE(listsAll(dialog, 4));
    // The rows are there by now, but columns may still be adjusted by events that are waiting.
    support::settle();
    const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int row = 0; row < 4; ++row) {
      const QModelIndex index = tree->model()->index(row, 0, tree->rootIndex());
      const QString type = index.siblingAtColumn(2).data().toString();
      SCOPED_TRACE(index.data().toString().toStdString() + ": " + type.toStdString());
      // The name in column 0 finds the expected type, so the order in which the dialog sorts its
      // rows does not matter.
      const auto known = types.find(index.data().toString().toStdU16String());
      EXPECT_EQ(type,
                known == types.end()
                    ? QFileIconProvider().type(QFileInfo(ui::toQString(host.files / u"notes.txt")))
                    : known->second);
      // The type must fit whole, margin included, or it would be cut short with dots.
      EXPECT_LE(tree->fontMetrics().horizontalAdvance(type) + margin,
                tree->header()->sectionSize(2));
    }
    dialog.close();
  }};
  ui::chooseFile({.initialPath = host.files.path()}, nullptr);
}

TEST_F(Dialogs, AnOpenDialogGivesTheFileThatATypedNameLeadsTo) {
  // "alias/.." leads to "real", and the list's own folding of the name would give the decoy.
  const std::string root = os::toSystemPath(host.files.path());
  std::filesystem::create_directories(root + "/real/sub");
  std::filesystem::create_directory_symlink(root + "/real/sub", root + "/alias");
  // Both this file and the decoy exist, so a wrongly folded name would still choose a file. The
  // comparison at the end is what tells them apart.
  const os::Path wanted = host.files.write(u"real/p.kwx", "wanted");
  host.files.write(u"p.kwx", "decoy");
  for (const std::u16string& name :
       {host.files / u"alias/../p.kwx", std::u16string(u"alias/../p.kwx")}) {
    // One name is absolute and the other relative to the folder shown. Both are typed letter by
    // letter, so what the dialog does while a name grows takes part.
    const ModalAnswers answers{types(name)};
    const auto chosen = ui::chooseFile({.initialPath = host.files.path()}, nullptr);
    ASSERT_TRUE(chosen) << os::toUtf8(name);
    // Compares the files and not their paths, since the answer may rightly be spelled through the
    // alias.
    EXPECT_TRUE(os::isSameFile(*chosen, wanted)) << os::toUtf8(*chosen);
  }
}

TEST_F(Dialogs, AnOpenDialogPassesAnAddressOnAsItIs) {
  // Nothing is at this address. It must come back letter for letter, neither checked as a file nor
  // turned into a path.
  const ModalAnswers answers{enters(u"file:///far/away.kwx")};
  EXPECT_EQ(ui::chooseFile({.allowAddresses = true}, nullptr), u"file:///far/away.kwx");
}

}  // namespace
