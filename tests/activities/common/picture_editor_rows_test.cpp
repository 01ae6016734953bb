// The rows of the activity-editor builder that the picture editors use: their
// clear and font buttons one name lower, an editor without an activity font,
// and further background choices whose second colour and transparency
// follow the chosen kind, also after a project restored the choice.

#include "activities/common/activity_controls.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formkit::Kind;

// Base options for the tests here. They are returned by value, so a test can alter its own copy,
// as the puzzle case does, without touching the next build.
activities::ActivityEditorOptions panelRow()
{
    activities::ActivityEditorOptions options{
        .typeCode = "PANEL", .titleLabel = "PanelG", .descriptionLabel = "PanelG"};
    // The three buttons form one group of exclusive choices. The next option names the one a new
    // editor starts with, here the plain fill.
    options.gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                         QStringLiteral("Ima_degradadoRadial")};
    options.chosenGradient = QStringLiteral("Ima_degradadoNon");
    options.pictureButtonNames = true;
    // These widgets show while a gradient is chosen, and those of the following line while the
    // plain fill is. With Ima_degradadoNon chosen, CorIni2 is hidden and Image12 and Transparencia
    // show.
    options.gradientWithGradient = {QStringLiteral("CorIni2")};
    options.gradientWithPlain = {QStringLiteral("Image12"), QStringLiteral("Transparencia")};
    // One further group, its values given by position: the buttons, the one chosen at first, the
    // companions of a gradient, the companions of the plain fill. It starts on radial while the
    // main group starts on plain, so mixing up the two groups would show.
    options.gradientGroups = {
        {{QStringLiteral("Ima_degradadoNonFin"), QStringLiteral("Ima_degradadoLinealFin"),
          QStringLiteral("Ima_degradadoRadialFin")},
         QStringLiteral("Ima_degradadoRadialFin"),
         {QStringLiteral("CorFin2")},
         {QStringLiteral("Image13"), QStringLiteral("TransparenciaOk")}}};
    return options;
}

class PictureEditorRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("G"));
        shell::ProjectSaved = 1;
    }
    // The language and the saved flag are globals of the whole test process, so they are put back
    // for the next test. The form goes first, while they still hold the test's values.
    void TearDown() override
    {
        m_form.reset();
        shell::SetCurrentLanguage(QString());
        shell::ProjectSaved = 1;
    }
    // Each call replaces the form of the call before, so references and widget pointers taken from
    // the earlier one dangle. The companions have to exist before ShowActivityEditor, which sets
    // which of them are visible.
    formkit::Form &build(const activities::ActivityEditorOptions &options)
    {
        m_options = options;
        m_form = std::make_unique<formkit::Form>(QStringLiteral("APanelW"));
        activities::BuildActivityControls(*m_form, m_options);
        shell::WatchAuthorChanges(*m_form); // as the registry watches an editor
        // The editor's own companions of its background choices.
        for (const char *name : {"CorIni2", "Image12", "CorFin2", "Image13"})
            m_form->add<QWidget>(QString::fromLatin1(name), Kind::Other, m_form.get());
        for (const char *name : {"Transparencia", "TransparenciaOk"})
            m_form->add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, m_form.get());
        // Added for every type code, so a missing font button in the puzzle case comes from the
        // options and not from a missing field.
        m_form->add<QLineEdit>(QStringLiteral("FonteActividade"), Kind::Edit, m_form.get());
        activities::ShowActivityEditor(*m_form, m_options);
        return *m_form;
    }
    // isHidden gives the widget's own state, whereas isVisible would also be false whenever a
    // parent is not on screen. The name must exist in the form, because the result of find is used
    // directly.
    bool shown(const char *name) const
    {
        return !m_form->find<QWidget>(QString::fromLatin1(name))->isHidden();
    }
    void click(const char *name)
    {
        auto *button = m_form->find<formkit::SpeedButton>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        button->click();
    }

    testsupport::ProgramFolderCopy m_program;
    activities::ActivityEditorOptions m_options;
    std::unique_ptr<formkit::Form> m_form;
};

TEST_F(PictureEditorRowsTest, ClearAndFontButtonsCarryThePictureEditorsNames)
{
    struct Case
    {
        const char *button;
        const char *field;
    };
    // The numbers do not alternate regularly between the formats: 9 is Ogg, 10 and 11 are MP3, 12
    // and 13 are Ogg. Each pair is therefore spelled out.
    const Case clears[] = {
        {"SpeedButton9", "felicitacionAudioOgg"}, {"SpeedButton10", "felicitacionAudioMP3"},
        {"SpeedButton11", "tempoAudioMP3"},       {"SpeedButton12", "tempoAudioOgg"},
        {"SpeedButton13", "intentosAudioOgg"},    {"SpeedButton14", "IntentosAudioMP3"},
        {"SpeedButton15", "erroAudioMP3"},        {"SpeedButton16", "erroAudioOgg"}};
    build(panelRow());
    for (const Case &c : clears) {
        SCOPED_TRACE(c.button);
        auto *field = m_form->find<QLineEdit>(QString::fromLatin1(c.field));
        ASSERT_TRUE(field);
        field->setText("/a/sound");
        // Filling the field may itself mark the project as changed. Setting the flag back
        // afterwards means a 0 below can only come from the click.
        shell::ProjectSaved = 1;
        click(c.button);
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // No button of the word games' names is left over.
    EXPECT_FALSE(m_form->find<QWidget>("SpeedButton22"));
    EXPECT_TRUE(m_form->find<QWidget>("SpeedButton21"));

    // The puzzle has no activity font, so no button for it.
    activities::ActivityEditorOptions puzzle = panelRow();
    puzzle.typeCode = "PUZLE";
    puzzle.activityFontButton = false;
    build(puzzle);
    EXPECT_TRUE(m_form->find<QWidget>("SpeedButton20"));
    EXPECT_FALSE(m_form->find<QWidget>("SpeedButton21"));
}

TEST_F(PictureEditorRowsTest, BackgroundChoicesShowTheirCompanions)
{
    build(panelRow());
    // A new editor: plain main choice, radial further choice.
    EXPECT_EQ(std::make_tuple(shown("CorIni2"), shown("Image12"), shown("Transparencia")),
              std::make_tuple(false, true, true));
    EXPECT_EQ(std::make_tuple(shown("CorFin2"), shown("Image13"), shown("TransparenciaOk")),
              std::make_tuple(true, false, false));
    click("Ima_degradadoLineal");
    EXPECT_EQ(std::make_tuple(shown("CorIni2"), shown("Transparencia")),
              std::make_tuple(true, false));
    // The second click lands on the choice already made and must leave it chosen, not toggle it
    // off. A raised button, one that is not flat, is the chosen one.
    click("Ima_degradadoNonFin");
    click("Ima_degradadoNonFin");
    EXPECT_EQ(std::make_tuple(shown("CorFin2"), shown("TransparenciaOk")),
              std::make_tuple(false, true));
    EXPECT_FALSE(m_form->find<formkit::SpeedButton>("Ima_degradadoNonFin")->isFlat());
    EXPECT_TRUE(m_form->find<formkit::SpeedButton>("Ima_degradadoRadialFin")->isFlat());
    // The main choice is untouched by the further one.
    EXPECT_FALSE(m_form->find<formkit::SpeedButton>("Ima_degradadoLineal")->isFlat());

    // As a project restores the flat states, the showing sets the companions.
    m_form->find<formkit::SpeedButton>("Ima_degradadoNonFin")->setFlat(true);
    // No button is clicked here, so the companions still stand as the plain choice left them. The
    // swap to CorFin2 has to come from ShowActivityEditor.
    m_form->find<formkit::SpeedButton>("Ima_degradadoLinealFin")->setFlat(false);
    activities::ShowActivityEditor(*m_form, m_options);
    EXPECT_EQ(std::make_tuple(shown("CorFin2"), shown("TransparenciaOk")),
              std::make_tuple(true, false));
}

} // namespace
