// Publishing a picture puzzle: the pieces cut from the working copy, the whole
// picture and the empty cell, the refusals that write nothing, what the page,
// stylesheet and settings make of the grid, scripts that parse, and a second
// publication that gives the same files.
#include "activities/picture/puzle/puzle_page.h"
#include "pagekit/page_text.h"
#include "puzle_fixture.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>

using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace puzle = activities::puzle;

namespace {

class PuzlePublishTest : public puzletest::PuzleFixture
{
protected:
    QString out() const { return m_outside.path() + "/out/"; }
    // Publishes into a folder; the errors shown, none when it went well.
    QStringList publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out());
        QDir().mkpath(out());
        setText("Iniciais", name);
        if (QFileInfo::exists(out() + name))
            scriptedDialogs().answerYes();
        scriptedDialogs().clearAsked();
        puzle::GeneratePages(*m_editor, shell::PublishMode::Folder);
        return scriptedDialogs().texts(testsupport::Ask::Error);
    }
    QString media(const QString &name, const QString &file) const
    {
        return out() + name + "/" + name + "_resources/media/" + file;
    }
    QString page(const QString &name, const QString &file) const
    {
        return out() + name + "/" + file;
    }
    // The mean difference of the channels of two pictures of one size.
    static double meanError(const QImage &a, const QImage &b)
    {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                       std::abs(p.blue() - q.blue());
            }
        return sum / (3.0 * a.width() * a.height());
    }
    // Runs the settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &name, const QString &expressions)
    {
        return testsupport::EvaluateInNode(
            {QString::fromUtf8(readAll(page(name, name + "_resources/js/plexonPuzleCFG.js")))},
            expressions);
    }
};

// Each piece is its own crop of the working copy, cut column by column into
// files named after the Base64 of "piece<column>_<row>"; a width that is no
// multiple of the columns leaves its remainder out.
TEST_F(PuzlePublishTest, PiecesAreTheCropsOfTheWorkingCopy)
{
    const struct
    {
        int width;
        int height;
        QSize piece;
    } cases[] = {{600, 400, {200, 133}}, {601, 400, {200, 133}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        choose(picture(QStringLiteral("photo%1.png").arg(c.width), c.width, c.height));
        ASSERT_EQ(publish("cut"), QStringList{});
        const QImage working = editor().WorkingPicture();
        for (int column = 1; column <= 3; ++column)
            for (int row = 1; row <= 3; ++row) {
                const QString file = media("cut", puzle::PieceMediaName(column, row));
                QImageReader reader(file);
                EXPECT_EQ(reader.format(), "jpeg") << file.toStdString();
                const QImage piece = reader.read().convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(piece.size(), c.piece);
                const QImage crop = working.copy(
                    QRect(QPoint((column - 1) * c.piece.width(), (row - 1) * c.piece.height()),
                          c.piece));
                EXPECT_LT(meanError(piece, crop), 12.0) << column << " " << row;
                // The threshold tells a neighbouring crop apart.
                const QImage neighbour = working.copy(
                    QRect(QPoint(column % 3 * c.piece.width(), (row - 1) * c.piece.height()),
                          c.piece));
                EXPECT_GT(meanError(piece, neighbour), 30.0) << column << " " << row;
            }
        EXPECT_TRUE(QFileInfo::exists(media("cut", "cGllY2UxXzE=.jpg")));
        const QString css = QString::fromUtf8(
            readAll(page("cut", "cut_resources/css/plexonPuzle.css")));
        EXPECT_TRUE(css.contains("#plexonAct{width:600px; height:399px;")) << css.toStdString();
        EXPECT_TRUE(css.contains("width:200px; height: 133px;}"));
        EXPECT_TRUE(css.contains("#ima32 { top:136px;left:403px;}"));
    }
}

// "original.jpg" only when the page shows the whole picture, as the picture's
// own bytes (a PNG stays a PNG); "0.jpg" only in the sliding kind.
TEST_F(PuzlePublishTest, WholePictureAndEmptyCellOnlyWhenThePageUsesThem)
{
    choose(picture("small.png", 300, 210));
    const struct
    {
        bool doubleClick;
        bool background;
        bool sliding;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.doubleClick) + std::to_string(c.background) +
                     std::to_string(c.sliding));
        part<QCheckBox>("dobleClic")->setChecked(c.doubleClick);
        part<QCheckBox>("_01Fondo")->setChecked(c.background);
        part<QCheckBox>("Puzle1")->setChecked(!c.sliding);
        part<QCheckBox>("Puzle2")->setChecked(c.sliding);
        ASSERT_EQ(publish("whole"), QStringList{});
        const QString original = media("whole", "original.jpg");
        EXPECT_EQ(QFileInfo::exists(original), c.doubleClick || c.background);
        if (QFileInfo::exists(original)) {
            EXPECT_EQ(QImageReader(original).format(), "png");
            EXPECT_EQ(readAll(original), readAll(text("LGrafico")));
        }
        const QString empty = media("whole", "0.jpg");
        EXPECT_EQ(QFileInfo::exists(empty), c.sliding);
        if (c.sliding) {
            const QImage white(empty);
            EXPECT_EQ(white.size(), QSize(100, 70));
            EXPECT_GT(white.pixelColor(50, 35).lightness(), 250);
        }
    }
}

// A puzzle without a picture, or whose pieces would have no pixels, is
// refused with its message and the warning frame, in every mode, before
// anything is written; a sliding board is square, at least 3 x 3.
TEST_F(PuzlePublishTest, RefusalsAndTheSquareSlidingBoard)
{
    auto *frame = part<formkit::Shape>("Chivato");
    const struct
    {
        const char *mode;
        int width;
        int columns;
        const char *message;
        const char *framed;
    } cases[] = {
        {"index", 0, 3, "SenContido", "PanelPaso1"},
        {"publica", 0, 3, "SenContido", "PanelPaso1"},
        {"index", 8, 9, "PuzlePezasMiudas", "columnas"},
        {"scorm", 8, 9, "PuzlePezasMiudas", "columnas"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.message);
        if (c.width)
            choose(picture("tiny.png", c.width, 8));
        setValue("columnas", c.columns);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out());
        setText("Iniciais", "refused");
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(puzle::GeneratePages(*m_editor, testsupport::ModeNamed(c.mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error),
                  QStringList{shell::UiText(c.message)});
        EXPECT_TRUE(scriptedDialogs().texts(testsupport::Ask::File).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(out() + "refused"));
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->geometry(),
                  part<QWidget>(c.framed)->geometry().adjusted(-1, -1, 1, 1));
        setText("LGrafico", QString());
    }

    // A sliding board drawn as 2 x 5 before its kind changed is published 3 x 3.
    choose(picture("board.png", 300, 300));
    part<QCheckBox>("Puzle1")->setChecked(false);
    part<QCheckBox>("Puzle2")->setChecked(true);
    {
        const QSignalBlocker quiet(part<QSpinBox>("columnas"));
        const QSignalBlocker quietToo(part<QSpinBox>("filas"));
        setValue("columnas", 2);
        setValue("filas", 5);
    }
    ASSERT_EQ(publish("square"), QStringList{});
    EXPECT_EQ(std::make_pair(value("columnas"), value("filas")), std::make_pair(3, 3));
    const QJsonArray values = evaluate("square", "board.length, board[0].length, successesMax");
    EXPECT_EQ(values, (QJsonArray{3, 3, 9}));
}

// The cells come column by column in the page; board[row][column] holds the
// piece of cell ima<column+1><row+1>; the OK button only when the learner
// checks with it.
TEST_F(PuzlePublishTest, PageAndSettingsFollowTheGrid)
{
    choose(picture("grid.png", 400, 200));
    setValue("columnas", 4);
    setValue("filas", 2);
    part<formkit::RadioGroup>("SimeSol")->setItemIndex(0);
    part<QPlainTextEdit>("TxtAlt1")->setPlainText("A \"red\"\nhouse");
    ASSERT_EQ(publish("grid"), QStringList{});
    const QString html = QString::fromUtf8(readAll(page("grid", "grid.htm")));
    QStringList ids;
    for (const QString &line : html.split('\n'))
        if (line.startsWith("      <div id=\"ima") && line.contains("class=\"imaCell\""))
            ids << line.mid(18, 2);
    EXPECT_EQ(ids, (QStringList{"11", "12", "21", "22", "31", "32", "41", "42"}));
    EXPECT_TRUE(html.contains("<div id=\"buttonOk\">"));
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt1")->toPlainText(), "A \"red\"house");

    const QJsonArray values = evaluate(
        "grid", "board[1][2], boardGame, successesMax, scoreMax, typeGame, typeof whiteCell, "
                "original, typeof giveZindex");
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(values[0].toString(), "grid_resources/media/" + puzle::PieceMediaName(3, 2));
    EXPECT_EQ(values[1].toArray(),
              (QJsonArray{QJsonArray{"0", "0", "0", "0"}, QJsonArray{"0", "0", "0", "0"}}));
    EXPECT_EQ(values[2].toInt(), 8);
    EXPECT_EQ(values[3].toInt(), 1);
    EXPECT_EQ(values[4].toInt(), 1);
    EXPECT_EQ(values[5].toString(), "undefined");
    EXPECT_EQ(values[6].toString(), "grid_resources/media/original.jpg");
    EXPECT_EQ(values[7].toString(), "function");

    part<formkit::RadioGroup>("SimeSol")->setItemIndex(1);
    ASSERT_EQ(publish("grid"), QStringList{});
    EXPECT_FALSE(QString::fromUtf8(readAll(page("grid", "grid.htm"))).contains("buttonOk\">"));
    const QString tab = QString::fromUtf8(readAll(page("grid", "grid_resources/js/plexonTab.js")));
    EXPECT_FALSE(tab.contains("paintOk"));
}

// The stylesheet of the whole picture behind the board: every cell takes the
// selection colour at the chosen transparency.
TEST_F(PuzlePublishTest, PictureBehindTheBoard)
{
    choose(picture("behind.png", 300, 300));
    part<QCheckBox>("_01Fondo")->setChecked(true);
    setValue("Transparencia", 4);
    part<formkit::ColorButton>("SeleccionMostra")->setButtonColor(0x804020);
    ASSERT_EQ(publish("behind"), QStringList{});
    const QString css =
        QString::fromUtf8(readAll(page("behind", "behind_resources/css/plexonPuzle.css")));
    EXPECT_TRUE(css.contains("#ima23 { top:203px;left:103px;background:rgba(32,64,128,0.4);}"))
        << css.toStdString();
    EXPECT_TRUE(css.contains("#plexonAct{background-image: url(../media/original.jpg);width:300px;"));
}

TEST_F(PuzlePublishTest, ScriptsParseInEveryModeAndRepublishingIsStable)
{
    choose(picture("stable.png", 300, 200));
    part<QPlainTextEdit>("TxtAlt1")->setPlainText("quote \" and </script>");
    setText("MensaxeFelicitacion", "Well \"done\"");
    for (const char *sliding : {"Puzle1", "Puzle2"}) {
        part<QCheckBox>("Puzle1")->setChecked(QLatin1String(sliding) == "Puzle1");
        part<QCheckBox>("Puzle2")->setChecked(QLatin1String(sliding) == "Puzle2");
        for (const char *mode : {"index", "moodle"}) {
            SCOPED_TRACE(std::string(sliding) + " " + mode);
            const pagekit::PageType type = puzle::PageType(*m_editor);
            pagekit::PageContext context{*m_editor, QString(), "page", testsupport::ModeNamed(mode),
                                         type.traits, "page15052024103015", 9};
            puzle::PageHtmlLines(context);
            QStringList all = puzle::SettingsScriptLines(context);
            all += puzle::GameScriptLines(context, "/tmp/pack");
            const testsupport::NodeRun run =
                testsupport::RunNode({"--check", "-"}, all.join('\n').toUtf8());
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        }
    }
    ASSERT_EQ(publish("stable"), QStringList{});
    const auto first = testsupport::fileBytesBelow(out() + "stable");
    ASSERT_EQ(publish("stable"), QStringList{});
    EXPECT_EQ(testsupport::fileBytesBelow(out() + "stable"), first);
}

// The bytes of the page, its stylesheet and settings for a plain swap puzzle
// previewed and a full sliding one packaged for Moodle.
TEST_F(PuzlePublishTest, PagesByteForByte)
{
    choose(picture("golden.png", 300, 200));
    auto context = [this](const char *mode) {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    puzle::PageType(*m_editor).traits,
                                    QString(),
                                    value("columnas") * value("filas")};
    };
    setText("EditTitulo", "Pieces & <parts>");
    testsupport::ExpectGolden("page_plain.htm", puzle::PageHtmlLines(context("index")));
    testsupport::ExpectGolden("plexonPuzle_plain.css", puzle::PageCssLines(context("index")));
    testsupport::ExpectGolden("plexonPuzleCFG_plain.js",
                              puzle::SettingsScriptLines(context("index")));

    part<QCheckBox>("Puzle1")->click();
    setValue("columnas", 4);
    part<formkit::RadioGroup>("SimeSol")->setItemIndex(0);
    part<QCheckBox>("_01Fondo")->setChecked(true);
    setValue("Transparencia", 3);
    setText("enunciadoOgg", "/s/statement.ogg");
    setText("felicitacionAudioMP3", "/s/bravo.mp3");
    setText("FonteMensaxes", "[woff]_Message Font");
    setText("EditAutor", "A. Teacher");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "haiBorde", "haiSombra", "CheckSeparaAutor"})
        part<QCheckBox>(box)->setChecked(true);
    part<QCheckBox>("SombraIma")->setChecked(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    testsupport::ExpectGolden("page_full_moodle.htm", puzle::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonPuzle_full.css", puzle::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonPuzleCFG_full.js",
                              puzle::SettingsScriptLines(context("moodle")));
}

// The whole picture and the pieces show the picture as its file holds it now.
TEST_F(PuzlePublishTest, APictureRewrittenOrReplacedUnderItsNameIsPublishedAsItIsNow)
{
    part<QCheckBox>("dobleClic")->setChecked(true);
    expectPublishedPictureFollowsItsFile(
        [&](const QString &path) { choose(path); }, [&] { return text("LGrafico"); },
        [&]() -> std::vector<std::pair<QString, QPoint>> {
            EXPECT_EQ(publish("again"), QStringList{});
            return {{media("again", "original.jpg"), {150, 100}},
                    {media("again", puzle::PieceMediaName(2, 2)), {20, 20}}};
        });
}

} // namespace
