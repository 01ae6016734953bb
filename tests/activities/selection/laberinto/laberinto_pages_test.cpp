// The maze's pages: what the generator makes of a maze (the box of used cells,
// the path, the counts per mode), the mazes it refuses, and the pages the
// browser tests play, published into the web pages folder. Their mazes are
// the browser tests' oracle. "Maze" below is, by column and row:
//     (0,0) "uno" 1   (1,0) "dos" 2    (2,0) "X1" wrong
//     (0,1) "X2" wrong (1,1) "tres" 3  (2,1) "catro" 4  (3,1) "X3" wrong
// with the page background #FFFFFF, buttons #0000FF, selection #00FF00,
// marked borders #FF8000, "Well done" / "Try again" shown two seconds, five
// attempts, 2 points a success and 1 taken a failure:
//   "ordered": Maze clicked in order, plain cells;
//   "ends": Maze in order with its start and end shown as found, radial cells;
//   "free": Maze marked freely and checked, radial cells; "linear": the same
//     with linear cells;
//   "media": pictures in cells 100 x 50: (0,0) a red 1200 x 900 photograph,
//     path 1; (1,0) "cat.png" all red, path 2; (2,0) another "cat.png" all
//     blue, wrong; (3,0) a 400 x 200 1-bit palette PNG and (4,0) an 80 x 40
//     CMYK JPEG, both wrong, their left halves (200,40,40) and their right
//     halves (40,80,200); the text of (1,0) is "<b>&amp;" and its read-aloud
//     text say "hi" & 'bye';
//   "newuser": 8 x 6 cells, path "p1".."p10" (p1, p3, p5, p7, p9 with
//     pictures) along (0,0) (1,0) ... (4,0) (4,1) ... (4,5) and wrong cells
//     "w1".."w6" at (0,1) .. (5,1) but (4,1), and at (7,5), built through the cell fields,
//     saved and reopened; "newuserfree" the same played freely;
//   "scorm.zip": "ends" as a SCORM package, unpacked into scorm/;
//   "moodle.zip": "ordered" as a Moodle package, unpacked for the Moodle test.
#include "../selection_fixture.h"
#include "activities/common/activity_controls.h"
#include "activities/selection/laberinto/laberinto_editor.h"
#include "activities/selection/laberinto/laberinto_page.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/test_pictures.h"

#include <QImage>
#include <QRegularExpression>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using activities::TALaberintoW;
namespace lab = activities::laberinto;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("laberinto/");

using Base = selectiontest::SelectionFixture<TALaberintoW, QDialog>;

struct CellInput
{
    int column, row;
    QString text;
    int number; // 0: a wrong cell
    QString picture = {};
    QString alternative = {};
};

const QList<CellInput> Maze = {
    {0, 0, "uno", 1}, {1, 0, "dos", 2},   {2, 0, "X1", 0},    {0, 1, "X2", 0},
    {1, 1, "tres", 3}, {2, 1, "catro", 4}, {3, 1, "X3", 0},
};

class LaberintoPagesTest : public Base
{
protected:
    LaberintoPagesTest()
        : Base("LABERINTO")
    {}
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(2);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<formkit::ColorButton>("FondoMostra")->setButtonColor(shell::HtmlToColor("#FFFFFF"));
        part<formkit::ColorButton>("botonMostra")->setButtonColor(shell::HtmlToColor("#0000FF"));
        part<formkit::ColorButton>("SeleccionMostra")
            ->setButtonColor(shell::HtmlToColor("#00FF00"));
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Find the way");
    }
    // Enters each cell through the cell fields, its picture through the picture dialog.
    void enter(const QList<CellInput> &cells)
    {
        for (const CellInput &cell : cells) {
            editor().PanelPalabrasSelectCell(cell.column, cell.row);
            setText("definicion", cell.text);
            if (!cell.picture.isEmpty()) {
                scriptedDialogs().answerFile(cell.picture, "AbreImaxes");
                editor().SpeedButton2Click();
            }
            part<QPlainTextEdit>("Alttxt1")->setPlainText(cell.alternative);
            part<QCheckBox>("Ok")->setChecked(cell.number > 0);
            if (cell.number > 0)
                part<QSpinBox>("NumOrde")->setValue(cell.number);
            editor().PalabraAceptarClick();
        }
    }
    // Chooses the cells' background as the author does, by its button.
    void look(const char *button)
    {
        auto *handlers = activities::HandlersOf(*m_editor);
        ASSERT_TRUE(handlers);
        if (qstrcmp(button, "Ima_degradadoNon") == 0)
            handlers->Ima_degradadoNonClick();
        else if (qstrcmp(button, "Ima_degradadoLineal") == 0)
            handlers->Ima_degradadoLinealClick();
        else
            handlers->Ima_degradadoRadialClick();
    }
    void mode(int item) { part<formkit::RadioGroup>("MetodoTest")->setItemIndex(item); }
    void publish(const QString &name, const QString &folder = Pages)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
        setText("Iniciais", name);
        EXPECT_TRUE(lab::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(folder + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(lab::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
    QString file(const QString &path)
    {
        return QString::fromUtf8(testsupport::readAll(path));
    }
    // The value of "var name=value;" in a settings script.
    static QString setting(const QString &script, const QString &name)
    {
        const QRegularExpression pattern(QStringLiteral("\\b%1\\s*=\\s*([^;]*);").arg(name));
        return pattern.match(script).captured(1);
    }
    static QString picture(const QString &path, QColor color, int width = 40, int height = 30)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(LaberintoPagesTest, TheBoxThePathAndTheCountsOfEachMode)
{
    enter({{0, 0, "a", 1}, {1, 0, "b", 2}, {1, 1, "c", 3}, {4, 2, "x", 0}});
    const QString out = m_outside.path() + "/";
    publish("box", out);
    const QString page = file(out + "box/box.htm");
    const QString js = out + "box/box_resources/js/";
    QString settings = file(js + "plexonLaberintoCFG.js");

    static const QRegularExpression rows(QStringLiteral("<tr>(.*?)</tr>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cells(QStringLiteral("<td class=\"([^\"]*)\" id=\"(c_\\d+_\\d+)\""));
    QStringList table;
    for (const auto &row : rows.globalMatch(page)) {
        QStringList line;
        for (const auto &cell : cells.globalMatch(row.captured(1)))
            line << cell.captured(2) + ":" + cell.captured(1);
        table << line.join(' ');
    }
    EXPECT_EQ(table, (QStringList{
                         "c_0_0:cell not_sel c_1_0:cell not_sel c_2_0:out c_3_0:out c_4_0:out",
                         "c_0_1:out c_1_1:cell not_sel c_2_1:out c_3_1:out c_4_1:out",
                         "c_0_2:out c_1_2:out c_2_2:out c_3_2:out c_4_2:cell not_sel"}));
    EXPECT_EQ(setting(settings, "posgame"),
              QStringList({shell::EncodeBase64Text("0plx0"), shell::EncodeBase64Text("1plx0"),
                           shell::EncodeBase64Text("1plx1")})
                      .replaceInStrings(QRegularExpression("^(.*)$"), "\"\\1\"")
                      .join(',')
                      .prepend('[')
                      .append(']'));
    EXPECT_EQ(setting(settings, "colNum"), "4");
    EXPECT_EQ(setting(settings, "rowNum"), "2");
    EXPECT_EQ(setting(settings, "indexGame"), "0");
    EXPECT_EQ(setting(settings, "successesMax"), "3");
    EXPECT_EQ(setting(settings, "scoreMax"), "6");
    EXPECT_FALSE(page.contains("buttonOk"));
    testsupport::ExpectGolden("ordered.htm", testsupport::readAll(out + "box/box.htm"));
    testsupport::ExpectGolden("ordered.css",
                              testsupport::readAll(out + "box/box_resources/css/plexonLaberinto.css"));
    testsupport::ExpectGolden("orderedCFG.js", testsupport::readAll(js + "plexonLaberintoCFG.js"));

    // Both ends shown as found: neither takes a click, one cell is left to find.
    part<QCheckBox>("Inicio")->setChecked(true);
    part<QCheckBox>("Fin")->setChecked(true);
    scriptedDialogs().answerYes();
    publish("box", out);
    settings = file(js + "plexonLaberintoCFG.js");
    EXPECT_TRUE(file(out + "box/box.htm").contains("<td class=\"correct_cell\" id=\"c_0_0\""));
    EXPECT_TRUE(file(out + "box/box.htm").contains("<td class=\"correct_cell\" id=\"c_1_1\""));
    EXPECT_EQ(setting(settings, "indexGame"), "1");
    EXPECT_EQ(setting(settings, "successesMax"), "1");

    // Marked freely the ends change nothing; one check succeeds.
    mode(1);
    scriptedDialogs().answerYes();
    publish("box", out);
    settings = file(js + "plexonLaberintoCFG.js");
    EXPECT_FALSE(file(out + "box/box.htm").contains("correct_cell"));
    EXPECT_TRUE(file(out + "box/box.htm").contains("<div id=\"buttonOk\">"));
    EXPECT_EQ(setting(settings, "successesMax"), "1");
    EXPECT_EQ(setting(settings, "indexGame"), "");
    testsupport::ExpectGolden("freeCFG.js", testsupport::readAll(js + "plexonLaberintoCFG.js"));
    testsupport::ExpectGolden("free.css",
                              testsupport::readAll(out + "box/box_resources/css/plexonLaberinto.css"));
}

TEST_F(LaberintoPagesTest, MazesThatCouldNeverBeFinishedAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char *why;
        QList<CellInput> cells;
        bool start, end;
        QString error;
    };
    const QString numbers = shell::UiText("MLabNumeros") + " ";
    const Case cases[] = {
        {"a gap", {{0, 0, "a", 1}, {1, 0, "b", 2}, {2, 0, "c", 5}}, false, false, numbers + "3"},
        {"a number twice", {{0, 0, "a", 1}, {1, 0, "b", 1}, {2, 0, "c", 2}}, false, false,
         numbers + "1"},
        {"no start", {{0, 0, "a", 2}, {1, 0, "b", 3}}, false, false, numbers + "1"},
        {"both ends shown of two", {{0, 0, "a", 1}, {1, 0, "b", 2}}, true, true,
         shell::UiText("MLabSenClic")},
        {"the start shown of one", {{0, 0, "a", 1}, {1, 0, "x", 0}}, true, false,
         shell::UiText("MLabSenClic")},
        {"wrong cells only", {{0, 0, "a", 0}}, false, false, shell::UiText("SenContido")},
    };
    enter({{0, 0, "a", 1}});
    publish("kept");
    const auto kept = testsupport::fileBytesBelow(Pages + "kept/");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        part<formkit::StringGrid>("CorreIncorre")->clearCells();
        enter(c.cells);
        part<QCheckBox>("Inicio")->setChecked(c.start);
        part<QCheckBox>("Fin")->setChecked(c.end);
        scriptedDialogs().clearAsked();
        setText("Iniciais", "kept");
        EXPECT_FALSE(lab::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(c.error));
        EXPECT_TRUE(part<formkit::Shape>("Chivato")->isVisibleTo(m_editor));
        EXPECT_EQ(testsupport::fileBytesBelow(Pages + "kept/"), kept);
    }
    // Number 400 has no place in the page's path, whatever comes before it.
    auto *roles = part<formkit::StringGrid>("CorreIncorre");
    auto *texts = part<formkit::StringGrid>("Palabras");
    for (int k = 0; k < lab::Columns * lab::Rows; ++k) {
        roles->setCell(k / lab::Rows, k % lab::Rows, QString::number(k + 1));
        texts->setCell(k / lab::Rows, k % lab::Rows, "t");
    }
    part<QCheckBox>("Inicio")->setChecked(false);
    part<QCheckBox>("Fin")->setChecked(false);
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(lab::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(numbers + "400"));
    // A damaged role is reported and nothing is replaced.
    roles->clearCells();
    enter({{0, 0, "a", 1}});
    roles->setCell(3, 3, "two");
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(lab::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "kept/"), kept);
}

TEST_F(LaberintoPagesTest, MazePages)
{
    enter(Maze);
    look("Ima_degradadoNon");
    publish("ordered");
    // Publishing again over the same folder gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "ordered/");
    scriptedDialogs().answerYes();
    publish("ordered");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "ordered/"), first);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");

    look("Ima_degradadoRadial");
    part<QCheckBox>("Inicio")->setChecked(true);
    part<QCheckBox>("Fin")->setChecked(true);
    publish("ends");
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");

    mode(1);
    publish("free");
    look("Ima_degradadoLineal");
    publish("linear");
}

TEST_F(LaberintoPagesTest, PicturePage)
{
    const QString folder = m_outside.path();
    part<QSpinBox>("anchoAct")->setValue(100);
    part<QSpinBox>("altoAct")->setValue(50);
    // Two pictures of two colours as image tools write them: a 1-bit palette PNG the cell
    // shrinks, and a CMYK JPEG that fits.
    ASSERT_TRUE(testsupport::WriteTwoColourPicture(testsupport::PictureKind::PaletteOneBit,
                                                   folder + "/palette.png", QSize(400, 200)));
    ASSERT_TRUE(testsupport::WriteTwoColourPicture(testsupport::PictureKind::CmykJpeg,
                                                   folder + "/print.jpg", QSize(80, 40)));
    enter({{0, 0, "", 1, picture(folder + "/big.png", Qt::red, 1200, 900)},
           {1, 0, "<b>&amp;", 2, picture(folder + "/a/cat.png", Qt::red),
            "say \"hi\" & 'bye'"},
           {2, 0, "", 0, picture(folder + "/b/cat.png", Qt::blue)},
           {3, 0, "", 0, folder + "/palette.png"},
           {4, 0, "", 0, folder + "/print.jpg"}});
    publish("media");
    // The large ones shrunk into the cell, the small ones as they were.
    const QString media = Pages + "media/media_resources/media/";
    const QStringList files = QDir(media).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 5) << qPrintable(files.join(' '));
    for (const QString &name : files) {
        const QImage image(media + name);
        EXPECT_TRUE(image.width() <= 100 && image.height() <= 50) << qPrintable(name);
    }
}

TEST_F(LaberintoPagesTest, TheCellsPicturesAreFetchedFromTheHeadOnceEach)
{
    const QString folder = m_outside.path();
    const QString shared = picture(folder + "/pics/shared.png", Qt::red);
    enter({{0, 0, "", 1, shared},
           {1, 0, "", 2, shared},
           {2, 0, "", 0, picture(folder + "/pics/other.png", Qt::blue)},
           {3, 0, "", 3}});
    const QString out = folder + "/";
    publish("heads", out);
    const QStringList lines = file(out + "heads/heads.htm").split('\n');
    const qsizetype sheet =
        lines.indexOf("<link type=\"text/css\" href=\"heads_resources/css/plexonLaberinto.css\" "
                      "rel=\"stylesheet\" />");
    ASSERT_GE(sheet, 0);
    // Right after the stylesheet, before the first script; a picture two cells show, once.
    EXPECT_EQ(lines.mid(sheet + 1, 3),
              QStringList({"<link rel=\"preload\" href=\"heads_resources/media/shared.png\" as=\"image\" />",
                           "<link rel=\"preload\" href=\"heads_resources/media/other.png\" as=\"image\" />",
                           "<script language=\"javascript\" type=\"text/javascript\" "
                           "src=\"heads_resources/js/jquery.js\"></script>"}));
    // The same addresses the stylesheet gives the cells, seen from its folder.
    const QString css = file(out + "heads/heads_resources/css/plexonLaberinto.css");
    EXPECT_TRUE(css.contains("#c_0_0{background-image: url(\"../media/shared.png\")"));
    EXPECT_TRUE(css.contains("#c_1_0{background-image: url(\"../media/shared.png\")"));
    EXPECT_TRUE(css.contains("#c_2_0{background-image: url(\"../media/other.png\")"));
    EXPECT_TRUE(QFile::exists(out + "heads/heads_resources/media/other.png"));

    // A maze without pictures has no such line.
    for (int c = 0; c < 3; ++c) {
        editor().PanelPalabrasSelectCell(c, 0);
        part<formkit::StringGrid>("Imaxes")->setCell(c, 0, QString());
    }
    scriptedDialogs().answerYes();
    publish("heads", out);
    EXPECT_FALSE(file(out + "heads/heads.htm").contains("rel=\"preload\""));
}

TEST_F(LaberintoPagesTest, ANewUsersMazeBuiltSavedReopenedAndPublishedInBothModes)
{
    QList<CellInput> cells;
    const QString folder = m_outside.path();
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    QList<std::pair<int, int>> path;
    for (int c = 0; c < 5; ++c)
        path.append({c, 0});
    for (int r = 1; r < 6; ++r)
        path.append({4, r});
    for (int k = 0; k < path.size(); ++k)
        cells.append({path[k].first, path[k].second, QStringLiteral("p%1").arg(k + 1), k + 1,
                      k % 2 == 0 ? picture(QStringLiteral("%1/p%2.png").arg(folder).arg(k + 1),
                                           colors[k / 2])
                                 : QString(),
                      QStringLiteral("step %1").arg(k + 1)});
    int wrong = 0;
    for (int c = 0; c < 6; ++c)
        if (c != 4)
            cells.append({c, 1, QStringLiteral("w%1").arg(++wrong), 0});
    cells.append({7, 5, QStringLiteral("w%1").arg(++wrong), 0});
    enter(cells);
    ASSERT_EQ(wrong, 6);

    QMap<QString, QString> before;
    auto snapshot = [this](QMap<QString, QString> &into) {
        for (const char *name : {"Palabras", "Alternativas", "CorreIncorre", "PanelPalabras"})
            for (int c = 0; c < lab::Columns; ++c)
                for (int r = 0; r < lab::Rows; ++r)
                    into[QStringLiteral("%1 %2 %3").arg(name).arg(c).arg(r)] =
                        part<formkit::StringGrid>(name)->cell(c, r);
        for (int c = 0; c < lab::Columns; ++c)
            for (int r = 0; r < lab::Rows; ++r)
                into[QStringLiteral("picture %1 %2").arg(c).arg(r)] = shell::FileNamePart(
                    part<formkit::StringGrid>("Imaxes")->cell(c, r));
    };
    snapshot(before);
    saveAndReopen("newuser");
    QMap<QString, QString> after;
    snapshot(after);
    EXPECT_EQ(after, before);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
    mode(1);
    publish("newuserfree");
}

} // namespace
