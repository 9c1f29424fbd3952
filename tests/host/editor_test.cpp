/*
 * Exercises the command stack, the keyword prompt and the document manager through the host's own
 * accessors. Answers go in through user.lines and messages come back in user.printed, and the
 * state of commands and layouts is read back from variables such as CMDACTIVE and TILEMODE.
 */
#include "host/editor.h"

#include <gtest/gtest.h>

#include "host/application_services.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/documents.h"
#include "support/host/test_host.h"

namespace {

using Mrdx::ErrorStatus;

struct Editor : testing::Test, support::TestHost {
  MxApDocManager& documents = *mxDocManagerPtr();
  MxEdCommandStack& commands = mxedCommandStack();
};

TEST_F(Editor, RunsOneCommandAtATime) {
  std::u16string seen;
  commands.addCommand({u"GROUP", u"DRAW", u"ZEICHNE", 0, [&] {
                         // The name reads DRAW although the command is started below as " zeichne
                         // ", by its other name.
                         seen = mxedGetTextVar(u"cmdnames");
                         EXPECT_EQ(mxedGetVar(u"CMDACTIVE"), 1);
                         EXPECT_EQ(commands.execute(u"DRAW"), ErrorStatus::AlreadyInUse);
                         // The group goes while its own command still runs; that run must end with
                         // Ok, and only the next DRAW is unknown.
                         commands.removeGroup(u"GROUP");
                       }});
  // Names clash whatever their case or group.
  EXPECT_EQ(commands.addCommand({u"OTHER", u"draw"}), ErrorStatus::AlreadyInUse);
  EXPECT_EQ(commands.execute(u" zeichne "), ErrorStatus::Ok);
  EXPECT_EQ(seen, u"DRAW");
  EXPECT_EQ(mxedGetVar(u"CMDACTIVE"), 0);
  EXPECT_EQ(commands.execute(u"DRAW"), ErrorStatus::NotFound);
  EXPECT_EQ(user.printed.back(), u"Unknown command \"DRAW\".");
}

TEST_F(Editor, AsksUntilItGetsAKeyword) {
  user.lines = {u"nope", u"n", u" "};
  // Takes two answers: "nope" matches no keyword and is asked again, "n" is short for No.
  EXPECT_EQ(mxedGetKword(u"?", u"Yes No"), u"No");
  EXPECT_EQ(mxedGetKword(u"?", u"Yes No"), u"");
  EXPECT_EQ(mxedGetKword(u"?", u"Yes No"), std::nullopt);
}

TEST_F(Editor, ClosingADocumentActivatesTheNewestOtherUnlessItIsLocked) {
  MxApDocument& first = documents.newDocument();
  const os::Path path = files.write(u"a.zrg", "[layout]\nname=Plan");
  EXPECT_EQ(documents.openDocument({path, u"Absent"}), ErrorStatus::NotFound);
  ASSERT_EQ(documents.openDocument({path, u"plan"}), ErrorStatus::Ok);
  EXPECT_EQ(host::activeLayoutName(), u"Plan");
  EXPECT_EQ(mxedGetVar(u"TILEMODE"), 0);
  {
    // The lock ends with this block, so the close after it can succeed.
    const MxApDocumentLock lock(documents.currentDocument());
    EXPECT_FALSE(documents.closeAllDocuments());
  }
  EXPECT_EQ(documents.closeDocument(*documents.currentDocument()), ErrorStatus::Ok);
  EXPECT_EQ(documents.currentDocument(), &first);
  EXPECT_EQ(mxedGetVar(u"TILEMODE"), 1);
}

}  // namespace
