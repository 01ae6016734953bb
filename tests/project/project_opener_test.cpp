// Project opening: a saved project comes back whole; damaged and hostile files
// are refused before the current activity, the program folder or the disk
// outside the unpack folder change.

#include "formkit/guard.h"
#include "project/project_opener.h"
#include "project/project_writer.h"
#include "project_fixture.h"
#include "shell/file_dialogs.h"
#include "shell/long_operation.h"
#include "shell/settings.h"
#include "zip_fixtures.h"

#include <QFileInfo>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

QByteArray dump(const QStringList &records, const char *form = "ASopaW",
                const char *version = "Ver#10.1@")
{
    QStringList lines = {QStringLiteral("PLEXON CONFIGURACION"),
                         QStringLiteral("=======x==x========="), QString::fromLatin1(form),
                         QString::fromLatin1(version)};
    // Records go in exactly as given, with no '#' or '@' added, so a test can pass a damaged line
    // such as "tempoInicial 90@".
    lines << records;
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

class ProjectOpenerTest : public projecttest::ProjectFixture
{
protected:
    // Writes the entries as an archive outside the program folder and returns its path. A failed
    // write is reported with EXPECT_TRUE because the fatal ASSERT macros of GoogleTest only work
    // in functions that return void.
    QString project(const char *name, const QList<projecttest::RawEntry> &entries)
    {
        const QString path = outside(name);
        EXPECT_TRUE(projecttest::writeRawZip(path, entries));
        return path;
    }
};

TEST_F(ProjectOpenerTest, ASavedProjectComesBackWithEveryValueItsTextsMediaAndLanguage)
{
    formkit::Form &saved = newActivity("SOPA");
    projecttest::fillEveryKind(saved);
    // A choice other than the first, looked at again at the end: opening switches the language,
    // which refills this box, and the index has to survive that.
    saved.find<QComboBox>(QStringLiteral("ComboFelicitacion"))->setCurrentIndex(2);
    saved.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Busca #as@ palabras"));
    saved.find<formkit::RichMemo>(QStringLiteral("Texto1"))->setPlainText(QStringLiteral("T1"));
    const QString sound = outside("sons/ok.mp3");
    ASSERT_TRUE(testsupport::writeFile(sound, "mp3"));
    ASSERT_TRUE(testsupport::writeFile(outside("fotos/a.png"), "png"));
    saved.find<QLineEdit>(QStringLiteral("felicitacionAudioMP3"))->setText(sound);
    // Taken as a copy while the saved form is still the current activity. After
    // newActivity("ALBUM") below, the test works from this copy and no longer touches the form.
    const auto values = projecttest::storedValues(saved);
    shell::SelectLanguage(QStringLiteral("I"));
    const QString path = outside("quiz.plx");
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        QStringList sources, names;
        // sources and names run in parallel: the file at one index is stored under the name at the
        // same index. The rich texts are put in first, then the two media files are appended to
        // both lists in the same order, so fotos/a.png goes in as "#sopaIma#a.png". Adding to one
        // list alone would shift the pairs.
        project::WriteRichTexts(saved, file("Temp"), sources, names);
        sources << outside("fotos/a.png") << sound;
        names << QStringLiteral("#sopaIma#a.png") << QStringLiteral("#sopaSon#ok.mp3");
        ASSERT_TRUE(project::WriteProjectArchive(saved, sources, names, QString()));
    }
    shell::SelectLanguage(QStringLiteral("G"));
    // A different activity type is made current, so SOPA after opening can only come from the
    // project. Marking it saved means that no question is due, and the script below holds no
    // answer for one.
    newActivity("ALBUM");
    shell::ProjectSaved = 1;

    {
        DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    formkit::Form &opened = *m_editor;
    EXPECT_EQ(opened.objectName(), QStringLiteral("ASopaW"));
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    auto expected = values;
    // The unpack folder lies under Temp and takes its name from the project file: quiz.plx gives
    // Temp/quiz.
    const QString unpack = file("Temp/quiz");
    // This is the one path that has to differ from what was saved. The control held the author's
    // own file, sons/ok.mp3 outside the program folder; after opening it must point to the
    // unpacked copy in sopaSon.
    expected[QStringLiteral("felicitacionAudioMP3")] = unpack + QStringLiteral("/sopaSon/ok.mp3");
    expected[QStringLiteral("var_tabla")] = QStringLiteral("##}##}"); // written, never read back
    EXPECT_EQ(projecttest::storedValues(opened), expected);
    EXPECT_EQ(
        opened.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))->RichEnunciado->toPlainText(),
        QStringLiteral("Busca #as@ palabras"));
    EXPECT_EQ(opened.find<formkit::RichMemo>(QStringLiteral("Texto1"))->toPlainText(),
              QStringLiteral("T1"));
    EXPECT_EQ(shell::CurrentLanguageLetter(), QStringLiteral("I"));
    // Refilled in English by the language switch, with its choice kept.
    EXPECT_EQ(opened.find<QComboBox>(QStringLiteral("ComboFelicitacion"))->currentIndex(), 2);
    EXPECT_TRUE(QFileInfo(unpack + QStringLiteral("/sopaIma/a.png")).isFile());
    EXPECT_TRUE(QFileInfo(unpack + QStringLiteral("/sopaSon/ok.mp3")).isFile());
    // The flat archive name must be gone, which shows that the file was moved into sopaIma and not
    // copied there.
    EXPECT_FALSE(QFileInfo::exists(unpack + QStringLiteral("/#sopaIma#a.png")));
    EXPECT_EQ(m_status, path);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(shell::RecentEntries().first(), path);
    // The path was handed to OpenProject directly, yet the "Abrir" dialog has to remember it as if
    // it had been picked there.
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("Abrir")).fileName, path);
}

TEST_F(ProjectOpenerTest, VersionSevenShiftsThemeIndexesAboveOne)
{
    // A file of version 7 has its theme indexes raised by one when they are above 1: 2 becomes 3
    // and 5 becomes 6, while 0 and 1 stay. From "Ver#8.0@" the stored 2 and 5 are taken as they
    // are. "Ver#7@" checks that a version without a minor part is still read as 7.
    const struct
    {
        const char *version;
        const char *stored;
        int combo;
        int list;
    } cases[] = {
        {"Ver#7.2@", "2", 3, 6},
        {"Ver#7.2@", "1", 1, 6},
        {"Ver#8.0@", "2", 2, 5},
        {"Ver#7@", "0", 0, 6},
    };
    for (const auto &c : cases) {
        const QString path = project(
            "themes.plx",
            {projecttest::entry("parametros.cfg",
                                dump({QStringLiteral("ComboTema#%1@").arg(QLatin1String(c.stored)),
                                      QStringLiteral("ListaTemas#5@")},
                                     "ASopaW", c.version))});
        DialogScript script;
        project::OpenProject(path);
        // Fatal, because the next lines dereference the editor; the version and stored index name
        // the failing case.
        ASSERT_TRUE(m_editor) << c.version << c.stored;
        EXPECT_EQ(m_editor->find<QComboBox>(QStringLiteral("ComboTema"))->currentIndex(), c.combo)
            << c.version << " " << c.stored;
        EXPECT_EQ(m_editor->find<QComboBox>(QStringLiteral("ListaTemas"))->currentIndex(), c.list)
            << c.version;
    }
}

TEST_F(ProjectOpenerTest, BadAndHostileFilesAreRefusedAndChangeNothing)
{
    using projecttest::entry;
    using projecttest::RawEntry;
    // A valid file whose record would turn the title into "novo". If any part of a refused project
    // reached the current editor, the comparison with "unsaved work" would show it.
    const QByteArray good = dump({QStringLiteral("EditTitulo#novo@")});
    // Most cases spoil one thing in an otherwise readable archive. "asopaw" differs from the
    // accepted "ASopaW" only in case, so form names must match exactly. An .rtf entry that is not
    // rich text is refused even when no record names its control. The size 300 << 20 is 314572800
    // bytes, or 300 MiB.
    const struct
    {
        const char *label;
        QList<RawEntry> entries; // empty: the file is written as it is below
        QByteArray raw;
    } cases[] = {
        {"not a zip", {}, good},
        {"truncated", {}, QByteArray()},
        {"no parametros.cfg", {entry("enunciado.rtf", "{\\rtf1 x}")}, {}},
        {"too short", {entry("parametros.cfg", "PLEXON CONFIGURACION\n")}, {}},
        {"unknown form", {entry("parametros.cfg", dump({}, "NonExisteW"))}, {}},
        {"form name case", {entry("parametros.cfg", dump({}, "asopaw"))}, {}},
        {"grid cell beyond the grid",
         {entry("parametros.cfg", dump({QStringLiteral("PanelPalabras#a#b#c#d#e#}@")}))},
         {}},
        {"not rich text",
         {entry("parametros.cfg", dump({QStringLiteral("KMemoFrame#@")})),
          entry("enunciado.rtf", "plain text")},
         {}},
        {"not rich text, named by no line",
         {entry("parametros.cfg", good), entry("T1.rtf", "plain text")},
         {}},
        {"zip bomb",
         {entry("parametros.cfg", good), RawEntry{"#sopaIma#big.bmp", {}, false, 300 << 20}},
         {}},
        {"parent entry", {entry("parametros.cfg", good), entry("../x", "evil")}, {}},
        {"absolute entry", {entry("parametros.cfg", good), entry("/etc/x", "evil")}, {}},
        {"backslash entry", {entry("parametros.cfg", good), entry("a\\..\\b", "evil")}, {}},
        {"link entry", {entry("parametros.cfg", good), RawEntry{"x", "/etc/passwd", true}}, {}},
    };

    formkit::Form &current = newActivity("SOPA");
    current.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("unsaved work"));
    // A file in the working folder of the current activity. It becomes part of the tree compared
    // below, so an opening that cleared Temp before refusing the project would be noticed.
    ASSERT_TRUE(testsupport::writeFile(file("Temp/tmpFiM/picked.png"), "png"));
    const QString status = m_status;
    const int replacements = m_replacements;

    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = outside("bad.plx");
        // Without entries the raw bytes are written. When those are empty too, the file is the
        // first 40 bytes of a valid archive: a zip local header takes 30 bytes and
        // "parametros.cfg" 14 more, so the cut falls inside the first entry's name and the
        // directory at the end of the zip is gone.
        if (c.entries.isEmpty()) {
            const QString whole = outside("whole.plx");
            ASSERT_TRUE(projecttest::writeRawZip(whole, {entry("parametros.cfg", good)}));
            ASSERT_TRUE(testsupport::writeFile(
                path, c.raw.isEmpty() ? testsupport::readFile(whole).left(40) : c.raw));
        } else {
            ASSERT_TRUE(projecttest::writeRawZip(path, c.entries));
        }
        // Both trees are listed after bad.plx and whole.plx are written and before the opening, in
        // each case anew. Listed earlier, the test's own files would count as changes.
        const QStringList program = projecttest::treeBelow(m_folder.path());
        const QStringList disk = projecttest::treeBelow(m_outside.path());
        {
            DialogScript script;
            script->answerYes(); // to "MPa9": the current work is unsaved
            project::OpenProject(path);
            // One question and one error for each file. A yes to the question does not discard the
            // work by itself: the current activity may go only once the new project has been
            // accepted.
            EXPECT_EQ(script->texts(Ask::Confirm).size(), 1);
            EXPECT_EQ(script->texts(Ask::Error).size(), 1);
        }
        EXPECT_EQ(m_editor.data(), &current);
        // The count complements the pointer check: it would also catch an editor that was replaced
        // and then put back.
        EXPECT_EQ(m_replacements, replacements);
        EXPECT_EQ(current.find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
                  QStringLiteral("unsaved work"));
        EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
        EXPECT_EQ(shell::ProjectSaved, 0);
        EXPECT_EQ(m_status, status);
        EXPECT_EQ(projecttest::treeBelow(m_folder.path()), program);
        EXPECT_EQ(projecttest::treeBelow(m_outside.path()), disk);
    }
}

// Return on the question before another project replaces unsaved work keeps the work.
TEST_F(ProjectOpenerTest, ReturnOnTheQuestionBeforeOpeningKeepsTheUnsavedWork)
{
    // The project is a valid one, so the answer to the question is the only thing that can stop it
    // from opening.
    const QString path =
        project("other.plx",
                {projecttest::entry("parametros.cfg", dump({QStringLiteral("EditTitulo#novo@")}))});
    formkit::Form &current = newActivity("SOPA");
    current.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("unsaved work"));
    shell::ProjectSaved = 0;
    {
        DialogScript script;
        script->answerReturn();
        project::OpenProject(path);
        EXPECT_EQ(script->discardingTexts(), QStringList{shell::UiText(QStringLiteral("MPa9"))});
    }
    EXPECT_EQ(m_editor.data(), &current);
    EXPECT_EQ(current.find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("unsaved work"));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// A damaged line or a media name that names nothing costs only itself: the
// project opens with everything else, and the author is told what was lost.
TEST_F(ProjectOpenerTest, DamagedLinesAndOddMediaNamesOpenTheRestAndAreReported)
{
    using projecttest::entry;
    const QString path = project(
        "damaged.plx",
        {entry("parametros.cfg", dump({QStringLiteral("EditTitulo#Os planetas@"),
                                       QStringLiteral("tempoInicial 90@"),
                                       QStringLiteral("felicitacionAudioMP3#ok.mp3")})),
         entry("#.#dot.png", "dot"), entry("#sopaIma#a.png", "png")});
    newActivity("SOPA");
    shell::ProjectSaved = 1;
    {
        DialogScript script;
        project::OpenProject(path);
        const QStringList warnings = script->texts(Ask::Warning);
        // The damaged lines and the odd media name are gathered in a single warning, so the author
        // is not stopped once for each loss.
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(shell::UiText(QStringLiteral("ProxSaltado"))));
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("parametros.cfg: 6, 7"))) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("#.#dot.png")));
        EXPECT_TRUE(script->texts(Ask::Error).isEmpty());
    }
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(m_editor->find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("Os planetas"));
    // Read as far as it goes, then re-pointed into the unpack folder as any sound.
    EXPECT_EQ(m_editor->find<QLineEdit>(QStringLiteral("felicitacionAudioMP3"))->text(),
              file("Temp/damaged/sopaSon/ok.mp3"));
    // Losing lines does not mark the project as changed: it counts as saved, just like one that
    // opened whole.
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(testsupport::readFile(file("Temp/damaged/sopaIma/a.png")), "png");
    EXPECT_FALSE(QFileInfo::exists(file("Temp/damaged/#.#dot.png")));
}

// A word where a number, an index or a colour belongs costs only that value:
// its control keeps what a new editor holds, and the line is reported with the
// damaged ones.
TEST_F(ProjectOpenerTest, AValueItsControlCannotTakeIsSkippedAndReported)
{
    // Lines whose value must be refused are mixed with lines that must be taken, so one bad value
    // cannot hide the loss of its neighbours.
    const struct
    {
        const char *line;
        const char *component; // keeps its value; empty: the value is taken
    } cases[] = {
        {"EditTitulo#Os planetas@", ""},
        {"AlineaEnunciado#centro@", "AlineaEnunciado"}, // radio group
        {"ComboTema#solid@", "ComboTema"},
        {"ListaTemas#42@", "ListaTemas"}, // no such item
        {"UpDown1#arriba@", "UpDown1"},
        {"tempoInicial#dez@", "tempoInicial"},
        {"Escala#1.2.3@", "Escala"},
        {"FondoMostra#verde@", "FondoMostra"},
        {"PanelTempo#si@", ""}, // anything but "0" checks a box
        {"ComboFelicitacion#2@", ""},
        {"tempoInicial 90@", ""}, // a damaged line
        {"Opcion1#1@", ""},
    };
    QStringList lines;
    QStringList skipped;
    for (const auto &c : cases) {
        lines << QString::fromUtf8(c.line);
        // A line is expected in the report if its control refuses the value or if it has no '#'.
        // The size is read after the append, so the first record gives 1 + 4 = 5, its line in the
        // file. The cases above yield 6, 7, 8, 9, 10, 11, 12 and 15.
        if (*c.component || !lines.last().contains(QLatin1Char('#')))
            skipped << QString::number(lines.size() + 4);
    }
    const QString path = project("words.plx", {projecttest::entry("parametros.cfg", dump(lines))});
    // A second editor from the test factory supplies the reference values, so the test does not
    // have to spell out any control's defaults.
    const std::unique_ptr<formkit::Form> fresh(projecttest::makeTestEditor());
    const auto freshValues = projecttest::storedValues(*fresh);
    newActivity("SOPA");
    shell::ProjectSaved = 1;
    {
        DialogScript script;
        project::OpenProject(path);
        EXPECT_TRUE(script->texts(Ask::Error).isEmpty())
            << script->texts(Ask::Error).join(' ').toStdString();
        const QStringList warnings = script->texts(Ask::Warning);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(shell::UiText(QStringLiteral("ProxSaltado"))));
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("parametros.cfg: ") +
                                         skipped.join(QStringLiteral(", "))))
            << warnings[0].toStdString();
    }
    ASSERT_TRUE(m_editor);
    const auto opened = projecttest::storedValues(*m_editor);
    // Each refused control must equal its counterpart in the new editor. tempoInicial is tried
    // twice, with "dez" and with the damaged line holding 90, and neither may change it.
    for (const auto &c : cases) {
        if (*c.component) {
            EXPECT_EQ(opened.at(QString::fromLatin1(c.component)),
                      freshValues.at(QString::fromLatin1(c.component)))
                << c.line;
        }
    }
    EXPECT_EQ(m_editor->find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("Os planetas"));
    EXPECT_TRUE(m_editor->find<QCheckBox>(QStringLiteral("PanelTempo"))->isChecked());
    EXPECT_TRUE(m_editor->find<QRadioButton>(QStringLiteral("Opcion1"))->isChecked());
    EXPECT_EQ(m_editor->find<QComboBox>(QStringLiteral("ComboFelicitacion"))->currentIndex(), 2);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The rich texts are the author's whether or not the file still has the line
// of their control.
TEST_F(ProjectOpenerTest, RichTextsInTheArchiveOpenWithoutTheLinesOfTheirControls)
{
    // Neither KMemoFrame nor Texto1 has a record here. enunciado.rtf must still reach the memo
    // inside KMemoFrame, and T1.rtf must reach Texto1, without a warning.
    const QString path = project(
        "nolines.plx",
        {projecttest::entry("parametros.cfg", dump({QStringLiteral("EditTitulo#sen liñas@")})),
         projecttest::entry("enunciado.rtf", "{\\rtf1\\ansi Busca os planetas}"),
         projecttest::entry("T1.rtf", "{\\rtf1\\ansi Primeiro texto}")});
    DialogScript script;
    project::OpenProject(path);
    EXPECT_TRUE(script->texts(Ask::Error).isEmpty());
    EXPECT_TRUE(script->texts(Ask::Warning).isEmpty());
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText()
                  .trimmed(),
              QStringLiteral("Busca os planetas"));
    EXPECT_EQ(m_editor->find<formkit::RichMemo>(QStringLiteral("Texto1"))->toPlainText().trimmed(),
              QStringLiteral("Primeiro texto"));
}

TEST_F(ProjectOpenerTest, UnsavedWorkCancelAndBusyEditorsKeepTheCurrentActivity)
{
    // Three attempts that must leave the activity alone are followed by one that succeeds with the
    // same file, which shows that the answers and the busy state stopped them, not the project.
    const QString path = project(
        "p.plx",
        {projecttest::entry("parametros.cfg", dump({QStringLiteral("EditTitulo#aberto@")}))});
    formkit::Form &current = newActivity("SOPA");
    {
        DialogScript script;
        script->answerNo();
        project::OpenProject(path);
    }
    EXPECT_EQ(m_editor.data(), &current);
    {
        DialogScript script;
        // An empty path makes OpenProject ask for the file, so the script needs two answers: yes
        // to the question about unsaved work, then a cancelled "Abrir" dialog.
        script->answerYes().cancelFile(QStringLiteral("Abrir"));
        project::OpenProject(QString());
    }
    EXPECT_EQ(m_editor.data(), &current);
    {
        // Marks the program as busy until the end of this block. The block has to close before the
        // last attempt, or that one would be turned down as well.
        const shell::LongOperation generating;
        DialogScript script;
        project::OpenProject(path);
    }
    EXPECT_EQ(m_editor.data(), &current);
    {
        DialogScript script;
        script->answerYes().answerFile(path, QStringLiteral("Abrir"));
        project::OpenProject(QString());
    }
    ASSERT_TRUE(m_editor);
    // Only the address of current is used from here on, since the editor it referred to has been
    // replaced.
    EXPECT_NE(m_editor.data(), &current);
    EXPECT_EQ(m_editor->find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("aberto"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(ProjectOpenerTest, OlderNamesAndLinesForNoComponentAreTakenOrIgnored)
{
    // RichEnunciado is the memo inside KMemoFrame, here named directly by a record. The other
    // records, one of them with nothing before its '#', match no component and must not keep the
    // project from opening.
    const QString path = project(
        "old.plx",
        {projecttest::entry("parametros.cfg",
                            dump({QStringLiteral("RichEnunciado#@"), QStringLiteral("NonHai#x@"),
                                  QStringLiteral("#sen nome@"), QStringLiteral("FonteTexto#x@")})),
         projecttest::entry("enunciado.rtf", "{\\rtf1\\ansi Vello}")});
    DialogScript script;
    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText()
                  .trimmed(),
              QStringLiteral("Vello"));
}

TEST_F(ProjectOpenerTest, AFailureAfterTheEditorIsReplacedLeavesItShownAndUnsaved)
{
    shell::TypeOperations operations;
    // The editor is built as usual and only the refresh throws, which places the failure after the
    // old editor has been replaced and there is nothing to go back to.
    operations.createEditor = projecttest::makeTestEditor;
    operations.refresh = [](formkit::Form &) {
        throw formkit::Error(QStringLiteral("a picture could not be read"));
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    const QString path = project(
        "p.plx",
        {projecttest::entry("parametros.cfg", dump({QStringLiteral("EditTitulo#aberto@")}))});
    DialogScript script;
    // The error has to leave OpenProject and reach its caller. The checks after it describe what
    // remains: the new editor, filled, visible and named in the status.
    EXPECT_THROW(project::OpenProject(path), formkit::Error);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(m_editor->find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("aberto"));
    EXPECT_TRUE(m_editor->isVisible());
    EXPECT_EQ(m_status, path);
    EXPECT_EQ(shell::ProjectSaved, 0); // nothing is dropped without a question
    // The busy state must end even when an exception unwinds the opening; left set, it would turn
    // down later openings, as in the busy step of the test before.
    EXPECT_FALSE(shell::LongOperation::running());
}

TEST(UnpackFolder, NamesAreSafeAndNeverTheWorkingFolderOwn)
{
    // Only the last extension is cut, so "...plx" leaves ".." and ".plx" leaves nothing; both
    // would name no folder of their own and become "proxecto". A space turns into '_', and a name
    // that the working folder uses itself gets a '_' at its end. Slashes and backslashes both
    // separate folders.
    const struct
    {
        const char *path;
        const char *name;
    } cases[] = {
        {"/home/u/quiz.plx", "quiz"},
        {"/home/u/Mi proxecto.plx", "Mi_proxecto"},
        {"/home/u/...plx", "proxecto"},
        {"/home/u/.plx", "proxecto"},
        {"/home/u/....plx", "proxecto"},
        {"/home/u/tmpFilesPLX.plx", "tmpFilesPLX_"},
        {"/home/u/parametros.cfg.plx", "parametros.cfg_"},
        {"/home/u/fitted.plx", "fitted_"},
        {"x", "proxecto"},
        {"C:\\u\\a.plx", "a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(project::UnpackFolderName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name))
            << c.path;
}

TEST_F(ProjectOpenerTest, MediaMoveIntoTheirKeyFoldersAndDamagedNamesStay)
{
    const QString folder = file("Temp/quiz/");
    // Each file holds its own name as content, so reading it at the new place tells which file was
    // moved there. "#roto" has no second '#' and "#k#" has no file name after its key, so both
    // have to stay.
    for (const char *name :
         {"#sopaIma#a.png", "#pesFiles#tab1#b.mp3", "#roto", "#k#", "parametros.cfg"})
        ASSERT_TRUE(testsupport::writeFile(folder + QString::fromLatin1(name), name));
    project::RestoreProjectMedia(QStringLiteral("quiz"));
    EXPECT_EQ(testsupport::readFile(folder + QStringLiteral("sopaIma/a.png")), "#sopaIma#a.png");
    // Each '#' after the first separates folders, so a name may carry more than one level:
    // "#pesFiles#tab1#b.mp3" becomes pesFiles/tab1/b.mp3.
    EXPECT_EQ(testsupport::readFile(folder + QStringLiteral("pesFiles/tab1/b.mp3")),
              "#pesFiles#tab1#b.mp3");
    // Lists only the files directly in the folder, sorted by name, which is QDir's default. An
    // exact match shows both that the moved files left no flat copy and that nothing else was
    // lost.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("#k#"), QStringLiteral("#roto"),
                           QStringLiteral("parametros.cfg")}));
}

} // namespace
