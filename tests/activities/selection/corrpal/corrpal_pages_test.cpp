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
//   "full": 97 words on four lines (100 tokens, as many as a page shows),
//     "w1".."w97" with the line breaks before 26, 51 and 76, the last word
//     wrong ("w97" -> "W97"), built through the dialog;
//   "scorm.zip" / "moodle.zip": "words" with one attempt and the limit on,
//     unpacked; the SCORM package with a 60 s time limit, a start button and
//     the return visit of a passed learner showing the success message.
#include "../selection_fixture.h"
#include "activities/selection/corrpal/corrpal_dialog.h"
#include "activities/selection/corrpal/corrpal_editor.h"
#include "activities/selection/corrpal/corrpal_page.h"
#include "shell/language.h"
#include "shell/one_line_text.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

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

TEST_F(CorrPalPagesTest, TheLongestSentenceAPageShowsThroughTheDialog)
{
    enter(selectiontest::NumberedWords(97, {26, 51, 76}), {{96, "W97"}});
    publish("full");
}

// A project made elsewhere may hold a sentence the dialog refuses, or a word
// list that does not match its sentence. Publishing refuses a sentence whose
// page would lose words; otherwise the page shows a span for every word its
// settings ask for, and no more.
TEST_F(CorrPalPagesTest, APageShowsEveryWordItsSettingsList)
{
    const QString tooMany = " " + shell::UiText("MPalabras");
    struct Case
    {
        const char *why;
        QString sentence;
        QStringList words; // rows 1, 2 ... of the word list; the first is wrong
        QString error;     // empty: published
        QStringList shown = {};
    };
    QStringList numbered;
    for (int k = 1; k <= 100; ++k)
        numbered << QStringLiteral("w%1").arg(k);
    const Case cases[] = {
        {"99 words on four lines: 102 tokens", selectiontest::NumberedWords(99, {26, 51, 76}),
         numbered.mid(0, 99), "102" + tooMany},
        {"100 words on one line", selectiontest::NumberedWords(100), numbered, "100" + tooMany},
        {"97 words on four lines: 100 tokens", selectiontest::NumberedWords(97, {26, 51, 76}),
         numbered.mid(0, 97), "", numbered.mid(0, 97)},
        {"a gap in the word list", "Teh cat sat", {"Teh", "", "sat"}, "", {"Teh", "sat"}},
        // The rows after the sentence's tokens take the words it lacks.
        {"more words listed than the sentence has", "Teh cat", {"Teh", "cat", "mat"}, "",
         {"Teh", "cat", "mat"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        formkit::StringGrid &words = *editor().Grupo1();
        for (int row = 1; row < cp::ListRows; ++row) {
            words.setCell(cp::ColWord, row, row <= c.words.size() ? c.words[row - 1] : QString());
            words.setCell(cp::ColRight, row, row == 1 ? QStringLiteral("The") : QString());
        }
        part<QPlainTextEdit>("FraseGarda")->setPlainText(shell::LinesToOneLine(c.sentence));
        saveAndReopen("elsewhere");
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        part<QCheckBox>("EComenzar")->setChecked(false);
        setText("Iniciais", "elsewhere");
        scriptedDialogs().clearAsked();
        QDir(Pages + "elsewhere").removeRecursively();
        const bool published = cp::GeneratePages(*m_editor, shell::PublishMode::Folder);
        const QString folder = Pages + "elsewhere/";
        if (!c.error.isEmpty()) {
            EXPECT_FALSE(published);
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(c.error));
            EXPECT_TRUE(part<formkit::Shape>("Chivato")->isVisibleTo(m_editor));
            EXPECT_FALSE(QFile::exists(folder));
            continue;
        }
        ASSERT_TRUE(published);
        // The spans in page order, and the words the settings script encodes.
        const QString page = QString::fromUtf8(testsupport::readFile(folder + "elsewhere.htm"));
        QStringList ids, shown;
        const QRegularExpression span(R"re(<span id="(w\d+)"[^>]*>([^<]*)</span>)re");
        for (auto it = span.globalMatch(page); it.hasNext();) {
            const auto match = it.next();
            ids << match.captured(1);
            shown << match.captured(2);
        }
        EXPECT_EQ(shown, c.shown);
        QStringList numbers;
        for (int i = 0; i < c.shown.size(); ++i)
            numbers << QStringLiteral("w%1").arg(i);
        EXPECT_EQ(ids, numbers);
        const QString settings = QString::fromUtf8(
            testsupport::readFile(folder + "elsewhere_resources/js/plexonCorrPalCFG.js"));
        const auto listed = QRegularExpression(R"(testV\s*=\s*\[([^\]]*)\])").match(settings);
        ASSERT_TRUE(listed.hasMatch());
        EXPECT_EQ(listed.captured(1).split(',').size(), c.shown.size());
    }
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
