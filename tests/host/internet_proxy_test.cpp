#include "host/internet_proxy.h"

#include <gtest/gtest.h>

#include "host/companions/project_service.h"
#include "os/file_system.h"
#include "os/hooks.h"
#include "os/replace.h"
#include "support/host/test_host.h"

namespace {

using support::contents;
using enum CProxyInet::Transfer;

struct InternetProxy : testing::Test, support::TestHost {
  os::Path remote = files.write(u"a b.kwx", "first");
  std::u16string address = u"file://" + (files / u"a%20b.kwx");
  CProxyInet& proxy = *CProxyInet::GetProxyInet();
};

TEST_F(InternetProxy, TheLocalCopyFollowsTheRemoteFile) {
  // A plain path comes back as it is; only an address gets a copy.
  EXPECT_EQ(host::localPath(remote), remote);
  const std::u16string local = host::localPath(address);
  EXPECT_NE(local, remote);
  EXPECT_EQ(os::fileNameOf(local), u"a b.kwx");
  EXPECT_EQ(contents(local), "first");

  files.write(u"a b.kwx", "the second");
  // Asking for the path again is what refreshes the copy.
  EXPECT_EQ(contents(host::localPath(address)), "the second");
  os::removeFile(remote);
  // With the remote file gone, the older copy must not be offered in its place.
  EXPECT_FALSE(os::exists(host::localPath(address)));
  EXPECT_FALSE(os::exists(host::localPath(u"file://elsewhere/etc/passwd")));

  files.write(u"x\\y.kwx", "named");  // A backslash is part of the name.
  // %5C decodes to the backslash, which must not split the name into a directory x and a file
  // y.kwx.
  const std::u16string named = host::localPath(u"file://" + (files / u"x%5Cy.kwx"));
  EXPECT_EQ(os::systemFileNameOf(named), u"x\\y.kwx");
  EXPECT_EQ(contents(named), "named");
}

TEST_F(InternetProxy, AFailedUploadDoesNotPassForTheRemoteFile) {
  std::u16string local = host::localPath(address);
  ASSERT_TRUE(os::writeFile(local, "changed"));
  {
    // Only renames fail, so the upload breaks at the step that puts the new file in its place.
    const os::ScopedHooks hooks({.fails = [](os::FileOperation operation, os::PathView) {
      return operation == os::FileOperation::Rename;
    }});
    EXPECT_FALSE(proxy.TransferFile(address, local, Upload));
  }
  // The local edit never arrived, so asking again must bring back the remote text and drop the
  // edit.
  EXPECT_EQ(contents(host::localPath(address)), "first");

  ASSERT_TRUE(os::writeFile(local, "changed"));
  EXPECT_TRUE(proxy.TransferFile(address, local, Upload));
  EXPECT_EQ(contents(remote), "changed");
}

TEST_F(InternetProxy, ALockedFileIsReadOnlyForOthers) {
  host::lockProjectFile(address);
  EXPECT_FALSE(os::fileInfo(host::localPath(address))->isReadOnly);

  // A second proxy counts as another user, since the lock was taken for the host and not through
  // it.
  CProxyInet other;
  std::u16string copy;
  ASSERT_TRUE(other.TransferFile(address, copy, Download));
  EXPECT_TRUE(os::fileInfo(copy)->isReadOnly);
  EXPECT_FALSE(other.lock(copy));
  EXPECT_FALSE(other.TransferFile(address, copy, Upload));

  host::unlockProjectFile(address);
  EXPECT_EQ(support::namesIn(files.path()), std::vector<std::string>{"a b.kwx"});
  files.write(u"a b.kwx.lock", "");  // As a crash leaves it.
  ASSERT_TRUE(other.TransferFile(address, copy, Download));
  // A lock file that nobody holds does not make the copy read-only.
  EXPECT_FALSE(os::fileInfo(copy)->isReadOnly);
}

}  // namespace
