// Publishes the Web 2.0 pages the browser tests play into the web pages
// folder: "embed", a stand-in embed page in an iframe and a block of markup
// with the project file's reserved characters, with a statement, title and
// author, saved and reopened before publishing; "sound", the same with only
// an Ogg statement sound. The stand-in page lies in "standin/".

#include "formkit/widgets.h"
#include "pages/web2/web2_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QPlainTextEdit>

using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("web2/");

class Web2PagesTest : public testsupport::EditorFixture
{
protected:
    Web2PagesTest()
        : EditorFixture(QStringLiteral("MWEB2"))
    {}
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(pages::web2::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
};

TEST_F(Web2PagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    ASSERT_TRUE(testsupport::writeFile(
        Pages + "standin/index.htm",
        "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Stand-in</title></head>"
        "<body style=\"margin:0;background:#ddeeff\"><p id=\"service\">A video of the outside service</p>"
        "</body></html>\n"));
    part<QPlainTextEdit>("Memo2")->setPlainText(
        "<iframe id=\"service\" src=\"../standin/index.htm\" width=\"400\" height=\"200\" frameborder=\"0\"></iframe>\n"
        "<div data-x=\"a#b}c@d%{\">Shared by <b>Ana</b> &amp; friends</div>");
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Watch the video"));
    setText("EditTitulo", QStringLiteral("Our \"video\" & notes"));
    setText("EditAutor", QStringLiteral("Ana Souto"));
    check("PanelCheckSepara", true);
    const QString project = outside(QStringLiteral("web.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::web2::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project));
    publish(QStringLiteral("embed"));

    setText("enunciadoOgg", longSound(QStringLiteral("voice.ogg")));
    publish(QStringLiteral("sound"));
}

} // namespace
