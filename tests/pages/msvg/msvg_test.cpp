// The SVG page editor: the drawing read into the form (damaged files
// included), events, assignments, the elements hidden at start, titles, text
// links, and the project saved and reopened as it was.

#include "msvg_fixture.h"
#include "pages/msvg/svg_reader.h"
#include "pages/msvg/text_links.h"
#include "project/project_opener.h"
#include "shell/globals.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/readability.h"
#include "support/test_support.h"
#include "support/typing.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace svgtest {
namespace {

using pages::msvg::ReadSvg;
using pages::msvg::StripLengthUnit;

// StripLengthUnit returns the number as text and hands the unit back through its second argument.
// The cases cover one-letter and two-letter units, a fraction, and blanks both around the value
// and between number and unit.
TEST(SvgReader, LengthUnitsAreCutAndNamed)
{
    const struct
    {
        const char *value, *number, *unit;
    } cases[] = {{"2em", "2", "em"}, {"3m", "3", "m"}, {"12.75mm", "12.75", "mm"},
                 {"100", "100", "px"}, {" 40 px ", "40", "px"}, {"5in", "5", "in"}};
    for (const auto &c : cases) {
        // The unit starts as px, so the row "100" expects px whether the call writes it or leaves
        // the caller's default alone.
        QString unit = QStringLiteral("px");
        EXPECT_EQ(StripLengthUnit(QString::fromLatin1(c.value), &unit), QLatin1String(c.number)) << c.value;
        EXPECT_EQ(unit, QLatin1String(c.unit)) << c.value;
    }
    // The same cutting seen through the reader: 12.75mm becomes the whole number 12, so the
    // fraction is dropped and not rounded up to 13, while the unit is kept beside it.
    const auto reading = ReadSvg(QStringLiteral("<svg width=\"12.75mm\" height=\"3m\" id=\"a\"><rect id=\"r\"/></svg>"));
    EXPECT_EQ(reading.width, 12);
    EXPECT_EQ(reading.widthUnit, QStringLiteral("mm"));
    EXPECT_EQ(reading.height, 3);
    EXPECT_EQ(reading.heightUnit, QStringLiteral("m"));
}

// Size and view box fill in for each other. With only a view box of 0 0 1200 800 the size becomes
// 1200 x 800; with only width 30 and height 20 the box becomes 0 0 30 20. A view box written with
// commas counts as none, so in that row x2 and y2 repeat the size, 0 and 50.
TEST(SvgReader, SizesComeFromTheStartTagAndTheLastViewBox)
{
    const struct
    {
        const char *name, *text;
        // x1 to y2 are the four view box numbers in file order. In the nested case they come from
        // the inner symbol (5 6 7 8), while width and height stay those of the root, 10 x 10.
        int width, height, x1, y1, x2, y2;
    } cases[] = {
        {"width, height and view box", "<svg width=\"600\" height=\"400\" viewBox=\"0 0 1200 800\" id=\"m\">\n<rect id=\"a\"/>\n</svg>",
         600, 400, 0, 0, 1200, 800},
        {"view box only", "<svg viewBox=\"0 0 1200 800\" id=\"m\">\n<rect id=\"a\"/>\n</svg>", 1200, 800, 0, 0, 1200, 800},
        {"height on the closing line", "<svg\nwidth=\"300\"\nheight=\"200\" viewBox=\"0 0 30 20\">\n<rect id=\"a\"/>\n</svg>",
         300, 20, 0, 0, 30, 20},
        {"a nested view box wins", "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\" id=\"m\">\n<symbol viewBox=\"5 6 7 8\">\n<rect id=\"a\"/>\n</symbol>\n</svg>",
         10, 10, 5, 6, 7, 8},
        {"a percentage and commas are left out", "<svg width=\"100%\" height=\"50\" viewBox=\"0,0,10,10\" id=\"m\">\n<rect id=\"a\"/>\n</svg>",
         0, 50, 0, 0, 0, 50},
        {"no closing quote", "<svg width=\"300 height=\"200 id=\"m\">\n<rect id=\"a\"/>\n</svg>", 0, 0, 0, 0, 0, 0},
        {"no line with >", "<svg width=\"30\" height=\"20\" id=\"m\"\n<rect id=\"a\"", 30, 20, 0, 0, 30, 20},
    };
    for (const auto &c : cases) {
        const auto r = ReadSvg(QString::fromLatin1(c.text));
        // An ASSERT leaves the whole test, so a row without a recognised start tag also ends the
        // rows after it; the EXPECT lines below let the loop go on.
        ASSERT_TRUE(r.hasSvgStart) << c.name;
        EXPECT_EQ(r.width, c.width) << c.name;
        EXPECT_EQ(r.height, c.height) << c.name;
        // Comparing the four corners as one list makes a failure print them all together.
        EXPECT_EQ(QList<int>({r.x1, r.y1, r.x2, r.y2}), QList<int>({c.x1, c.y1, c.x2, c.y2})) << c.name;
    }
}

TEST(SvgReader, ElementsTakeTheFirstIdAtOrAfterTheirLine)
{
    const auto map = ReadSvg(QString::fromLatin1(MapSvg));
    ASSERT_TRUE(map.hasIds);
    // Joining id and kind into one string lets a single comparison check the ids, their kinds,
    // their pairing and their order.
    QStringList found;
    for (const auto &e : map.elements)
        found << e.id + QLatin1Char(':') + e.kind;
    EXPECT_EQ(found, QStringList({"lake:rect", "town:circle", "roads:g", "road1:path", "road2:path",
                                  "road3:path", "label:text", "river:path"}));
    // The first line holds nothing but the opening of the tag, so the root's attributes in this
    // drawing stand on later lines and the reader has to gather them across lines.
    EXPECT_EQ(map.lines.first(), QStringLiteral("<svg"));
    EXPECT_EQ(map.titles, QStringList({"Lake"}));
    EXPECT_EQ(QList<int>({map.width, map.height, map.x2, map.y2}), QList<int>({600, 400, 1200, 800}));

    // One line: one memo line, every opening kind once, all with the root's id.
    const auto single = ReadSvg(QStringLiteral("<svg id=\"root\"><rect id=\"a\"/><rect id=\"b\"/><glyph/>"
                                               "<linearGradient id=\"lg\"/><textPath/></svg>"));
    EXPECT_EQ(single.lines.size(), 1);
    QStringList kinds;
    for (const auto &e : single.elements)
        kinds << e.id + QLatin1Char(':') + e.kind;
    // Two rect elements on the line give one entry. The input has no g or text element: glyph and
    // textPath begin with those letters and are what yields those kinds. The entries come out as
    // g, rect, text, not in the order of the line.
    EXPECT_EQ(kinds, QStringList({"root:g", "root:rect", "root:text"}));

    // A title on one line lists the end of the line before it.
    const auto oneLine = ReadSvg(QStringLiteral("<svg id=\"m\">\n<g id=\"a\">\n<title>Sea</title>\n</g>\n</svg>"));
    // The line before the title is the g tag, which has nothing after its closing bracket, so the
    // listed title is an empty string and not "Sea".
    EXPECT_EQ(oneLine.titles, QStringList({QString()}));
}

// The two flags are independent: an html page with an id has ids but no svg start, and a drawing
// without ids has the reverse. An id attribute that is merely opened, as in the last two rows,
// already counts as an id.
TEST(SvgReader, DamagedFilesAreReadToTheirEnd)
{
    const struct
    {
        const char *name;
        // The bytes are a QByteArray because the binary row contains two NUL bytes, which would
        // end a plain C string. Its explicit length of 20 is 10 bytes of header and 10 of the
        // cut-off rect tag.
        QByteArray bytes;
        bool ids, start;
    } cases[] = {
        {"empty", "", false, false},
        {"no ids", "<svg width=\"5\">\n<rect/>\n</svg>", false, false},
        {"no <svg", "<html>\n<rect id=\"a\"/>\n</html>", true, false},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0<rect id=\"", 20), true, false},
        {"id at the end", "<svg><rect id=", true, true},
    };
    for (const auto &c : cases) {
        // Bytes that are not valid UTF-8 become replacement characters here, so the reader gets a
        // proper string even for the binary row. That the call returns at all is part of what is
        // checked.
        const auto r = ReadSvg(QString::fromUtf8(c.bytes));
        EXPECT_EQ(r.hasIds, c.ids) << c.name;
        EXPECT_EQ(r.hasSvgStart, c.start) << c.name;
    }
}

// Markers count from 1 and table rows from 0, so [*A1] belongs to row 0 and becomes acc_0, and
// [*A10] belongs to row 9 and becomes acc_9.
TEST(SvgTextLinks, MarkersBecomeAnchorsAndLeaveTheirRuns)
{
    formkit::StringGrid links;
    links.setColCount(5);
    links.setRowCount(pages::msvg::TextLinkRows);
    // Only rows 0 and 9 are filled. Row 1 stays empty on purpose: the marker [*A2] has no stored
    // link and must come through as plain text.
    for (int row : {0, 9})
        for (int c = 0; c < 5; ++c)
            links.setCell(c, row, c == 3 ? QStringLiteral("ev") : QStringLiteral("0"));
    const QString span = QStringLiteral("<SPAN style=\"font-size:16px;color:#000000\">");
    const struct
    {
        const char *name;
        // An anchor in the middle of a run stays there. One that opens a run moves in front of its
        // SPAN tag, and one that stands last in a run moves behind the closing tag, to sit before
        // the next run.
        QString html, expected;
    } cases[] = {
        {"inside one run", span + "a [*A1]b[*/A1] c</SPAN>", span + "a <a id=\"acc_0\">b</a> c</SPAN>"},
        {"link 10 beside link 1", span + "[*A10]x[*/A10] [*A1]y[*/A1]</SPAN>",
         "<a id=\"acc_9\">" + span + "x</a> <a id=\"acc_0\">y</a></SPAN>"},
        {"opening a run", span + "[*A1]b[*/A1]</SPAN>", "<a id=\"acc_0\">" + span + "b</a></SPAN>"},
        {"ending a run", span + "a[*A1]</SPAN>" + span + "b[*/A1]</SPAN>",
         span + "a</SPAN><a id=\"acc_0\">" + span + "b</a></SPAN>"},
        {"a row not stored", span + "[*A2]b[*/A2]</SPAN>", span + "[*A2]b[*/A2]</SPAN>"},
        {"no span at all", "<a id=\"acc_0\">", ""},
    };
    // The order of the two calls matters: the first turns markers into anchors, and the second
    // moves the anchors it finds. For "ending a run" the first leaves an anchor just before the
    // closing SPAN, and the second carries it over that tag to the following run.
    for (const auto &c : cases)
        EXPECT_EQ(pages::msvg::MoveAnchorsOutOfSpans(pages::msvg::MarkersToAnchors(c.html, links), links),
                  c.expected)
            << c.name;
    // Input the rich text never writes still ends.
    const QString odd = QStringLiteral("\"><a id=\"acc_0\"</SPAN>\"><a id=\"acc_0\">\"><a id=\"acc_0\">x</SPAN>");
    // Only the tail of the result is pinned; the main point is that the search through these
    // misplaced tags comes to an end.
    EXPECT_TRUE(pages::msvg::MoveAnchorsOutOfSpans(odd, links).endsWith(QLatin1String("x</SPAN>")));
}

TEST_F(SvgTest, PickingADrawingListsItsElementsSizesAndTitles)
{
    pickDrawing();
    EXPECT_TRUE(text("NomeArquivoSVG").endsWith(QStringLiteral("/map.svg")));
    // The list has a heading in row 0, so its column is read from row 1 on. The stored tables,
    // such as the events, are read from row 0 where they have no heading.
    EXPECT_EQ(column("var_tablaElementos", 0, 1),
              QStringList({"lake", "town", "roads", "road1", "road2", "road3", "label", "river"}));
    EXPECT_EQ(QList<int>({value("anchoSVG"), value("altoSVG"), value("x2"), value("y2")}),
              QList<int>({600, 400, 1200, 800}));
    // Column 0 holds the drawing's own title and column 1 its replacement. Grid cells are
    // addressed column first, then row.
    EXPECT_EQ(grid("var_tablaTitle").cell(0, 1), QStringLiteral("Lake"));
    EXPECT_TRUE(part<QWidget>("TextoTitles")->isEnabled());
    EXPECT_FALSE(part<QWidget>("GBEventos")->isHidden());

    // Half to even: 600 x 400 at width 301 is 200.666 -> 201; at 303 it is 202.
    setValue(QStringLiteral("anchoSVG"), 301);
    // Setting the value from code does not leave the field, so the exit handler that recomputes
    // the height is called by hand.
    editor().anchoSVGExit();
    EXPECT_EQ(value("altoSVG"), 201);
    // These two fields hold the proportion the height is worked out from: 400 * 601 / 800 is
    // exactly 300.5, a tie, which goes to the even 300 where rounding half up would give 301.
    setValue(QStringLiteral("ValorAncho"), 800);
    setValue(QStringLiteral("ValorAlto"), 601);
    setValue(QStringLiteral("anchoSVG"), 400);
    editor().anchoSVGExit();
    EXPECT_EQ(value("altoSVG"), 300); // 300.5
    // With the proportion switched off a new width must leave the height alone. Were it still on,
    // 500 * 601 / 800 = 375.625 would give 376.
    check(QStringLiteral("Propo"), false);
    setValue(QStringLiteral("anchoSVG"), 500);
    editor().anchoSVGExit();
    EXPECT_EQ(value("altoSVG"), 300);

    // A file that is no drawing is refused and the drawing stays.
    const QString kept = text("NomeArquivoSVG");
    // This page does contain an id, so it is the absent svg tag alone that gets it refused.
    pickDrawing("<html>\n<rect id=\"x\"/>\n</html>", QStringLiteral("page.svg"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(column("var_tablaElementos", 0, 1).size(), 8);
    EXPECT_TRUE(part<QPlainTextEdit>("arquivoSVG")->toPlainText().contains(QLatin1String("lake")));
    // A drawing without ids empties the file name.
    pickDrawing("<svg width=\"5\">\n<rect/>\n</svg>", QStringLiteral("plain.svg"));
    // The scripted dialogs keep their texts for the whole test, so the counts add up: one error
    // from the html page and one from the drawing without ids.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
    EXPECT_TRUE(text("NomeArquivoSVG").isEmpty());
    EXPECT_NE(kept, QString());
}

TEST_F(SvgTest, AnEventIsStoredCellByCellAndEditedInItsRow)
{
    pickDrawing();
    newEvent(QStringLiteral("Ver lago"));
    click(QStringLiteral("CheckBox1"));
    click(QStringLiteral("chkLinea"));
    // Colours are written with red in the lowest byte, so 0x0000FF is red and is stored as clRed,
    // and 0x00FFFF further down is yellow and is stored as clYellow.
    part<formkit::ColorButton>("corLinea")->setButtonColor(0x0000FF);
    setValue(QStringLiteral("gordoLinea"), 4);
    part<QAbstractButton>("RB2")->setChecked(true);
    click(QStringLiteral("_01Fondo"));
    part<formkit::ColorButton>("iniCorFondo")->setButtonColor(0x00FFFF);
    setValue(QStringLiteral("iniTransparencia"), 5);
    // The label mixes #, @ and braces to show that such characters reach the cell unchanged and
    // come back unchanged when the event is opened again.
    setText("tEtiqueta", QStringLiteral("Lago #1 @ {grande}"));
    click(QStringLiteral("chkOculta"));
    accept();
    // The expected cells are columns 0 to 10 in order: the name first, the line's colour and width
    // in 1 and 2, the fill's colour and transparency in 4 and 5, and the label in 7.
    const QStringList hover = {"Ver lago", "clRed", "4", "2", "clYellow", "5", "3", "Lago #1 @ {grande}", "0", "1",
                               "0"};
    for (int c = 0; c < hover.size(); ++c)
        EXPECT_EQ(event(0, c), hover[c]) << c;
    EXPECT_EQ(event(0, 25), QStringLiteral("0"));

    // A click event: a sound played in the page, with only its Ogg file.
    newEvent(QStringLiteral("Son"));
    click(QStringLiteral("CheckBox3"));
    pick(QStringLiteral("fClic"), 2);
    accept();
    // Accepting without a sound file is refused. This is an ASSERT because the next lines take the
    // first error text, which an empty list does not have.
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Error).first().contains(
        part<QLabel>("LabelAbreSon")->text()));
    // The Ogg copy alone is enough for the event to be accepted on the second try; its path goes
    // into column 16.
    part<QLineEdit>("editOgg")->setText(file(QStringLiteral("rio.ogg")));
    check(QStringLiteral("SoReproducir"), true);
    click(QStringLiteral("haiZoom"));
    // Only the first and the last of the zoom's corner values are set, so a shift among the
    // neighbouring columns shows: 100 must be in column 18 and 200 in column 21.
    setValue(QStringLiteral("zoomX1"), 100);
    setValue(QStringLiteral("zoomY2"), 200);
    accept();
    EXPECT_EQ(event(1, 0), QStringLiteral("Son"));
    EXPECT_EQ(QStringList({event(1, 10), event(1, 11), event(1, 12), event(1, 23), event(1, 17), event(1, 18),
                           event(1, 21), event(1, 22), event(1, 25)}),
              QStringList({"1", "2", "0", "1", "1", "100", "200", "2", "0"}));
    EXPECT_TRUE(event(1, 16).endsWith(QStringLiteral("rio.ogg")));
    // The label typed for the first event must not carry over into the second one's row.
    EXPECT_EQ(event(1, 7), QString());

    // Names that could not be told from an empty row are refused.
    for (const char *name : {"0", "  "}) {
        newEvent(QString::fromLatin1(name));
        accept();
    }
    // One error for the sound without a file and one for each of the two refused names.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 3);
    // The refused name is still in the form. Choosing another event stores what was typed, so it
    // is cancelled before the list is used.
    click(QStringLiteral("PalabraCancelar"));

    // Editing the first event overwrites row 0.
    grid("var_tablaNomeEventos").setCurrentCell(1, 0);
    // Moving the current cell from code does not run the click handler, hence the direct call.
    // setCurrentCell takes the row first, unlike cell and setCell, and list row 1 is table row 0
    // because of the heading.
    editor().var_tablaNomeEventosClick();
    EXPECT_EQ(text("nomeEvento"), QStringLiteral("Ver lago"));
    EXPECT_TRUE(checked(QStringLiteral("chkLinea")));
    EXPECT_TRUE(part<QAbstractButton>("RB2")->isChecked());
    EXPECT_EQ(part<QLineEdit>("tEtiqueta")->text(), QStringLiteral("Lago #1 @ {grande}"));
    setText("nomeEvento", QStringLiteral("Ver o lago"));
    accept();
    // Two names and not three: the changed event replaced its own row and was not added at the
    // end.
    EXPECT_EQ(column("tablaEventos", 0), QStringList({"Ver o lago", "Son"}));
    EXPECT_EQ(column("var_tablaNomeEventos", 0, 1), QStringList({"Ver o lago", "Son"}));
}

TEST_F(SvgTest, AFullEventTableRefusesTheNextEvent)
{
    pickDrawing();
    for (int r = 0; r < pages::msvg::EventRows; ++r)
        grid("tablaEventos").setCell(0, r, QStringLiteral("e%1").arg(r));
    // The names were written straight into the table past the form, so the visible list has to be
    // rebuilt from it.
    editor().RebuildEventNames();
    newEvent(QStringLiteral("one more"));
    accept();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // The rows were named e0, e1 and so on, so e199 in the last one also fixes the table's size at
    // 200. It shows that the refused event did not overwrite the last row.
    EXPECT_EQ(event(pages::msvg::EventRows - 1, 0), QStringLiteral("e199"));
}

TEST_F(SvgTest, AssignmentsAndTheHiddenElementsFollowTheirRules)
{
    pickDrawing();
    for (const char *name : {"a", "b"}) {
        newEvent(QString::fromLatin1(name));
        accept();
    }
    // The arguments are the element, the event and the target, stored in columns 0, 1 and 2. One
    // element may have several assignments, and an element may be its own target.
    assign(QStringLiteral("lake"), QStringLiteral("a"), QStringLiteral("town"));
    assign(QStringLiteral("lake"), QStringLiteral("b"), QStringLiteral("lake"));
    assign(QStringLiteral("town"), QStringLiteral("b"), QStringLiteral("roads"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // A target the drawing lacks, in any letter case, is refused.
    assign(QStringLiteral("town"), QStringLiteral("a"), QStringLiteral("LAKE"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // Still three rows: the refused assignment left nothing behind.
    EXPECT_EQ(column("tablaAsigna", 0, 1), QStringList({"lake", "lake", "town"}));

    // Deleting event b removes its assignments; the others stay.
    grid("var_tablaNomeEventos").setCurrentCell(2, 0);
    editor().var_tablaNomeEventosClick();
    // The answer has to be queued before the click, because the deletion asks its question while
    // the click is being handled.
    scriptedDialogs().answerYes();
    click(QStringLiteral("BorraEdi8"));
    EXPECT_EQ(column("tablaEventos", 0), QStringList({"a"}));
    EXPECT_EQ(column("tablaAsigna", 1, 1), QStringList({"a"}));

    // The filter: kind and a prefix in any case.
    part<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("path"));
    // The leading blank and the capitals must not matter. Both conditions are needed: roads has
    // the prefix but is a g, and river is a path without the prefix.
    setText("idFilter", QStringLiteral(" ROAD"));
    editor().ComboBox1Change();
    QStringList shown;
    // Filtered elements stay in the grid with a row height of 0, so row numbers keep their
    // meaning; the visible ones are found by height, starting below the heading.
    auto &list = grid("var_tablaElementos");
    for (int r = 1; r < list.rowCount(); ++r)
        if (list.rowHeightOf(r) > 0)
            shown << list.cell(0, r);
    EXPECT_EQ(shown, QStringList({"road1", "road2", "road3"}));

    // Hidden at start: once per id, and every copy removed on untick.
    hideAtStart(QStringLiteral("town"));
    hideAtStart(QStringLiteral("town"));
    hideAtStart(QStringLiteral("label"));
    EXPECT_EQ(column("tablaInicio", 0), QStringList({"town", "label"}));
    selectElement(QStringLiteral("town"));
    EXPECT_TRUE(checked(QStringLiteral("chkOcultaInicio")));
    check(QStringLiteral("chkOcultaInicio"), false);
    click(QStringLiteral("gardaAsignacion2"));
    EXPECT_EQ(column("tablaInicio", 0), QStringList({"label"}));
}

TEST_F(SvgTest, TitlesAndTextLinksAreStoredAndRemoved)
{
    pickDrawing();
    grid("var_tablaTitle").setCurrentCell(1, 0);
    editor().var_tablaTitleClick();
    // The blanks around the replacement are cut before it is stored, in the saved table and in the
    // visible list alike.
    setText("newTitle", QStringLiteral("  Lago grande "));
    click(QStringLiteral("PalabraAceptar1"));
    EXPECT_EQ(grid("tablaTitle").cell(1, 1), QStringLiteral("Lago grande"));
    EXPECT_EQ(grid("var_tablaTitle").cell(1, 1), QStringLiteral("Lago grande"));
    // An empty replacement removes the stored one; the drawing's own title in column 0 is not
    // touched by this.
    setText("newTitle", QString());
    click(QStringLiteral("PalabraAceptar1"));
    EXPECT_EQ(column("tablaTitle", 0, 1), QStringList());
    EXPECT_EQ(grid("var_tablaTitle").cell(1, 1), QString());

    newEvent(QStringLiteral("a"));
    accept();
    click(QStringLiteral("Texto"));
    ASSERT_TRUE(checked(QStringLiteral("Texto")));
    // Showing the tab fills its choice lists from the events, so this comes after event a is
    // accepted and before the first choice is made below.
    editor().TabTextoqChange();
    auto *frame = m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2"));
    frame->RichEnunciado->setPlainText(QStringLiteral("[*A1]one[*/A1] [*A2]two[*/A2] [*A3]three[*/A3] [*A4]four[*/A4]"));
    for (const char *target : {"lake", "town", "label", "river"}) {
        part<QComboBox>("cbAccionTexto")->setCurrentIndex(0);
        part<QComboBox>("cbSobreElementoTexto")->setEditText(QString::fromLatin1(target));
        // This button stores the current link and steps to the next one, so four rounds fill rows
        // 0 to 3 and leave the editor on a new, fifth link.
        click(QStringLiteral("SpeedButton33"));
    }
    EXPECT_EQ(column("tablaTexto", 4), QStringList({"lake", "town", "label", "river"}));
    EXPECT_EQ(text("LabelLigazon"), QStringLiteral("[*A5]"));
    // An element the drawing lacks is refused and nothing moves.
    part<QComboBox>("cbAccionTexto")->setCurrentIndex(0);
    part<QComboBox>("cbSobreElementoTexto")->setEditText(QStringLiteral("sea"));
    click(QStringLiteral("SpeedButton33"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // The link number counts from 0 while the label counts from 1: 4 here is the [*A5] shown
    // above.
    EXPECT_EQ(editor().currentTextLink(), 4);

    // Back to link 2 and removed: links 3 and 4 move up, text and rows alike.
    for (int k = 0; k < 3; ++k) {
        // The fields are emptied before each step back from 4 to 1. On the way this blanks the
        // fields of the stored links 4 and 3, whose rows nevertheless keep river and label, so
        // stepping back does not store empty fields.
        part<QComboBox>("cbAccionTexto")->setCurrentIndex(-1);
        part<QComboBox>("cbSobreElementoTexto")->setEditText(QString());
        click(QStringLiteral("SpeedButton32"));
    }
    ASSERT_EQ(editor().currentTextLink(), 1);
    click(QStringLiteral("SpeedButton27"));
    // The removed link loses only its markers and its word "two" stays as text. The later markers
    // are renumbered to match the rows that moved up, so marker 3 becomes marker 2.
    EXPECT_EQ(frame->RichEnunciado->toPlainText(),
              QStringLiteral("[*A1]one[*/A1] two [*A2]three[*/A2] [*A3]four[*/A3]"));
    EXPECT_EQ(column("tablaTexto", 4), QStringList({"lake", "label", "river"}));
    // The editor stays on position 1, which now holds the link that moved up, and shows that
    // link's target.
    EXPECT_EQ(part<QComboBox>("cbSobreElementoTexto")->currentText(), QStringLiteral("label"));
}

// What is typed into an event, an assignment, an element's start state or a
// title and left by a click on another one of its list is stored as its
// accept button stores it: it shows again when clicked and is in the saved
// project.
TEST_F(SvgTest, EntriesLeftByAClickOnAnotherItemAreKept)
{
    pickDrawing();
    for (const char *name : {"a", "b"}) {
        newEvent(QString::fromLatin1(name));
        accept();
    }
    // Both of event b, which keeps its name below.
    assign(QStringLiteral("lake"), QStringLiteral("b"), QStringLiteral("town"));
    assign(QStringLiteral("lake"), QStringLiteral("b"), QStringLiteral("lake"));
    // Unlike the tests that call handlers directly, this one sends real mouse and key events, so
    // the window has to be shown, active and large enough for the lists to be hit.
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    const auto clickRow = [&](const char *name, int row) {
        formkit::StringGrid &list = grid(name);
        // Climbs from the grid to the window and brings each enclosing tab page to the front. A
        // page's parent is the stack inside its QTabWidget, so the tab widget is the grandparent;
        // the inner check covers a parent that has no parent.
        for (QWidget *page = &list; page; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(
                    page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(page);
        // The row's rectangle is read only after the layouts have settled, since switching pages
        // can move and resize the grid.
        testsupport::SettleLayouts();
        // The click goes to the viewport, because that is the widget of an item view which
        // receives the mouse and whose coordinates visualRect uses.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(row, 0)).center());
        settle();
    };

    // An event renamed, left for another and chosen again.
    clickRow("var_tablaNomeEventos", 1);
    ASSERT_EQ(text("nomeEvento"), QStringLiteral("a"));
    testsupport::TypeIntoField(*m_editor, "nomeEvento", QStringLiteral("lake seen"));
    clickRow("var_tablaNomeEventos", 2);
    EXPECT_EQ(event(0, 0), QStringLiteral("lake seen"));
    EXPECT_EQ(text("nomeEvento"), QStringLiteral("b")) << "the clicked event's own name";
    clickRow("var_tablaNomeEventos", 1);
    EXPECT_EQ(text("nomeEvento"), QStringLiteral("lake seen"));
    // A new event typed and left by a click is added.
    click(QStringLiteral("PalabraCancelar"));
    click(QStringLiteral("EngadeEvento"));
    testsupport::TypeIntoField(*m_editor, "nomeEvento", QStringLiteral("c"));
    clickRow("var_tablaNomeEventos", 2);
    EXPECT_EQ(column("tablaEventos", 0), QStringList({"lake seen", "b", "c"}));
    // One the form refuses keeps its name, on its row.
    testsupport::TypeIntoField(*m_editor, "nomeEvento", QStringLiteral(" "));
    clickRow("var_tablaNomeEventos", 1);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // The refusal also undoes the move: the current row goes back to event b, so that the form and
    // the list still speak of the same event.
    EXPECT_EQ(grid("var_tablaNomeEventos").currentRow(), 2);
    EXPECT_EQ(text("nomeEvento"), QStringLiteral(" "));
    // Puts the valid name back; with the blank one the form would refuse again at the next click.
    testsupport::TypeIntoField(*m_editor, "nomeEvento", QStringLiteral("b"));

    // An assignment given another target, left for the next.
    editor().TabTextoqChange();
    selectElement(QStringLiteral("lake"));
    clickRow("tablaAsigna", 1);
    auto *target = part<QComboBox>("cbSobreElemento");
    ASSERT_EQ(target->currentText(), QStringLiteral("town"));
    target->setFocus();
    // The old target is selected first so that the typed keys replace "town" and are not added to
    // it.
    target->lineEdit()->selectAll();
    QTest::keyClicks(target, QStringLiteral("river"));
    clickRow("tablaAsigna", 2);
    EXPECT_EQ(grid("tablaAsigna").cell(2, 1), QStringLiteral("river"));
    // The form shows the second assignment's own target, so storing the first one did not write
    // "river" over what was clicked.
    EXPECT_EQ(target->currentText(), QStringLiteral("lake"));
    clickRow("tablaAsigna", 1);
    EXPECT_EQ(target->currentText(), QStringLiteral("river"));

    // An element ticked hidden at start and left for another.
    clickRow("var_tablaElementos", 2);
    ASSERT_EQ(part<QLabel>("LabelId1")->text(), QStringLiteral("town"));
    // The click is aimed at the tick itself near the left edge. The middle of a wide check box may
    // lie beyond its caption, where a click does not toggle it.
    QTest::mouseClick(part<QCheckBox>("chkOcultaInicio"), Qt::LeftButton, {}, QPoint(6, 6));
    clickRow("var_tablaElementos", 3);
    EXPECT_EQ(column("tablaInicio", 0), QStringList({"town"}));

    // A title's replacement typed and left for the heading row.
    clickRow("var_tablaTitle", 1);
    testsupport::TypeIntoField(*m_editor, "newTitle", QStringLiteral("Lago"));
    // The heading is no title of its own, yet a click on it counts as leaving the entry and stores
    // the replacement.
    clickRow("var_tablaTitle", 0);
    EXPECT_EQ(grid("tablaTitle").cell(1, 1), QStringLiteral("Lago"));
    clickRow("var_tablaTitle", 1);
    EXPECT_EQ(text("newTitle"), QStringLiteral("Lago"));
    // Still the single error of the blank name: none of the entries stored by leaving them has
    // raised another.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);

    const QString path = outside(QStringLiteral("kept.plx"));
    // The file answer is queued first because the save asks for a path while it runs.
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::msvg::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    project::OpenProject(path);
    // Opening the project goes through the shell, so the editor pointer is checked before the
    // lines below read the reopened form through it.
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(column("tablaEventos", 0), QStringList({"lake seen", "b", "c"}));
    EXPECT_EQ(grid("tablaAsigna").cell(2, 1), QStringLiteral("river"));
    EXPECT_EQ(column("tablaInicio", 0), QStringList({"town"}));
    EXPECT_EQ(grid("tablaTitle").cell(1, 1), QStringLiteral("Lago"));
}

TEST_F(SvgTest, ASavedProjectReopensAsItWasAndSaved)
{
    pickDrawing();
    newEvent(QStringLiteral("Rio #1"));
    click(QStringLiteral("CheckBox3"));
    pick(QStringLiteral("fClic"), 1);
    scriptedDialogs().answerFile(picture(QStringLiteral("photo.png"), 80, 60), QStringLiteral("AbreImaxes"));
    click(QStringLiteral("Alter1Escolle1"));
    accept();
    newEvent(QStringLiteral("web"));
    click(QStringLiteral("CheckBox3"));
    // The address carries #, @ and a closing brace, and the first event's name a #, to show that
    // such characters survive saving and reopening.
    setText("EditURL", QStringLiteral("https://example.org/#a@b}c"));
    accept();
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    assign(QStringLiteral("lake"), QStringLiteral("Rio #1"), QStringLiteral("town"));
    hideAtStart(QStringLiteral("town"));
    grid("var_tablaTitle").setCurrentCell(1, 0);
    editor().var_tablaTitleClick();
    setText("newTitle", QStringLiteral("Lago"));
    click(QStringLiteral("PalabraAceptar1"));
    part<QAbstractButton>("titleNada")->setChecked(true);
    setValue(QStringLiteral("x2"), 999); // not the file's view box: kept
    setText("Iniciais1", QStringLiteral("Axuda"));

    const QString path = outside(QStringLiteral("map.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::msvg::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // The project is an archive: the drawing and the event's picture are stored under a marked
    // prefix and their bare file names, next to the two rich texts.
    const QStringList entries = testsupport::archiveEntries(path);
    for (const char *entry : {"#arSVG#map.svg", "#svgIma#photo.png", "enunciado.rtf", "richEdit1.rtf"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry))) << entry << qPrintable(entries.join('\n'));

    // Besides the media paths, the choice lists of the assignment and link editors, which
    // are filled again from the events when their tab is shown.
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("NomeArquivoSVG"), QStringLiteral("tablaEventos"),
                                            QStringLiteral("cbAccion"), QStringLiteral("cbAccionTexto")}));
    // The drawing itself says 1200. Reading it again on reopening must not replace the value the
    // user had set.
    EXPECT_EQ(value("x2"), 999);
    EXPECT_EQ(event(0, 0), QStringLiteral("Rio #1"));
    // The media paths were left out of the comparison above because they may differ after
    // reopening; what counts is that they lead to files that exist.
    EXPECT_TRUE(QFileInfo(event(0, 15)).isFile()) << qPrintable(event(0, 15));
    EXPECT_TRUE(QFileInfo(text("NomeArquivoSVG")).isFile());
    // The lists are rebuilt: the single title is still listed under its heading.
    EXPECT_EQ(grid("var_tablaTitle").cell(0, 1), QStringLiteral("Lake"));
    EXPECT_EQ(grid("var_tablaTitle").cell(1, 1), QStringLiteral("Lago"));
    EXPECT_EQ(column("var_tablaNomeEventos", 0, 1), QStringList({"Rio #1", "web"}));
    EXPECT_EQ(column("var_tablaElementos", 0, 1).size(), 8);
    auto *tabs = part<QTabWidget>("PageControl1");
    EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(part<QWidget>("AccionElemento"))));
    editor().var_tablaNomeEventosClick();
    grid("var_tablaNomeEventos").setCurrentCell(2, 0);
    editor().var_tablaNomeEventosClick();
    EXPECT_EQ(text("EditURL"), QStringLiteral("https://example.org/#a@b}c"));
    // Clicking through the events after reopening must leave this flag at 1.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
} // namespace svgtest

namespace svgtest {
namespace {

TEST_F(SvgTest, APictureThatCannotBeReadStopsThePublicationAndKeepsTheOldPage)
{
    pickDrawing();
    newEvent(QStringLiteral("Foto"));
    click(QStringLiteral("CheckBox3"));
    pick(QStringLiteral("fClic"), 1);
    // The file exists but its content is no picture. Accepting the event raises no error, as the
    // single one counted below shows, so the trouble comes up only when the pages are generated.
    setText("EditIma", file(QStringLiteral("broken.png"), "not a picture"));
    accept();
    assign(QStringLiteral("lake"), QStringLiteral("Foto"), QStringLiteral("lake"));
    const QString site = outside(QStringLiteral("site"));
    QDir().mkpath(site + QStringLiteral("/map"));
    // The old page is put where the new one would go, folder and file both being named map.
    // Without it the last comparison would prove nothing, hence the ASSERT.
    ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/map/map.htm"), "old page"));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(site);
    setText("Iniciais", QStringLiteral("map"));
    scriptedDialogs().answerYes(); // replace the folder
    EXPECT_FALSE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    // The bytes are unchanged although replacing the folder was agreed to, so the failure came
    // before the old page was given up.
    EXPECT_EQ(testsupport::readFile(site + QStringLiteral("/map/map.htm")), QByteArray("old page"));

    // Without a drawing there is nothing to publish.
    setText("NomeArquivoSVG", QString());
    EXPECT_FALSE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
}

// What the editor shows only once a drawing is picked, an event is being typed and an element
// is chosen: the event editor with its tabs, the assignments and the start state, in English
// at the small screen, every caption that language's text and nothing cut.
TEST_F(SvgTest, TheEventEditorAndAnElementsPanesAreCaptionedAndUncut)
{
    pickDrawing();
    // The long second name is there to put the width of the list columns to the test.
    for (const char *name : {"a", "Show the lake and the town"}) {
        newEvent(QString::fromLatin1(name));
        accept();
    }
    assign(QStringLiteral("lake"), QStringLiteral("a"), QStringLiteral("town"));
    m_editor->resize(1280, 800);
    m_editor->show();
    grid("var_tablaNomeEventos").setCurrentCell(1, 0);
    editor().var_tablaNomeEventosClick();
    click(QStringLiteral("CheckBox1"));
    testsupport::SettleLayouts();
    // Faults are collected and not asserted one by one, so a single run reports them from every
    // tab visited.
    QStringList faults;
    testsupport::ForEachTabState(m_editor, [&] {
        faults += testsupport::CaptionFaults(m_editor, m_editor);
        faults += testsupport::LayoutFaults(m_editor);
    });
    editor().TabTextoqChange();
    selectElement(QStringLiteral("lake"));
    testsupport::SettleLayouts();
    testsupport::ForEachTabState(m_editor, [&] {
        faults += testsupport::CaptionFaults(m_editor, m_editor);
        faults += testsupport::LayoutFaults(m_editor);
    });
    // The chosen element's id and title are the drawing's own words.
    faults.removeIf([](const QString &fault) {
        return fault.contains(QStringLiteral("/LabelId")) || fault.contains(QStringLiteral("/LabelTitle:"));
    });
    // The chosen element's start state is titled as such, not with another editor's words.
    EXPECT_EQ(part<QGroupBox>("PosiIni")->title(), shell::UiText(QStringLiteral("Inicio")));
    // The event list and the assignments show their headings and names whole.
    for (const char *name : {"var_tablaNomeEventos", "tablaAsigna"}) {
        formkit::StringGrid &list = grid(name);
        // Row 0 is the heading and rows 1 and 2 the entries. A column has to be 8 pixels wider
        // than its text; where a row has no entry the text is empty and needs only those 8.
        for (int row : {0, 1, 2})
            for (int c = 0; c < list.colCount(); ++c)
                if (list.fontMetrics().horizontalAdvance(list.cell(c, row)) + 8 > list.columnWidth(c))
                    faults << QStringLiteral("%1: \"%2\" cut").arg(QString::fromLatin1(name), list.cell(c, row));
    }
    // Both rounds walk the same tabs, so a fault that is there in each would be listed twice.
    faults.removeDuplicates();
    // Comparing the joined text with an empty one prints the faults themselves on failure, one per
    // line.
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
}

} // namespace
} // namespace svgtest
