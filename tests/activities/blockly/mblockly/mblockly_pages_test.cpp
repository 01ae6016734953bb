// Publishes the free Blockly pages that the browser tests play into the web
// pages folder:
//   "print"  the text category with the print block, renamed `Texto <&"x">`,
//            and the variables: two categories;
//   "tour"   a new user's page of four categories (logic, loops, text,
//            lists) with zoom and at most 9 blocks, saved, reopened and
//            published.

#include "mblockly_fixture.h"
#include "project/project_opener.h"
#include "support/test_support.h"

using namespace mblocklyTest;
using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mblockly");

class MBlocklyPagesTest : public MBlocklyFixture
{
protected:
    void SetUp() override
    {
        MBlocklyFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages + "/"));
        prepare(Pages);
    }
};

TEST_F(MBlocklyPagesTest, PlayedPages)
{
    for (const char *box : {"haiTexto", "t11", "haiVariables"})
        tick(box);
    setText("Eti_text", "Texto <&\"x\">");
    statement("Print a word");
    EXPECT_TRUE(publish("print"));
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
}

TEST_F(MBlocklyPagesTest, ANewUsersPageSavedReopenedAndPublishedTwiceTheSame)
{
    for (const char *box : {"haiLogic", "l1", "l2", "haiLoop", "L01", "L04", "haiTexto", "t1",
                            "t11", "haiList", "li02", "haiZoom", "haiMax", "haiVariables"})
        tick(box);
    setValue("numMaxBlock", 9);
    setText("EditTitulo", "My first program");
    setText("EditAutor", "Ms Blanco");
    statement("Print every word of a list");
    ASSERT_TRUE(publish("tour"));
    const auto first = testsupport::fileBytesBelow(folderOf("tour"));

    const QString project = m_outside.path() + "/tour.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    mblockly::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    prepare(Pages);
    scriptedDialogs().answerYes();
    ASSERT_TRUE(publish("tour"));
    const auto second = testsupport::fileBytesBelow(folderOf("tour"));
    EXPECT_EQ(first.keys(), second.keys());
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_TRUE(second.value(it.key()) == it.value()) << qPrintable(it.key());
}

} // namespace
