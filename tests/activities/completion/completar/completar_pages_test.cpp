// Publishes the gap-text pages that the browser tests play into the web pages
// folder, each built through the editor's dialog as an author would: lists,
// typing (with and without case), the microphone, dragging, the attempts
// limit, the three time-out options, a blank first slot, a text with more
// than forty gaps, the SCORM and Moodle packages unpacked as a platform serves
// them, and a new user's three texts saved, reopened and published three ways.
#include "activities/completion/completar/completar_page.h"
#include "completar_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QComboBox>

using completartest::Slot;
using testsupport::unpack;
namespace completar = activities::completar;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("completar/");

class CompletarPagesTest : public completartest::CompletarFixture
{
protected:
    void SetUp() override
    {
        CompletarFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Error");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "Attempts");
        setText("MensaxeTempo", "Time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<QSpinBox>("tempoBonificacion")->setValue(7);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Fill the gaps");
    }
    void setType(int type) { part<formkit::RadioGroup>("tipoXogo")->setItemIndex(type); }
    void clearSlots()
    {
        for (int slot = 1; slot <= completar::Slots; ++slot) {
            editor().texto(slot)->clear();
            for (int row = 1; row < completar::GridRows; ++row)
                for (int column = 0; column < completar::GridColumns; ++column)
                    editor().datos(slot)->setCell(column, row, QString());
            for (const char *name : {"jpg", "mp3", "ogg"})
                setText(completar::SlotName(name, slot).toLatin1().constData(), QString());
        }
    }
    // Two texts: "The $cat$ sat on the $mat$." (cat: dog, cow; mat: hat; help on cat)
    // and "A $bird$ sings." (bird: fish).
    void catAndBird()
    {
        clearSlots();
        writeSlot(1, {.text = "The $cat$ sat on the $mat$.",
                      .further = {{"dog", "cow"}, {"hat"}},
                      .help = {"It purrs", ""}});
        writeSlot(2, {.text = "A $bird$ sings.", .further = {{"fish"}}});
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(completar::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(completar::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(CompletarPagesTest, ListTypingAndDragPages)
{
    catAndBird();
    setType(1);
    publish("lists");

    setType(2);
    clearSlots();
    writeSlot(1, {.text = "The $cat$ runs to the $Ñandú$; a <b> & \"c\" $a\"b\\c<d&e$.",
                  .further = {{"kitten"}}});
    publish("typing");
    part<QCheckBox>("MayusMin")->setChecked(true);
    publish("typingcase");
    part<QCheckBox>("MayusMin")->setChecked(false);

    catAndBird();
    part<QCheckBox>("HaiMicro")->setChecked(true);
    part<QComboBox>("ComboLang")->setCurrentIndex(35); // gl-ES
    publish("micro");
    part<QCheckBox>("HaiMicro")->setChecked(false);

    setType(0);
    clearSlots();
    writeSlot(1, {.text = "The $cat$ sat on the $mat$ by the $cat$.", .help = {"It purrs"}});
    writeSlot(2, {.text = "A $bird$ sings.", .picture = picture("bird.png", 80, 60),
                  .pictureRight = true});
    publish("drag");
}

TEST_F(CompletarPagesTest, LimitAndTimeOutPages)
{
    catAndBird();
    setType(1);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    publish("limit");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(false);
    part<QSpinBox>("MaxIntentos")->setValue(5);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

// Slot 1 left blank: the second text shows with its own size, information and sound. And
// forty-five gaps over three texts are all played.
TEST_F(CompletarPagesTest, BlankSlotAndManyGapsPages)
{
    clearSlots();
    setType(1);
    writeSlot(1, {.text = "First $one$.", .picture = picture("one.png", 40, 30),
                  .info = "About one"});
    writeSlot(2, {.text = "Second $two$.", .picture = picture("two.png", 90, 70),
                  .mp3 = media("two.mp3"), .info = "About two"});
    writeSlot(1, {.text = " "});
    publish("blankslot");

    clearSlots();
    setType(1);
    for (int slot = 1; slot <= 3; ++slot) {
        QString text;
        for (int k = 1; k <= 15; ++k)
            text += QStringLiteral("w%1 $a%1$ ").arg((slot - 1) * 15 + k);
        writeSlot(slot, {.text = text});
    }
    publish("many");
}

TEST_F(CompletarPagesTest, ScormAndMoodlePackagesUnpacked)
{
    catAndBird();
    setType(1);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's gap text: three texts with twelve gaps, help on two, a picture and a sound on
// text 2; saved, reopened unchanged, and published as lists, as typing with the microphone and as
// dragging, in a folder and as a SCORM package. Republishing gives the same page files.
TEST_F(CompletarPagesTest, ANewUsersGapTextThroughTheDialog)
{
    clearSlots();
    writeSlot(1, {.text = "One $a1$, two $a2$, three $a3$ and four $a4$.",
                  .further = {{"b1"}, {"b2"}, {"b3"}, {"b4"}},
                  .help = {"first help", "", "", "second help"}});
    writeSlot(2, {.text = "Five $a5$ and six $a6$.\nSeven $a7$ on a new line.",
                  .further = {{"b5"}, {"b6"}, {"b7"}},
                  .picture = picture("new user.png", 120, 90), .mp3 = media("text2.mp3"),
                  .alt = "A picture", .info = "Information"});
    writeSlot(3, {.text = "$a8$ $a9$ $a10$ $a11$ $a12$",
                  .further = {{"b8"}, {"b9"}, {"b10"}, {"b11"}, {"b12"}}});
    setType(1);
    const QString project = m_outside.path() + "/newuser.plx";
    testsupport::scriptedDialogs().answerFile(project, "Gravar");
    completar::SaveProjectMedia(*m_editor, QString());
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    for (const auto &component : m_editor->components()) {
        if (component.name.startsWith("jpg") || component.name.startsWith("mp3"))
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    const QByteArray page = testsupport::readAll(Pages + "newuser/newuser.htm");
    const QByteArray css = testsupport::readAll(Pages + "newuser/newuser_resources/css/plexonCompleta.css");
    testsupport::scriptedDialogs().answerYes();
    publish("newuser");
    EXPECT_EQ(testsupport::readAll(Pages + "newuser/newuser.htm"), page);
    EXPECT_EQ(testsupport::readAll(Pages + "newuser/newuser_resources/css/plexonCompleta.css"), css);

    setType(2);
    part<QCheckBox>("HaiMicro")->setChecked(true);
    publish("newusermicro");
    part<QCheckBox>("HaiMicro")->setChecked(false);
    setType(0);
    publish("newuserdrag");
    publishPackage("scorm", Pages + "newuserdragsco.zip");
    unpack(Pages + "newuserdragsco.zip", Pages + "newuserdragsco/");
}

} // namespace
