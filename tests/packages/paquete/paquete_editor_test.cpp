// The package editor: its components as the package writers read them, the
// defaults of a new package, the activity table's operations and the
// handlers that decide something.

#include "formkit/services.h"
#include "paquete_fixture.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/globals.h"
#include "support/doubles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace paquetetest {
namespace {

using formkit::Kind;

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, and
// googletest builds a new object of it for each test, so members set by one test do not reach the
// next.
class PaqueteEditorTest : public PaqueteFixture
{};

// The writers and the project file find every component by its name and kind.
TEST_F(PaqueteEditorTest, HasEveryComponentUnderItsNameAndKind)
{
    // Names are compared exactly, case included ("scroll", "Media"), so renaming a component in
    // the editor means changing it here too. The tab control itself counts as Kind::Other, while
    // its five pages are Kind::TabSheet.
    const std::pair<const char *, Kind> expected[] = {
        {"TablaArquivos", Kind::StringGrid}, {"Arriba", Kind::SpeedButton}, {"Abaixo", Kind::SpeedButton},
        {"Borra", Kind::SpeedButton}, {"Abaixo1", Kind::SpeedButton}, {"Tit", Kind::Edit},
        {"Subtit", Kind::Edit}, {"Tit_paxinas", Kind::Edit}, {"engade13", Kind::SpeedButton},
        {"Pe_pax", Kind::Edit}, {"CabeLiga", Kind::Edit}, {"CabeLatMenu", Kind::Edit},
        {"TablaMenuPri", Kind::StringGrid}, {"TablaMenuLat", Kind::StringGrid},
        {"DatosMenuPrincipal", Kind::StringGrid}, {"DatosMenuLateral", Kind::StringGrid},
        {"arribaMenuPri", Kind::SpeedButton}, {"abaixoMenuPri", Kind::SpeedButton},
        {"borraMenuPri", Kind::SpeedButton}, {"arribaMenuLat", Kind::SpeedButton},
        {"abaixoMenuLat", Kind::SpeedButton}, {"borraMenuLat", Kind::SpeedButton},
        {"CBoton", Kind::CheckBox}, {"RadioPechar", Kind::RadioGroup}, {"PecharMandaA", Kind::Edit},
        {"EtiquetaPechar", Kind::Edit}, {"EtiquetaAxuda", Kind::Edit}, {"CheckIndice", Kind::CheckBox},
        {"EnunIndice", Kind::Edit}, {"CabePri", Kind::Edit}, {"CheckCentra", Kind::CheckBox},
        {"GroupTaPanta", Kind::GroupBox}, {"UpDown3", Kind::SpinEdit}, {"UpDown4", Kind::SpinEdit},
        {"Directorio", Kind::DirectoryEdit}, {"b_gardaDestino", Kind::SpeedButton}, {"Iniciais", Kind::Edit},
        {"Chivato", Kind::Shape}, {"ComboTema", Kind::ComboBox}, {"mostraImaxe", Kind::Image},
        {"Fonte", Kind::CheckBox}, {"FonteActividade", Kind::Edit}, {"HaiFondo", Kind::CheckBox},
        {"FondoPaxina", Kind::Edit}, {"backPositionPaxina", Kind::ComboBox},
        {"backRepeatPaxina", Kind::ComboBox}, {"ColorPaxina", Kind::ColorButton},
        {"SombraIma", Kind::CheckBox}, {"Cor", Kind::CheckBox}, {"FondoCor", Kind::ColorButton},
        {"SeleccionCor", Kind::ColorButton}, {"botonCor", Kind::ColorButton}, {"fonteCor", Kind::ColorButton},
        {"haiFonte", Kind::CheckBox}, {"nFonteActividade", Kind::Edit}, {"nFonteMensaxe", Kind::Edit},
        {"nFonteEnunciado", Kind::Edit}, {"DirectorioUsuarios", Kind::DirectoryEdit},
        {"bordeUsuarios", Kind::Shape}, {"userGoTo", Kind::CheckBox}, {"Mensaxe", Kind::CheckBox},
        {"MensaUserGoTo", Kind::Edit}, {"Autoavaliacion", Kind::CheckBox}, {"AnchoAva", Kind::SpinEdit},
        {"AltoAva", Kind::SpinEdit}, {"AvaliaTextoTitulo", Kind::Edit}, {"RadioButton1", Kind::RadioButton},
        {"RadioButton2", Kind::RadioButton}, {"RadioButton3", Kind::RadioButton},
        {"RadioButton4", Kind::RadioButton}, {"scroll", Kind::CheckBox}, {"ResPC_in", Kind::CheckBox},
        {"ResPC_out", Kind::CheckBox}, {"ResMobile_in", Kind::CheckBox}, {"ResMobile_out", Kind::CheckBox},
        {"ResTablet_in", Kind::CheckBox}, {"ResTablet_out", Kind::CheckBox}, {"engade14", Kind::SpeedButton},
        {"Punt001", Kind::RadioButton}, {"ActiM", Kind::RadioButton}, {"b_accaudio", Kind::CheckBox},
        {"b_accfont", Kind::CheckBox}, {"b_acctype", Kind::CheckBox}, {"b_acctrans", Kind::CheckBox},
        {"b_acc", Kind::CheckBox}, {"engade15", Kind::SpeedButton}, {"RBPuntos", Kind::RadioButton},
        {"maxPuntos", Kind::UpDown}, {"Edit3", Kind::Edit}, {"RBActividades", Kind::RadioButton},
        {"maxAct", Kind::UpDown}, {"Edit4", Kind::Edit}, {"ID_Curso", Kind::Edit},
        {"Version_Curso", Kind::Edit}, {"Descri_Curso", Kind::Edit}, {"Clave_Curso", Kind::Edit},
        {"SCORMContenedor", Kind::Edit}, {"SCORMActividade", Kind::Edit}, {"haiMedia", Kind::CheckBox},
        {"gmedia", Kind::GroupBox}, {"rtipo", Kind::RadioGroup}, {"YouTube", Kind::GroupBox},
        {"Video", Kind::GroupBox}, {"SSonV", Kind::GroupBox}, {"idYT", Kind::Edit}, {"mp4", Kind::Edit},
        {"oggVideo", Kind::Edit}, {"mp3Text", Kind::Edit}, {"oggText", Kind::Edit},
        {"AnchoVideo", Kind::SpinEdit}, {"AltoVideo", Kind::SpinEdit}, {"FonteMedia1", Kind::Edit},
        {"tamaMedia1", Kind::SpinEdit}, {"corMedia1", Kind::ColorButton}, {"negMedia1", Kind::CheckBox},
        {"FonteMedia2", Kind::Edit}, {"tamaMedia2", Kind::SpinEdit}, {"corMedia2", Kind::ColorButton},
        {"negMedia2", Kind::CheckBox}, {"VolverAver", Kind::CheckBox}, {"txtVolverVer", Kind::Edit},
        {"tamaVV", Kind::SpinEdit}, {"TablaMedia", Kind::StringGrid}, {"SpeedButton29", Kind::SpeedButton},
        {"Reloxo", Kind::Timer}, {"Timer2", Kind::Timer}, {"PanelProgreso", Kind::Panel},
        {"PageControl1", Kind::Other}, {"TabXera", Kind::TabSheet}, {"TabPar", Kind::TabSheet},
        {"TabAsp", Kind::TabSheet}, {"TabSheet1", Kind::TabSheet}, {"Media", Kind::TabSheet},
    };
    // The inner loop does not stop at the first match, so two components sharing a name are both
    // checked for their kind.
    for (const auto &[name, kind] : expected) {
        bool found = false;
        for (const formkit::Component &each : m_editor->components())
            if (each.name == QLatin1String(name)) {
                found = true;
                EXPECT_EQ(int(each.kind), int(kind)) << name;
            }
        // A missing component never reaches the kind check above, so without this flag its absence
        // would pass unnoticed.
        EXPECT_TRUE(found) << name;
    }
    // The order of the tabs matters as well as their presence: another test switches to index 3,
    // which is TabSheet1 here. The count is asserted first, so that each index asked for below
    // exists.
    auto *tabs = part<QTabWidget>("PageControl1");
    ASSERT_EQ(tabs->count(), 5);
    const char *order[] = {"TabXera", "TabPar", "TabAsp", "TabSheet1", "Media"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->widget(i), part<QWidget>(order[i])) << order[i];
    // These two names must stay absent from a package's components, so adding either one makes the
    // test fail.
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("DirectorioGardar")));
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("Actividade")));
}

// The SCORM criterion counts activities up to the last titled row minus one.
// A reopened package's pages lie in the working folder: the table shows each
// page by its folder and file, as the teacher chose it, and keeps the path.
TEST_F(PaqueteEditorTest, ThePagesShowAsChosenNotAsTheWorkingFoldersPaths)
{
    // Lies below the program's working folder, so the table shortens it to its last two parts,
    // "animais/animais.htm". The chosen path below ends in the same two parts but lies elsewhere,
    // and so is shown whole.
    const QString unpacked =
        shell::ProgramFolder + QStringLiteral("Temp/tmpPaq/paqueteFol/animais/animais.htm");
    const QString chosen = QStringLiteral("/home/teacher/web/animais/animais.htm");
    activities().setCell(PageColumn, 1, unpacked);
    activities().setCell(PageColumn, 2, chosen);
    // shownCell gives the text the table displays and cell the value it stores. The last check
    // makes sure that shortening touches the display alone, since the full path is still needed to
    // find the page.
    EXPECT_EQ(activities().shownCell(PageColumn, 1), QStringLiteral("animais/animais.htm"));
    EXPECT_EQ(activities().shownCell(PageColumn, 2), chosen);
    EXPECT_EQ(activities().cell(PageColumn, 1), unpacked);
}

TEST_F(PaqueteEditorTest, ActivityBoundIsTheLastTitledRowMinusOne)
{
    // Each case pairs the titled rows with the expected bound. It is the last titled row less one,
    // but at least 1: no rows and row 1 alone both give 1. Gaps are not subtracted: rows 1 and 7
    // give 6, although just two activities exist.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 1}, {{1}, 1}, {{1, 2}, 1}, {{1, 2, 3}, 2}, {{1, 2, 3, 4, 5}, 4}, {{1, 7}, 6}, {{30}, 29},
    };
    // Each case starts from a new editor, so that titles left by an earlier case cannot raise the
    // bound of the next. The rows are filled before FormShow, after which the bound is read.
    for (const auto &[rows, bound] : cases) {
        newEditor();
        for (int row : rows)
            activity(row, QString("A%1").arg(row));
        editor().FormShow();
        EXPECT_EQ(activityBound(), bound) << rows.size();
    }
    newEditor();
    activity(1, "one");
    activity(2, "two");
    activity(3, "three");
    // FormShow is not called on this editor, so the bound has to come from the tab change: three
    // titled rows give 3 - 1 = 2.
    part<QTabWidget>("PageControl1")->setCurrentIndex(3); // a tab change recomputes it
    EXPECT_EQ(activityBound(), 2);
}

TEST_F(PaqueteEditorTest, PackingMovesKeyedRowsUpOverEmptyOnesInTheirOrder)
{
    // A bare grid is enough because PackGridRows is called on the class, without an editor. Row 0
    // holds the heading, and rows 1 to 5 take the keys of a case.
    formkit::StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(6);
    // Column 0 gets the row number, column 1 the key and column 2 the key with "!" added. The
    // pairing shows whether a row moved whole: "A" beside anything but "A!" means that its cells
    // came apart. Clearing first removes what the case before left.
    const auto fill = [&](const QStringList &keys) {
        grid.clearCells();
        grid.setCell(1, 0, "heading");
        for (int row = 1; row < 6; ++row) {
            grid.setCell(0, row, QString::number(row));
            grid.setCell(1, row, keys.value(row - 1));
            grid.setCell(2, row, keys.value(row - 1).isEmpty() ? QString() : keys.value(row - 1) + "!");
        }
    };
    // Keys before and after packing, rows 1 to 5. In the first case A goes from row 2 to 1 and B
    // from row 4 to 2, leaving rows 3 to 5 empty. The others cover a long climb from the last row,
    // a block of two moving together, and rows already packed, which must stay put.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"", "A", "", "B", ""}, {"A", "B", "", "", ""}},
        {{"", "", "", "", "Z"}, {"Z", "", "", "", ""}},
        {{"A", "", "", "B", "C"}, {"A", "B", "C", "", ""}},
        {{"A", "B", "", "", ""}, {"A", "B", "", "", ""}},
    };
    for (const auto &[before, after] : cases) {
        fill(before);
        // The 1 is the key column: a row counts as empty when this column is, and cells to its
        // left do not move. That is why the numbers in column 0 must still run from 1 to 5
        // afterwards.
        packages::TAPaqueteW::PackGridRows(grid, 1);
        QStringList keys;
        for (int row = 1; row < 6; ++row) {
            keys << grid.cell(1, row);
            EXPECT_EQ(grid.cell(0, row), QString::number(row)); // left of the key column stays
            EXPECT_EQ(grid.cell(2, row), grid.cell(1, row).isEmpty() ? QString() : grid.cell(1, row) + "!");
        }
        EXPECT_EQ(keys, after) << before.join(',').toStdString();
        EXPECT_EQ(grid.cell(1, 0), "heading");
    }
}

TEST_F(PaqueteEditorTest, UpDownAndDeleteMoveWholeActivitiesButNeverTheRowNumbers)
{
    editor().WriteNewPackageHeadings();
    // Row 1 is left empty on purpose, so the lists of titles below begin with "". Each activity
    // has its own height, and the second also a help page and a side menu mark, to show that
    // columns other than the title travel with the row.
    activity(2, "first", {}, "420");
    activity(3, "second", {}, "600");
    activities().setCell(HelpColumn, 3, "help.htm");
    activities().setCell(SideMenuColumn, 3, "X");
    // Set to 1 by hand before an action, so that a 0 afterwards can come just from the action. The
    // same step is repeated below for moves and deletions that must leave it at 1.
    shell::ProjectSaved = 1;
    // setCurrentCell takes the row first, unlike setCell and cell, which take the column first.
    // This selects row 3, "second".
    activities().setCurrentCell(3, 1);
    click("Arriba");
    EXPECT_EQ(titles(), (QStringList{"", "second", "first"}));
    EXPECT_EQ(activities().cell(HeightColumn, 2), "600");
    EXPECT_EQ(activities().cell(HelpColumn, 2), "help.htm");
    EXPECT_EQ(activities().cell(SideMenuColumn, 2), "X");
    EXPECT_EQ(activities().cell(HeightColumn, 3), "420");
    // The selection follows the activity from row 3 to row 2, so that a further click would go on
    // moving the same one.
    EXPECT_EQ(activities().currentRow(), 2);
    EXPECT_EQ(shell::ProjectSaved, 0); // a new order is a change to save

    // Row 30 is the bottom of the table and row 1 the top. Moving down from the one and up from
    // the other must neither lose the activity nor mark the project as changed.
    activities().setCurrentCell(30, 1);
    activity(30, "last");
    shell::ProjectSaved = 1;
    click("Abaixo"); // the last row cannot go down
    EXPECT_EQ(activities().cell(TitleColumn, 30), "last");
    activities().setCurrentCell(1, 1);
    click("Arriba");
    EXPECT_EQ(activities().currentRow(), 1);
    EXPECT_EQ(shell::ProjectSaved, 1); // no move, no change

    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    testsupport::scriptedDialogs().answerNo();
    activities().setCurrentCell(2, 1);
    click("Borra");
    // The question names the activity.
    EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Confirm),
              QStringList{shell::UiText("PaqueteBorrarActividade").replace("xxx", "second")});
    // titles() starts at row 1, so index 1 is row 2: the activity is still there after the
    // refusal.
    EXPECT_EQ(titles().value(1), "second");
    EXPECT_EQ(shell::ProjectSaved, 1);
    testsupport::scriptedDialogs().answerYes();
    click("Borra");
    // Deleting row 2 pulls the rows below up by one: "first" goes from row 3 to 2 and "last" from
    // row 30 to 29, which leaves row 30 blank.
    EXPECT_EQ(titles().mid(0, 3), (QStringList{"", "first", ""}));
    EXPECT_EQ(activities().cell(TitleColumn, 29), "last");
    EXPECT_EQ(activities().cell(HeightColumn, 30), "");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The numbers label positions, not activities, so moves and deletions must leave them running
    // from 1 to the last row.
    for (int row = 1; row <= ActivityRows; ++row)
        EXPECT_EQ(activities().cell(NumberColumn, row), QString::number(row));
    // "last" now stands in row 29, so the bound is 29 - 1 = 28, without a tab change or a new
    // showing in between.
    EXPECT_EQ(activityBound(), 28);

    // The lower row goes first. Deleting row 2 first would pull "last" up from row 29 to 28, and
    // the second deletion would then meet an empty row.
    testsupport::scriptedDialogs().answerYes();
    activities().setCurrentCell(29, 1);
    editor().BorraClick();
    testsupport::scriptedDialogs().answerYes();
    activities().setCurrentCell(2, 1);
    editor().BorraClick();
    // Empty rows at the end are not listed by titles(), so a table without any title gives an
    // empty list.
    EXPECT_EQ(titles(), QStringList());
    EXPECT_EQ(activityBound(), 1);

    // A row without a title is named by its page; an empty row goes without a question.
    activity(1, "", "/p/quiz/quiz.htm");
    // Forgets the questions asked so far, so that the list compared below holds just those of
    // these two deletions.
    testsupport::scriptedDialogs().clearAsked();
    testsupport::scriptedDialogs().answerNo();
    activities().setCurrentCell(1, 1);
    click("Borra");
    activities().setCurrentCell(2, 1);
    click("Borra");
    // A single question for two clicks: the first names the file of the page, without its folder,
    // and the second finds row 2 empty and asks nothing. The refusal leaves the page in row 1.
    EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Confirm),
              QStringList{shell::UiText("PaqueteBorrarActividade").replace("xxx", "quiz.htm")});
    EXPECT_EQ(activities().cell(PageColumn, 1), "/p/quiz/quiz.htm");
}

TEST_F(PaqueteEditorTest, PageTitleIsBuiltFromTitleAndSubtitle)
{
    // Title, subtitle and the expected page title. The separator "::" appears just when both parts
    // are given. With neither there is nothing to build from, so the page title already in the
    // field stays.
    const std::tuple<QString, QString, QString> cases[] = {
        {"Maths", "Year 2", ".: Maths :: Year 2 :."},
        {"Maths", "", ".: Maths :."},
        {"", "Year 2", ".: Year 2 :."},
        {"", "", "kept"},
    };
    for (const auto &[title, subtitle, page] : cases) {
        setText("Tit", title);
        setText("Subtit", subtitle);
        setText("Tit_paxinas", "kept");
        editor().TitChange();
        // isHidden tells whether the button itself was hidden, which works although the editor
        // window is not shown here; isVisible would be false in each case.
        EXPECT_EQ(part<QWidget>("engade13")->isHidden(), (title + subtitle).isEmpty());
        editor().engade13Click();
        EXPECT_EQ(text("Tit_paxinas"), page);
        // The self-assessment title takes the same text, even in the last case, where it must
        // change from the ".: Year 2 :." of the round before to "kept".
        EXPECT_EQ(text("AvaliaTextoTitulo"), page);
    }
}

TEST_F(PaqueteEditorTest, PackageNameIsTrimmedAndSanitisedOnLeaving)
{
    // The name is tidied when the field loses the focus, and Qt moves the keyboard focus just
    // within an active window. Hence the editor is really shown, and the test stops here if the
    // window does not become active.
    m_editor->show();
    m_editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_editor));
    auto *name = part<QLineEdit>("Iniciais");
    const auto leave = [&] {
        QTest::keyClick(name, Qt::Key_Tab);
        settle();
        EXPECT_FALSE(name->hasFocus());
    };
    shell::ProjectSaved = 1;
    name->setFocus();
    // Selects the name already there, so that the typed text replaces it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, " my pack!");
    leave();
    // The leading space is trimmed, while the inner space and the "!" each become an underscore.
    EXPECT_EQ(text("Iniciais"), "my_pack_");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Passing through the field changes nothing.
    shell::ProjectSaved = 1;
    name->setFocus();
    leave();
    EXPECT_EQ(text("Iniciais"), "my_pack_");
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(PaqueteEditorTest, ShowingFillsAnEmptyCourseIdentifierAndKeepsAFilledOne)
{
    // The clock is fixed because the identifier is made from the time: "C0533" matches the day,
    // 05, and the second, 33.
    testsupport::fixedClock().setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 20, 33)));
    setText("ID_Curso", "");
    editor().FormShow();
    EXPECT_EQ(text("ID_Curso"), "C0533");
    EXPECT_EQ(text("Version_Curso"), "1");
    // Values the teacher has entered must outlive another showing, otherwise reopening the editor
    // would give the course a new identity.
    setText("ID_Curso", "CUR001");
    setText("Version_Curso", "3");
    editor().FormShow();
    EXPECT_EQ(text("ID_Curso"), "CUR001");
    EXPECT_EQ(text("Version_Curso"), "3");
}

// The captions the editor builds of interface texts speak the language chosen after the
// editor was shown, not the one it was shown in.
TEST_F(PaqueteEditorTest, CaptionsMadeOfInterfaceTextsFollowAChangeOfLanguage)
{
    // Shown once, before the language changes, and not again: the captions have to be renewed by
    // the change itself.
    m_editor->show();
    struct Caption
    {
        const char *component;
        const char *french;
        const char *spanish;
    };
    const Caption captions[] = {
        {"Label6", "Titre", "Título"},          {"Label7", "Correction", "Corrección"},
        {"HaiFondo", "Arrière-plan", "Fondo"},  {"haiFonte", "Police", "Fuente"},
        {"Label12", "Activité", "Actividad"},   {"Label13", "Messages", "Mensajes"},
        {"Label14", "Énoncé", "Enunciado"},     {"ActiM", "activité", "actividad"},
    };
    // The names in the table belong to labels or to buttons, which share no text() in a common
    // base class. A name of any other kind of widget would leave the second cast null, so new
    // entries must be one of the two.
    const auto shown = [this](const char *name) {
        QWidget *widget = part<QWidget>(name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        return qobject_cast<QAbstractButton *>(widget)->text();
    };
    // Two changes in a row, so that at least one of them differs from the language the editor was
    // shown in.
    shell::ChooseLanguage(QStringLiteral("F"));
    for (const Caption &c : captions)
        EXPECT_EQ(shown(c.component), QString::fromUtf8(c.french)) << c.component;
    shell::ChooseLanguage(QStringLiteral("C"));
    for (const Caption &c : captions)
        EXPECT_EQ(shown(c.component), QString::fromUtf8(c.spanish)) << c.component;
}

// The project's own output folder survives showing the editor; only an empty
// one takes the remembered publish folder.
TEST_F(PaqueteEditorTest, OutputFolderIsRememberedOnlyOnRequest)
{
    const QString remembered = outside("remembered");
    const QString other = outside("other");
    QDir().mkpath(remembered);
    QDir().mkpath(other);
    // The initial folder of this dialog is where the publish folder is remembered: FormShow reads
    // it for an empty field, and the button writes it.
    shell::MainFileDialog("GravarHtml").initialDir = remembered;
    auto *folder = part<formkit::DirectoryEdit>("Directorio");
    folder->setText("");
    editor().FormShow();
    EXPECT_EQ(folder->text(), remembered);
    // With the field equal to the remembered folder there is nothing to remember, so the button is
    // hidden. It appears once the two differ and goes again after the click.
    EXPECT_TRUE(part<QWidget>("b_gardaDestino")->isHidden());
    folder->setText(other);
    EXPECT_FALSE(part<QWidget>("b_gardaDestino")->isHidden());
    editor().FormShow();
    EXPECT_EQ(folder->text(), other);
    part<QAbstractButton>("b_gardaDestino")->click();
    EXPECT_TRUE(part<QWidget>("b_gardaDestino")->isHidden());
    EXPECT_EQ(shell::MainFileDialog("GravarHtml").initialDir, other);
}

// Where a pupil goes after the login is asked only of a package with a users site; a folder
// that is not one stays as set (it is told when the field is left, see the users-folder tests).
TEST_F(PaqueteEditorTest, TheGoToControlsFollowAUsersSiteOnly)
{
    // The files of a users site carry the name of its folder: for "clase1", index.php and four
    // files beginning with "clase1".
    const QString site = outside("sites/clase1");
    QDir().mkpath(site);
    const QStringList files = {"index.php", "clase1.php", "clase1_lib.php", "clase1_para.php", "clase1_slogin.php"};
    for (const QString &name : files)
        file("sites/clase1/" + name, "<?php");
    auto *users = part<formkit::DirectoryEdit>("DirectorioUsuarios");
    auto *outline = part<formkit::Shape>("bordeUsuarios");
    auto *timer = part<QTimer>("Timer2");
    // True just when all three controls are enabled.
    const auto controlsEnabled = [&] {
        return part<QWidget>("userGoTo")->isEnabled() && part<QWidget>("Mensaxe")->isEnabled() &&
               part<QWidget>("MensaUserGoTo")->isEnabled();
    };
    users->setText(site);
    EXPECT_TRUE(outline->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(controlsEnabled());

    // One of the five files gone is enough for the folder to stop being a site. The added slash
    // makes the text differ from the one already in the field, and it must be left as typed.
    QFile::remove(site + "/clase1_para.php");
    users->setText(site + "/");
    EXPECT_EQ(users->text(), site + "/");
    EXPECT_FALSE(controlsEnabled());

    // Choosing no users site is allowed: no endless blink.
    file("sites/clase1/clase1_para.php", "<?php");
    // Goes back to a valid site first, so that emptying the field is seen to switch the controls
    // off again.
    users->setText(site);
    users->setText("");
    EXPECT_TRUE(outline->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(controlsEnabled());
}

TEST_F(PaqueteEditorTest, InvertButtonsFlipEachBoxOfTheirGroup)
{
    // One box in each group starts checked, so the flip is seen in both directions: that box ends
    // unchecked and the others checked. engade14 serves the device boxes and engade15 the
    // accessibility ones.
    check("ResPC_in", true);
    check("b_acc", true);
    editor().engade14Click();
    editor().engade15Click();
    for (const char *name : {"ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out",
                             "b_accaudio", "b_accfont", "b_acctype", "b_acctrans"})
        EXPECT_TRUE(checked(name)) << name;
    EXPECT_FALSE(checked("ResPC_in"));
    EXPECT_FALSE(checked("b_acc"));
}

TEST_F(PaqueteEditorTest, BoxesEnableTheControlsThatDependOnThem)
{
    const std::pair<const char *, std::vector<const char *>> cases[] = {
        {"Fonte", {"FonteActividade", "SpeedButton21"}},
        {"HaiFondo", {"SpeedButton5", "SpeedButton6", "FondoPaxina", "backPositionPaxina", "backRepeatPaxina", "ColorPaxina"}},
        {"Cor", {"Fondo", "Seleccion", "boton", "BFonte", "FondoCor", "SeleccionCor", "botonCor", "fonteCor"}},
        {"haiFonte", {"Label12", "nFonteActividade", "nFonteMensaxe", "nFonteEnunciado", "SpeedButton22", "SpeedButton25"}},
        {"haiMedia", {"gmedia"}},
    };
    // Off comes last, so each box ends unchecked. This leaves gmedia disabled for the checks of
    // the media kinds below.
    for (const auto &[box, dependents] : cases)
        for (bool on : {true, false}) {
            check(box, on);
            for (const char *name : dependents)
                EXPECT_EQ(part<QWidget>(name)->isEnabled(), on) << box << " " << name;
        }
    const std::tuple<int, bool, bool, bool> kinds[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const auto &[kind, youtube, video, audio] : kinds) {
        choose("rtipo", kind);
        editor().rtipoClick();
        // isEnabledTo ignores the state of gmedia itself, which is disabled by now and would make
        // isEnabled() false for all three groups whatever the kind chosen.
        EXPECT_EQ(part<QWidget>("YouTube")->isEnabledTo(part<QWidget>("gmedia")), youtube);
        EXPECT_EQ(part<QWidget>("Video")->isEnabledTo(part<QWidget>("gmedia")), video);
        EXPECT_EQ(part<QWidget>("SSonV")->isEnabledTo(part<QWidget>("gmedia")), audio);
    }
    check("CheckIndice", true);
    editor().CheckIndiceClick();
    for (const char *name : {"EnunIndice", "TexPPax", "Cabe2", "CabePri", "GroupTaPanta", "CheckCentra"})
        EXPECT_FALSE(part<QWidget>(name)->isHidden()) << name;
    check("CheckCentra", false);
    editor().CheckCentraClick();
    EXPECT_TRUE(part<QWidget>("GroupTaPanta")->isHidden());
}

TEST_F(PaqueteEditorTest, PickersCopyMediaAndACancelledFontKeepsTheField)
{
    // The pick button, the dialog it opens, the field that receives the path, and the extension of
    // the file offered.
    const std::tuple<const char *, const char *, const char *, const char *> pickers[] = {
        {"ImaxenVEscolle14", "AbreMp4", "mp4", "mp4"},
        {"ImaxenVEscolle15", "AbreOggVideo", "oggVideo", "ogv"},
        {"ImaxenVEscolle7", "AbreMp3", "mp3Text", "mp3"},
        {"ImaxenVEscolle6", "AbreOgg", "oggText", "ogg"},
    };
    // Needed for the buttons to work at all: a disabled button ignores click(), and they are
    // disabled along with their group.
    check("haiMedia", true);
    for (const auto &[button, dialog, field, extension] : pickers) {
        // The two sound fields need kind 2 and the two video fields kind 1. The prefix "oggT" is
        // long enough to tell "oggText" from "oggVideo".
        choose("rtipo", QString(field).startsWith("mp3") || QString(field).startsWith("oggT") ? 2 : 1);
        editor().rtipoClick();
        // The name of the field is also the content of the file, so the reading below proves that
        // the right file was copied and not just that some file is there.
        const QString source = file(QString("media/my clip ") + field + "." + extension, field);
        testsupport::scriptedDialogs().answerFile(source, dialog);
        part<QAbstractButton>(button)->click();
        EXPECT_TRUE(text(field).startsWith(shell::ProgramFolder + "Temp/tmpFiM/")) << field;
        EXPECT_EQ(testsupport::readFile(text(field)), QByteArray(field));
    }
    // The clear button of the video group must empty both video paths and leave the sound ones,
    // which were picked in the same loop.
    choose("rtipo", 1);
    editor().rtipoClick();
    part<QAbstractButton>("SpeedButton26")->click();
    EXPECT_EQ(text("mp4") + text("oggVideo"), "");
    EXPECT_NE(text("mp3Text"), "");

    setText("nFonteActividade", "Georgia, serif");
    // Stands in for the teacher closing the font dialog with Cancel. It is set before the call
    // because the dialog is modal and PickFontInto returns just after it closes.
    testsupport::scriptedDialogs().answerModal([](QDialog &) { return int(QDialog::Rejected); });
    shell::ProjectSaved = 1;
    editor().PickFontInto("nFonteActividade");
    EXPECT_EQ(text("nFonteActividade"), "Georgia, serif");
    EXPECT_EQ(shell::ProjectSaved, 1); // a cancelled choice changes nothing
}

} // namespace
} // namespace paquetetest
