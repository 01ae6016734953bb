// The sticky-notes editor on the wall-page shell: its switches, the users-site
// check, picked pictures and the project save.
#include "../comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "server/sticky/sticky_editor.h"
#include "server/sticky/sticky_page.h"
#include "server/wall/wall_css.h"
#include "server/wall/wall_shell.h"
#include "support/golden.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/stored_values.h"

#include <QApplication>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

namespace {

using servertest::readText;

// Drives the sticky-notes editor through its own widgets, looked up by name, and checks what
// follows on the form, in saved projects, in stylesheets and in published sites. Each test opens
// its editor with newActivity and then works on m_editor, which the fixture shares with the
// helpers here. Dialogs are answered or counted by a DialogScript, which has to be alive while the
// code that asks is running. Tests that save, reopen or publish set their values first, since the
// result is compared with what the editor held at that moment.
class StickyTest : public servertest::ServerPageFixture
{
protected:
    // isEnabled also answers false when a parent widget is disabled, so this tells whether the
    // user could really use the widget.
    bool enabled(const char *name) const { return field<QWidget>(name)->isEnabled(); }
    // isHidden reports the widget's own hidden state, so it works on an editor that was never
    // shown. isVisible would answer false for every child of an unshown window.
    bool hidden(const char *name) const { return field<QWidget>(name)->isHidden(); }
    // click() toggles a checkable button and emits clicked, as a user's press does, whereas
    // setChecked emits no clicked. A disabled button ignores it.
    void click(const char *name) const { field<QAbstractButton>(name)->click(); }
    // Saves a red picture 4 pixels high and returns its path. The width is the caller's mark: two
    // files of the same name can still be told apart by reading the width back. The folder is made
    // first because QImage::save creates none.
    QString picture(const QString &relative, int width) const
    {
        const QString path = outside(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path);
        return path;
    }
    // The picture button of field answered with path.
    void pick(const char *button, const QString &path) const
    {
        // The answer has to be ready before the click, because the click itself asks for the file
        // and returns after the dialog is answered.
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("AbreVarios"));
        click(button);
    }
};

TEST_F(StickyTest, SwitchesEnableAndShowTheirCompanions)
{
    newActivity("STICKY");
    // Each row pairs a check box with the widgets it governs. A new switch with dependent fields
    // needs just a row here.
    const struct
    {
        const char *box;
        std::vector<const char *> companions;
    } switches[] = {
        {"haiLineaTit", {"anchoLineaTit", "borderSeleTit", "colorBordeTit"}},
        {"haiLineaEnu", {"anchoLineaEnu", "borderSeleEnu", "colorBordeEnu"}},
        {"haiRefresco", {"segundos"}},
    };
    // Three states are checked for each row: disabled at the start, enabled after one click,
    // disabled again after the second. The second click also puts the box back, so a row leaves
    // nothing switched on for the next one.
    for (const auto &s : switches) {
        for (const char *companion : s.companions)
            EXPECT_FALSE(enabled(companion)) << companion;
        click(s.box);
        for (const char *companion : s.companions)
            EXPECT_TRUE(enabled(companion)) << companion;
        click(s.box);
        for (const char *companion : s.companions)
            EXPECT_FALSE(enabled(companion)) << companion;
    }
    // The second background colour shows only with a gradient; its colour stays.
    EXPECT_TRUE(hidden("cFondoSecundario"));
    click("Ima_degradadoRadial");
    EXPECT_FALSE(hidden("cFondoSecundario"));
    // In this button group the chosen button is the raised one, so isFlat() is false for the
    // current gradient and true for the others.
    EXPECT_TRUE(field<formkit::SpeedButton>("Ima_degradadoNon")->isFlat());
    EXPECT_FALSE(field<formkit::SpeedButton>("Ima_degradadoRadial")->isFlat());
    click("Ima_degradadoNon");
    EXPECT_TRUE(hidden("cFondoSecundario"));
    // The colour is read after going to the radial gradient and back, which shows that hiding the
    // button does not reset its value.
    EXPECT_EQ(field<formkit::ColorButton>("cFondoSecundario")->buttonColor(), shell::RgbToColor(128, 128, 0));
    // The view shows the notes' group or the tabs' group, both keep their values.
    EXPECT_FALSE(hidden("GSticky"));
    EXPECT_TRUE(hidden("GTabs"));
    // The button inside the group is clicked, rather than the index set, so that the switch is
    // tested along the path a user takes.
    field<formkit::RadioGroup>("RGTipos")->button(1)->click();
    EXPECT_TRUE(hidden("GSticky"));
    EXPECT_FALSE(hidden("GTabs"));
    // The corner pair of the bar: one chosen at a time.
    click("esquinaRecta");
    // The same convention as the gradient buttons: raised means chosen, and choosing one corner
    // flattens its partner.
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaRecta")->isFlat());
    EXPECT_TRUE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
}

TEST_F(StickyTest, StartsWithTheTextsOfItsKeysAndTheBarAtTheBottomRight)
{
    newActivity("STICKY");
    // Pairs of a field and the language key its first text comes from. Comparing with UiText
    // instead of fixed words keeps the test valid in whichever language is current.
    const struct
    {
        const char *name, *key;
    } keyed[] = {{"TxtUsuarios", "NomeUsu"}, {"txtInicio", "Inicio"},     {"txtPecha", "BConfigPechar"},
                 {"erroText", "MuroAvisoTitulo"}, {"DescriEdit", "SCORMDescri"}, {"IntroEdit", "EscribaDatos"},
                 {"BorraCabe", "Borrar"},    {"BorraTxt", "MBorraT"}, {"WordEdit", "MuroCampoTitulo"}};
    // Ampersands are taken out of the expected text because interface texts may mark a shortcut
    // letter with one, while these fields hold plain text for the page.
    for (const auto &k : keyed)
        EXPECT_EQ(field<QLineEdit>(k.name)->text(),
                  shell::RemoveAmpersands(shell::UiText(QString::fromLatin1(k.key))))
            << k.name;
    // The note form names the note's title and asks for it when it is empty, in the teacher's
    // language: no word and no sentence of another type's form.
    const struct
    {
        const char *language, *label, *warning;
    } languages[] = {{"I", "Title", "Write the note's title."},
                     {"C", "Título", "Escribe el título de la nota."}};
    // The language is chosen before the editor is made, so the fields are filled from it. The
    // checks after the loop run on the editor of the last row, the one in "C".
    for (const auto &l : languages) {
        shell::ChooseLanguage(QString::fromLatin1(l.language));
        newActivity("STICKY");
        EXPECT_EQ(field<QLineEdit>("WordEdit")->text(), QString::fromUtf8(l.label)) << l.language;
        EXPECT_EQ(field<QLineEdit>("erroText")->text(), QString::fromUtf8(l.warning)) << l.language;
    }
    EXPECT_TRUE(field<QRadioButton>("RB_BR")->isChecked());
    auto *orientation = field<QComboBox>("posOrienta");
    EXPECT_EQ(orientation->currentIndex(), 1);
    // Entry 0 is the horizontal bar and entry 1, selected in a new activity, the other
    // orientation. Later tests set the index by these positions.
    EXPECT_EQ(orientation->itemText(0), shell::UiText(QStringLiteral("H")));
    EXPECT_EQ(field<QSpinBox>("MaxUsuario")->value(), 10);
    EXPECT_EQ(field<QSpinBox>("MaxPalabras")->value(), 50);
    EXPECT_EQ(field<QLineEdit>("EditFondoNote")->text(), QString());
    // The path cannot be typed, as the field is disabled. It is filled by the picture button,
    // which the picture tests press.
    EXPECT_FALSE(field<QWidget>("EditFondoNote")->isEnabled());
}

TEST_F(StickyTest, TheUsersSiteCheckKeepsARefusedFolderAndBlinksUntilOneIsAccepted)
{
    newActivity("STICKY");
    const QString good = outside(QStringLiteral("sites/aula"));
    servertest::writeUsersFolder(good);
    // This folder has all the direct files of a good site but under another folder name. The files
    // carry the name of their site, as in falta_slogin.php below, so a renamed copy no longer
    // matches them.
    const QString other = outside(QStringLiteral("sites/outra"));
    QDir().mkpath(other);
    for (const QString &file : QDir(good).entryList(QDir::Files))
        QFile::copy(good + QLatin1Char('/') + file, other + QLatin1Char('/') + file);
    const QString lacking = outside(QStringLiteral("sites/falta"));
    servertest::writeUsersFolder(lacking);
    // A site with the right name but without one of its files has to be refused as well.
    QFile::remove(lacking + QStringLiteral("/falta_slogin.php"));
    auto *folder = field<formkit::DirectoryEdit>("DirectorioUsuarios");
    auto *timer = m_editor->find<QTimer>(QStringLiteral("Timer2"));
    // Three ways to fail: files of another name, a file lacking, and the good folder written with
    // a slash at the end. The last shows that the text is checked as it stands, with no tidying of
    // the path.
    for (const QString &refused : {other, lacking, good + QLatin1Char('/')}) {
        folder->setText(refused);
        EXPECT_EQ(folder->text(), refused);
        EXPECT_EQ(field<QLineEdit>("ChivataDirectorioUsuarios")->text(), refused);
        // A fresh script for each folder, so the count of errors starts again at zero and one
        // message per refusal can be demanded.
        testsupport::DialogScript script;
        // Setting the text from code is not the end of a user's edit, so the signal is sent by
        // hand. The error is expected at this point.
        Q_EMIT folder->editingFinished();
        EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1) << refused.toStdString();
        EXPECT_FALSE(hidden("bordeUsuarios"));
        EXPECT_TRUE(timer->isActive());
    }
    // A good folder clears the mark as soon as the text is set, with no editingFinished. The frame
    // and timer were still on from the last refusal, so this also proves that they are switched
    // off.
    folder->setText(good);
    EXPECT_EQ(field<QLineEdit>("ChivataDirectorioUsuarios")->text(), good);
    EXPECT_TRUE(hidden("bordeUsuarios"));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(StickyTest, PicturesOfOneNameFromTwoFoldersStayTwoFiles)
{
    newActivity("STICKY");
    pick("SpeedButton9", picture(QStringLiteral("a/fondo.png"), 10));
    pick("SpeedButton10", picture(QStringLiteral("b/fondo.png"), 20));
    const QString page = field<QLineEdit>("EditFondoNote")->text();
    const QString dialog = field<QLineEdit>("FondoModal")->text();
    // Both sources are called fondo.png. Had the second been copied over the first, the paths
    // would be equal and both widths 20; different paths with widths 10 and 20 show two separate
    // files.
    EXPECT_NE(page, dialog);
    EXPECT_EQ(QImage(page).width(), 10);
    EXPECT_EQ(QImage(dialog).width(), 20);
    // The field points at a copy in the program's temporary folder, not at the picture the user
    // picked.
    EXPECT_TRUE(page.startsWith(shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/")));
    click("SpeedButton11");
    EXPECT_EQ(field<QLineEdit>("FondoModal")->text(), QString());
}

TEST_F(StickyTest, ASavedProjectReopensWithEveryValueAndBothPicturesRepointed)
{
    newActivity("STICKY");
    useUsersFolder();
    pick("SpeedButton9", picture(QStringLiteral("a/fondo.png"), 10));
    pick("SpeedButton10", picture(QStringLiteral("b/caixa.png"), 20));
    field<QComboBox>("posOrienta")->setCurrentIndex(0);
    field<formkit::RadioGroup>("RGTipos")->button(1)->click();
    field<formkit::RadioGroup>("OrdenSticky")->setItemIndex(2);
    setText("TitFont", QStringLiteral("[woff]_Roboto"));
    setText("fonteTabs", QStringLiteral("[woff]_Open Sans"));
    setText("Tit", QStringLiteral("Muro #1 {x} @ 50% <b>"));
    setText("MensaMaxUsuario", QStringLiteral("Xa tes \"dez\" notas"));
    click("haiRefresco");
    field<QSpinBox>("segundos")->setValue(5);
    field<QCheckBox>("LPublic")->setChecked(false);
    field<QRadioButton>("RB_TL")->setChecked(true);
    field<QRadioButton>("palAlignCenter")->setChecked(true);
    click("Ima_degradadoLineal");
    field<formkit::ColorButton>("InputBackColor")->setButtonColor(0x00FF00);
    field<QSpinBox>("MaxPalabras")->setValue(30);
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Deixa unha nota"));
    // Taken before saving, after all the changes, as the reference for the reopened editor. A
    // value changed below this line would not be part of the comparison.
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("muro.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::sticky::SaveProjectMedia(*m_editor, QString());
    }
    // The old editor goes before the project is opened, so what m_editor holds afterwards can come
    // from the project file alone.
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    // Stops the test here if opening gave no editor, since everything below dereferences it.
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    // The project is unpacked in a folder named after its file: muro.plx goes to Temp/muro/.
    const QString unpack = m_program.file(QStringLiteral("Temp/muro/"));
    EXPECT_EQ(after[QStringLiteral("EditFondoNote")], unpack + QStringLiteral("imaSticky/fondo.png"));
    EXPECT_EQ(after[QStringLiteral("FondoModal")], unpack + QStringLiteral("imaSticky/caixa.png"));
    // The width is read through the new path, which proves that the picture itself travelled in
    // the project and not just its name.
    EXPECT_EQ(QImage(after[QStringLiteral("FondoModal")]).width(), 20);
    // The two pictures are left out because their paths rightly change and were checked above. The
    // users folder is not compared either. All other stored values have to come back unchanged.
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("EditFondoNote") || name == QLatin1String("FondoModal") ||
            name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    // Equal values are not enough: the form must also look as they say. Tabs view shows GTabs, the
    // refresh enables segundos, and the linear gradient shows the second colour.
    EXPECT_EQ(field<QComboBox>("posOrienta")->currentIndex(), 0);
    EXPECT_TRUE(hidden("GSticky"));
    EXPECT_FALSE(hidden("GTabs"));
    EXPECT_TRUE(enabled("segundos"));
    EXPECT_FALSE(hidden("cFondoSecundario"));
    EXPECT_EQ(m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText(),
              QStringLiteral("Deixa unha nota"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Every switch of the two stylesheets away from its default: the tabs view,
// a scrolling page with a picture and a linear gradient, web fonts (one with
// only two of its files), lines under heading and statement, square corners
// and no shadows, other alignments, a dialog picture, a horizontal bar at the
// top right and a full black backdrop.
void flipEverySwitch(formkit::Form &editor, const QString &program)
{
    // These helpers find a widget by type and name and change it. check sets a state, while press
    // makes a real click, for buttons whose effect hangs on being clicked.
    const auto set = [&editor](const char *name, const QString &text) {
        editor.find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    };
    const auto check = [&editor](const char *name, bool on) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->setChecked(on);
    };
    const auto spin = [&editor](const char *name, int value) {
        editor.find<QSpinBox>(QString::fromLatin1(name))->setValue(value);
    };
    const auto colour = [&editor](const char *name, int value) {
        editor.find<formkit::ColorButton>(QString::fromLatin1(name))->setButtonColor(value);
    };
    const auto press = [&editor](const char *name) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->click();
    };
    // The fonts are written below the program folder before any field names them, so their files
    // exist when the stylesheets are built.
    QDir().mkpath(program + QStringLiteral("Arquivos/woff/Proba"));
    for (const char *file : {"Proba.eot", "Proba.woff", "Proba.ttf", "Proba.svg"})
        testsupport::writeFile(program + QStringLiteral("Arquivos/woff/Proba/") + QString::fromLatin1(file), "x");
    QDir().mkpath(program + QStringLiteral("Arquivos/woff/Media"));
    for (const char *file : {"Media.woff", "Media.ttf"})
        testsupport::writeFile(program + QStringLiteral("Arquivos/woff/Media/") + QString::fromLatin1(file), "x");
    editor.find<formkit::RadioGroup>(QStringLiteral("RGTipos"))->button(1)->click();
    check("Scroll", true);
    set("EditFondoNote", QStringLiteral("/algures/fondo.png"));
    press("Ima_degradadoLineal");
    // Proba ends up in five places, counting the statement below, and Media in three, so the
    // stylesheets are built with the same font asked for repeatedly.
    for (const char *font : {"TitFont", "modalFont", "fonteItems2", "fonteTabs"})
        set(font, QStringLiteral("[woff]_Proba"));
    for (const char *font : {"FonteItems1", "modalFontText", "fonteAutor2"})
        set(font, QStringLiteral("[woff]_Media"));
    editor.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->FonteEnunciado->setText(QStringLiteral("[woff]_Proba"));
    // The lines are switched on before a style is chosen for one of them, as a user would have to
    // do.
    press("haiLineaTit");
    press("haiLineaEnu");
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("borderSeleEnu")), QStringLiteral("dotted"));
    check("AliCentroTit", true);
    check("AliDereitaEnu", true);
    for (const char *off : {"TitSombra", "modalSombra", "TitSombra2", "ItalicaPe2", "haiFondoTab",
                            "LabelNegrilla"})
        check(off, false);
    for (const char *on : {"NegritaItem2", "haiSombraItems2", "HaiSombraTab", "NegritaItem3",
                           "haiSombraItems3", "LabelItalica"})
        check(on, true);
    press("esquinaRecta");
    spin("radiusBotons", 30);
    // Ten tenths, the top of the backdrop's scale: the stylesheet then says rgba(0,0,0,1).
    spin("Transparencia1", 10);
    spin("modalFontSize", 16);
    spin("MaxPalabras2", 480);
    colour("cFondoSecundario", shell::RgbToColor(0, 128, 128));
    // Pure green sits in the middle byte, so this number means the same colour whether red or blue
    // comes first. The other colours go through RgbToColor.
    colour("InputBackColor", 0x00FF00);
    colour("cor_gardar", shell::RgbToColor(0, 0, 255));
    set("FondoModal", QStringLiteral("C:\\fotos\\caixa.jpg"));
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("fondoModalRepeat")), QStringLiteral("no-repeat"));
    editor.find<QComboBox>(QStringLiteral("posOrienta"))->setCurrentIndex(0);
    check("RB_TR", true);
}

// What the teacher reads: each choice button says what it chooses, nothing lies
// over the form, and a wall names its tabs alike when new, reopened or translated.
TEST_F(StickyTest, ChoicesReadAsWhatTheyChooseAndTheTabsKeepTheirNames)
{
    newActivity("STICKY");
    m_editor->resize(1366, 738);
    // The window is really shown and its events handled, because the check on Panel1 below uses
    // isVisible, which would be false in an unshown editor whatever the panel did.
    m_editor->show();
    QApplication::processEvents();
    // Button on the left, language key on the right. They differ for the two note corners, which
    // share their texts with the corners of the bar.
    const std::pair<const char *, const char *> choices[] = {
        {"Ima_degradadoNon", "Ima_degradadoNon"},       {"Ima_degradadoLineal", "Ima_degradadoLineal"},
        {"Ima_degradadoRadial", "Ima_degradadoRadial"}, {"esquinaRecta", "esquinaRecta"},
        {"esquinaCurva", "esquinaCurva"},               {"esquinaRectaNote", "esquinaRecta"},
        {"esquinaCurvaNote", "esquinaCurva"}};
    for (const auto &[button, key] : choices)
        EXPECT_EQ(field<QAbstractButton>(button)->text(), shell::UiText(QLatin1String(key))) << button;
    // The band at the foot of the editor shows only while it shows progress.
    EXPECT_FALSE(field<QWidget>("Panel1")->isVisible());
    // Numbered as the other tabs number themselves, also after the texts are applied again.
    shell::TranslateForms();
    auto *tabs = field<QTabWidget>("PageControl1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // Read after TranslateForms, so it fails if translating drops the number or adds it twice, as
    // in "1.- 1.- ".
    EXPECT_EQ(captions.first(), QStringLiteral("1.- ") + shell::UiText(QStringLiteral("ContidoInicial")));
    useUsersFolder();
    const QString path = outside(QStringLiteral("tabs.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::sticky::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    m_editor->show();
    QApplication::processEvents();
    shell::TranslateForms();
    // The earlier pointer belonged to the editor closed above, so the tab widget has to be looked
    // up again in the reopened one.
    tabs = field<QTabWidget>("PageControl1");
    QStringList reopened;
    for (int i = 0; i < tabs->count(); ++i)
        reopened << tabs->tabText(i);
    // Comparing the whole lists covers the number of tabs and their order as well as each caption.
    EXPECT_EQ(reopened, captions);
}

TEST_F(StickyTest, StylesheetsWithTheDefaultsAndWithEverySwitchFlipped)
{
    newActivity("STICKY");
    const auto &options = server::sticky::StickyShell();
    // The default stylesheets must be compared before flipEverySwitch, which changes this same
    // editor and does not put anything back.
    testsupport::ExpectGolden(QStringLiteral("plexonSticky.default.css"),
                              server::sticky::PageCss(*m_editor));
    testsupport::ExpectGolden(QStringLiteral("plexonNavBar.default.css"),
                              server::wall::NavBarCss(*m_editor, options));
    flipEverySwitch(*m_editor, shell::ProgramFolder);
    testsupport::ExpectGolden(QStringLiteral("plexonSticky.flipped.css"),
                              server::sticky::PageCss(*m_editor));
    testsupport::ExpectGolden(QStringLiteral("plexonNavBar.flipped.css"),
                              server::wall::NavBarCss(*m_editor, options));
}

TEST_F(StickyTest, TheBarsNameBoxTurnsWithTheBarAndTheBackdropDarkensInTenths)
{
    newActivity("STICKY");
    // With orientation 1 the name is rotated, 270 degrees at the bottom left and 90 at the top
    // right. With 0 there is no rotation and the name floats away from its corner: right at the
    // top left, left at the bottom right. The shade is divided by ten: 7 gives 0.7, but 0 is
    // written 0.0 and 10 is written 1.
    const struct
    {
        int orientation;
        const char *corner;
        int shade;
        const char *nameRule, *backdrop;
    } cases[] = {
        {1, "RB_BL", 0, "#pusN{transform: rotate(270deg);margin:25px 0 25px 0;padding:0;",
         "rgba(0,0,0,0.0)"},
        {1, "RB_TR", 7, "#pusN{transform: rotate(90deg);margin:0 0 35px 0;padding:0 0 20px;",
         "rgba(0,0,0,0.7)"},
        {0, "RB_TL", 9, "#pusN{margin:0 0 35px 0;padding: 0 0 20px;float:right;", "rgba(0,0,0,0.9)"},
        {0, "RB_BR", 10, "#pusN{margin:0 0 35px 0;padding: 0 0 20px;float:left;padding-right:5px;",
         "rgba(0,0,0,1)"},
    };
    // One editor serves all the cases, so each sets all three fields and inherits nothing from the
    // one before.
    for (const auto &c : cases) {
        field<QComboBox>("posOrienta")->setCurrentIndex(c.orientation);
        field<QRadioButton>(c.corner)->setChecked(true);
        field<QSpinBox>("Transparencia1")->setValue(c.shade);
        const QString css = server::wall::NavBarCss(*m_editor, server::sticky::StickyShell())
                                .join(QLatin1Char('\n'));
        // The expected rule has no closing brace, so it matches the start of the rule and leaves
        // room for more properties after it.
        EXPECT_TRUE(css.contains(QString::fromLatin1(c.nameRule))) << c.corner;
        EXPECT_TRUE(css.contains(QString::fromLatin1(c.backdrop))) << c.shade;
    }
}

TEST_F(StickyTest, ThePublishedSiteHoldsItsFilesAndKeepsTheNotesWhenReplaced)
{
    newActivity("STICKY");
    useUsersFolder();
    // Both titles carry markup on purpose: in the page it must appear as text, so a quote becomes
    // &#39; and a closing title tag cannot end the title early.
    setText("Tit", QStringLiteral("Ana's <b>muro</b>"));
    setText("Tit_paxinas", QStringLiteral("Muro </title><script>"));
    const QString site = publish("STICKY", QStringLiteral("Muro"));
    const QStringList index = servertest::readLines(site + QStringLiteral("index.php"));
    // Line index 2 is the third line, which holds the mark of the file's type. value() gives an
    // empty string for a shorter file, so the check fails without reading out of range.
    EXPECT_EQ(index.value(2), QStringLiteral("PlexonSticky"));
    const QString page = index.join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>Ana&#39;s &lt;b&gt;muro&lt;/b&gt;</h1>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Muro &lt;/title&gt;&lt;script&gt;</title>")));
    const QStringList para = servertest::readLines(site + QStringLiteral("php/para.php"));
    EXPECT_EQ(para.value(2), QStringLiteral("//Sticky-Plexon"));
    EXPECT_TRUE(para.contains(QStringLiteral("define(\"profUname\",\"\");")));
    EXPECT_TRUE(para.contains(QStringLiteral("define (\"uName\",\"aula\");")));
    const QString settings = readText(site + QStringLiteral("php/cfg2.php"));
    // The data folder's name ends in 32 hexadecimal digits that the test cannot foresee, so it is
    // captured from the settings. The captured part leaves out plexonWorkFiles/ and the final
    // slash.
    const QRegularExpression folder(QStringLiteral("define\\(\"xmlDir\",\"plexonWorkFiles/(Muro_[0-9a-f]{32})/\"\\);"));
    const QString data = folder.match(settings).captured(1);
    // The paths below are built from this name, so an empty one must end the test here and show
    // the settings it was sought in.
    ASSERT_FALSE(data.isEmpty()) << settings.toStdString();
    // 10 and 50 are the values a new editor starts with in MaxUsuario and MaxPalabras, which this
    // test leaves alone.
    EXPECT_TRUE(settings.contains(QStringLiteral("define(\"userMaxUpload\",10);")));
    EXPECT_TRUE(settings.contains(QStringLiteral("define(\"itemMaxUpload\",50);")));
    const QString work = site + QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/');
    EXPECT_EQ(readText(work + QStringLiteral("Muro.xml")),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><notes></notes>\n"));
    // Each of these folders must have its own index.php, the randomly named data folder included,
    // so that asking for the bare folder runs that page.
    for (const QString &guarded : {QStringLiteral("css/"), QStringLiteral("css/fonts/"), QStringLiteral("img/"),
                                   QStringLiteral("js/"), QStringLiteral("plexonWorkFiles/"),
                                   QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/')})
        EXPECT_EQ(servertest::readLines(site + guarded + QStringLiteral("index.php")).value(2),
                  QStringLiteral("//STICKY-dummy php")) << guarded.toStdString();
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("php/plexonPublic.php")).value(2),
              QStringLiteral("//STICKY-plexonPublic"));
    // A public wall's reader asks for no login, yet loads the login library, which forgets
    // removed users.
    EXPECT_TRUE(readText(site + QStringLiteral("php/plexonPublic.php")).contains(QStringLiteral("$slogin_noauthpage = 1;")));
    for (const char *file : {"js/jquery.js", "js/jquery-ui.min.js", "js/jquery.ui.touch-punch.min.js",
                             "js/plexonSticky.js", "js/plexonNavBar.js", "css/plexonSticky.css",
                             "css/plexonNavBar.css", "php/plexonXML.php", "php/plexonAjaxLogin.php",
                             "php/plexonLogin.php", "php/cfg.php", "php/plexonGuard.php",
                             "php/plexonWall.php", "aula/aula_lib.php"})
        EXPECT_TRUE(QFileInfo(site + QString::fromLatin1(file)).isFile()) << file;
    // The users site is copied inside the wall under its own name, and its login page has to reach
    // its stylesheet from there.
    EXPECT_TRUE(readText(site + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"../aula/css/plexonLogin.css\"")));

    // A pupil's notes and a changed seed stay through a replacement; No writes nothing.
    testsupport::writeFile(work + QStringLiteral("Ana.xml"), "<notes><item/></notes>");
    testsupport::writeFile(work + QStringLiteral("Muro.xml"), "<notes><item/></notes>");
    setText("Tit", QStringLiteral("Outro"));
    // The title was changed just before, so finding the old one still in index.php shows that
    // answering No left the page as it was.
    publish("STICKY", QStringLiteral("Muro"), false);
    EXPECT_TRUE(readText(site + QStringLiteral("index.php")).contains(QStringLiteral("Ana&#39;s")));
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.first().text, testsupport::ReplacingQuestion(site, true));
    publish("STICKY", QStringLiteral("Muro"), true);
    EXPECT_TRUE(readText(site + QStringLiteral("index.php")).contains(QStringLiteral("<h1>Outro</h1>")));
    EXPECT_EQ(readText(work + QStringLiteral("Ana.xml")), QStringLiteral("<notes><item/></notes>"));
    EXPECT_EQ(readText(work + QStringLiteral("Muro.xml")), QStringLiteral("<notes><item/></notes>"));
    // The folder name has to survive the replacement. With a new one the settings would point to
    // an empty folder, and the notes would still be on disk but no longer on the wall.
    EXPECT_EQ(folder.match(readText(site + QStringLiteral("php/cfg2.php"))).captured(1), data);
    // Runs on the replaced site, over every PHP file directly in php/. An empty string from
    // phpLint means no complaint; otherwise its text appears in the failure.
    for (const QString &file : QDir(site + QStringLiteral("php")).entryList({QStringLiteral("*.php")})) {
        EXPECT_EQ(servertest::phpLint(site + QStringLiteral("php/") + file), QString())
            << file.toStdString();
    }
}

TEST_F(StickyTest, AWallWithoutAUsersSiteIsRefusedAndItsFieldMarked)
{
    newActivity("STICKY");
    // Declared outside the block so the messages outlive the script that collected them.
    QStringList errors;
    {
        setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
        setText("Iniciais", QStringLiteral("Muro"));
        testsupport::DialogScript script;
        server::sticky::GeneratePages(*m_editor, shell::PublishMode::Folder);
        errors = script->texts(testsupport::Ask::Error);
    }
    ASSERT_EQ(errors.size(), 1);
    // The destination exists, so the missing Muro folder shows that the refusal came before
    // anything was created for the site.
    EXPECT_FALSE(QFileInfo::exists(outside(QStringLiteral("pub/Muro"))));
    EXPECT_FALSE(hidden("bordeUsuarios"));
    EXPECT_TRUE(m_editor->find<QTimer>(QStringLiteral("Timer2"))->isActive());
}

TEST_F(StickyTest, ABlankPageNameIsMarkedByAFrameThatFlashesTenTicks)
{
    newActivity("STICKY");
    useUsersFolder();
    QStringList errors;
    {
        setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
        // Spaces instead of an empty text, so a check that merely asked whether the field is empty
        // would let this name through.
        setText("Iniciais", QStringLiteral("   "));
        testsupport::DialogScript script;
        server::sticky::GeneratePages(*m_editor, shell::PublishMode::Folder);
        errors = script->texts(testsupport::Ask::Error);
    }
    ASSERT_EQ(errors.size(), 1);
    auto *marker = field<formkit::Shape>("Chivato");
    auto *timer = m_editor->find<QTimer>(QStringLiteral("Reloxo"));
    EXPECT_FALSE(marker->isHidden());
    EXPECT_TRUE(timer->isActive());
    // The frame lies one pixel outside the field on every side: around a field 100 by 20 it
    // measures 102 by 22.
    EXPECT_EQ(marker->geometry(), field<QWidget>("Iniciais")->geometry().adjusted(-1, -1, 1, 1));
    int changes = 0;
    for (int tick = 1; tick <= 10; ++tick) {
        const int before = marker->penColor();
        // The timer's signal is sent directly, so the test need not wait. No events are handled in
        // the loop, so no real tick can slip in and upset the count.
        QMetaObject::invokeMethod(timer, "timeout");
        // Ticks 1 to 9 must each change the colour, which gives 9. The tenth is not counted, since
        // it ends the flashing, hides the frame and stops the timer.
        changes += tick < 10 && marker->penColor() != before;
    }
    EXPECT_EQ(changes, 9);
    EXPECT_TRUE(marker->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(QDir(outside(QStringLiteral("pub"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace

