// Publishes the table pages that the browser tests play into the web pages
// folder, each built through clicks on the preview and the cell dialog as an
// author would: a table with every kind of cell (with and without settling
// right cells), the attempts limit, dictation, and a new user's table saved,
// reopened, published and exported as SCORM and Moodle packages unpacked as a
// platform serves them.
#include "activities/completion/tablas/tablas_page.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "tablas_fixture.h"

#include <QComboBox>

using tablastest::Cell;
using testsupport::unpack;
namespace tablas = activities::tablas;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("tablas/");

class TablasPagesTest : public tablastest::TablasFixture
{
protected:
    void SetUp() override
    {
        TablasFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        settings();
    }
    void settings()
    {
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
        part<QSpinBox>("quitaPun")->setValue(3);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Fill the table");
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        if (QFileInfo::exists(Pages + name))
            testsupport::scriptedDialogs().answerYes();
        EXPECT_TRUE(tablas::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        testsupport::scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(tablas::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    // The table of every kind: headings in row 0; a zoomed picture, a typed
    // answer with an alternative, a ticked check box and a list in row 1; an
    // icon sound, a case-free answer, an unticked check box and an answer of
    // special characters in row 2; a second icon sound, a shown text of
    // special characters and a player in row 3.
    void everyKind()
    {
        const QString bird = picture("bird.png", 400, 300, Qt::darkGreen);
        writeCell(0, 0, {.value = "Animal"});
        writeCell(1, 0, {.value = "Name"});
        writeCell(2, 0, {.value = "Big?"});
        writeCell(3, 0, {.value = "Colour"});
        writeCell(0, 1, {.kind = Cell::Picture, .picture = bird, .label = "A bird", .alt = "Bird picture", .width = 80});
        writeCell(1, 1, {.value = "Ñandú", .alternatives = {"Rhea"}, .hidden = true});
        writeCell(2, 1, {.kind = Cell::Check, .hidden = true, .ticked = true});
        writeCell(3, 1, {.kind = Cell::List, .value = "grey", .alternatives = {"brown", "grey", ""}, .hidden = true});
        writeCell(0, 2, {.kind = Cell::Sound, .mp3 = sound("one.mp3"), .label = "One", .icon = true});
        writeCell(1, 2, {.value = "Emu", .alternatives = {"Dromaius"}, .caseFree = true, .hidden = true});
        writeCell(2, 2, {.kind = Cell::Check, .hidden = true});
        writeCell(3, 2, {.value = "a\"b'c\\d<e&f", .hidden = true});
        writeCell(0, 3, {.kind = Cell::Sound, .mp3 = sound("two.mp3"), .label = "Two", .icon = true});
        writeCell(1, 3, {.value = "x < y & z"});
        writeCell(2, 3, {.kind = Cell::Sound, .ogg = sound("three.ogg"), .label = "Three", .width = 120});
    }
};

TEST_F(TablasPagesTest, EveryKindAndLimitPages)
{
    everyKind();
    publish("play");
    part<QCheckBox>("LabelCorrecta")->setChecked(false);
    publish("noshow");
    part<QCheckBox>("LabelCorrecta")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    publish("limit");
}

TEST_F(TablasPagesTest, DictationPage)
{
    setSize(4, 11);
    writeCell(3, 10, {.value = "hello", .hidden = true});
    writeCell(1, 1, {.value = "World", .caseFree = true, .hidden = true});
    part<QCheckBox>("HaiMicro")->setChecked(true);
    part<QComboBox>("ComboLang")->setCurrentIndex(35); // gl-ES
    publish("micro");
}

// A new user's table of 6 x 5 cells: headings, answers of both rules with
// alternatives, a list, check boxes, a zoomed picture, an icon sound, a
// player and dictation beside typing; published, saved, reopened unchanged,
// published again to the same bytes and exported as packages that allow one
// error.
TEST_F(TablasPagesTest, ANewUsersTableSavedReopenedAndPublished)
{
    setSize(6, 5);
    const char *const headings[] = {"#", "Singular", "Plural", "Say it", "Picture", "Listen"};
    for (int column = 0; column < 6; ++column)
        writeCell(column, 0, {.value = headings[column]});
    writeCell(0, 1, {.value = "1"});
    writeCell(1, 1, {.value = "cat"});
    writeCell(2, 1, {.value = "cats", .alternatives = {"kitties"}, .hidden = true});
    writeCell(3, 1, {.value = "cat", .hidden = true});
    writeCell(4, 1, {.kind = Cell::Picture, .picture = picture("cat.png", 300, 200, Qt::gray),
                     .label = "A cat", .alt = "Cat", .width = 90});
    writeCell(5, 1, {.kind = Cell::Sound, .mp3 = sound("cat.mp3"), .label = "Cat", .icon = true});
    writeCell(0, 2, {.value = "2"});
    writeCell(1, 2, {.value = "mouse"});
    writeCell(2, 2, {.value = "MICE", .caseFree = true, .hidden = true});
    writeCell(3, 2, {.kind = Cell::List, .value = "mice", .alternatives = {"mouses", "mices"}, .hidden = true});
    writeCell(4, 2, {.kind = Cell::Check, .hidden = true, .ticked = true});
    writeCell(5, 2, {.kind = Cell::Sound, .mp3 = sound("mouse.mp3"), .label = "Mouse", .width = 110});
    writeCell(0, 3, {.value = "3"});
    writeCell(1, 3, {.value = "child"});
    writeCell(2, 3, {.value = "children", .hidden = true});
    writeCell(3, 3, {.kind = Cell::Check, .hidden = true});
    writeCell(0, 4, {.value = "4"});
    writeCell(1, 4, {.value = "sheep"});
    writeCell(2, 4, {.value = "sheep", .hidden = true});
    part<QCheckBox>("HaiMicro")->setChecked(true);
    part<QCheckBox>("Editable")->setChecked(true);

    publish("newuser");
    const QString page = Pages + "newuser/newuser.htm";
    const QString cfg = Pages + "newuser/newuser_resources/js/plexontablaCFG.js";
    const QByteArray pageBytes = testsupport::readAll(page);
    const QByteArray cfgBytes = testsupport::readAll(cfg);

    const QString project = m_outside.path() + "/newuser.plx";
    testsupport::scriptedDialogs().answerFile(project, "Gravar");
    tablas::SaveProjectMedia(*m_editor, QString());
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    editor().FormShow();
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        if (component.name != "Media") {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }

    // The reopened table publishes the same page.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    EXPECT_EQ(testsupport::readAll(page), pageBytes);
    EXPECT_EQ(testsupport::readAll(cfg), cfgBytes);

    // The packages allow one error before the game ends.
    part<QSpinBox>("MaxIntentos")->setValue(1);
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

} // namespace
