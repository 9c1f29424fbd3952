/*
 * Sets up the palette in a test frame and gives the palette tests their sample package and their
 * ways of opening, clicking and viewing. The constructor fixes page size, pointer and focus,
 * because the tests use pixel positions. Opening writes the files first and then loads them
 * through the manager, as a user's choice would.
 */
#include "palette_fixture.h"

#include "host/documents.h"
#include "markup/palette_commands.h"
#include "markup/ui/palette_factory.h"

using namespace support;

PaletteTest::PaletteTest() {
  host.user.mainFrame = &frame;
  mxDocManagerPtr()->newDocument();
  // Has to come before the palette is shown, which is when the factory is needed.
  setPaletteFactory(makeMarkupPaletteSet);
  showMarkupPalette(false);

  paletteSet().setFloating(false);
  tab().parentWidget()->setFixedSize(300, 454);
  // Keeps the pointer off the palette, so that no tip or hover starts unasked.
  moveTo(frame, {690, 690});
  frame.takeFocus();
  settle();
}

sample::ReviewPackage PaletteTest::review() {
  return {.sheets = {{.name = u"Cover", .layout = u"Cover"},
                     {.name = u"Plan",
                      .markups = {{.label = u"Door", .status = u""},
                                  {.label = u"Wall", .status = u"Done", .view = u"20 20 60 40"}}},
                     {.name = u"Scan", .markups = {{.label = u"Stain"}}, .drawing = u""}}};
}

std::u16string PaletteTest::write(std::u16string_view name, const sample::ReviewPackage& package) {
  EXPECT_TRUE(sample::writeDrawing(host.files / u"plan.zrg", package.sheets));
  return host.writePackage(name, package);
}

std::u16string PaletteTest::open(std::u16string_view name, const sample::ReviewPackage& package) {
  const std::u16string path = write(name, package);
  std::u16string password;
  EXPECT_TRUE(manager().openPackage(path, password));
  settle();
  return path;
}

MxKvMarkupTab& PaletteTest::tab() const {
  return dynamic_cast<MxKvMarkupTab&>(*control(ControlId::SetSelector).parentWidget());
}

void PaletteTest::clickItem(const MxKvSelectionPath& path, Qt::MouseButton button) {
  const QTreeWidgetItem* item = tree().findItem(path);
  ASSERT_NE(item, nullptr);
  // The label may be out of sight, and its rectangle is good for a click only once it is visible.
  tree().scrollToItem(item);
  click(*tree().viewport(), tree().labelRect(*item).topLeft() + QPoint(5, 5), button);
}

void PaletteTest::view(const MxKvSelectionPath& path) {
  clickItem(path);
  press(Qt::Key_Return);
}
