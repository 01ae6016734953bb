// The table editor, its cell dialog and its project: what the dialog writes
// for each kind, the one media record of a picture or sound cell, the cells
// the dialog refuses, the preview's clicks, hover and shrinking, the saved
// flag, and a save and reopen that gives every hidden grid back.
#include "formkit/component_values.h"
#include "pagekit/page_frame.h"
#include "project/project_opener.h"
#include "tablas_fixture.h"

#include <QLabel>

using tablastest::Cell;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace tablas = activities::tablas;

namespace {

// Most tests write through the cell dialog, opened by a click on the preview, and then read the
// hidden grids where the table is kept. The helpers here take snapshots of those grids and look at
// the drawn preview.
class TablasEditorTest : public tablastest::TablasFixture
{
protected:
    // Every cell of the cell grids and of Media, to compare before and after.
    QStringList everyCell()
    {
        // Flattened grid by grid and row by row, so two snapshots are equal only when every cell
        // is the same and in the same place. Refused and cancelled edits are checked this way.
        QStringList cells;
        for (const char *name : {"Tipos", "Valores", "Oculta", "Alternativas1", "Alternativas2",
                                 "Alternativas3", "Media"}) {
            const formkit::StringGrid *g = part<formkit::StringGrid>(name);
            for (int row = 0; row < g->rowCount(); ++row)
                for (int column = 0; column < g->colCount(); ++column)
                    cells << g->cell(column, row);
        }
        return cells;
    }
    QStringList mediaRow(int k)
    {
        // A record holds the cell's column and row, the path, the OGG path, the width, the label
        // and an extra value: the description for a picture, the icon flag for a sound. The loop
        // includes the MediaExtra column.
        QStringList cells;
        for (int column = 0; column <= tablas::MediaExtra; ++column)
            cells << grid("Media", column, k);
        return cells;
    }
    // Whether a pixel of the preview's rectangle has about that colour
    // (letters are drawn with soft edges).
    bool previewHas(const QRect &area, QColor colour)
    {
        // The image is fetched at each call, so the answer is about the preview as last drawn.
        const QImage image = part<formkit::ImageView>("base")->image();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel(image.pixel(x, y));
                // The differences of the three channels are added and must stay below 60. Against
                // pure red, (255, 40, 10) differs by 50 and matches, while (255, 40, 30) differs
                // by 70 and does not.
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue()) < 60)
                    return true;
            }
        return false;
    }
};

TEST_F(TablasEditorTest, TheDialogWritesEachKindOfCell)
{
    const QString pic = picture("photo.png", 40, 30);
    const QString mp3 = file("song.mp3", "mp3");
    const QString ogg = file("song.ogg", "ogg");
    struct Case
    {
        Cell cell;
        QStringList expected; // Tipos, Valores, Oculta, Alternativas1..3
    };
    // The first expected string is the stored kind: 0 and 1 are texts compared with and without
    // letter case, 2 a check box, 3 a list, 5 a picture and 6 a sound. A check box stores its tick
    // as "1" or "0", and a sound the names of its files separated by a space.
    const Case cases[] = {
        // An untouched dialog makes a shown text compared with letter case.
        {{}, {"0", "", "0", "", "", ""}},
        {{.value = "  Paris ", .alternatives = {" paris", "PARIS  ", ""}, .caseFree = true, .hidden = true},
         {"1", "Paris", "1", "paris", "PARIS", ""}},
        {{.value = "Ñandú \"<&\\", .hidden = true}, {"0", "Ñandú \"<&\\", "1", "", "", ""}},
        {{.kind = Cell::Check, .hidden = true, .ticked = true}, {"2", "1", "1", "", "", ""}},
        {{.kind = Cell::Check, .hidden = true}, {"2", "0", "1", "", "", ""}},
        {{.kind = Cell::List, .value = "red", .alternatives = {"blue", "red"}, .hidden = true},
         {"3", "red", "1", "blue", "red", ""}},
        // Pictures and sounds are never hidden.
        {{.kind = Cell::Picture, .hidden = true, .picture = pic}, {"5", "photo.png", "0", "", "", ""}},
        {{.kind = Cell::Sound, .mp3 = mp3, .ogg = ogg}, {"6", "song.mp3 song.ogg", "0", "", "", ""}},
        {{.kind = Cell::Sound, .ogg = ogg}, {"6", "song.ogg", "0", "", "", ""}},
    };
    int column = 0;
    for (const Case &c : cases) {
        // The cases fill the table from left to right, four to a row: case 5 lands in column 1 of
        // row 1. Nine cases end in row 2, so row 3 is still untouched for the check after the
        // loop.
        const int row = column / 4;
        writeCell(column % 4, row, c.cell);
        QStringList written;
        for (const char *name : {"Tipos", "Valores", "Oculta", "Alternativas1", "Alternativas2",
                                 "Alternativas3"})
            written << grid(name, column % 4, row);
        EXPECT_EQ(written, c.expected) << column;
        ++column;
    }
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    // A text turned into a check box keeps its alternatives, and the dialog
    // shows it as a check box again.
    writeCell(0, 3, {.value = "one", .alternatives = {"uno"}});
    writeCell(0, 3, {.kind = Cell::Check, .ticked = true});
    EXPECT_EQ(grid("Alternativas1", 0, 3), "uno");
    // The preview's cells are 90 by 30 pixels in this table, so the point is the middle of column
    // 0, row 3. The dialog's choice is number 1 for a check box although the grid stores kind 2;
    // the two numberings must not be mixed.
    clickPreview(45, 3 * 30 + 15, [](activities::TPonTablasW &dialog) {
        EXPECT_EQ(dialog.find<formkit::RadioGroup>("ContidoCelda")->itemIndex(), 1);
        EXPECT_TRUE(dialog.find<QCheckBox>("CheckBox1")->isChecked());
        EXPECT_TRUE(dialog.find<QWidget>("GMarcar")->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.find<QWidget>("GTexto")->isVisibleTo(&dialog));
        dialog.PalabraCancelarClick();
    });
}

TEST_F(TablasEditorTest, APictureOrSoundCellKeepsOneMediaRecord)
{
    const QString first = picture("first.png", 40, 30);
    const QString second = picture("second.png", 40, 30);
    const QString mp3 = file("a.mp3", "mp3");
    // The line break in the description is there to be dropped: "two\nlines" is stored as
    // "twolines".
    writeCell(1, 1, {.kind = Cell::Picture, .picture = first, .label = "Label", .alt = "two\nlines", .width = 120});
    writeCell(2, 1, {.kind = Cell::Sound, .mp3 = mp3, .label = "Play", .width = 90, .icon = true});
    writeCell(1, 2, {.kind = Cell::Picture, .picture = first});
    // Leaves out column 2, the path, which lies in a temporary folder; its file name is checked by
    // itself in the next line.
    EXPECT_EQ(mediaRow(0).mid(0, 2) + mediaRow(0).mid(3), (QStringList{"1", "1", "", "120", "Label", "twolines"}));
    EXPECT_EQ(QFileInfo(grid("Media", tablas::MediaPath, 0)).fileName(), "first.png");
    EXPECT_EQ(mediaRow(1).mid(0, 2) + mediaRow(1).mid(3), (QStringList{"2", "1", "", "90", "Play", "1"}));

    // Edited again: the same record, with the second picture.
    writeCell(1, 1, {.kind = Cell::Picture, .picture = second, .width = 120});
    EXPECT_EQ(QFileInfo(grid("Media", tablas::MediaPath, 0)).fileName(), "second.png");
    // Row 3 is the first free one after the three records. Had the second edit added a record
    // instead of replacing its own, it would show up here.
    EXPECT_EQ(grid("Media", 0, 3), "");

    // Turned into a text, the cell's record goes and the records below move up.
    writeCell(1, 1, {.value = "text"});
    // The record of cell (1, 1) was in row 0. With it gone, (2, 1) moves from row 1 to 0 and (1,
    // 2) from row 2 to 1, which leaves row 2 blank and no gap between records.
    EXPECT_EQ(mediaRow(0).mid(0, 2), (QStringList{"2", "1"}));
    EXPECT_EQ(mediaRow(1).mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(grid("Media", 0, 2), "");
    EXPECT_EQ(tablas::MediaRowOf(*m_editor, 1, 1), -1);
}

TEST_F(TablasEditorTest, CellsThatCouldNeverBeAnsweredOrStoredAreRefused)
{
    struct Case
    {
        Cell cell;
        // The name of the expected error text, looked up through shell::UiText.
        const char *refusal; // nullptr: accepted
    };
    // A hidden cell needs an answer to compare with: blanks count as none, and a list needs its
    // right value even when it has alternatives. An empty shown cell asks nothing, and an unticked
    // check box is itself an answer.
    const Case cases[] = {
        {{.value = "   ", .hidden = true}, "MTablaOculta"},
        {{.kind = Cell::List, .alternatives = {"a", "b"}, .hidden = true}, "MTablaOculta"},
        {{.value = ""}, nullptr},
        {{.kind = Cell::Check, .hidden = true}, nullptr},
    };
    for (const Case &c : cases) {
        const QStringList before = everyCell();
        scriptedDialogs().clearAsked();
        std::optional<int> result;
        clickPreview(45, 15, [&](activities::TPonTablasW &dialog) {
            fill(dialog, c.cell);
            // Empty while the dialog has not closed itself, which is how a refusal shows. The
            // dialog must then be cancelled by hand so that the modal run can end, and cancelling
            // must leave the grids as they were.
            result = dialog.closeResult();
            if (!result)
                dialog.PalabraCancelarClick();
        });
        if (c.refusal) {
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(c.refusal)});
            EXPECT_FALSE(result) << "the dialog stays open";
            EXPECT_EQ(everyCell(), before);
        } else {
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
            EXPECT_EQ(result, QDialog::Accepted);
        }
    }

    // Every media row taken (rows a smaller table left behind count): a new
    // picture cell is refused, one that has its record is edited.
    setSize(4, 5);
    auto *media = part<formkit::StringGrid>("Media");
    // Record k is given column k % 10 and row 4 + k / 10, so no two records name the same cell.
    // Record 3 belongs to cell (3, 4), inside the table of 4 columns and 5 rows, and none belongs
    // to (2, 2).
    for (int k = 0; k < tablas::MediaRows; ++k) {
        media->setCell(0, k, QString::number(k % 10));
        media->setCell(1, k, QString::number(4 + k / 10));
    }
    // Set directly in the grid, without the dialog, so that the cell is already a picture whose
    // record is the one made in the loop.
    part<formkit::StringGrid>("Tipos")->setCell(3, 4, tablas::PictureKind);
    const QStringList before = everyCell();
    scriptedDialogs().clearAsked();
    writeCell(2, 2, {.kind = Cell::Picture});
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("MTablaMedia")});
    EXPECT_EQ(everyCell(), before);
    scriptedDialogs().clearAsked();
    writeCell(3, 4, {.kind = Cell::Picture, .label = "kept"});
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    // The label lands in record 3, the cell's own, so a full Media grid does not stop an edit that
    // needs no new row.
    EXPECT_EQ(grid("Media", tablas::MediaLabel, 3), "kept");
}

TEST_F(TablasEditorTest, CancelWritesNothing)
{
    writeCell(0, 0, {.value = "kept", .alternatives = {"also"}, .hidden = true});
    const QStringList before = everyCell();
    // Has to come after the first writeCell, since an accepted cell marks the project unsaved.
    shell::ProjectSaved = 1;
    clickPreview(10, 10, [](activities::TPonTablasW &dialog) {
        dialog.find<formkit::RadioGroup>("ContidoCelda")->setItemIndex(3);
        // The handler is called by hand after the choice is set, so the dialog has really switched
        // to another kind before it is cancelled.
        dialog.ContidoCeldaClick();
        dialog.find<QLineEdit>("TextoBo")->setText("changed");
        dialog.PalabraCancelarClick();
    });
    EXPECT_EQ(everyCell(), before);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(TablasEditorTest, ThePreviewOpensTheCellUnderThePointer)
{
    struct Case
    {
        int x, y;
        int column, row; // -1: no dialog
    };
    // On an edge the cell right of it or below it is the one.
    const Case cases[] = {{90, 15, 1, 0}, {89, 15, 0, 0}, {45, 30, 0, 1}, {360, 120, 3, 3},
                          {361, 15, -1, -1}, {45, 121, -1, -1}, {900, 300, -1, -1}};
    // Four columns of 90 and four rows of 30 cover 360 by 120 pixels. So x = 89 is still column 0
    // and x = 90 already column 1. The outer edge itself, (360, 120), counts as the last cell, and
    // one pixel further is outside.
    for (const Case &c : cases) {
        scriptedDialogs().clearAsked();
        if (c.column < 0) {
            editor().baseMouseDown(c.x, c.y);
            EXPECT_EQ(scriptedDialogs().texts(Ask::Modal), QStringList{}) << c.x << "," << c.y;
            continue;
        }
        QString opened;
        clickPreview(c.x, c.y, [&](activities::TPonTablasW &dialog) {
            // Both labels count from zero, as the grids do, so they can be compared with the
            // case's numbers directly.
            opened = dialog.find<QLabel>("Col")->text() + "," + dialog.find<QLabel>("Fil")->text();
            dialog.PalabraCancelarClick();
        });
        EXPECT_EQ(opened, QStringLiteral("%1,%2").arg(c.column).arg(c.row)) << c.x << "," << c.y;
        // The click alone must set the hovered cell, because no mouse move is sent before it.
        EXPECT_EQ(std::pair(editor().HoverColumn, editor().HoverRow), std::pair(c.column, c.row));
    }
}

TEST_F(TablasEditorTest, ThePreviewShowsValuesHiddenCellsAndTheHoveredCell)
{
    writeCell(1, 1, {.value = "answer", .hidden = true});
    writeCell(2, 1, {.value = "shown"});
    editor().DrawTablePreview();
    // The red "X" marks the hidden cell only.
    EXPECT_TRUE(previewHas(QRect(90 + 2, 30 + 14, 20, 14), Qt::red));
    EXPECT_FALSE(previewHas(QRect(180 + 2, 30 + 14, 20, 14), Qt::red));
    // The colour is read from the editor's own setting, so the check does not depend on a
    // particular default.
    const QColor selection(pagekit::ButtonColor(*m_editor, "SeleccionMostra"));
    // This patch lies inside cell (1, 1), which starts at (90, 30), and to the right of the area
    // searched for the "X", so only the cell's background decides the result.
    EXPECT_FALSE(previewHas(QRect(90 + 60, 30 + 20, 20, 6), selection));
    editor().baseMouseMove(150, 50);
    EXPECT_TRUE(previewHas(QRect(90 + 60, 30 + 20, 20, 6), selection));
    // A point outside the table has to clear the highlight, not leave it on the last cell.
    editor().baseMouseMove(600, 300);
    EXPECT_FALSE(previewHas(QRect(90 + 60, 30 + 20, 20, 6), selection));
}

TEST_F(TablasEditorTest, ShrinkingEmptiesFourGridsOutsideTheTable)
{
    const QString pic = picture("p.png", 20, 20);
    writeCell(3, 3, {.value = "v", .alternatives = {"a1", "a2", "a3"}, .hidden = true});
    writeCell(3, 2, {.kind = Cell::Picture, .picture = pic});
    setSize(2, 2);
    editor().DrawTablePreview();
    // Only these four grids are emptied outside the smaller table. The second and third
    // alternatives and the media record stay behind, as the checks after this loop pin down, so
    // code that reads them must not take their presence as proof of a live cell.
    for (const char *name : {"Tipos", "Valores", "Oculta", "Alternativas1"})
        EXPECT_EQ(grid(name, 3, 3), "") << name;
    EXPECT_EQ(grid("Tipos", 3, 2), "");
    EXPECT_EQ(grid("Alternativas2", 3, 3), "a2");
    EXPECT_EQ(grid("Alternativas3", 3, 3), "a3");
    EXPECT_EQ(grid("Media", 0, 0), "3");
    setSize(4, 4);
    editor().DrawTablePreview();
    scriptedDialogs().clearAsked();
    // After growing back to four by four, the cell must open as an empty text: the old value was
    // really removed, not just out of sight.
    clickPreview(3 * 90 + 45, 3 * 30 + 15, [](activities::TPonTablasW &dialog) {
        EXPECT_EQ(dialog.find<QLineEdit>("TextoBo")->text(), "");
        dialog.PalabraCancelarClick();
    });
}

// Showing the editor and moving over the preview change nothing of the
// author's; a cell accepted in the dialog does.
TEST_F(TablasEditorTest, OnlyTheAuthorsChangesMarkTheProjectUnsaved)
{
    // 1 stands for saved and 0 for unsaved. It is set by hand because building the fixture may
    // have changed it.
    shell::ProjectSaved = 1;
    editor().FormShow();
    editor().baseMouseMove(100, 40);
    editor().DrawTablePreview();
    EXPECT_EQ(shell::ProjectSaved, 1);
    writeCell(0, 1, {.value = "x"});
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(TablasEditorTest, SaveAndReopenGiveEveryGridAndMediaBack)
{
    const QString pic = picture("pic #1.png", 60, 40);
    const QString mp3 = file("tune.mp3", "mp3 bytes");
    const QString ogg = file("tune.ogg", "ogg bytes");
    const QString button = picture("button.png", 30, 30, Qt::red);
    setSize(5, 3);
    // Punctuation, quotes, a backslash, markup signs and accented letters are spread over the
    // cells, so a saved format that uses any of them as a separator without escaping it would come
    // back changed.
    writeCell(0, 0, {.value = "{corner} #1 @ % ~ |"});
    writeCell(1, 0, {.value = "a\"b'c\\d<e&f", .alternatives = {"x", "", "z"}, .caseFree = true, .hidden = true});
    writeCell(2, 1, {.kind = Cell::List, .value = "Ñandú", .alternatives = {"emu"}, .hidden = true});
    writeCell(3, 1, {.kind = Cell::Picture, .picture = pic, .label = "A label", .alt = "Alt"});
    writeCell(4, 2, {.kind = Cell::Sound, .mp3 = mp3, .ogg = ogg, .icon = true});
    writeCell(4, 1, {.kind = Cell::Check, .hidden = true, .ticked = true});
    // The answer must be queued before the click, which asks for the file at once. The same holds
    // for the project's name before saving.
    scriptedDialogs().answerFile(button, "AbreJPG");
    editor().Alter1EscolleClick();
    setText("felicitacionAudioMP3", file("well.mp3", "well"));

    const QString saved = m_outside.path() + "/table.plx";
    scriptedDialogs().answerFile(saved, "Gravar");
    tablas::SaveProjectMedia(*m_editor, QString());
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    QStringList names = testsupport::archiveEntries(saved);
    // Keeps the statement and the entries that begin with "#", which are the media; any other
    // entries of the archive are not part of this comparison.
    names.removeIf([](const QString &name) { return !name.startsWith('#') && name != "enunciado.rtf"; });
    // In the archive "pic #1.png" is called "pic__1.png": the space and the "#" each become an
    // underscore. The order counts too: the congratulation sound first, then the media record by
    // record with the MP3 before the OGG, and the button's picture last.
    EXPECT_EQ(names, (QStringList{"enunciado.rtf", "#tablaSon#well.mp3", "#tablaMedia#pic__1.png",
                                  "#tablaMedia#tune.mp3", "#tablaMedia#tune.ogg",
                                  "#tablaMedia#button.png"}));

    // Called before the snapshot because it is called again after reopening; both sides are then
    // compared in the same state.
    editor().FormShow();
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    project::OpenProject(saved);
    ASSERT_TRUE(m_editor);
    editor().FormShow();
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        const QString value = formkit::storedValue(component);
        // These components hold file paths, which change when the project is opened from its
        // archive, so they cannot equal the old values. The media paths and the button's picture
        // are checked further down by file name and existence.
        if (component.name == "Media" || component.name.contains("Audio") ||
            component.name == "botonSonsArquivo")
            continue;
        EXPECT_EQ(value, before.value(component.name)) << qPrintable(component.name);
    }
    // Media point into the reopened project, under their own names.
    for (const auto &[column, row, name] :
         {std::tuple{tablas::MediaPath, 0, "pic__1.png"}, std::tuple{tablas::MediaPath, 1, "tune.mp3"},
          std::tuple{tablas::MediaOgg, 1, "tune.ogg"}}) {
        const QString path = grid("Media", column, row);
        EXPECT_EQ(QFileInfo(path).fileName(), name);
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    }
    // Width, label and icon flag of the sound. The cell was written without a width or a label,
    // and comes back with 200 and an empty text.
    EXPECT_EQ(mediaRow(1).mid(4), (QStringList{"200", "", "1"}));
    EXPECT_TRUE(QFileInfo::exists(text("botonSonsArquivo")));
    EXPECT_EQ(QFileInfo(text("botonSonsArquivo")).fileName(), "button.png");
    EXPECT_FALSE(part<formkit::ImageView>("imageBotonSons")->image().isNull());
}

} // namespace
