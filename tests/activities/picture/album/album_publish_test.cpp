// Saving, reopening and publishing an album: the archive and what comes
// back, the grid the items are laid out in, the pictures in the media
// folder, the tables the page plays from, the refused empty album and the
// page files byte for byte.
#include "activities/picture/album/album_page.h"
#include "album_fixture.h"
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;

namespace {

class AlbumPublishTest : public albumtest::AlbumFixture
{
protected:
    void SetUp() override
    {
        AlbumFixture::SetUp();
        ASSERT_TRUE(m_site.isValid());
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site.path());
    }
    QString save()
    {
        const QString path = m_outside.path() + "/album.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        album::SaveProjectMedia(*m_editor, QString());
        return path;
    }
    // Publishes the folder "page" and gives its resources folder.
    QString publish()
    {
        setText("Iniciais", "page");
        scriptedDialogs().clearAsked();
        album::GeneratePages(*m_editor, shell::PublishMode::Folder);
        return m_site.path() + "/page/page_resources/";
    }
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    album::PageType().traits,
                                    QString()};
    }
    // The settings script's values, read by running it.
    QJsonObject settings(const QStringList &lines)
    {
        const QByteArray script =
            lines.join('\n').toUtf8() +
            "\nconsole.log(JSON.stringify({board, balt, answers, alt1, alt5, successesMax, "
            "scoreMax, scoreDec, typeGame, timeBon, scoMessage, urlOk, textButtonTime, fActi, "
            "tiUD: typeof tiUD === 'undefined' ? null : tiUD}));";
        const testsupport::NodeRun run = testsupport::RunNode({"-"}, script);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return QJsonDocument::fromJson(run.output.toUtf8()).object();
    }
    // n items named "item k" with one small picture each.
    void fill(int n)
    {
        clearItems();
        const QString path = picture("p.png", 20, 15);
        for (int row = 1; row <= n; ++row)
            setItem(row, QStringLiteral("item %1").arg(row), path);
    }
    static QString row(const QJsonValue &table, int r)
    {
        QStringList cells;
        for (const QJsonValue &cell : table.toArray()[r].toArray())
            cells << cell.toString();
        return cells.join(',');
    }
    QTemporaryDir m_site;
};

// The project lists each picture, the statement, then the sounds; opening it
// gives back both grids, signs of the project format included, and points
// the pictures into the opened project.
TEST_F(AlbumPublishTest, SaveListsPicturesStatementSoundsAndComesBackWhole)
{
    const QString signs = QStringLiteral("#@}{%\"'\\<&|~ ¿ñ");
    const QString sound = m_outside.path() + "/ok.mp3";
    testsupport::writeFile(sound, "ID3");
    setText("felicitacionAudioMP3", sound);
    setItem(1, "one " + signs, picture("one.png", 30, 20, Qt::red), {"a#1", "", "{b}", "", "@"},
            "first " + signs);
    setItem(2, "two", picture("two.JPG", 20, 30, Qt::blue), {}, "");
    setItem(3, "three", picture("three.png", 10, 10, Qt::green), {"3", "three", "", "", "III"},
            "third");
    part<formkit::RadioGroup>("TipoAlbum")->setItemIndex(2);
    part<QSpinBox>("anchoIma")->setValue(202);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Name them");
    const QString path = save();
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "#albumIma#one.png", "#albumIma#two.JPG",
                           "#albumIma#three.png", "enunciado.rtf", "#albumSon#ok.mp3"}));
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    // Every cell but the picture path, which opening re-points.
    auto content = [this] {
        QStringList cells;
        for (int r = 0; r <= album::LastRow; ++r) {
            cells << items().cell(album::ColName, r);
            for (int column = 0; column <= album::ColDescription; ++column)
                cells << more().cell(column, r);
        }
        return cells;
    };
    const QStringList rows = content();

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        if (before.contains(component.name) && component.name != "PanelPalabras" &&
            component.name != "felicitacionAudioMP3") {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    EXPECT_EQ(content(), rows);
    const QSize sizes[] = {{30, 20}, {20, 30}, {10, 10}};
    for (int r = 1; r <= 3; ++r) {
        const QString picturePath = items().cell(album::ColPicture, r);
        EXPECT_TRUE(picturePath.contains("/albumIma/")) << picturePath.toStdString();
        EXPECT_EQ(QImage(picturePath).size(), sizes[r - 1]) << r;
    }
    EXPECT_TRUE(text("felicitacionAudioMP3").contains("/albumSon/"));
    EXPECT_EQ(readAll(text("felicitacionAudioMP3")), "ID3");
}

// The grid of n items: its columns, the cells' ids, their places in the
// stylesheet, the activity area's size, and the board table.
TEST_F(AlbumPublishTest, ItemsAreLaidOutByTheColumnTable)
{
    const int columns[] = {0, 1, 2, 3, 2, 3, 3, 4, 4, 3, 4, 4, 4};
    for (int n = 0; n <= 12; ++n)
        EXPECT_EQ(album::ColumnsFor(n), columns[n]) << n;
    part<QSpinBox>("anchoIma")->setValue(150);
    part<QSpinBox>("altoIma")->setValue(115);
    part<QSpinBox>("tamaTexto")->setValue(14);
    struct Case
    {
        int n;
        QStringList ids;      // the picture cells' "RC" in page order
        int areaWidth, areaHeight;
    };
    // x = 5 + 160 c, picture y = 5 + 159 r, text y = 130 + 159 r.
    const Case cases[] = {
        {1, {"11"}, 155, 154},
        {4, {"11", "12", "21", "22"}, 315, 313},
        {9, {"11", "12", "13", "21", "22", "23", "31", "32", "33"}, 475, 472},
        {10, {"11", "12", "13", "14", "21", "22", "23", "24", "31", "32"}, 635, 472},
        {12, {"11", "12", "13", "14", "21", "22", "23", "24", "31", "32", "33", "34"}, 635, 472},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        fill(c.n);
        const QString html = album::PageHtmlLines(context()).join('\n');
        const QString css = album::PageCssLines(context()).join('\n');
        QStringList found;
        for (const auto &match : QRegularExpression("id=\"ima(\\d\\d)\" class=\"imaCell\"").globalMatch(html))
            found << match.captured(1);
        EXPECT_EQ(found, c.ids);
        for (const QString &id : c.ids) {
            const int r = id[0].digitValue() - 1;
            const int col = id[1].digitValue() - 1;
            EXPECT_TRUE(html.contains("id=\"txt" + id + "_txt\""));
            EXPECT_TRUE(css.contains(QStringLiteral("#ima%1 { top:%2px;left:%3px;}")
                                         .arg(id).arg(5 + 159 * r).arg(5 + 160 * col)));
            EXPECT_TRUE(css.contains(QStringLiteral("#txt%1 { top:%2px;left:%3px;}")
                                         .arg(id).arg(130 + 159 * r).arg(5 + 160 * col)));
        }
        EXPECT_TRUE(css.contains(QStringLiteral("#plexonAct{ width:%1px; height:%2px;")
                                     .arg(c.areaWidth).arg(c.areaHeight)))
            << css.toStdString();
        const QJsonObject values = settings(album::SettingsScriptLines(context()));
        EXPECT_EQ(values["successesMax"].toInt(), c.n);
        // The twelve items in four columns fill three rows; the tenth of ten
        // starts the third row.
        if (c.n == 10) {
            EXPECT_EQ(row(values["board"], 2), "page_resources/media/9.png,page_resources/media/10.png,0,0");
            EXPECT_EQ(row(values["answers"], 3), "0,0,0,0");
        }
    }
}

// Pictures reach the media folder as their item number with their own
// extension, shrunk into the cell box when larger and byte for byte when
// they fit; the board names them so.
TEST_F(AlbumPublishTest, PicturesArePublishedUnderTheirItemNumbers)
{
    const QString large = picture("large.png", 600, 300, Qt::red);
    const QString small = picture("small.png", 120, 80, Qt::green);
    setItem(1, "large", large);
    setItem(2, "small", small);
    setItem(3, "holidays", picture("holidays.JPG", 100, 75, Qt::blue));
    const QString resources = publish();
    ASSERT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    EXPECT_EQ(QImageReader(resources + "media/1.png").size(), QSize(150, 75));
    EXPECT_EQ(readAll(resources + "media/2.png"), readAll(small));
    EXPECT_TRUE(QFile::exists(resources + "media/3.JPG"));
    EXPECT_EQ(testsupport::filesBelow(resources + "media").size(), 3);
    const QJsonObject values = settings(album::SettingsScriptLines(context()));
    EXPECT_EQ(row(values["board"], 0),
              "page_resources/media/1.png,page_resources/media/2.png,page_resources/media/3.JPG,0");
    // The page shows the pictures from the start, in the author's order.
    const QString html = QString::fromUtf8(readAll(m_site.path() + "/page/page.htm"));
    EXPECT_TRUE(html.contains("<img src=\"page_resources/media/3.JPG\" alt=\"\" />"));
}

// An album with nothing to play is refused with the empty-input message and
// the warning frame on the list; nothing is written.
TEST_F(AlbumPublishTest, AnEmptyAlbumIsRefused)
{
    clearItems();
    setText("Iniciais", "page");
    EXPECT_FALSE(album::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
    EXPECT_FALSE(QFile::exists(m_site.path() + "/page"));
    EXPECT_FALSE(part<QWidget>("Chivato")->isHidden());
}

// Every text of the settings script is a valid script string, whatever it
// holds; the further answers and the case switch exist only for typing.
TEST_F(AlbumPublishTest, SettingsCarryEveryTextSafelyAndTheModesTables)
{
    const QString nasty = QStringLiteral("a \"b\" \\ c\nd </script> ¿e? 'f' & <g>");
    setItem(1, nasty, "/p/one.png", {"x1", "", "", "", nasty}, nasty);
    setItem(2, "two", "/p/two.png", {"y1"}, "");
    setText("scoMensaxe", nasty);
    setText("URLFelicitacion", nasty);
    setText("EtiquetaComenzar", nasty);
    setText("FonteActividade", "[woff]_Bold");
    part<QSpinBox>("acertosPuntos")->setValue(7);
    part<QSpinBox>("quitaPun")->setValue(2);
    part<QCheckBox>("MayusMin")->setChecked(true);
    for (int mode = 0; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        part<formkit::RadioGroup>("TipoAlbum")->setItemIndex(mode);
        const QJsonObject values = settings(album::SettingsScriptLines(context()));
        EXPECT_EQ(values["typeGame"].toInt(), mode);
        EXPECT_EQ(values["answers"].toArray()[0].toArray()[0].toString(), nasty);
        EXPECT_EQ(values["balt"].toArray()[0].toArray()[0].toString(), nasty);
        EXPECT_EQ(values["scoMessage"].toString(), nasty);
        EXPECT_EQ(values["urlOk"].toString(), nasty);
        EXPECT_EQ(values["textButtonTime"].toString(), nasty);
        EXPECT_EQ(values["fActi"].toString(), "fontActi");
        EXPECT_EQ(values["successesMax"].toInt(), 2);
        EXPECT_EQ(values["scoreMax"].toInt(), 7);
        EXPECT_EQ(values["scoreDec"].toInt(), 2);
        EXPECT_EQ(values["timeBon"].toInt(), 20);
        if (mode == 2) {
            EXPECT_EQ(row(values["alt1"], 0), "x1,y1,0,0");
            EXPECT_EQ(values["alt5"].toArray()[0].toArray()[0].toString(), nasty);
            EXPECT_EQ(values["tiUD"], QJsonValue(true));
        } else {
            EXPECT_EQ(row(values["alt1"], 0), "0,0,0,0");
            EXPECT_EQ(values["tiUD"], QJsonValue());
        }
    }
    // The names are text in the page: no tag of theirs reaches it.
    part<formkit::RadioGroup>("TipoAlbum")->setItemIndex(0);
    const QString html = album::PageHtmlLines(context()).join('\n');
    EXPECT_FALSE(html.contains("<g>"));
    EXPECT_TRUE(html.contains("&lt;g&gt;"));
}

// The page, its stylesheet and its settings byte for byte: a plain album in
// the names mode, then the typing mode with every option that changes a line.
TEST_F(AlbumPublishTest, PageFilesAreWrittenExactly)
{
    setText("EditTitulo", "Animals & <friends>");
    setItem(1, "cat", "/p/cat.png", {}, "A \"grey\" cat");
    setItem(2, "dog's", "/p/dog.jpeg", {}, "");
    setItem(3, "owl", "/p/owl.PNG", {}, "owl");
    testsupport::ExpectGolden("page_plain.htm", album::PageHtmlLines(context()));
    testsupport::ExpectGolden("plexonAlbum_plain.css", album::PageCssLines(context()));
    testsupport::ExpectGolden("plexonAlbumCFG_plain.js", album::SettingsScriptLines(context()));

    setItem(2, "dog's", "/p/dog.jpeg", {"dog", "", "hound"}, "");
    part<formkit::RadioGroup>("TipoAlbum")->setItemIndex(2);
    setText("enunciadoOgg", "/s/statement.ogg");
    setText("EditAutor", "A <i>teacher</i>");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "haiBorde", "haiSombra"})
        part<QCheckBox>(box)->setChecked(true);
    for (const char *box : {"SombraIma", "SombraText"})
        part<QCheckBox>(box)->setChecked(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::SpeedButton>("aliCenter")->setFlat(true);
    part<formkit::SpeedButton>("aliRight")->setFlat(false);
    part<QComboBox>("txt_tipoBorde")->setCurrentIndex(1);
    part<QSpinBox>("anchoIma")->setValue(200);
    part<QSpinBox>("altoIma")->setValue(90);
    testsupport::ExpectGolden("page_full_moodle.htm", album::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonAlbum_full.css", album::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonAlbumCFG_full.js", album::SettingsScriptLines(context("moodle")));
}

} // namespace
