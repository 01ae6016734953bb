// The shared controls of a real editor mark the project unsaved when the
// author changes them, and only then: values set by code, a project just
// opened and a change of language leave it saved.

#include "activities/common/activity_controls.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using testsupport::scriptedDialogs;

namespace {

// How the author changes a control, and how code sets a value of the same kind.
enum class Way {
    Type,     // keys typed into an edit
    Click,    // a mouse click on a check box or button
    Option,   // a click on the second option of a radio group
    StepUp,   // the up key in a spin edit
    StepDown, // the wheel turned down on a spin edit
    Choose,   // the down key in a combo box
    Colour,   // a colour chosen in the colour dialog
    Empty,    // a click on a button that empties a sound field
};

struct Row
{
    const char *name;
    Way way;
};

// The shared settings, one or more of each kind.
const Row rows[] = {
    {"MensaxeFelicitacion", Way::Type},
    {"MErro_1", Way::Type},
    {"EtiquetaComenzar", Way::Type},
    {"EditTitulo", Way::Type},
    {"Iniciais", Way::Type},
    {"SCORMB_puntuacion", Way::Type},
    {"PanelTempo", Way::Click},
    {"PanelPuntuacion", Way::Click},
    {"PanelIntentos", Way::Click},
    {"EComenzar", Way::Click},
    {"SombraIma", Way::Click},
    {"haiBorde", Way::Click},
    {"esquinaRecta", Way::Click},
    {"PanelOpcionTempo", Way::Option},
    {"AlineaEnunciado", Way::Option},
    {"SCORMMal_ptos", Way::Option},
    {"MaxIntentos", Way::StepUp},
    {"tamaMensaxe", Way::StepUp},
    {"tamaFonteAutor", Way::StepUp},
    {"tempoInicial", Way::StepDown},
    {"TempoMensaxe", Way::StepDown},
    {"ComboFelicitacion", Way::Choose},
    {"FondoMostra", Way::Colour},
    {"FonteMostra", Way::Colour},
    {"SpeedButton17", Way::Empty},
};

class AuthorChangesTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        project::ProjectHost host = testsupport::StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        m_type = shell::FindActivityType(QString::fromLatin1(GetParam()));
        ASSERT_TRUE(m_type && shell::OperationsOf(*m_type).createEditor);
        m_editor = shell::OperationsOf(*m_type).createEditor();
        shell::CurrentActivityType = m_type->codeText();
        m_editor->show();
        // The test type offers some of the shared settings (the shadow among
        // them) in its navigation mode only.
        if (auto *navigation = m_editor->find<QCheckBox>(QStringLiteral("segAnt")))
            navigation->click();
        shell::ProjectSaved = 1;
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    QWidget *control(const char *name) const
    {
        return m_editor->find<QWidget>(QString::fromLatin1(name));
    }
    QString stored(const char *name) const
    {
        const formkit::Component *component =
            m_editor->componentList().find(QString::fromLatin1(name));
        return component ? formkit::storedValue(*component) : QString();
    }

    void changeAsTheAuthor(const Row &row)
    {
        QWidget *widget = control(row.name);
        switch (row.way) {
        case Way::Type:
            QTest::keyClicks(widget, QStringLiteral("x"));
            break;
        case Way::Empty:
            // A sound to take away (set by code, which marks nothing).
            if (auto *sound = m_editor->find<QLineEdit>(QStringLiteral("enunciadoMP3")))
                sound->setText(QStringLiteral("statement.mp3"));
            [[fallthrough]];
        case Way::Click:
            // Near the left edge: a check box reacts on its box and caption only.
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
            break;
        case Way::Option: {
            // An option other than the chosen one.
            auto *options = qobject_cast<formkit::RadioGroup *>(widget);
            QTest::mouseClick(options->button((options->itemIndex() + 1) % options->count()),
                              Qt::LeftButton);
            break;
        }
        case Way::StepUp:
            QTest::keyClick(widget, Qt::Key_Up);
            break;
        case Way::StepDown: {
            QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(widget, &wheel);
            break;
        }
        case Way::Choose:
            QTest::keyClick(widget, Qt::Key_Down);
            break;
        case Way::Colour:
            scriptedDialogs().answerColor(0x336699);
            QTest::mouseClick(widget, Qt::LeftButton);
            break;
        }
    }

    void changeByCode(const Row &row)
    {
        QObject *object = control(row.name);
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            edit->setText(edit->text() + QStringLiteral("y"));
        else if (auto *group = qobject_cast<formkit::RadioGroup *>(object))
            group->setItemIndex(group->count() - 1);
        else if (auto *speed = qobject_cast<formkit::SpeedButton *>(object))
            speed->setFlat(!speed->isFlat());
        else if (auto *colour = qobject_cast<formkit::ColorButton *>(object))
            colour->setButtonColor(0x445566);
        else if (auto *box = qobject_cast<QCheckBox *>(object))
            box->setChecked(!box->isChecked());
        else if (auto *spin = qobject_cast<QSpinBox *>(object))
            spin->setValue(spin->value() == spin->minimum() ? spin->maximum() : spin->minimum());
        else if (auto *combo = qobject_cast<QComboBox *>(object))
            combo->setCurrentIndex(combo->count() - 1);
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    const shell::TypeDescriptor *m_type = nullptr;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

TEST_P(AuthorChangesTest, EveryChangeTheAuthorMakesMarksTheProjectUnsaved)
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(control(row.name));
        ASSERT_TRUE(control(row.name)->isEnabled());
        shell::ProjectSaved = 1;
        const QString before = stored(row.name);
        changeAsTheAuthor(row);
        if (row.way != Way::Empty) {
            EXPECT_NE(stored(row.name), before) << "the author's change took";
        }
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

// A person's release comes a while after the press, and the program runs its
// queued events and timers in between: the click is measured all the same, by
// the mouse and by the space bar.
TEST_P(AuthorChangesTest, AClickWhoseReleaseComesAWhileAfterThePressMarksItToo)
{
    const auto nextOption = [this](const char *name) -> QWidget * {
        auto *options = qobject_cast<formkit::RadioGroup *>(control(name));
        return options->button((options->itemIndex() + 1) % options->count());
    };
    for (const Row &row : rows) {
        if (row.way != Way::Click && row.way != Way::Option && row.way != Way::Colour)
            continue;
        SCOPED_TRACE(row.name);
        shell::ProjectSaved = 1;
        const QString before = stored(row.name);
        if (row.way == Way::Colour)
            scriptedDialogs().answerColor(0x336699);
        QWidget *widget = row.way == Way::Option ? nextOption(row.name) : control(row.name);
        testsupport::ClickAsAPerson(*widget, QPoint(6, widget->height() / 2));
        EXPECT_NE(stored(row.name), before) << "the author's change took";
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    for (const char *name : {"SombraIma", "AlineaEnunciado"}) {
        SCOPED_TRACE(name);
        shell::ProjectSaved = 1;
        const QString before = stored(name);
        QWidget *widget = qobject_cast<formkit::RadioGroup *>(control(name)) ? nextOption(name)
                                                                             : control(name);
        widget->setFocus();
        QTest::keyPress(widget, Qt::Key_Space);
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        QTest::keyRelease(widget, Qt::Key_Space);
        EXPECT_NE(stored(name), before) << "the author's change took";
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_P(AuthorChangesTest, ValuesSetByCodeOrClicksThatChangeNothingLeaveItSaved)
{
    // The chosen option, the raised corner and a cancelled colour again (before
    // code has changed anything a click would then set right).
    shell::ProjectSaved = 1;
    auto *time = qobject_cast<formkit::RadioGroup *>(control("PanelOpcionTempo"));
    QTest::mouseClick(time->button(time->itemIndex()), Qt::LeftButton);
    QTest::mouseClick(control("esquinaCurva"), Qt::LeftButton);
    shell::ProjectSaved = 1;
    QTest::mouseClick(control("esquinaCurva"), Qt::LeftButton);
    scriptedDialogs().answerColor(std::nullopt);
    QTest::mouseClick(control("FondoMostra"), Qt::LeftButton);
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        shell::ProjectSaved = 1;
        changeByCode(row);
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST_P(AuthorChangesTest, AProjectJustOpenedIsSavedAcrossShowingAndALanguageChange)
{
    for (const Row &row : rows)
        if (row.way != Way::Empty)
            changeAsTheAuthor(row);
    ASSERT_EQ(shell::ProjectSaved, 0);
    const QString path = m_outside.path() + QStringLiteral("/changed.plx");
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    shell::OperationsOf(*m_type).saveProjectMedia(*m_editor, QString());
    ASSERT_EQ(shell::ProjectSaved, 1);

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    m_editor->show();
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing the opened editor";
    shell::SelectLanguage(QStringLiteral("G"));
    shell::TranslateForms();
    EXPECT_EQ(shell::ProjectSaved, 1) << "a change of language";
    // The opened editor watches its controls as a new one does.
    QTest::keyClick(control("MaxIntentos"), Qt::Key_Up);
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_P(AuthorChangesTest, TheTestTypesOwnSettingsMarkItUnsavedToo)
{
    if (QString::fromLatin1(GetParam()) != QLatin1String("TEST"))
        GTEST_SKIP() << "the test type's own settings";
    // The navigation mode (on since SetUp) last: leaving it disables the settings before it.
    const Row own[] = {{"Correcto", Way::Click},
                       {"numCorrect", Way::StepUp},
                       {"TransparenciaInfo", Way::StepDown},
                       {"b_fondo", Way::Colour},
                       {"segAnt", Way::Click}};
    for (const Row &row : own) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(control(row.name) && control(row.name)->isEnabled());
        shell::ProjectSaved = 1;
        const QString before = stored(row.name);
        changeAsTheAuthor(row);
        EXPECT_NE(stored(row.name), before) << "the author's change took";
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(OneWordGameAndTheTest, AuthorChangesTest,
                         ::testing::Values("AFORCADO", "TEST"));

} // namespace
