#pragma once

#include <gmock/gmock.h>

#include "markup/import.h"
#include "markup/manager.h"
#include "sample/review_package.h"
#include "support/markup/markup_host.h"

// A host with the markup module in it, and short ways to make and open packages.
struct ModelTest : testing::Test, support::MarkupHost {
  std::u16string write(const sample::ReviewPackage& package, std::u16string_view name = u"a.kwx") {
    return writePackage(name, package);
  }

  bool import(const std::u16string& path) {
    std::u16string password;
    return importMarkupSet(path, password, manager);
  }

  MxKvMarkupSetRecord& open(const std::u16string& path) {
    const size_t before = manager.sets.size();
    import(path);
    return manager.sets.at(before);
  }

  // What another import of the file finds.
  MxKvMarkupSetRecord reread(const std::u16string& path) {
    MxKvMarkupSetRecord set = std::move(open(path));
    manager.sets.pop_back();
    set.unlockPackage();
    return set;
  }

  MxKvMarkupManager& manager = MxKvMarkupManager::get();
};
