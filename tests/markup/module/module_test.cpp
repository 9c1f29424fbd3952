// Drives the real MxKwxMarkupUi.vnq through the host alone.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>

#include "host/commands.h"
#include "host/companions/markup_core.h"
#include "host/documents.h"
#include "host/dynamic_linker.h"
#include "host/editor.h"
#include "os/environment.h"
#include "os/file.h"
#include "os/file_system.h"
#include "os/guid.h"
#include "os/hooks.h"
#include "os/hresult.h"
#include "os/temporary.h"
#include "sample/review_package.h"
#include "support/host/test_host.h"
#include "support/ui/input.h"
#include "support/ui/test_frame.h"
#include "ui/controls.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr std::u16string_view kModule = u"MxKwxMarkupUi.vnq";
constexpr std::u16string_view kService = u"MxKwxMarkupUi";
constexpr std::u16string_view kResources = u"MxKwxMarkupUiRes.dll";
constexpr int kTree = 30120;

// RTLD_NOLOAD finds a library only if it is already resident and loads nothing. A hit still adds a
// reference, so it is closed at once; otherwise the probe itself would keep the library in the
// process.
bool isInProcess(std::u16string_view name) {
  const std::string path = os::toSystemPath(os::joinPath(os::programFolder(), name));
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Gives the first markup of the only open set that status, and saves the set from its menu.
void saveWithStatus(const QWidget& frame, const QString& status) {
  auto& tree = dynamic_cast<QTreeWidget&>(*ui::findControl(frame, kTree));
  const auto openMenu = [&](QTreeWidgetItem* item) {
    tree.scrollToItem(item);
    // The rectangle is in viewport coordinates, so the item has to be scrolled into view before a
    // click can reach it.
    const QPoint point = tree.visualItemRect(item).topLeft() + QPoint(25, 8);
    support::click(*tree.viewport(), point, Qt::RightButton);
  };
  QTreeWidgetItem* set = tree.topLevelItem(0);
  // Markups sit two levels below their set.
  openMenu(set->child(0)->child(0));
  // A failed ASSERT leaves only this helper. The caller goes on, and its comparison of the package
  // bytes then fails as well.
  ASSERT_TRUE(support::clickMenuEntry("Status") && support::clickMenuEntry(status));
  openMenu(set);
  ASSERT_TRUE(support::clickMenuEntry("Save Markup Set"));
}

// The same name is expected in two successive fields, and the fifth field may hold anything.
auto command(const char16_t* name, uint32_t flags) {
  return FieldsAre(u"MRDX_KWXMarkupUi", name, name, flags, testing::_);
}

struct Module : testing::Test, support::TestHost {
  void expectCommands() {
    // ElementsAre also fixes the order and rejects any further command on the stack.
    EXPECT_THAT(mxedCommandStack().commands(),
                ElementsAre(command(u"MARKUP", 0x2000000), command(u"MARKUPCLOSE", 0),
                            command(u"OPENKWXMARKUP", 0x2000000)));
  }

  MxRxDynamicLinker& linker = mxrxDynamicLinker();
};

TEST_F(Module, CanBeLoadedAgainAndLeavesNothingBehind) {
  const os::Path package = files / u"review.kwx";
  ASSERT_TRUE(sample::writePackage(package, sample::uniformPackage(2, 2)));
  // A package counts as locked when it can't be opened for update. The temporary File is gone at
  // the end of the expression, so the probe holds no lock of its own.
  const auto isLocked = [&] { return !os::File(package, os::OpenMode::Update).isOpen(); };
  const auto openFiles = [] {
    // The iterator has a descriptor of its own open while it counts. Both counts include it, so
    // their comparison still holds.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  support::TestFrame frame;
  user.mainFrame = &frame;
  mxDocManagerPtr()->newDocument();
  // It holds a file open for the rest of the process.
  ASSERT_FALSE(os::temporaryFolder().empty());
  // Taken once, before the first load, so that a descriptor left behind in any round shows up
  // against the same baseline.
  const auto openFilesBefore = openFiles();

  // A module that has saved a set must unload as well.
  for (const QString status : {"For Review", "Done", "Question"}) {
    ASSERT_TRUE(linker.loadModule(kModule));
    EXPECT_TRUE(linker.isServiceRegistered(kService) && linker.isMultiDocument(kModule));
    EXPECT_TRUE(linker.isServiceRegistered(host::kMarkupCoreService));
    expectCommands();
    user.files = {package};
    mxedCommandStack().execute(u"OPENKWXMARKUP");
    support::settle();
    EXPECT_TRUE(isLocked());
    // The package isn't rewritten between rounds and keeps the status saved last. Each round
    // therefore needs a different status for the save to change the bytes.
    const auto before = os::readFile(package);
    saveWithStatus(frame, status);
    EXPECT_TRUE(os::readFile(package) != before);

    // The set is still open here, so unloading by itself has to release the package, the editor
    // and the document manager.
    ASSERT_TRUE(linker.unloadModule(kModule));
    EXPECT_FALSE(isLocked() || linker.isServiceRegistered(kService));
    EXPECT_TRUE(mxedCommandStack().commands().empty());
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(mxEditor().size() + mxDocManagerPtr()->reactorCount(), 0u);
    // The linker's own records aren't enough: the libraries must really have left the process,
    // including the two companions that came in with the module.
    EXPECT_FALSE(isInProcess(kModule));
    EXPECT_FALSE(isInProcess(kResources) || isInProcess(host::kMarkupCoreModule));
    EXPECT_EQ(openFiles(), openFilesBefore);
  }
  EXPECT_TRUE(user.messages.empty());
}

TEST_F(Module, LeavesACoreThatItDidNotLoad) {
  // The core is loaded first and on its own account, unlike in the test above, where it arrives
  // and leaves with the module.
  ASSERT_TRUE(linker.loadModule(host::kMarkupCoreModule) && linker.loadModule(kModule));
  ASSERT_TRUE(linker.unloadModule(kModule));
  EXPECT_TRUE(linker.isLoaded(host::kMarkupCoreModule));
}

TEST_F(Module, HasItsCommandsEvenWithoutItsCompanions) {
  // While the hooks are in scope, file operations on either companion fail. The module must still
  // load and offer its commands, but it doesn't register its service.
  const os::ScopedHooks hooks({.fails = [](os::FileOperation, os::PathView path) {
    return path.ends_with(kResources) || path.ends_with(host::kMarkupCoreModule);
  }});
  ASSERT_TRUE(linker.loadModule(kModule));
  EXPECT_FALSE(linker.isServiceRegistered(kService) || linker.isLoaded(host::kMarkupCoreModule));
  expectCommands();
  EXPECT_EQ(mxedCommandStack().execute(u"MARKUPCLOSE"), Mrdx::ErrorStatus::Ok);
}

TEST_F(Module, ExportsItsEntriesAndTheToolkit) {
  ASSERT_TRUE(linker.loadModule(kModule));
  const os::Library module(kModule);
  EXPECT_EQ(module.function<int(int, void*)>("mxrxEntryPoint")(99, nullptr), 0);
  EXPECT_EQ(module.function<HRESULT()>("DllCanUnloadNow")(), S_OK);
  // The pointer starts out as its own address, which isn't null, so the check below proves that
  // the failing call cleared it.
  void* object = &object;
  EXPECT_TRUE(failed(module.function<HRESULT(const os::Guid*, const os::Guid*, void**)>(
      "DllGetClassObject")(nullptr, nullptr, &object)));
  EXPECT_FALSE(object);
  EXPECT_TRUE(module.function<void(bool)>("setComboActive"));
  // C++ functions are looked up by their mangled name: 7 and 12 are the lengths of KWXUtil and
  // nextObjectId, and the final v stands for no parameters.
  EXPECT_TRUE(module.function<void()>("_ZN7KWXUtil12nextObjectIdEv"));  // KWXUtil::nextObjectId

  auto* document =
      module.function<HRESULT(void*, void*, uint32_t, uint32_t, char16_t**)>("DLLGetDocumentation");
  EXPECT_EQ(document(nullptr, nullptr, 0, 2100, nullptr), E_POINTER);
  // An unknown id isn't an error: it succeeds with an empty text, which is still allocated and has
  // to be freed.
  for (const auto& [id, expected] : {std::pair{2100u, u"Markup Set Manager"}, {0xFFFFFFFFu, u""}}) {
    char16_t* text = nullptr;
    ASSERT_EQ(document(nullptr, nullptr, 0, id, &text), S_OK);
    EXPECT_EQ(std::u16string(text), expected);
    // The caller owns the text and releases it with free, so the module must allocate it to match.
    std::free(text);
  }
}

}  // namespace
