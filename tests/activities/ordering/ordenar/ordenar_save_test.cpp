// Saving an order-the-words activity as a project and opening it again.
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "ordenar_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using ordenartest::Phrase;
using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace ordenar = activities::ordenar;

namespace {

// Saves the activity through the scripted file dialog to one path in the outside folder, then
// looks at the archive's entries or opens it again and compares. The reopening test records
// component values and phrase texts before opening, and compares media by content, because their
// paths need not be the same afterwards.
class OrdenarSaveTest : public ordenartest::OrdenarFixture
{
protected:
    QString save()
    {
        const QString path = m_outside.path() + "/phrases.plx";
        // The path is queued first, because the save asks for it while it runs.
        scriptedDialogs().answerFile(path, "Gravar");
        ordenar::SaveProjectMedia(*m_editor, QString());
        return path;
    }
};

TEST_F(OrdenarSaveTest, MediaAreListedSoundsFirstThenRowByRowThenThePlayButton)
{
    // Each file holds its own name as content; this test looks at entry names only.
    auto f = [this](const char *name) { return file(QString::fromLatin1(name), name); };
    setText("erroAudioOgg", f("err.ogg"));
    setText("enunciadoMP3", f("enu.mp3"));
    // A row without its phrase keeps its media.
    setPhrase(2, {"", f("a.png"), f("a.mp3"), f("a.ogg")});
    setPhrase(4, {"Words here", "", f("b.mp3")});
    setText("botonSonsArquivo", f("play.png"));
    // The settings and the statement come first. The prefix tells the use: ordeSon for the
    // activity's own sounds, ordeMp3 and ordeOgg for phrase sounds, ordeIma for pictures, the play
    // button included. Within row 2 the order is picture, mp3, ogg.
    EXPECT_EQ(archiveEntries(save()),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#ordeSon#err.ogg",
                           "#ordeSon#enu.mp3", "#ordeIma#a.png", "#ordeMp3#a.mp3", "#ordeOgg#a.ogg",
                           "#ordeMp3#b.mp3", "#ordeIma#play.png"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(OrdenarSaveTest, ReopenedProjectHasEveryValueBack)
{
    // Marks such as # and @, quotes, a backslash and markup signs could be mistaken for separators
    // or escapes in a stored project, so they go into captions and phrase texts alike.
    const QString signs = QStringLiteral("#@}{%\"'\\<>&|~");
    const QString pic = picture("media/cat.png", 30, 20);
    const QString mp3 = file("media/cat.mp3", "ID3 cat");
    const QString ogg = file("media/cat.ogg", "OggS cat");
    // Rows 1, 3 and 5 are filled and 2 and 4 left empty, so a reader that closed the gaps would be
    // noticed. Row 1 has the picture, row 3 both sounds and row 5 only text.
    for (int row = 1; row <= 5; row += 2)
        setPhrase(row,
                  {QStringLiteral("Phrase <b>%1</b> ").arg(row) + signs, row == 1 ? pic : QString(),
                   row == 3 ? mp3 : QString(), row == 3 ? ogg : QString(), "question " + signs,
                   "alt " + signs, "info " + signs});
    setText("TextoSeguinte", "Next " + signs);
    setText("EtiquetaComenzar", "Go on, " + signs);
    setText("FontePistas", "[woff]_Some Font");
    part<QCheckBox>("BotonSegCheck")->setChecked(true);
    part<QCheckBox>("negri")->setChecked(true);
    part<QAbstractButton>("Al1")->setChecked(true);
    part<QSpinBox>("TransparenciaInfo")->setValue(10);
    part<QSpinBox>("anchoAct")->setValue(777);
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);
    part<formkit::ColorButton>("colorPista")->setButtonColor(0x123456);
    // The chosen button is the one that is not flat, so each choice changes two buttons.
    part<formkit::SpeedButton>("aliInfoCenter")->setFlat(true);
    part<formkit::SpeedButton>("aliInfoRight")->setFlat(false);
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->setFlat(false);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Put them in order");

    const QString path = save();
    // The values are copied out as strings, so they stay at hand whatever opening does to the
    // components.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    QStringList textsBefore;
    // Cell 0 is the phrase and cells from 4 on are question, description and information. Cells 1
    // to 3 are media paths and are left out.
    for (int row = 1; row <= 5; ++row)
        textsBefore << rowCells(row)[0] << rowCells(row).mid(4);

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    // The editor is shown before the comparison, so a value changed by showing it would be caught
    // as well.
    editor().show();
    for (const auto &component : m_editor->components()) {
        // The phrase grid is skipped here because its texts and media are compared on their own
        // below.
        if (!before.contains(component.name) || component.name == "PanelFrases")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    QStringList textsAfter;
    for (int row = 1; row <= 5; ++row)
        textsAfter << rowCells(row)[0] << rowCells(row).mid(4);
    EXPECT_EQ(textsAfter, textsBefore);
    EXPECT_EQ(readAll(grid().cell(ordenar::ColMp3, 3)), "ID3 cat");
    EXPECT_EQ(readAll(grid().cell(ordenar::ColOgg, 3)), "OggS cat");
    EXPECT_FALSE(QImage(grid().cell(ordenar::ColPicture, 1)).isNull());
    // The author's start caption survives the showing of a reopened editor.
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on, " + signs);
    // The phrase sounds decide the play-button group after opening too.
    EXPECT_FALSE(part<QWidget>("GroupBox4")->isHidden());
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing an opened activity changes nothing";
}

} // namespace
