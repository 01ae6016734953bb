// The main window's shared file dialogs: their filters as Qt reads them, their
// kinds, and the state they keep between runs.

#include "formkit/guard.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "support/doubles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtFileFilter, TurnsDescriptionAndPatternTurnsIntoQtEntries)
{
    const struct
    {
        const char *pairs;
        const char *expected;
    } cases[] = {
        {"PLX|*.plx", "PLX (*.plx)"},
        {"HTM / HTML|*.htm; *.html", "HTM / HTML (*.htm *.html)"},
        // A description that already names its patterns is not doubled.
        {"JPEG Image File (*.jpg)|*.jpg; *.jpeg", "JPEG Image File (*.jpg *.jpeg)"},
        {"Audio (*.ogg) |*.ogg; *.OGG", "Audio (*.ogg *.OGG)"},
        // Trailing ";" and blanks around the patterns are dropped.
        {"Image File|*.jpg; *.jpeg; *.png;|PNG Image File (*.png)|*.png",
         "Image File (*.jpg *.jpeg *.png);;PNG Image File (*.png)"},
        {"Video (*.mp4, *ogv)|*.mp4; *.MP4; *.ogg; *.OGG; *.ogv ;*.OGV",
         "Video (*.mp4 *.MP4 *.ogg *.OGG *.ogv *.OGV)"},
        // "*.*" means every file, with or without a dot.
        {"GIF|*.gif|*.*|*.*", "GIF (*.gif);;*.* (*)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::QtFileFilter(QString::fromLatin1(c.pairs)),
                  QString::fromLatin1(c.expected))
            << c.pairs;
}

TEST(MainFileDialogs, EveryDialogHasItsKind)
{
    const QStringList saving = {"Gravar", "GravarHtml", "GardaZIP"};
    const QStringList several = {
        "AbreHTM",          "AbreJPGMulti", "AbreVarios",      "AbreJPGpngMulti", "AbreMp3",
        "AbreMp3Multi",     "AbreOggMulti", "AbreVariosAudio", "AbreMp4",         "AbreVariosVideo",
        "AbreVariosVideo1", "AbreSVG",      "AbreDeTodo"};
    const QStringList names = shell::MainFileDialogNames();
    EXPECT_EQ(names.size(), 23);
    for (const QString &name : names) {
        const formkit::FileDialog &dialog = shell::MainFileDialog(name);
        EXPECT_EQ(dialog.name, name);
        EXPECT_FALSE(dialog.filter.isEmpty()) << name.toStdString();
        const bool save = saving.contains(name);
        EXPECT_EQ(dialog.mode == formkit::FileDialog::Mode::Save, save) << name.toStdString();
        // A save dialog never replaces a file without asking.
        EXPECT_EQ(dialog.overwritePrompt, save) << name.toStdString();
        EXPECT_EQ(dialog.multiSelect, several.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("Gravar")).defaultExtension, "plx");
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("GravarHtml")).defaultExtension, "htm");
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("Abrir")).filter, "PLX (*.plx)");
    // "Every file" is the entry shown first when picking any document.
    const formkit::FileDialog &any = shell::MainFileDialog(QStringLiteral("AbreDeTodo"));
    EXPECT_EQ(any.filter.split(QStringLiteral(";;")).value(any.filterIndex), "*.* (*)");
    EXPECT_THROW(shell::MainFileDialog(QStringLiteral("abrir")), formkit::Error);
}

TEST(MainFileDialogs, AChoiceIsKeptAndACancelChangesNothing)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("one.mp3"));
    const QString second = dir.filePath(QStringLiteral("two.mp3"));
    auto &script = testsupport::scriptedDialogs();
    script.answerFiles({first, second}, QStringLiteral("AbreMp3Multi"))
        .cancelFile(QStringLiteral("AbreMp3Multi"))
        .answerFile(dir.filePath(QStringLiteral("actividade")), QStringLiteral("Gravar"));

    ASSERT_TRUE(shell::RunMainFileDialog(QStringLiteral("AbreMp3Multi")));
    const formkit::FileDialog &multi = shell::MainFileDialog(QStringLiteral("AbreMp3Multi"));
    EXPECT_EQ(multi.fileName, first);
    EXPECT_EQ(multi.files, QStringList({first, second}));
    EXPECT_EQ(multi.initialDir, dir.path());

    EXPECT_FALSE(shell::RunMainFileDialog(QStringLiteral("AbreMp3Multi")));
    EXPECT_EQ(multi.fileName, first);
    EXPECT_EQ(multi.files, QStringList({first, second}));

    ASSERT_TRUE(shell::RunMainFileDialog(QStringLiteral("Gravar")));
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("Gravar")).fileName,
              dir.filePath(QStringLiteral("actividade.plx")));
    // What the service was shown: the dialog's own filter and flags.
    const formkit::FileDialog &asked = script.fileDialogs().last();
    EXPECT_EQ(asked.filter, "Plexon actividades (*.plx)");
    EXPECT_TRUE(asked.overwritePrompt);
}

// A dialog opens in the settings' folder of its kind, else in the teacher's
// home folder: never in the folder the program runs in.
TEST(MainFileDialogs, ADialogWithoutAFolderOpensAtHome)
{
    QTemporaryDir dir;
    shell::ClearStartFolders();
    ASSERT_TRUE(shell::ApplyStartFolder(shell::ProjectDialogNames(), dir.path()));
    const QString gone = dir.filePath(QStringLiteral("pages"));
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(shell::ApplyStartFolder(shell::PageDialogNames(), gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());

    const std::pair<const char *, QString> cases[] = {
        {"Abrir", dir.path()},          // the settings' project folder
        {"AbreJPG", QDir::homePath()},  // none in the settings
        {"GardaZIP", QDir::homePath()}, // none of its own
        {"AbreHTM", QDir::homePath()},  // the settings' folder is gone
    };
    auto &script = testsupport::scriptedDialogs();
    for (const auto &[name, expected] : cases) {
        SCOPED_TRACE(name);
        script.cancelFile(QString::fromLatin1(name));
        EXPECT_FALSE(shell::RunMainFileDialog(QString::fromLatin1(name)));
        EXPECT_EQ(script.fileDialogs().last().initialDir, expected);
        EXPECT_NE(script.fileDialogs().last().initialDir, shell::ProgramFolder);
    }
    // Only a choice moves the start; the dialogs keep no home folder of their own.
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("AbreJPG")).initialDir, QString());
    shell::ClearStartFolders();
}

TEST(MainFileDialogs, StartFoldersComeOnlyFromExistingFolders)
{
    QTemporaryDir dir;
    shell::ClearStartFolders();

    EXPECT_TRUE(shell::ApplyStartFolder(shell::PictureDialogNames(), "  " + dir.path() + " "));
    EXPECT_FALSE(shell::ApplyStartFolder(shell::SoundDialogNames(), dir.path() + "/missing"));
    EXPECT_FALSE(shell::ApplyStartFolder(shell::ProjectDialogNames(), QStringLiteral("   ")));

    for (const QString &name : shell::PictureDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, dir.path()) << name.toStdString();
    for (const QString &name : shell::SoundDialogNames() + shell::ProjectDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, QString()) << name.toStdString();

    shell::ClearStartFolders();
    for (const QString &name : shell::PictureDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, QString()) << name.toStdString();
}

} // namespace
