// Publishing a classification: the items and groups the writers take, the
// pictures' shown sizes, pages byte for byte, scripts that parse after
// hostile texts, and the refusals of what the page could never finish.
#include "activities/quiz/clasifi/clasifi_page.h"
#include "clasifi_fixture.h"
#include "formkit/rich_memo.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using clasifitest::Group;
using clasifitest::Item;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace cl = activities::clasifi;

namespace {

// Fills the classification editor's grids and widgets, then checks what the writers make of them.
// The settings script is run in Node and its variables come back as JSON; page and style sheet are
// compared as text, and whole publications by the files on disk. context() is built anew from the
// current editor for each writer call, so a widget changed between two calls shows in the later
// output. fixture() gives two tests the same gapped grids, while the others fill the rows they
// need.
class ClasifiPublishTest : public clasifitest::ClasifiFixture
{
protected:
    // Only "moodle" passes a page name in the last field; other modes leave it empty. The name is
    // a constant, so the Moodle page compared byte for byte stays the same from run to run.
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    cl::PageType().traits,
                                    mode == "moodle" ? QStringLiteral("page01022024101500")
                                                     : QString()};
    }
    // Groups in rows 1 and 3 (row 2 left empty); items in rows 1, 2, 4 and
    // 5: row 3 has no group, row 5 only a video.
    void fixture()
    {
        // Group cells are given in the order name, picture, MP3, Ogg, description. The media paths
        // are constants, so no temporary folder's name can get into the expected files.
        setGroup(1, {"Animals", "/p/zoo.png", "/s/zoo.mp3", "", "A zoo"});
        // A description alone does not make a group: txtGr below holds just "Animals" and
        // "Plants".
        setGroup(2, {"", "", "", "", "a description alone"});
        setGroup(3, {"Plants", "", "", "/s/plants.ogg"});
        // Item cells are given in the order group row, text, picture, MP3, Ogg, error text, MP4,
        // Ogv, description, information.
        setItem(1, {"1", "Dog", "", "/s/dog.mp3", "", "Dogs are animals"});
        setItem(2, {"3", "Tree", "", "", "/s/tree.ogg"});
        setItem(3, {"", "no group", "", "/s/lost.mp3"});
        setItem(4, {"3", "", "", "", "/s/rose.ogg", "", "/v/rose.mp4", "/v/rose.ogv", "", "A rose"});
        // The group is valid, yet the row yields no item, because a video without a text, picture
        // or sound does not count. Row 4 has a video too, but its Ogg makes it an item.
        setItem(5, {"1", "", "", "", "", "", "/v/only.mp4"});
    }
    // Gives one array entry for each comma-separated expression, in the order written, which is
    // why callers check the size before they use fixed positions.
    QJsonArray evaluate(const QString &expressions)
    {
        QStringList lines = cl::SettingsScriptLines(context());
        return testsupport::EvaluateInNode(lines, expressions);
    }
};

TEST_F(ClasifiPublishTest, ItemsAndGroupsOfThePage)
{
    fixture();
    part<QSpinBox>("acertosPuntos")->setValue(5);
    part<formkit::RadioGroup>("PanelTempo2")->setItemIndex(1);
    // Item texts and group numbers stand in the script as Base64, so they are decoded in Node
    // before the comparison; the other arrays are compared as they are.
    const QJsonArray values = evaluate(
        "successesMax, scoreMax, txt_G.map(t => t == '' ? '' : Buffer.from(t, 'base64').toString()), "
        "n_G.map(t => Buffer.from(t, 'base64').toString()), e_G, mp3_G, ogg_G, mp4_G, ogv_G, info, "
        "txtGr, imgGr, mp3Gr, oggGr, altGr, rowGr, ram_G, tiTimeType");
    ASSERT_EQ(values.size(), 18);
    EXPECT_EQ(values[0].toInt(), 3) << "rows 1, 2 and 4";
    // Three items at the 5 points set above give 15.
    EXPECT_EQ(values[1].toInt(), 15);
    EXPECT_EQ(testsupport::JsonStrings(values[2]), (QStringList{"Dog", "Tree", ""}));
    // An item keeps the grid row of its group, not the group's place among those kept. Tree stores
    // 3 although Plants is the second group, and rowGr {1, 3} leads from that row back to the
    // cell.
    EXPECT_EQ(testsupport::JsonStrings(values[3]), (QStringList{"1", "3", "3"})) << "the group's grid row";
    EXPECT_EQ(testsupport::JsonStrings(values[4]), (QStringList{"Dogs are animals", "", ""}));
    // The script carries bare file names: "/s/dog.mp3" becomes "dog.mp3". Items without such a
    // file hold an empty string, so all the item arrays keep the same length and index.
    EXPECT_EQ(testsupport::JsonStrings(values[5]), (QStringList{"dog.mp3", "", ""}));
    EXPECT_EQ(testsupport::JsonStrings(values[6]), (QStringList{"", "tree.ogg", "rose.ogg"}));
    EXPECT_EQ(testsupport::JsonStrings(values[7]), (QStringList{"", "", "rose.mp4"}));
    EXPECT_EQ(testsupport::JsonStrings(values[8]), (QStringList{"", "", "rose.ogv"}));
    EXPECT_EQ(testsupport::JsonStrings(values[9]), (QStringList{"", "", "A rose"}));
    EXPECT_EQ(testsupport::JsonStrings(values[10]), (QStringList{"Animals", "Plants"}));
    EXPECT_EQ(testsupport::JsonStrings(values[11]), (QStringList{"zoo.png", ""}));
    EXPECT_EQ(testsupport::JsonStrings(values[12]), (QStringList{"zoo.mp3", ""}));
    EXPECT_EQ(testsupport::JsonStrings(values[13]), (QStringList{"", "plants.ogg"}));
    EXPECT_EQ(testsupport::JsonStrings(values[14]), (QStringList{"A zoo", ""}));
    EXPECT_EQ(values[15].toArray().toVariantList(), (QVariantList{1, 3}))
        << "each cell carries its group's row, so a gap above a group costs nothing";
    EXPECT_EQ(values[16].toArray().toVariantList(), (QVariantList{-1, -1, -1}));
    EXPECT_EQ(values[17].toInt(), 1) << "from the classification's own time-out choice";

    const QString page = cl::PageHtmlLines(context()).join('\n');
    // Players are numbered from 0 over the kept items, not over grid rows: rows 1, 2 and 4 become
    // audioQuest0, 1 and 2. The script's arrays use the same index, so the two must skip the same
    // rows.
    EXPECT_TRUE(page.contains("<audio id=\"audioQuest0\">\n<source src=\"page_resources/media/"
                              "dog.mp3\" type=\"audio/mp3\">\n</audio>"));
    EXPECT_TRUE(page.contains("<audio id=\"audioQuest1\">\n<source src=\"page_resources/media/"
                              "tree.ogg\" type=\"audio/ogg\">"))
        << "the item without a group shifts nothing";
    EXPECT_TRUE(page.contains("<audio id=\"audioQuest2\">"));
    EXPECT_FALSE(page.contains("audioQuest3"));
    // Group players have a count of their own, also from 0, so the group in row 3 gets audio1.
    EXPECT_TRUE(page.contains("<audio id=\"audio0\">\n<source src=\"page_resources/media/zoo.mp3\""));
    EXPECT_TRUE(page.contains("<audio id=\"audio1\">\n<source src=\"page_resources/media/plants.ogg\""));
    EXPECT_TRUE(page.contains("\n<body>\n"));
}

TEST_F(ClasifiPublishTest, PicturesAreShownShrunkIntoTheItemBox)
{
    struct Case
    {
        int width, height, boxWidth, boxHeight, shownWidth, shownHeight;
    };
    // The scale is the smaller of box width / width and box height / height, and never above 1.
    // For 600x200 in 150x100 that is min(0.25, 0.5), which gives 150x50; 80x40 already fits and is
    // not enlarged.
    for (const Case c : {Case{300, 300, 150, 100, 100, 100}, Case{80, 40, 150, 100, 80, 40},
                         Case{600, 200, 150, 100, 150, 50}, Case{150, 100, 150, 100, 150, 100}}) {
        part<QSpinBox>("anchoI")->setValue(c.boxWidth);
        part<QSpinBox>("altoI")->setValue(c.boxHeight);
        // The size in the name gives each case a picture file of its own.
        const QString path = picture(QStringLiteral("p%1x%2.png").arg(c.width).arg(c.height),
                                     c.width, c.height);
        setGroup(1, {"G"});
        setItem(1, {"1", "", path});
        // An item without a picture still takes its place in imaW and imaH, with "0", so the sizes
        // stay in step with the items.
        setItem(2, {"1", "no picture"});
        const QJsonArray values = evaluate("imaW, imaH");
        ASSERT_EQ(values.size(), 2);
        EXPECT_EQ(testsupport::JsonStrings(values[0]), (QStringList{QString::number(c.shownWidth), "0"}))
            << c.width << "x" << c.height;
        EXPECT_EQ(testsupport::JsonStrings(values[1]), (QStringList{QString::number(c.shownHeight), "0"}));
    }
}

TEST_F(ClasifiPublishTest, ScriptsParseAndKeepHostileTexts)
{
    // Quotes and the backslash can end or alter a script string, </script> closes an inline script
    // block, and U+2028 counts as a line end inside string literals in older JavaScript engines.
    const QString hostile = QStringLiteral("\"quote\" 'apos' back\\slash </script> \u2028 ¿Ñ");
    // Each grid text has its own prefix, so a text written into the wrong array fails the
    // comparison even though the rest is the same.
    setGroup(1, {"G " + hostile, "", "", "", "alt " + hostile});
    setItem(1, {"1", "T " + hostile, "", "", "", "e " + hostile, "", "", "a " + hostile,
                "i " + hostile});
    for (const char *name : {"MensaxeFelicitacion", "MErro_1", "URLFelicitacion", "scoMensaxe",
                             "EtiquetaComenzar"})
        setText(name, hostile);
    const QJsonArray values = evaluate("messageOk, messageErrorG, urlOk, scoMessage, "
                                       "textButtonTime, txtGr[0], altGr[0], e_G[0], alt_G[0], "
                                       "info[0], Buffer.from(txt_G[0], 'base64').toString()");
    ASSERT_EQ(values.size(), 11);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values[i].toString(), hostile) << i;
    EXPECT_EQ(values[5].toString(), "G " + hostile);
    EXPECT_EQ(values[6].toString(), "alt " + hostile);
    EXPECT_EQ(values[7].toString(), "e " + hostile);
    EXPECT_EQ(values[8].toString(), "a " + hostile);
    EXPECT_EQ(values[9].toString(), "i " + hostile);
    EXPECT_EQ(values[10].toString(), "T " + hostile);

    const QString folder = m_outside.path() + "/scripts/";
    QDir().mkpath(folder);
    int written = 0;
    for (const char *mode : {"index", "moodle"}) {
        pagekit::PageContext c = context(QString::fromLatin1(mode));
        // Two scripts in two modes make four files, and the running number keeps them from
        // overwriting one another.
        const QStringList scripts[] = {cl::SettingsScriptLines(c),
                                       cl::GameScriptLines(c, "/tmp/pack")};
        for (const QStringList &script : scripts) {
            const QString path = folder + QString::number(++written) + ".js";
            pagekit::WriteLines(path, script);
            // With --check Node parses the file without running it, so the game script can be
            // tested without the browser it is written for.
            const testsupport::NodeRun run = testsupport::RunNode({"--check", path});
            EXPECT_EQ(run.exitCode, 0) << mode << run.errors.toStdString();
        }
    }
}

TEST_F(ClasifiPublishTest, PagesByteForByte)
{
    fixture();
    setText("EditTitulo", "Sort them");
    setText("EditAutor", "A teacher");
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Put each in its group");
    // These three are taken before the style changes below; moved after them, the style sheet
    // would no longer match its expected file.
    testsupport::ExpectGolden("page.htm", cl::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonClasi.css", cl::PageCssLines(context()));
    testsupport::ExpectGolden("plexonClasiCFG.js", cl::SettingsScriptLines(context()));
    // Square corners, no item shadow, all four scoreboard panels, an opaque band.
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    // A choice is held by a pair of buttons, and the one that is not flat is in force. Both are
    // set here, so that exactly one of each pair is raised.
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::SpeedButton>("sombraIn1")->setFlat(true);
    part<formkit::SpeedButton>("sombra01")->setFlat(false);
    part<QSpinBox>("Transparencia")->setValue(0);
    for (const char *panel : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
        part<QCheckBox>(panel)->setChecked(true);
    testsupport::ExpectGolden("plexonClasi_square.css", cl::PageCssLines(context()));
    const QString page = cl::PageHtmlLines(context()).join('\n');
    // The canvas size belongs to the four panels switched on above, so this check has to follow
    // them.
    EXPECT_TRUE(page.contains("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"235\">"));
}

TEST_F(ClasifiPublishTest, WhatThePageCouldNeverFinishIsRefused)
{
    struct Case
    {
        const char *what;
        QList<std::pair<int, Group>> groups;
        QList<std::pair<int, Item>> items;
        const char *field;
    };
    // An item with no group number is merely skipped, so the second case ends up with no items at
    // all. An item that names an emptied row is different: in the third case it stops the
    // publication although the first item is complete.
    const Case cases[] = {
        {"no groups", {}, {{1, {"1", "lost"}}}, "panelCriterios"},
        {"no items", {{1, {"A"}}}, {{1, {"", "no group"}}}, "PanelPalabras"},
        {"an item of an emptied group row", {{1, {"A"}}, {2, {"", "", "", "", "alt"}}},
         {{1, {"1", "fine"}}, {2, {"2", "orphan"}}}, "PanelPalabras"},
    };
    // Folder and name are filled in, so that a missing target is not what causes the refusal.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    setText("Iniciais", "sort");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one editor, so every row is emptied first; a group left from an earlier
        // case could make the next one publishable.
        for (int row = 1; row <= cl::LastGroupRow; ++row)
            setGroup(row, {});
        for (int row = 1; row <= cl::LastItemRow; ++row)
            setItem(row, {});
        for (const auto &[row, group] : c.groups)
            setGroup(row, group);
        for (const auto &[row, item] : c.items)
            setItem(row, item);
        // Without this the count of one error below would include the earlier cases' messages.
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(cl::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
        EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/sort"));
        // isHidden() looks at the widget's own state, while isVisible() would also need its
        // parents to be on screen.
        EXPECT_FALSE(part<QWidget>("Chivato")->isHidden());
    }
}

TEST_F(ClasifiPublishTest, AFolderPublicationHoldsEveryMediaFile)
{
    const QString zoo = picture("zoo.png", 60, 40);
    // Publishing copies the media, so this test needs files that exist, unlike the constant paths
    // of fixture().
    setGroup(1, {"Animals", zoo, file("zoo.mp3", "ID3 zoo")});
    setItem(1, {"1", "Dog", picture("dog.png", 300, 300), "", file("dog.ogg", "OggS"), "",
                file("dog.mp4", "mp4 bytes"), file("dog.ogv", "ogv bytes")});
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    setText("Iniciais", "my sort");
    ASSERT_TRUE(cl::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // The blank is replaced and the new name is written back to the field; the page folder and the
    // resources folder then both use it.
    EXPECT_EQ(text("Iniciais"), "my_sort");
    const QString resources = m_outside.path() + "/my_sort/my_sort_resources/";
    EXPECT_EQ(testsupport::readAll(resources + "media/zoo.png"), testsupport::readAll(zoo))
        << "a byte copy";
    for (const char *name : {"zoo.mp3", "dog.png", "dog.ogg", "dog.mp4", "dog.ogv"})
        EXPECT_TRUE(QFileInfo::exists(resources + "media/" + name)) << name;
    for (const char *script : {"plexonClasi.js", "plexonClasiCFG.js", "plexonTab.js",
                               "plexonScorm.js", "jquery.js"})
        EXPECT_TRUE(QFileInfo::exists(resources + "js/" + script)) << script;
    const QString tab = QString::fromUtf8(testsupport::readAll(resources + "js/plexonTab.js"));
    EXPECT_FALSE(tab.contains("paintOk")) << "no check button on this page";
}

} // namespace
