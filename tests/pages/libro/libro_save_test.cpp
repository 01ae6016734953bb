// Saving a flip book as a project and opening it again.

#include "libro_fixture.h"
#include "pages/libro/libro_save.h"
#include "project/project_opener.h"
#include "support/archive_listing.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace libro = pages::libro;

namespace {

// Saves a flip book as a project archive, then checks the names of the archive's entries and,
// after opening it again, the contents of the editor. save() scripts the file dialog and returns
// the archive's path, mediaEntries() lists what the book added to it, and records() turns the four
// grids into comparable rows. Opening a project can put another editor in m_editor, so the tests
// check that pointer and fetch grids and fields anew afterwards.
class LibroSaveTest : public librotest::LibroFixture
{
protected:
    // The file answer must be queued before saving, since the save asks for its path. No result is
    // checked here: a failed save shows up in the archive's entries.
    QString save(const QString &name = "book.plx")
    {
        const QString path = m_outside.path() + "/" + name;
        scriptedDialogs().answerFile(path, "Gravar");
        libro::SaveProjectMedia(*m_editor, QStringLiteral("S"));
        return path;
    }
    QStringList mediaEntries(const QString &project)
    {
        // The settings and the statement are in the archive even for an empty book, so they are
        // dropped; the order of the other entries is kept for the callers.
        QStringList names = archiveEntries(project);
        names.removeAll("parametros.cfg");
        names.removeAll("enunciado.rtf");
        return names;
    }
    // Cells are compared trimmed: the project file keeps no blank at a
    // cell's end (the page list's empty picture names end with one).
    // A path as the name of its file without the prefix of its slot, which
    // opening adds.
    static QString archivedName(const QString &cell)
    {
        // The pattern is tied to the start, so one prefix goes and no more: mp32_mp31_song.mp3
        // becomes mp31_song.mp3.
        static const QRegularExpression prefix("^(Ima[1-6]_|backPage_|mp3[0-9]+_|ogg[0-9]+_|mp4_|ogv_)");
        if (!QFileInfo(cell).isAbsolute())
            return cell;
        // The folder is dropped as well, because an opened project keeps its files elsewhere than
        // the author did.
        return QFileInfo(cell).fileName().remove(prefix);
    }
    QList<QStringList> records()
    {
        QList<QStringList> rows;
        // The grids follow one another with PageCount rows each, so a difference at index
        // PageCount + 2 lies in the data grid, page 3.
        for (formkit::StringGrid *grid : {grids().list, grids().data, grids().alts, grids().links})
            for (int r = 0; r < libro::PageCount; ++r) {
                QStringList cells;
                for (int c = 0; c < grid->colCount(); ++c)
                    cells << archivedName(grid->cell(c, r)).trimmed();
                rows << cells;
            }
        return rows;
    }
};

TEST_F(LibroSaveTest, EveryFileGetsTheArchiveNameOfItsSlot)
{
    struct Case
    {
        int column;
        const char *file;
        const char *archived;
    };
    // A slot adds its prefix unless the name already starts with that same prefix. Ima6_sea.png
    // keeps its name in picture slot 6, and mp31_song.mp3 in sound slot 1, but in slot 2 the
    // latter becomes mp32_mp31_song.mp3.
    const Case cases[] = {
        {libro::col::Text, "3.rtf", "#fileLibro#3.rtf"},
        {libro::col::Picture(2), "sea.png", "#fileLibro#Ima2_sea.png"},
        {libro::col::Picture(6), "Ima6_sea.png", "#fileLibro#Ima6_sea.png"},
        {libro::col::Background, "paper.png", "#fileLibro#backPage_paper.png"},
        {libro::col::Mp3(1), "mp31_song.mp3", "#fileLibro#mp31_song.mp3"},
        {libro::col::Mp3(2), "mp31_song.mp3", "#fileLibro#mp32_mp31_song.mp3"},
        {libro::col::Ogg(12), "song.ogg", "#fileLibro#ogg12_song.ogg"},
        {libro::col::Mp4, "film.mp4", "#fileLibro#mp4_film.mp4"},
        {libro::col::Ogv, "film.ogv", "#fileLibro#ogv_film.ogv"},
    };
    int row = 0;
    for (const Case &c : cases) {
        // Each file gets a folder named after its row, because two cases share the name
        // mp31_song.mp3 and would otherwise be one file on disk.
        data().setCell(c.column, row, file(QString("row%1/%2").arg(row).arg(c.file), c.file));
        data().setCell(libro::col::Blank, row, "0");
        row += 3; // with gaps between the pages
    }
    const std::pair<const char *, const char *> book[] = {{"FondoPaxina", "#fileLibro#backBody_b.png"},
                                                          {"WLFondo", "#fileLibro#backE_l.png"},
                                                          {"WRFondo", "#fileLibro#backD_r.png"},
                                                          {"FondoPortada", "#fileLibro#FP_c.png"},
                                                          {"ImaPortada", "#fileLibro#IP_i.png"}};
    // The source name is what follows the first underscore of the expected entry:
    // #fileLibro#backBody_b.png is made from b.png, so the save has to supply the prefix itself.
    for (const auto &[field, archived] : book)
        part<QLineEdit>(field)->setText(file(QString(archived).mid(QString(archived).indexOf('_') + 1), field));
    // The lists are compared in order: the pages' files by rising row, then the book's own
    // pictures.
    QStringList expected;
    for (const Case &c : cases)
        expected << c.archived;
    for (const auto &[field, archived] : book)
        expected << archived;
    EXPECT_EQ(mediaEntries(save()), expected);
}

TEST_F(LibroSaveTest, AnEmptyBookSavesItsCommentAndSettingsOnly)
{
    EXPECT_EQ(archiveEntries(save()), (QStringList{"parametros.cfg", "enunciado.rtf"}));
}

// Two different files of one name in one kind of slot are both kept, and
// each page finds its own after opening.
TEST_F(LibroSaveTest, TwoFilesOfOneNameInOneSlotStayTwoFiles)
{
    data().setCell(libro::col::Picture(1), 0, picture("one/photo.png", 10, 10, Qt::red));
    data().setCell(libro::col::Picture(1), 1, picture("two/photo.png", 10, 10, Qt::blue));
    // Row 2 uses the same file as row 0, so three cells must give two entries, and after opening
    // both rows must share one path.
    data().setCell(libro::col::Picture(1), 2, picture("one/photo.png", 10, 10, Qt::red));
    const QString project = save();
    EXPECT_EQ(mediaEntries(project).size(), 2);
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(QImage(data().cell(libro::col::Picture(1), 0)).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(QImage(data().cell(libro::col::Picture(1), 1)).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(data().cell(libro::col::Picture(1), 2), data().cell(libro::col::Picture(1), 0));
}

// A book filled through the dialog is saved, opened and saved again: the same
// archive names, records, page texts and media.
TEST_F(LibroSaveTest, SaveReopenSaveKeepsNamesRecordsAndTexts)
{
    // These signs go into the page text, the embed code, the picture's description, the title and
    // the contents, so one lost or changed on the way shows up in a comparison.
    const QString signs = "#@}{%\"'\\<>&|~";
    runDialog(2, [&](pages::TPonLibroW &dialog) {
        dialog.find<QCheckBox>("PaxinaB")->setChecked(false);
        typeText(dialog, "Page three " + signs);
        dialog.PickPicture(1, picture("sea.png", 300, 200));
        dialog.find<QPlainTextEdit>("Memo1")->setPlainText("<p>" + signs + "</p>\nline two");
        dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText(signs);
        dialog.find<QLineEdit>("liga1")->setText("http://example.org/a#b@c}d");
        dialog.find<QLineEdit>("mp3Text1")->setText(file("wave.mp3", "ID3"));
        return true;
    });
    part<QLineEdit>("Tit_paxinas")->setText("A book " + signs);
    part<QSpinBox>("RemataEn")->setValue(12);
    editor().TablaIndice()->setCell(0, 0, "3");
    editor().TablaIndice()->setCell(1, 0, "Chapter " + signs);
    // Read before saving, because after opening the same cell names a different copy of the text.
    const QByteArray rtf = readAll(data().cell(0, 2));
    // Taken after the dialog has stored the page but before the save. The links are among these
    // records, so the address must already be encoded here: a#b@c}d is kept as a%23b%40c%7Dd.
    const QList<QStringList> before = records();

    const QString first = save("first.plx");
    project::OpenProject(first);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(readAll(data().cell(0, 2)), rtf);
    EXPECT_EQ(grids().links->cell(0, 2), "http://example.org/a%23b%40c%7Dd");
    EXPECT_EQ(part<QLineEdit>("Tit_paxinas")->text(), "A book " + signs);
    EXPECT_EQ(editor().TablaIndice()->cell(1, 0), "Chapter " + signs);
    EXPECT_EQ(part<QSpinBox>("RemataEn")->value(), 12);
    EXPECT_EQ(data().cell(libro::col::Embed, 2), "<p>" + signs + "</p>\nline two");

    // The files now carry the prefixes that opening gave them. Equal entries prove that a second
    // save does not add them again, as in Ima1_Ima1_sea.png.
    const QString second = save("second.plx");
    EXPECT_EQ(archiveEntries(second), archiveEntries(first));
    EXPECT_EQ(mediaEntries(first),
              (QStringList{"#fileLibro#3.rtf", "#fileLibro#Ima1_sea.png", "#fileLibro#mp31_wave.mp3"}));
}

} // namespace
