// A package holds its own copy of each activity: a row picked through the activity dialog keeps
// where its page came from and the date of the page its copy is of, the project file keeps both,
// and publishing names the activities published again since. A new row takes the frame height
// its page declares.

#include "packages/paquete/paquete_activity_dialog.h"
#include "packages/paquete/paquete_copies.h"
#include "pagekit/page_head.h"
#include "paquete_publish_fixture.h"
#include "project/archive.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

namespace paquetetest {
namespace {

using namespace packages::paquete;
using packages::TAPaqueteW;
using packages::TPonPaqueteW;

class PackageCopiesTest : public PackageFixture
{
protected:
    formkit::StringGrid &table() { return *package().TablaArquivos(); }

    // The teacher's double click on the table; script works the dialog, which
    // closes with its own buttons.
    void inActivityDialog(const std::function<void(TPonPaqueteW &)> &script)
    {
        ASSERT_TRUE(testsupport::RunDialog<TPonPaqueteW>(
            [&] { testsupport::DoubleClickCell(table(), 1, TitleColumn); }, script));
    }
    // Picks pages with the row's pick button, titles them and accepts the dialog.
    void pickRows(int row, const QStringList &pages, const QStringList &titles)
    {
        inActivityDialog([&](TPonPaqueteW &dialog) {
            scriptedDialogs().answerFiles(pages, "AbreHTM");
            dialog.find<QAbstractButton>(row == 1 ? QStringLiteral("Alter1Escolle")
                                                  : QStringLiteral("SpeedButton%1").arg(row - 1))
                ->click();
            for (int k = 0; k < titles.size(); ++k) {
                dialog.title(row + k)->setText(titles[k]);
                // A way on to the next activity, which a package of several asks for.
                dialog.flag(row + k, TPonPaqueteW::Sequence)->setChecked(true);
            }
            dialog.find<QAbstractButton>("PalabraAceptar")->click();
        });
    }
    // The messages of one publication of the package under name.
    QStringList publishedTelling(const QString &name)
    {
        scriptedDialogs().clearAsked();
        EXPECT_TRUE(publishPackage(name));
        EXPECT_TRUE(QFile::exists(packageFolder(name) + name + ".htm")) << qPrintable(name);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        return newerNotices();
    }
    QStringList newerNotices() const
    {
        const QString start = shell::UiText("PaqCopiasAntigas").section(QLatin1Char(':'), 0, 0);
        QStringList notices;
        for (const QString &text : scriptedDialogs().texts(Ask::Information))
            if (text.startsWith(start))
                notices << text;
        return notices;
    }
    // The activity published again: its page changed an hour on.
    static void publishedAgain(const QString &page)
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600), QFileDevice::FileModificationTime));
    }
};

TEST_F(PackageCopiesTest, ARowKeepsItsOwnPageAndPublishingNamesTheActivitiesPublishedSince)
{
    const QStringList pages = publishActivities();
    newPackage();
    pickRows(1, {pages[0], pages[1]}, {"Sopa", "Forca"});
    for (int row : {1, 2}) {
        EXPECT_EQ(table().cell(OriginColumn, row), pages[row - 1]);
        EXPECT_EQ(table().cell(CopyDateColumn, row), PageDate(pages[row - 1]));
        EXPECT_FALSE(table().shownCell(CopyDateColumn, row).isEmpty());
        EXPECT_EQ(table().shownCell(OriginColumn, row), table().shownCell(CopyDateColumn, row));
    }
    // Published again before the package is saved: the package takes the page as it is then.
    publishedAgain(pages[0]);
    EXPECT_EQ(publishedTelling("uno"), QStringList{});

    const QString project = outside("pack.plx");
    saveAs(project);
    EXPECT_EQ(table().cell(CopyDateColumn, 1), PageDate(pages[0]));
    const QString copyDates[] = {table().cell(CopyDateColumn, 1), table().cell(CopyDateColumn, 2)};
    reopenAs<TAPaqueteW>("Sopa", project);
    for (int row : {1, 2}) {
        EXPECT_NE(table().cell(PageColumn, row), pages[row - 1]);
        EXPECT_TRUE(QFileInfo(table().cell(PageColumn, row)).isFile());
        EXPECT_EQ(table().cell(OriginColumn, row), pages[row - 1]);
        EXPECT_EQ(table().cell(CopyDateColumn, row), copyDates[row - 1]);
    }
    EXPECT_EQ(table().cell(CopyDateColumn, 0), shell::UiText("PaqDataCopia"));
    EXPECT_EQ(table().cell(OriginColumn, 0), shell::UiText("PaqDataPaxinaPropia"));
    EXPECT_EQ(publishedTelling("dous"), QStringList{});

    // The hangman and the crossword are published again; the crossword's row goes up
    // past the hangman's, and its own page goes with it.
    pickRows(3, {pages[2]}, {"Cruzadas"});
    choose("Gardar"); // an opened project saves under its own name
    reopenAs<TAPaqueteW>("Sopa", project);
    publishedAgain(pages[1]);
    publishedAgain(pages[2]);
    testsupport::ClickCell(table(), 3, TitleColumn);
    package().ArribaClick();
    EXPECT_EQ(table().cell(OriginColumn, 2), pages[2]);
    EXPECT_NE(table().shownCell(OriginColumn, 3), table().shownCell(CopyDateColumn, 3));
    EXPECT_EQ(table().shownCell(OriginColumn, 1), table().shownCell(CopyDateColumn, 1));
    const QStringList notices = publishedTelling("tres");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], shell::UiText("PaqCopiasAntigas").replace("xxx", "Cruzadas, Forca", Qt::CaseInsensitive));
    // It still published the copies it holds.
    EXPECT_TRUE(QFile::exists(packageFolder("tres") + "forca/forca.htm"));

    // Picked again, the hangman is up to date; its own page gone, the crossword shows no date.
    pickRows(3, {pages[1]}, {"Forca"});
    QFile::remove(pages[2]);
    EXPECT_EQ(table().shownCell(OriginColumn, 2), "");
    EXPECT_EQ(publishedTelling("catro"), QStringList{});
}

// A package saved before rows kept their own pages: its table has no such columns. It opens
// with its pages, shows no dates and names nothing when published.
TEST_F(PackageCopiesTest, AnOlderPackageFileOpensWithoutDates)
{
    const QStringList pages = publishActivities();
    newPackage();
    pickRows(1, {pages[0], pages[1]}, {"Sopa", "Forca"});
    const QString saved = outside("new.plx");
    saveAs(saved);

    // The same project with the table's last two columns cut from its file.
    const QString unpackedTo = outside("older/");
    testsupport::unpack(saved, unpackedTo);
    QFile dump(unpackedTo + "parametros.cfg");
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(dump.readAll()).split('\n');
    dump.close();
    bool cut = false;
    for (QString &line : lines) {
        if (!line.startsWith("TablaArquivos#"))
            continue;
        QStringList columns = line.chopped(1).split('}');
        ASSERT_EQ(columns.size(), ActivityColumns + 1); // the text after the last "}"
        line = QStringList(columns.mid(0, ActivityColumns - 2)).join('}') + "}@";
        cut = true;
    }
    ASSERT_TRUE(cut);
    ASSERT_TRUE(testsupport::writeFile(unpackedTo + "parametros.cfg", lines.join('\n').toUtf8()));
    QList<project::ArchiveInput> inputs;
    for (const QString &file : testsupport::filesBelow(unpackedTo))
        inputs.append({unpackedTo + file, file});
    const QString older = outside("older.plx");
    QString error;
    ASSERT_TRUE(project::WriteArchive(older, inputs, &error)) << qPrintable(error);

    reopenAs<TAPaqueteW>("Sopa", older);
    for (int row : {1, 2}) {
        EXPECT_EQ(shell::LastTwoPathParts(table().cell(PageColumn, row)), shell::LastTwoPathParts(pages[row - 1]));
        EXPECT_TRUE(QFileInfo(table().cell(PageColumn, row)).isFile());
        EXPECT_EQ(table().cell(OriginColumn, row), "");
        EXPECT_EQ(table().shownCell(CopyDateColumn, row), "");
        EXPECT_EQ(table().shownCell(OriginColumn, row), "");
    }
    EXPECT_EQ(table().cell(CopyDateColumn, 0), shell::UiText("PaqDataCopia"));
    publishedAgain(pages[1]);
    EXPECT_EQ(publishedTelling("vello"), QStringList{});
}

// A new row takes the height its page declares, the default when it declares none; a height
// the teacher set stays, and one a pick gave follows the next pick.
TEST_F(PackageCopiesTest, ANewRowTakesTheHeightItsPageDeclares)
{
    const QStringList pages = publishActivities();
    const int hangman = pagekit::DeclaredPageHeight(pages[1]);
    ASSERT_GT(hangman, 300);
    ASSERT_NE(hangman, DefaultHeightPixels);
    EXPECT_EQ(pagekit::DeclaredPageHeight(pages[0]), 0); // the word search declares none
    newPackage();
    inActivityDialog([&](TPonPaqueteW &dialog) {
        dialog.height(3)->setValue(600);
        struct Case
        {
            int row;
            QString page;
            int height;
        };
        const Case cases[] = {
            {1, pages[1], hangman},             // a new row
            {2, pages[0], DefaultHeightPixels}, // a page that declares nothing
            {3, pages[1], 600},                 // the teacher's height
            {1, pages[0], DefaultHeightPixels}, // the height the last pick gave follows the new pick
        };
        for (const Case &c : cases) {
            scriptedDialogs().answerFiles({c.page}, "AbreHTM");
            dialog.find<QAbstractButton>(c.row == 1 ? QStringLiteral("Alter1Escolle")
                                                    : QStringLiteral("SpeedButton%1").arg(c.row - 1))
                ->click();
            EXPECT_EQ(dialog.height(c.row)->value(), c.height) << c.row << " " << qPrintable(c.page);
        }
        dialog.find<QAbstractButton>("PalabraCancelar")->click();
    });
}

} // namespace
} // namespace paquetetest
