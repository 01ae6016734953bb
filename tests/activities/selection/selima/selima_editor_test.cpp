// The images-and-sounds editor and its two dialogs driven as an author drives
// them: what the dialogs write into the three grids, the unlinking of deleted
// cards, the renumbering of the links when questions are deleted or moved,
// the right card marked by its picture in Spanish, and a project saved and
// opened again.

#include "formkit/component_values.h"
#include "formkit/guard.h"
#include "selima_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/dialog_commands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace selimatest;
using testsupport::scriptedDialogs;

namespace {

class SelImaEditorTest : public SelImaFixture
{
protected:
    // Cards 1 to n with a word each.
    void wordCards(int n)
    {
        for (int k = 1; k <= n; ++k)
            ASSERT_TRUE(addCard(k, {QStringLiteral("w%1").arg(k)}));
    }
    // Questions in rows 1 to n, question r offering card r (right).
    void simpleQuestions(int n)
    {
        for (int r = 1; r <= n; ++r)
            ASSERT_EQ(
                addQuestion(r, {QStringLiteral("q%1").arg(r), {{r, true, false, false, true}}}), r);
    }
    QStringList questionTexts()
    {
        QStringList texts;
        for (int row = 1; row <= si::QuestionSlots; ++row)
            texts << questions().cell(si::QText, row);
        while (!texts.isEmpty() && texts.last().isEmpty())
            texts.removeLast();
        return texts;
    }
};

TEST_F(SelImaEditorTest, TheQuestionDialogWritesTheListsAndOneLinkPerOfferedCard)
{
    wordCards(7);
    ASSERT_EQ(addQuestion(1, {"Which?",
                              {{2, true, false, false, false}, {7, true, false, false, true}},
                              {},
                              {},
                              {},
                              "red\nball",
                              "  first\nsecond  "}),
              1);
    EXPECT_EQ(questions().cell(si::QOffered, 1), "2 - 7 - ");
    EXPECT_EQ(questions().cell(si::QRight, 1), "7 - ");
    EXPECT_EQ(questions().cell(si::QAlt, 1), "red ball");
    EXPECT_EQ(questions().cell(si::QInfo, 1), "first second");
    EXPECT_EQ(usedLinks(), (QStringList{"1 2 0 0 1 0", "1 7 1 0 1 0"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(SelImaEditorTest, HiddenBoxesAndTogglesFollowTheCardsContent)
{
    // Card 1 has a word and a sound, card 2 only a picture, card 3 is free.
    ASSERT_TRUE(addCard(1, {"sol", {}, {}, file("s.ogg", "OggS")}));
    ASSERT_TRUE(addCard(2, {{}, picture("moon.png", 30, 20)}));
    bool checkedAll = false;
    addQuestion(1, {"q", {}}, [&](TPonSelImaPreguntasW &dialog) {
        EXPECT_FALSE(dialog.cTxt(1)->isHidden());
        EXPECT_TRUE(dialog.cIma(1)->isHidden());
        EXPECT_FALSE(dialog.cAudio(1)->isHidden());
        EXPECT_TRUE(dialog.cTxt(2)->isHidden());
        EXPECT_FALSE(dialog.cIma(2)->isHidden());
        EXPECT_TRUE(dialog.find<QGroupBox>("Ensena3")->isHidden());
        // engade13 copies card 1's ticks everywhere, hidden boxes included;
        // only the visible ones are stored.
        dialog.cTxt(1)->setChecked(true);
        dialog.cIma(1)->setChecked(true);
        dialog.engade13Click();
        EXPECT_TRUE(dialog.cTxt(3)->isChecked());
        // Unticking the last box of a right card makes it wrong; its toggle stays usable.
        dialog.correctoClick(2);
        ASSERT_TRUE(dialog.isRight(2));
        dialog.cTxt(2)->setChecked(false);
        dialog.cIma(2)->setChecked(false);
        EXPECT_FALSE(dialog.isRight(2));
        EXPECT_TRUE(dialog.correcto(2)->isEnabled());
        dialog.cIma(2)->setChecked(true);
        EXPECT_FALSE(dialog.isRight(2));
        checkedAll = true;
    });
    ASSERT_TRUE(checkedAll);
    EXPECT_EQ(usedLinks(), (QStringList{"1 1 0 0 1 0", "1 2 0 1 0 0"}));
    EXPECT_EQ(questions().cell(si::QOffered, 1), "1 - 2 - ");
}

// A Spanish teacher reads the two parts headed by what they hold, and marks the right card of a
// question with its toggle or a click on its picture, whether or not she ticked what it shows
// first: a card marked right that showed nothing is shown with all it has.
TEST_F(SelImaEditorTest, ASpanishTeacherReadsThePartsAndMarksTheRightCardByItsPicture)
{
    shell::ChooseLanguage(QStringLiteral("C"));
    newEditor();
    m_editor->show();
    EXPECT_EQ(part<QLabel>("OrdenaC")->text(), "Tarjetas: imágenes, textos y sonidos");
    EXPECT_EQ(part<QLabel>("LabelGeo1")->text(),
              "Preguntas: las tarjetas que muestra cada una y las correctas");
    ASSERT_TRUE(addCard(1, {"sol", picture("sun.png", 30, 20)}));
    ASSERT_TRUE(addCard(2, {"luna", picture("moon.png", 30, 20), file("l.mp3", "ID3")}));
    ASSERT_TRUE(addCard(3, {"estrella"}));
    EXPECT_EQ(questions().cell(si::QOffered, 0), "Tarjetas mostradas");
    const auto clickPicture = [](TPonSelImaPreguntasW &dialog, int k) {
        auto *picture = dialog.find<QWidget>(QStringLiteral("Image%1").arg(k));
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    };
    addQuestion(1, {"¿Qué sale de noche?", {}}, [&](TPonSelImaPreguntasW &dialog) {
        dialog.window()->show();
        EXPECT_EQ(dialog.find<QGroupBox>("Ensena1")->title(), "Mostrar");
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(dialog.correcto(k)->isEnabled()) << k;
        // Card 2 by its picture: shown with its text, picture and sound, and right.
        clickPicture(dialog, 2);
        EXPECT_TRUE(dialog.isRight(2));
        EXPECT_TRUE(dialog.cTxt(2)->isChecked() && dialog.cIma(2)->isChecked() &&
                    dialog.cAudio(2)->isChecked());
        // Card 3 by its toggle, card 1 by its picture twice: shown, and wrong again.
        dialog.correcto(3)->click();
        clickPicture(dialog, 1);
        clickPicture(dialog, 1);
        EXPECT_FALSE(dialog.isRight(1));
        EXPECT_TRUE(dialog.cIma(1)->isChecked());
    });
    EXPECT_EQ(questions().cell(si::QOffered, 1), "1 - 2 - 3 - ");
    EXPECT_EQ(questions().cell(si::QRight, 1), "2 - 3 - ");
    EXPECT_EQ(usedLinks(), (QStringList{"1 1 0 1 1 0", "1 2 1 1 1 1", "1 3 1 0 1 0"}));
    // A picture picked with the card's button reads as the file she chose, not as the copy the
    // program keeps of it.
    const QString cat = picture("fotos/cat.png", 30, 20);
    ASSERT_TRUE(testsupport::RunDialog<TPonSelImaW>(
        [&] { testsupport::DoubleClickCell(cards(), 4, 0); },
        [&](TPonSelImaW &dialog) {
            dialog.DPal1()->setText("gato");
            scriptedDialogs().answerFiles({cat}, "AbreJPGpngMulti");
            dialog.bDIma1Click();
            dialog.PalabraAceptarClick();
        }));
    EXPECT_EQ(shell::FileNamePart(cards().cell(si::AnsPicture, 4)), "0_cat.png");
    EXPECT_EQ(cards().shownCell(si::AnsPicture, 4), "cat.png");

    // Another language chosen now: the headings made in Spanish speak it.
    shell::ChooseLanguage(QStringLiteral("I"));
    EXPECT_EQ(cards().cell(si::AnsText, 0), "Text");
    EXPECT_EQ(cards().cell(si::AnsPicture, 0), "Picture");
    EXPECT_EQ(questions().cell(si::QText, 0), "Question");
    EXPECT_EQ(questions().cell(si::QOffered, 0), "Cards shown");
    EXPECT_EQ(questions().cell(si::QRight, 0), "Right");
}

TEST_F(SelImaEditorTest, ReacceptedQuestionMovesItsLinksBehindTheOthersAndReopensWithThem)
{
    wordCards(5);
    simpleQuestions(5);
    // Question 3 opened again shows its choices, and its rows go last.
    bool shown = false;
    ASSERT_EQ(addQuestion(
                  3, {"q3 again", {{3, true, false, false, true}, {5, false, false, false, false}}},
                  [&](TPonSelImaPreguntasW &dialog) {
                      shown = dialog.isRight(3) && dialog.cTxt(3)->isChecked();
                  }),
              3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(usedLinks(), (QStringList{"1 1 1 0 1 0", "2 2 1 0 1 0", "4 4 1 0 1 0", "5 5 1 0 1 0",
                                        "3 3 1 0 1 0"}));
    // A selected empty row opens on the lowest empty question number; a row
    // holding only a picture counts as empty for it.
    questions().setCell(si::QPicture, 6, "only.png");
    EXPECT_EQ(addQuestion(9, {"q6", {{1, true, false, false, true}}}), 6);
}

TEST_F(SelImaEditorTest, AnswerDialogStepsAndStoresAsTheArrowsAndAcceptSay)
{
    // {row, word typed, button, stored word of the row, row selected after}
    struct Case
    {
        int row;
        QString typed;
        const char *button;
        QString stored;
        int after;
    };
    const Case cases[] = {
        {1, "one", "previous", "one", 1}, // previous on row 1 stores and stays
        {12, "last", "next", "last", 12}, // next on row 12 stores and stays
        {4, "   ", "next", "old", 4},     // blanks only: next does nothing at all
        {4, "   ", "previous", "   ", 3}, // previous stores them as typed
        {4, "", "accept", "old", 4},      // accept keeps a row whose fields are empty
        {5, "five", "next", "five", 6},
    };
    for (const Case &c : cases) {
        cards().setCell(si::AnsText, c.row, "old");
        shell::ProjectSaved = 1;
        testsupport::RunDialog<TPonSelImaW>(
            [&] { testsupport::DoubleClickCell(cards(), c.row, 0); },
            [&](TPonSelImaW &dialog) {
                EXPECT_EQ(dialog.DPal1()->text(), "old");
                dialog.DPal1()->setText(c.typed);
                if (QLatin1String(c.button) == "previous")
                    dialog.SpeedButton2Click();
                else if (QLatin1String(c.button) == "next")
                    dialog.SpeedButton3Click();
                else
                    dialog.PalabraAceptarClick();
                EXPECT_EQ(cards().currentRow(), c.after) << c.row << c.button;
                dialog.PalabraCancelarClick();
            });
        EXPECT_EQ(cards().cell(si::AnsText, c.row), c.stored) << c.row << c.button;
    }
    // The alternative text loses its line breaks with nothing between.
    ASSERT_TRUE(addCard(7, {"x", {}, {}, {}, "red\nball"}));
    EXPECT_EQ(cards().cell(si::AnsAlt, 7), "redball");
}

TEST_F(SelImaEditorTest, QuestionsShowOnceACardIsUsedAndAFreshProjectStaysSaved)
{
    editor().show();
    EXPECT_TRUE(questions().isHidden());
    // An alternative text alone makes no card.
    testsupport::RunDialog<TPonSelImaW>(
        [&] { testsupport::DoubleClickCell(cards(), 2, 0); },
        [&](TPonSelImaW &dialog) {
            dialog.TxtAlt1()->setPlainText("alt only");
            dialog.PalabraAceptarClick();
        });
    EXPECT_TRUE(cards().cell(si::AnsAlt, 2).isEmpty());
    EXPECT_TRUE(questions().isHidden());
    EXPECT_EQ(shell::ProjectSaved, 1) << "nothing was stored";
    ASSERT_TRUE(addCard(3, {{}, {}, {}, file("only.ogg", "OggS")}));
    EXPECT_FALSE(questions().isHidden());
    for (const char *button : {"PalabraBorrar", "arriba", "abaixo"})
        EXPECT_FALSE(part<QWidget>(button)->isHidden()) << button;
}

TEST_F(SelImaEditorTest, TheSelectedCardsPictureIsPreviewedOneHundredPixelsHigh)
{
    cards().setCell(si::AnsPicture, 1, picture("wide.png", 300, 200));
    cards().setCell(si::AnsText, 2, "no picture");
    cards().setCell(si::AnsPicture, 3, file("broken.png", "not a picture"));
    cards().setCurrentCell(1, 0);
    editor().PanelPalabrasClick();
    EXPECT_FALSE(editor().ImaMostra()->isHidden());
    EXPECT_EQ(editor().ImaMostra()->size(), QSize(150, 100));
    // An unreadable picture leaves the preview as it was.
    cards().setCurrentCell(3, 0);
    EXPECT_THROW(editor().PanelPalabrasClick(), formkit::Error);
    EXPECT_EQ(editor().ImaMostra()->size(), QSize(150, 100));
    cards().setCurrentCell(2, 0);
    editor().PanelPalabrasClick();
    EXPECT_TRUE(editor().ImaMostra()->isHidden());
}

TEST_F(SelImaEditorTest, DeletingACardUnlinksItWithoutTouchingCardEleven)
{
    for (const int k : {1, 2, 11})
        ASSERT_TRUE(addCard(k, {QStringLiteral("w%1").arg(k)}));
    addQuestion(1, {"q1", {{1, true, false, false, true}, {11, true, false, false, false}}});
    addQuestion(2, {"q2", {{2, true, false, false, true}, {11, true, false, false, true}}});
    cards().setCurrentCell(1, 0);
    shell::ProjectSaved = 1;
    part<QAbstractButton>("PalabraBorrar1")->click();
    EXPECT_TRUE(cards().cell(si::AnsText, 1).isEmpty());
    EXPECT_EQ(cards().cell(si::AnsNumber, 1), "1");
    EXPECT_EQ(questions().cell(si::QOffered, 1), " 11 - ");
    // The blank that ended the removed entry stays until the project is saved.
    EXPECT_EQ(questions().cell(si::QRight, 1), " ");
    EXPECT_EQ(questions().cell(si::QOffered, 2), "2 - 11 - ");
    EXPECT_EQ(usedLinks(), (QStringList{"1 11 0 0 1 0", "2 2 1 0 1 0", "2 11 1 0 1 0"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Deleting a free card does nothing.
    shell::ProjectSaved = 1;
    part<QAbstractButton>("PalabraBorrar1")->click();
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(SelImaEditorTest, DeletingAndMovingQuestionsRenumberTheirLinks)
{
    wordCards(5);
    simpleQuestions(5);
    questions().setCurrentCell(3, 0);
    click("PalabraBorrar");
    EXPECT_EQ(questionTexts(), (QStringList{"q1", "q2", "q4", "q5"}));
    EXPECT_EQ(usedLinks(),
              (QStringList{"1 1 1 0 1 0", "2 2 1 0 1 0", "3 4 1 0 1 0", "4 5 1 0 1 0"}));

    // Up from row 2 swaps questions and links 1 and 2; it is a change to save.
    shell::ProjectSaved = 1;
    questions().setCurrentCell(2, 0);
    click("arriba");
    EXPECT_EQ(questions().currentRow(), 1);
    EXPECT_EQ(questionTexts(), (QStringList{"q2", "q1", "q4", "q5"}));
    EXPECT_EQ(usedLinks(),
              (QStringList{"2 1 1 0 1 0", "1 2 1 0 1 0", "3 4 1 0 1 0", "4 5 1 0 1 0"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Up on row 1 and down onto an empty row do nothing.
    click("arriba");
    questions().setCurrentCell(4, 0);
    click("abaixo");
    EXPECT_EQ(questionTexts(), (QStringList{"q2", "q1", "q4", "q5"}));
    // Down from row 3 swaps 3 and 4.
    questions().setCurrentCell(3, 0);
    click("abaixo");
    EXPECT_EQ(questionTexts(), (QStringList{"q2", "q1", "q5", "q4"}));
    EXPECT_EQ(usedLinks(),
              (QStringList{"2 1 1 0 1 0", "1 2 1 0 1 0", "4 4 1 0 1 0", "3 5 1 0 1 0"}));

    // Row 24 never moves down into row 25.
    questions().setCell(si::QText, 24, "q24");
    questions().setCell(si::QText, 25, "q25");
    questions().setCurrentCell(24, 0);
    click("abaixo");
    EXPECT_EQ(questions().cell(si::QText, 24), "q24");
}

TEST_F(SelImaEditorTest, SavedProjectOpensWithEveryCellAndItsMediaInTheArchive)
{
    const QString sol = picture("pics/sol.png", 30, 20);
    ASSERT_TRUE(addCard(1, {"sol \"&<", sol, file("a/sol.mp3", "ID3"), {}, "the sun"}));
    ASSERT_TRUE(addCard(3, {{}, {}, {}, file("a/moon.ogg", "OggS")}));
    addQuestion(1, {"¿Qué #@}{%?",
                    {{1, true, true, false, true}, {3, false, false, true, false}},
                    picture("pics/q.png", 300, 200),
                    file("q/q.mp3", "ID3"),
                    {},
                    "a picture",
                    "Some info"});
    setText("botonSonsArquivo", picture("pics/play.png", 16, 16));
    part<QComboBox>("borderSele")->setCurrentIndex(1);
    part<formkit::SpeedButton>("aliInfoLeft")->click();
    setValue("anchoPregunta", 200);
    const QString path = m_outside.path() + "/selima.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    si::SaveProjectMedia(*m_editor, QString());
    EXPECT_EQ(
        testsupport::archiveEntries(path),
        (QStringList{"parametros.cfg", "enunciado.rtf", "#siIma#sol.png", "#siAudio#sol.mp3",
                     "#siAudio#moon.ogg", "#siAudio#q.mp3", "#siIma#q.png", "#siIma#play.png"}));
    ASSERT_TRUE(reopenWithSameValues(path, {"PanelPalabras", "Preguntas", "botonSonsArquivo"}));
    const QString unpacked = shell::ProgramFolder + "Temp/selima/";
    EXPECT_EQ(cards().cell(si::AnsText, 1), "sol \"&<");
    EXPECT_EQ(cards().cell(si::AnsPicture, 1), unpacked + "siIma/sol.png");
    EXPECT_EQ(cards().cell(si::AnsOgg, 3), unpacked + "siAudio/moon.ogg");
    EXPECT_EQ(questions().cell(si::QText, 1), "¿Qué #@}{%?");
    // The stored cells come back trimmed: the list loses its final blank.
    EXPECT_EQ(questions().cell(si::QOffered, 1), "1 - 3 -");
    EXPECT_EQ(questions().cell(si::QPicture, 1), unpacked + "siIma/q.png");
    EXPECT_EQ(usedLinks(), (QStringList{"1 1 1 1 1 0", "1 3 0 0 0 1"}));
    EXPECT_FALSE(part<formkit::SpeedButton>("aliInfoLeft")->isFlat());
    // Showing the opened project refreshes the button's preview and leaves it saved.
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(SelImaEditorTest, APickedFileIsCopiedUnderItsOwnNameAndAFailedCopyChangesNothing)
{
    const QString first = picture("a/same name.png", 20, 10);
    const QString second = picture("b/same name.png", 30, 10);
    QStringList copies;
    for (const QString &chosen : {first, second, m_outside.path() + "/missing.png"}) {
        testsupport::RunDialog<TPonSelImaW>(
            [&] { testsupport::DoubleClickCell(cards(), 1, 0); },
            [&](TPonSelImaW &dialog) {
                dialog.DIma1()->setText("kept");
                scriptedDialogs().answerFiles({chosen}, "AbreJPGpngMulti");
                try {
                    dialog.bDIma1Click();
                } catch (const formkit::Error &) {
                }
                copies << dialog.DIma1()->text();
                dialog.PalabraCancelarClick();
            });
    }
    EXPECT_EQ(shell::FileNamePart(copies[0]), "0_same_name.png");
    EXPECT_NE(copies[1], copies[0]);
    EXPECT_EQ(QImage(copies[0]).width(), 20);
    EXPECT_EQ(QImage(copies[1]).width(), 30);
    EXPECT_EQ(copies[2], "kept");
}

} // namespace
