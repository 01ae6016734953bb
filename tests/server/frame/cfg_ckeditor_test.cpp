// The rich-text toolbar dialog on an editor's toolbar grid, and the toolbar
// the pages build from that grid.
#include "../comentarios/server_page_fixture.h"
#include "server/frame/cfg_ckeditor.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

// Works on the editor's own toolbar grid, a single column of cells: row 0 holds the editor height,
// rows 1 to 50 one button flag each. The dialog loads that grid and writes it back on accept,
// while CkToolbar and CkToolbarConfig read it directly, so a test can also set cells without any
// dialog.
class ToolbarDialogTest : public servertest::ServerPageFixture
{
protected:
    // Looked up by name at each call, so the editor must exist first: every test starts with
    // newActivity.
    formkit::StringGrid &grid() { return *field<formkit::StringGrid>("CKEditorTabla"); }
    // Copies the cells out as text, so a snapshot taken before the dialog acts can be compared
    // afterwards.
    QStringList rows()
    {
        QStringList cells;
        for (int row = 0; row < grid().rowCount(); ++row)
            cells << grid().cell(0, row);
        return cells;
    }
    static QCheckBox *box(server::TcfgCKEditorW &dialog, const char *name)
    {
        return dialog.find<QCheckBox>(QString::fromLatin1(name));
    }
};

TEST_F(ToolbarDialogTest, ANewEditorsToolbarShowsEveryButtonAndAcceptWritesItBack)
{
    newActivity("FORMULARIO");
    ASSERT_EQ(grid().rowCount(), 51);
    // The height, then fifty flags: 51 cells, matching the row count.
    const QStringList fresh = QStringList{QStringLiteral("100")} + QStringList(50, QStringLiteral("1"));
    EXPECT_EQ(rows(), fresh);
    server::TcfgCKEditorW dialog(*m_editor, grid());
    dialog.LoadFromGrid();
    EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->value(), 100);
    for (const server::CkButton &button : server::CkToolbarButtons())
        EXPECT_TRUE(box(dialog, button.check)->isChecked()) << button.check;
    // Nothing was changed since the load, so accepting must reproduce each cell's exact text.
    dialog.PalabraAceptarClick();
    EXPECT_EQ(rows(), fresh);
    EXPECT_EQ(server::CkToolbar(grid()).size(), server::CkGroupCount);
}

TEST_F(ToolbarDialogTest, AGroupBoxSetsItsButtonsAndThePageLeavesOutAnEmptyGroup)
{
    newActivity("FORMULARIO");
    {
        // The dialog lives only in this block; the checks after it see what reached the grid.
        server::TcfgCKEditorW dialog(*m_editor, grid());
        dialog.LoadFromGrid();
        box(dialog, "haiClipboard")->setChecked(false);
        for (const char *name : {"Cut", "CopyC", "PasteC", "PasteText", "PasteFromWord", "UndoC",
                                 "RedoC"})
            EXPECT_FALSE(box(dialog, name)->isChecked()) << name;
        EXPECT_TRUE(box(dialog, "Preview")->isChecked());
        dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->setValue(250);
        dialog.PalabraAceptarClick();
    }
    EXPECT_EQ(grid().cell(0, 0), QStringLiteral("250"));
    // Rows 1 and 2 are Preview and Print; the seven clipboard buttons follow in rows 3 to 9.
    for (int row = 1; row <= 50; ++row)
        EXPECT_EQ(grid().cell(0, row), row >= 3 && row <= 9 ? QStringLiteral("0") : QStringLiteral("1"))
            << row;
    const auto toolbar = server::CkToolbar(grid());
    // With the clipboard group dropped, the later groups move up one, which puts editing at index
    // 1.
    ASSERT_EQ(toolbar.size(), server::CkGroupCount - 1);
    EXPECT_EQ(toolbar[1].name, QStringLiteral("editing"));
    // The separators the table marks stand before their items.
    EXPECT_EQ(toolbar[1].items, (QStringList{"Find", "Replace", "SelectAll", "-", "Scayt"}));
    // Undo alone in its group keeps its separator.
    grid().setCell(0, 8, QStringLiteral("1"));
    // Row 8 is the sixth clipboard row, Undo; its group is back at index 1, ahead of editing.
    EXPECT_EQ(server::CkToolbar(grid())[1].items, (QStringList{"-", "Undo"}));
    EXPECT_TRUE(server::CkToolbarConfig(grid()).startsWith(QStringLiteral(
        "toolbar: [{name: \"document\", items: [\"Preview\", \"Print\"]}, "
        "{name: \"clipboard\", items: [\"-\", \"Undo\"]}, ")));
    EXPECT_TRUE(server::CkToolbarConfig(grid()).contains(QStringLiteral(
        "toolbarGroups: [{name: \"document\"}, {name: \"clipboard\"}, {name: \"editing\"}, ")));
}

TEST_F(ToolbarDialogTest, TheGridIsReadAsTheDialogAndThePagesReadIt)
{
    newActivity("FORMULARIO");
    const struct
    {
        const char *what;
        const char *height;
        const char *buttons; // the value of every button row
        // A height of 9000 falls back to 100 instead of stopping at the box's maximum, which is at
        // least the 250 accepted above.
        int shownHeight;
        // Differs from pageGroups for an empty cell: the dialog takes it as on, the pages as off.
        bool boxChecked;
        int pageGroups;
    } cases[] = {
        {"every button hidden", "100", "0", 100, false, 0},
        {"an empty row: a checked box, a hidden button", "80", "", 80, true, 0},
        {"a height that is no number", "tall", "1", 100, true, server::CkGroupCount},
        {"a height beyond the box", "9000", "1", 100, true, server::CkGroupCount},
    };
    for (const auto &c : cases) {
        grid().setCell(0, 0, QString::fromLatin1(c.height));
        // All 51 rows are rewritten for each case, so nothing carries over from the one before.
        for (int row = 1; row <= 50; ++row)
            grid().setCell(0, row, QString::fromLatin1(c.buttons));
        EXPECT_EQ(server::CkToolbar(grid()).size(), c.pageGroups) << c.what;
        server::TcfgCKEditorW dialog(*m_editor, grid());
        dialog.LoadFromGrid();
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->value(), c.shownHeight)
            << c.what;
        EXPECT_EQ(box(dialog, "anchor")->isChecked(), c.boxChecked) << c.what;
        // A group's box shows whether all of its buttons are on.
        EXPECT_EQ(box(dialog, "haiLinks")->isChecked(), c.boxChecked) << c.what;
        // Cancel leaves the grid as it was.
        const QStringList before = rows();
        // Flipped, not set to a fixed state, so that there is a pending change to discard in every
        // case.
        box(dialog, "Link")->setChecked(!box(dialog, "Link")->isChecked());
        dialog.PalabraCancelarClick();
        EXPECT_EQ(rows(), before) << c.what;
    }
    // A group box unchecked and checked again checks all of its buttons.
    server::TcfgCKEditorW dialog(*m_editor, grid());
    // The dialog already exists here, but it reads the cells only at LoadFromGrid, so these zeros
    // are what it shows.
    for (int row = 1; row <= 50; ++row)
        grid().setCell(0, row, QStringLiteral("0"));
    dialog.LoadFromGrid();
    box(dialog, "haiTools")->setChecked(false);
    box(dialog, "haiTools")->setChecked(true);
    EXPECT_TRUE(box(dialog, "Maximize")->isChecked() && box(dialog, "ShowBlocks")->isChecked());
    EXPECT_FALSE(box(dialog, "Link")->isChecked());
    dialog.PalabraAceptarClick();
    // Rows 46 and 47 are the tools group; row 48 lies past it and stays 0, giving 110.
    EXPECT_EQ(grid().cell(0, 46) + grid().cell(0, 47) + grid().cell(0, 48), QStringLiteral("110"));
}

} // namespace
