// The order-the-paragraphs editor and its text dialog as the author uses them:
// a new editor's state, the crossed clear buttons, the memos that only the
// dialog writes, and the dialog's pieces, moves, accept and cancel.
#include "oparrafos_fixture.h"
#include "shell/language.h"
#include "support/readability.h"

#include <QMouseEvent>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

class OparrafosEditorTest : public oparrafostest::OparrafosFixture
{
};

TEST_F(OparrafosEditorTest, ANewEditorHasThreeEmptyTextsAndTheDesignValues)
{
    editor().show();
    for (int text = 1; text <= 3; ++text)
        EXPECT_EQ(textOf(text), "") << text;
    const std::pair<const char *, int> values[] = {{"anchoAct", 600},    {"altoAct", 400},
                                                   {"anchoIma", 500},    {"tamaTexto", 12},
                                                   {"acertosPuntos", 1}, {"quitaPun", 1}};
    for (const auto &[name, value] : values)
        EXPECT_EQ(part<QSpinBox>(name)->value(), value) << name;
    for (const char *raised : {"aliActCenter", "esquinaCurva", "Ima_degradadoRadial"})
        EXPECT_FALSE(part<formkit::SpeedButton>(raised)->isFlat()) << raised;
    for (const char *flat : {"aliActXus", "aliActLeft", "aliActRight", "esquinaRecta",
                             "Ima_degradadoNon", "Ima_degradadoLineal"})
        EXPECT_TRUE(part<formkit::SpeedButton>(flat)->isFlat()) << flat;
    EXPECT_FALSE(part<QCheckBox>("centraTabla")->isChecked());
    EXPECT_TRUE(part<QCheckBox>("SombraIma")->isChecked());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The buttons stand at the right of the frames in reverse order; each empties
// its own text only and marks the project unsaved.
TEST_F(OparrafosEditorTest, EachClearButtonEmptiesItsOwnText)
{
    const std::pair<const char *, int> buttons[] = {
        {"PalabraBorrar3", 1}, {"PalabraBorrar2", 2}, {"PalabraBorrar1", 3}};
    for (const auto &[button, cleared] : buttons) {
        SCOPED_TRACE(button);
        setTexts("one|", "two|", "three|");
        shell::ProjectSaved = 1;
        part<QAbstractButton>(button)->click();
        const QString expected[] = {"one|", "two|", "three|"};
        for (int text = 1; text <= 3; ++text)
            EXPECT_EQ(textOf(text), text == cleared ? QString() : expected[text - 1]) << text;
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_F(OparrafosEditorTest, OneAlignmentIsChosenAtATime)
{
    const char *buttons[] = {"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"};
    for (const char *clicked : {"aliActLeft", "aliActLeft", "aliActRight", "aliActXus"}) {
        part<QAbstractButton>(clicked)->click();
        for (const char *button : buttons)
            EXPECT_EQ(part<formkit::SpeedButton>(button)->isFlat(), QString(button) != clicked)
                << clicked << " " << button;
    }
}

// Nothing can be typed into a text past the dialog: a click or Enter on a
// memo opens the dialog on that text.
TEST_F(OparrafosEditorTest, TheMemosAreWrittenOnlyThroughTheDialog)
{
    editor().show();
    setTexts("a|", "b|", "c|");
    for (int text = 1; text <= 3; ++text) {
        SCOPED_TRACE(text);
        QPlainTextEdit *memo = editor().texto(text);
        EXPECT_TRUE(memo->isReadOnly());
        for (bool byKey : {false, true}) {
            int opened = 0;
            scriptedDialogs().answerModal([&](QDialog &window) {
                auto *dialog = window.findChild<activities::TTextosParraW *>();
                opened = dialog ? dialog->memo(1)->toPlainText() == textOf(text).chopped(1) : -1;
                return int(QDialog::Rejected);
            });
            if (byKey)
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::mouseClick(memo->viewport(), Qt::LeftButton);
            EXPECT_EQ(opened, 1);
        }
    }
}

// The pieces in the order the memos show them, trimmed, the empty memos left
// out, each closed by "|".
TEST_F(OparrafosEditorTest, AcceptWritesTheFilledMemosAsPieces)
{
    struct Case
    {
        QList<std::pair<int, QString>> memos;
        QString text;
    };
    const Case cases[] = {
        {{{2, "a"}, {5, "b"}}, "a|b|"},
        {{{1, "  spaced words \t"}, {3, " \n\r "}, {10, "last"}}, "spaced words|last|"},
        {{{4, "line one\nline two"}, {6, "Ñandú #}@ 😀 <b>x</b> & y"}},
         "line one\nline two|Ñandú #}@ 😀 <b>x</b> & y|"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        setTexts("old|", "keep|");
        shell::ProjectSaved = 1;
        runDialog(1, [&](activities::TTextosParraW &dialog) {
            dialog.memo(1)->clear();
            for (const auto &[n, piece] : c.memos)
                dialog.memo(n)->setPlainText(piece);
            return true;
        });
        EXPECT_EQ(textOf(1), c.text);
        EXPECT_EQ(textOf(2), "keep|");
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_F(OparrafosEditorTest, OpeningShowsEachPieceAsItStandsInItsMemo)
{
    // Eleven pieces and a tail: the dialog shows ten, the rest is not lost
    // until the author accepts.
    const QString eleven = " one |two\nlines|3|4|5|6|7|8|9|10|11|tail";
    setTexts("", eleven);
    QStringList shown;
    runDialog(2, [&](activities::TTextosParraW &dialog) {
        for (int n = 1; n <= 10; ++n)
            shown << dialog.memo(n)->toPlainText();
        return false;
    });
    EXPECT_EQ(shown, (QStringList{" one ", "two\nlines", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(textOf(2), eleven);
    runDialog(2, [](activities::TTextosParraW &) { return true; });
    EXPECT_EQ(textOf(2), "one|two\nlines|3|4|5|6|7|8|9|10|");
}

// The focused piece moves and the focus goes with it; at either end nothing
// moves.
TEST_F(OparrafosEditorTest, MovesCarryTheFocusedPiece)
{
    struct Case
    {
        int focused;
        QString moves; // "d" down, "u" up
        QStringList pieces;
        int focusAfter;
    };
    const QStringList start = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const Case cases[] = {
        {4, "d", {"1", "2", "3", "5", "4", "6", "7", "8", "9", "10"}, 5},
        {4, "dd", {"1", "2", "3", "5", "6", "4", "7", "8", "9", "10"}, 6},
        {4, "uuuuu", {"4", "1", "2", "3", "5", "6", "7", "8", "9", "10"}, 1},
        {10, "d", start, 10},
        {1, "u", start, 1},
        {9, "d", {"1", "2", "3", "4", "5", "6", "7", "8", "10", "9"}, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focused);
        SCOPED_TRACE(c.moves.toStdString());
        setTexts(start.join('|') + '|');
        runDialog(1, [&](activities::TTextosParraW &dialog) {
            dialog.focusMemo(c.focused);
            for (const QChar move : c.moves) {
                auto *button = dialog.find<QAbstractButton>(
                    move == QLatin1Char('d') ? "SpeedButton1" : "SpeedButton2");
                EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
                button->click();
            }
            EXPECT_EQ(dialog.focusedMemo(), c.focusAfter);
            return true;
        });
        EXPECT_EQ(textOf(1), c.pieces.join('|') + '|');
    }
}

// A cancelled dialog changes nothing, whatever was moved or typed in it; an
// accept that writes the text as it was changes nothing either.
TEST_F(OparrafosEditorTest, ADialogThatChangesNothingLeavesTheProjectSaved)
{
    const std::pair<const char *, bool> answers[] = {{"cancelled", false}, {"accepted", true}};
    for (const auto &[answer, accept] : answers) {
        SCOPED_TRACE(answer);
        setTexts("a|b|c|");
        shell::ProjectSaved = 1;
        runDialog(1, [accept](activities::TTextosParraW &dialog) {
            if (!accept) {
                dialog.focusMemo(1);
                dialog.SpeedButton1Click();
                dialog.memo(3)->setPlainText("changed");
            }
            return accept;
        });
        EXPECT_EQ(textOf(1), "a|b|c|");
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

// A "|" inside a piece would cut it in two: it is refused with a message, the
// dialog stays open on that piece and the text is left as it was.
TEST_F(OparrafosEditorTest, ASeparatorInAPieceIsRefused)
{
    setTexts("a|b|");
    bool stayedOpen = false;
    int focused = 0;
    runDialog(1, [&](activities::TTextosParraW &dialog) {
        dialog.memo(2)->setPlainText("left | right");
        dialog.PalabraAceptarClick();
        stayedOpen = !dialog.closeResult().has_value();
        focused = dialog.focusedMemo();
        return false;
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focused, 2);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("ParrafosBarra"))});
    EXPECT_EQ(textOf(1), "a|b|");
}

// The editor's commands cannot reach the dialog from a list or a button, so
// it is read here: in the languages with the widest texts every caption is
// the language's own and nothing is cut or drawn over something else.
TEST_F(OparrafosEditorTest, TheDialogIsReadable)
{
    for (const char *letter : {"I", "G", "R"}) {
        SCOPED_TRACE(letter);
        shell::ChooseLanguage(QString::fromLatin1(letter));
        QStringList faults;
        runDialog(1, [&](activities::TTextosParraW &dialog) {
            dialog.window()->setWindowModality(Qt::NonModal);
            dialog.window()->show();
            testsupport::SettleLayouts();
            faults = testsupport::CaptionFaults(dialog.window(), &dialog) +
                     testsupport::LayoutFaults(dialog.window());
            dialog.window()->hide();
            return false;
        });
        EXPECT_EQ(faults.join('\n'), QString());
    }
    shell::ChooseLanguage(QStringLiteral("I"));
}

} // namespace
