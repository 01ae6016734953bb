// The clock editor as an author uses it: a new activity's values, the item
// steppers, the play-sound group that follows the item sounds, the author's
// changes that make the project unsaved, and a project saved and reopened
// with its texts, times, options and sounds.
#include "activities/measurement/reloxos/reloxos_editor.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "support/editor_fixture.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>

using testsupport::scriptedDialogs;
namespace reloxos = activities::reloxos;

namespace {

class ReloxosEditorTest : public testsupport::EditorFixture
{
protected:
    ReloxosEditorTest()
        : EditorFixture("RELOXOS")
    {
    }
    activities::TAReloxosW &editor() { return editorAs<activities::TAReloxosW>(); }
    bool soundGroupShown() { return !part<QWidget>("gBotonSon")->isHidden(); }
    // Picks a sound for an item through its button, as the author does.
    void pickSound(int item, bool ogg, const QString &path)
    {
        scriptedDialogs().answerFile(path, ogg ? "AbreOgg" : "AbreMp3");
        click(QString::fromLatin1(ogg ? "bDOgg" : "bDMp") + QString::number(item));
    }
    int colour(const char *name) { return part<formkit::ColorButton>(name)->buttonColor(); }
    void pickPicture()
    {
        const QString path = m_outside.path() + "/button.jpg";
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path, "JPG"));
        scriptedDialogs().answerFile(path, "AbreJPG");
        editor().Alter1EscolleClick();
    }
};

TEST_F(ReloxosEditorTest, ANewActivityHasTenItemsAtOneOClockAndTheDesignedLook)
{
    for (int item = 1; item <= reloxos::ItemCount; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(text(reloxos::TextField(item)), QString());
        EXPECT_EQ(value(reloxos::HourStepper(item)), 1);
        EXPECT_EQ(value(reloxos::MinuteStepper(item)), 0);
        EXPECT_EQ(text(reloxos::HourDisplay(item)), "1");
        EXPECT_EQ(text(reloxos::MinuteDisplay(item)), "0");
    }
    EXPECT_EQ(part<formkit::RadioGroup>("ReloxosOpcions")->itemIndex(), 0);
    EXPECT_EQ(part<formkit::RadioGroup>("tiposNum")->itemIndex(), 0);
    EXPECT_EQ(part<formkit::RadioGroup>("queNum")->itemIndex(), 0);
    // Colour values are red + green * 256 + blue * 65536.
    EXPECT_EQ(colour("horaCor"), 0x008000);
    EXPECT_EQ(colour("minCor"), 0x0000FF);
    EXPECT_TRUE(checked("porOllosAna") && checked("porOllosDix") && checked("BotonSeg"));
    EXPECT_FALSE(checked("haiAM"));
    EXPECT_EQ(value("radio"), 250);
    EXPECT_FALSE(part<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_TRUE(part<formkit::SpeedButton>("esquinaRecta")->isFlat());
    EXPECT_EQ(std::make_pair(value("acertosPuntos"), value("quitaPun")), std::make_pair(1, 1));
    EXPECT_FALSE(soundGroupShown());
}

// Minutes step by five from 0 to 55, hours from 0 to 23, and stop at both
// ends; the display edit shows the stepper's value.
TEST_F(ReloxosEditorTest, SteppersStayInTheirRangeAndShowTheirValue)
{
    auto *minutes = part<formkit::UpDown>("M4");
    QStringList shown;
    for (int i = 0; i < 13; ++i) {
        shown << text("Edit8");
        minutes->stepBy(1);
    }
    EXPECT_EQ(shown.join(' '), "0 5 10 15 20 25 30 35 40 45 50 55 55");
    minutes->setValue(0);
    minutes->stepBy(-1);
    EXPECT_EQ(text("Edit8"), "0");
    auto *hours = part<formkit::UpDown>("H10");
    hours->stepBy(-5);
    EXPECT_EQ(text("cEur6"), "0");
    hours->stepBy(30);
    EXPECT_EQ(text("cEur6"), "23");
}

// The group appears with the first item sound and goes with the last; the
// chosen picture stays.
TEST_F(ReloxosEditorTest, ThePlaySoundGroupFollowsTheItemSounds)
{
    pickPicture();
    const QString picture = text("botonSonsArquivo");
    ASSERT_FALSE(picture.isEmpty());

    shell::ProjectSaved = 1;
    pickSound(7, true, file("seven.ogg"));
    EXPECT_TRUE(soundGroupShown());
    EXPECT_TRUE(text("Dogg7").endsWith("seven.ogg"));
    EXPECT_EQ(shell::ProjectSaved, 0);

    shell::ProjectSaved = 1;
    click("bDQuitaOgg7");
    EXPECT_EQ(text("Dogg7"), QString());
    EXPECT_FALSE(soundGroupShown());
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(text("botonSonsArquivo"), picture);

    // Clearing the picture brings back the standard icon at 16 x 16.
    setValue("botonSonsAncho", 40);
    editor().PalabraBorrar4Click();
    EXPECT_EQ(text("botonSonsArquivo"), QString());
    EXPECT_EQ(std::make_pair(value("botonSonsAncho"), value("botonSonsAlto")),
              std::make_pair(16, 16));
}

// Every change the author makes to the items and options marks the project
// unsaved; showing the editor changes nothing the author set.
TEST_F(ReloxosEditorTest, TheAuthorsChangesMarkTheProjectUnsaved)
{
    m_editor->show();
    const struct
    {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"item text", [&] { QTest::keyClicks(part<QLineEdit>("Expre3"), "ten past"); }},
        {"hour step",
         [&] { QTest::keyClick(part<formkit::UpDown>("H2"), Qt::Key_Up); }},
        {"minute step",
         [&] { QTest::keyClick(part<formkit::UpDown>("M9"), Qt::Key_Up); }},
        {"clocks", [&] { part<formkit::RadioGroup>("ReloxosOpcions")->button(2)->click(); }},
        {"numerals", [&] { part<formkit::RadioGroup>("queNum")->button(3)->click(); }},
        {"am pm", [&] { part<QCheckBox>("haiAM")->click(); }},
        {"eyes", [&] { part<QCheckBox>("porOllosDix")->click(); }},
        {"next", [&] { QTest::keyClicks(part<QLineEdit>("TextoSeguinte"), "Next one"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        shell::ProjectSaved = 1;
        c.change();
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    setText("EtiquetaComenzar", "Go!");
    m_editor->hide();
    m_editor->show();
    EXPECT_EQ(text("EtiquetaComenzar"), "Go!");
}

// Saved with sounds on items 2 and 7 and a play-sound picture, then opened:
// every value is back, the sounds come from "relSon" and the picture from
// "butSon", the group shows, and the project just opened is saved.
TEST_F(ReloxosEditorTest, SavedAndReopenedWithItemSounds)
{
    setText("Expre2", "A quarter past three");
    setValue("H2", 15);
    setValue("M2", 15);
    setText("Expre7", "Half past eight \"sharp\" & <early>");
    setValue("H7", 8);
    setValue("M7", 30);
    choose("ReloxosOpcions", 2);
    choose("tiposNum", 1);
    choose("queNum", 2);
    check("haiAM", true);
    check("porOllosAna", false);
    setValue("radio", 300);
    setText("TextoSeguinte", "Next clock");
    part<formkit::ColorButton>("horaCor")->setButtonColor(0x123456);
    pickSound(2, false, file("a/ding.mp3", "first"));
    // The same file name from another folder stays a file of its own.
    pickSound(7, false, file("b/ding.mp3", "second"));
    pickSound(7, true, file("seven.ogg"));
    pickPicture();

    const QString project = m_outside.path() + "/clocks.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    reloxos::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(QFile::exists(project));
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);

    EXPECT_EQ(text("Expre2"), "A quarter past three");
    EXPECT_EQ(text("Expre7"), "Half past eight \"sharp\" & <early>");
    EXPECT_EQ(std::make_tuple(value("H2"), value("M2"), value("H7"), value("M7")),
              std::make_tuple(15, 15, 8, 30));
    EXPECT_EQ(part<formkit::RadioGroup>("ReloxosOpcions")->itemIndex(), 2);
    EXPECT_EQ(part<formkit::RadioGroup>("tiposNum")->itemIndex(), 1);
    EXPECT_EQ(part<formkit::RadioGroup>("queNum")->itemIndex(), 2);
    EXPECT_TRUE(checked("haiAM"));
    EXPECT_FALSE(checked("porOllosAna"));
    EXPECT_EQ(value("radio"), 300);
    EXPECT_EQ(text("TextoSeguinte"), "Next clock");
    EXPECT_EQ(colour("horaCor"), 0x123456);
    for (const char *field : {"Dmp2", "Dmp7", "Dogg7"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(QFileInfo(text(field)).dir().dirName(), "relSon");
        EXPECT_TRUE(QFile::exists(text(field)));
    }
    EXPECT_NE(text("Dmp2"), text("Dmp7"));
    auto bytes = [this](const char *field) {
        QFile file(text(field));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(std::make_pair(bytes("Dmp2"), bytes("Dmp7")),
              std::make_pair(QByteArray("first"), QByteArray("second")));
    EXPECT_EQ(QFileInfo(text("botonSonsArquivo")).dir().dirName(), "butSon");
    EXPECT_TRUE(soundGroupShown());
    EXPECT_EQ(shell::ProjectSaved, 1);
    m_editor->show();
    EXPECT_EQ(text("cEur3"), "8");
    EXPECT_EQ(text("cCent3"), "30");
}

} // namespace
