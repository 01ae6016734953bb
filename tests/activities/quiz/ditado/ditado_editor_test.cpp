// The dictation editor: the sentence dialog's previous, next and accept, its
// target row, deleting a row, the play button's controls, and a project saved
// and reopened with every value back.
#include "activities/quiz/ditado/ditado_dialog.h"
#include "ditado_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/language.h"

#include <QComboBox>
#include <QDialog>

using ditadotest::Sentence;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace dt = activities::ditado;

namespace {

// Works the dictation editor by its widgets and handlers and reads the outcome from the sentence
// grid, the dialog's target row and the recorded error messages. File and modal dialogs are
// answered by scriptedDialogs(), so an answer has to be queued before the action that opens the
// dialog. shell::ProjectSaved is global state: tests that look for a change set it to 1 first, and
// 0 afterwards shows that the project was marked as changed.
class DitadoEditorTest : public ditadotest::DitadoFixture
{
};

TEST_F(DitadoEditorTest, PreviousNextAndAcceptOfTheSentenceDialog)
{
    enum class Button { Accept, Previous, Next };
    struct Case
    {
        const char *what;
        Button button;
        int row;
        QString mp3, ogg, text;
        // True when the row the dialog stood on must receive the fields; otherwise that row has to
        // stay empty.
        bool stored;
        QStringList messages;
        int rowAfter;
        bool closed;
    };
    const QString MFaltaSon = shell::UiText("MFaltaSon");
    const QString MFrase = shell::UiText("MFrase");
    // A row is complete with at least one recording and a sentence that is not blank. Accept and
    // next report everything missing, the recording first. Previous does the same for a
    // half-filled row, but steps back silently from an empty one. At row 1 and row 49 the row is
    // stored and the dialog stays where it is.
    const Case cases[] = {
        {"accept, complete", Button::Accept, 3, "/s/a.mp3", "", "  A sentence ", true, {}, 3, true},
        {"accept, only an Ogg", Button::Accept, 3, "", "/s/a.ogg", "Ogg", true, {}, 3, true},
        {"accept, nothing", Button::Accept, 3, "", "", "", false, {MFaltaSon, MFrase}, 3, false},
        {"accept, blanks only", Button::Accept, 3, "/s/a.mp3", "", "   ", false, {MFrase}, 3, false},
        {"previous, complete", Button::Previous, 3, "/s/a.mp3", "", "x", true, {}, 2, false},
        {"previous on row 1", Button::Previous, 1, "/s/a.mp3", "", "x", true, {}, 1, false},
        {"previous, no sentence", Button::Previous, 3, "/s/a.mp3", "", "", false, {MFrase}, 3, false},
        {"previous, no recording", Button::Previous, 3, "", "", "x", false, {MFaltaSon}, 3, false},
        {"previous, empty", Button::Previous, 3, "", "", "", false, {}, 2, false},
        {"next, complete", Button::Next, 3, "", "/s/a.ogg", "x", true, {}, 4, false},
        {"next on row 49", Button::Next, 49, "/s/a.mp3", "", "x", true, {}, 49, false},
        {"next, empty", Button::Next, 3, "", "", "", false, {MFaltaSon, MFrase}, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one grid, so rows stored by an earlier case are cleared before the next.
        for (int row = 1; row <= dt::LastRow; ++row)
            setSentence(row, {});
        scriptedDialogs().clearAsked();
        shell::ProjectSaved = 1;
        activities::TPonDitadosW dialog(editor());
        dialog.TargetRow = c.row;
        // The fields are filled after this call, so that showing the row cannot replace the typed
        // texts.
        dialog.ShowRow();
        dialog.find<QLineEdit>("Dmp1")->setText(c.mp3);
        dialog.find<QLineEdit>("Dogg1")->setText(c.ogg);
        dialog.find<QLineEdit>("DPal1")->setText(c.text);
        // This variant is present in every case, the empty ones too: a variant alone neither
        // counts as content nor gets stored.
        dialog.find<QLineEdit>("DPal3")->setText(" variant ");
        switch (c.button) {
        case Button::Accept:
            dialog.PalabraAceptarClick();
            break;
        case Button::Previous:
            dialog.SpeedButton2Click();
            break;
        case Button::Next:
            dialog.SpeedButton3Click();
            break;
        }
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), c.messages);
        EXPECT_EQ(dialog.TargetRow, c.rowAfter);
        // closeResult() holds a value only once the dialog has closed, which a successful accept
        // does; previous and next leave it open.
        EXPECT_EQ(dialog.closeResult().has_value(), c.closed);
        // Texts are stored trimmed, so "  A sentence " becomes "A sentence". DPal3 is the second
        // variant, hence the empty cell before "variant".
        const QStringList expected =
            c.stored ? QStringList{c.mp3, c.ogg, c.text.trimmed(), "", "variant", "", ""}
                     : QStringList(dt::GridColumns, QString());
        // Reads the row the dialog started from, not rowAfter, because the fields are stored
        // before the dialog moves on.
        EXPECT_EQ(rowCells(c.row), expected);
    }
}

TEST_F(DitadoEditorTest, TheDialogOpensOnItsTargetRow)
{
    for (int row = 1; row <= 3; ++row)
        setSentence(row, {QStringLiteral("/s/%1.mp3").arg(row), "", QStringLiteral("S%1").arg(row)});
    struct Case
    {
        int clicked, target;
    };
    // Rows 1 to 3 are filled, so row 4 is the first free one. A click further down (10) or on the
    // heading (0) leads there, while a click on filled row 2 opens that row.
    for (const Case c : {Case{10, 4}, Case{2, 2}, Case{0, 4}}) {
        activities::TPonDitadosW dialog(editor());
        dialog.open(c.clicked);
        EXPECT_EQ(dialog.TargetRow, c.target) << c.clicked;
        EXPECT_EQ(dialog.find<QLineEdit>("DPal1")->text(), grid().cell(dt::ColSentence, c.target));
    }
    // Cancel after next stored a row keeps it.
    grid().setCurrentCell(4, 0);
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<activities::TPonDitadosW *>();
        // The ASSERT macros return without a value, which a lambda returning int does not allow;
        // so the check is an EXPECT followed by an explicit return.
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->find<QLineEdit>("Dmp1")->setText("/s/4.mp3");
        dialog->find<QLineEdit>("DPal1")->setText("S4");
        dialog->SpeedButton3Click();
        dialog->PalabraCancelarClick();
        return int(QDialog::Rejected);
    });
    // Opens the dialog on the current cell's row, set to 4 above, and runs the queued answer
    // before it returns.
    editor().tablaDatosDblClick();
    EXPECT_EQ(grid().cell(dt::ColSentence, 4), "S4");
    // Next moved the dialog on to row 5, and cancelling there added nothing.
    EXPECT_EQ(dt::SentenceRows(*m_editor), (QList<int>{1, 2, 3, 4}));
}

TEST_F(DitadoEditorTest, DeletingARowMovesTheLaterRowsUp)
{
    for (int row = 1; row <= 3; ++row)
        setSentence(row, {QStringLiteral("/s/%1.mp3").arg(row), "", QStringLiteral("S%1").arg(row),
                          {"v"}});
    // Copied before the deletion, since afterwards these cells are found in row 2.
    const QStringList third = rowCells(3);
    grid().setCurrentCell(2, 0);
    shell::ProjectSaved = 1;
    click("PalabraBorrar1");
    EXPECT_EQ(rowCells(2), third);
    // Row 3 must be emptied as well as moved; a leftover copy would show here as a third sentence.
    EXPECT_EQ(dt::SentenceRows(*m_editor), (QList<int>{1, 2}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(DitadoEditorTest, ThePlayButtonsControlsFollowItsChoiceAndKeepTheirValues)
{
    const char *controls[] = {"Alter1Escolle", "botonSonsArquivo", "PalabraBorrar4",
                              "imageBotonSons", "botonSonsAncho", "botonSonsAlto"};
    for (const char *name : controls)
        EXPECT_FALSE(part<QWidget>(name)->isEnabled()) << name;
    part<QCheckBox>("haiBotonSon")->click();
    for (const char *name : controls)
        EXPECT_TRUE(part<QWidget>(name)->isEnabled()) << name;

    scriptedDialogs().answerFile(picture("play.png", 64, 64), "AbreJPG");
    // Set before the picture is chosen: the 64x64 picture must not replace a width the user has
    // given.
    part<QSpinBox>("botonSonsAncho")->setValue(30);
    shell::ProjectSaved = 1;
    click("Alter1Escolle");
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_TRUE(text("botonSonsArquivo").endsWith("play.png"));
    EXPECT_EQ(part<QSpinBox>("botonSonsAncho")->value(), 30);
    part<QCheckBox>("haiBotonSon")->click();
    EXPECT_FALSE(part<QWidget>("botonSonsArquivo")->isEnabled());
    EXPECT_TRUE(text("botonSonsArquivo").endsWith("play.png")) << "kept while off";
    part<QCheckBox>("haiBotonSon")->click();
    // Clearing the picture also puts both sizes back to 16, unlike switching the button off, which
    // keeps the values.
    editor().PalabraBorrar4Click();
    EXPECT_EQ(text("botonSonsArquivo"), "");
    EXPECT_EQ(part<QSpinBox>("botonSonsAncho")->value(), 16);
    EXPECT_EQ(part<QSpinBox>("botonSonsAlto")->value(), 16);
}

TEST_F(DitadoEditorTest, SavingAndReopeningGivesEveryValueBack)
{
    const QString odd = QStringLiteral("#@}{%\"'\\  ¿Ñ");
    // The first variant is empty and the second filled, so a reader that closed up the gap would
    // be noticed.
    setSentence(1, {file("one.mp3", "ID3 one"), file("one.ogg", "OggS one"), "One " + odd,
                    {"", "Uno " + odd}});
    setSentence(2, {"", file("two.ogg", "OggS two"), "Two"});
    part<QCheckBox>("haiBotonSon")->click();
    scriptedDialogs().answerFile(picture("play.png", 64, 64), "AbreJPG");
    click("Alter1Escolle");
    part<QSpinBox>("botonSonsAncho")->setValue(24);
    part<QCheckBox>("MayusMin")->setChecked(true);
    part<QCheckBox>("AmosaFallos")->setChecked(true);
    part<QComboBox>("borderSele")->setCurrentIndex(5);
    part<formkit::SpeedButton>("sombraOut")->setFlat(false);
    part<formkit::SpeedButton>("sombraIn")->setFlat(true);
    setText("EtiquetaComenzar", "Start " + odd);

    const QString project = m_outside.path() + "/dictation.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    dt::SaveProjectMedia(*m_editor, QString());
    QMap<QString, QString> before;
    // The grid and the picture field hold file paths, which may point to another folder after
    // reopening; they are checked separately below.
    for (const auto &component : m_editor->components())
        if (component.name != "tablaDatos" && component.name != "botonSonsArquivo")
            before.insert(component.name, formkit::storedValue(component));
    QList<QStringList> rows;
    for (int row = 1; row <= dt::LastRow; ++row)
        rows << rowCells(row);

    project::OpenProject(project);
    // Opening a project can replace the editor, so the pointer is checked before anything is read
    // through it.
    ASSERT_TRUE(m_editor);
    for (const auto &component : m_editor->components()) {
        if (before.contains(component.name)) {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    for (int row = 1; row <= dt::LastRow; ++row) {
        QStringList cells = rowCells(row);
        QStringList saved = rows[row - 1];
        for (const int column : {dt::ColMp3, dt::ColOgg}) {
            if (!cells[column].isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(cells[column]));
            }
            // Only the file names are compared, since the folder may differ. An empty cell gives
            // an empty name, so a recording lost or gained still fails.
            cells[column] = QFileInfo(cells[column]).fileName();
            saved[column] = QFileInfo(saved[column]).fileName();
        }
        EXPECT_EQ(cells, saved) << row;
    }
    EXPECT_TRUE(QFileInfo::exists(text("botonSonsArquivo")));
    EXPECT_TRUE(part<QWidget>("botonSonsArquivo")->isEnabled()) << "the refresh after opening";
    EXPECT_EQ(part<QSpinBox>("botonSonsAncho")->value(), 24);
    EXPECT_EQ(shell::ProjectSaved, 1) << "an opened project is saved";
}

} // namespace
