// Publishes the concept scheme pages the browser tests play into the web
// pages folder, and checks the documents against golden files. A scheme is
// written as "code concept" rows; those below are the browser tests' oracle:
//   "small": "1. Root", "1.1. A", "1.1.1. C", "1.2. B", vertical, 2 points,
//     1 taken a wrong check, "Try again", no attempts limit; "smallh" the
//     same drawn from the left with lines of 20 px; "limit" the same with one
//     wrong check allowed and the limit on; "time" the same with 5 seconds that
//     end the game;
//   "big" and "bigh": twelve concepts on three levels built through the
//     entry fields, "1. Root", "1.1. Ñandú & Co", "1.1.1. a<b", "1.2. x y",
//     "1.3. Three" ... "1.10. Ten", saved and reopened, vertical and from the
//     left;
//   "scorm.zip" / "moodle.zip": "small" unpacked, the SCORM one with 150
//     points and 60 s.
#include "activities/charts/esquemas/esquemas_editor.h"
#include "activities/charts/esquemas/esquemas_page.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace es = activities::esquemas;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("esquemas/");

const QStringList Small = {"1. Root", "1.1. A", "1.1.1. C", "1.2. B"};
const QStringList Big = {"1. Root",  "1.1. \u00d1and\u00fa & Co", "1.1.1. a<b", "1.2. x y",
                         "1.3. Three", "1.4. Four", "1.5. Five", "1.6. Six", "1.7. Seven",
                         "1.8. Eight", "1.9. Nine", "1.10. Ten"};

class EsquemasPagesTest : public testsupport::PagesFixture
{
protected:
    EsquemasPagesTest()
        : PagesFixture(QStringLiteral("ESQUEMAS"), Pages, es::GeneratePages,
                       QStringLiteral("Build the tree"))
    {}
    activities::TAEsquemasW &editor() { return editorAs<activities::TAEsquemasW>(); }
    // Fills the grid as an older project may hold it, without the editor's checks.
    void scheme(const QStringList &lines)
    {
        editor().PanelCalPal()->clearCells();
        for (int k = 0; k < lines.size(); ++k) {
            editor().PanelCalPal()->setCell(0, k + 1, lines[k].section(' ', 0, 0));
            editor().PanelCalPal()->setCell(1, k + 1, lines[k].section(' ', 1));
        }
    }
    // Types each row into the entry fields and adds it, as an author does.
    void enter(const QStringList &lines)
    {
        for (const QString &line : lines) {
            setText("EditOrde", line.section(' ', 0, 0).chopped(1));
            setText("EditConcepto", line.section(' ', 1));
            editor().SpeedButton2Click();
        }
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(EsquemasPagesTest, ASmallSchemeInBothLayoutsAndItsFiles)
{
    scheme(Small);
    setText("EditTitulo", "Tree & <branches>");
    publish("small");
    testsupport::ExpectGolden("small.htm", file("small"));
    testsupport::ExpectGolden("small.css", file("small", "css/plexonEsquema.css"));
    testsupport::ExpectGolden("smallCFG.js", file("small", "js/plexonEsquemaCFG.js"));
    testsupport::ExpectGolden("small.js", file("small", "js/plexonEsquema.js"));

    choose("tipoEsquema", 1);
    setValue("altoEntre", 20);
    publish("smallh");
    const QByteArray css = file("smallh", "css/plexonEsquema.css");
    EXPECT_TRUE(css.contains(".cChart .line{height: 2px; width: 20px; display: table; visibility: visible;}"));
    EXPECT_TRUE(file("smallh", "js/plexonEsquema.js").contains("function clearTree()"));
    EXPECT_FALSE(file("small", "js/plexonEsquema.js").contains("function clearTree()"));

    choose("tipoEsquema", 0);
    check("PanelTempo", true);
    setValue("tempoInicial", 5);
    publish("time");
    check("PanelTempo", false);
    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 1);
    publish("limit");
}

TEST_F(EsquemasPagesTest, ANewUsersTwelveConceptsSavedReopenedAndPublishedTwiceAlike)
{
    m_editor->show();
    enter(Big);
    setValue("AnchoNode", 60);
    setValue("anchoAct", 1000);
    setValue("altoAct", 500);
    const QString project = outside("big.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    es::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("big");
    const auto first = testsupport::fileBytesBelow(Pages + "big/");
    scriptedDialogs().answerYes();
    publish("big");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "big/"), first);
    // Every concept below the root with its parent at the same place; 1.10. finds the root.
    const QByteArray settings = file("big", "js/plexonEsquemaCFG.js");
    EXPECT_TRUE(settings.contains("var nodeE=[\"w5FhbmTDuiAmIENv\",\"YTxi\",\"eCB5\",\"VGhyZWU=\""));
    EXPECT_TRUE(settings.contains("var nodeES=[12,3,3,5,4,4,3,5,5,4,3];"));
    EXPECT_TRUE(settings.contains("var nodeF=[\"Um9vdA==\",\"w5FhbmTDuiAmIENv\",\"Um9vdA==\""));
    EXPECT_TRUE(settings.contains("var nodeFS=[4,12,4,4,4,4,4,4,4,4,4];"));
    choose("tipoEsquema", 1);
    publish("bigh");
}

TEST_F(EsquemasPagesTest, SchemesThePageCannotPlayAreRefusedWithTheWarningFrame)
{
    const std::pair<QStringList, const char *> cases[] = {
        {{"1. Root", "1.1.1. C"}, "EsquemaOrfo"},
        {{"1.1. A"}, "EsquemaSenRaiz"},
        {{"1. Root", "1.1. A", "1.2. A"}, "EsquemaRepetido"},
        {{"1. Root"}, "SenContido"},
    };
    for (const auto &[lines, key] : cases) {
        SCOPED_TRACE(key);
        scheme(lines);
        scriptedDialogs().clearAsked();
        setText("Iniciais", "refused");
        EXPECT_FALSE(es::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText(key)));
        EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
        EXPECT_FALSE(QFile::exists(Pages + "refused"));
        part<QTimer>("Reloxo")->stop();
    }
}

TEST_F(EsquemasPagesTest, PackagesUnpacked)
{
    scheme(Small);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    check("PanelTempo", true);
    setValue("tempoInicial", 60);
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
