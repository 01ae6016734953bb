// The table's page as the editor publishes it: the ids and classes of its
// cells, the column-major cell arrays of its settings script with the texts
// as the author wrote them, the texts shown as text, the media the page
// names, and the tables refused before anything is written.
#include "activities/completion/tablas/tablas_page.h"
#include "shell/language.h"
#include "tablas_fixture.h"

#include <QRegularExpression>
#include <QSet>

using tablastest::Cell;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace tablas = activities::tablas;

namespace {

// Tests here build a table in the editor, publish it under m_outside and compare the written files
// with exact text. The page, its settings script and its media are read back from disk, so a test
// checks what a browser would load and not the editor's state.
class TablasPageTest : public tablastest::TablasFixture
{
protected:
    void SetUp() override
    {
        TablasFixture::SetUp();
        // folder() and resource() look under m_outside, so the editor has to publish there.
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    }
    // Publishes into the outside folder; the page's text ("" when refused).
    QString publish(const QString &name = QStringLiteral("page"))
    {
        // The name is used three times in the output: "page" gives page/page.htm and
        // page/page_resources/.
        setText("Iniciais", name);
        // A second publish under the same name finds the folder of the first, so a yes is queued
        // for the question about it. On a first publish nothing is queued.
        if (QFileInfo::exists(folder(name)))
            scriptedDialogs().answerYes();
        if (!tablas::GeneratePages(*m_editor, shell::PublishMode::Folder))
            return {};
        return QString::fromUtf8(testsupport::readAll(folder(name) + name + ".htm"));
    }
    QString folder(const QString &name = QStringLiteral("page"))
    {
        return m_outside.path() + "/" + name + "/";
    }
    QString resource(const QString &file, const QString &name = QStringLiteral("page"))
    {
        return QString::fromUtf8(testsupport::readAll(folder(name) + name + "_resources/" + file));
    }
    // The line of the settings script that assigns variable.
    QString settingsLine(const QString &variable)
    {
        // The "=" in the prefix keeps "c" from matching "c1" or "cols". The whole line is
        // returned, with any further declarations on it: "cols" also brings rows and showC.
        for (const QString &line : resource("js/plexontablaCFG.js").split('\n'))
            if (line.startsWith("var " + variable + "="))
                return line;
        return {};
    }
};

// Relies on the page starting each cell on its own line. The lines run row by row, so the cell at
// (column, row) is at index row * columns + column.
QStringList cellLines(const QString &page)
{
    QStringList cells;
    for (const QString &line : page.split('\n'))
        if (line.startsWith("<td"))
            cells << line;
    return cells;
}

// The table keeps its starting size of 4 by 4. An id is "cell" followed by column and then row, so
// "cell30" is column 3 of row 0. The class depends on place alone: the corner, the rest of row 0,
// the rest of column 0, and the inner cells.
TEST_F(TablasPageTest, EveryKindOfCellHasItsIdsAndClassByPlace)
{
    const QString pic = picture("pic.png", 30, 20);
    const QString mp3 = file("a.mp3", "mp3");
    writeCell(0, 0, {.value = "corner"});
    writeCell(1, 0, {.value = "typed", .hidden = true});
    writeCell(2, 0, {.kind = Cell::Check, .hidden = true});
    writeCell(3, 0, {.kind = Cell::List, .value = "red", .hidden = true});
    // In a picture cell the label becomes the title and alt stays separate; in the icon cell
    // below, the label serves as both.
    writeCell(0, 1, {.kind = Cell::Picture, .picture = pic, .label = "L", .alt = "A"});
    writeCell(1, 1, {.kind = Cell::Sound, .mp3 = mp3, .label = "S", .width = 90});
    writeCell(2, 1, {.kind = Cell::Sound, .mp3 = mp3, .label = "I", .icon = true});
    // Dictation adds the microphone to the typed answer only; the hidden check box and the list in
    // the same row get none.
    part<QCheckBox>("HaiMicro")->setChecked(true);
    const QStringList cells = cellLines(publish());
    // An assertion that stops the test, because the loop below indexes up to cells[15].
    ASSERT_EQ(cells.size(), 16);
    const QStringList expected = {
        "<td class=\"tdHeaderSqu\" id=\"cell00\">corner</td>",
        "<td class=\"tdHeaderCol\" id=\"cell10\"><input type=\"text\" id=\"input10\" "
        "class=\"plexonInput\" readonly><SPAN id=\"micro10\" class=\"micro\"> &#127908;</SPAN></td>",
        "<td class=\"tdHeaderCol\" id=\"cell20\"><div class=\"divCB\" tabindex=\"0\"><input "
        "type=\"checkbox\" id=\"checkbox20\" value=\"checkbox\"><label for=\"checkbox20\"></label></div></td>",
        "<td class=\"tdHeaderCol\" id=\"cell30\"><select id=\"select30\" class=\"plexonSele\"></select></td>",
        "<td class=\"tdHeaderRow\" id=\"cell01\"><img alt=\"A\" class=\"ima_but\" "
        "src=\"page_resources/media/pic.png\" title=\"L\"></td>",
        "<td class=\"tdCell\" id=\"cell11\"><audio controls style=\"width:90px;\" title=\"S\"><source "
        "src=\"page_resources/media/a.mp3\" type=\"audio/mpeg\"></audio></td>",
        "<td class=\"tdCell\" id=\"cell21\"><img class=\"play_but\" id=\"playaud_2\" "
        "src=\"page_resources/media/plx_sound.png\" alt=\"I\" title=\"I\"></td>",
        "<td></td>",
    };
    // The lines go row by row.
    EXPECT_EQ(cells.mid(0, 8), expected);
    // Index 8 is the start of row 2, and nothing was written in rows 2 and 3.
    for (int k = 8; k < 16; ++k)
        EXPECT_EQ(cells[k], "<td></td>") << k;
    const QString page = publish();
    EXPECT_TRUE(page.contains("<audio id=\"aud_2\">\n<source src=\"page_resources/media/a.mp3\" "
                              "type=\"audio/mp3\">\n</audio>"));
    EXPECT_EQ(page.count("id=\"aud_"), 1) << "only the icon cell's sound is an element of its own";
    EXPECT_EQ(page.split('\n').at(2), "<!--PlexonTablas-->");
}

TEST_F(TablasPageTest, ElevenByElevenCellsHaveDistinctIds)
{
    // Eleven is the smallest size with a two-digit index. Column and row are joined without a
    // separator, yet stay distinct here: "110" can only be (1, 10), since (11, 0) would need a
    // twelfth column.
    setSize(11, 11);
    writeCell(10, 10, {.value = "last", .hidden = true});
    const QString page = publish();
    QSet<QString> ids;
    // The space after "<td" skips bare cells, and [^>]* keeps the match inside the tag, so ids of
    // inputs within a cell are not collected.
    static const QRegularExpression id(QStringLiteral("<td [^>]*id=\"(cell\\d+)\""));
    for (const auto &match : id.globalMatch(page))
        ids.insert(match.captured(1));
    // Untouched cells are bare; the corner and the written cell carry their ids.
    EXPECT_EQ(ids, (QSet<QString>{"cell00", "cell1010"}));
    // Every cell written: 121 ids, "110" being column 1, row 10.
    for (int column = 0; column < 11; ++column)
        for (int row = 0; row < 11; ++row)
            if (column != 10 || row != 10)
                for (const char *name : {"Tipos", "Oculta", "Valores"})
                    part<formkit::StringGrid>(name)->setCell(
                        column, row, QString::fromLatin1(name) == "Valores" ? "v" : "0");
    // The set still holds the ids of the first page. The loop above left out (10, 10) because its
    // hidden answer is what keeps the table from being refused as having nothing to fill in.
    ids.clear();
    for (const auto &match : id.globalMatch(publish()))
        ids.insert(match.captured(1));
    EXPECT_EQ(ids.size(), 121);
    EXPECT_TRUE(ids.contains("cell110"));
    EXPECT_TRUE(ids.contains("cell101"));
    EXPECT_EQ(settingsLine("cols").left(16), "var cols=11; var");
}

// The arrays go column by column; each text is Base64 of what the author
// wrote (a quote or backslash in it cannot break the script or the answer),
// with its length in characters.
TEST_F(TablasPageTest, TheSettingsScriptCarriesTheCellsColumnByColumn)
{
    setSize(2, 2);
    writeCell(0, 1, {.value = "a\"b\\c", .alternatives = {"Ñandú"}, .hidden = true});
    writeCell(1, 0, {.kind = Cell::Check, .hidden = true});
    publish();
    auto base64 = [](const QString &text) {
        return QStringLiteral("\"%1\"").arg(QString::fromLatin1(text.toUtf8().toBase64()));
    };
    EXPECT_EQ(settingsLine("d"), "var d=[[0,1],[1,0]];");
    // The hidden flags in d are symmetric, so this array is what shows the order: the text at
    // column 0, row 1 is vCell[0][1], and the check box at column 1, row 0 is vCell[1][0].
    EXPECT_EQ(settingsLine("vCell"), "var vCell=[[\"4\",\"0\"],[\"2\",\"4\"]];");
    // Untouched cells carry "2" here, while the unticked check box carries "0".
    EXPECT_EQ(settingsLine("a0Cell"), QStringLiteral("var a0Cell=[[%1,%2],[%3,%1]];")
                                          .arg(base64("2"), base64("a\"b\\c"), base64("0")));
    // Lengths are those of the plain text, not of its Base64: a"b\c has 5 characters, and the
    // check box's "0" has 1. Untouched cells give 0 despite their "2" in a0Cell.
    EXPECT_EQ(settingsLine("c"), "var c=[[0,5],[1,0]];");
    // "Ñandú" counts as 5 characters although it takes 7 bytes in UTF-8.
    EXPECT_EQ(settingsLine("c1"), "var c1=[[0,5],[0,0]];");
    EXPECT_EQ(settingsLine("a1Cell"), QStringLiteral("var a1Cell=[[%1,%2],[%3,%1]];")
                                          .arg(base64(""), base64("Ñandú"), base64("")));
    // Two cells are hidden but the total is 1, so successesMax is not simply the number of ones in
    // d; the other hidden cell is an unticked check box.
    EXPECT_TRUE(resource("js/plexontablaCFG.js").contains("successesMax=1;"));
    EXPECT_TRUE(resource("js/plexontablaCFG.js").contains("var cols=2; var rows=2; var showC=true;"));
}

// Values and labels are text in the page, whatever characters they hold.
TEST_F(TablasPageTest, ShownTextsAreEscaped)
{
    const QString pic = picture("p.png", 20, 20);
    writeCell(0, 0, {.value = "a<b & \"c\""});
    writeCell(1, 0, {.kind = Cell::Picture, .picture = pic, .label = "<L&\">", .alt = "x\"y"});
    // Without a hidden cell the publish would be refused, and the list indexed below would be
    // empty.
    writeCell(1, 1, {.value = "right", .hidden = true});
    const QStringList cells = cellLines(publish());
    EXPECT_EQ(cells[0], "<td class=\"tdHeaderSqu\" id=\"cell00\">a&lt;b &amp; &quot;c&quot;</td>");
    // An unescaped quote would end the attribute early.
    EXPECT_TRUE(cells[1].contains("alt=\"x&quot;y\"")) << qPrintable(cells[1]);
    EXPECT_TRUE(cells[1].contains("title=\"&lt;L&amp;&quot;&gt;\"")) << qPrintable(cells[1]);
}

TEST_F(TablasPageTest, TablesThatCannotBePlayedAreRefusedBeforeAnythingIsWritten)
{
    // make builds the faulty table and key selects the interface text expected as the error.
    struct Case
    {
        std::function<void()> make;
        const char *key;
    };
    const Case cases[] = {
        // Nothing for the learner to fill in.
        {[this] { writeCell(0, 0, {.value = "shown"}); }, "SenContido"},
        // A hidden text without its answer, as an older project may hold.
        {[this] {
             // The cell is first written through the dialog with a proper answer, then blanked in
             // the grid. A single space counts as no answer.
             writeCell(1, 1, {.value = "a", .hidden = true});
             part<formkit::StringGrid>("Valores")->setCell(1, 1, " ");
         },
         "MTablaOculta"},
        {[this] {
             // A hidden list whose entry in Valores stays empty, set directly in the grids.
             part<formkit::StringGrid>("Tipos")->setCell(2, 2, tablas::ListKind);
             part<formkit::StringGrid>("Oculta")->setCell(2, 2, "1");
         },
         "MTablaOculta"},
    };
    for (const Case &c : cases) {
        // Cells left by the previous case would otherwise decide the outcome of the next.
        for (const char *name : {"Tipos", "Valores", "Oculta"})
            part<formkit::StringGrid>(name)->clearCells();
        c.make();
        // Forgets earlier errors, so the comparison below requires exactly one message from this
        // case.
        scriptedDialogs().clearAsked();
        EXPECT_EQ(publish(), "");
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(c.key)});
        // isVisibleTo holds even when the editor window itself is not on screen.
        EXPECT_TRUE(part<QWidget>("Chivato")->isVisibleTo(m_editor));
        EXPECT_FALSE(QFileInfo::exists(folder()));
    }
}

TEST_F(TablasPageTest, PicturesAreShrunkToTheCellAndEnlargedForTheZoom)
{
    const QString big = picture("big.png", 1000, 500);
    const QString small = picture("small.png", 50, 40);
    // A width of 100 halves the height along with it: 1000 x 500 becomes 100 x 50. The "gr_" copy
    // for the zoom is limited to a width of 790, giving 790 x 395.
    writeCell(0, 0, {.kind = Cell::Picture, .picture = big, .width = 100});
    // At 50 x 40 this picture already fits both limits, so neither copy is scaled up.
    writeCell(1, 0, {.kind = Cell::Picture, .picture = small, .width = 100});
    writeCell(1, 1, {.value = "x", .hidden = true});
    publish();
    const QString media = folder() + "page_resources/media/";
    struct Case
    {
        const char *file;
        QSize size;
    };
    const Case cases[] = {{"big.png", {100, 50}}, {"gr_big.png", {790, 395}},
                          {"small.png", {50, 40}}, {"gr_small.png", {50, 40}},
                          {"plx_sound.png", {16, 16}}};
    for (const Case &c : cases)
        EXPECT_EQ(QImage(media + c.file).size(), c.size) << c.file;

    // The second publish goes to the same folder, so gr_big.png from the first must be gone as
    // well as not written again.
    part<QCheckBox>("aumentarImaxe")->setChecked(false);
    publish();
    EXPECT_FALSE(QFileInfo::exists(media + "gr_big.png"));
    EXPECT_FALSE(testsupport::readAll(folder() + "page.htm").contains("modal-content"));
}

// A play-button picture that can no longer be read gives the standard icon.
TEST_F(TablasPageTest, AMissingButtonPictureFallsBackToTheStandardIcon)
{
    // Gives the table something to fill in, so that it is published at all.
    writeCell(1, 1, {.value = "x", .hidden = true});
    setText("botonSonsArquivo", m_outside.path() + "/gone.png");
    publish();
    // The unreadable picture must not raise an error message; the fallback is silent.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    EXPECT_EQ(testsupport::readAll(folder() + "page_resources/media/plx_sound.png"),
              testsupport::readAll(shell::ProgramFolder + "Arquivos/statusIcons/sound.png"));
}

} // namespace
