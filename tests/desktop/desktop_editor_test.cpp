// The class desktop editor: a new desktop's values, the checks of the linked
// pages, the calculator pick, the margins, and the project save and reopen.
#include "../server/comentarios/server_page_fixture.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "server/frame/kept_names.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"
#include "formkit/widgets.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "support/doubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include "shell/activity_types.h"
#include "shell/paths.h"

namespace {

using servertest::writeUsersFolder;
using testsupport::writeFile;

// Every test drives the desktop editor through its fields, looked up by object name in the form
// that m_editor holds. The helpers read the three signs of a link's state that recur below: the
// folder text, the outline and the blink timer.
class DesktopEditorTest : public servertest::ServerPageFixture
{
protected:
    // The cast result is dereferenced unchecked, so this may be called only after newDesktop has
    // asserted that the open editor is a desktop.
    desktop::TDesktopW &editor() { return *qobject_cast<desktop::TDesktopW *>(m_editor.data()); }
    // With shown false the editor keeps the state its creation gave it. With true FormShow is
    // called directly, which puts no window on the screen; tests that need real focus or mouse
    // clicks call show() themselves. A failed ASSERT here leaves this helper, not the test that
    // called it.
    void newDesktop(bool shown)
    {
        newActivity("DESKTOP");
        ASSERT_TRUE(qobject_cast<desktop::TDesktopW *>(m_editor.data()));
        if (shown)
            editor().FormShow();
    }
    QString folderText(const char *name) const
    {
        return field<formkit::DirectoryEdit>(name)->text();
    }
    // isHidden asks whether the shape itself was hidden, so the answer holds even while the
    // editor's window is not on the screen. isVisible would be false there for every outline.
    bool outlineShown(const char *name) const
    {
        return !field<formkit::Shape>(name)->isHidden();
    }
    bool running(const char *timer) const { return field<QTimer>(timer)->isActive(); }
    // A page folder whose file holds lines.
    QString pageFolder(const QString &name, const QString &file, const QByteArray &lines)
    {
        // The lines are written as given, line ends included, because a page is recognised by
        // which line its marker stands on.
        const QString folder = outside(QStringLiteral("pages/") + name);
        writeFile(folder + QLatin1Char('/') + file, lines);
        return folder;
    }
};

TEST_F(DesktopEditorTest, ANewDesktopStartsWithTheDefaultsOfEachTab)
{
    // The language is set before the editor is made, since the texts compared below are the ones a
    // new editor starts with.
    shell::SelectLanguage(QStringLiteral("I")); // English
    newDesktop(false);
    EXPECT_EQ(field<QTabWidget>("PageControl1")->currentWidget(), field<QWidget>("PanelProp"));
    for (const char *combo : {"backPositionCabe", "backPositionCabeNote"})
        EXPECT_EQ(formkit::ChosenValue(*field<QComboBox>(combo)), "center") << combo;
    for (const char *combo : {"backRepeatCabe", "backRepeatCabeNote"})
        EXPECT_EQ(formkit::ChosenValue(*field<QComboBox>(combo)), "repeat") << combo;
    // The three sides without the bar get 10 and the bottom gets 45, which agrees with
    // PosBarAbaixo being the checked position. The boxes are disabled because the margins start
    // out automatic; the box "auto" unlocks them.
    const std::pair<const char *, int> margins[] = {
        {"marLef", 10}, {"marDe", 10}, {"marSu", 10}, {"MarIn", 45}};
    for (const auto &[name, value] : margins) {
        EXPECT_EQ(field<QSpinBox>(name)->value(), value) << name;
        EXPECT_FALSE(field<QSpinBox>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(field<QRadioButton>("PosBarAbaixo")->isChecked());
    // In these button groups the chosen button is the one that is not flat: a click makes it
    // raised and flattens its neighbour. So a new desktop starts with no gradient and with curved
    // corners.
    EXPECT_FALSE(field<formkit::SpeedButton>("Ima_degradadoNon")->isFlat());
    EXPECT_TRUE(field<formkit::SpeedButton>("Ima_degradadoLineal")->isFlat());
    // The field for the gradient's second end stays hidden until a gradient is chosen.
    EXPECT_TRUE(field<QWidget>("cFondoCabe1")->isHidden());
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_TRUE(field<formkit::SpeedButton>("esquinaRecta")->isFlat());
    // Both wait for the box haiCarpetas, which a new desktop has unchecked.
    EXPECT_FALSE(field<QWidget>("_01Proctext")->isEnabled());
    EXPECT_FALSE(field<QWidget>("_01Pizarra")->isEnabled());
    const std::pair<const char *, const char *> texts[] = {
        {"ferramentasLabel", "Tools"},   {"sesionAceptar", "OK"},
        {"txtCoordinador", "Teacher management"}, {"tnewUsu", "Add"},
        {"itemNota1", "Title"},          {"FonteNota", "Verdana, Geneva, sans-serif"},
        {"txtalto", "Height"},           {"okUsu", "was added to the system."},
        // What a pupil left without a field is told (not that the name exists).
        {"alertUsu", "Fill in every field of the new pupil."}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(field(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(field<formkit::ColorButton>("letraReloxo")->buttonColor(), 0x008000);
    EXPECT_EQ(field<formkit::ColorButton>("colorNotes")->buttonColor(), 0x80FFFF);
    EXPECT_EQ(field(("Iniciais"))->maxLength(), 30);
    EXPECT_FALSE(running("Timer3")) << "the users outline blinks only after a failed check";
    // These four timers run from the start while their outlines are still hidden, so a running
    // timer is no sign of a failed check by itself. Tests that want to read it that way must stop
    // it first.
    for (const char *timer : {"Timer4", "Timer5", "Timer6", "Timer7"})
        EXPECT_TRUE(running(timer)) << timer;
    for (const char *shape :
         {"bordeUsuarios", "bordeXestor", "bordeCalculadora", "bordeMessenger", "bordePizarra"})
        EXPECT_FALSE(outlineShown(shape)) << shape;
}

// Each button text the teacher sets is captioned with the button it names, and
// each size and colour of a note with the line it styles, so that no group
// shows one caption twice; the choice buttons say what they choose.
TEST_F(DesktopEditorTest, TheButtonTextsAndChoicesAreCaptionedByWhatTheyName)
{
    // FormShow is not called here, so the captions must already be right once the editor is made.
    newActivity("DESKTOP");
    // A field of each group: the group is what holds it.
    for (const char *member : {"txtConfig", "linkSetUp", "diaAntes", "tamaI1"}) {
        const char *group = member;
        QStringList captions;
        // findChildren goes down through nested containers, so labels deeper inside the group are
        // compared too. Labels without a buddy name no field and are left out.
        for (auto *label : field<QWidget>(member)->parentWidget()->findChildren<QLabel *>())
            if (label->buddy())
                captions << label->text();
        // Gathers a repeated caption once, however often it occurs: for A, B, A, A the list is
        // just A, which keeps the failure message short.
        QStringList repeated;
        for (const QString &caption : captions)
            if (captions.count(caption) > 1 && !repeated.contains(caption))
                repeated << caption;
        EXPECT_EQ(repeated, QStringList()) << group;
    }
    // The second name is the key of the text. Ima_degradadoLineal1 takes the key without the
    // digit, so it reads the same as its counterpart Ima_degradadoLineal in the other group.
    const std::pair<const char *, const char *> choices[] = {
        {"Ima_degradadoNon", "Ima_degradadoNon"},     {"Ima_degradadoLineal1", "Ima_degradadoLineal"},
        {"Ima_degradadoRadial", "Ima_degradadoRadial"}, {"esquinaCurva", "esquinaCurva"},
        {"esquinaRecta", "esquinaRecta"}};
    for (const auto &[button, key] : choices)
        EXPECT_EQ(field<QAbstractButton>(button)->text(), shell::UiText(QLatin1String(key))) << button;
    // The thumbnail dialog's file field is a picture's, not an image editor's.
    EXPECT_EQ(field<QLineEdit>("txtMiniatura2")->text(), shell::UiText(QStringLiteral("ServImaxe")));
}

// A linked page's folder is typed key by key: every key keeps what is typed, and the folder is
// checked by its page's marking line once the field is left or a folder is chosen with its button.
TEST_F(DesktopEditorTest, ALinkedPageIsCheckedByItsLineWhenItsFieldIsLeft)
{
    // The file exchange's marker stands on the second line, the messenger's on the third. The line
    // after each is filler or absent, so a check that searched the whole file and one that reads a
    // fixed line can be told apart by the cases below.
    const QString exchange = pageFolder(QStringLiteral("files"), QStringLiteral("index.php"),
                                        "<?php\n//XestorArquivos\n//other\n");
    const QString messenger = pageFolder(QStringLiteral("chat"), QStringLiteral("index.php"),
                                         "<?php\n//x\n//MESSENGER\n");
    // The marker is on the third line and its line ends with a carriage return as well, so the
    // comparison must not trip over Windows line ends.
    const QString board = pageFolder(QStringLiteral("board"), QStringLiteral("board.htm"),
                                     "<!DOCTYPE html>\n<html>\r\n<!--PlexonMPizarra-->\r\n");
    // The marker is right here and only the names disagree: the folder "tablet" calls for
    // tablet.htm, but the file is board.htm.
    const QString wrongBoard = pageFolder(QStringLiteral("tablet"), QStringLiteral("board.htm"),
                                          "<!DOCTYPE html>\n<html>\n<!--PlexonMPizarra-->\n");
    // One line only: the check has to cope with a file that ends before the line it wants to read.
    const QString shortPage = pageFolder(QStringLiteral("short"), QStringLiteral("index.php"),
                                         "<?php\n");
    const QString missing = outside(QStringLiteral("missing"));
    // Builds the expected message: the folder, a line break, then the translated sentence with its
    // "xxx" replaced by the file name that was looked for.
    const auto notThePage = [](const QString &folder, const char *file) {
        return folder + QLatin1Char('\n') +
               shell::UiText(QStringLiteral("CartafolNonPaxinaLigada")).replace(QStringLiteral("xxx"), QString::fromLatin1(file));
    };
    // One row is one folder typed into one linked field, with the label that copies it, the
    // outline and the timer that belong to that link. An empty "said" means the folder passes, and
    // the expected outline and timer state follow from that as well.
    const struct
    {
        const char *field;
        const char *copy;
        const char *outline;
        const char *timer;
        QString folder;
        QString said; // empty when the folder passes
    } cases[] = {
        {"DirectorioXestor", "ChivataXestor", "bordeXestor", "Timer4", exchange, {}},
        {"DirectorioXestor", "ChivataXestor", "bordeXestor", "Timer4", messenger, notThePage(messenger, "index.php")},
        {"DirectorioXestor", "ChivataXestor", "bordeXestor", "Timer4", shortPage, notThePage(shortPage, "index.php")},
        {"DirectorioMessenger", "ChivataMessenger", "bordeMessenger", "Timer6", messenger, {}},
        // The file exchange's page is no messenger: its marker is on another line.
        {"DirectorioMessenger", "ChivataMessenger", "bordeMessenger", "Timer6", exchange, notThePage(exchange, "index.php")},
        {"DirectorioPizarra", "ChivataPizarra", "bordePizarra", "Timer7", board, {}},
        // The page must be named after its folder.
        {"DirectorioPizarra", "ChivataPizarra", "bordePizarra", "Timer7", wrongBoard, notThePage(wrongBoard, "tablet.htm")},
        {"DirectorioPizarra", "ChivataPizarra", "bordePizarra", "Timer7", missing,
         shell::UiText(QStringLiteral("MPa6")) + QLatin1Char('\n') + missing},
    };
    // Each case gets a new editor, so an outline or timer left by one folder cannot colour the
    // result of the next.
    for (const auto &c : cases) {
        const QString where = QStringLiteral("%1 %2").arg(c.field, c.folder);
        newDesktop(true);
        // Window shown and made active first: Qt gives keyboard focus only inside the active
        // window, and the check hangs on the field losing that focus.
        m_editor->show();
        QApplication::setActiveWindow(m_editor);
        // The loop below climbs from the field to the top. QTabWidget keeps its pages in an inner
        // stacked widget, so the tab widget is looked for two levels above a page, and nested tabs
        // are each brought forward in turn.
        auto *folder = field<formkit::DirectoryEdit>(c.field);
        // The field's tab in front, as the teacher sees it.
        for (QWidget *page = folder; page; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        // The whiteboard's tab is open with the file manager only.
        if (!folder->isEnabled())
            field<QCheckBox>("haiCarpetas")->click();
        // Keys sent to a disabled field would be lost, and every later comparison would fail for
        // the wrong reason.
        ASSERT_TRUE(folder->isEnabled()) << qPrintable(where);
        // Stops the start-up blink of every linked field: only a failed check starts it again.
        field<QTimer>(c.timer)->timeout({});
        QLineEdit *line = folder->lineEdit();
        line->setFocus();
        {
            // The script covers both the typing and the Tab key, so a message that came too early
            // would show up in the first comparison and one that came twice in the second.
            testsupport::DialogScript script;
            // Counts how many characters have been typed, from 1. At 3 the character at index 2 is
            // sent and the field must hold the first three; a field that rewrote or cleared an
            // unfinished path would fail at that very key.
            for (qsizetype typed = 1; typed <= c.folder.size(); ++typed) {
                QTest::keyClicks(line, c.folder.mid(typed - 1, 1));
                ASSERT_EQ(line->text(), c.folder.left(typed)) << qPrintable(where);
            }
            EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList()) << "nothing is said while typing " << qPrintable(where);
            // The copy label follows the typing without waiting for the check.
            EXPECT_EQ(field(c.copy)->text(), c.folder) << qPrintable(where);
            // Tab takes the focus away, and this is what starts the check.
            QTest::keyClick(line, Qt::Key_Tab);
            EXPECT_EQ(script->texts(testsupport::Ask::Error),
                      c.said.isEmpty() ? QStringList() : QStringList{c.said}) << qPrintable(where);
        }
        // A refused folder stays in the field, so the teacher can correct it instead of typing it
        // again.
        EXPECT_EQ(folderText(c.field), c.folder) << qPrintable(where);
        EXPECT_EQ(outlineShown(c.outline), !c.said.isEmpty()) << qPrintable(where);
        // The timer was stopped above, so if it runs now the failed check has started it.
        EXPECT_EQ(running(c.timer), !c.said.isEmpty()) << qPrintable(where);
    }
}

TEST_F(DesktopEditorTest, AFailedLinkBlinksUntilAPassingFolderIsChosen)
{
    newDesktop(true);
    const QString good = pageFolder(QStringLiteral("files"), QStringLiteral("index.php"),
                                    "<?php\n//XestorArquivos\n");
    auto *outline = field<formkit::Shape>("bordeXestor");
    auto *folder = field<formkit::DirectoryEdit>("DirectorioXestor");
    {
        testsupport::DialogScript script;
        // This folder was never created, so the choice fails at the folder itself before any page
        // could be read.
        script->answerFolder(outside(QStringLiteral("none")));
        // The tool button inside the field opens the folder dialog, which the script answers. A
        // choice made this way is checked at once; no focus change is needed.
        folder->findChild<QToolButton *>()->click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    }
    ASSERT_TRUE(outlineShown("bordeXestor"));
    const int first = outline->penColor();
    // Emits the timer's signal by hand, so the blink advances one step without waiting for the
    // interval. The empty braces fill the private argument with which QTimer marks this signal.
    field<QTimer>("Timer4")->timeout({});
    EXPECT_NE(outline->penColor(), first);
    // A second step must bring back the first colour: the blink alternates between two colours.
    field<QTimer>("Timer4")->timeout({});
    EXPECT_EQ(outline->penColor(), first);
    // The outline sits one pixel outside the field.
    EXPECT_EQ(outline->geometry(), folder->geometry().adjusted(-1, -1, 1, 1));
    // Geometry is relative to the parent, so the comparison above means something only while both
    // share one. A field at x 10 and 200 wide gets an outline at x 9 and 202 wide.
    EXPECT_EQ(outline->parentWidget(), folder->parentWidget());
    {
        testsupport::DialogScript script;
        script->answerFolder(good);
        folder->findChild<QToolButton *>()->click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    // After a folder that passes, one choice must undo all three signs of the earlier failure: the
    // text is replaced, the outline hidden and the timer stopped.
    EXPECT_EQ(folder->text(), good);
    EXPECT_FALSE(outlineShown("bordeXestor"));
    EXPECT_FALSE(running("Timer4"));
    EXPECT_FALSE(outlineShown("bordeMessenger")) << "each link has its own outline";
}

// Publishing with a linked page that cannot be used says so and writes nothing; a page whose
// tool is off is not asked about.
TEST_F(DesktopEditorTest, PublishingWithABadLinkedPageIsRefusedBeforeAnythingIsWritten)
{
    newDesktop(true);
    const QString site = outside(QStringLiteral("sites/aula"));
    writeUsersFolder(site);
    field<formkit::DirectoryEdit>("DirectorioUsuarios")->setText(site);
    // The page has one line and so no messenger marker. The users site and the target folder are
    // both usable, which leaves this link as the one reason to refuse.
    const QString messenger = pageFolder(QStringLiteral("chat"), QStringLiteral("index.php"), "<?php\n");
    field<formkit::DirectoryEdit>("DirectorioMessenger")->setText(messenger);
    const QString target = outside(QStringLiteral("published"));
    QDir().mkpath(target);
    field<formkit::DirectoryEdit>("DirectorioGardar")->setText(target);
    setText("Iniciais", QStringLiteral("clase"));
    // Each call makes its own script, so the returned errors belong to that publication alone.
    const auto publish = [&] {
        testsupport::DialogScript script;
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("DESKTOP"))).generatePages(*m_editor, shell::PublishMode::Folder, false);
        return script->texts(testsupport::Ask::Error);
    };
    field<QCheckBox>("haiMensaxes")->setChecked(true);
    EXPECT_EQ(publish(), QStringList{messenger + QLatin1Char('\n') +
                                     shell::UiText(QStringLiteral("CartafolNonPaxinaLigada")).replace(QStringLiteral("xxx"), QStringLiteral("index.php"))});
    // Hidden entries are listed too, so not even a dot file may be left in the target by the
    // refused publication.
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_EQ(folderText("DirectorioMessenger"), messenger);
    // The field was set by code and never left, so here the outline comes from the check that
    // publishing makes.
    EXPECT_TRUE(outlineShown("bordeMessenger"));
    // The bad folder stays in its field. Switching the tool off is enough to let the same desktop
    // be published.
    field<QCheckBox>("haiMensaxes")->setChecked(false);
    EXPECT_EQ(publish(), QStringList());
    // The publication goes into a subfolder of the target named after Iniciais, here "clase".
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/clase/index.php")).isFile());
}

TEST_F(DesktopEditorTest, TheUsersSiteIsCheckedWhetherTheEditorShowsOrNot)
{
    const QString site = outside(QStringLiteral("sites/aula"));
    writeUsersFolder(site);
    const QString partial = outside(QStringLiteral("sites/clase"));
    writeUsersFolder(partial);
    // The file carries the folder's name, clase for sites/clase. With this one gone the folder
    // still looks like a users site but is not complete.
    QFile::remove(partial + QStringLiteral("/clase_slogin.php"));
    // Every script names the users site by its folder name, which must stay as it is.
    const QString spaced = outside(QStringLiteral("sites/my class"));
    writeUsersFolder(spaced);
    // Of these four only the first passes. The last is the same good site with a closing "/",
    // which is refused as it stands and not trimmed.
    const struct
    {
        QString folder;
        bool passes;
    } cases[] = {{site, true}, {partial, false}, {spaced, false}, {site + "/", false}};
    for (const auto &c : cases) {
        // FormShow is not called, so the rules below must not depend on anything it sets up.
        newDesktop(false);
        auto *users = field<formkit::DirectoryEdit>("DirectorioUsuarios");
        users->setText(c.folder);
        // The folder stays as set; it is judged once the field is left.
        EXPECT_EQ(folderText("DirectorioUsuarios"), c.folder);
        // Setting the text updates the copy label at once, but draws no outline yet.
        EXPECT_EQ(field("ChivataDirectorioUsuarios")->text(), c.folder);
        EXPECT_FALSE(outlineShown("bordeUsuarios")) << qPrintable(c.folder);
        testsupport::DialogScript script;
        // Stands in for leaving the field, since the window is not on the screen and has no focus
        // to lose.
        Q_EMIT users->editingFinished();
        EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), c.passes ? 0 : 1) << qPrintable(c.folder);
        EXPECT_EQ(outlineShown("bordeUsuarios"), !c.passes) << qPrintable(c.folder);
        // Timer3 is idle in a new desktop, unlike the timers of the linked pages, so it needs no
        // stopping before this comparison.
        EXPECT_EQ(running("Timer3"), !c.passes) << qPrintable(c.folder);
    }
    // The users outline blinks every 500 ms.
    EXPECT_EQ(field<QTimer>("Timer3")->interval(), 500);
    EXPECT_EQ(field<QTimer>("Timer4")->interval(), 1000);
}

TEST_F(DesktopEditorTest, TheCalculatorPickCopiesOnlyACalculatorPageIntoTheWorkingFolder)
{
    newDesktop(true);
    // Folder and file names agree here and the third line holds a whiteboard's marker, so the
    // marker alone decides the refusal.
    const QString wrong = pageFolder(QStringLiteral("calc0"), QStringLiteral("calc0.htm"),
                                     "<!DOCTYPE html>\n<html>\n<!--PlexonMPizarra-->\n");
    // The space in the folder name is there on purpose: in the working copy it becomes an
    // underscore, "calc 1" to "calc_1", while the file keeps its own name.
    const QString calc = pageFolder(QStringLiteral("calc 1"), QStringLiteral("calc1.htm"),
                                    "<!DOCTYPE html>\n<html>\n<!--PlexonMCalcu-->\n");
    // A file two folders down, to show that the pick copies the whole folder and not just the
    // page.
    writeFile(calc + QStringLiteral("/calc1_resources/js/jquery.js"), "x");
    {
        testsupport::DialogScript script;
        script->cancelFile(QStringLiteral("AbreHTM"));
        field<formkit::SpeedButton>("PalabraBorrar4")->click();
    }
    EXPECT_FALSE(outlineShown("bordeCalculadora")) << "a cancelled pick changes nothing";
    const QString refused = shell::FolderPart(wrong + QStringLiteral("/calc0.htm")) + QLatin1Char('\n') +
                            shell::UiText(QStringLiteral("CartafolNonPaxinaLigada")).replace(QStringLiteral("xxx"), QStringLiteral("calc0.htm"));
    {
        testsupport::DialogScript script;
        script->answerFile(wrong + QStringLiteral("/calc0.htm"), QStringLiteral("AbreHTM"));
        field<formkit::SpeedButton>("PalabraBorrar4")->click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList{refused});
    }
    // With no calculator chosen before, a refusal leaves the field empty and turns the outline on.
    EXPECT_EQ(field("calctxt")->text(), QString());
    EXPECT_TRUE(outlineShown("bordeCalculadora"));
    EXPECT_TRUE(running("Timer5"));
    // The check comes before the copy, so a refused page leaves nothing in the working folder.
    EXPECT_FALSE(QFileInfo::exists(m_program.file(QStringLiteral("Temp/tmpFolderCalc/calc0"))));
    {
        testsupport::DialogScript script;
        script->answerFile(calc + QStringLiteral("/calc1.htm"), QStringLiteral("AbreHTM"));
        field<formkit::SpeedButton>("PalabraBorrar4")->click();
    }
    const QString copy = m_program.file(QStringLiteral("Temp/tmpFolderCalc/calc_1/calc1.htm"));
    // The field names the copy in the working folder, not the file that was picked.
    EXPECT_EQ(field("calctxt")->text(), copy);
    EXPECT_TRUE(QFileInfo::exists(
        m_program.file(QStringLiteral("Temp/tmpFolderCalc/calc_1/calc1_resources/js/jquery.js"))));
    EXPECT_FALSE(outlineShown("bordeCalculadora"));
    EXPECT_FALSE(running("Timer5"));
    EXPECT_TRUE(running("Timer4")) << "the other links keep their own timers";
    // A wrong page picked later is refused in words; the calculator chosen stays.
    {
        testsupport::DialogScript script;
        script->answerFile(wrong + QStringLiteral("/calc0.htm"), QStringLiteral("AbreHTM"));
        field<formkit::SpeedButton>("PalabraBorrar4")->click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList{refused});
    }
    // Unlike the first refusal, this one has an earlier choice to fall back on: the field keeps
    // its copy and the outline stays off.
    EXPECT_EQ(field("calctxt")->text(), copy);
    EXPECT_FALSE(outlineShown("bordeCalculadora"));
}

TEST_F(DesktopEditorTest, MarginsFollowTheBarOnlyWhileAutomatic)
{
    newDesktop(true);
    // Joins the margins in the order left, right, top, bottom, so that one comparison covers all
    // four.
    const auto margins = [this] {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(field<QSpinBox>("marLef")->value())
            .arg(field<QSpinBox>("marDe")->value())
            .arg(field<QSpinBox>("marSu")->value())
            .arg(field<QSpinBox>("MarIn")->value());
    };
    // The side that holds the bar gets 45 and the others 10. The bottom comes last on purpose: the
    // steps after the loop start from 10/10/10/45.
    const std::pair<const char *, const char *> bars[] = {{"PosBarDereita", "10/45/10/10"},
                                                          {"PosBarEsquerda", "45/10/10/10"},
                                                          {"PosBarArriba", "10/10/45/10"},
                                                          {"PosBarAbaixo", "10/10/10/45"}};
    for (const auto &[bar, expected] : bars) {
        field<QRadioButton>(bar)->click();
        EXPECT_EQ(margins(), expected) << bar;
    }
    // Switches the automatic margins off, which unlocks the boxes.
    field<QCheckBox>("auto")->click();
    EXPECT_TRUE(field<QSpinBox>("marLef")->isEnabled());
    field<QSpinBox>("MarIn")->setValue(70);
    field<QRadioButton>("PosBarDereita")->click();
    // With the margins set by hand, moving the bar to the right changes none of them: 45 was
    // replaced by 70 and the rest stay at 10.
    EXPECT_EQ(margins(), "10/10/10/70");
    field<QCheckBox>("auto")->click();
    EXPECT_EQ(margins(), "10/10/10/70") << "switching back does not reset them";
    EXPECT_FALSE(field<QSpinBox>("marLef")->isEnabled());
    // The next move of the bar after "auto" is back on sets all four again, and the 70 typed by
    // hand gives way to 10.
    field<QRadioButton>("PosBarArriba")->click();
    EXPECT_EQ(margins(), "10/10/45/10");
}

TEST_F(DesktopEditorTest, TogglesAndEnablingRulesFollowTheirButtons)
{
    newDesktop(true);
    // One click has to do three things: raise this button, flatten the one chosen before and show
    // the field for the gradient's second end.
    field<formkit::SpeedButton>("Ima_degradadoRadial")->click();
    EXPECT_TRUE(field<formkit::SpeedButton>("Ima_degradadoNon")->isFlat());
    EXPECT_FALSE(field<formkit::SpeedButton>("Ima_degradadoRadial")->isFlat());
    EXPECT_FALSE(field<QWidget>("cFondoCabe1")->isHidden());
    EXPECT_TRUE(field<QWidget>("cFondoCabe3")->isHidden()) << "the notes group is its own";
    field<formkit::SpeedButton>("Ima_degradadoNon")->click();
    EXPECT_TRUE(field<QWidget>("cFondoCabe1")->isHidden());
    // The two corner buttons exclude each other in the same way as the gradient buttons.
    field<formkit::SpeedButton>("esquinaRecta")->click();
    EXPECT_TRUE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaRecta")->isFlat());
    field<QCheckBox>("haiCarpetas")->click();
    EXPECT_TRUE(field<QWidget>("_01Proctext")->isEnabled());
    EXPECT_TRUE(field<QWidget>("_01Pizarra")->isEnabled());
    // One click on a new desktop's clock box disables haiDrag, so the clock starts switched on.
    field<QCheckBox>("HaiReloxo")->click();
    EXPECT_FALSE(field<QWidget>("haiDrag")->isEnabled());
    // The fields of the notes background wait for their own box, HaiFondoNotes, and are still
    // disabled after all the clicks above.
    EXPECT_FALSE(field<QWidget>("EditFondoNote")->isEnabled());
    field<QCheckBox>("HaiFondoNotes")->click();
    EXPECT_TRUE(field<QWidget>("EditFondoNote")->isEnabled());
    EXPECT_TRUE(field<QWidget>("Ima_degradadoRadial1")->isEnabled());
}

TEST_F(DesktopEditorTest, AnAcknowledgementLabelClickedOpensItsLibrarysHomePage)
{
    newDesktop(true);
    // The labels are clicked with a real mouse event, so the window has to be on the screen and
    // large enough to show them.
    m_editor->resize(1280, 800);
    m_editor->show();
    field<QCheckBox>("haiCarpetas")->click(); // the text-editor group is enabled with the folders
    const struct
    {
        const char *label;
        const char *tab;
        const char *site;
    } links[] = {
        {"Label36", "PanelProp", "https://jquery.com/"},
        {"Label37", "PanelProp", "https://jspanel.de/"},
        {"Label2", "_01Herra", "https://summernote.org/"},
    };
    for (const auto &link : links) {
        // A label on a tab that is not in front is not visible, and the assertion below would stop
        // the test.
        field<QTabWidget>("PageControl1")->setCurrentWidget(field<QWidget>(link.tab));
        auto *label = field<QLabel>(link.label);
        ASSERT_TRUE(label->isVisible()) << link.label;
        EXPECT_FALSE(label->text().isEmpty()) << link.label;
        // The recorder may already hold addresses opened earlier, so the count is compared with
        // the one taken before this click.
        const qsizetype before = testsupport::recordingBrowser().opened().size();
        // The click lands near the left edge at half height, not in the middle of the label, which
        // may be wider than its text.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
        const QList<QUrl> &opened = testsupport::recordingBrowser().opened();
        // An ASSERT, because last() on an empty list is undefined.
        ASSERT_EQ(opened.size(), before + 1) << link.label;
        EXPECT_EQ(opened.last().toString(), QString::fromLatin1(link.site)) << link.label;
    }
}

TEST_F(DesktopEditorTest, TheSaveListsBothPicturesAndEveryFileOfTheLinkedFolders)
{
    newDesktop(true);
    // With no picture and no linked page set there is nothing to list, and both lists are empty
    // together.
    EXPECT_TRUE(desktop::ListProjectMedia(*m_editor).sources.isEmpty());
    EXPECT_TRUE(desktop::ListProjectMedia(*m_editor).names.isEmpty());
    const QString calc = outside(QStringLiteral("copies/calc1"));
    writeFile(calc + QStringLiteral("/calc1.htm"), "<!--PlexonMCalcu-->");
    writeFile(calc + QStringLiteral("/calc1_resources/js/jquery.js"), "x");
    const QString exchange = pageFolder(QStringLiteral("files 2"), QStringLiteral("index.php"),
                                        "<?php\n//XestorArquivos\n");
    // The field names one file, yet the whole folder around it is listed, the resources included.
    setText("calctxt", calc + QStringLiteral("/calc1.htm"));
    // Typed with a closing "/", the folder keeps its name in the project.
    field<formkit::DirectoryEdit>("DirectorioXestor")->setText(exchange + QStringLiteral("/"));
    // Neither picture exists. They are listed all the same, so the list is made from the fields
    // and not from what is found on the disk.
    setText("EditFondo", QStringLiteral("/missing/back.png"));
    setText("EditFondoNote", QStringLiteral("/missing/notes.jpg"));
    const desktop::ProjectMedia media = desktop::ListProjectMedia(*m_editor);
    // The order is fixed: pictures first, then the calculator under FolCal, then the file exchange
    // under FolXes. The space in "files 2" turns into an underscore, as in the calculator's
    // working copy.
    EXPECT_EQ(media.names,
              QStringList({"#oBackFiles#back.png", "#oBackFiles#notes.jpg", "FolCal/calc1/calc1.htm",
                           "FolCal/calc1/calc1_resources/js/jquery.js",
                           "FolXes/files_2/index.php"}));
    // Names and sources run in parallel: index 3 is the fourth name, jquery.js, and its source is
    // the real path it is read from.
    EXPECT_EQ(media.sources.value(3), calc + QStringLiteral("/calc1_resources/js/jquery.js"));
}

TEST_F(DesktopEditorTest, TheSaveLeavesOutWhatTheLinkedPagesUsersStoredAndTheirUsersSite)
{
    newDesktop(true);
    const QString messenger = pageFolder(QStringLiteral("chat"), QStringLiteral("index.php"),
                                         "<?php\n//x\n//MESSENGER\n");
    // The page's own parts and what its users stored are mixed below. The PHP files must come
    // through, those inside the work folders included; the posts, the avatar and the attachment
    // must not.
    writeFile(messenger + QStringLiteral("/php/cfg.php"), "<?php ?>");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/index.php"), "<?php ?>");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/chat_0a1b/mensaxes.xml"), "<posts/>");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/chat_0a1b/index.php"), "<?php ?>");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/avatars/avatar_ana.jpg"), "x");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/media/ana_1.pdf"), "x");
    // Place decides here and not the name: this file lies in the media folder and is left out,
    // while the messengercfg.xml of a published messenger in the next test does reach the project.
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/media/messengercfg.xml"), "x");
    // A users site placed inside the messenger's folder is left out as a whole.
    writeUsersFolder(messenger + QStringLiteral("/aula"));
    field<formkit::DirectoryEdit>("DirectorioMessenger")->setText(messenger);
    ASSERT_EQ(folderText("DirectorioMessenger"), messenger);
    // The file exchange: a pupil's file goes, its work folder's deny rule stays.
    const QString exchange = pageFolder(QStringLiteral("troca"), QStringLiteral("index.php"),
                                        "<?php\n//XestorArquivos\n");
    writeFile(exchange + QStringLiteral("/plexonWorkFiles/.htaccess"), "Require all denied");
    // The pupil's file lies three folders below the work folder, so the filter has to hold at any
    // depth reached here.
    writeFile(exchange + QStringLiteral("/plexonWorkFiles/t_1/t_1_Alumnado/Ana/diario.txt"), "x");
    field<formkit::DirectoryEdit>("DirectorioXestor")->setText(exchange);
    // The file exchange is listed before the messenger although its field was set later: the order
    // follows the kind of link and not the order of filling in.
    EXPECT_EQ(desktop::ListProjectMedia(*m_editor).names,
              QStringList({"FolXes/troca/index.php", "FolXes/troca/plexonWorkFiles/.htaccess",
                           "FolMes/chat/index.php", "FolMes/chat/php/cfg.php",
                           "FolMes/chat/plexonWorkFiles/chat_0a1b/index.php",
                           "FolMes/chat/plexonWorkFiles/index.php"}));
}

// A desktop published from a saved and reopened project is the one published from the linked
// pages themselves: every guard and deny rule of the messenger's work folders, its default
// avatars and its notices reach the project, what its users stored does not.
TEST_F(DesktopEditorTest, ADesktopPublishedFromItsReopenedProjectKeepsTheMessengersDenyRules)
{
    newDesktop(true);
    const QString site = useUsersFolder();
    // The messenger is made in a second editor owned by this test; m_editor stays the desktop that
    // will link to it.
    std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(outside(QStringLiteral("pages"))));
    // Iniciais names the published folder, so the messenger ends up in pages/mese.
    page->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("mese"));
    // This text is the tracer of the test: it must turn up at the very end in the settings of the
    // messenger published with the desktop.
    page->find<QLineEdit>(QStringLiteral("txt1"))->setText(QStringLiteral("Pechado"));
    {
        testsupport::DialogScript script;
        server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    const QString messenger = outside(QStringLiteral("pages/mese"));
    QStringList published;
    // The record a publication leaves in a data folder is the served site's, not the project's:
    // a publication from the reopened project writes its own.
    for (const QString &file : servertest::filesBelow(messenger))
        if (!file.startsWith(QLatin1String("aula/")) && !file.endsWith(QLatin1Char('/') + server::DataFolderRecord))
            published << file;
    // The group in the middle is optional, so the pattern takes the deny rule directly in
    // plexonWorkFiles as well as those in folders at any depth below it.
    const QStringList guards = published.filter(QRegularExpression(QStringLiteral("^plexonWorkFiles/(.*/)?\\.htaccess$")));
    // The count is asserted so that the loop over the guards at the end cannot pass by running
    // over an empty list.
    ASSERT_EQ(guards.size(), 4) << guards.join(' ').toStdString();
    // The optional g covers both default pictures, avatar.png and gavatar.png.
    ASSERT_EQ(published.filter(QRegularExpression(QStringLiteral("^plexonWorkFiles/avatars/g?avatar\\.png$"))).size(), 2);
    // The page in use: posts, a pupil's avatar and attachment.
    const QString settings = published.filter(QStringLiteral("/messengercfg.xml")).value(0);
    // value(0) gives an empty string when nothing matches, and the data folder worked out from it
    // would then be wrong.
    ASSERT_FALSE(settings.isEmpty());
    const QString data = messenger + QLatin1Char('/') + QFileInfo(settings).path();
    // These files are written after the list of published files was taken. If one of them reached
    // the project, the comparison after reopening would find a file too many.
    writeFile(data + QStringLiteral("/mese.xml"), "<mensa><item><text>Ola</text></item></mensa>");
    writeFile(messenger + QStringLiteral("/plexonWorkFiles/avatars/avatar_Ana.jpg"), "x");
    writeFile(data + QStringLiteral("/media/Ana_0123456789abcdef0123456789abcdef.pdf"), "x");

    field<formkit::DirectoryEdit>("DirectorioMessenger")->setText(messenger);
    field<QCheckBox>("haiMensaxes")->setChecked(true);
    const QString path = outside(QStringLiteral("desk.plx"));
    // The first round saves from the published messenger, the second from the copy unpacked out of
    // the project. A file lost only on saving a reopened project would show in round 1.
    for (int round = 0; round < 2; ++round) {
        {
            // The second save goes to the reopened project's own file.
            testsupport::DialogScript script;
            if (round == 0)
                script->answerFile(path, QStringLiteral("Gravar"));
            // Removes the file of the round before, so what is opened next was surely written by
            // this save. In the first round there is nothing to remove and the call just returns
            // false.
            QFile::remove(path);
            desktop::SaveProjectMedia(*m_editor, QString());
        }
        closeEditor();
        {
            testsupport::DialogScript script;
            project::OpenProject(path);
        }
        ASSERT_TRUE(m_editor);
        // A project unpacks into a folder of Temp with its own name, desk for desk.plx, and the
        // linked field is turned to the copy in there.
        const QString unpacked = m_program.file(QStringLiteral("Temp/desk/FolMes/mese"));
        ASSERT_EQ(folderText("DirectorioMessenger"), unpacked);
        // Compares the whole list, so both a missing guard and a leaked user file fail here.
        EXPECT_EQ(servertest::filesBelow(unpacked), published) << "round " << round;
    }

    setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
    setText("Iniciais", QStringLiteral("clase"));
    {
        testsupport::DialogScript script;
        // The desktop is published from the unpacked copies; the folder the messenger first came
        // from is no longer the one in the field.
        desktop::GeneratePages(*m_editor, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    const QString copy = outside(QStringLiteral("pub/clase/mese/"));
    // Reads the content as well, since an empty deny rule file would exist and deny nothing.
    for (const QString &guard : guards)
        EXPECT_TRUE(servertest::readText(copy + guard).contains(QStringLiteral("Require all denied"))) << guard.toStdString();
    for (const char *avatar : {"avatar.png", "gavatar.png"})
        EXPECT_TRUE(QFileInfo(copy + QStringLiteral("plexonWorkFiles/avatars/") + QLatin1String(avatar)).isFile()) << avatar;
    EXPECT_TRUE(servertest::readText(copy + settings).contains(QStringLiteral("Pechado")));
}

TEST_F(DesktopEditorTest, ASavedDesktopReopensUnchangedWithItsLinksInTheProject)
{
    newDesktop(true);
    const QString site = useUsersFolder();
    const QString exchange = pageFolder(QStringLiteral("files 2"), QStringLiteral("index.php"),
                                        "<?php\n//XestorArquivos\n");
    // The first two lines are arbitrary here: the third is the one that marks a whiteboard.
    const QString board = pageFolder(QStringLiteral("board"), QStringLiteral("board.htm"),
                                     "a\nb\n<!--PlexonMPizarra-->\n");
    field<formkit::DirectoryEdit>("DirectorioXestor")->setText(exchange);
    field<formkit::DirectoryEdit>("DirectorioPizarra")->setText(board);
    const QString back = outside(QStringLiteral("notes.png"));
    QImage(4, 4, QImage::Format_RGB32).save(back);
    {
        testsupport::DialogScript script;
        script->answerFile(back, QStringLiteral("AbreVarios"));
        // The notes background is off in a new desktop, and click() on a disabled button does
        // nothing, so the button is enabled by hand first.
        field<formkit::SpeedButton>("SpeedButton9")->setEnabled(true);
        field<formkit::SpeedButton>("SpeedButton9")->click();
    }
    field<QRadioButton>("PosBarDereita")->click();
    field<formkit::SpeedButton>("Ima_degradadoLineal")->click();
    // Quotes, "#", "@", braces and "%" are characters that a text format may treat as its own, so
    // the question has to come back letter for letter.
    setText("sesionPregunta", QStringLiteral("Sair? \"#1\" @ {x} %"));
    field<QCheckBox>("haiCarpetas")->click();
    field<QCheckBox>("HaiPizarra")->click();
    const QString path = outside(QStringLiteral("desk.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        desktop::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    const QString unpack = m_program.file(QStringLiteral("Temp/desk/"));
    // The users site is linked by its path and not packed, so the field still names the original
    // folder, unlike the linked pages below.
    EXPECT_EQ(folderText("DirectorioUsuarios"), site);
    EXPECT_EQ(folderText("DirectorioXestor"), unpack + QStringLiteral("FolXes/files_2"));
    EXPECT_TRUE(QFileInfo(unpack + QStringLiteral("FolXes/files_2/index.php")).isFile());
    EXPECT_EQ(folderText("DirectorioPizarra"), unpack + QStringLiteral("FolPiz/board"));
    // The picture listed with the prefix #oBackFiles# is unpacked into the folder oBackFiles, and
    // the field follows it there.
    EXPECT_EQ(field("EditFondoNote")->text(), unpack + QStringLiteral("oBackFiles/notes.png"));
    EXPECT_TRUE(QFileInfo(field("EditFondoNote")->text()).isFile());
    EXPECT_EQ(field("sesionPregunta")->text(), QStringLiteral("Sair? \"#1\" @ {x} %"));
    EXPECT_TRUE(field<QRadioButton>("PosBarDereita")->isChecked());
    // The 45 came from moving the bar to the right before the save, so the margin and the bar
    // position must come back in agreement.
    EXPECT_EQ(field<QSpinBox>("marDe")->value(), 45);
    EXPECT_FALSE(field<QWidget>("cFondoCabe1")->isHidden()) << "the restored gradient shows its end";
    EXPECT_TRUE(field<QWidget>("_01Pizarra")->isEnabled());
    EXPECT_TRUE(field<QCheckBox>("HaiPizarra")->isChecked());
    EXPECT_FALSE(outlineShown("bordeXestor")) << "reopening checks no linked page";
}

// What the desktop shows its users starts in the teacher's language and follows a change of it
// while untouched; what the author typed, and what a project holds, stays as it was.
TEST_F(DesktopEditorTest, ItsTextsStartInTheInterfaceLanguageAndAReopenedProjectKeepsThem)
{
    // Each row gives one field with its text in both languages. All of them are texts that nobody
    // edits in this test, in contrast to okUsu2.
    const struct
    {
        const char *field, *romanian, *italian;
    } texts[] = {
        {"txtCoordinador", "Gestionarea profesorilor", "Gestione dei docenti"},
        {"sesionPregunta", "Doriți să vă deconectați?", "Vuoi davvero uscire?"},
        {"ph_nomecompleto", "Trebuie să aibă o valoare", "Deve avere un valore"},
        {"pwd_c", "Cel puțin o majusculă.", "Almeno una maiuscola."},
        {"txtUp7", "Fișierul există deja, doriți să îl înlocuiți?", "Il file esiste già, vuoi sostituirlo?"},
        {"txtUp12", "Salvează ca", "Salva con nome"},
        {"sesionClose3", "Închide", "Chiudi"},
        {"txtMiniatura4", "Imaginea trebuie să fie jpg sau png", "L'immagine deve essere jpg o png"},
        {"txtmenu", "Meniu", "Menu"},
        {"itemNota3", "Trimite tuturor", "Invia a tutti"},
        {"Edit27", "Ștergeți nota", "Elimina la nota"},
        {"sesionAceptar2", "Salvează", "Salva"},
    };
    // Takes the moment of the check as a word for the message, because the same rows are compared
    // four times.
    const auto expectTexts = [&](bool romanian, const char *when) {
        for (const auto &text : texts)
            EXPECT_EQ(field(text.field)->text(), QString::fromUtf8(romanian ? text.romanian : text.italian))
                << when << ' ' << text.field;
    };
    shell::ChooseLanguage(QStringLiteral("U"));
    newDesktop(true);
    useUsersFolder();
    expectTexts(true, "new");
    // Adds to the default text instead of replacing it. That is enough to make the text the
    // author's, so it must no longer follow the language.
    QTest::keyClicks(field("okUsu2"), QStringLiteral(" Gata"));
    const QString typed = field("okUsu2")->text();
    // The change is made while the editor is open; the untouched texts have to be replaced in
    // place.
    shell::ChooseLanguage(QStringLiteral("L"));
    expectTexts(false, "after the change of language");
    EXPECT_EQ(field("okUsu2")->text(), typed) << "a text the author typed stays";

    const QString path = outside(QStringLiteral("italiano.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        desktop::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    // The language is changed back before the project is opened. Italian texts after that can come
    // only from the project, not from the defaults of the current language.
    shell::ChooseLanguage(QStringLiteral("U"));
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    expectTexts(false, "reopened in Romanian");
    EXPECT_EQ(field("okUsu2")->text(), typed);
    // Before the save, untouched texts followed such a change. After reopening they count as the
    // project's own and stay Italian.
    shell::ChooseLanguage(QStringLiteral("I"));
    expectTexts(false, "reopened, then in English");
}

TEST_F(DesktopEditorTest, AFontPickPutsTheChosenFontIntoItsField)
{
    newDesktop(true);
    testsupport::DialogScript script;
    // The window opened by the click below is modal and would block the test, so its answer is set
    // up beforehand and runs once the window is open.
    script->answerModal([](QDialog &window) {
        auto *picker = window.findChild<shell::TselecionaFonteW *>();
        picker->find<formkit::RadioGroup>(QStringLiteral("NotWoff"))->setItemIndex(3);
        // Calls the accept handler directly, and the window's result is read after it, so the
        // script hands back what the picker decided.
        picker->PalabraAceptarClick();
        return window.result();
    });
    // One value serves for both fields: FonteData and FonteNota start with the same font.
    const QString before = field("FonteData")->text();
    field<formkit::SpeedButton>("SpeedButton23")->click();
    EXPECT_NE(field("FonteData")->text(), before);
    // The pick must reach its own field alone; the note's font still has the starting value.
    EXPECT_EQ(field("FonteNota")->text(), before);
}

} // namespace

// Every field of a group says what it holds: no two captions of one group
// read alike, in any language (the messages a pupil may get are named by when
// they come, not all "Notice").
TEST_F(DesktopEditorTest, NoTwoFieldsOfAGroupShareACaption)
{
    for (const char *letter : {"I", "G", "R"}) {
        shell::SelectLanguage(QString::fromLatin1(letter));
        // The editor is made anew after each change of language and its FormShow is run, so the
        // captions and the hidden parts are as they are at the start.
        newDesktop(true);
        QStringList repeated;
        for (QGroupBox *group : m_editor->findChildren<QGroupBox *>()) {
            // The set belongs to one group, so two groups may use the same caption. Only direct
            // children are taken, which leaves the parts of a nested group to that group's own
            // turn.
            QSet<QString> seen;
            for (QWidget *part : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                QString caption;
                if (auto *label = qobject_cast<QLabel *>(part))
                    caption = label->text();
                else if (auto *box = qobject_cast<QCheckBox *>(part))
                    caption = box->text();
                // The "&" that marks a shortcut letter is not seen by the reader, so "&Title" and
                // "Title" count as the same caption.
                caption = caption.remove(QLatin1Char('&')).trimmed();
                // Parts without a caption, such as edit fields, stay out, and so do hidden ones,
                // which cannot be confused with anything on the screen.
                if (caption.isEmpty() || part->isHidden())
                    continue;
                if (seen.contains(caption)) {
                    // For a label the message also names the field it belongs to, because the
                    // repeated caption alone would not tell which of the two it is.
                    const auto *label = qobject_cast<QLabel *>(part);
                    repeated << group->title() + QStringLiteral(": ") + caption +
                                    (label && label->buddy() ? QStringLiteral(" (") + label->buddy()->objectName() + QLatin1Char(')') : QString());
                }
                seen.insert(caption);
            }
        }
        // The list is joined into one text, so a failure shows every repeated caption of the
        // language at once.
        EXPECT_EQ(repeated.join(QStringLiteral("; ")), QString()) << letter;
    }
}
