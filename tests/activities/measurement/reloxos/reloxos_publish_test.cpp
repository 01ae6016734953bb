// Publishing a clock activity: the page, stylesheet and settings in bytes for
// each kind of clock, the refusal of an activity without items, the item
// sounds and the play-sound picture in the media, the packages' own files,
// item texts that reach the page as typed, and a second publication that
// gives the same files.
#include "activities/measurement/reloxos/reloxos_editor.h"
#include "activities/measurement/reloxos/reloxos_page.h"
#include "pagekit/page_text.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"
#include "support/editor_fixture.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace reloxos = activities::reloxos;

namespace {

QByteArray entryOf(const QString &zip, const QString &name)
{
    project::ArchiveReader reader;
    if (reader.open(zip) != project::ArchiveProblem::None)
        return "<unreadable>";
    const auto bytes = reader.read(name, 10 * 1024 * 1024);
    return bytes ? *bytes : QByteArray("<missing>");
}

class ReloxosPublishTest : public testsupport::EditorFixture
{
protected:
    ReloxosPublishTest()
        : EditorFixture("RELOXOS")
    {
    }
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
        reloxos::GeneratePages(*m_editor, shell::PublishMode::Folder);
        return scriptedDialogs().texts(testsupport::Ask::Error);
    }
    QString media(const QString &name) const { return out() + name + "/" + name + "_resources/media/"; }
    QStringList mediaFiles(const QString &name) const
    {
        return QDir(media(name)).entryList(QDir::Files, QDir::Name);
    }
    void item(int row, const QString &words, int hour, int minute)
    {
        setText(reloxos::TextField(row), words);
        setValue(reloxos::HourStepper(row), hour);
        setValue(reloxos::MinuteStepper(row), minute);
    }
    void pickSound(int row, bool ogg, const QString &path)
    {
        scriptedDialogs().answerFile(path, ogg ? "AbreOgg" : "AbreMp3");
        qobject_cast<activities::TAReloxosW *>(m_editor)->itemSoundClick(row, ogg ? "ogg" : "mp3",
                                                                          ogg);
    }
    // Runs the published settings script in node and prints the expressions as JSON.
    QJsonArray evaluate(const QString &name, const QString &expressions)
    {
        return testsupport::EvaluateInNode(
            {QString::fromUtf8(
                readAll(out() + name + "/" + name + "_resources/js/plexonReloxosCFG.js"))},
            expressions);
    }
    pagekit::PageContext context(const char *mode)
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    reloxos::PageType().traits,
                                    QString(),
                                    int(reloxos::ItemRows(*m_editor).size())};
    }
};

// Rows 1 and 3 are items with sounds and row 2 is empty: the audio elements
// are "audio1" and "audio2"; a diameter of 250 gives an area 306 high.
TEST_F(ReloxosPublishTest, PagesByteForByte)
{
    item(1, "A quarter past three", 15, 15);
    item(3, "Half past eight", 8, 30);
    setText("Dmp1", "/s/first.mp3");
    setText("Dogg3", "/s/third.ogg");
    setText("TextoSeguinte", "Next clock");
    setText("EditTitulo", "Clocks & <times>");
    testsupport::ExpectGolden("page_analogue.htm", reloxos::PageHtmlLines(context("index")));
    testsupport::ExpectGolden("plexonReloxos_analogue.css", reloxos::PageCssLines(context("index")));
    testsupport::ExpectGolden("plexonReloxosCFG_analogue.js",
                              reloxos::SettingsScriptLines(context("index")));

    choose("ReloxosOpcions", 1);
    setText("Dmp1", QString());
    setText("Dogg3", QString());
    testsupport::ExpectGolden("page_digital.htm", reloxos::PageHtmlLines(context("index")));
    testsupport::ExpectGolden("plexonReloxos_digital.css", reloxos::PageCssLines(context("index")));

    choose("ReloxosOpcions", 2);
    check("haiAM", true);
    setValue("radio", 300);
    setText("FonteActividade", "[woff]_Clock Face");
    setText("EditAutor", "A. Teacher");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "haiBorde", "haiSombra"})
        check(box, true);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    testsupport::ExpectGolden("page_both_moodle.htm", reloxos::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonReloxos_both.css", reloxos::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonReloxosCFG_both.js",
                              reloxos::SettingsScriptLines(context("moodle")));
}

// Without any item text nothing is published for a folder or package: the
// empty-content message and the warning frame round the items.
TEST_F(ReloxosPublishTest, AnActivityWithoutItemsIsRefused)
{
    setValue("H4", 9);
    setText("Dmp4", file("lonely.mp3"));
    setText(reloxos::TextField(4), QString());
    for (const char *mode : {"publica", "scorm"}) {
        SCOPED_TRACE(mode);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out());
        setText("Iniciais", "refused");
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(reloxos::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error),
                  QStringList{shell::UiText("SenContido")});
        EXPECT_TRUE(scriptedDialogs().texts(testsupport::Ask::File).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(out() + "refused"));
        auto *frame = part<formkit::Shape>("Chivato");
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->geometry(), part<QWidget>("Panel12")->geometry().adjusted(-1, -1, 1, 1));
    }
}

// The item sounds go into the media with the play-sound picture; without
// any item sound there is no play-sound picture, even when one is chosen.
// Two sounds of one name from different folders stay two files.
TEST_F(ReloxosPublishTest, ItemSoundsAndThePlaySoundPicture)
{
    item(1, "One", 1, 0);
    item(2, "Two", 2, 0);
    pickSound(1, false, file("a/ding.mp3", "first"));
    pickSound(2, false, file("b/ding.mp3", "second"));
    pickSound(2, true, file("two.ogg"));
    ASSERT_EQ(publish("standard"), QStringList{});
    const QStringList files = mediaFiles("standard");
    EXPECT_TRUE(files.contains("sound.png")) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter(QRegularExpression("^ding.*\\.mp3$")).size(), 2);
    EXPECT_EQ(evaluate("standard", "mp3S[0] != mp3S[1], ogg3S[0], ogg3S[1], imaSound"),
              (QJsonArray{true, "", "standard_resources/media/two.ogg",
                          "<img id=\"playSound\" class=\"imaLeft\" "
                          "src=\"standard_resources/media/sound.png\" alt=\"Play\"  "
                          "align=\"right\">"}));

    const QString picturePath = m_outside.path() + "/big button.png";
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(picturePath));
    setText("botonSonsArquivo", picturePath);
    setValue("botonSonsAncho", 20);
    setValue("botonSonsAlto", 20);
    ASSERT_EQ(publish("picture"), QStringList{});
    EXPECT_FALSE(mediaFiles("picture").contains("sound.png"));
    EXPECT_EQ(QImage(media("picture") + "big button.png").size(), QSize(20, 20));

    for (int row : {1, 2}) {
        setText(reloxos::Mp3Field(row), QString());
        setText(reloxos::OggField(row), QString());
    }
    ASSERT_EQ(publish("silent"), QStringList{});
    EXPECT_EQ(mediaFiles("silent"), QStringList{});
    EXPECT_EQ(evaluate("silent", "typeof imaSound, mp3S, ogg3S"),
              (QJsonArray{"undefined", QJsonArray{"", ""}, QJsonArray{"", ""}}));
    EXPECT_FALSE(readAll(out() + "silent/silent.htm").contains("<audio id=\"audio"));
}

// An item is a row whose text is not empty (blanks count); texts, the "Next"
// text and the hands' colours reach the page as typed, whatever they hold.
TEST_F(ReloxosPublishTest, TheSettingsHoldTheItemsAsTyped)
{
    item(2, "Quote \" backslash \\ </script> line\nend", 15, 15);
    item(5, "  ", 8, 30);
    setText("TextoSeguinte", "It's \"next\"");
    setValue("acertosPuntos", 3);
    ASSERT_EQ(publish("typed"), QStringList{});
    EXPECT_EQ(evaluate("typed", "a, b, c, d, successesMax, scoreMax, messageNext, colorM, colorH, rad"),
              (QJsonArray{QJsonArray{"Quote \" backslash \\ </script> line\nend", "  "},
                          QJsonArray{15, 8}, QJsonArray{15, 30}, QJsonArray{-1, -1}, 2, 6,
                          "It's \"next\"", "#008000", "#FF0000", 250}));
}

// The SCORM package has its manifest and no report; the Moodle package has
// the report and "menuFiles/parameters.txt" naming this publication.
TEST_F(ReloxosPublishTest, PackagesHoldTheirOwnFiles)
{
    item(1, "Noon", 12, 0);
    const QString scorm = m_outside.path() + "/clock scorm.zip";
    scriptedDialogs().answerFile(scorm, "GardaZIP");
    ASSERT_TRUE(reloxos::GeneratePages(*m_editor, shell::PublishMode::Scorm));
    QStringList entries = testsupport::archiveEntries(scorm);
    EXPECT_TRUE(entries.contains("imsmanifest.xml"));
    EXPECT_TRUE(entries.filter("avalia/").isEmpty());

    const QString moodle = m_outside.path() + "/clock.zip";
    scriptedDialogs().answerFile(moodle, "GardaZIP");
    ASSERT_TRUE(reloxos::GeneratePages(*m_editor, shell::PublishMode::Moodle));
    entries = testsupport::archiveEntries(moodle);
    EXPECT_TRUE(entries.contains("avalia/avalia.htm"));
    EXPECT_FALSE(entries.contains("imsmanifest.xml"));
    const QStringList parameters =
        QString::fromUtf8(entryOf(moodle, "menuFiles/parameters.txt")).split('\n');
    ASSERT_EQ(parameters.size(), 2);
    EXPECT_EQ(parameters[0], "PLEXON MODULE FOR MOODLE");
    EXPECT_TRUE(QRegularExpression("^clock\\d{14}$").match(parameters[1]).hasMatch())
        << parameters[1].toStdString();
    EXPECT_TRUE(entryOf(moodle, "clock_resources/js/plexonReloxos.js")
                    .contains(parameters[1].toUtf8()));
}

// The written scripts parse, and publishing twice gives the same files.
TEST_F(ReloxosPublishTest, ScriptsParseAndRepublishingGivesTheSameFiles)
{
    item(3, "Twenty to five", 16, 40);
    pickSound(3, true, file("five.ogg"));
    setText("enunciadoMP3", file("statement.mp3"));
    check("audioEnter", true);
    for (int clocks = 0; clocks < 3; ++clocks) {
        choose("ReloxosOpcions", clocks);
        const QString name = QStringLiteral("clocks%1").arg(clocks);
        ASSERT_EQ(publish(name), QStringList{});
        for (const char *script : {"plexonReloxosCFG.js", "plexonReloxos.js", "plexonTab.js"}) {
            SCOPED_TRACE(script);
            const testsupport::NodeRun run = testsupport::RunNode(
                {"--check", out() + name + "/" + name + "_resources/js/" + script});
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        }
    }
    const auto first = testsupport::fileBytesBelow(out() + "clocks2");
    ASSERT_EQ(publish("clocks2"), QStringList{});
    EXPECT_EQ(testsupport::fileBytesBelow(out() + "clocks2"), first);
}

} // namespace
