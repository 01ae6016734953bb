// Publishes the correct-the-words pages the browser tests play into the web
// pages folder. Their sentences and right forms are the browser tests'
// oracle:
//   "words": "Teh cat  sat" / "on teh mat.", right forms "The" (word 1) and
//     "the" (word 5); 2 points, 1 taken a wrong check, no attempts limit;
//   "marked": the same with MarcadasCheck and LabelCorrecta;
//   "compare": "Paris esta sat nandu smile" with the right forms "París",
//     "está", "sat,", "Ñandú", "🙂ok", MayusMin and LabelCorrecta; "exact"
//     the same without MayusMin;
//   "limit": "words" with one attempt and the limit on;
//   "time2": "words" with 10 seconds and the solution shown at the time-out;
//   "hostile": a title "</title>x" and the words "a\"b", "c\\d", "<b>", "&amp;"
//     with the right forms "A\"B", "C\\D", "<i>", "&lt;";
//   "newuser": a 30-word sentence on three lines with 6 wrong words
//     ("w3" -> "W3", every fifth word "wN" -> "WN"), built through the dialog,
//     saved and reopened;
//   "scorm.zip" / "moodle.zip": "words" with one attempt and the limit on,
//     unpacked; the SCORM package with a 60 s time limit, a start button and
//     the return visit of a passed learner showing the success message.
#include "../selection_fixture.h"
#include "activities/selection/corrpal/corrpal_dialog.h"
#include "activities/selection/corrpal/corrpal_editor.h"
#include "activities/selection/corrpal/corrpal_page.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace cp = activities::corrpal;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("corrpal/");

using Base = selectiontest::SelectionFixture<activities::TACorrPalW, activities::TPonCorrPalW>;

class CorrPalPagesTest : public Base
{
protected:
    CorrPalPagesTest()
        : Base("CORRPAL")
    {}
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(5);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(2);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Correct the words");
        editor().Grupo1()->setCell(0, 0, shell::UiText("Texto"));
        editor().Grupo1()->setCell(1, 0, shell::UiText("Correcto"));
    }
    // The sentence and right forms through the dialog (list rows from 0).
    void enter(const QString &sentence, const QList<std::pair<int, QString>> &rights)
    {
        ASSERT_TRUE(runDialog(
            [&](activities::TPonCorrPalW &dialog) {
                dialog.Frase()->setPlainText(sentence);
                ASSERT_TRUE(dialog.ParseSentence());
                for (const auto &[row, right] : rights)
                    dialog.Lista()->setCell(1, row, right);
                dialog.PalabraAceptarClick();
            },
            [&] { editor().Grupo1DblClick(); }));
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(cp::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(cp::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(CorrPalPagesTest, CorrectTheWordsPages)
{
    enter("Teh cat  sat\non teh mat.", {{0, "The"}, {4, "the"}});
    publish("words");
    // Publishing again over the same folder gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "words/");
    scriptedDialogs().answerYes();
    publish("words");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "words/"), first);

    part<QCheckBox>("MarcadasCheck")->setChecked(true);
    part<QCheckBox>("LabelCorrecta")->setChecked(true);
    publish("marked");
    part<QCheckBox>("MarcadasCheck")->setChecked(false);
    part<QCheckBox>("LabelCorrecta")->setChecked(false);

    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    publish("limit");
    part<QCheckBox>("PanelIntentosRematar")->setChecked(false);
    part<QSpinBox>("MaxIntentos")->setValue(5);

    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("time2");
}

TEST_F(CorrPalPagesTest, ComparisonPages)
{
    enter("Paris esta sat nandu smile",
          {{0, "París"}, {1, "está"}, {2, "sat,"}, {3, "Ñandú"}, {4, "🙂ok"}});
    part<QCheckBox>("LabelCorrecta")->setChecked(true);
    part<QCheckBox>("MayusMin")->setChecked(true);
    publish("compare");
    part<QCheckBox>("MayusMin")->setChecked(false);
    publish("exact");
}

TEST_F(CorrPalPagesTest, HostileTexts)
{
    setText("EditTitulo", "</title>x");
    enter("a\"b c\\d <b> &amp;", {{0, "A\"B"}, {1, "C\\D"}, {2, "<i>"}, {3, "&lt;"}});
    publish("hostile");
}

TEST_F(CorrPalPagesTest, ANewUsersSentenceThroughTheDialogSavedAndReopened)
{
    QList<std::pair<int, QString>> rights{{2, "W3"}};
    for (int k = 5; k <= 30; k += 5)
        rights.append({k - 1, QStringLiteral("W%1").arg(k)});
    ASSERT_EQ(rights.size(), 7);
    rights.removeLast(); // six wrong words: w3, w5, w10, w15, w20, w25
    enter(selectiontest::NumberedWords(30, {11, 21}), rights);
    saveAndReopen("newuser");
    EXPECT_EQ(editor().Frase()->toPlainText(), selectiontest::NumberedWords(30, {11, 21}));
    EXPECT_EQ(cp::WordRows(*m_editor).size(), 30);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
}

TEST_F(CorrPalPagesTest, PackagesUnpacked)
{
    enter("Teh cat  sat\non teh mat.", {{0, "The"}, {4, "the"}});
    part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
    part<QSpinBox>("MaxIntentos")->setValue(1);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(60);
    part<QCheckBox>("EComenzar")->setChecked(true);
    part<formkit::RadioGroup>("FacerSiFeita")->setItemIndex(1);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

TEST_F(CorrPalPagesTest, NothingToCorrectIsRefused)
{
    enter("all right here", {});
    setText("Iniciais", "nothing");
    EXPECT_FALSE(cp::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText("SenContido")));
    EXPECT_FALSE(QFile::exists(Pages + "nothing"));
}

} // namespace
