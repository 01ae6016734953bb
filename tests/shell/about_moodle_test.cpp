// The about window, the help pages and the export of the Moodle module.

#include "formkit/widgets.h"
#include "shell/about_window.h"
#include "shell/globals.h"
#include "shell/help.h"
#include "shell/language.h"
#include "shell/moodle_export.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using testsupport::Ask;
using testsupport::readFile;
using testsupport::writeFile;

// The window is never waited on: a scripted answer closes it while showOver runs, and the position
// and result are read afterwards.
TEST(AboutWindow, ShowsVersionAndDateAndOpensCentredOverTheMainWindow)
{
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    shell::TpresentaW about(&main);

    EXPECT_EQ(about.versionText(), "V.10.1");
    EXPECT_EQ(about.dateText(), "15/05/2024");
    const QColor dateColour =
        about.find<QLabel>(QStringLiteral("DV"))->palette().color(QPalette::WindowText);
    EXPECT_EQ(dateColour, QColor(145, 150, 47));

    // Has to be set before showOver, which runs the dialog. The answer presses the window's own
    // cancel handler, so the close result checked at the end comes from the code under test.
    testsupport::scriptedDialogs().answerModal([&about](QDialog &) {
        about.PalabraCancelarClick();
        return int(QDialog::Rejected);
    });
    about.showOver(&main);

    // Half the main window's width less half of the about window's 508 pixels: 500 - 254 = 246.
    // The main window starts at 0, so nothing is added.
    EXPECT_EQ(about.window()->x(), 1000 / 2 - 508 / 2);
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Modal), QStringList("presentaW"));
    EXPECT_EQ(about.closeResult(), QDialog::Rejected);
}

// Only G, L and the five letters that share axuda_cas.htm have a page of their own choice; the
// rest, and an empty language, get axuda_ing.htm.
TEST(Help, EachLanguageOpensItsPage)
{
    const struct
    {
        const char *letter;
        const char *page;
    } cases[] = {
        {"G", "axuda_gal.htm"}, {"C", "axuda_cas.htm"}, {"E", "axuda_cas.htm"},
        {"A", "axuda_cas.htm"}, {"S", "axuda_cas.htm"}, {"T", "axuda_cas.htm"},
        {"L", "axuda_it.htm"},  {"P", "axuda_ing.htm"}, {"B", "axuda_ing.htm"},
        {"I", "axuda_ing.htm"}, {"R", "axuda_ing.htm"}, {"U", "axuda_ing.htm"},
        {"F", "axuda_ing.htm"}, {"", "axuda_ing.htm"},
    };
    for (const auto &c : cases) {
        shell::SetCurrentLanguage(QString::fromLatin1(c.letter));
        shell::VeraxudaClick();
    }
    const QList<QUrl> opened = testsupport::recordingBrowser().opened();
    // One page per call, no more and no fewer. As an ASSERT it also guards the indexing below,
    // which pairs the addresses with the cases by their order.
    ASSERT_EQ(opened.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(opened[i].toString(),
                  "https://plexon.example/axuda/" + QString::fromLatin1(cases[i].page))
            << "language " << cases[i].letter;
    // The language is global, so the last one set must not leak into later tests.
    shell::SetCurrentLanguage(QString());
}

class MoodleExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
        // The two lists run in parallel: the text of a key has the same index, so "MPa6" reads
        // "Non existe". Keep them equally long and in the same order.
        shell::UiKeys = QStringList{"MPa6", "MCreado01", "MSenMoodle", "MErroMoodle"};
        shell::UiTexts = QStringList{"Non existe", "Creado", "Sen módulo", "Non copiado"};
        ASSERT_TRUE(writeFile(shell::MoodleModuleArchive(), m_archive));
    }
    // The lists are global and outlive the fixture, so they are emptied for the tests that follow.
    void TearDown() override
    {
        shell::UiKeys.clear();
        shell::UiTexts.clear();
    }

    // Types the path straight into the field, without a folder dialog.
    void choose(const QString &folder) { m_dialog.folderEdit()->setText(folder); }
    QStringList asked(Ask kind) const { return testsupport::scriptedDialogs().texts(kind); }

    // Eleven bytes: the four that open a zip file and the seven of " module". That is enough to
    // tell the copy from the old file.
    const QByteArray m_archive = QByteArray("PK\x03\x04 module", 11);
    testsupport::ProgramFolderCopy m_program;
    shell::TMoodleExtW m_dialog;
    QTemporaryDir m_target;
};

TEST_F(MoodleExportTest, AcceptIsEnabledOnlyForAFolderText)
{
    EXPECT_FALSE(m_dialog.acceptButton()->isEnabled());
    const struct
    {
        // Blanks alone count as no text, but the folder need not exist yet: " x " enables the
        // button. The cases alternate, so each one has to change the button's state.
        const char *text;
        bool enabled;
    } cases[] = {{"/tmp", true}, {"   ", false}, {" x ", true}, {"", false}};
    for (const auto &c : cases) {
        choose(QString::fromLatin1(c.text));
        EXPECT_EQ(m_dialog.acceptButton()->isEnabled(), c.enabled) << '"' << c.text << '"';
    }
}

TEST_F(MoodleExportTest, CopiesTheArchiveReplacingAnOldCopyAndCloses)
{
    const QString target = m_target.path() + "/plexon.zip";
    // QFile::copy does not overwrite an existing file, so an export that relied on it alone would
    // fail on this old copy.
    ASSERT_TRUE(writeFile(target, "old module"));
    choose(m_target.path());

    m_dialog.PalabraAceptarClick();

    EXPECT_EQ(readFile(target), m_archive);
    EXPECT_EQ(asked(Ask::Information), QStringList("Creado: " + target));
    EXPECT_EQ(m_dialog.closeResult(), QDialog::Accepted);
}

TEST_F(MoodleExportTest, AMissingFolderIsReportedAndTheDialogStaysOpen)
{
    const struct
    {
        QString folder;
    } cases[] = {{m_target.path() + "/missing"}, {m_target.path() + " "}};
    for (const auto &c : cases) {
        // Messages pile up across the cases, so without this the second would also see the first
        // one's warning.
        testsupport::scriptedDialogs().clearAsked();
        choose(c.folder);
        m_dialog.PalabraAceptarClick();
        // The folder as typed: a blank after it names another folder.
        EXPECT_EQ(asked(Ask::Warning), QStringList("Non existe")) << c.folder.toStdString();
        EXPECT_TRUE(asked(Ask::Information).isEmpty());
        // No value means that the dialog has not been closed, so the author can correct the
        // folder.
        EXPECT_FALSE(m_dialog.closeResult().has_value());
    }
    // The missing folder must not have been created on the way.
    EXPECT_TRUE(QDir(m_target.path()).isEmpty());
}

TEST_F(MoodleExportTest, AnInstallationWithoutTheArchiveSaysSo)
{
    // The target is a good folder, so the absent archive is the one thing left to report.
    ASSERT_TRUE(QFile::remove(shell::MoodleModuleArchive()));
    choose(m_target.path());

    m_dialog.PalabraAceptarClick();

    EXPECT_EQ(asked(Ask::Error), QStringList("Sen módulo: " + shell::MoodleModuleArchive()));
    EXPECT_TRUE(asked(Ask::Information).isEmpty());
    EXPECT_FALSE(m_dialog.closeResult().has_value());
    EXPECT_TRUE(QDir(m_target.path()).isEmpty());
}

TEST_F(MoodleExportTest, AFailedCopyIsNeverReportedAsCreated)
{
    // A folder in the way of the archive's name stops the copy even for root.
    const QString blocked = m_target.path() + "/blocked";
    // A folder takes the very name that the copy needs, so no file can be written there.
    ASSERT_TRUE(QDir().mkpath(blocked + "/plexon.zip"));
    QStringList folders = {blocked};
    // A read-only folder stops it for everyone else.
    const QString readOnly = m_target.path() + "/readonly";
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Root writes in spite of the permissions, so for root this case would succeed and is left
    // out.
    if (geteuid() != 0) {
        // Reading and entering stay allowed: the folder is found, and it is the copy that fails,
        // not the check for a missing folder.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        folders << readOnly;
    }
    for (const QString &folder : folders) {
        testsupport::scriptedDialogs().clearAsked();
        choose(folder);
        m_dialog.PalabraAceptarClick();
        EXPECT_EQ(asked(Ask::Error), QStringList("Non copiado: " + folder + "/plexon.zip"))
            << folder.toStdString();
        EXPECT_TRUE(asked(Ask::Information).isEmpty());
        EXPECT_FALSE(m_dialog.closeResult().has_value());
    }
    // Gives the write permission back before m_target removes its folder at the end of the test.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
