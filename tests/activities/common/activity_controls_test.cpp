// The shared controls and handlers of the activity editors, as the word games
// build them: what each game has, with its design values, and what the
// handlers do to the form.

#include "activities/common/activity_controls.h"
#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "activities/wordgames/encrucillados/encrucillados_editor.h"
#include "activities/wordgames/sopa/sopa_editor.h"
#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/publish.h"
#include "project/form_dump.h"
#include "project/project_opener.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/modal_form.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/readability.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

using formkit::Kind;

// A value selects the options an editor is built from, its bit in Games, its name in failure
// messages and its column in the table of design values, so a fourth game would need an answer in
// each of those places.
enum class WordGame { WordSearch, Hangman, Crossword };

// Each game's editor builds the shared controls with its own options.
const activities::ActivityEditorOptions &optionsOf(WordGame game)
{
    // The crossword leaves the switch with break and is served by the return after it. That gives
    // the function a return on every path without a default label, so a compiler can still warn
    // about an enumerator that has no case.
    switch (game) {
    case WordGame::WordSearch:
        return activities::sopa::ControlOptions();
    case WordGame::Hangman:
        return activities::aforcado::ControlOptions();
    case WordGame::Crossword:
        break;
    }
    return activities::encrucillados::ControlOptions();
}

// Which games a row applies to.
enum Games : unsigned {
    // The games are separate bits, so one number can name a set of them: HC is 2 | 4 = 6 and All
    // is 1 | 2 | 4 = 7. A row holding 0 applies to none of the three.
    WS = 1,
    HG = 2,
    CW = 4,
    HC = HG | CW,
    All = WS | HG | CW,
};

constexpr WordGame games[] = {WordGame::WordSearch, WordGame::Hangman, WordGame::Crossword};

// Turns a game into its bit, to be tested against a row's mask with &. For the word search a mask
// of HC gives 6 & 1 = 0, so the row is not meant for it.
unsigned bitOf(WordGame game)
{
    return game == WordGame::WordSearch ? WS : game == WordGame::Hangman ? HG : CW;
}

const char *nameOf(WordGame game)
{
    return game == WordGame::WordSearch ? "word search"
           : game == WordGame::Hangman  ? "hangman"
                                        : "crossword";
}

// Built with the shell's own converter, so these ints compare directly with what penColor()
// returns and, written as text, with the colour the dialog reports being asked about.
const int Blue = shell::RgbToColor(0, 0, 255);
const int Green = shell::RgbToColor(0, 128, 0);
const int Red = shell::RgbToColor(255, 0, 0);
const int Orange = shell::RgbToColor(255, 128, 0);
const QString Verdana = QStringLiteral("Verdana, Geneva, sans-serif");

// Builds one editor form at a time inside a temporary program folder. The shell keeps its folder,
// language, saved flag and default output folder in globals that outlive a test, so SetUp and
// TearDown both put them into a known state.
class EditorControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its two folders.
        ASSERT_TRUE(m_program.isValid() && m_out.isValid());
        // The folder has to be set before the keys and the language are loaded, because both are
        // read from files below it. ShowingTest relies on this when it rewrites those files and
        // then repeats the two loading calls.
        shell::ProgramFolder = m_program.path();
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("G"));
        // 1 stands for a project without unsaved changes. Starting there lets a test take a later
        // 0 as proof that a handler reported a change, and an unchanged 1 as proof that a
        // cancelled dialog did not.
        shell::ProjectSaved = 1;
        shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir.clear();
    }
    void TearDown() override
    {
        // The form goes first, while the language and the folders it was built with are still in
        // place.
        m_form.reset();
        shell::SetCurrentLanguage(QString());
        // The remember button is shown or hidden by comparing the output folder with this default,
        // so a value left behind would change what the next test sees.
        shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir.clear();
        shell::ProjectSaved = 1;
    }

    // Replaces the form held by the fixture. The previous form and its controls are destroyed
    // here, so a pointer obtained from part() before a build must be fetched again after it.
    formkit::Form &build(WordGame game)
    {
        m_form = std::make_unique<formkit::Form>(QStringLiteral("TestW"));
        activities::BuildActivityControls(*m_form, optionsOf(game));
        shell::WatchAuthorChanges(*m_form); // as the registry watches an editor
        return *m_form;
    }

    // Finds a control by name in the current form and gives null when the form has none by that
    // name. Tests use the null to pass over controls a game lacks, or assert on it before using
    // the pointer.
    template<class T = QWidget>
    T *part(const char *name) const
    {
        return m_form->find<T>(QString::fromLatin1(name));
    }
    QString text(const char *name) const
    {
        auto *edit = part<QLineEdit>(name);
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    QString stored(const char *name) const
    {
        const formkit::Component *component =
            m_form->componentList().find(QString::fromLatin1(name));
        return component ? formkit::storedValue(*component) : QStringLiteral("<none>");
    }
    // The assertion ends this helper but not the test that called it, so a missing button is
    // reported by name and the test then runs on with nothing clicked.
    void click(const char *name)
    {
        auto *button = part<formkit::SpeedButton>(name);
        ASSERT_TRUE(button) << name;
        button->click();
    }
    // Sends the two halves of a left click straight to the shape. The colour dialog is asked for
    // while this runs, so its answer must be scripted before the call.
    void releaseMouseOn(const char *name)
    {
        auto *shape = part<formkit::Shape>(name);
        ASSERT_TRUE(shape) << name;
        // The author's click: the press, then the release the shape acts on.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shape, &press);
        // The released button is named as the cause of the event, while the set of buttons still
        // held is empty, just as Qt reports a real release.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shape, &release);
        // Lets anything the release has queued run before the caller looks at the colour and the
        // fields.
        QCoreApplication::processEvents();
    }
    activities::ActivityEditorHandlers &handlers() { return *activities::HandlersOf(*m_form); }
    // A sound file outside the program folder, to be picked.
    QString soundFile(const QString &name)
    {
        // The file lies in the output folder, outside the program folder, so a field that ends up
        // with a path inside the picked media folder shows that a copy was made. The name goes
        // into the contents, which makes files of different names differ.
        const QString path = m_out.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(testsupport::writeFile(path, "sound " + name.toUtf8()));
        return path;
    }

    // Members are destroyed in reverse order of declaration. With the form last, it is gone before
    // the two temporary folders are removed, even if TearDown has not released it.
    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    std::unique_ptr<formkit::Form> m_form;
};

// Compares presence in both directions: a control missing from a game that should have it fails,
// and so does one that turns up in a game that should not. The kind is compared too, since it
// belongs to how a component is registered.
TEST_F(EditorControlsTest, EachGameHasItsControlsUnderTheirNames)
{
    struct Row
    {
        const char *name;
        Kind kind;
        // The set of games whose shared builder must create the control. With 0 the control must
        // be absent after building in all three, because the editor adds it later and a second one
        // would repeat the name.
        unsigned games;
    };
    const Row rows[] = {
        // Messages: the word search has only success and time out.
        {"MensaxeFelicitacion", Kind::Edit, All},
        {"bordeTempo", Kind::Shape, All},
        {"bordeTempoB", Kind::Edit, All},
        {"MensaxeIntentos", Kind::Edit, HC},
        {"bordeIntentos", Kind::Shape, HC},
        {"MErro_1", Kind::Edit, HC},
        {"bordeErroR", Kind::Edit, HC},
        {"erroAudioOgg", Kind::Edit, HC},
        // The attempt group.
        {"GroupIntentos", Kind::GroupBox, HC},
        {"PanelIntentos", Kind::CheckBox, HC},
        {"PanelIntentosRematar", Kind::CheckBox, HC},
        {"MaxIntentos", Kind::SpinEdit, HC},
        {"PanelFallidos", Kind::Label, HC},
        {"PanelPuntuacion", Kind::CheckBox, All},
        {"tempoBonificacion", Kind::SpinEdit, All},
        {"EtiquetaComenzar", Kind::Edit, All},
        // Sound and font buttons, named differently by the word search.
        {"ImaxenVEscolle", Kind::SpeedButton, All},
        {"ImaxenVEscolle3", Kind::SpeedButton, All},
        {"ImaxenVEscolle4", Kind::SpeedButton, HC},
        {"ImaxenVEscolle5", Kind::SpeedButton, HC},
        {"ImaxenVEscolle6", Kind::SpeedButton, All},
        {"ImaxenVEscolle7", Kind::SpeedButton, All},
        {"SpeedButton4", Kind::SpeedButton, HC},
        {"SpeedButton6", Kind::SpeedButton, HC},
        {"SpeedButton9", Kind::SpeedButton, WS},
        {"SpeedButton10", Kind::SpeedButton, All},
        {"SpeedButton13", Kind::SpeedButton, HC},
        {"SpeedButton16", Kind::SpeedButton, HC},
        {"SpeedButton20", Kind::SpeedButton, All},
        {"SpeedButton21", Kind::SpeedButton, All},
        {"SpeedButton22", Kind::SpeedButton, HC},
        {"SpeedButton26", Kind::SpeedButton, HC},
        // Statement sounds.
        {"Sons1", Kind::GroupBox, WS},
        {"Sons", Kind::GroupBox, HC},
        {"enunciadoMP3", Kind::Edit, All},
        {"audioOver", Kind::CheckBox, All},
        {"imaAu1", Kind::Image, All},
        {"imaAu2", Kind::Image, All},
        {"ImaAu3", Kind::Image, All},
        // Style buttons.
        {"esquinaRecta", Kind::SpeedButton, All},
        {"esquinaCurva", Kind::SpeedButton, All},
        {"Ima_degradadoNon", Kind::SpeedButton, WS | HG},
        {"Ima_degradadoLineal", Kind::SpeedButton, WS | HG},
        {"Ima_degradadoRadial", Kind::SpeedButton, HG},
        {"esquinaRecta1", Kind::SpeedButton, WS},
        {"esquinaRecta2", Kind::SpeedButton, HC},
        {"SombraIma", Kind::CheckBox, All},
        // Top panel, output group, SCORM.
        {"Sopa", Kind::Label, WS},
        {"DescribeAforcado", Kind::Label, HG},
        {"Encrucillados", Kind::Label, CW},
        {"labelProgreso", Kind::Label, All},
        {"Chivato", Kind::Shape, All},
        {"Reloxo", Kind::Timer, All},
        {"b_gardaDestino", Kind::SpeedButton, All},
        {"tabScorm", Kind::TabSheet, All},
        {"SCORMB_puntuacion", Kind::Edit, All},
        {"chivataFontEnunciado", Kind::Edit, All},
        // Content of each editor, which creates it itself.
        {"FonteActividade", Kind::Edit, 0},
        {"tamaTexto", Kind::SpinEdit, 0},
        {"GroupPun", Kind::GroupBox, 0},
        {"acertosPuntos", Kind::SpinEdit, 0},
        {"FontePista", Kind::Edit, 0},
    };
    for (WordGame game : games) {
        build(game);
        for (const Row &row : rows) {
            const formkit::Component *component =
                m_form->componentList().find(QString::fromLatin1(row.name));
            // The mask and the game's bit meet in at most one bit, which becomes the bool. The row
            // for Sopa holds 1: with the word search 1 & 1 is true, with hangman 1 & 2 is false
            // and finding the label there is a failure.
            const bool wanted = row.games & bitOf(game);
            EXPECT_EQ(component != nullptr, wanted) << nameOf(game) << ": " << row.name;
            // EXPECT_EQ does not stop the test, so a missing component still gets this far as a
            // null pointer and has to be kept away from the dereference.
            if (component && wanted) {
                EXPECT_EQ(component->kind, row.kind) << nameOf(game) << ": " << row.name;
            }
        }
        // The names are the project file's keys: each one once.
        QStringList names;
        for (const formkit::Component &component : m_form->components())
            names << component.name;
        // A set drops repeats, so the two sizes agree when no name occurs twice. Four names with
        // one repeated would give 3 against 4.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << nameOf(game);
        EXPECT_TRUE(activities::HandlersOf(*m_form));
    }
}

// Pins what a freshly built editor would write to a project file, together with the limits of its
// inputs and what is hidden, read-only or disabled before anything is restored or shown.
TEST_F(EditorControlsTest, DesignValuesAsTheProjectFileKeepsThem)
{
    // Stored value per game: word search, hangman, crossword.
    struct Row
    {
        const char *name;
        const char *values[3];
    };
    const Row rows[] = {
        {"tamaMensaxe", {"14", "14", "14"}},
        {"TempoMensaxe", {"5", "5", "5"}},
        {"tempoInicial", {"360", "360", "360"}},
        {"tempoBonificacion", {"0", "0", "0"}},
        {"MaxIntentos", {"<none>", "1", "1"}},
        {"tamaFonteAutor", {"10", "10", "10"}},
        {"bordeFeliR", {"0", "0", "0"}},
        {"bordeFeliG", {"128", "128", "128"}},
        {"bordeFeliB", {"0", "0", "0"}},
        {"bordeTempoR", {"255", "255", "255"}},
        {"bordeTempoG", {"0", "0", "0"}},
        {"bordeIntentosR", {"<none>", "255", "255"}},
        {"bordeErroB", {"<none>", "0", "0"}},
        {"FonteMensaxes",
         {"Verdana, Geneva, sans-serif", "Verdana, Geneva, sans-serif",
          "Verdana, Geneva, sans-serif"}},
        {"chivataFontEnunciado",
         {"Verdana, Geneva, sans-serif", "Verdana, Geneva, sans-serif",
          "Verdana, Geneva, sans-serif"}},
        {"PanelTempo", {"0", "0", "0"}},
        {"PanelOpcionTempo", {"0", "0", "0"}},
        {"EComenzar", {"1", "1", "1"}},
        {"PanelIntentos", {"<none>", "0", "0"}},
        {"PanelIntentosRematar", {"<none>", "0", "0"}},
        {"PanelPuntuacion", {"0", "0", "0"}},
        {"ComboFelicitacion", {"0", "0", "0"}},
        {"ComboErro", {"<none>", "0", "0"}},
        {"AlineaEnunciado", {"0", "0", "0"}},
        {"audioClic", {"1", "1", "1"}},
        {"audioOver", {"0", "0", "0"}},
        {"audioEnter", {"0", "0", "0"}},
        {"haiBorde", {"0", "0", "0"}},
        {"FacerSiFeita", {"0", "0", "0"}},
        {"FacerSiErro", {"0", "0", "0"}},
        {"SCORMBen_ptos", {"0", "0", "0"}},
        {"SCORMMal_ptos", {"0", "0", "0"}},
        {"SCORMB_puntuacion", {"10", "10", "10"}},
        {"scoMensaxe", {"", "", ""}},
        // The chosen style button is the raised one: flat "0".
        {"esquinaRecta", {"1", "1", "1"}},
        {"esquinaCurva", {"0", "0", "0"}},
        {"Ima_degradadoNon", {"1", "1", "<none>"}},
        {"Ima_degradadoLineal", {"0", "1", "<none>"}},
        {"Ima_degradadoRadial", {"<none>", "0", "<none>"}},
        {"SombraIma", {"1", "1", "1"}},
    };
    struct Range
    {
        const char *name;
        int minimum, maximum;
    };
    // These limits hold in all three games. MaxIntentos is checked apart from them because the
    // word search does not have it, and a shared row would fail there.
    const Range ranges[] = {
        {"tamaMensaxe", 4, 50},        {"TempoMensaxe", 2, 600},   {"tempoInicial", 10, 360},
        {"tempoBonificacion", 0, 360}, {"tamaFonteAutor", 4, 200},
    };
    const std::pair<const char *, int> lengths[] = {
        {"MensaxeFelicitacion", 160},
        {"MensaxeTempo", 160},
        {"EtiquetaComenzar", 40},
        {"Iniciais", 30},
    };
    for (WordGame game : games) {
        SCOPED_TRACE(nameOf(game));
        build(game);
        // Hangman reads values[1], so Ima_degradadoRadial must be "0" for it, the raised and
        // therefore chosen button, while the word search reads values[0] and expects no such
        // button.
        const int column = game == WordGame::WordSearch ? 0 : game == WordGame::Hangman ? 1 : 2;
        for (const Row &row : rows)
            EXPECT_EQ(stored(row.name), QString::fromUtf8(row.values[column])) << row.name;
        for (const Range &range : ranges) {
            auto *spin = part<QSpinBox>(range.name);
            // Fatal on purpose, as the next two lines use the pointer.
            ASSERT_TRUE(spin) << range.name;
            EXPECT_EQ(spin->minimum(), range.minimum) << range.name;
            EXPECT_EQ(spin->maximum(), range.maximum) << range.name;
        }
        if (game != WordGame::WordSearch) {
            EXPECT_EQ(part<QSpinBox>("MaxIntentos")->minimum(), 0);
            EXPECT_EQ(part<QSpinBox>("MaxIntentos")->maximum(), 100);
            EXPECT_EQ(part<QLineEdit>("MErro_1")->maxLength(), 160);
        }
        for (const auto &[name, length] : lengths)
            EXPECT_EQ(part<QLineEdit>(name)->maxLength(), length) << name;

        // Out of sight until something shows them.
        for (const char *name : {"bordeFeliR", "bordeTempoB", "audioClic", "imaAu1", "ImaAu3",
                                 "b_gardaDestino", "Chivato", "PanelProgreso"})
            EXPECT_TRUE(part(name)->isHidden()) << name;
        // The crossword has the bonus controls as well but keeps them hidden, so their values
        // still exist there. The question is put to isHidden() because isVisible() is false for
        // any control in a window that is not on screen.
        EXPECT_EQ(part("tempoBonificacion")->isHidden(), game == WordGame::Crossword);
        EXPECT_EQ(part("Bonificacion")->isHidden(), game == WordGame::Crossword);
        // Values only the handlers write.
        for (const char *name :
             {"bordeFeliG", "felicitacionAudioMP3", "tempoAudioOgg", "enunciadoMP3", "enunciadoOgg",
              "FonteMensaxes", "chivataFontEnunciado"})
            EXPECT_TRUE(part<QLineEdit>(name)->isReadOnly()) << name;
        EXPECT_FALSE(part<QLineEdit>("MensaxeFelicitacion")->isReadOnly());
        // scoMensaxe and MError wait for the second choice of FacerSiErro, whose design value is
        // 0. The third name depends on the game, because the word search calls its button
        // differently.
        for (const char *name : {"scoMensaxe", "MError",
                                 game == WordGame::WordSearch ? "esquinaRecta1" : "esquinaRecta2"})
            EXPECT_FALSE(part(name)->isEnabled()) << name;

        // The border colours have to agree with the hidden parts in the table above: bordeFeli
        // stores 0, 128, 0, which is Green, and bordeTempo stores 255, 0, 0, which is Red.
        EXPECT_EQ(part<formkit::Shape>("bordeFeli")->penColor(), Green);
        EXPECT_EQ(part<formkit::Shape>("bordeTempo")->penColor(), Red);
        if (game != WordGame::WordSearch) {
            EXPECT_EQ(part<formkit::Shape>("bordeErro")->penColor(), Red);
        }
        EXPECT_EQ(part<formkit::Shape>("Chivato")->penColor(), Orange);
        EXPECT_EQ(part<QLabel>("labelProgreso")->text(), QStringLiteral("1%"));
        EXPECT_EQ(part<formkit::RadioGroup>("SCORMMal_ptos")->items(),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        // The interval is in milliseconds. The timer must be idle in a new editor, since it is a
        // publish without an output folder that starts it.
        EXPECT_EQ(part<QTimer>("Reloxo")->interval(), 500);
        EXPECT_FALSE(part<QTimer>("Reloxo")->isActive());
    }
}

// Follows a colour along its whole way: from the dialog into three text fields and the border,
// from the fields into project file lines, and from those into a second editor whose border must
// take the colour again.
TEST_F(EditorControlsTest, BorderColourChoiceFillsTheHiddenFieldsAndSurvivesTheProjectFile)
{
    struct Case
    {
        WordGame game;
        const char *shape;
    };
    const Case cases[] = {
        {WordGame::WordSearch, "bordeFeli"},  {WordGame::WordSearch, "bordeTempo"},
        {WordGame::Hangman, "bordeIntentos"}, {WordGame::Crossword, "bordeErro"},
        {WordGame::Crossword, "bordeFeli"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.game)) + " " + c.shape);
        build(c.game);
        const QByteArray shape(c.shape);
        // Appends the colour letter to the shape's name, so bordeFeli and R read bordeFeliR. The
        // joined byte array is a temporary that lives until text() has returned, which keeps
        // constData() valid during the call. Inside the lambda the parameter hides the fixture's
        // part().
        auto field = [&](const char *part) { return text((shape + part).constData()); };
        // Remembered before any click, because it is compared three times: after a cancelled
        // dialog, with the colour the dialog was offered, and with the new editor before its
        // values are restored.
        const int design = part<formkit::Shape>(c.shape)->penColor();

        // Cancelled: nothing changes, not even the saved flag.
        scriptedDialogs().answerColor(std::nullopt);
        releaseMouseOn(c.shape);
        EXPECT_EQ(part<formkit::Shape>(c.shape)->penColor(), design);
        EXPECT_EQ(shell::ProjectSaved, 1);
        // The dialog starts from the border's colour.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Color).value(0), QString::number(design));

        scriptedDialogs().answerColor(Blue);
        releaseMouseOn(c.shape);
        // Blue is 0, 0, 255, so the three fields must hold those decimal numbers, one in each.
        EXPECT_EQ(field("R") + "," + field("G") + "," + field("B"), QStringLiteral("0,0,255"));
        EXPECT_EQ(part<formkit::Shape>(c.shape)->penColor(), Blue);
        EXPECT_EQ(shell::ProjectSaved, 0);

        // Saved and reopened into a new editor, shown: the border is blue again.
        const QStringList lines = project::SerializeForm(*m_form);
        // The lines are joined and closed with a final newline to make the bytes of a file, then
        // parsed as such, so the writing and reading code are tested against each other without
        // touching the disk.
        const project::ProjectFileParse parse =
            project::ParseProjectFile((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        ASSERT_EQ(parse.problem, project::ProjectFileParse::Problem::None);
        const QString code = c.game == WordGame::WordSearch ? QStringLiteral("SOPA")
                             : c.game == WordGame::Hangman  ? QStringLiteral("AFORCADO")
                                                            : QStringLiteral("ENCRUCILLADOS");
        // The new form starts with the design colour, which the next line confirms. Blue at the
        // end can therefore have come from the restored fields alone.
        build(c.game);
        EXPECT_EQ(part<formkit::Shape>(c.shape)->penColor(), design);
        project::RestoreValues(*m_form, code, parse.content, {});
        // Showing is the step that turns the three fields into a pen colour, so it has to follow
        // RestoreValues.
        activities::ShowActivityEditor(*m_form, optionsOf(c.game));
        EXPECT_EQ(part<formkit::Shape>(c.shape)->penColor(), Blue);
        // The record of questions grows from call to call. Without clearing it, value(0) in the
        // next case would still give the colour asked about in this one, and the saved flag left
        // at 0 would fail its cancelled step.
        scriptedDialogs().clearAsked();
        shell::ProjectSaved = 1;
    }
}

// The border changes when all three fields hold usable numbers and otherwise stays as designed,
// with no mixture of old and new parts. Blanks around a number are ignored, as " 12 " shows,
// whereas 255 is accepted and 256 is not, so 0,0,256 leaves the border red.
TEST_F(EditorControlsTest, ShowingTakesTheBorderOnlyFromThreeColourParts)
{
    struct Case
    {
        const char *red, *green, *blue;
        int expected; // -1: the design colour stays
    };
    const Case cases[] = {
        {"0", "0", "255", Blue}, {" 12 ", "34", "56", shell::RgbToColor(12, 34, 56)},
        {"", "", "", -1},      // a project with empty fields
        {"0", " ", "255", -1}, // one part blank
        {"0", "x", "255", -1}, // an altered project file
        {"0", "0", "256", -1},
    };
    for (const Case &c : cases) {
        build(WordGame::Hangman);
        // Setting the fields does not have to recolour anything by itself; the three texts are in
        // place before the editor is shown, and the result is checked after that.
        part<QLineEdit>("bordeErroR")->setText(QString::fromLatin1(c.red));
        part<QLineEdit>("bordeErroG")->setText(QString::fromLatin1(c.green));
        part<QLineEdit>("bordeErroB")->setText(QString::fromLatin1(c.blue));
        activities::ShowActivityEditor(*m_form, optionsOf(WordGame::Hangman));
        EXPECT_EQ(part<formkit::Shape>("bordeErro")->penColor(), c.expected < 0 ? Red : c.expected)
            << c.red << "," << c.green << "," << c.blue;
        // The others keep their own.
        EXPECT_EQ(part<formkit::Shape>("bordeFeli")->penColor(), Green);
    }
}

// Ties each button to one dialog and one field. Before a click every sound field present holds
// "old", so a handler writing to the wrong field is caught there as well as in the field it should
// have changed.
TEST_F(EditorControlsTest, SoundButtonsPickIntoAndEmptyTheirFields)
{
    struct Row
    {
        const char *button;
        const char *dialog; // nullptr: the empty button
        const char *field;
        unsigned games;
    };
    // Some buttons have a different duty in different games, and the mask keeps the two rows
    // apart: SpeedButton11 empties tempoAudioMP3 in the word search but felicitacionAudioMP3 in
    // hangman and the crossword.
    const Row rows[] = {
        {"ImaxenVEscolle", "AbreMp3", "felicitacionAudioMP3", All},
        {"ImaxenVEscolle1", "AbreOgg", "felicitacionAudioOgg", All},
        {"ImaxenVEscolle2", "AbreMp3", "tempoAudioMP3", All},
        {"ImaxenVEscolle3", "AbreOgg", "tempoAudioOgg", All},
        {"SpeedButton4", "AbreMp3", "IntentosAudioMP3", HC},
        {"ImaxenVEscolle4", "AbreOgg", "intentosAudioOgg", HC},
        {"SpeedButton6", "AbreMp3", "erroAudioMP3", HC},
        {"ImaxenVEscolle5", "AbreOgg", "erroAudioOgg", HC},
        {"ImaxenVEscolle7", "AbreMp3", "enunciadoMP3", All},
        {"ImaxenVEscolle6", "AbreOgg", "enunciadoOgg", All},
        {"SpeedButton10", nullptr, "felicitacionAudioMP3", WS},
        {"SpeedButton9", nullptr, "felicitacionAudioOgg", WS},
        {"SpeedButton11", nullptr, "tempoAudioMP3", WS},
        {"SpeedButton12", nullptr, "tempoAudioOgg", WS},
        {"SpeedButton11", nullptr, "felicitacionAudioMP3", HC},
        {"SpeedButton10", nullptr, "felicitacionAudioOgg", HC},
        {"SpeedButton12", nullptr, "tempoAudioMP3", HC},
        {"SpeedButton13", nullptr, "tempoAudioOgg", HC},
        {"SpeedButton14", nullptr, "intentosAudioOgg", HC},
        {"SpeedButton15", nullptr, "IntentosAudioMP3", HC},
        {"SpeedButton16", nullptr, "erroAudioMP3", HC},
        {"SpeedButton20", nullptr, "erroAudioOgg", HC},
        {"SpeedButton17", nullptr, "enunciadoMP3", All},
        {"SpeedButton18", nullptr, "enunciadoOgg", All},
    };
    const QString picked = soundFile(QStringLiteral("my sound.mp3"));
    // Picking copies the file into the media folder and the field gets the path of the copy. The
    // space in the name becomes an underscore on the way: "my sound.mp3" is stored as
    // "my_sound.mp3".
    const QString copy = shell::PickedMediaFolder() + QStringLiteral("/my_sound.mp3");
    for (WordGame game : games) {
        build(game);
        for (const Row &row : rows) {
            if (!(row.games & bitOf(game)))
                continue;
            SCOPED_TRACE(std::string(nameOf(game)) + " " + row.button);
            // Every other sound field keeps its text.
            for (const Row &other : rows)
                if (auto *edit = part<QLineEdit>(other.field))
                    edit->setText(QStringLiteral("old"));
            if (row.dialog) {
                // Cancelling comes first, while the field still says "old"; after a successful
                // pick an ignored cancel would be harder to tell from a repeated one.
                scriptedDialogs().cancelFile(QString::fromLatin1(row.dialog));
                click(row.button);
                EXPECT_EQ(text(row.field), QStringLiteral("old"));
                // One file answers both kinds of dialog. What is tested is which dialog the button
                // opens, by its name, and which field receives the path.
                scriptedDialogs().answerFile(picked, QString::fromLatin1(row.dialog));
                click(row.button);
                EXPECT_EQ(text(row.field), copy);
            } else {
                click(row.button);
                EXPECT_EQ(text(row.field), QString());
            }
            for (const Row &other : rows) {
                if (QLatin1String(other.field) != QLatin1String(row.field) &&
                    part<QLineEdit>(other.field)) {
                    EXPECT_EQ(text(other.field), QStringLiteral("old")) << other.field;
                }
            }
        }
    }
    // The fields hold no more than a path, so this confirms that the copied file is really there.
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// The options depend on both statement fields together: they show as long as either holds
// something other than blanks, and hide when neither does.
TEST_F(EditorControlsTest, StatementSoundOptionsShowWhileASoundIsChosen)
{
    const char *options[] = {"audioClic", "imaAu1", "audioOver", "imaAu2", "audioEnter", "ImaAu3"};
    // Counts the six controls so that one number tells the whole state: 6 means shown and 0
    // hidden, and anything between would mean that one of them was left out.
    auto shown = [&] {
        int count = 0;
        for (const char *name : options)
            count += part(name)->isHidden() ? 0 : 1;
        return count;
    };
    for (WordGame game : games) {
        SCOPED_TRACE(nameOf(game));
        build(game);
        // Set by hand because its design value is unticked, while audioClic starts ticked. At the
        // end both must still be ticked, which shows that hiding an option does not reset it.
        part<QCheckBox>("audioOver")->setChecked(true);
        EXPECT_EQ(shown(), 0);
        // Both answers are queued in advance and addressed by dialog name, so each of the next two
        // picks finds the one meant for it.
        scriptedDialogs()
            .answerFile(soundFile(QStringLiteral("a.mp3")), QStringLiteral("AbreMp3"))
            .answerFile(soundFile(QStringLiteral("a.ogg")), QStringLiteral("AbreOgg"));
        click("ImaxenVEscolle7");
        EXPECT_EQ(shown(), 6);
        click("ImaxenVEscolle6");
        click("SpeedButton17"); // the MP3 goes, the Ogg stays
        EXPECT_EQ(shown(), 6);
        click("SpeedButton18");
        EXPECT_EQ(shown(), 0);
        // Their values stay as they were.
        EXPECT_TRUE(part<QCheckBox>("audioClic")->isChecked());
        EXPECT_TRUE(part<QCheckBox>("audioOver")->isChecked());
        // A blank is no sound; a restored value shows them as a pick does.
        part<QLineEdit>("enunciadoOgg")->setText(QStringLiteral("  "));
        EXPECT_EQ(shown(), 0);
        // Plain setText is enough to bring the options back, so they follow the field's text and
        // not the buttons. That is why restoring a project works too, and the file named need not
        // exist.
        part<QLineEdit>("enunciadoOgg")->setText(QStringLiteral("/x/son.ogg"));
        EXPECT_EQ(shown(), 6);
    }
}

// Checks which field each font button changes, with the real picker dialog driven by a script. The
// same button may serve different fields: SpeedButton26 belongs to FontePista in hangman and to
// FonteDefs in the crossword.
TEST_F(EditorControlsTest, FontButtonsRunThePickerForTheirField)
{
    struct Row
    {
        const char *button;
        const char *field;
        unsigned games;
    };
    const Row rows[] = {
        {"SpeedButton20", "FonteMensaxes", WS}, {"SpeedButton21", "FonteActividade", WS},
        {"SpeedButton21", "FonteMensaxes", HC}, {"SpeedButton22", "FonteActividade", HC},
        {"SpeedButton26", "FontePista", HG},    {"SpeedButton26", "FonteDefs", CW},
    };
    // Queues what is to be done with the next modal window. The inner lambda runs later, when a
    // button opens the picker and choose() has long returned, so it must capture its two arguments
    // by value.
    auto choose = [](int webSafe, bool accept) {
        scriptedDialogs().answerModal([=](QDialog &window) {
            auto *picker = window.findChild<shell::TselecionaFonteW *>();
            picker->find<formkit::RadioGroup>(QStringLiteral("NotWoff"))->setItemIndex(webSafe);
            if (accept)
                picker->PalabraAceptarClick();
            else
                picker->PalabraCancelarClick();
            // The picker's own accept or cancel handler has already settled the dialog's result;
            // it is passed on so the caller of the dialog sees the same outcome as with a real
            // user.
            return window.result();
        });
    };
    for (WordGame game : games) {
        build(game);
        // The editor's own fields exist once the editor has made them.
        for (const char *name : {"FonteActividade", "FontePista", "FonteDefs"})
            m_form->add<QLineEdit>(QString::fromLatin1(name), Kind::Edit, m_form.get())
                ->setText(Verdana);
        for (const Row &row : rows) {
            // Skips rows meant for another game, whose buttons may be missing here or lead to
            // another field.
            if (!(row.games & bitOf(game)))
                continue;
            SCOPED_TRACE(std::string(nameOf(game)) + " " + row.button);
            shell::ProjectSaved = 1;
            // Entry 2 of the web safe list is selected and accepted, so the field must end up with
            // WebSafeFonts[2] and the project must count as changed.
            choose(2, true);
            click(row.button);
            EXPECT_EQ(text(row.field), shell::WebSafeFonts[2]);
            EXPECT_EQ(shell::ProjectSaved, 0);
            // Cancelled: the field keeps its font, and the flag stays.
            shell::ProjectSaved = 1;
            // A different entry from the accepted one: if cancelling still wrote to the field, it
            // would hold WebSafeFonts[5] and the comparison with entry 2 would fail.
            choose(5, false);
            click(row.button);
            EXPECT_EQ(text(row.field), shell::WebSafeFonts[2]);
            EXPECT_EQ(shell::ProjectSaved, 1);
        }
    }
}

// Showing the editor finishes the layout: a font button the editor has not placed moves into the
// grid next to its field, and one it has placed keeps its cell.
TEST_F(EditorControlsTest, ShowingPutsAFontButtonTheEditorLeftBesideItsField)
{
    build(WordGame::Crossword);
    auto *group =
        m_form->add<QGroupBox>(QStringLiteral("GroupBox3"), Kind::GroupBox,
                               activities::TabContent(*m_form, QStringLiteral("Actividade")));
    auto *grid = new QGridLayout(group);
    auto *field = m_form->add<QLineEdit>(QStringLiteral("FonteDefs"), Kind::Edit, group);
    // The field takes cell 0, 0 and column 1 is left free; that is where SpeedButton26 is expected
    // afterwards.
    grid->addWidget(field, 0, 0);
    // This one the editor placed itself.
    auto *own = m_form->add<QLineEdit>(QStringLiteral("FonteActividade"), Kind::Edit, group);
    grid->addWidget(own, 1, 0);
    auto *placed = part("SpeedButton22");
    // Column 2 leaves a gap after the field in column 0. Moving this button as well would put it
    // in column 1, so finding it still in column 2 shows that it was left alone.
    grid->addWidget(placed, 1, 2);

    activities::ShowActivityEditor(*m_form, optionsOf(WordGame::Crossword));
    EXPECT_EQ(part("SpeedButton26")->parentWidget(), group);
    // Starting from -1, which is no row or column, keeps a position that was not filled in from
    // passing as row 0.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(part("SpeedButton26")), &row, &column, &rowSpan,
                          &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    grid->getItemPosition(grid->indexOf(placed), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(column, 2);
    // The message font's button sits beside its field from the start.
    EXPECT_EQ(part("SpeedButton21")->parentWidget(), part("FonteMensaxes")->parentWidget());
}

// The buttons of a group share one choice: the chosen one is raised and the rest are flat. The
// project file stores the flat flag, so the chosen button is the one saved as "0".
TEST_F(EditorControlsTest, StyleButtonsRaiseOnlyTheChosenOne)
{
    struct Case
    {
        WordGame game;
        const char *clicked;
        const char *raised;
        QStringList flat;
    };
    const Case cases[] = {
        {WordGame::WordSearch, "esquinaRecta", "esquinaRecta", {"esquinaCurva"}},
        {WordGame::Crossword, "esquinaCurva", "esquinaCurva", {"esquinaRecta"}},
        {WordGame::WordSearch, "Ima_degradadoNon", "Ima_degradadoNon", {"Ima_degradadoLineal"}},
        {WordGame::Hangman,
         "Ima_degradadoLineal",
         "Ima_degradadoLineal",
         {"Ima_degradadoNon", "Ima_degradadoRadial"}},
        {WordGame::Hangman,
         "Ima_degradadoNon",
         "Ima_degradadoNon",
         {"Ima_degradadoLineal", "Ima_degradadoRadial"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked);
        build(c.game);
        click(c.clicked);
        click(c.clicked); // a second click keeps it chosen
        EXPECT_FALSE(part<formkit::SpeedButton>(c.raised)->isFlat());
        for (const QString &name : c.flat)
            EXPECT_TRUE(m_form->find<formkit::SpeedButton>(name)->isFlat()) << name.toStdString();
    }
    // The other way round.
    build(WordGame::Hangman);
    // The curved corner and the radial gradient are already chosen in a new hangman editor, so
    // clicking them at once would prove nothing. The choice is moved away first and then back.
    click("esquinaRecta");
    click("esquinaCurva");
    EXPECT_EQ(stored("esquinaRecta") + stored("esquinaCurva"), QStringLiteral("10"));
    click("Ima_degradadoNon");
    click("Ima_degradadoRadial");
    // The flat flags are read in the order none, linear, radial: 1, 1 and 0 make "110", so radial
    // alone is raised.
    EXPECT_EQ(stored("Ima_degradadoNon") + stored("Ima_degradadoLineal") +
                  stored("Ima_degradadoRadial"),
              QStringLiteral("110"));
}

TEST_F(EditorControlsTest, AFailedLearnersMessageIsEditableOnlyWhenItIsShown)
{
    for (WordGame game : games) {
        build(game);
        auto *choice = part<formkit::RadioGroup>("FacerSiErro");
        choice->setItemIndex(1); // as a click does
        EXPECT_TRUE(part("scoMensaxe")->isEnabled());
        EXPECT_TRUE(part("MError")->isEnabled());
        // Typed while the field is enabled and checked again after it is disabled: switching the
        // choice off must not lose the author's message.
        part<QLineEdit>("scoMensaxe")->setText(QStringLiteral("Xa fallaches"));
        choice->setItemIndex(0);
        EXPECT_FALSE(part("scoMensaxe")->isEnabled());
        EXPECT_FALSE(part("MError")->isEnabled());
        EXPECT_EQ(text("scoMensaxe"), QStringLiteral("Xa fallaches"));
        // The other SCORM choice leaves it alone.
        part<formkit::RadioGroup>("FacerSiFeita")->setItemIndex(1);
        EXPECT_FALSE(part("scoMensaxe")->isEnabled());
    }
}

// The page shows the start button only with a time limit: its tick is off limits, with a hint
// that says so, until the time limit is ticked, and keeps its state meanwhile.
TEST_F(EditorControlsTest, TheStartButtonTickWaitsForTheTimeLimit)
{
    // Must not be empty, or the later comparison with the tool tip would also succeed when both
    // texts were missing.
    const QString hint = shell::UiText(QStringLiteral("BotonInicioSoConTempo"));
    ASSERT_FALSE(hint.isEmpty());
    for (WordGame game : games) {
        SCOPED_TRACE(nameOf(game));
        // The form is shown because this test uses real mouse clicks, which unlike setChecked()
        // are refused by a disabled check box. That refusal is part of what is tested.
        build(game).show();
        auto *time = part<QCheckBox>("PanelTempo");
        auto *start = part<QCheckBox>("EComenzar");
        // Clicks near the left edge, at half height, where the tick itself is. QCheckBox reacts on
        // its mark and text, and the centre of a wide box could lie beyond them.
        auto tick = [](QCheckBox *box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        };
        ASSERT_FALSE(time->isChecked());
        EXPECT_TRUE(start->isChecked());
        EXPECT_FALSE(start->isEnabled());
        EXPECT_EQ(start->toolTip(), hint);
        tick(start);
        EXPECT_TRUE(start->isChecked()) << "a click on the waiting tick does nothing";
        // The refused click must not make the project count as changed either.
        EXPECT_EQ(shell::ProjectSaved, 1);

        tick(time);
        EXPECT_TRUE(start->isEnabled());
        tick(start);
        EXPECT_FALSE(start->isChecked());
        // Switching the limit off again disables the start button's tick but leaves it unticked.
        // The design value is ticked, so a reset to the default would show up here.
        tick(time);
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(start->isChecked());

        // A project saved with the time limit on opens with the tick free, one without it waiting.
        for (const bool limited : {true, false}) {
            // Clicks when the state has to change and not otherwise. The limit is off at this
            // point, so the first pass clicks it on; the second finds it on, as restored, and
            // clicks it off.
            if (time->isChecked() != limited)
                tick(time);
            const QStringList lines = project::SerializeForm(*m_form);
            const project::ProjectFileParse parse = project::ParseProjectFile(
                (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            ASSERT_EQ(parse.problem, project::ProjectFileParse::Problem::None);
            // Destroys the form that has just been written out, together with the boxes time and
            // start point to, which is why both are looked up again after the values are restored.
            build(game);
            const QString code = game == WordGame::WordSearch ? QStringLiteral("SOPA")
                                 : game == WordGame::Hangman  ? QStringLiteral("AFORCADO")
                                                              : QStringLiteral("ENCRUCILLADOS");
            project::RestoreValues(*m_form, code, parse.content, {});
            time = part<QCheckBox>("PanelTempo");
            start = part<QCheckBox>("EComenzar");
            // Restoring the values is enough to settle whether the tick is free; no call to
            // ShowActivityEditor is needed for it. The tick's own state comes back unticked in
            // both passes.
            EXPECT_EQ(start->isEnabled(), limited);
            EXPECT_FALSE(start->isChecked());
            // The next pass, if there is one, clicks in this new form, so it has to be on screen.
            m_form->show();
        }
        shell::ProjectSaved = 1;
    }
}

// The button is visible when the folder field holds something other than the default folder. Both
// an empty field and the default itself hide it.
TEST_F(EditorControlsTest, TheRememberButtonShowsWhileTheFolderIsNotTheDefault)
{
    const QString home = m_out.path() + QStringLiteral("/home");
    const QString other = m_out.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(other));
    // Set before the forms are built and kept through the loop, so all three editors are measured
    // against the same default.
    shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir = home;
    for (WordGame game : games) {
        SCOPED_TRACE(nameOf(game));
        build(game);
        auto *folder = part<formkit::DirectoryEdit>("DirectorioGardar");
        auto *remember = part("b_gardaDestino");
        folder->setText(other);
        EXPECT_FALSE(remember->isHidden());
        folder->setText(home);
        EXPECT_TRUE(remember->isHidden());
        folder->setText(QString());
        EXPECT_TRUE(remember->isHidden());
    }

    // A click makes the folder the default and hides the button.
    {
        // Continues with the last form the loop built, the crossword, whose folder field is empty
        // at this point.
        auto *folder = part<formkit::DirectoryEdit>("DirectorioGardar");
        folder->setText(other);
        click("b_gardaDestino");
        EXPECT_TRUE(part("b_gardaDestino")->isHidden());
        EXPECT_EQ(shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir, other);
        // Read back from the settings file, as the new default has to survive the program and not
        // just change the dialog in memory.
        const QStringList settings = *shell::LoadSettingsLines();
        EXPECT_TRUE(settings.contains(QStringLiteral("HTML: ") + other));
        // The roles have changed places: the former default now counts as different and brings the
        // button back, while the newly remembered folder hides it.
        folder->setText(home);
        EXPECT_FALSE(part("b_gardaDestino")->isHidden());
        folder->setText(other);
        EXPECT_TRUE(part("b_gardaDestino")->isHidden());
    }
    // A folder that does not exist is not remembered; the button still hides.
    const QString missing = m_out.path() + QStringLiteral("/missing");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(missing);
    // The click on a missing folder is harmless to what was remembered before: the dialog keeps
    // the previous folder and the settings gain no line for the missing one.
    click("b_gardaDestino");
    EXPECT_TRUE(part("b_gardaDestino")->isHidden());
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("GravarHtml")).initialDir, other);
    EXPECT_FALSE(shell::LoadSettingsLines()->contains(QStringLiteral("HTML: ") + missing));
}

TEST_F(EditorControlsTest, PublishingWithoutAnOutputFolderFramesIt)
{
    build(WordGame::WordSearch);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(QString());
    // A stem is enough here, because the call gives up over the empty folder field.
    pagekit::PageType type;
    type.stem = QStringLiteral("Sopa");
    EXPECT_FALSE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("MDirectorio"))});
    auto *outline = part<formkit::Shape>("Chivato");
    EXPECT_FALSE(outline->isHidden());
    // The frame is the field's rectangle grown by one pixel on each side. A field at 10, 10 sized
    // 100 by 20 would be framed at 9, 9 with a size of 102 by 22.
    EXPECT_EQ(outline->geometry(), part("DirectorioGardar")->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_EQ(shell::WarningFlashCount, 0);
    EXPECT_TRUE(part<QTimer>("Reloxo")->isActive());
    // Stopped by hand so that it does not tick on while the rest of the test and the teardown run.
    part<QTimer>("Reloxo")->stop();
}

// The frame marks the folder field while the teacher mends it: a click at
// the field reaches the field, typed keys land in it and its "..." button
// opens the folder dialog, all during the flash.
TEST_F(EditorControlsTest, TheWarningFrameLetsTheTeacherTypeAndClickThrough)
{
    build(WordGame::WordSearch);
    m_form->resize(1000, 700);
    m_form->show();
    auto *folder = part<formkit::DirectoryEdit>("DirectorioGardar");
    folder->setText(QString());
    pagekit::PageType type;
    type.stem = QStringLiteral("Sopa");
    EXPECT_FALSE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Folder));
    // The positions used below come from the layout, so it has to be settled before any point is
    // worked out.
    testsupport::SettleLayouts();
    // Without a visible frame and a running timer the clicks would reach the field anyway and the
    // test would show nothing.
    ASSERT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
    ASSERT_TRUE(part<QTimer>("Reloxo")->isActive());

    // What a click at a point of the field meets first.
    auto hit = [this](QWidget *target) {
        const QPoint centre = target->mapTo(m_form.get(), target->rect().center());
        return m_form->childAt(centre);
    };
    QWidget *atEdit = hit(folder->lineEdit());
    ASSERT_EQ(atEdit, folder->lineEdit());
    QTest::mouseClick(atEdit, Qt::LeftButton);
    // Typing goes to whatever has the focus after the click, as it would for the teacher. The
    // field itself is the fallback when the platform gives the test window no focus.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : atEdit,
                     QStringLiteral("/srv/www"));
    EXPECT_EQ(folder->text(), QStringLiteral("/srv/www"));
    // The remember button beside the field shows now: the line makes room for it.
    testsupport::SettleLayouts();

    // Looked up after the second settling, because the remember button has appeared in the same
    // line and may have moved this one.
    QWidget *atButton = hit(folder->button());
    ASSERT_EQ(atButton, folder->button())
        << atButton->metaObject()->className() << " " << atButton->objectName().toStdString();
    scriptedDialogs().answerFolder(m_out.path() + QStringLiteral("/pages"));
    QTest::mouseClick(atButton, Qt::LeftButton);
    EXPECT_EQ(folder->text(), m_out.path() + QStringLiteral("/pages"));
    EXPECT_TRUE(part<QTimer>("Reloxo")->isActive()) << "all of it while the frame flashes";
    part<QTimer>("Reloxo")->stop();
}

// Adds language files with known texts, so that captions derived from them can be compared
// exactly. The base SetUp runs first because the files are written into the program folder it
// prepares.
class ShowingTest : public EditorControlsTest
{
protected:
    void SetUp() override
    {
        EditorControlsTest::SetUp();
        // Texts of our own for the keys the showing reads.
        const QStringList keys = {QStringLiteral("SCORMSelApa"), QStringLiteral("Actividade"),
                                  QStringLiteral("Comenzar")};
        writeLanguage(keys, {QStringLiteral("Aparencia do paquete (Contedor):"),
                             QStringLiteral("1.- Actividade"), QStringLiteral("Comezar")});
    }
    // Keys and texts go into two files and belong together by position: the first line of one
    // names the first line of the other. Both lists must therefore have the same length and order,
    // and both files are loaded again before a form is built.
    void writeLanguage(const QStringList &keys, const QStringList &texts)
    {
        ASSERT_TRUE(
            formkit::writeLines(m_program.file(QStringLiteral("BaseConfig/parametro.idi")), keys));
        ASSERT_TRUE(
            formkit::writeLines(m_program.file(QStringLiteral("BaseConfig/galego.idi")), texts));
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("G"));
    }
};

// The activity caption drops the first four characters and keeps at most 30 of the rest: "1.-
// Actividade" gives "Actividade" and "123" gives nothing. The container caption is what follows
// the opening parenthesis in the trimmed text, less the last two characters, normally "):". So
// "a(bc)" leaves "bc)" and gives "b", and "(ab" gives nothing.
TEST_F(ShowingTest, CaptionsOfTheScormTab)
{
    struct Case
    {
        const char *scormSelApa;
        const char *container;
        const char *activity;
        const char *activityCaption;
    };
    const Case cases[] = {
        {"Aparencia do paquete (Contedor):", "Contedor", "1.- Actividade", "Actividade"},
        {"  Lonxe (Organizaci\u00f3n):  ", "Organizaci\u00f3n", "2.- ", ""},
        {"Sen par\u00e9nteses", "", "1.- Unha actividade cun nome moi longo de m\u00e1is",
         "Unha actividade cun nome moi l"},
        {"Curto (x", "", "", ""},
        {"(ab", "", "123", ""},
        {"a(bc)", "b", "1.- A", "A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scormSelApa);
        // The language is replaced before building, so neither building nor showing can pick up a
        // text from the previous case.
        writeLanguage({QStringLiteral("SCORMSelApa"), QStringLiteral("Actividade")},
                      {QString::fromUtf8(c.scormSelApa), QString::fromUtf8(c.activity)});
        build(WordGame::WordSearch);
        activities::ShowActivityEditor(*m_form, optionsOf(WordGame::WordSearch));
        EXPECT_EQ(part<QLabel>("laContenedor")->text(), QString::fromUtf8(c.container));
        EXPECT_EQ(part<QLabel>("laActividade")->text(), QString::fromUtf8(c.activityCaption));
    }
}

TEST_F(ShowingTest, StartCaptionAndStatementFont)
{
    for (WordGame game : games) {
        SCOPED_TRACE(nameOf(game));
        build(game);
        // The statement frame must be in the form before it is shown, since showing hands it the
        // stored font.
        shell::EmbedStatementFrame(*m_form);
        part<QLineEdit>("EtiquetaComenzar")->setText(QStringLiteral("Xogar"));
        // Stands in for a value restored from a project. After showing, the frame's own font field
        // must hold the same text.
        part<QLineEdit>("chivataFontEnunciado")->setText(QStringLiteral("[woff]_Lato"));
        activities::ShowActivityEditor(*m_form, optionsOf(game));
        // Every game keeps the caption the author gave it.
        EXPECT_EQ(text("EtiquetaComenzar"), QStringLiteral("Xogar"));
        // A negative position puts the field above the visible area of its parent, so it carries
        // its value without being seen.
        EXPECT_EQ(part("chivataFontEnunciado")->y(), -50);
        auto *frame = part<shell::TKMemoFrame>("KMemoFrame");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->FonteEnunciado->text(), QStringLiteral("[woff]_Lato"));
        EXPECT_EQ(frame->RichEnunciado->pageColor(),
                  std::optional<int>(shell::RgbToColor(249, 255, 225)));
    }
}

// The editor's own controls go in an area before the publish group on its
// page; the area takes the room the page has to spare.
TEST_F(EditorControlsTest, TheContentAreaComesFirstOnThePublishPageAndTakesItsRoom)
{
    build(WordGame::Hangman);
    // The page is found through the publish group on it, which is also the group the new area has
    // to come before.
    QWidget *page = part("BPublicar")->parentWidget();
    auto *rows = qobject_cast<QBoxLayout *>(page->layout());
    ASSERT_TRUE(rows);
    const int before = rows->count();
    QWidget *content = activities::AddContentArea(*m_form, QStringLiteral("OwnContent"));
    EXPECT_EQ(content->objectName(), QStringLiteral("OwnContent"));
    EXPECT_EQ(content->parentWidget(), page);
    ASSERT_EQ(rows->count(), before + 1);
    // Index 0 is the top of the page. With a stretch of 1 for the area and 0 for the other rows,
    // the spare height goes to the area and the rest keep their own size.
    EXPECT_EQ(rows->indexOf(content), 0);
    for (int i = 0; i < rows->count(); ++i)
        EXPECT_EQ(rows->stretch(i), i == 0 ? 1 : 0) << i;
}

TEST_F(EditorControlsTest, ClosingTheEditorResetsTheWorkingFolderAndReleasesIt)
{
    build(WordGame::Crossword);
    const QString leftover = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/a.mp3");
    ASSERT_TRUE(testsupport::writeFile(leftover, "x"));
    // The form deletes itself once closed, so the unique_ptr has to give it up first or it would
    // be deleted twice. The QPointer turns null when the form is gone, which is what the last
    // check reads.
    QPointer<formkit::Form> form = m_form.release();
    form->close();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    // The working files go, but the folder that holds them must be there for the next editor.
    EXPECT_TRUE(QDir(shell::ProgramFolder + QStringLiteral("Temp")).exists());
    // Deferred deletions wait for an event loop, and the test runs none. Sending the posted events
    // of this type carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// An item dialog's panel: the window loses the window manager's frame, the
// panel and banner carry the names the dialog's code finds them by, the
// banner heads the grid across the columns asked for, and dragging it moves
// the window.
TEST(ItemDialogPanel, LaysOutTheBannerAndPanelAsAsked)
{
    // The first case leaves most options at their defaults and the second sets them, so both sides
    // of the optional behaviour are seen: the filled background, the minimum width and the way the
    // dialog follows its contents.
    const struct
    {
        activities::DialogPanelOptions options;
        bool filled;
        QLayout::SizeConstraint constraint;
    } cases[] = {
        {{.bannerName = QStringLiteral("Cab"), .bannerColumns = 5}, false, QLayout::SetMinimumSize},
        {{.panelName = QStringLiteral("Base"),
          .bannerName = QStringLiteral("Image2"),
          .bannerColumns = 2,
          .background = QColor(243, 243, 243),
          .minimumWidth = 320,
          .fitContents = false},
         true,
         QLayout::SetDefaultConstraint},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.panelName.toStdString());
        shell::ModalForm dialog(QStringLiteral("ItemW"), nullptr);
        // The panel and the grid come back as a pair. The checks below look the panel up again by
        // name to make sure that it is registered with the dialog and not just returned.
        const auto [panel, grid] = activities::MakeDialogPanel(dialog, c.options, nullptr);
        EXPECT_TRUE(dialog.window()->windowFlags() & Qt::FramelessWindowHint);
        // With fitContents at its default the layout keeps the dialog from getting smaller than
        // its contents need; with false it falls back to Qt's default constraint.
        EXPECT_EQ(dialog.layout()->sizeConstraint(), c.constraint);
        EXPECT_EQ(dialog.find<QFrame>(c.options.panelName), panel);
        EXPECT_EQ(panel->frameShape(), QFrame::Box);
        EXPECT_EQ(panel->layout(), grid);
        EXPECT_EQ(panel->autoFillBackground(), c.filled);
        if (c.filled) {
            EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(243, 243, 243));
        }
        EXPECT_EQ(panel->minimumWidth(), c.options.minimumWidth);

        auto *banner = dialog.find<formkit::ImageView>(c.options.bannerName);
        ASSERT_TRUE(banner);
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(banner), &row, &column, &rows, &columns);
        // Row and column 0 with a span of one row: for the first case the expected four numbers
        // are 0, 0, 1, 5.
        EXPECT_EQ((std::array{row, column, rows, columns}),
                  (std::array{0, 0, 1, c.options.bannerColumns}));
        EXPECT_EQ(banner->cursor().shape(), Qt::SizeAllCursor);

        dialog.window()->move(100, 100);
        // Builds a mouse event with both the banner's own point and the matching point on the
        // screen. The global point is worked out when the event is sent, so it takes in where the
        // window is at that moment.
        const auto mouse = [&](QEvent::Type type, QPoint at) {
            QMouseEvent event(type, at, banner->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(banner, &event);
        };
        mouse(QEvent::MouseButtonPress, {10, 5});
        mouse(QEvent::MouseMove, {30, 15});
        mouse(QEvent::MouseButtonRelease, {30, 15});
        EXPECT_EQ(dialog.window()->pos(), QPoint(120, 115));
    }
}

} // namespace
