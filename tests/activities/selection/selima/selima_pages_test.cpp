// Publishes the images-and-sounds pages the browser tests play into the web
// pages folder, built as a new author builds them through the two dialogs,
// saved and opened again unchanged:
//   "cards": card 1 the word "sol", card 2 a picture with alt "moon", card 3
//     an ogg only; question 1 (a 300 x 200 picture with information) offers
//     cards 1 and 2 (1 right), question 2 (an mp3) offers 1-3 (2 and 3
//     right); grid order, 3 points a right answer, 1 taken a wrong one;
//     border styles "dotted" selected and "double" not;
//   "limit": the same, one wrong answer allowed;
//   "time1", "time2": 10 seconds, then time option 1 or 2;
//   "random2": "cards" in random order; "random3": the same with a question 3
//     that offers cards 1-3 (2 right);
//   "gaps": cards 1 "a<b & c" and 3 "three" (picture, ogg), card 2 used then
//     deleted; questions 1-4 in grid order, question 4 picture only at first;
//     also as the SCORM package "gapsscorm.zip", unpacked;
//   "scorm.zip" / "moodle.zip": "limit", unpacked.
#include "shell/field_caption.h"
#include "activities/selection/selima/selima_page.h"
#include "selima_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QSpinBox>

using namespace selimatest;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("selima/");

class SelImaPagesTest : public SelImaFixture
{
protected:
    void SetUp() override
    {
        SelImaFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        check("EComenzar", false);
        check("PanelIntentos", true);
        check("PanelPuntuacion", true);
        setValue("MaxIntentos", 5);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 3);
        setValue("quitaPun", 1);
        choose("aleatorio", 1);
        part<QComboBox>("borderSele")->setCurrentIndex(1);   // dotted
        part<QComboBox>("borderNormal")->setCurrentIndex(2); // double
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Choose");
    }

    // The cards and questions of "cards", the pictures picked through the dialogs.
    void buildCards()
    {
        editor().show();
        ASSERT_TRUE(addCard(1, {"sol"}));
        testsupport::RunDialog<TPonSelImaW>(
            [&] {
                cards().setCurrentCell(2, 0);
                editor().PanelPalabrasDblClick();
            },
            [&](TPonSelImaW &dialog) {
                scriptedDialogs().answerFiles({picture("pics/my moon.png", 120, 80, Qt::yellow),
                                               picture("pics/other.png", 10, 10)},
                                              "AbreJPGpngMulti");
                dialog.bDIma1Click();
                dialog.TxtAlt1()->setPlainText("moon");
                dialog.PalabraAceptarClick();
            });
        ASSERT_TRUE(addCard(3, {{}, {}, {}, sound("three.ogg", 660)}));
        const QString questionPicture = picture("pics/question.png", 300, 200, Qt::blue);
        ASSERT_EQ(addQuestion(1,
                              {"Which one shines?",
                               {{1, true, false, false, true}, {2, false, true, false, false}},
                               {},
                               {},
                               {},
                               "a blue box",
                               "Look <b>closely</b> & think"},
                              [&](TPonSelImaPreguntasW &dialog) {
                                  scriptedDialogs().answerFile(questionPicture, "AbreJpgPng");
                                  dialog.bDIma1Click();
                                  EXPECT_EQ(dialog.Detalles()->text(), "300 X 200 px");
                              }),
                  1);
        ASSERT_EQ(addQuestion(2, {"Which are not words?",
                                  {{1, true, false, false, false},
                                   {2, false, true, false, true},
                                   {3, false, false, true, true}},
                                  {},
                                  sound("question.mp3", 550)}),
                  2);
    }

    void saveAndReopen(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name + ".plx";
        scriptedDialogs().answerFile(path, "Gravar");
        si::SaveProjectMedia(*m_editor, QString());
        ASSERT_TRUE(reopenWithSameValues(path, {"PanelPalabras", "Preguntas"}));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    }

    void publish(const QString &name)
    {
        scriptedDialogs().clearAsked();
        setText("Iniciais", name);
        EXPECT_TRUE(si::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(si::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
    void refused(const QString &why, const QString &error)
    {
        SCOPED_TRACE(why.toStdString());
        scriptedDialogs().clearAsked();
        setText("Iniciais", "never");
        EXPECT_FALSE(si::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(error));
        EXPECT_FALSE(QFile::exists(Pages + "never"));
    }
    QByteArray published(const QString &path) { return testsupport::readAll(Pages + path); }
};

TEST_F(SelImaPagesTest, CardsBuiltSavedReopenedAndPublished)
{
    buildCards();
    // The picked picture is a copy of the first file chosen only.
    EXPECT_EQ(shell::FileNamePart(cards().cell(si::AnsPicture, 2)), "0_my_moon.png");
    saveAndReopen("cards");
    EXPECT_EQ(shell::ProjectSaved, 1);
    publish("cards");
    const QString media = Pages + "cards/cards_resources/media/";
    for (const char *name :
         {"0_my_moon.png", "three.ogg", "question.mp3", "question.png", "sound.png"})
        EXPECT_TRUE(QFile::exists(media + name)) << name;
    for (const char *name :
         {"cards/cards.htm", "cards/cards_resources/js/plexonSelImaCFG.js",
          "cards/cards_resources/js/plexonSelIma.js", "cards/cards_resources/css/plexonSelIma.css"})
        testsupport::ExpectGolden(QFileInfo(name).fileName(), published(name));

    // Publishing again over the same folder gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "cards/");
    scriptedDialogs().answerYes();
    publish("cards");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "cards/"), first);

    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 1);
    publish("limit");
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip",
                        Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
    check("PanelIntentosRematar", false);
    setValue("MaxIntentos", 5);
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    for (const int option : {1, 2}) {
        choose("PanelOpcionTempo", option);
        publish(QStringLiteral("time%1").arg(option));
    }
    check("PanelTempo", false);
    choose("aleatorio", 0);
    publish("random2");
    ASSERT_EQ(addQuestion(3, {"Which is the moon?",
                              {{1, true, false, false, false},
                               {2, false, true, false, true},
                               {3, false, false, true, false}}}),
              3);
    publish("random3");
}

TEST_F(SelImaPagesTest, GapsInTheGridsNeverShiftWhatTheLearnerSees)
{
    editor().show();
    ASSERT_TRUE(addCard(1, {"a<b & c"}));
    ASSERT_TRUE(addCard(2, {"gone", {}, file("gone.mp3", "ID3")}));
    ASSERT_TRUE(addCard(
        3,
        {"three", picture("pics/three.png", 40, 40, Qt::red), {}, sound("three.ogg", 660), "red"}));
    addQuestion(1,
                {"Is 1 < 2 & 3?", {{1, true, false, false, true}, {2, true, false, false, false}}});
    addQuestion(2, {"Three?",
                    {{2, true, false, false, false}, {3, true, true, true, true}},
                    {},
                    {},
                    sound("q2.ogg", 500)});
    addQuestion(3, {"Sol?", {{1, true, false, false, false}, {3, true, false, false, true}}});
    cards().setCurrentCell(2, 0);
    editor().PalabraBorrar1Click();
    // A question row that holds only a picture offers nothing.
    questions().setCell(si::QPicture, 4, picture("pics/lone.png", 20, 20));
    refused("a question offering no card",
            shell::UiText("MPreguntaSenCartas") + QStringLiteral(" 4"));
    // Given a card, it is a question like the others.
    addQuestion(4, {"Lone?", {{3, false, true, false, true}}, questions().cell(si::QPicture, 4)});
    publish("gaps");
    publishPackage("scorm", Pages + "gapsscorm.zip");
    testsupport::unpack(Pages + "gapsscorm.zip", Pages + "gapsscorm/");
    const QString settings =
        QString::fromUtf8(published("gaps/gaps_resources/js/plexonSelImaCFG.js"));
    // Two cards, numbered 1 and 2; four questions; card 2's sound is not copied.
    EXPECT_TRUE(settings.contains("var successes=0; successesMax=4;")) << qPrintable(settings);
    EXPECT_TRUE(settings.contains("var actorder=[1,2,3,4];"));
    EXPECT_FALSE(QFile::exists(Pages + "gaps/gaps_resources/media/gone.mp3"));
    const QString html = QString::fromUtf8(published("gaps/gaps.htm"));
    EXPECT_TRUE(html.contains("<audio id=\"auQ2\">"));
    EXPECT_TRUE(html.contains("<audio id=\"auSel2\">"));
    EXPECT_FALSE(html.contains("auSel3"));
}

// As a new user would: 8 cards (words, pictures, sounds) and 6 questions
// (pictures on two, sounds on two, information on one) built through the
// dialogs, card 8 deleted after use, saved, reopened unchanged and published
// as a folder ("tour") and as a SCORM package ("tourscorm.zip", unpacked). The right cards of each
// question, in play order, go beside the pages as "tour.json" for the browser test.
TEST_F(SelImaPagesTest, ANewUsersActivityFromDialogsToPackages)
{
    editor().show();
    const QStringList words = {"gato", "can", "vaca", "porco", "galo", "pato", "ovella", "cabra"};
    for (int k = 1; k <= 8; ++k) {
        Card card{words[k - 1]};
        if (k % 3 == 0)
            card.picture =
                picture(QStringLiteral("tour/%1.png").arg(words[k - 1]), 60, 40, Qt::green);
        if (k % 2 == 0)
            card.ogg = sound(QStringLiteral("tour/%1.ogg").arg(words[k - 1]), 300 + 40 * k);
        ASSERT_TRUE(addCard(k, card)) << k;
    }
    const QList<Question> tour = {
        {"Which says miau?",
         {{1, true, false, false, true}, {2, true, false, false, false}},
         picture("tour/q1.png", 300, 200, Qt::gray),
         {},
         {},
         "a cat",
         "Cats purr & sleep"},
        {"Which barks?",
         {{2, true, false, true, true}, {3, true, true, false, false}},
         {},
         {},
         sound("tour/q2.ogg", 420)},
        {"Farm birds?",
         {{5, true, false, false, true},
          {6, true, false, true, true},
          {7, true, false, false, false}}},
        {"Gives milk?",
         {{3, false, true, false, true},
          {4, true, false, true, false},
          {8, true, false, false, false}},
         picture("tour/q4.png", 120, 80, Qt::white),
         sound("tour/q4.mp3", 480)},
        {"Has wool?", {{7, true, false, false, true}, {1, true, false, false, false}}},
        {"Climbs rocks?", {{8, true, false, false, true}, {6, true, true, true, true}}},
    };
    for (int q = 0; q < tour.size(); ++q)
        ASSERT_EQ(addQuestion(q + 1, tour[q]), q + 1);
    // Card 8 deleted after use: question 6 keeps card 6 alone.
    cards().setCurrentCell(8, 0);
    editor().PalabraBorrar1Click();
    const QStringList right = {"1", "2", "5 6", "3", "7", "6"};
    saveAndReopen("tour");
    EXPECT_EQ(shell::ProjectSaved, 1);
    check("PanelIntentosRematar", false);
    publish("tour");
    publishPackage("scorm", Pages + "tourscorm.zip");
    testsupport::unpack(Pages + "tourscorm.zip", Pages + "tourscorm/");
    QFile oracle(Pages + "tour.json");
    ASSERT_TRUE(oracle.open(QIODevice::WriteOnly));
    oracle.write(("[[" + right.join("],[").replace(" ", ",") + "]]").toUtf8());
}

TEST_F(SelImaPagesTest, FilesOfOneNameFromTwoFoldersStayTwoFilesInThePage)
{
    editor().show();
    ASSERT_TRUE(addCard(1, {{}, picture("a/same.png", 20, 10)}));
    ASSERT_TRUE(addCard(2, {{}, picture("b/same.png", 30, 10)}));
    addQuestion(1, {"q", {{1, false, true, false, true}, {2, false, true, false, false}}});
    publish("same");
    const QString media = Pages + "same/same_resources/media/";
    EXPECT_EQ(QImage(media + "same.png").width(), 20);
    EXPECT_EQ(QImage(media + "same-2.png").width(), 30);
    const QString settings =
        QString::fromUtf8(published("same/same_resources/js/plexonSelImaCFG.js"));
    EXPECT_TRUE(settings.contains("\"same.png\"") && settings.contains("\"same-2.png\""));
}

TEST_F(SelImaPagesTest, NothingToPlayIsRefused)
{
    editor().show();
    // Each refusal names the grid it flashes.
    refused("no card", shell::EmptyFieldMessage(m_editor->find<QWidget>("PanelPalabras")));
    ASSERT_TRUE(addCard(5, {"five"}));
    refused("no question", shell::EmptyFieldMessage(m_editor->find<QWidget>("Preguntas")));
    // An unreadable question picture ends in the error box, nothing written.
    addQuestion(1, {"q", {{5, true, false, false, true}}});
    questions().setCell(si::QPicture, 1, file("broken.png", "not a picture"));
    scriptedDialogs().clearAsked();
    setText("Iniciais", "never");
    EXPECT_FALSE(si::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_FALSE(QFile::exists(Pages + "never"));
}

} // namespace
