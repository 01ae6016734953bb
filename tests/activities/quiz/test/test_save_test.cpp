// Saving a test as a project and opening it again.
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "test_fixture.h"

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
using testtype::Question;
namespace test = activities::test;

namespace {

// Fixture for saving and reopening a test. The tests fill the editor, save it through a scripted
// file dialog, and then look either at the names in the archive or at the editor after the project
// is opened again.
class TestSaveTest : public testtype::TestFixture
{
protected:
    // Saves to quiz.plx in the outside folder and returns that path. The dialog's answer is queued
    // first, because SaveProjectMedia asks for the file while it runs.
    QString save()
    {
        const QString path = m_outside.path() + "/quiz.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        test::SaveProjectMedia(*m_editor, QString());
        return path;
    }
};

// The order of the archive comes from the save, not from the order of filling: the two sounds set
// first here are listed last.
TEST_F(TestSaveTest, MediaAreListedRowByRowThenTheStatementThenTheSounds)
{
    // Makes a file whose content is its own name, so no two of them hold the same bytes.
    auto f = [this](const char *name) { return file(QString::fromLatin1(name), name); };
    setText("erroAudioOgg", f("err.ogg"));
    setText("enunciadoMP3", f("enu.mp3"));
    // A row without its question keeps its media.
    setQuestion(2, {"", {}, {}, "", f("a.png"), f("a.mp3"), f("a.ogg"), f("a.mp4"), f("a.ogv")});
    setQuestion(5, {"Q", {}, {}, "", "", f("b.mp3")});
    const QString path = save();
    // Within a row the order is picture, OGG, MP3, MP4, OGV, although setQuestion takes the MP3
    // before the OGG. Row 2 comes before row 5, the statement follows the rows, and the error
    // sound precedes the statement's sound.
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "#testIma#a.png", "#testOgg#a.ogg", "#testMp3#a.mp3",
                           "#testMp4#a.mp4", "#testOgv#a.ogv", "#testMp3#b.mp3", "enunciado.rtf",
                           "#testSon#err.ogg", "#testSon#enu.mp3"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(TestSaveTest, ReopenedProjectHasEveryValueAndMediaFile)
{
    // Characters that a text format could take for its own marks, # among them, which also frames
    // the kind of media in the archive's entry names. The last one takes two bytes in UTF-8, so a
    // wrong encoding shows as well.
    const QString separators = QStringLiteral("#@}{%\"'\\<>&|¬");
    // The four media of the questions share the base name cat. They can be told apart after
    // reopening only by extension, folder and content.
    const QString pic = picture("media/cat.png", 30, 20);
    const QString mp3 = file("media/cat.mp3", "ID3 cat");
    const QString ogg = file("media/cat.ogg", "OggS cat");
    const QString mp4 = file("media/cat.mp4", "mp4 cat");
    const QString ogv = file("media/cat.ogv", "ogv cat");
    const QString okSound = file("media/bravo.mp3", "ID3 bravo");
    // Fills rows 1, 4, 7 and so on up to 25, which leaves gaps between the questions. A reopened
    // project has to keep both the gaps and the last of these rows.
    for (int row = 1; row <= 25; row += 3)
        setQuestion(row, {QStringLiteral("Question %1~second line ").arg(row) + separators,
                          {QStringLiteral("right ") + separators, "", "third"},
                          {"", QStringLiteral("wrong ") + separators},
                          QStringLiteral("error ") + separators,
                          row == 1 ? pic : QString(), row == 4 ? mp3 : QString(),
                          row == 4 ? ogg : QString(), row == 7 ? mp4 : QString(),
                          row == 7 ? ogv : QString(), QStringLiteral("alt ") + separators,
                          QStringLiteral("info ") + separators});
    setText("felicitacionAudioMP3", okSound);
    setText("MensaxeFelicitacion", "Well done " + separators);
    setText("FonteResposta", "[woff]_Some Font");
    part<QCheckBox>("segAnt")->setChecked(true);
    part<QCheckBox>("Correcto")->setChecked(true);
    part<QCheckBox>("checkColumnas")->setChecked(true);
    part<QSpinBox>("numCorrect")->setValue(3);
    part<QSpinBox>("NumCI")->setValue(4);
    part<QSpinBox>("TransparenciaInfo")->setValue(10);
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(0);
    part<formkit::ColorButton>("b_fronte")->setButtonColor(0x123456);
    part<formkit::SpeedButton>("aliInfoCenter")->setFlat(true);
    part<formkit::SpeedButton>("aliInfoRight")->setFlat(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    auto *frame = part<shell::TKMemoFrame>("KMemoFrame");
    frame->RichEnunciado->setPlainText("Answer " + separators);

    const QString path = save();
    // Snapshot of each component's stored value by name, taken before opening the project, to be
    // compared with the editor that is there afterwards.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    QStringList cellsBefore;
    // Leaves out cells 4 to 8, the media paths: they point into the unpacked project after opening
    // and are checked on their own below.
    for (int row = 1; row <= 25; ++row)
        cellsBefore << rowCells(row).mid(0, 4) + rowCells(row).mid(9);

    project::OpenProject(path);
    // Stops before a null editor is used. From here on parts are looked up again by name instead
    // of through the frame pointer taken before the project was opened.
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        // The grid and the success sound hold paths that change on opening, so their values cannot
        // be equal; the cells and the file contents are compared separately.
        if (!before.contains(component.name) || component.name == "PanelFrases1" ||
            component.name == "felicitacionAudioMP3")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    QStringList cellsAfter;
    for (int row = 1; row <= 25; ++row)
        cellsAfter << rowCells(row).mid(0, 4) + rowCells(row).mid(9);
    EXPECT_EQ(cellsAfter, cellsBefore);
    // The project is unpacked into a folder named after the archive, so quiz.plx gives Temp/quiz
    // with one subfolder for each kind of media.
    const QString unpacked = shell::ProgramFolder + "Temp/quiz";
    EXPECT_EQ(grid().cell(test::ColPicture, 1), unpacked + "/testIma/cat.png");
    // Compares contents rather than paths, which proves that the cell leads to a readable file and
    // to the right one.
    EXPECT_EQ(readAll(grid().cell(test::ColMp3, 4)), "ID3 cat");
    EXPECT_EQ(readAll(grid().cell(test::ColOgg, 4)), "OggS cat");
    EXPECT_EQ(readAll(grid().cell(test::ColMp4, 7)), "mp4 cat");
    EXPECT_EQ(readAll(grid().cell(test::ColOgv, 7)), "ogv cat");
    EXPECT_EQ(readAll(text("felicitacionAudioMP3")), "ID3 bravo");
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->toPlainText(),
              "Answer " + separators);
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing an opened test changes nothing";
}

} // namespace
