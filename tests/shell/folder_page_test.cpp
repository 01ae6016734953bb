// The folder-page picker: the page's whole folder copied into the working
// folder under its sanitised name, two different folders of one name kept
// apart, the same folder (changed or not) copied again in its own place, a folder around or
// inside the working folder refused, a large folder copied only on Yes, the dialog opened
// again on the page a copy came from, the copy brought up to date with that folder, and
// the server page a caller also takes by its name and second line.

#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::Ask;
using testsupport::readFile;
using testsupport::scriptedDialogs;
using testsupport::writeFile;

class FolderPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_sources.isValid());
        shell::ProgramFolder = m_program.path();
        QDir().mkpath(m_program.file(QStringLiteral("Temp")));
    }
    QString source(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = m_sources.path() + '/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    bool pick(const QString &page)
    {
        scriptedDialogs().answerFile(page, QStringLiteral("AbreHTM"));
        return shell::PickFolderPage(&m_edit);
    }
    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_sources;
    QLineEdit m_edit;
};

TEST_F(FolderPageTest, TheFolderIsCopiedWholeAndTwoFoldersOfOneNameStayApart)
{
    const QString page = source(QStringLiteral("a/My site/index.htm"), "<p>a</p>");
    source(QStringLiteral("a/My site/img/a.png"), "png a");
    ASSERT_TRUE(pick(page));
    const QString first = shell::PickedFoldersFolder() + QStringLiteral("/My_site/index.htm");
    EXPECT_EQ(m_edit.text(), first);
    EXPECT_EQ(m_edit.toolTip(), QStringLiteral("index.htm"));
    EXPECT_EQ(readFile(shell::PickedFoldersFolder() + QStringLiteral("/My_site/img/a.png")), QByteArray("png a"));

    // Another folder of the same name for another entry (a field that holds nothing yet): its
    // own copy, the first one untouched.
    const QString other = source(QStringLiteral("b/My site/index.htm"), "<p>b</p>");
    QLineEdit second;
    scriptedDialogs().answerFile(other, QStringLiteral("AbreHTM"));
    ASSERT_TRUE(shell::PickFolderPage(&second));
    EXPECT_EQ(second.text(), shell::PickedFoldersFolder() + QStringLiteral("/My_site-1/index.htm"));
    EXPECT_EQ(readFile(first), QByteArray("<p>a</p>"));
    EXPECT_EQ(readFile(second.text()), QByteArray("<p>b</p>"));

    // The first folder again: its own copy, no third one.
    ASSERT_TRUE(pick(page));
    EXPECT_EQ(m_edit.text(), first);
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/My_site-2")));
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/.staging")));

    // The folder changed and picked again into its field: the field's copy is replaced under its
    // name, so what the name leads to in a publication (a package's results) stays its own.
    source(QStringLiteral("a/My site/index.htm"), "<p>a, changed</p>");
    ASSERT_TRUE(pick(page));
    EXPECT_EQ(m_edit.text(), first);
    EXPECT_EQ(readFile(first), QByteArray("<p>a, changed</p>"));
    EXPECT_EQ(readFile(second.text()), QByteArray("<p>b</p>"));
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/My_site-2")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

TEST_F(FolderPageTest, AFolderAroundOrInsideTheWorkingFolderIsRefused)
{
    // The program folder holds the working folder; a page already copied lies inside it.
    const QString around = m_program.file(QStringLiteral("index.htm"));
    ASSERT_TRUE(writeFile(around, "<p>program</p>"));
    m_edit.setText(QStringLiteral("kept"));
    EXPECT_FALSE(pick(around));
    const QString inside = m_program.file(QStringLiteral("Temp/tmpFolderC/Site/index.htm"));
    QDir().mkpath(QFileInfo(inside).path());
    ASSERT_TRUE(writeFile(inside, "<p>copy</p>"));
    EXPECT_FALSE(pick(inside));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Error).value(0).startsWith(shell::UiText(QStringLiteral("CarpetaPrograma"))));
    EXPECT_EQ(m_edit.text(), QStringLiteral("kept"));
    EXPECT_EQ(QDir(shell::PickedFoldersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Site")});
}

TEST_F(FolderPageTest, APageInTheHomeFolderItselfIsRefused)
{
    QTemporaryDir home;
    const QByteArray kept = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString page = home.filePath(QStringLiteral("index.htm"));
    ASSERT_TRUE(writeFile(page, "<p>home</p>"));
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    ASSERT_TRUE(writeFile(home.filePath(QStringLiteral("Documents/private.txt")), "mine"));
    m_edit.setText(QStringLiteral("kept"));
    const bool picked = pick(page);
    // A folder below it is a page's folder like any other.
    const bool below = pick(source(QStringLiteral("Site/index.htm")));
    qputenv("HOME", kept);
    EXPECT_FALSE(picked);
    EXPECT_TRUE(below);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("CarpetaInicio")) + QLatin1Char(' ') + home.path()});
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/") + QFileInfo(home.path()).fileName()));
}

TEST_F(FolderPageTest, ALargeFolderIsCopiedOnlyWhenTheAuthorAgrees)
{
    const QString page = source(QStringLiteral("Big/index.htm"));
    for (int k = 0; k <= shell::LargeFolderFiles; ++k)
        source(QStringLiteral("Big/parts/%1.txt").arg(k));
    scriptedDialogs().answerNo();
    EXPECT_FALSE(pick(page));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).size(), 1);
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Confirm).value(0).startsWith(shell::UiText(QStringLiteral("CarpetaGrande"))));
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/Big")));
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pick(page));
    EXPECT_TRUE(QFileInfo(shell::PickedFoldersFolder() + QStringLiteral("/Big/parts/1000.txt")).isFile());
}

// Picked again, the dialog opens on the page the copy came from (not on the last page it gave);
// once that folder is gone it opens where it did, and a cancelled run leaves its own folder.
TEST_F(FolderPageTest, PickedAgainTheDialogOpensOnThePageTheCopyCameFrom)
{
    const QString package = source(QStringLiteral("site/Pack/Pack.htm"), "<p>pack</p>");
    ASSERT_TRUE(pick(package));
    EXPECT_EQ(shell::PickedFrom(m_edit), package);
    const QString activity = source(QStringLiteral("acts/sopa/sopa.htm"), "<p>sopa</p>");
    QLineEdit other;
    scriptedDialogs().answerFile(activity, QStringLiteral("AbreHTM"));
    ASSERT_TRUE(shell::PickFolderPage(&other));

    scriptedDialogs().clearAsked();
    scriptedDialogs().cancelFile(QStringLiteral("AbreHTM"));
    EXPECT_FALSE(shell::PickFolderPage(&m_edit));
    ASSERT_EQ(scriptedDialogs().fileDialogs().size(), 1);
    EXPECT_EQ(scriptedDialogs().fileDialogs().at(0).initialDir, QFileInfo(package).absolutePath());
    EXPECT_EQ(scriptedDialogs().fileDialogs().at(0).fileName, package);
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("AbreHTM")).fileName, activity);

    // Its page gone, it opens on the page's folder; that folder gone, it says so. Those, and an edit
    // that holds nothing (a new entry), open where the dialog was last with no page selected, so
    // that a quick Open takes no other entry's page.
    const QString last = QFileInfo(activity).absolutePath();
    QFile::remove(package);
    QLineEdit empty;
    shell::SetPickedFrom(empty, package);
    struct Case
    {
        const char *what;
        QLineEdit *edit;
        QString folder;
        QString selected;
        bool warned;
    };
    const QString site = QFileInfo(package).absolutePath();
    const QString gone = shell::UiText(QStringLiteral("OrixeNonAtopada")) + QLatin1Char(' ') + site;
    const auto run = [&](const Case &c) {
        SCOPED_TRACE(c.what);
        scriptedDialogs().clearAsked();
        scriptedDialogs().cancelFile(QStringLiteral("AbreHTM"));
        EXPECT_FALSE(shell::PickFolderPage(c.edit));
        ASSERT_EQ(scriptedDialogs().fileDialogs().size(), 1);
        EXPECT_EQ(scriptedDialogs().fileDialogs().at(0).initialDir, c.folder);
        EXPECT_EQ(scriptedDialogs().fileDialogs().at(0).fileName, c.selected);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Warning), c.warned ? QStringList{gone} : QStringList());
    };
    QLineEdit fresh;
    run({"its page gone", &m_edit, site, {}, false});
    QDir(m_sources.path() + QStringLiteral("/site")).removeRecursively();
    for (const Case &c : {Case{"its folder gone", &m_edit, last, {}, true},
                          Case{"an empty edit, whatever it noted", &empty, last, {}, false},
                          Case{"another entry", &other, last, activity, false},
                          Case{"a new entry", &fresh, last, {}, false}})
        run(c);
}

// A copy is brought up to date with the folder it was picked from, under its own name, as that
// folder now stands; whatever cannot be taken from there leaves the copy as it is.
TEST_F(FolderPageTest, ACopyIsBroughtUpToDateWithTheFolderItWasPickedFrom)
{
    const QString page = source(QStringLiteral("site/Pack/Pack.htm"), "<p>two</p>");
    source(QStringLiteral("site/Pack/old.js"), "old");
    // A second folder of that name took the first free name: the copy keeps it.
    QLineEdit first;
    scriptedDialogs().answerFile(source(QStringLiteral("elsewhere/Pack/Pack.htm"), "<p>other</p>"), QStringLiteral("AbreHTM"));
    ASSERT_TRUE(shell::PickFolderPage(&first));
    ASSERT_TRUE(pick(page));
    const QString copy = m_edit.text();
    ASSERT_EQ(copy, shell::PickedFoldersFolder() + QStringLiteral("/Pack-1/Pack.htm"));
    EXPECT_FALSE(shell::RefreshPickedFolder(copy, page)) << "nothing changed";

    source(QStringLiteral("site/Pack/Pack.htm"), "<p>three</p>");
    source(QStringLiteral("site/Pack/act3/act3.htm"), "<p>act3</p>");
    QFile::remove(m_sources.path() + QStringLiteral("/site/Pack/old.js"));
    EXPECT_TRUE(shell::RefreshPickedFolder(copy, page));
    EXPECT_EQ(readFile(copy), QByteArray("<p>three</p>"));
    EXPECT_EQ(readFile(shell::PickedFoldersFolder() + QStringLiteral("/Pack-1/act3/act3.htm")), QByteArray("<p>act3</p>"));
    EXPECT_FALSE(QFileInfo::exists(shell::PickedFoldersFolder() + QStringLiteral("/Pack-1/old.js")));
    EXPECT_EQ(readFile(first.text()), QByteArray("<p>other</p>"));
    EXPECT_EQ(QDir(shell::PickedFoldersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Pack"), QStringLiteral("Pack-1")}));

    // Left as it is: a source page renamed or gone, a copy of another page, a copy outside the
    // working folder, a source the picker refuses.
    const QString outsideCopy = source(QStringLiteral("mine/Pack/Pack.htm"), "<p>mine</p>");
    const QString inWork = m_program.file(QStringLiteral("Temp/Other/Pack.htm"));
    ASSERT_TRUE(writeFile(inWork, "<p>work</p>"));
    source(QStringLiteral("site/Pack/Pack.htm"), "<p>four</p>");
    const struct
    {
        QString copy, source;
    } unchanged[] = {
        {copy, m_sources.path() + QStringLiteral("/site/Pack/Renamed.htm")},
        {shell::PickedFoldersFolder() + QStringLiteral("/Pack-1/act3/act3.htm"), page},
        {outsideCopy, page},
        {copy, inWork},
        {copy, QString()},
    };
    for (const auto &c : unchanged) {
        EXPECT_FALSE(shell::RefreshPickedFolder(c.copy, c.source)) << qPrintable(c.copy + " " + c.source);
        EXPECT_EQ(readFile(copy), QByteArray("<p>three</p>"));
        EXPECT_EQ(readFile(outsideCopy), QByteArray("<p>mine</p>"));
    }
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

// A caller that also takes a server page sees it in the dialog and gets it only when its
// second line is the caller's marker; any other PHP file is refused as before, and a caller
// that takes none refuses even that page.
TEST_F(FolderPageTest, AServerPageIsTakenOnlyByItsNameAndMarker)
{
    const shell::ServerPageChoice package{QStringLiteral("index.php"), QStringLiteral("//PlexonPaquete")};
    struct Case
    {
        const char *page;
        QByteArray text;
        bool withChoice;
        bool taken;
    };
    const Case cases[] = {
        {"aula/index.php", "<?php\r\n//PlexonPaquete\r\n?>", true, true},
        {"chat/index.php", "<?php\n//CHAT\n?>", true, false},
        {"first/index.php", "//PlexonPaquete\n<?php\n", true, false},
        {"other/aula.php", "<?php\n//PlexonPaquete\n", true, false},
        {"plain/index.php", "<?php\n//PlexonPaquete\n", false, false},
        {"web/index.htm", "<p>page</p>", true, true},
    };
    for (const Case &c : cases) {
        const QString page = source(QString::fromLatin1(c.page), c.text);
        m_edit.setText(QStringLiteral("kept"));
        scriptedDialogs().clearAsked();
        scriptedDialogs().answerFile(page, QStringLiteral("AbreHTM"));
        const bool picked = c.withChoice ? shell::PickFolderPage(&m_edit, package) : shell::PickFolderPage(&m_edit);
        EXPECT_EQ(picked, c.taken) << c.page;
        const QString folder = QString::fromLatin1(c.page).section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(QFileInfo::exists(shell::PickedFoldersFolder() + QLatin1Char('/') + folder), c.taken) << c.page;
        if (c.taken) {
            EXPECT_EQ(m_edit.text(), shell::PickedFoldersFolder() + QLatin1Char('/') + QLatin1String(c.page));
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList()) << c.page;
        } else {
            EXPECT_EQ(m_edit.text(), QStringLiteral("kept")) << c.page;
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                      QStringList{shell::UiText(QStringLiteral("MTipoArquivo")) + QLatin1Char('\n') + page})
                << c.page;
        }
        // The dialog lists the server page beside the .htm and .html pages only for such a caller.
        ASSERT_FALSE(scriptedDialogs().fileDialogs().isEmpty());
        const QString filter = scriptedDialogs().fileDialogs().last().filter;
        EXPECT_TRUE(filter.contains(QLatin1String("*.htm *.html"))) << qPrintable(filter);
        EXPECT_EQ(filter.contains(QLatin1String("index.php")), c.withChoice) << qPrintable(filter);
    }
}

} // namespace
