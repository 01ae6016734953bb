// A package made through the main window's menu command, saved as a project
// and opened again: the defaults a new package starts with, and every value
// and file back where it was.

#include "formkit/widgets.h"
#include "packages/paquete/paquete_editor.h"
#include "packages/paquete/paquete_save.h"
#include "shell/activity_types.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace paquetetest {
namespace {

using namespace packages::paquete;
using packages::TAPaqueteW;

// Both tests drive the editor that the main window opens. The helpers put real input on disk
// first: published() makes activity pages and write() makes plain files.
class PaqueteProjectTest : public testsupport::MainWindowFixture
{
protected:
    // Goes through the menu command, so the package gets the same start-up as in the program. The
    // reference is to the window's current editor and must not be used once another project has
    // replaced that editor.
    TAPaqueteW &newPackage()
    {
        choose("PaquetePlexon");
        auto *editor = qobject_cast<TAPaqueteW *>(m_window->currentEditor());
        EXPECT_TRUE(editor);
        return *editor;
    }
    // An activity published by its own editor and generator into
    // outside(where)/name/name.htm; the page's path.
    QString published(const QString &code, const QString &where, const QString &name)
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(code);
        // The form is built apart from the main window, so publishing an activity does not change
        // the window's current editor. The unique_ptr frees it on return, when the pages are
        // already on disk.
        std::unique_ptr<formkit::Form> form(shell::OperationsOf(*type).createEditor());
        (*testsupport::SampleFor(code))(*form, QStringLiteral("Ola"));
        const QString folder = outside(where);
        QDir().mkpath(folder);
        // Folder and name are set after the sample has filled the form, so they win over whatever
        // the sample put there. With "site" and "sopa" the page is outside("site") +
        // "/sopa/sopa.htm".
        form->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(folder);
        form->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        shell::OperationsOf(*type).generatePages(*form, shell::PublishMode::Folder, false);
        return folder + "/" + name + "/" + name + ".htm";
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        // The name may hold subfolders, as in "server/chat1/index.php". The parent folder is made
        // first because opening a file for writing does not create missing folders.
        const QString path = outside(name);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
};

TEST_F(PaqueteProjectTest, ANewPackageStartsWithItsDefaults)
{
    TAPaqueteW &editor = newPackage();
    const auto box = [&](const char *name) { return editor.find<QCheckBox>(QString::fromLatin1(name)); };
    EXPECT_EQ(editor.find<QTabWidget>("PageControl1")->currentWidget(), editor.find<QWidget>("TabXera"));
    // Cells are addressed as column, then row. Row 0 holds the headings and the activities start
    // at row 1.
    formkit::StringGrid &table = *editor.TablaArquivos();
    EXPECT_EQ(table.cell(TitleColumn, 0), shell::UiText("SCORMDescri"));
    EXPECT_EQ(table.cell(HeightColumn, 0), shell::UiText("alto"));
    EXPECT_EQ(editor.TablaMenuPri()->cell(1, 0), "URL");
    EXPECT_EQ(editor.TablaMenuLat()->cell(0, 0), shell::UiText("Ligazon"));
    for (int row = 1; row <= ActivityRows; ++row) {
        EXPECT_EQ(table.cell(NumberColumn, row), QString::number(row));
        EXPECT_EQ(table.cell(HeightColumn, row), "420");
        EXPECT_EQ(table.cell(TitleColumn, row), "");
    }
    EXPECT_TRUE(box("haiFonte")->isChecked());
    EXPECT_TRUE(editor.find<QWidget>("nFonteActividade")->isEnabled());
    EXPECT_TRUE(box("CBoton")->isChecked());
    EXPECT_TRUE(box("Autoavaliacion")->isChecked());
    EXPECT_FALSE(box("CheckIndice")->isChecked());
    EXPECT_EQ(formkit::ChosenValue(*editor.find<QComboBox>("backPositionPaxina")), "center");
    EXPECT_EQ(formkit::ChosenValue(*editor.find<QComboBox>("backRepeatPaxina")), "repeat");
    auto *themes = editor.find<QComboBox>("ComboTema");
    // The first theme of the list, loaded with its colours.
    EXPECT_EQ(themes->currentText(), "Aula");
    // With no activities entered the limit is 1. The test below expects 2 once three rows are
    // filled and the form has been shown again.
    EXPECT_EQ(editor.find<formkit::UpDown>("maxAct")->maximum(), 1);
    EXPECT_EQ(editor.find<formkit::UpDown>("maxPuntos")->value(), 10);
    EXPECT_TRUE(editor.find<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(editor.find<QSpinBox>("UpDown3")->value(), 1010);
    EXPECT_EQ(editor.find<QSpinBox>("UpDown4")->value(), 700);
    // The pupils' texts start in the interface language (Galician here).
    EXPECT_EQ(editor.find<QLineEdit>("txtVolverVer")->text(), "Velo de novo");
    EXPECT_EQ(editor.find<QLineEdit>("MensaUserGoTo")->text(),
              "Quere comezar por esta actividade:");
    EXPECT_EQ(editor.AppliedThemeIndex(), 0);
    // The colour is one number with 238 in the low byte, 243 in the middle and 247 in the high
    // byte, which is 0xF7F3EE.
    EXPECT_EQ(editor.find<formkit::ColorButton>("ColorPaxina")->buttonColor(), 238 + 243 * 256 + 247 * 65536);
    // A package publishes for SCORM and Moodle platforms too.
    EXPECT_FALSE(m_window->find<QWidget>("buScorm")->isHidden());
    EXPECT_FALSE(m_window->find<QWidget>("buMoodle")->isHidden());
}

// Saving lists every file the package is built from under the names opening
// re-points from; opening gives back every value, the paths re-pointed at
// the unpacked copies.
TEST_F(PaqueteProjectTest, SaveAndReopenGiveBackEveryValueAndFile)
{
    const QString sopa = published("SOPA", "site", "sopa");
    // The space in the folder name is deliberate input for the path handling, as are "menu site"
    // and "hand out.pdf".
    const QString aforcado = published("AFORCADO", "other place", "aforcado");
    // A second word search needs its own name: activities are kept by folder and page name, so
    // "sopa2/sopa2.htm" stays distinct from "sopa/sopa.htm".
    const QString third = published("SOPA", "third", "sopa2");
    const QString picture = write("pics/photo.png", "png bytes");
    const QString handout = write("docs/hand out.pdf", "pdf bytes");
    const QString folderPage = published("SOPA", "menu site", "extra");
    const QString server = outside("server/chat1");
    write("server/chat1/index.php", "<?php");
    write("server/chat1/plexonWorkFiles/chat1/talk.xml", "secret");
    write("server/chat1/access.log", "log");
    const QString video = write("media/film.mp4", "mp4 bytes");
    const QString background = write("pics/back.jpg", "jpg bytes");

    TAPaqueteW &editor = newPackage();
    formkit::StringGrid &table = *editor.TablaArquivos();
    // These signs mean something in markup, escapes, addresses or paths. They go into a title, a
    // menu label, a media cell and a text field, so each of those must come back unaltered.
    const QString signs = "#@}{%\"'\\<>&|~";
    const std::tuple<int, QString, QString> rows[] = {{1, "Word search " + signs, sopa}, {2, "Hangman", aforcado}, {3, "Third", third}};
    for (const auto &[row, title, page] : rows) {
        // Titles are cut to 30 characters. The longest here has 12 characters of words and 13
        // signs, 25 in all, so no sign is lost.
        table.setCell(TitleColumn, row, title.left(30));
        table.setCell(PageColumn, row, page);
    }
    table.setCell(HelpColumn, 1, "help.htm#top");
    table.setCell(AdvanceColumn, 2, "X");
    table.setCell(HeightColumn, 2, "640");
    // Fills one menu row from left to right: number, label, kind, target, width, height, data,
    // scroll. value() gives an empty string past the end of the list, so a shorter list would
    // leave blank cells.
    const auto menuItem = [](formkit::StringGrid &grid, int row, const QStringList &cells) {
        for (int column = 0; column < MenuDataColumns; ++column)
            grid.setCell(column, row, cells.value(column));
    };
    // The entries use different kinds, and the kind decides what the data cell holds: an address
    // for 0, a single file for 2 and 3, a published page for 4 and a site folder for 5. Only the
    // address must come back letter for letter.
    menuItem(*editor.DatosMenuPrincipal(), 1, {"1", "Section " + signs, "0", "1", "640", "480", "page.htm%23part2", "1"});
    menuItem(*editor.DatosMenuPrincipal(), 2, {"2", "Photo", "2", "2", "800", "600", picture, "0"});
    menuItem(*editor.DatosMenuLateral(), 1, {"1", "Handout", "3", "0", "800", "600", handout, "0"});
    menuItem(*editor.DatosMenuLateral(), 2, {"2", "Extra", "4", "0", "800", "600", folderPage, "0"});
    menuItem(*editor.DatosMenuLateral(), 3, {"3", "Chat", "5", "1", "700", "500", server, "1"});
    // The rows above went into the data grids only. This call brings the visible menu tables into
    // step, and the test reads one of them again after reopening.
    editor.RefreshMenuTables();
    editor.TablaMedia()->setCell(1, 1, "0:5");
    editor.TablaMedia()->setCell(2, 1, "1:0");
    // A line break inside a cell must survive the project file as part of the value and not end
    // it.
    editor.TablaMedia()->setCell(3, 1, "two\nlines " + signs);
    const std::pair<const char *, QString> texts[] = {
        {"Tit", "Maths " + signs}, {"Subtit", "Year 2"}, {"Pe_pax", "footer"}, {"CabeLiga", "Links"},
        {"EnunIndice", "Choose one"}, {"Iniciais", "my_pack"}, {"ID_Curso", "CUR001"},
        {"SCORMActividade", "Unit"}, {"idYT", "abc"}, {"mp4", video}, {"FondoPaxina", background},
        {"MensaUserGoTo", "Go on?"},
    };
    for (const auto &[name, value] : texts)
        editor.find<QLineEdit>(QString::fromLatin1(name))->setText(value);
    for (const char *name : {"CheckIndice", "HaiFondo", "Cor", "haiMedia", "ResMobile_in", "b_acc", "scroll"})
        editor.find<QCheckBox>(QString::fromLatin1(name))->setChecked(true);
    // This box starts ticked in a new package. Clearing it shows that a stored "off" wins over the
    // default when the project is opened.
    editor.find<QCheckBox>("CBoton")->setChecked(false);
    editor.find<QRadioButton>("RadioButton4")->setChecked(true);
    editor.find<QRadioButton>("ActiM")->setChecked(true);
    editor.find<QRadioButton>("RBActividades")->setChecked(true);
    editor.find<formkit::RadioGroup>("rtipo")->setItemIndex(1);
    editor.find<formkit::RadioGroup>("RadioPechar")->setItemIndex(1);
    editor.find<QSpinBox>("AnchoAva")->setValue(900);
    editor.find<formkit::ColorButton>("FondoCor")->setButtonColor(0x336699);
    QDir().mkpath(outside("out"));
    editor.find<formkit::DirectoryEdit>("Directorio")->setText(outside("out"));
    // maxAct starts with a limit of 1, so the value 2 is set only after FormShow has run on the
    // filled table.
    editor.FormShow();
    editor.find<formkit::UpDown>("maxAct")->setValue(2);

    QStringList sources, names;
    // Called directly, before saving, to look at the names a project would use. The two lists are
    // filled by the call; only the names are checked here.
    ListProjectMedia(editor, sources, names);
    // Activity pages keep their last folder, so "site/sopa/sopa.htm" becomes
    // "paqueteFol/sopa/sopa.htm". Single menu files keep just their file name behind a marker,
    // while menu pages and sites keep their folder under MenuFol.
    QStringList expected = {
        "paqueteFol/sopa/sopa.htm", "paqueteFol/aforcado/aforcado.htm", "paqueteIma/back.jpg",
        "#datMenuFiles#photo.png", "#datMenuFiles#hand out.pdf", "MenuFol/extra/extra.htm",
        "MenuFol/chat1/index.php", "#filMultimedia#film.mp4"};
    for (const QString &name : expected)
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    // A server site's data and logs stay out of the project.
    for (const QString &name : names) {
        // The list must already hold "MenuFol/chat1/index.php", so these checks cannot pass merely
        // because the whole site was left out.
        EXPECT_FALSE(name.contains("plexonWorkFiles")) << qPrintable(name);
        EXPECT_FALSE(name.endsWith(".log")) << qPrintable(name);
    }

    // Taken after the last edit and before saving, so it holds exactly what the project should
    // give back.
    const std::map<QString, QString> before = testsupport::storedValues(editor);
    QList<QStringList> tableBefore; // the first editor is gone once the project opened
    for (int row = 0; row <= ActivityRows; ++row) {
        QStringList cells;
        for (int column = 0; column < ActivityColumns; ++column)
            cells << table.cell(column, row);
        tableBefore << cells;
    }
    const QString project = outside("pack.plx");
    saveAs(project);
    // Stops the test here if no project was written, since everything below reads it.
    ASSERT_TRUE(QFileInfo(project).isFile());
    // From here on only opened may be used; editor and table refer to the first editor.
    TAPaqueteW &opened = reopenAs<TAPaqueteW>("Sopa", project);
    const std::map<QString, QString> after = testsupport::storedValues(opened);
    // Paths point at the unpacked copies now; compared by name below.
    const QStringList repointed = {"TablaArquivos", "DatosMenuPrincipal", "DatosMenuLateral", "TablaMenuPri",
                                   "TablaMenuLat", "mp4", "FondoPaxina"};
    for (const auto &[name, value] : before) {
        if (repointed.contains(name))
            continue;
        // A name lost on the way is reported as "<missing>", where at() alone would throw.
        EXPECT_EQ(after.count(name) ? after.at(name) : QString("<missing>"), value) << qPrintable(name);
    }
    formkit::StringGrid &reopened = *opened.TablaArquivos();
    for (int row = 0; row <= ActivityRows; ++row)
        for (int column = 0; column < ActivityColumns; ++column) {
            const QString was = tableBefore[row][column];
            const QString now = reopened.cell(column, row);
            // Only filled page cells may change. The heading row, empty rows and all other columns
            // must match exactly.
            if (column == PageColumn && row > 0 && !was.isEmpty()) {
                EXPECT_EQ(shell::LastTwoPathParts(now), shell::LastTwoPathParts(was));
                EXPECT_TRUE(QFileInfo(now).isFile()) << qPrintable(now);
                // The original pages are still on disk, so the file check alone would also pass
                // for a path that had not been re-pointed.
                EXPECT_NE(now, was);
            } else {
                EXPECT_EQ(now, was) << row << "," << column;
            }
        }
    EXPECT_EQ(opened.DatosMenuPrincipal()->cell(MenuData, 1), "page.htm%23part2");
    EXPECT_EQ(opened.DatosMenuPrincipal()->cell(MenuText, 1), "Section " + signs);
    // The visible table must show the address as stored, with "%23" not turned back into "#".
    EXPECT_EQ(opened.TablaMenuPri()->cell(1, 1), "page.htm%23part2");
    // An empty last value means the contents are not compared. It is used for the generated page,
    // where name and existence are enough.
    const std::tuple<formkit::StringGrid *, int, QString, QString> files[] = {
        {opened.DatosMenuPrincipal(), 2, "photo.png", "png bytes"},
        {opened.DatosMenuLateral(), 1, "hand out.pdf", "pdf bytes"},
        {opened.DatosMenuLateral(), 2, "extra.htm", QString()},
    };
    for (const auto &[grid, row, name, bytes] : files) {
        const QString path = grid->cell(MenuData, row);
        EXPECT_EQ(shell::FileNamePart(path), name);
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
        if (!bytes.isEmpty()) {
            EXPECT_EQ(testsupport::readFile(path), bytes.toUtf8());
        }
    }
    // This entry's data is a folder and not a file, so the page is looked for inside it.
    const QString site = opened.DatosMenuLateral()->cell(MenuData, 3);
    EXPECT_TRUE(QFileInfo(site + "/index.php").isFile()) << qPrintable(site);
    EXPECT_FALSE(QFileInfo(site + "/plexonWorkFiles/chat1/talk.xml").exists());
    EXPECT_EQ(testsupport::readFile(opened.find<QLineEdit>("mp4")->text()), QByteArray("mp4 bytes"));
    EXPECT_EQ(shell::FileNamePart(opened.find<QLineEdit>("FondoPaxina")->text()), "back.jpg");
    // The project keeps the folder it is published into.
    EXPECT_EQ(opened.find<formkit::DirectoryEdit>("Directorio")->text(), outside("out"));
    // The limit has to be raised again on opening for the stored 2 to fit, as a new package allows
    // only 1.
    EXPECT_EQ(opened.find<formkit::UpDown>("maxAct")->maximum(), 2);
    EXPECT_EQ(opened.find<formkit::UpDown>("maxAct")->value(), 2);
    // CheckIndice and haiMedia were ticked before saving. Opening must also bring the controls
    // that go with them into the matching state, not just restore the ticks.
    EXPECT_FALSE(opened.find<QWidget>("EnunIndice")->isHidden());
    EXPECT_TRUE(opened.find<QWidget>("gmedia")->isEnabled());
    // Filling the form from the project must not leave it marked as changed.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
} // namespace paquetetest
