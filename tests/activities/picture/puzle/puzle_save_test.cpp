// Saving a picture puzzle as a project and opening it again.
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "puzle_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace puzle = activities::puzle;

namespace {

// Saves a puzzle editor through the scripted "Gravar" dialog, then looks at the result from two
// sides: the order of the entries in the archive, and the state of the editor after the project is
// opened again. Both tests go through save(), which writes to the same puzzle.plx in the outside
// folder.
class PuzleSaveTest : public puzletest::PuzleFixture
{
protected:
    QString save()
    {
        const QString path = m_outside.path() + "/puzzle.plx";
        // The answer is queued before the save starts, because SaveProjectMedia asks for the file
        // name while it runs.
        scriptedDialogs().answerFile(path, "Gravar");
        puzle::SaveProjectMedia(*m_editor, QString());
        return path;
    }
};

TEST_F(PuzleSaveTest, ThePictureComesFirstThenTheStatementThenTheSounds)
{
    // Each sound file holds its own name as content, so the two files differ.
    auto sound = [this](const char *name) {
        const QString path = m_outside.path() + "/" + name;
        EXPECT_TRUE(testsupport::writeFile(path, name));
        return path;
    };
    setText("erroAudioOgg", sound("err.ogg"));
    setText("enunciadoMP3", sound("enu.mp3"));
    // With no picture chosen the statement follows parametros.cfg directly. The whole list is
    // compared, so a stray extra entry fails as well.
    EXPECT_EQ(archiveEntries(save()),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#puzleSon#err.ogg",
                           "#puzleSon#enu.mp3"}));
    // Choosing a picture pushes enunciado.rtf from second to third place. The sounds after it were
    // checked above, so the first three entries are enough.
    choose(picture("photo.png", 300, 200));
    EXPECT_EQ(archiveEntries(save()).mid(0, 3),
              (QStringList{"parametros.cfg", "#puzleIma#photo.png", "enunciado.rtf"}));
}

// Every value comes back; the picture is read from the project and both
// working copies are made again; a project just opened counts as saved.
TEST_F(PuzleSaveTest, ReopenedProjectHasEveryValueBack)
{
    const QString signs = QStringLiteral("#@}{%\"'\\<>&|~");
    choose(picture("media/photo.png", 500, 500));
    part<QCheckBox>("Puzle1")->click();
    setValue("columnas", 4);
    // The picture is 500 x 500, so a width of 400 must give a working picture of 400 x 400 after
    // reopening.
    setValue("anchoIma1", 400);
    setValue("segu", 7);
    part<formkit::RadioGroup>("SimeSol")->setItemIndex(0);
    part<QCheckBox>("dobleClic")->setChecked(false);
    part<QCheckBox>("_01Fondo")->setChecked(true);
    setValue("Transparencia", 2);
    part<QPlainTextEdit>("TxtAlt1")->setPlainText("A picture " + signs);
    setText("EtiquetaComenzar", "Go on, " + signs);
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->setFlat(false);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Put it back");
    ASSERT_TRUE(checked("Puzle2"));

    const QString path = save();
    // Keyed by component name, so the comparison does not depend on the order in which the
    // reopened editor lists its components.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    editor().show();
    // LGrafico is left out because its path changes when the picture is read from the project; its
    // ending is checked separately below.
    for (const auto &component : m_editor->components()) {
        if (!before.contains(component.name) || component.name == "LGrafico")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    EXPECT_TRUE(text("LGrafico").endsWith("/puzleIma/photo.png")) << text("LGrafico").toStdString();
    EXPECT_EQ(editor().WorkingPicture().size(), QSize(400, 400));
    EXPECT_EQ(QImage(editor().PreviewPicturePath()).size(), QSize(240, 240));
    EXPECT_EQ(part<formkit::ImageView>("ImaMuestra")->image().size(), QSize(240, 240));
    // Nothing above sets filas: it is hidden, yet must hold 4, the number given to columnas.
    EXPECT_TRUE(part<QWidget>("filas")->isHidden());
    EXPECT_EQ(value("filas"), 4);
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on, " + signs);
    // Checked a second time after show(), so a change made by opening can be told from one made by
    // showing.
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing an opened activity changes nothing";
}

} // namespace
