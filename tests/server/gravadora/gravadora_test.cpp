// The recorder editor on the wall-page shell: the visibility rule of its
// public switches, its defaults and the project save with three pictures.
#include "../comentarios/server_page_fixture.h"
#include "project/project_opener.h"
#include "server/gravadora/gravadora_editor.h"
#include "shell/colors.h"
#include "shell/statement_frame.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>

namespace {

class GravadoraTest : public servertest::ServerPageFixture
{
protected:
    bool hidden(const char *name) const { return field<QWidget>(name)->isHidden(); }
    void click(const char *name) const { field<QAbstractButton>(name)->click(); }
    QString picture(const QString &relative, int width) const
    {
        const QString path = outside(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.save(path);
        return path;
    }
    void pick(const char *button, const QString &path) const
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("AbreVarios"));
        click(button);
    }
};

TEST_F(GravadoraTest, APublicListOffersTheTeachersAnswerAPrivateOneTheOwnRecordingsSwitch)
{
    newActivity("GRAVADORA");
    EXPECT_FALSE(hidden("haiComentarioProfe"));
    EXPECT_FALSE(hidden("Image38"));
    EXPECT_TRUE(hidden("Individual"));
    click("LPublic");
    EXPECT_TRUE(hidden("haiComentarioProfe"));
    EXPECT_TRUE(hidden("Image38"));
    EXPECT_FALSE(hidden("Individual"));
    click("Individual");
    click("LPublic");
    EXPECT_FALSE(hidden("haiComentarioProfe"));
    EXPECT_TRUE(hidden("Individual"));
    // The hidden box keeps its value.
    EXPECT_TRUE(field<QCheckBox>("Individual")->isChecked());
    // Defaults that differ from the other walls.
    EXPECT_EQ(field<QSpinBox>("MaxPalabras")->value(), 100);
    EXPECT_TRUE(field<QCheckBox>("Scroll")->isChecked());
    EXPECT_EQ(m_editor->find<QWidget>(QStringLiteral("haiRefresco")), nullptr);
    EXPECT_EQ(field<QLineEdit>("txtPalabra")->text(), shell::UiText(QStringLiteral("Palabras")));
    EXPECT_EQ(field<QLineEdit>("txtComentario")->text(), shell::UiText(QStringLiteral("Comentario")));
    click("esquinaRecta");
    click("esquinaCurva1");
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
}

TEST_F(GravadoraTest, APrivateListReopensWithItsSwitchShownAndThreePicturesRepointed)
{
    newActivity("GRAVADORA");
    useUsersFolder();
    pick("SpeedButton9", picture(QStringLiteral("a/fondo.png"), 10));
    pick("SpeedButton12", picture(QStringLiteral("b/tesela.png"), 20));
    pick("SpeedButton10", picture(QStringLiteral("c/caixa.png"), 30));
    click("LPublic");
    click("Individual");
    click("haiBdown");
    click("Ima_degradadoLineal1");
    setText("txtProfesorado", QStringLiteral("Mestra {a} #1"));
    setText("txtScreen", QStringLiteral("Pantalla \"toda\""));
    field<QSpinBox>("MaxUsuario")->setValue(1);
    field<QSpinBox>("tamaCorpo1")->setValue(18);
    field<formkit::ColorButton>("tooltipfondo")->setButtonColor(shell::RgbToColor(0, 0, 128));
    field<QRadioButton>("AliCentroAV")->setChecked(true);
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Grava a túa voz"));
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("gravadora.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::gravadora::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    const QString unpack = m_program.file(QStringLiteral("Temp/gravadora/"));
    const struct
    {
        const char *field, *file;
        int width;
    } pictures[] = {{"EditFondoNote", "fondo.png", 10}, {"EditFondoNote1", "tesela.png", 20},
                    {"FondoModal", "caixa.png", 30}};
    for (const auto &p : pictures) {
        EXPECT_EQ(after[QString::fromLatin1(p.field)],
                  unpack + QStringLiteral("imaGravadora/") + QString::fromLatin1(p.file));
        EXPECT_EQ(QImage(after[QString::fromLatin1(p.field)]).width(), p.width) << p.field;
    }
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("EditFondoNote") || name == QLatin1String("EditFondoNote1") ||
            name == QLatin1String("FondoModal") || name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    EXPECT_FALSE(hidden("Individual"));
    EXPECT_TRUE(hidden("haiComentarioProfe"));
    EXPECT_FALSE(hidden("cFondoSecundario1"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
