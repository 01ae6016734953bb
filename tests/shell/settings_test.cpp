#include "formkit/bytes.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Shared base for the file and menu tests. It owns a program folder copy for the length of one
// test, so what one test writes or deletes there doesn't reach the next.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // write settings when the folder copy could not be made.
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
    }

    QString cfg() const { return shell::SettingsFilePath(); }
    // The assertion returns from this helper, not from the calling test. A failed write is
    // reported, but the caller's next statements still run against whatever file is there.
    void writeCfg(const QStringList &lines) { ASSERT_TRUE(formkit::writeLines(cfg(), lines)); }
    // An unreadable file and an empty one both come back as an empty list. Tests that care about
    // the difference ask QFile::exists instead, and those that index the result check its size
    // first.
    QStringList cfgLines() const { return formkit::readLines(cfg()).value_or(QStringList()); }

    // A complete file as the installation has it, with the given recent entries.
    QStringList fileWithRecent(const QStringList &entries)
    {
        // Building the base from the shell's own line writer keeps these tests in step with the
        // default values. Tests overwrite single lines by index afterwards, so the positions
        // matter here and the defaults mostly don't.
        QStringList lines = shell::SettingsFileLines(shell::SettingsValues(), {});
        for (int k = 0; k < 5; ++k) {
            const QString entry = entries.value(k);
            lines[30 + k] =
                entry.isEmpty() ? QString() : QStringLiteral("TR%1:%2").arg(k + 1).arg(entry);
        }
        return lines;
    }

    QString makeFile(const QString &relative)
    {
        const QString path = m_program.file(relative);
        writeFile(path, "x");
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
};

shell::SettingsValues sampleValues()
{
    shell::SettingsValues v;
    v.language = QStringLiteral("F");
    // Red sits in the lowest byte, then green, then blue. This value is written as FondoR=10,
    // FondoG=20 and FondoB=30, and the three different parts would expose a swapped order.
    v.backgroundColor = 10 + 20 * 256 + 30 * 65536;
    v.selectionColor = 255;
    v.buttonColor = 255 * 65536;
    v.textColor = 1 + 2 * 256 + 3 * 65536;
    v.font = QStringLiteral("'Times New Roman', Times, serif");
    v.fontSizeIndex = 9;
    v.alignment = 3;
    v.bold = true;
    v.italic = false;
    v.serverFolder = QStringLiteral("/srv/www/");
    v.pictureFolder = QStringLiteral("/home/ana/fotos ñ");
    v.soundFolder = QStringLiteral("/home/ana/son");
    // Longer than the dialog's 200-byte window: a save must not shorten it.
    v.projectFolder = QStringLiteral("/home/ana/") + QString(300, QLatin1Char('p'));
    v.pageFolder = QStringLiteral("/home/ana/web");
    v.timeZone = QStringLiteral("America/Montevideo");
    // The outer spaces are deliberate test data: a host that isn't blank must come back exactly as
    // given, while one made of spaces alone is replaced, as a later test checks.
    v.host = QStringLiteral(" example.org ");
    v.serverType = 2;
    v.serverPort = 8123;
    return v;
}

TEST_F(SettingsTest, DialogWriteGivesTheFixedLinesAndReadsBackEveryValue)
{
    // The second recent entry is blank on purpose. The dialog's values hold no recent projects, so
    // the writer has to carry these five lines over from the file, gap included.
    QStringList before = fileWithRecent({"/a.plx", "", "/c.plx", "/d.plx", "/e.plx"});
    writeCfg(before);
    const shell::SettingsValues values = sampleValues();
    ASSERT_TRUE(shell::WriteSettings(values));

    const QStringList expected = {"PLEXON CONFIGURACION",
                                  "=======x==x=========",
                                  "Idioma=F",
                                  "=====CORES======",
                                  "FondoR=10",
                                  "FondoG=20",
                                  "FondoB=30",
                                  "SeleccionR=255",
                                  "SeleccionG=0",
                                  "SeleccionB=0",
                                  "BotonR=0",
                                  "BotonG=0",
                                  "BotonB=255",
                                  "FonteR=1",
                                  "FonteG=2",
                                  "FonteB=3",
                                  "=ENUNCIADO======",
                                  "Fonte: 'Times New Roman', Times, serif",
                                  "Taman: 9",
                                  "Aline: 3",
                                  "Negri: S",
                                  "Itali: N",
                                  "============",
                                  "Inicio=1",
                                  "============",
                                  "Serve: /srv/www/",
                                  QStringLiteral("JPG: /home/ana/fotos ñ"),
                                  "AU: /home/ana/son",
                                  "PLX: " + values.projectFolder,
                                  "HTML: /home/ana/web",
                                  "TR1:/a.plx",
                                  "",
                                  "TR3:/c.plx",
                                  "TR4:/d.plx",
                                  "TR5:/e.plx",
                                  "America/Montevideo",
                                  " example.org ",
                                  "serverType:2",
                                  "serverPort:8123"};
    const QStringList written = cfgLines();
    // This must stop the test on a wrong count, since the loop below indexes both lists up to 38.
    ASSERT_EQ(written.size(), 39);
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(written[i], expected[i]) << "line " << i;
    // The raw bytes are searched because a list of lines says nothing about which line ending the
    // file uses.
    EXPECT_FALSE(readFile(cfg()).contains('\r'));

    shell::SettingsValues readBack;
    ASSERT_TRUE(shell::LoadDialogSettings(readBack));
    EXPECT_EQ(readBack, values);
}

TEST_F(SettingsTest, DialogWriteKeepsTheFileLanguageAndFillsBlankHost)
{
    QStringList before = fileWithRecent({});
    before[2] = QStringLiteral("Idioma=X");
    writeCfg(before);
    shell::SettingsValues values;
    ASSERT_TRUE(shell::LoadDialogSettings(values));
    // The letter X is lost on loading, yet the write below must still leave "Idioma=X" in the
    // file. An empty language therefore means "keep the file's line", not "write an empty one".
    EXPECT_EQ(values.language, QString()) << "a letter outside the table selects nothing";
    values.host = QStringLiteral("   ");
    // A line break inside a value would push every later line down by one and so change its
    // meaning. The writer drops it, giving "/ab", and the count stays at 39.
    values.serverFolder = QStringLiteral("/a\nb");
    ASSERT_TRUE(shell::WriteSettings(values));
    const QStringList written = cfgLines();
    ASSERT_EQ(written.size(), 39);
    EXPECT_EQ(written[2], QStringLiteral("Idioma=X"));
    EXPECT_EQ(written[25], QStringLiteral("Serve: /ab"));
    EXPECT_EQ(written[36], QStringLiteral("localhost"));
}

TEST_F(SettingsTest, InstalledDefaultFileIsWhatTheDialogWouldWrite)
{
    const QStringList installed =
        formkit::readLines(testsupport::sourceFolder() + "data/plexon.cfg").value();
    shell::SettingsValues values;
    shell::ReadDialogSettings(installed, values);
    // A round trip over the installed file: parsing it and writing the result with the same lines
    // as the base must change nothing. Editing a default in the data file or in the writer alone
    // breaks this.
    EXPECT_EQ(shell::SettingsFileLines(values, installed), installed);
    EXPECT_EQ(values.language, QStringLiteral("G"));
    EXPECT_EQ(values.font, QStringLiteral("Verdana, Geneva, sans-serif"));
    EXPECT_EQ(values.timeZone, QStringLiteral("Europe/Madrid"));
    EXPECT_EQ(values.host, QStringLiteral("localhost"));
    EXPECT_EQ(values.serverType, 0);
    EXPECT_EQ(values.serverPort, 8001);
}

TEST_F(SettingsTest, DialogReaderKeepsItsValuesForJunkAndMissingLines)
{
    QStringList lines = fileWithRecent({});
    lines[4] = QStringLiteral("FondoR=abc");
    // Out of range is handled differently from unreadable. The file's red and blue parts, both 0,
    // replace the old 255 in red, and 999 is cut to 255, so the result is 255 * 256.
    lines[8] = QStringLiteral("SeleccionG=999");
    lines[18] = QStringLiteral("Taman: x");
    lines[19] = QStringLiteral("Aline:");
    lines[37] = QStringLiteral("serverType:?");
    lines[38] = QStringLiteral("serverPort:80a1");
    shell::SettingsValues values = sampleValues();
    const shell::SettingsValues before = values;
    shell::ReadDialogSettings(lines, values);
    // One unreadable part rejects the whole colour: the old green and blue stay as well, and
    // aren't mixed with the parts the file does give.
    EXPECT_EQ(values.backgroundColor, before.backgroundColor);
    EXPECT_EQ(values.selectionColor, 255 * 256) << "parts are kept within 0 to 255";
    EXPECT_EQ(values.fontSizeIndex, before.fontSizeIndex);
    EXPECT_EQ(values.alignment, before.alignment);
    EXPECT_EQ(values.serverType, before.serverType);
    // The port text "80a1" must not be read as 80. A number with anything else behind it counts as
    // junk and the earlier port stays.
    EXPECT_EQ(values.serverPort, before.serverPort);

    // A 35-line file has no time zone, host, server type or port.
    shell::SettingsValues shortValues = before;
    // Taking 35 lines keeps indexes 0 to 34, which ends the file right after the fifth recent
    // entry.
    shell::ReadDialogSettings(lines.mid(0, 35), shortValues);
    EXPECT_EQ(shortValues.timeZone, before.timeZone);
    EXPECT_EQ(shortValues.host, before.host);
    EXPECT_EQ(shortValues.serverPort, before.serverPort);

    shell::SettingsValues untouched = before;
    shell::ReadDialogSettings({}, untouched);
    EXPECT_EQ(untouched, before);
    QFile::remove(cfg());
    EXPECT_FALSE(shell::LoadDialogSettings(untouched));
    EXPECT_FALSE(shell::WriteSettings(untouched));
    EXPECT_FALSE(QFile::exists(cfg())) << "a writer never creates the file";
}

TEST_F(SettingsTest, StartupReadsWindowsDefaultsAndSetsGlobals)
{
    // The startup reader returns the picture folder when it exists and an empty string for the
    // sound folder that doesn't, so this directory has to be made before the first read.
    QDir().mkpath(m_program.file("pics"));
    QStringList lines = fileWithRecent({});
    lines[2] = QStringLiteral("Idioma=G");
    lines[25] = QStringLiteral("Serve: /srv/x  ");
    lines[26] = QStringLiteral("JPG: ") + m_program.file("pics");
    lines[27] = QStringLiteral("AU: ") + m_program.file("no-such-folder");
    lines[29] = QStringLiteral("HTML: ");
    lines[35] = QStringLiteral("");
    lines[36] = QStringLiteral("web.local");
    lines[37] = QStringLiteral("serverType:2");
    lines[38] = QStringLiteral("serverPort:abc");

    struct Case
    {
        int lineCount;
        // These are strings because the startup globals are. The port "abc" passes through
        // unchanged here, whereas the dialog reader would turn it down.
        QString timeZone, host, type, port;
    };
    // A line that is present but blank differs from a line that isn't there: with 39 or 37 lines
    // the time zone is empty, with 35 it falls back to "Europe/Madrid". The globals outlive a
    // round, so going from long to short also shows that a missing type or port clears the "2" and
    // "abc" left by the round before.
    const Case cases[] = {
        {39, "", "web.local", "2", "abc"},
        {37, "", "web.local", "", ""},
        {35, "Europe/Madrid", "localhost", "", ""},
    };
    for (const Case &c : cases) {
        writeCfg(lines.mid(0, c.lineCount));
        const shell::StartupSettings s = shell::ReadStartupSettings();
        SCOPED_TRACE(c.lineCount);
        EXPECT_TRUE(s.fileRead);
        EXPECT_EQ(s.languageLetter, QStringLiteral("G"));
        EXPECT_EQ(s.pictureFolder, m_program.file("pics"));
        EXPECT_EQ(s.soundFolder, QString());
        EXPECT_EQ(s.pageFolder, QString());
        EXPECT_EQ(shell::ServerFolder, QStringLiteral("/srv/x"));
        EXPECT_EQ(shell::TimeZone, c.timeZone);
        EXPECT_EQ(shell::ServerHost, c.host);
        EXPECT_EQ(shell::ServerType, c.type);
        EXPECT_EQ(shell::ServerPort, c.port);
    }

    QFile::remove(cfg());
    const shell::StartupSettings missing = shell::ReadStartupSettings();
    EXPECT_FALSE(missing.fileRead);
    EXPECT_EQ(missing.languageLetter, QString());
    // The folder was "/srv/x" after the loop, so this shows that a failed read resets the globals
    // instead of leaving old values in them.
    EXPECT_EQ(shell::ServerFolder, QString());
    EXPECT_EQ(shell::TimeZone, QStringLiteral("Europe/Madrid"));
    EXPECT_EQ(shell::ServerHost, QStringLiteral("localhost"));
    EXPECT_EQ(shell::ServerType, QString());
    EXPECT_FALSE(QFile::exists(cfg()));
}

TEST_F(SettingsTest, AddRecentProjectShiftsUpToTheFirstEmptyEntry)
{
    struct Case
    {
        QStringList before;
        QString added;
        QStringList after;
    };
    // The new entry goes first and the others move up one place until the shift meets the entry's
    // old place or a blank one. Adding C to A,B,C,D,E moves A and B and leaves D and E; adding F
    // to A,blank,C,D,E lets A fill the gap; with neither, the fifth entry drops out. Paths
    // differing in case count as different entries.
    const Case cases[] = {
        {{"A", "B", "C", "D", "E"}, "C", {"C", "A", "B", "D", "E"}},
        {{"A", "B", "C", "D", "E"}, "A", {"A", "B", "C", "D", "E"}},
        {{"A", "B", "C", "D", "E"}, "F", {"F", "A", "B", "C", "D"}},
        {{"A", "", "C", "D", "E"}, "F", {"F", "A", "C", "D", "E"}},
        {{"A", "B", "C", "D", "E"}, "E", {"E", "A", "B", "C", "D"}},
        {{"", "", "", "", ""}, "F", {"F", "", "", "", ""}},
        {{"/p/a.plx", "B"}, "/p/A.plx", {"/p/A.plx", "/p/a.plx", "B", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.added.toStdString() + " into " + c.before.join(',').toStdString());
        writeCfg(fileWithRecent(c.before));
        int rebuilt = 0;
        shell::SetRecentListChangedHandler([&rebuilt] { ++rebuilt; });
        ASSERT_TRUE(shell::AddRecentProject(c.added));
        // The handler holds a reference to this round's counter, so it must be taken off before
        // the counter goes out of scope.
        shell::SetRecentListChangedHandler({});
        EXPECT_EQ(shell::RecentEntries(), c.after);
        // One call is expected for an added entry, even in the case where A was already first and
        // the list stays the same.
        EXPECT_EQ(rebuilt, 1);
        const QStringList lines = cfgLines();
        ASSERT_EQ(lines.size(), 39);
        for (int k = 0; k < 5; ++k) {
            const QString expected = c.after[k].isEmpty()
                                         ? QString()
                                         : QStringLiteral("TR%1:%2").arg(k + 1).arg(c.after[k]);
            EXPECT_EQ(lines[30 + k], expected);
        }
    }
}

TEST_F(SettingsTest, AddRecentProjectNeverCreatesOrCorruptsTheFile)
{
    QFile::remove(cfg());
    EXPECT_FALSE(shell::AddRecentProject(QStringLiteral("/p/a.plx")));
    EXPECT_FALSE(QFile::exists(cfg()));

    // A file that ends early gets the recent lines it lacks.
    writeCfg(fileWithRecent({}).mid(0, 30));
    ASSERT_TRUE(shell::AddRecentProject(QStringLiteral("/p/a.plx")));
    const QStringList lines = cfgLines();
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[30], QStringLiteral("TR1:/p/a.plx"));

    const QByteArray bytes = readFile(cfg());
    // Written as it is, this name would put a line of its own, "serverType:1", into the file. It
    // is refused whole, not shortened, and the byte comparison below shows that no write took
    // place.
    EXPECT_FALSE(shell::AddRecentProject(QStringLiteral("/p/b\nserverType:1")));
    EXPECT_FALSE(shell::AddRecentProject(QStringLiteral("  ")));
    EXPECT_EQ(readFile(cfg()), bytes);
}

TEST_F(SettingsTest, RememberPublishFolderReplacesEveryHtmlLineOfAnExistingFolder)
{
    QStringList lines = fileWithRecent({});
    lines[29] = QStringLiteral("HTML: /old");
    // Two lines past the fixed 39 test the match: "HTML:extra" has the prefix and is replaced,
    // while the lower-case one differs in case and stays.
    lines << QStringLiteral("HTML:extra") << QStringLiteral("html: lower case stays");
    // Windows line endings make an unwanted rewrite visible: even one that kept the text but
    // normalised the endings would fail the byte comparison.
    const QByteArray crlf = lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    writeFile(cfg(), crlf);

    EXPECT_FALSE(shell::RememberPublishFolder(m_program.file("missing")));
    EXPECT_EQ(readFile(cfg()), crlf) << "a missing folder leaves the file byte-identical";

    const QString folder = m_program.file("out");
    QDir().mkpath(folder);
    EXPECT_TRUE(shell::RememberPublishFolder(folder));
    const QStringList after = cfgLines();
    ASSERT_EQ(after.size(), 41);
    EXPECT_EQ(after[29], QStringLiteral("HTML: ") + folder);
    EXPECT_EQ(after[39], QStringLiteral("HTML: ") + folder);
    EXPECT_EQ(after[40], QStringLiteral("html: lower case stays"));
    EXPECT_EQ(after.mid(0, 29), lines.mid(0, 29));

    QFile::remove(cfg());
    EXPECT_FALSE(shell::RememberPublishFolder(folder));
    EXPECT_FALSE(QFile::exists(cfg()));
}

// What the program remembers of its users-site publications sits after the fixed lines: each
// folder by its canonical path, its number only rising, kept through every other writer.
TEST_F(SettingsTest, UsersListNumbersOnlyRiseAndOutliveEveryOtherWriter)
{
    writeCfg(fileWithRecent({}));
    const QString aula = m_program.file("sitios/aula");
    const QString outra = m_program.file("sitios/outra");
    ASSERT_TRUE(QDir().mkpath(aula) && QDir().mkpath(outra));
    const QString throughLink = m_program.file("ligazon");
    // The link gives the same folder a second spelling, so "ligazon/aula/" and "sitios/aula" must
    // share one number: 400 is refused against the stored 500, and 600 then replaces it.
    ASSERT_TRUE(QFile::link(m_program.file("sitios"), throughLink));

    EXPECT_EQ(shell::PublishedUsersListNumber(aula), 0);
    EXPECT_TRUE(shell::RememberPublishedUsersList(aula, 500));
    EXPECT_TRUE(shell::RememberPublishedUsersList(outra, 70));
    EXPECT_FALSE(shell::RememberPublishedUsersList(throughLink + QStringLiteral("/aula/"), 400))
        << "a lower number never replaces the one kept";
    EXPECT_TRUE(shell::RememberPublishedUsersList(throughLink + QStringLiteral("/./aula"), 600));
    EXPECT_EQ(shell::PublishedUsersListNumber(aula), 600);
    EXPECT_EQ(shell::PublishedUsersListNumber(outra), 70);
    EXPECT_EQ(shell::PublishedUsersListNumber(m_program.file("sitios")), 0);
    // The 39 fixed lines plus one for each of the two folders: raising a number rewrites its line
    // and doesn't append another.
    EXPECT_EQ(cfgLines().size(), 41);

    shell::SettingsValues values = sampleValues();
    ASSERT_TRUE(shell::WriteSettings(values));
    ASSERT_TRUE(shell::AddRecentProject(QStringLiteral("/p/a.plx")));
    ASSERT_TRUE(shell::RememberPublishFolder(outra));
    EXPECT_EQ(shell::PublishedUsersListNumber(aula), 600);
    EXPECT_EQ(shell::PublishedUsersListNumber(outra), 70);
    shell::SettingsValues back;
    ASSERT_TRUE(shell::LoadDialogSettings(back));
    // Remembering the publish folder rewrote the page folder line after the dialog's write, so
    // that field is the one expected to differ from what was saved.
    values.pageFolder = outra;
    EXPECT_EQ(back, values);

    // Never in place of a fixed line, never for a folder that is not there.
    writeCfg(fileWithRecent({}).mid(0, 36));
    // With 36 lines, an appended entry would land at index 36, where the host is read. The call
    // must refuse instead of growing the file.
    EXPECT_FALSE(shell::RememberPublishedUsersList(aula, 900));
    EXPECT_EQ(cfgLines().size(), 36);
    EXPECT_FALSE(shell::RememberPublishedUsersList(m_program.file("sitios/nada"), 900));
}

// Adds a menu of 17 plain items, so that a test can tell where the recent items were inserted and
// that the plain ones survive a rebuild.
class RecentMenuTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        for (int i = 0; i < 17; ++i)
            m_menu.addAction(QStringLiteral("item %1").arg(i));
    }

    QList<QAction *> tagged() const
    {
        // The plain items carry no positive tag, so this picks out what the menu builder added,
        // its separator included.
        QList<QAction *> result;
        for (QAction *action : m_menu.actions())
            if (shell::ActionTag(action) > 0)
                result << action;
        return result;
    }

    QMenu m_menu;
};

TEST_F(RecentMenuTest, SkipsMissingFilesAndClicksGiveTheEntry)
{
    const QString e2 = makeFile("projects/second.plx");
    const QString e3 = makeFile("projects/a\\b&c.plx");
    // One entry for each rule: the first file doesn't exist and is skipped, the next two are
    // shown, the blank ends the list, and the last exists but lies behind the gap.
    writeCfg(fileWithRecent({m_program.file("gone.plx"), e2, e3, "", makeFile("after-gap.plx")}));
    QList<int> clicked;
    for (int round = 0; round < 2; ++round) // a rebuild replaces the previous items
        shell::BuildRecentMenu(&m_menu, 14, [&clicked](int tag) { clicked << tag; });

    const QList<QAction *> actions = m_menu.actions();
    // 17 plain items, one separator and two files. If the second build had not removed the first
    // one's items there would be 23.
    ASSERT_EQ(actions.size(), 20);
    EXPECT_TRUE(actions[14]->isSeparator());
    EXPECT_EQ(shell::ActionTag(actions[14]), 1);
    // An entry's tag is its slot number plus one, and the separator has 1. The skipped first entry
    // still uses up tag 2, so a click on the second entry finds the right line of the file.
    EXPECT_EQ(shell::ActionTag(actions[15]), 3);
    EXPECT_EQ(actions[15]->text(), QStringLiteral("second.plx"));
    EXPECT_EQ(actions[15]->toolTip(), e2);
    EXPECT_EQ(shell::ActionTag(actions[16]), 4);
    // The caption is what follows the last slash or backslash, and its ampersand is doubled
    // because Qt would otherwise take it as the mark of a shortcut key.
    EXPECT_EQ(actions[16]->text(), QStringLiteral("b&&c.plx"));
    EXPECT_EQ(actions[17]->text(), QStringLiteral("item 14"));
    EXPECT_EQ(actions[13]->text(), QStringLiteral("item 13"));

    actions[15]->trigger();
    ASSERT_EQ(clicked, QList<int>{3});
    EXPECT_EQ(shell::RecentEntryForTag(3), e2);
    EXPECT_EQ(shell::RecentEntryForTag(1), QString());
    EXPECT_EQ(shell::RecentEntryForTag(7), QString());
}

TEST_F(RecentMenuTest, EmptyFirstEntryOrMissingFileShowsNothing)
{
    writeCfg(fileWithRecent({makeFile("a.plx"), makeFile("b.plx")}));
    shell::BuildRecentMenu(&m_menu);
    ASSERT_EQ(tagged().size(), 3);

    // A blank first slot ends the list at once, although the second file exists. The menu was
    // filled just before, so the old items must also disappear.
    writeCfg(fileWithRecent({"", makeFile("b.plx")}));
    shell::BuildRecentMenu(&m_menu);
    EXPECT_TRUE(tagged().isEmpty());
    EXPECT_EQ(m_menu.actions().size(), 17);

    QFile::remove(cfg());
    shell::BuildRecentMenu(&m_menu);
    EXPECT_EQ(m_menu.actions().size(), 17);
    EXPECT_EQ(shell::RecentEntryForTag(2), QString());
}

} // namespace
