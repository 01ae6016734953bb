// Publishes the select-words pages the browser tests play into the web pages
// folder. Their sentences and kinds are the browser tests' oracle:
//   "kinds": "El gato come pescado." / "El perro come carne.", kind 1
//     "Nombres" (gato, pescado, perro, carne) in black on #FF8000, kind 2
//     "Verbos" (come) in white on #0000FF; 2 points, 1 taken a wrong check;
//   "clean": "Voy a casa. ¿Dónde está el gato? Uso c++ hoy.", kind 1 "Cosas"
//     (casa, gato, c++), kind 2 "Verbos" (Voy, está, Uso);
//   "limit": "kinds" with one attempt and the limit on;
//   "time2": "kinds" with 10 seconds and the solution shown at the time-out;
//   "newuser": 40 words on three lines, "n1".."n8", "v1".."v8", "a1".."a8"
//     sorted into "Nouns", "Verbs" and "Adjectives" among 16 words "x1"..,
//     built through the dialog, saved and reopened;
//   "scorm.zip" / "moodle.zip": "kinds" with one attempt and the limit on,
//     unpacked; the SCORM package with a 60 s time limit, a start button and
//     the return visit of a passed learner showing the success message.
#include "../selection_fixture.h"
#include "activities/selection/selpal/selpal_dialog.h"
#include "activities/selection/selpal/selpal_editor.h"
#include "activities/selection/selpal/selpal_page.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace sp = activities::selpal;
using activities::TPonSelPalW;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("selpal/");

struct PageKindInput
{
    QString name;
    QStringList words;
};

using Base = selectiontest::SelectionFixture<activities::TASelPalW, TPonSelPalW>;

class SelPalPagesTest : public Base
{
protected:
    SelPalPagesTest()
        : Base("SELPAL")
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
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Mark the words");
    }
    void enter(const QString &sentence, const QList<PageKindInput> &kinds,
               const std::function<void(TPonSelPalW &)> &more = {})
    {
        ASSERT_TRUE(runDialog(
            [&](TPonSelPalW &dialog) {
                dialog.Frase()->setPlainText(sentence);
                for (int k = 0; k < kinds.size(); ++k) {
                    dialog.name(k + 1)->setText(kinds[k].name);
                    for (int n = 1; n <= sp::WordsPerKind; ++n)
                        dialog.word(k + 1, n)->setText(kinds[k].words.value(n - 1));
                }
                if (more)
                    more(dialog);
                dialog.PalabraAceptarClick();
                EXPECT_TRUE(dialog.closeResult().has_value());
            },
            [&] { editor().FraseDblClick(); }));
    }
    void enterKinds()
    {
        enter("El gato come pescado.\nEl perro come carne.",
              {{"Nombres", {"gato", "pescado", "perro", "carne"}}, {"Verbos", {"come"}}},
              [](TPonSelPalW &dialog) {
                  dialog.background(2)->setButtonColor(shell::RgbToColor(0, 0, 255));
                  dialog.textColour(2)->setButtonColor(shell::RgbToColor(255, 255, 255));
              });
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(sp::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(sp::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(SelPalPagesTest, SelectWordsPages)
{
    enterKinds();
    publish("kinds");
    // Publishing again over the same folder gives the same files.
    const auto first = testsupport::fileBytesBelow(Pages + "kinds/");
    scriptedDialogs().answerYes();
    publish("kinds");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "kinds/"), first);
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

TEST_F(SelPalPagesTest, CleanedWordsPage)
{
    enter("Voy a casa. ¿Dónde está el gato? Uso c++ hoy.",
          {{"Cosas", {"casa", "gato", "c++"}}, {"Verbos", {"Voy", "está", "Uso"}}});
    publish("clean");
}

TEST_F(SelPalPagesTest, ANewUsersFortyWordsThroughTheDialogSavedAndReopened)
{
    QStringList sentence;
    QList<PageKindInput> kinds{{"Nouns", {}}, {"Verbs", {}}, {"Adjectives", {}}};
    for (int k = 1; k <= 8; ++k) {
        const QString n = QString::number(k);
        sentence << "n" + n << "x" + n << "v" + n << "a" + n << "x" + QString::number(k + 8);
        kinds[0].words << "n" + n;
        kinds[1].words << "v" + n;
        kinds[2].words << "a" + n;
    }
    ASSERT_EQ(sentence.size(), 40);
    const QString text = sentence.mid(0, 15).join(' ') + "\n" + sentence.mid(15, 15).join(' ') +
                         "\n" + sentence.mid(30).join(' ');
    enter(text, kinds);
    saveAndReopen("newuser");
    EXPECT_EQ(editor().Frase()->toPlainText(), text);
    EXPECT_EQ(sp::ListedWords(*m_editor).size(), 24);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    part<QCheckBox>("EComenzar")->setChecked(false);
    publish("newuser");
}

TEST_F(SelPalPagesTest, PackagesUnpacked)
{
    enterKinds();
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

TEST_F(SelPalPagesTest, PagesThatCouldNeverBeFinishedAreRefused)
{
    struct Case
    {
        const char *why;
        QList<PageKindInput> kinds;
        int pageBackground; // -1: the design colour
        QString error;
    };
    const Case cases[] = {
        {"no named kind", {}, -1, shell::UiText("SenContido")},
        {"a named kind without words", {{"", {}}, {"Verbos", {}}}, -1, shell::UiText("SenContido")},
        {"a kind on the page's background", {{"Nombres", {"gato"}}}, shell::HtmlToColor("#FF8000"),
         shell::UiText("MCorFondo") + " 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        enter("El gato come", c.kinds);
        if (c.pageBackground >= 0)
            part<formkit::ColorButton>("FondoMostra")->setButtonColor(c.pageBackground);
        scriptedDialogs().clearAsked();
        setText("Iniciais", "never");
        EXPECT_FALSE(sp::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(c.error));
        EXPECT_FALSE(QFile::exists(Pages + "never"));
    }
}

} // namespace
