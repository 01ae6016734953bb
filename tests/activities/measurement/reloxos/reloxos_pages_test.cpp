// Publishes the clock pages that the browser tests play into the web pages
// folder:
// - "analogue": items in rows 2 (15:15) and 5 (08:30), rows 1, 3 and 4
//   empty, the "Next" message between them, one error allowed;
// - "digital": the digital clock with AM - PM, items 13:05 and 12:30;
// - "both": both clocks, one item at 06:45;
// - "sounds": three items, only row 3 with a sound (an Ogg);
// - "time0", "time1", "time2": a 10-second time limit and what ends it;
// - "num<numbers><numerals>": the dial's numbers (0 to 4) in Arabic (0) or
//   Roman (1) numerals; "noface": no eyes on either clock;
// - the SCORM and Moodle packages unpacked as a platform serves them;
// - "newanalogue", "newdigital", "newboth": a new user's six items, two with
//   sounds, saved, reopened and published with each kind of clock.
#include "activities/measurement/reloxos/reloxos_editor.h"
#include "activities/measurement/reloxos/reloxos_page.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace reloxos = activities::reloxos;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("reloxos/");

class ReloxosPagesTest : public testsupport::EditorFixture
{
protected:
    ReloxosPagesTest()
        : EditorFixture("RELOXOS")
    {
    }
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        setUpMessages();
    }
    void setUpMessages()
    {
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        setText("TextoSeguinte", "Next clock");
        check("EComenzar", false);
        for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            check(box, true);
        setValue("MaxIntentos", 1);
        setValue("TempoMensaxe", 2);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Set the clock");
    }
    void item(int row, const QString &words, int hour, int minute)
    {
        setText(reloxos::TextField(row), words);
        setValue(reloxos::HourStepper(row), hour);
        setValue(reloxos::MinuteStepper(row), minute);
    }
    void clearItems()
    {
        for (int row = 1; row <= reloxos::ItemCount; ++row) {
            item(row, QString(), 1, 0);
            setText(reloxos::Mp3Field(row), QString());
            setText(reloxos::OggField(row), QString());
        }
    }
    void pickSound(int row, bool ogg, const QString &path)
    {
        scriptedDialogs().answerFile(path, ogg ? "AbreOgg" : "AbreMp3");
        qobject_cast<activities::TAReloxosW *>(m_editor)->itemSoundClick(row, ogg ? "ogg" : "mp3",
                                                                          ogg);
    }
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(reloxos::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm")) << qPrintable(name);
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(reloxos::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(ReloxosPagesTest, PlayedPages)
{
    item(2, "A quarter past three", 15, 15);
    item(5, "Half past eight", 8, 30);
    publish("analogue");

    clearItems();
    choose("ReloxosOpcions", 1);
    check("haiAM", true);
    item(1, "Five past one in the afternoon", 13, 5);
    item(2, "Half past twelve", 12, 30);
    publish("digital");

    clearItems();
    check("haiAM", false);
    choose("ReloxosOpcions", 2);
    item(1, "A quarter to seven", 6, 45);
    publish("both");

    clearItems();
    choose("ReloxosOpcions", 0);
    item(1, "One o'clock", 1, 0);
    item(2, "Two o'clock", 2, 0);
    item(3, "Three o'clock", 3, 0);
    pickSound(3, true, file("three.ogg"));
    publish("sounds");
    clearItems();

    item(1, "Ten past four", 16, 10);
    item(2, "Five to nine", 8, 55);
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    for (int option : {0, 1, 2}) {
        choose("PanelOpcionTempo", option);
        publish(QStringLiteral("time%1").arg(option));
    }
    check("PanelTempo", false);
    choose("PanelOpcionTempo", 0);

    for (int numbers = 0; numbers <= 4; ++numbers)
        for (int roman = 0; roman <= 1; ++roman) {
            choose("queNum", numbers);
            choose("tiposNum", roman);
            publish(QStringLiteral("num%1%2").arg(numbers).arg(roman));
        }
    choose("queNum", 0);
    choose("tiposNum", 0);
    choose("ReloxosOpcions", 2);
    check("porOllosAna", false);
    check("porOllosDix", false);
    publish("noface");
}

TEST_F(ReloxosPagesTest, ScormAndMoodlePackagesUnpacked)
{
    item(1, "A quarter past three", 15, 15);
    item(2, "Half past eight", 8, 30);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's six items, two with sounds, saved, reopened unchanged and
// published with the analogue clock, the digital clock and both.
TEST_F(ReloxosPagesTest, ANewUsersClocksSavedReopenedAndPublished)
{
    const struct
    {
        int row;
        const char *words;
        int hour;
        int minute;
    } items[] = {{1, "Seven o'clock", 7, 0},          {2, "Twenty past nine", 9, 20},
                 {3, "Noon", 12, 0},                  {4, "A quarter to six", 17, 45},
                 {5, "Five past eleven at night", 23, 5}, {6, "Half past two", 2, 30}};
    for (const auto &i : items)
        item(i.row, i.words, i.hour, i.minute);
    pickSound(2, false, file("nine.mp3"));
    pickSound(5, true, file("eleven.ogg"));
    const QString project = m_outside.path() + "/six.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    reloxos::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &i : items) {
        SCOPED_TRACE(i.row);
        EXPECT_EQ(std::make_tuple(text(reloxos::TextField(i.row)), value(reloxos::HourStepper(i.row)),
                                  value(reloxos::MinuteStepper(i.row))),
                  std::make_tuple(QString::fromUtf8(i.words), i.hour, i.minute));
    }
    EXPECT_TRUE(text("Dmp2").endsWith("nine.mp3"));
    EXPECT_TRUE(text("Dogg5").endsWith("eleven.ogg"));
    const char *names[] = {"newanalogue", "newdigital", "newboth"};
    for (int clocks = 0; clocks < 3; ++clocks) {
        choose("ReloxosOpcions", clocks);
        publish(QString::fromLatin1(names[clocks]));
    }
}

} // namespace
