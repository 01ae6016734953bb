// Publishing the join activity: the pairs come from the joins and the boxes'
// current texts, columns keep their numbers when one is empty, the picture
// is fitted and its size written back, texts of every kind stay whole, and
// an activity without joins is refused.
#include "activities/relating/unir/unir_page.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/node_run.h"
#include "unir_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace un = activities::unir;

namespace {

// Looks at the settings, page and style lines directly for their details, and publishes whole
// folders or packages only where files, dialogs or a refusal matter.
class UnirPublishTest : public unirtype::UnirFixture
{
protected:
    // Made afresh from the editor on each call, so it reflects the form as it stands at that
    // moment.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor, QString(), QStringLiteral("page"),
                                    testsupport::ModeNamed(mode), un::PageType().traits,
                                    QString()};
    }
    QJsonArray evaluate(const QString &expressions)
    {
        // Runs the settings lines alone in node, then returns the values of the expressions in the
        // order given.
        QStringList lines = un::SettingsScriptLines(context());
        return testsupport::EvaluateInNode(lines, expressions);
    }
    void publishTo(const QString &name)
    {
        setText("Iniciais", name);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path() + "/out");
        // Makes only the parent folder, so that a test can tell from the inner one whether
        // anything was published.
        QDir().mkpath(m_outside.path() + "/out");
    }
};

TEST_F(UnirPublishTest, TheSettingsHoldTheJoinsAsTextsAndOnlyTheColumnsThatHaveItems)
{
    const QString hostile = QStringLiteral("\"q\" it's a\\b </script> ¿ñ? 😀");
    // Covers the kinds of box that matter: text with blanks around it, a text hard to quote,
    // blanks alone, and plain texts. Column B stays empty between two columns in use.
    fill({"A02=  first ", "A05=" + hostile, "C01=   ", "C03=cee", "D01=dee"});
    // Row 1 is a gap as a removed join leaves it, and C04 was never filled, so only the first row
    // counts as a join.
    join({{"C03", "D01"}, {"", ""}, {"C04", "D01"}});
    // A box edited after its join was drawn, not left: the page has its new text.
    editor().DrawJoinPreview();
    // The editor's list of texts still says "dee" after this, so only a page built from the box
    // itself can show "new dee".
    box("D01")->setText("new dee");
    // typeof is used for names that may not exist at all: it gives "undefined" where reading the
    // name would stop the script. The texts in joinPar are base64 of UTF-8 and are decoded before
    // the comparison.
    const QJsonArray values = evaluate(
        "successesMax, joinPar.map(function(p) { return p.map(function(t) {"
        " return decodeURIComponent(escape(atob(t))); }); }), c, con1, typeof con2, con3, con4,"
        " typeof con5, colorLeave, scoreMax, typeof messageErrorG, sel1, join1.length");
    ASSERT_EQ(values.size(), 13);
    EXPECT_EQ(values[0].toInt(), 1) << "a join with an empty end is none";
    // One join, a list of its two ends: spelt out, since a list braced round one list is that
    // list itself to some compilers.
    EXPECT_EQ(values[1].toArray().toVariantList(),
              (QVariantList{QVariant(QVariantList{"cee", "new dee"})}));
    EXPECT_EQ(values[2].toArray().toVariantList(), (QVariantList{QVariant(QVariantList{3, 7})}));
    // Empty boxes are dropped, so A02 and A05 become items 1 and 2: an item's place is not its box
    // number. The blanks around "first" are trimmed.
    EXPECT_EQ(values[3].toArray().toVariantList(), (QVariantList{"first", hostile}));
    EXPECT_EQ(values[4].toString(), "undefined");
    // C01 holds three blanks: trimmed to nothing, it still takes a place in the list, while the
    // empty C02 does not.
    EXPECT_EQ(values[5].toArray().toVariantList(), (QVariantList{"", "cee"})) << "blanks make an item";
    EXPECT_EQ(values[6].toArray().toVariantList(), (QVariantList{"new dee"}));
    EXPECT_EQ(values[7].toString(), "undefined");
    EXPECT_EQ(values[8].toString(), "#000000");
    EXPECT_EQ(values[9].toInt(), 1);
    EXPECT_EQ(values[10].toString(), "undefined");

    const QString page = un::PageHtmlLines(context()).join('\n');
    // Column A has two items and so two cells, numbered 1 and 2. Next comes table3: the numbers
    // follow the columns' letters and do not close up over the missing B.
    EXPECT_TRUE(page.contains("<div id=\"table1\"><div class=\"cell\">\n<div id=\"conten1_1\" "
                              "class=\"conten\"></div>\n<div id=\"conten1_2\" class=\"conten\"></div>\n"
                              "</div></div>\n<div id=\"table3\">"));
    EXPECT_FALSE(page.contains("table2"));
    EXPECT_TRUE(page.contains("<canvas id=\"joinCanvas\" width=\"600px\" height=\"400px\">"));
    EXPECT_FALSE(page.contains("onLoad")) << "the SCORM script registers its handlers";
    const QStringList css = un::PageCssLines(context());
    // The styles must use the same numbers as the page, or column C would lose its layout.
    EXPECT_TRUE(css.contains("#table3{display: table;height: 100%;position: relative;float:left;"
                             "margin-left: 100px; z-index:2;}"));
    EXPECT_FALSE(css.join('\n').contains("#table2"));
    EXPECT_FALSE(css.join('\n').contains("#cont_ima"));
}

TEST_F(UnirPublishTest, APictureIsFittedIntoItsBoxAndKeepsItsTextsInItsAttributes)
{
    fill({"A01=a", "B01=b"});
    join({{"A01", "B01"}});
    setText("imaIz", picture("wide.png", 800, 600));
    part<QPlainTextEdit>("AltText1")->setPlainText("a \"quoted\"\nalt");
    setText("comentaImaxe", "title \"x\" & <y>");
    // The styles are asked for before the sizes are read, because building them fits the picture
    // and writes the result into imaW and imaH.
    const QStringList css = un::PageCssLines(context());
    // The width of 150 decides: 150 * 600 / 800 = 112.5, cut to 112.
    EXPECT_TRUE(css.contains("#cont_ima{width:150px;height:112px;z-index:10;}"));
    EXPECT_EQ(part<QSpinBox>("imaW")->value(), 150);
    EXPECT_EQ(part<QSpinBox>("imaH")->value(), 112);
    const QString page = un::PageHtmlLines(context()).join('\n');
    // Quotes and signs are escaped, and the line break in the alternative text vanishes without a
    // space in its place, hence "quoted" directly before alt.
    EXPECT_TRUE(page.contains("<div id=\"cont_ima\" tabindex=\"0\"><img id=\"imaIz\" "
                              "src=\"page_resources/media/wide.png\" alt=\"a &quot;quoted&quot;alt\" "
                              "title=\"title &quot;x&quot; &amp; &lt;y&gt;\"></div>"));
    EXPECT_FALSE(page.contains("ifbut")) << "no information text, no button";
    part<QPlainTextEdit>("infoText")->setPlainText("About <b>it</b>");
    // The information text is page content, not an attribute, so its tags go through as they are.
    EXPECT_TRUE(un::PageHtmlLines(context()).join('\n').contains(
        "<button id=\"ifbut\" tabindex=\"0\">🛈</button><div id=\"infoText\" "
        "class=\"infoText\">About <b>it</b></div>"));
}

TEST_F(UnirPublishTest, AnActivityWithoutJoinsIsRefused)
{
    fill({"A01=a", "B01=b", "C01=c"});
    join({{"A01", "B01"}});
    // The box is emptied without the handler for leaving it, so the join is still in the list. The
    // refusal must come from the current texts, not from the number of rows stored.
    box("B01")->setText("");
    publishTo("none");
    EXPECT_FALSE(un::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("EscribaDatos")});
    // Nothing may be left on disk when the publication is refused.
    EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/out/none"));
}

TEST_F(UnirPublishTest, APublicationHoldsItsFilesAndPackagesTheirPlatformFiles)
{
    fill({"A01=a", "B01=b"});
    join({{"A01", "B01"}});
    const QString side = picture("side.png", 40, 30);
    setText("imaIz", side);
    publishTo("joins");
    ASSERT_TRUE(un::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString resources = m_outside.path() + "/out/joins/joins_resources/";
    // At 40 by 30 the picture needs no shrinking and is expected byte for byte.
    EXPECT_EQ(testsupport::readAll(resources + "media/side.png"), testsupport::readAll(side));
    for (const char *script : {"plexonUnir.js", "plexonUnirCFG.js", "plexonTab.js",
                               "plexonScorm.js", "jquery.js"})
        EXPECT_TRUE(QFileInfo::exists(resources + "js/" + script)) << script;
    // Publishing again over it gives the same files, byte for byte.
    auto snapshot = [this] { return testsupport::fileBytesBelow(m_outside.path() + "/out/joins/"); };
    // Has to be read before the second run replaces the folder; snapshot reads the disk afresh
    // each time it is called.
    const auto first = snapshot();
    // Answers the question about the folder that is already there, without which the second run
    // could not go on.
    scriptedDialogs().answerYes();
    ASSERT_TRUE(un::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(snapshot(), first);
    const QByteArray scorm = testsupport::readAll(resources + "js/plexonScorm.js");
    // The handlers are registered in this script, which is why the page itself carries no onLoad
    // attribute.
    EXPECT_TRUE(scorm.contains("window.addEventListener('load', loadPage);"));
    EXPECT_FALSE(scorm.contains("clearInterval(interval)"));
    EXPECT_FALSE(testsupport::readAll(resources + "js/plexonTab.js").contains("label:before"));

    const QString zip = m_outside.path() + "/pkg.zip";
    scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(un::GeneratePages(*m_editor, shell::PublishMode::Moodle));
    const QStringList entries = testsupport::archiveEntries(zip);
    EXPECT_TRUE(entries.contains("menuFiles/parameters.txt"));
    EXPECT_TRUE(entries.contains("avalia/avalia.htm"));
    // The resources folder is named after the chosen file, pkg.zip, and no longer after "joins"
    // from the form.
    EXPECT_TRUE(entries.contains("pkg_resources/media/side.png"));
}

} // namespace
