// The hangman editor and its word dialog, driven as the author drives them.
#include "activities/wordgames/aforcado/aforcado_word_dialog.h"
#include "aforcado_fixture.h"
#include "shell/file_dialogs.h"
#include "shell/media.h"
#include "support/dialog_commands.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

using aforcadotest::Word;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// Runs the word dialog from within its modal answer: the script acts while the dialog is open, so
// checks on its fields and on the current row belong inside the script, and checks on the stored
// rows can follow once openDialog has returned.
class AforcadoEditorTest : public aforcadotest::AforcadoFixture
{
protected:
    // Opens the word dialog with a double click on row and lets script act
    // on it; returns the row the dialog opened on.
    int openDialog(int row, const std::function<void(activities::TPonAforcadoW &)> &script = {})
    {
        // Stays -1 if the double click opens no dialog, a value that matches no expected row.
        int openedOn = -1;
        // The answer has to be queued before the double click, because the dialog is opened and
        // finished during that click.
        scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonAforcadoW *>();
            EXPECT_TRUE(dialog);
            // Read before the script runs, since the script may move to another row with the back
            // and forward buttons.
            openedOn = editor().selectedRow();
            if (dialog && script)
                script(*dialog);
            // closeResult is set when the script has closed the dialog itself; a script that
            // presses no closing button, or no script at all, ends as Rejected.
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        testsupport::DoubleClickCell(words(), row, 0);
        return openedOn;
    }
    static QLineEdit *field(activities::TPonAforcadoW &dialog, const char *name)
    {
        return dialog.find<QLineEdit>(QString::fromLatin1(name));
    }
    static QPlainTextEdit *altField(activities::TPonAforcadoW &dialog)
    {
        return dialog.find<QPlainTextEdit>(QStringLiteral("TxtAlt1"));
    }
};

TEST_F(AforcadoEditorTest, NewHangmanHasItsDesignValues)
{
    EXPECT_EQ(words().colCount(), 5);
    // Row 0 is the heading and rows 1 to 10 take the words. The grid of descriptions has the same
    // count because a description is kept on the row number of its word.
    EXPECT_EQ(words().rowCount(), 11);
    EXPECT_EQ(alts().rowCount(), 11);
    // isVisibleTo tells whether the widget would appear if the editor were shown, so it gives an
    // answer before show() is called.
    EXPECT_FALSE(alts().isVisibleTo(m_editor));
    EXPECT_EQ(part<formkit::RadioGroup>("TipoAforcado")->itemIndex(), 0);
    const struct
    {
        const char *name;
        int value;
    } spins[] = {{"t_letra", 24},       {"tamaTexto", 36},     {"anchoIma", 250},
                 {"altoIma", 200},      {"anchoAct", 550},     {"botonSonsAncho", 16},
                 {"botonSonsAlto", 16}, {"tamaFontBoton", 14}, {"tamaPista", 14},
                 {"acertosPuntos", 1},  {"quitaPun", 0}};
    for (const auto &spin : spins)
        EXPECT_EQ(part<QSpinBox>(spin.name)->value(), spin.value) << spin.name;
    EXPECT_FALSE(part<formkit::SpeedButton>("Ima_degradadoRadial")->isFlat());
    EXPECT_TRUE(part<formkit::SpeedButton>("Ima_degradadoLineal")->isFlat());
    EXPECT_FALSE(part<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_TRUE(part<QCheckBox>("SombraIma")->isChecked());
    EXPECT_FALSE(part<QCheckBox>("BotonSeg")->isChecked());
    EXPECT_EQ(text("FontePista"), "Verdana, Geneva, sans-serif");
    EXPECT_FALSE(part<QWidget>("GroupBox4")->isVisibleTo(m_editor));
    auto *pages = part<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget(), part<QWidget>("Actividade"));

    // The headings are checked only after show(): the deletion test below never shows the editor
    // and finds cell (0, 0) still empty.
    editor().show();
    EXPECT_EQ(words().cell(0, 0), shell::UiText("SPal3"));
    EXPECT_EQ(words().cell(1, 0), shell::UiText("SIma2"));
    EXPECT_EQ(words().cell(2, 0), "mp3");
    EXPECT_EQ(words().cell(3, 0), "ogg");
    EXPECT_EQ(words().cell(4, 0), shell::UiText("Pistas"));
}

TEST_F(AforcadoEditorTest, LetterSetFollowsTheInterfaceLanguage)
{
    const struct
    {
        const char *letter;
        QString set;
    } cases[] = {
        {"G", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ"},  {"T", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ"},
        {"A", "ABCÇDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÍÒÓÚ"}, {"E", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"},
        {"B", "ABCDEFGHIJKLMNOPQRSTUVWXYZÇ"},        {"R", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"U", "AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZ"},    {"F", "ABCDEFGHIJKLMNOPQRSTUVWXYZÂÊÔÉÓÈÀÒËÏÜ"},
        {"L", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},         {"I", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letter);
        // The language is selected before the editor is created, so that the new editor fills its
        // letter field for that language.
        shell::SelectLanguage(QString::fromLatin1(c.letter));
        newEditor();
        // The order counts as well as the letters: "A" has Ç right after C, while "B" has it at
        // the end.
        EXPECT_EQ(text("Recheo"), c.set);
    }
}

// A double click below the words opens the free row after them, empty: the
// word typed there is a new one and the last word stays as it was.
TEST_F(AforcadoEditorTest, DoubleClickOpensAWordOnItsRowAndANewWordBelowThem)
{
    EXPECT_EQ(openDialog(7), 1) << "an empty list opens on row 1";
    for (int row = 1; row <= 3; ++row)
        setWord(row, {QStringLiteral("W%1").arg(row)});
    // Starts as a text no field contains, so an empty field can be told from a script that never
    // ran.
    QString shown = QStringLiteral("not asked");
    // Words fill rows 1 to 3, so a click on row 7 is drawn up to row 4, the first free one. The
    // dialog ends without storing, which leaves row 4 free for the next call.
    EXPECT_EQ(openDialog(7, [&](auto &d) { shown = field(d, "Edit1")->text(); }), 4);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(openDialog(4), 4);
    EXPECT_EQ(openDialog(2, [&](auto &d) { shown = field(d, "Edit1")->text(); }), 2);
    EXPECT_EQ(shown, "W2");
    EXPECT_EQ(shell::ProjectSaved, 1) << "opening a word changes nothing";
}

TEST_F(AforcadoEditorTest, DeletingAWordMovesTheRowsBelowWithTheirDescriptions)
{
    // Every value carries its row number, so a column that failed to move along with its word
    // would show the wrong number.
    for (int row = 1; row <= 4; ++row)
        setWord(row, {QStringLiteral("W%1").arg(row), QString(), QStringLiteral("m%1.mp3").arg(row),
                      QStringLiteral("o%1.ogg").arg(row), QStringLiteral("q%1").arg(row),
                      QStringLiteral("alt %1").arg(row)});
    editor().selectRow(2);
    scriptedDialogs().answerNo();
    click("PalabraBorrar1");
    EXPECT_EQ(wordAt(2).word, "W2") << "No keeps everything";
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{shell::UiText("EliminarC1")});

    // Set back to 1 so that the 0 expected further down can come only from the deletion.
    shell::ProjectSaved = 1;
    scriptedDialogs().answerYes();
    click("PalabraBorrar1");
    // Rows 3 and 4 have moved up by one: row 2 must now read W3, m3.mp3, o3.ogg, q3 and alt 3.
    for (int row = 2; row <= 3; ++row) {
        const Word w = wordAt(row);
        EXPECT_EQ(w.word, QStringLiteral("W%1").arg(row + 1));
        EXPECT_EQ(w.mp3, QStringLiteral("m%1.mp3").arg(row + 1));
        EXPECT_EQ(w.ogg, QStringLiteral("o%1.ogg").arg(row + 1));
        EXPECT_EQ(w.question, QStringLiteral("q%1").arg(row + 1));
        EXPECT_EQ(w.alt, QStringLiteral("alt %1").arg(row + 1));
    }
    // Row 4 must be emptied too, or W4 would stand there and on row 3. The joined text is empty
    // only if both grids are empty on that row.
    for (int row = 4; row <= 10; ++row)
        EXPECT_EQ(words().cell(0, row) + alts().cell(0, row), QString()) << row;
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(words().cell(0, 0), QString()) << "the heading row never receives a word";

    // Without a selected word row nothing is asked and nothing moves.
    scriptedDialogs().clearAsked();
    // A current cell of -1, -1 stands for no selection. The list of questions was cleared just
    // before, so the earlier confirmations do not count in the check below.
    words().setCurrentCell(-1, -1);
    click("PalabraBorrar1");
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
    EXPECT_EQ(wordAt(1).word, "W1");
}

TEST_F(AforcadoEditorTest, PlaySoundGroupFollowsTheWordSounds)
{
    const QString ogg = file("sound.ogg", "OggS");
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        field(d, "Edit1")->setText("SOL");
        // Hands the file over as if it had been picked, so the cell ends up with the path of a
        // copy in the picked media folder and not with the original path.
        d.CopyPickedFiles("o", 1, {ogg});
        d.PalabraAceptarClick();
    });
    EXPECT_TRUE(part<QWidget>("GroupBox4")->isVisibleTo(m_editor));
    EXPECT_TRUE(wordAt(1).ogg.startsWith(shell::PickedMediaFolder()));

    editor().selectRow(1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar1");
    // Visibility is checked after the dialog has been opened and cancelled once more; nothing is
    // claimed about the moment right after the deletion.
    openDialog(1, [](activities::TPonAforcadoW &d) { d.PalabraCancelarClick(); });
    EXPECT_FALSE(part<QWidget>("GroupBox4")->isVisibleTo(m_editor));
}

TEST_F(AforcadoEditorTest, PicturePreviewIs105PixelsWide)
{
    const struct
    {
        // The height keeps the picture's proportions and is cut to a whole number: 300 x 105 / 420
        // = 75, and 33 x 105 / 100 = 34.65 gives 34. The second picture is narrower than 105 and
        // is enlarged.
        int width, height, previewHeight;
    } cases[] = {{420, 300, 75}, {100, 33, 34}};
    for (const auto &c : cases) {
        setWord(1, {"SOL", picture(QStringLiteral("p%1.png").arg(c.width), c.width, c.height)});
        editor().selectRow(1);
        editor().PanelPalabrasClick();
        auto *preview = part<formkit::ImageView>("ImaMostra");
        EXPECT_TRUE(preview->isVisibleTo(m_editor));
        EXPECT_EQ(preview->size(), QSize(105, c.previewHeight));
    }
    // A word without a picture has to hide the preview left by the row before it.
    setWord(2, {"LUA"});
    editor().selectRow(2);
    editor().PanelPalabrasClick();
    EXPECT_FALSE(part<formkit::ImageView>("ImaMostra")->isVisibleTo(m_editor));
}

TEST_F(AforcadoEditorTest, PlaySoundPictureIsCopiedShownAndRemoved)
{
    const QString chosen = picture("icons/Play me.png", 40, 20);
    scriptedDialogs().answerFile(chosen, "AbreJpgPng");
    click("Alter1Escolle");
    // The blank in "Play me.png" becomes an underscore in the name of the copy.
    EXPECT_EQ(text("botonSonsArquivo"), shell::PickedMediaFolder() + "/Play_me.png");
    EXPECT_TRUE(QFileInfo::exists(text("botonSonsArquivo")));
    // Shrunk to fit the button's 16 x 16 box.
    EXPECT_EQ(part<formkit::ImageView>("imageBotonSons")->image().size(), QSize(16, 8));
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Moved away from the design value first, so that the 16 found after the removal proves a
    // reset.
    part<QSpinBox>("botonSonsAncho")->setValue(30);
    shell::ProjectSaved = 1;
    click("PalabraBorrar4");
    EXPECT_EQ(text("botonSonsArquivo"), QString());
    EXPECT_EQ(part<QSpinBox>("botonSonsAncho")->value(), 16);
    EXPECT_EQ(part<QSpinBox>("botonSonsAlto")->value(), 16);
    EXPECT_EQ(shell::ProjectSaved, 0);

    // The field is already empty at this point, so the check shows that a cancelled choice puts
    // nothing into it.
    scriptedDialogs().cancelFile("AbreJpgPng");
    click("Alter1Escolle");
    EXPECT_EQ(text("botonSonsArquivo"), QString());
}

TEST_F(AforcadoEditorTest, ChoosingTheGameOnlyMarksTheProjectUnsaved)
{
    const QString letters = text("Recheo");
    // Index 1 differs from the design value 0, so this is a real change; the letters and their
    // size must stay as they were.
    pick("TipoAforcado", 1);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(text("Recheo"), letters);
    EXPECT_EQ(part<QSpinBox>("t_letra")->value(), 24);
}

// The word dialog.

TEST_F(AforcadoEditorTest, AcceptStoresOnlyAWordBackStoresAnything)
{
    setWord(1, {"GATO", "g.png", "g.mp3", "", "Que animal?", "un gato"});
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        EXPECT_EQ(field(d, "g1")->text(), "g.png");
        EXPECT_EQ(altField(d)->toPlainText(), "un gato");
        // Three blanks count as no word. Accept then stores nothing of the row, so the changed
        // question is dropped along with the word.
        field(d, "Edit1")->setText("   ");
        field(d, "Frase1")->setText("changed");
        d.PalabraAceptarClick();
    });
    EXPECT_EQ(wordAt(1).word, "GATO");
    EXPECT_EQ(wordAt(1).question, "Que animal?");

    openDialog(1, [&](activities::TPonAforcadoW &d) {
        field(d, "Edit1")->clear();
        // Back stores the row even with an empty word, and from row 1 there is no earlier row to
        // go to. The cancel after it does not undo what was stored, so the word is gone while
        // picture and sound remain.
        d.SpeedButton2Click();
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(wordAt(1).word, QString());
    EXPECT_EQ(wordAt(1).picture, "g.png");
    EXPECT_EQ(wordAt(1).mp3, "g.mp3");
}

TEST_F(AforcadoEditorTest, DescriptionLinesBecomeBlanksOrAreJoined)
{
    const struct
    {
        const char *how;
        // From "  black\ncat \n" accept and forward turn the line breaks into blanks and trim the
        // ends, giving "black cat"; back drops the breaks, so the two words run together.
        QString stored;
    } cases[] = {{"accept", "black cat"}, {"forward", "black cat"}, {"back", "blackcat"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // A word is needed here because accept and forward store nothing when the word is empty.
        setWord(2, {"GATO"});
        openDialog(2, [&](activities::TPonAforcadoW &d) {
            altField(d)->setPlainText("  black\ncat \n");
            const QString how = QString::fromLatin1(c.how);
            if (how == "accept")
                d.PalabraAceptarClick();
            else if (how == "forward")
                d.SpeedButton3Click();
            else
                d.SpeedButton2Click();
        });
        EXPECT_EQ(alts().cell(0, 2), c.stored);
    }
}

TEST_F(AforcadoEditorTest, BackAndForwardMoveWithinTheTenRowsAndSurviveCancel)
{
    // The path is row 1 with UN, row 2 with DOUS, the empty row 3, then back to 2. Cancel closes
    // the dialog there and keeps both stored words and the current row.
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        field(d, "Edit1")->setText("UN");
        d.SpeedButton3Click();
        EXPECT_EQ(editor().selectedRow(), 2);
        EXPECT_EQ(field(d, "Edit1")->text(), QString());
        d.SpeedButton3Click(); // an empty word: nothing at all
        EXPECT_EQ(editor().selectedRow(), 2);
        field(d, "Edit1")->setText("DOUS");
        d.SpeedButton3Click();
        d.SpeedButton2Click(); // stores the empty row 3 and goes back to 2
        EXPECT_EQ(field(d, "Edit1")->text(), "DOUS");
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(wordAt(1).word, "UN");
    EXPECT_EQ(wordAt(2).word, "DOUS");
    EXPECT_EQ(editor().selectedRow(), 2);

    // Row 10 is the last one: forward still stores DEZ2 but has nowhere to go, so the row stays
    // 10.
    setWord(10, {"DEZ"});
    openDialog(10, [&](activities::TPonAforcadoW &d) {
        field(d, "Edit1")->setText("DEZ2");
        d.SpeedButton3Click();
        EXPECT_EQ(editor().selectedRow(), 10);
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(wordAt(10).word, "DEZ2");
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        // Back on the first row stays there and shows the same word again.
        d.SpeedButton2Click();
        EXPECT_EQ(editor().selectedRow(), 1);
        EXPECT_EQ(field(d, "Edit1")->text(), "UN");
        d.PalabraCancelarClick();
    });
}

TEST_F(AforcadoEditorTest, PickedFilesAreCopiedUnderSafeDistinctNames)
{
    // Two files share a name but differ in colour, so their contents differ while their cleaned
    // names would collide.
    const QString first = picture("a/Foto de gato.jpg", 10, 10, Qt::red);
    const QString other = picture("b/Foto de gato.jpg", 10, 10, Qt::blue);
    const QString third = picture("c/third.png", 10, 10);
    // The two answers are used up in order, one for each Alter1EscolleClick. third.png is offered
    // only as a surplus choice and must not be copied, which leaves two files in the folder.
    scriptedDialogs().answerFiles({first, third, third}, "AbreJPGpngMulti");
    scriptedDialogs().answerFiles({other}, "AbreJPGpngMulti");
    setWord(1, {"GATO"});
    setWord(2, {"RATO"});
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        d.Alter1EscolleClick();
        EXPECT_EQ(field(d, "g1")->text(), shell::PickedMediaFolder() + "/Foto_de_gato.jpg");
        // Forward stores row 1 with its picture and moves to row 2, so the second pick belongs to
        // RATO. Without the word GATO it would not move.
        d.SpeedButton3Click();
        d.Alter1EscolleClick();
        d.PalabraAceptarClick();
    });
    // Only the first of several chosen files is placed; a different file of
    // the same name gets a copy of its own.
    EXPECT_EQ(QDir(shell::PickedMediaFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_NE(wordAt(1).picture, wordAt(2).picture);
    EXPECT_TRUE(QFileInfo::exists(wordAt(2).picture));
}

TEST_F(AforcadoEditorTest, WordFieldKeepsCapitalsAndItsLimits)
{
    openDialog(1, [&](activities::TPonAforcadoW &d) {
        auto *word = field(d, "Edit1");
        EXPECT_EQ(word->maxLength(), 50);
        EXPECT_EQ(field(d, "Frase1")->maxLength(), 300);
        word->setFocus();
        // The text is sent key by key, as typing would deliver it, because the capitals are
        // expected from typed input.
        for (const QChar c : QStringLiteral(" año novo")) {
            // A line edit inserts the text carried by the event, so Key_unknown is enough even for
            // ñ.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(word, &press);
        }
        EXPECT_EQ(word->text(), " AÑO NOVO");
        d.PalabraAceptarClick();
    });
    // A leading blank survives accept as long as the field holds more than blanks; a field of
    // blanks alone is refused, as the accept test above shows.
    EXPECT_EQ(wordAt(1).word, " AÑO NOVO") << "not trimmed";
}

} // namespace
