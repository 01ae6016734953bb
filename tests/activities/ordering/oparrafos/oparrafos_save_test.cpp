// Saving an order-the-paragraphs activity as a project and opening it again.
#include "formkit/component_values.h"
#include "oparrafos_fixture.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace oparrafos = activities::oparrafos;

namespace {

// Saves an activity to a project file through a scripted file dialog, then looks at the archive's
// entries or opens the project again and compares the editor with what it held before. The global
// saved flag is checked along the way: it must be 1 after saving, after opening and after showing
// the editor.
class OparrafosSaveTest : public oparrafostest::OparrafosFixture
{
protected:
    QString save()
    {
        const QString path = m_outside.path() + "/paragraphs.plx";
        // The answer must be queued before the save starts, since the save asks for the file name
        // while it runs.
        scriptedDialogs().answerFile(path, "Gravar");
        oparrafos::SaveProjectMedia(*m_editor, QString());
        return path;
    }
};

TEST_F(OparrafosSaveTest, OnlyTheSoundsGoWithTheProjectUnderOneKey)
{
    setTexts("a|b|");
    EXPECT_EQ(archiveEntries(save()), (QStringList{"parametros.cfg", "enunciado.rtf"}));
    setText("felicitacionAudioMP3", file("bravo.mp3", "ID3 bravo"));
    setText("enunciadoOgg", file("say.ogg", "OggS say"));
    // Sounds from different fields share the prefix #oparSon#. The lists are compared in order,
    // with the two fixed entries ahead of the sounds.
    EXPECT_EQ(archiveEntries(save()), (QStringList{"parametros.cfg", "enunciado.rtf",
                                                   "#oparSon#bravo.mp3", "#oparSon#say.ogg"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Pieces with line breaks and the signs the project file itself uses come
// back as typed, with every other value.
TEST_F(OparrafosSaveTest, ReopenedProjectHasEveryValueBack)
{
    // The bar is left out of these signs because it separates pieces and would change how many
    // there are. The typed entity in the third text must come back as its six characters, not as
    // an accented letter.
    const QString signs = QStringLiteral("#@}{%\"'\\<>&~¬");
    setTexts("first line\nsecond line|" + signs + "|Ñandú 😀|", "", "a < b & <i>c</i>|x\ny|&#233;|");
    setText("EtiquetaComenzar", "Go on, " + signs);
    part<QSpinBox>("anchoAct")->setValue(777);
    part<QSpinBox>("anchoIma")->setValue(420);
    part<QSpinBox>("tamaTexto")->setValue(19);
    part<QCheckBox>("centraTabla")->setChecked(true);
    part<QCheckBox>("SombraIma")->setChecked(false);
    part<formkit::SpeedButton>("aliActCenter")->setFlat(true);
    part<formkit::SpeedButton>("aliActRight")->setFlat(false);
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->setFlat(false);
    setText("FonteActividade", "[woff]_Some Font");
    setText("erroAudioMP3", file("media/oops.mp3", "ID3 oops"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Put them in order");

    QStringList textsBefore;
    for (int text = 1; text <= 3; ++text)
        textsBefore << textOf(text);
    const QString path = save();
    // Values are copied out as strings before the project is opened, so the comparison does not
    // depend on the editor that was saved.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));

    project::OpenProject(path);
    // Stops the test here if opening left no editor, since the lines below use it.
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    editor().show();
    QStringList textsAfter;
    for (int text = 1; text <= 3; ++text)
        textsAfter << textOf(text);
    EXPECT_EQ(textsAfter, textsBefore);
    for (const auto &component : m_editor->components()) {
        // A sound is re-pointed into the opened project; its bytes are checked below.
        if (!before.contains(component.name) || component.name == "erroAudioMP3")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    // The field is read again after opening, so the bytes come from the path the reopened activity
    // uses now.
    EXPECT_EQ(readAll(text("erroAudioMP3")), "ID3 oops");
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on, " + signs);
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing an opened activity changes nothing";
}

} // namespace
