// The shared editor controls, the empty editor and the settings' defaults
// of a new editor.

#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formkit::Kind;

// For codes that FindActivityType knows, since the result is handed out as a reference. When a
// lookup fails, the code is printed with the message.
const shell::TypeDescriptor &type(const char *code)
{
    const shell::TypeDescriptor *found = shell::FindActivityType(QString::fromLatin1(code));
    EXPECT_TRUE(found) << code;
    return *found;
}

// Builds a form with the type's own form name and its shared controls, without the controls that
// the type's editor would add itself. The caller owns the form and has to keep it while using
// pointers found in it.
std::unique_ptr<formkit::Form> built(const char *code)
{
    auto form = std::make_unique<formkit::Form>(type(code).formName());
    shell::BuildSharedControls(*form, shell::SharedControlsFor(type(code)));
    return form;
}

// Names come in registration order, which the first test below compares directly.
QStringList names(const formkit::Form &form)
{
    QStringList list;
    for (const formkit::Component &component : form.components())
        list << component.name;
    return list;
}

// A name that is not registered gives Kind::Other. None of the kinds expected below is Other, so a
// missing control fails the same comparison as one of the wrong kind.
Kind kindOf(const formkit::Form &form, const char *name)
{
    const formkit::Component *component = form.componentList().find(QString::fromLatin1(name));
    return component ? component->kind : Kind::Other;
}

// Lists the pages' object names, not the captions on the tabs. The loop condition also tests the
// pointer, so a form without "PageControl1" gives an empty list.
QStringList tabNames(const formkit::Form &form)
{
    QStringList tabs;
    auto *pages = form.find<QTabWidget>(QStringLiteral("PageControl1"));
    for (int i = 0; pages && i < pages->count(); ++i)
        tabs << pages->widget(i)->objectName();
    return tabs;
}

TEST(SharedControls, RegisterTheContractNamesFirstAndInTheirOrder)
{
    const auto form = built("SOPA");
    // Order is checked for the first sixteen names. The controls after them are checked for kind
    // and uniqueness, but not for position.
    EXPECT_EQ(names(*form).mid(0, 16),
              (QStringList{"Panel1", "PanelProgreso", "Progreso", "labelProgreso", "Reloxo",
                           "Chivato", "BPublicar", "Iniciais", "PLetras", "DirectorioGardar",
                           "Destino", "b_gardaDestino", "Panel5", "PageControl1", "GroupEnunciado",
                           "chivataFontEnunciado"}));
    const std::pair<const char *, Kind> kinds[] = {
        {"Panel1", Kind::Panel},
        {"Progreso", Kind::Shape},
        {"labelProgreso", Kind::Label},
        {"Reloxo", Kind::Timer},
        {"Chivato", Kind::Shape},
        {"BPublicar", Kind::GroupBox},
        {"Iniciais", Kind::Edit},
        {"DirectorioGardar", Kind::DirectoryEdit},
        {"b_gardaDestino", Kind::SpeedButton},
        {"GroupEnunciado", Kind::GroupBox},
        {"AlineaEnunciado", Kind::RadioGroup},
        {"FondoMostra", Kind::ColorButton},
        {"ComboFelicitacion", Kind::ComboBox},
        {"bordeFeli", Kind::Shape},
        {"tempoInicial", Kind::SpinEdit},
        {"ID_Curso", Kind::Edit},
        {"tabScorm", Kind::TabSheet},
        {"FacerSiErro", Kind::RadioGroup},
    };
    for (const auto &[name, kind] : kinds)
        EXPECT_EQ(kindOf(*form, name), kind) << name;
    // Every name once: the names are the project file's keys.
    const QStringList list = names(*form);
    // A set drops repeated names, so its size equals the list's size only when no name occurs
    // twice.
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size());
}

// These values are set when the controls are built, without ApplyEditorDefaults: what starts
// hidden, disabled or read-only, the length limits, and the number of choices in each group.
TEST(SharedControls, DesignValuesThatTheSharedCodeRelies)
{
    const auto form = built("TEST");
    auto *outline = form->find<formkit::Shape>(QStringLiteral("Chivato"));
    ASSERT_TRUE(outline);
    EXPECT_TRUE(outline->isHidden());
    // Red is in the lowest byte and green in the next, so this is red 255, green 128, blue 0, or
    // 33023. It is the same orange that the flash test obtains from RgbToColor(255, 128, 0).
    EXPECT_EQ(outline->penColor(), 255 + 128 * 256);
    EXPECT_EQ(outline->parentWidget(), form->find<QWidget>(QStringLiteral("BPublicar")));
    EXPECT_TRUE(form->find<QWidget>(QStringLiteral("PanelProgreso"))->isHidden());
    EXPECT_EQ(form->find<QWidget>(QStringLiteral("PanelProgreso"))->parentWidget(),
              form->find<QWidget>(QStringLiteral("Panel1")));
    auto *clock = form->find<QTimer>(QStringLiteral("Reloxo"));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->interval(), 500);
    // The timer has its interval from the start but has to stand still until a warning starts it.
    EXPECT_FALSE(clock->isActive());
    EXPECT_EQ(form->find<QLineEdit>(QStringLiteral("Iniciais"))->maxLength(), 30);
    EXPECT_TRUE(form->find<QLineEdit>(QStringLiteral("chivataFontEnunciado"))->isReadOnly());
    EXPECT_TRUE(form->find<QWidget>(QStringLiteral("b_gardaDestino"))->isHidden());
    EXPECT_FALSE(form->find<QWidget>(QStringLiteral("scoMensaxe"))->isEnabled());
    // children() covers layouts and other objects as well as widgets, so the statement group
    // starts without even a layout of its own.
    EXPECT_TRUE(form->find<QWidget>(QStringLiteral("GroupEnunciado"))->children().isEmpty());
    EXPECT_EQ(form->find<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"))->count(), 4);
    EXPECT_EQ(form->find<formkit::RadioGroup>(QStringLiteral("PanelOpcionTempo"))->count(), 3);
    EXPECT_EQ(form->find<formkit::RadioGroup>(QStringLiteral("SCORMBen_ptos"))->count(), 2);
    auto *target = form->find<QComboBox>(QStringLiteral("ComboErro"));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->count(), 3);
    EXPECT_EQ(target->itemText(2), QStringLiteral("_parent"));
    EXPECT_EQ(tabNames(*form), (QStringList{"Actividade", "Contorno", "PWeb", "tabScorm"}));
}

// SharedControlsFor turns a type into options, and those decide the tabs, the length limit of
// "Iniciais" and which controls exist. Each case lists both names that must be there and names
// that must not, so a type given too much fails as well.
TEST(SharedControls, FollowTheFamilyAndTheTypesOwnExceptions)
{
    struct Case
    {
        const char *code;
        QStringList tabs;
        int initials;
        QStringList present;
        QStringList absent;
    };
    // Names are compared exactly: "ALBUM" has a page called "tabSCORM" where the types above it
    // have "tabScorm". "TIMELINE" is the one case with a limit of 12 instead of 30.
    const Case cases[] = {
        {"SOPA",
         {"Actividade", "Contorno", "PWeb", "tabScorm"},
         30,
         {"MensaxeFelicitacion", "MensaxeTempo"},
         {"MensaxeIntentos", "MErro_1"}},
        {"MEMORIA",
         {"Actividade", "Contorno", "PWeb", "tabScorm"},
         30,
         {"MensaxeIntentos", "URLIntentos"},
         {"MErro_1", "URLErro"}},
        {"ALBUM", {"Actividade", "Contorno", "PWeb", "tabSCORM"}, 30, {"ID_Curso", "MErro_1"}, {}},
        {"MLIBRO",
         {"Actividade"},
         30,
         {"BPublicar", "DirectorioGardar"},
         {"Contorno", "EditTitulo", "ID_Curso"}},
        {"TIMELINE", {"Actividade"}, 12, {"Iniciais"}, {"FondoMostra"}},
        {"EWMENU", {"DestinoPestana"}, 30, {"Panel5", "BPublicar"}, {"GroupEnunciado", "Actividade"}},
    };
    for (const Case &c : cases) {
        // A new form is built for each code, so nothing from the previous type can satisfy a
        // check.
        const auto form = built(c.code);
        EXPECT_EQ(tabNames(*form), c.tabs) << c.code;
        EXPECT_EQ(form->find<QLineEdit>(QStringLiteral("Iniciais"))->maxLength(), c.initials)
            << c.code;
        for (const QString &name : c.present)
            EXPECT_TRUE(form->findComponent(name)) << c.code << " " << name.toStdString();
        for (const QString &name : c.absent)
            EXPECT_FALSE(form->findComponent(name)) << c.code << " " << name.toStdString();
    }
}

TEST(SharedControls, AnEditorMayDropTheAttemptGroupAndRenameTheStatementSounds)
{
    // The type's own options are the starting point and are changed before the build, since they
    // decide what gets created.
    shell::SharedControlOptions options = shell::SharedControlsFor(type("TEST"));
    options.attemptsGroup = false;
    options.statementSoundsName = QStringLiteral("Sons1");
    formkit::Form form(QStringLiteral("ATestW"));
    shell::BuildSharedControls(form, options);
    // The first five names disappear with the attempts group. "Sons" is missing for another
    // reason: its group exists, but under the new name "Sons1".
    for (const char *name : {"GroupIntentos", "PanelIntentos", "MaxIntentos",
                             "PanelIntentosRematar", "PanelFallidos", "Sons"})
        EXPECT_FALSE(form.findComponent(QString::fromLatin1(name))) << name;
    // The flag must not take neighbouring controls with it. "MensaxeIntentos" stays, although the
    // attempts group is gone.
    for (const char *name : {"GroupTempo", "tempoInicial", "PanelPuntuacion", "MensaxeIntentos"})
        EXPECT_TRUE(form.findComponent(QString::fromLatin1(name))) << name;
    auto *sounds = form.find<QWidget>(QStringLiteral("Sons1"));
    ASSERT_TRUE(sounds);
    // The sound fields are still created inside the group, so the new name has to reach their
    // parent as well as the group itself.
    EXPECT_EQ(form.find<QWidget>(QStringLiteral("enunciadoMP3"))->parentWidget(), sounds);
    EXPECT_EQ(form.find<QWidget>(QStringLiteral("enunciadoOgg"))->parentWidget(), sounds);
}

TEST(SharedControls, ThePageNameAndOutputFolderKeepARoomyWidthInANarrowPlace)
{
    // An editor that gives the publishing group a narrow column of its own.
    const auto form = built("SOPA");
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    // addWidget() moves the group out of the form into this window. The column is declared after
    // the form, so it is destroyed first and takes the group with it.
    layout->addWidget(form->find<QWidget>(QStringLiteral("BPublicar")));
    // The size is deliberately too small: 120 pixels hold 30 characters only if they average 4
    // pixels or less. The fields' own minimum widths have to win over the window's width.
    column.resize(120, 80);
    column.show();
    // The layout gives the fields their sizes once the window is shown and its events are handled.
    // Before that, width() would not tell how much room they get.
    QApplication::processEvents();
    const struct
    {
        const char *field;
        int characters; // of the field's font, at least
    } fields[] = {{"Iniciais", 16}, {"DirectorioGardar", 30}};
    for (const auto &f : fields) {
        auto *field = form->find<QWidget>(QString::fromLatin1(f.field));
        ASSERT_TRUE(field) << f.field;
        // For a folder field the width is taken from the line edit inside it, because the whole
        // control can be wider than the part that shows text.
        QWidget *text = field;
        if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(field))
            text = folder->lineEdit();
        // The limit is measured in characters of the field's own font, not in pixels, so it holds
        // on systems with other fonts or scaling.
        EXPECT_GE(text->width(), text->fontMetrics().averageCharWidth() * f.characters) << f.field;
    }
}

// An editor created without a main window still has to be findable by name in the list of forms,
// and it has to carry the shared controls.
TEST(EmptyEditor, IsNamedAfterTheTypeWithoutAMainWindow)
{
    testsupport::ProgramFolderCopy folder;
    // The program folder is a global path, so it is set before the editor is created and cleared
    // at the end, when the copied folder goes away.
    shell::ProgramFolder = folder.path();
    // CreateEmptyEditor returns a plain pointer. The unique_ptr takes ownership, so the form is
    // destroyed when the test ends.
    std::unique_ptr<formkit::Form> form(shell::CreateEmptyEditor(type("CHAT")));
    EXPECT_EQ(form->objectName(), QStringLiteral("SchatW"));
    EXPECT_EQ(formkit::forms::find(QStringLiteral("SchatW")), form.get());
    EXPECT_TRUE(form->findComponent(QStringLiteral("BPublicar")));
    shell::ProgramFolder.clear();
}

// ApplyEditorDefaults on a form with the shared controls and a few of the
// components only some editors have.
class EditorDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        // The slash at the end is needed: file names are appended directly, as in ProgramFolder +
        // "plexon.cfg".
        shell::ProgramFolder = m_program.path() + QLatin1Char('/');
        // One key and its text are enough for the start button check: "Comenzar" and "Comezar"
        // both stand at index 0 of their lists.
        shell::UiKeys = QStringList{QStringLiteral("Comenzar")};
        shell::UiTexts = QStringList{QStringLiteral("Comezar")};
        m_form = built("PANEL");
        // These three are added by hand because the shared controls do not bring them.
        // ApplyEditorDefaults finds them by name and kind, as it would in an editor that has them.
        m_form->add<formkit::ColorButton>(QStringLiteral("CorIni1"), Kind::ColorButton,
                                          m_form.get());
        m_form->add<formkit::ColorButton>(QStringLiteral("CorFin2"), Kind::ColorButton,
                                          m_form.get());
        m_form->add<formkit::StringGrid>(QStringLiteral("PanelPuntos"), Kind::StringGrid,
                                         m_form.get());
    }
    void TearDown() override
    {
        shell::ProgramFolder.clear();
        shell::UiKeys.clear();
        shell::UiTexts.clear();
    }

    // A complete settings file with these colours, font, alignment and folder.
    void writeSettings(const QString &publishFolder, const QString &alignment = "2")
    {
        QStringList lines = {"PLEXON CONFIGURACION",
                             "=======x==x=========",
                             "Idioma=G",
                             "=====CORES======",
                             "FondoR=1",
                             "FondoG=2",
                             "FondoB=3",
                             "SeleccionR=4",
                             "SeleccionG=5",
                             "SeleccionB=6",
                             "BotonR=7",
                             "BotonG=8",
                             "BotonB=9",
                             "FonteR=10",
                             "FonteG=11",
                             "FonteB=255",
                             "=ENUNCIADO======",
                             "Fonte: Georgia, serif",
                             "Taman: 3",
                             "Aline: " + alignment,
                             "Negri: N",
                             "Itali: N",
                             "============",
                             "Inicio=1",
                             "============",
                             "Serve: ",
                             "JPG: ",
                             "AU: ",
                             "PLX: ",
                             "HTML: " + publishFolder};
        // Nine empty lines follow the thirty written out above, which makes 39 lines in all.
        for (int i = 0; i < 9; ++i)
            lines << QString();
        ASSERT_TRUE(formkit::writeLines(shell::ProgramFolder + "plexon.cfg", lines));
    }

    template<class T>
    T *get(const char *name)
    {
        return m_form->find<T>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the form goes before the temporary folder is
    // deleted.
    QTemporaryDir m_program;
    std::unique_ptr<formkit::Form> m_form;
};

// Packs a colour with red in the lowest byte: rgb(1, 2, 3) is 1 + 512 + 196608 = 197121. Written
// out here so that the expected values do not come from the program's own conversion.
int rgb(int red, int green, int blue)
{
    return red + green * 256 + blue * 65536;
}

TEST_F(EditorDefaults, TakeTheSettingsColoursFontAlignmentFolderAndCourseStamp)
{
    // This has to be a folder that exists. A later test shows that a path to a missing one is
    // ignored.
    QTemporaryDir publish;
    writeSettings(publish.path());
    shell::ApplyEditorDefaults(*m_form);

    EXPECT_EQ(get<formkit::ColorButton>("FondoMostra")->buttonColor(), rgb(1, 2, 3));
    EXPECT_EQ(get<formkit::ColorButton>("SeleccionMostra")->buttonColor(), rgb(4, 5, 6));
    EXPECT_EQ(get<formkit::ColorButton>("botonMostra")->buttonColor(), rgb(7, 8, 9));
    EXPECT_EQ(get<formkit::ColorButton>("FonteMostra")->buttonColor(), rgb(10, 11, 255));
    // The first gradient colour is white whatever the settings say, while the second takes the
    // button colour 7, 8, 9.
    EXPECT_EQ(get<formkit::ColorButton>("CorIni1")->buttonColor(), rgb(255, 255, 255));
    EXPECT_EQ(get<formkit::ColorButton>("CorFin2")->buttonColor(), rgb(7, 8, 9));
    EXPECT_EQ(get<formkit::RadioGroup>("AlineaEnunciado")->itemIndex(), 2);
    EXPECT_EQ(get<QLineEdit>("FonteActividade")->text(), QStringLiteral("Georgia, serif"));
    EXPECT_EQ(get<QLineEdit>("FonteMensaxes")->text(), QStringLiteral("Georgia, serif"));
    EXPECT_EQ(get<formkit::DirectoryEdit>("DirectorioGardar")->text(), publish.path());
    // The fixed clock stands at 15 May 2024, 10:30:15.
    EXPECT_EQ(get<QLineEdit>("ID_Curso")->text(), QStringLiteral("PLX15052024103015"));
    EXPECT_EQ(get<QLineEdit>("Version_curso")->text(), QStringLiteral("1"));
    // This text comes from the language lists, not from the settings file: the key "Comenzar"
    // leads to "Comezar".
    EXPECT_EQ(get<QLineEdit>("EtiquetaComenzar")->text(), QStringLiteral("Comezar"));
    EXPECT_EQ(get<formkit::StringGrid>("PanelPuntos")->selectedColor(), rgb(204, 204, 153));
}

TEST_F(EditorDefaults, NeedBothNameAndKindToMatchExactly)
{
    writeSettings(QString());
    formkit::Form other(QStringLiteral("OtherW"));
    // A start-button text that is registered as a label, a grid registered as
    // something else, and a colour button whose name differs in case only.
    auto *label = other.add<QLineEdit>(QStringLiteral("EtiquetaComenzar"), Kind::Label, &other);
    auto *grid = other.add<formkit::StringGrid>(QStringLiteral("PanelPuntos"), Kind::Other, &other);
    auto *colour =
        other.add<formkit::ColorButton>(QStringLiteral("fondoMostra"), Kind::ColorButton, &other);
    // Both colours are read before the call, so the checks show that nothing changed without
    // assuming what the design values are.
    const int gridColour = grid->selectedColor();
    const int designColour = colour->buttonColor();
    shell::ApplyEditorDefaults(other);
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(grid->selectedColor(), gridColour);
    EXPECT_EQ(colour->buttonColor(), designColour);
}

TEST_F(EditorDefaults, KeepDesignValuesWhereTheSettingsHaveNone)
{
    // The path need not exist: it is only a text placed in the field, to be recognised afterwards.
    const QString design = QStringLiteral("/design/folder");
    get<formkit::DirectoryEdit>("DirectorioGardar")->setText(design);
    get<QLineEdit>("FonteActividade")->setText(QStringLiteral("design font"));

    // The folder does not exist, so the field keeps its design text. The alignment 9 lies beyond
    // the group's choices, and the group ends with none selected.
    writeSettings(m_program.path() + QStringLiteral("/no-such-folder"), QStringLiteral("9"));
    shell::ApplyEditorDefaults(*m_form);
    EXPECT_EQ(get<formkit::DirectoryEdit>("DirectorioGardar")->text(), design);
    EXPECT_EQ(get<formkit::RadioGroup>("AlineaEnunciado")->itemIndex(), -1);

    // Without a settings file only what needs none is set.
    QFile::remove(shell::ProgramFolder + "plexon.cfg");
    // One second later the stamp has to end in 16 instead of 15. That shows the second call set
    // it, rather than the first call's value being left over.
    testsupport::fixedClock().advanceSeconds(1);
    // This is the colour the first call took from the settings, not the one the control was built
    // with. The second call, without a file, has to leave it alone.
    const int designColour = get<formkit::ColorButton>("botonMostra")->buttonColor();
    shell::ApplyEditorDefaults(*m_form);
    EXPECT_EQ(get<formkit::ColorButton>("botonMostra")->buttonColor(), designColour);
    // The first call already replaced "design font" with the settings' font. Without a file the
    // second call does not touch the field, so that font stays.
    EXPECT_EQ(get<QLineEdit>("FonteActividade")->text(), QStringLiteral("Georgia, serif"));
    EXPECT_EQ(get<QLineEdit>("ID_Curso")->text(), QStringLiteral("PLX15052024103016"));
}

TEST(WarningFlash, FramesTheFieldOnItsPageBlinksNineTimesAndGoesAtTheTenthTick)
{
    const auto form = built("SOPA");
    auto *outline = form->find<formkit::Shape>(QStringLiteral("Chivato"));
    auto *timer = form->find<QTimer>(QStringLiteral("Reloxo"));
    auto *field = form->find<QWidget>(QStringLiteral("SCORMB_puntuacion"));
    auto *pages = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    // The field is on another page than the one made current here, so the check for "tabScorm"
    // below proves that the warning switched pages.
    pages->setCurrentWidget(form->find<QWidget>(QStringLiteral("Actividade")));
    field->setGeometry(40, 30, 120, 22);
    const int orange = shell::RgbToColor(255, 128, 0);

    // A second warning starts over and does not tick twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        shell::StartWarningFlash(*form, field);
        // Shown at once, one pixel outside the field, on the field's page.
        EXPECT_FALSE(outline->isHidden());
        // The outline is built inside "BPublicar" and has to move to the field's parent. Its
        // geometry is relative to its parent, so it could not frame the field from anywhere else.
        EXPECT_EQ(outline->parentWidget(), field->parentWidget());
        // One pixel on each side: 40 - 1, 30 - 1, 120 + 2 and 22 + 2.
        EXPECT_EQ(outline->geometry(), QRect(39, 29, 122, 24));
        EXPECT_EQ(pages->currentWidget(), form->find<QWidget>(QStringLiteral("tabScorm")));
        EXPECT_EQ(outline->penColor(), orange);
        EXPECT_EQ(shell::WarningFlashCount, 0);
        EXPECT_TRUE(timer->isActive());
        for (int tick = 1; tick <= 9; ++tick) {
            // Fires the timer's signal by name, so the test runs the ticks at once instead of
            // waiting 500 milliseconds for each.
            QMetaObject::invokeMethod(timer, "timeout");
            EXPECT_EQ(shell::WarningFlashCount, tick);
            // Odd ticks show black and even ones orange. The ninth leaves the outline black, and
            // the tenth hides it instead of changing the colour again.
            EXPECT_EQ(outline->penColor(), tick % 2 ? shell::clBlack : orange) << tick;
            EXPECT_FALSE(outline->isHidden()) << tick;
            EXPECT_TRUE(timer->isActive()) << tick;
        }
        // The tenth tick ends the warning: it hides the outline and also stops the timer, which
        // would otherwise keep firing for an outline that is gone.
        QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_TRUE(outline->isHidden());
        EXPECT_FALSE(timer->isActive());
    }
}

} // namespace
