/*
 * Lets the user choose the CKEditor toolbar buttons and editor height, and turns the choice into
 * configuration text. The choice lives in column 0 of a string grid: row 0 holds the height and
 * row b + 1 a "1" or "0" for button b of the table below. A button's place in that table is
 * therefore also its address in the grid, and reordering the table would change what a filled grid
 * means. The dialog starts with everything ticked, is adjusted from the grid before it runs, and
 * writes back only when accepted.
 */
#include "cfg_ckeditor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/editor_fields.h"
#include "shell/dialog_drag.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace server {

namespace {

using formkit::Kind;

// A group's position is its number: the button table, the dialog's rows of groups and the
// two-column test for group 5 all refer to it, so moving an entry means changing those too.
const std::array<CkGroup, CkGroupCount> groups = {{
    {"Document", "haiDocument", "document", "CkDocument"},
    {"Clipboard", "haiClipboard", "clipboard", "CkClipboard"},
    {"Editing", "haiEditing", "editing", "CkEditing"},
    {"Insert", "haiInsert", "insert", "CkInsert"},
    {"Basicstyle", "haiBasicstyle", "basicstyles", "CkBasicstyle"},
    {"Paragraf", "haiParagraf", "paragraph", "CkParagraf"},
    {"Styles", "haiStyles", "styles", "CkStyles"},
    {"Colors", "haiColors", "colors", "CkColors"},
    {"Tools", "haiTools", "tools", "CkTools"},
    {"Links", "haiLinks", "links", "CkLinks"},
}};

// clang-format off
const std::array<CkButton, CkButtonCount> buttons = {{
    {"Preview", 0, "Preview", false, "CkPreview"},
    {"Print", 0, "Print", false, "CkPrint"},
    {"Cut", 1, "Cut", false, "CkCut"},
    {"CopyC", 1, "Copy", false, "CkCopy"},
    {"PasteC", 1, "Paste", false, "CkPaste"},
    {"PasteText", 1, "PasteText", false, "CkPasteText"},
    {"PasteFromWord", 1, "PasteFromWord", false, "CkPasteFromWord"},
    {"UndoC", 1, "Undo", true, "CkUndo"},
    {"RedoC", 1, "Redo", false, "CkRedo"},
    {"FindC", 2, "Find", false, "CkFind"},
    {"Replace", 2, "Replace", false, "CkReplace"},
    {"SelectAll", 2, "SelectAll", false, "CkSelectAll"},
    {"Scayt", 2, "Scayt", true, "CkScayt"},
    {"ImageC", 3, "Image", false, "CkImage"},
    {"TableC", 3, "Table", false, "CkTable"},
    {"HorizontalRule", 3, "HorizontalRule", false, "CkHorizontalRule"},
    {"Smiley", 3, "Smiley", false, "CkSmiley"},
    {"SpecialChar", 3, "SpecialChar", false, "CkSpecialChar"},
    {"PageBreak", 3, "PageBreak", false, "CkPageBreak"},
    {"Iframe", 3, "Iframe", false, "CkIframe"},
    {"BoldC", 4, "Bold", false, "CkBold"},
    {"ItalicC", 4, "Italic", false, "CkItalic"},
    {"Underline", 4, "Underline", false, "CkUnderline"},
    {"Strike", 4, "Strike", false, "CkStrike"},
    {"Subscript", 4, "Subscript", false, "CkSubscript"},
    {"Superscript", 4, "Superscript", false, "CkSuperscript"},
    {"RemoveFormat", 4, "RemoveFormat", true, "CkRemoveFormat"},
    {"NumeredList", 5, "NumberedList", false, "CkNumberedList"},
    {"BulletedList", 5, "BulletedList", false, "CkBulletedList"},
    {"Outdent", 5, "Outdent", true, "CkOutdent"},
    {"Indent", 5, "Indent", false, "CkIndent"},
    {"Blockquote", 5, "Blockquote", true, "CkBlockquote"},
    {"JustifyLeft", 5, "JustifyLeft", true, "CkJustifyLeft"},
    {"JustifyCenter", 5, "JustifyCenter", false, "CkJustifyCenter"},
    {"JustifyRight", 5, "JustifyRight", false, "CkJustifyRight"},
    {"JustifyBlock", 5, "JustifyBlock", false, "CkJustifyBlock"},
    {"BidiLtr", 5, "BidiLtr", true, "CkBidiLtr"},
    {"BidiRtl", 5, "BidiRtl", false, "CkBidiRtl"},
    {"Language", 5, "Language", false, "CkLanguage"},
    {"StylesC", 6, "Styles", false, "CkStylesList"},
    {"Format", 6, "Format", false, "CkFormat"},
    {"FontC", 6, "Font", false, "CkFont"},
    {"FontSize", 6, "FontSize", false, "CkFontSize"},
    {"TextColor", 7, "TextColor", false, "CkTextColor"},
    {"BGColor", 7, "BGColor", false, "CkBGColor"},
    {"Maximize", 8, "Maximize", false, "CkMaximize"},
    {"ShowBlocks", 8, "ShowBlocks", false, "CkShowBlocks"},
    {"Link", 9, "Link", false, "CkLink"},
    {"Unlink", 9, "Unlink", false, "CkUnlink"},
    {"anchor", 9, "Anchor", false, "CkAnchor"},
}};
// clang-format on

using server::fields::latin;

// Escapes nothing, so it suits only text without quotes or backslashes, like the table names and
// the "-" passed to it here.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

const std::array<CkGroup, CkGroupCount> &CkGroups()
{
    return groups;
}

const std::array<CkButton, CkButtonCount> &CkToolbarButtons()
{
    return buttons;
}

// The grid must already have its rows, since the loop fills those present and adds none.
void FillDefaultToolbar(formkit::StringGrid &grid)
{
    grid.setCell(0, 0, QStringLiteral("100"));
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setCell(0, row, QStringLiteral("1"));
}

QList<CkToolbarGroup> CkToolbar(const formkit::StringGrid &grid)
{
    QList<CkToolbarGroup> toolbar;
    for (int g = 0; g < CkGroupCount; ++g) {
        CkToolbarGroup group{latin(groups[g].toolbar), {}};
        for (int b = 0; b < CkButtonCount; ++b) {
            // Only an exact "1" puts a button in; an empty cell leaves it out. Undo is button 7,
            // so row 8 decides it.
            if (buttons[b].group != g || grid.cell(0, b + 1) != QLatin1String("1"))
                continue;
            // The separator belongs to the button after it and goes when that button is off. With
            // Cut, Undo and Redo on, the clipboard group reads Cut, -, Undo, Redo; without Undo it
            // reads Cut, Redo.
            if (buttons[b].separatorBefore)
                group.items << QStringLiteral("-");
            group.items << latin(buttons[b].item);
        }
        // A group with no button on is dropped whole, so a grid of zeros gives an empty list.
        if (!group.items.isEmpty())
            toolbar << group;
    }
    return toolbar;
}

// Returns two properties without enclosing braces, for use inside an object literal. With only
// Bold and Italic on, the first is toolbar: [{name: "basicstyles", items: ["Bold", "Italic"]}] and
// the second toolbarGroups: [{name: "basicstyles"}].
QString CkToolbarConfig(const formkit::StringGrid &grid)
{
    QStringList groupTexts;
    QStringList names;
    for (const CkToolbarGroup &group : CkToolbar(grid)) {
        QStringList items;
        for (const QString &item : group.items)
            items << quoted(item);
        groupTexts << QStringLiteral("{name: %1, items: [%2]}")
                          .arg(quoted(group.name), items.join(QStringLiteral(", ")));
        names << QStringLiteral("{name: %1}").arg(quoted(group.name));
    }
    return QStringLiteral("toolbar: [%1],\ntoolbarGroups: [%2]")
        .arg(groupTexts.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
}

// Text that is not a whole number from 1 to 5000 gives 100: " 250 " yields 250, while "", "0" and
// "5001" yield 100.
int CkEditorHeight(const formkit::StringGrid &grid)
{
    bool ok = false;
    const int height = grid.cell(0, 0).trimmed().toInt(&ok);
    return ok && height >= 1 && height <= 5000 ? height : 100;
}

TcfgCKEditorW::TcfgCKEditorW(formkit::Form &caller, formkit::StringGrid &grid)
    : shell::ModalForm(QStringLiteral("cfgCKEditorW"), caller.window())
    , CallerForm(caller)
    , TargetGrid(grid)
{
    if (QDialog *frame = window())
        frame->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    panel->setFrameShape(QFrame::Box);
    // Without this the panel would not paint the Window colour set in its palette below.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    panel->setPalette(palette);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->addWidget(shell::AddDragBanner(*this, QStringLiteral("Image2"), panel, 962,
                                           caller.window()));
    auto *title = new QLabel(panel);
    shell::SetTextKey(title, QStringLiteral("CkTitulo"));
    column->addWidget(title);

    // Three rows of groups, as the buttons stand on the pages' toolbar.
    const int rowsOfGroups[][4] = {{0, 1, 2, 3}, {4, 5, -1, -1}, {6, 7, 8, 9}};
    // Filled by group number. Each group must stand in the rows above, because the button loop
    // uses its layout without a check.
    std::array<QVector<QCheckBox *>, CkGroupCount> members;
    std::array<QGridLayout *, CkGroupCount> boxes{};
    std::array<QCheckBox *, CkGroupCount> groupChecks{};
    for (const auto &row : rowsOfGroups) {
        auto *line = new QHBoxLayout;
        column->addLayout(line);
        for (int g : row) {
            // The -1 entries pad the second row, which has two groups; used as an index they would
            // fall outside the tables.
            if (g < 0)
                continue;
            auto *box = add<QGroupBox>(latin(groups[g].box), Kind::GroupBox, panel);
            shell::SetTextKey(box, latin(groups[g].key));
            line->addWidget(box, 0, Qt::AlignTop);
            boxes[g] = new QGridLayout(box);
            auto *all = add<QCheckBox>(latin(groups[g].check), Kind::CheckBox, box);
            shell::SetTextKey(all, latin(groups[g].key));
            all->setChecked(true);
            QFont bold = all->font();
            bold.setBold(true);
            all->setFont(bold);
            boxes[g]->addWidget(all, 0, 0, 1, 2);
            groupChecks[g] = all;
        }
        line->addStretch(1);
    }
    for (int b = 0; b < CkButtonCount; ++b) {
        const int g = buttons[b].group;
        auto *box = add<QCheckBox>(latin(buttons[b].check), Kind::CheckBox,
                                   boxes[g]->parentWidget());
        shell::SetTextKey(box, latin(buttons[b].key));
        box->setChecked(true);
        const int index = int(members[g].size());
        // The paragraph group's twelve buttons stand in two columns.
        const int columns = g == 5 ? 2 : 1;
        // Row 0 holds the group's own box, so buttons start at row 1. Blockquote has index 4 in
        // group 5: row 1 + 4 / 2 = 3, column 0.
        boxes[g]->addWidget(box, 1 + index / columns, index % columns);
        members[g].append(box);
    }
    for (int g = 0; g < CkGroupCount; ++g) {
        QCheckBox *all = groupChecks[g];
        // The handlers capture this list by value because members is gone once the constructor
        // returns.
        const QVector<QCheckBox *> own = members[g];
        // The group's box sets its buttons; it shows whether every button of
        // the group is on, however they were set (a project reopened too).
        QObject::connect(all, &QCheckBox::toggled, this, [own](bool on) {
            // Each box that changes also runs the handler below, which may untick the group box
            // midway; the last change finds every button on and ticks it again.
            for (QCheckBox *box : own)
                box->setChecked(on);
        });
        for (QCheckBox *member : own)
            QObject::connect(member, &QCheckBox::toggled, this, [all, own] {
                const bool every = std::all_of(own.begin(), own.end(),
                                               [](QCheckBox *box) { return box->isChecked(); });
                // Without the blocker, unticking Italic would untick its group box, whose handler
                // would then clear the other buttons of the group.
                const QSignalBlocker quiet(all);
                all->setChecked(every);
            });
    }
    auto *heightLine = new QHBoxLayout;
    column->addLayout(heightLine);
    auto *heightLabel = new QLabel(panel);
    shell::SetTextKey(heightLabel, QStringLiteral("CkAlto"));
    heightLine->addWidget(heightLabel);
    auto *height = add<QSpinBox>(QStringLiteral("altoCKEditor"), Kind::SpinEdit, panel);
    // The same range CkEditorHeight accepts, so a loaded height is never clamped.
    height->setRange(1, 5000);
    height->setSingleStep(5);
    height->setValue(100);
    shell::SetHintKey(height, QStringLiteral("CkAlto"));
    heightLabel->setBuddy(height);
    heightLine->addWidget(height);
    heightLine->addStretch(1);
    const FootButtons foot = addFootButtons(panel);
    column->addLayout(foot.row);
    onClick(foot.accept, &TcfgCKEditorW::PalabraAceptarClick);
    onClick(foot.cancel, &TcfgCKEditorW::PalabraCancelarClick);
    shell::TranslateForms();
}

// Only unticks, relying on the constructor having ticked everything, so it belongs on a fresh
// dialog. The member handlers run as it goes and bring the group boxes into line.
void TcfgCKEditorW::LoadFromGrid()
{
    find<QSpinBox>(QStringLiteral("altoCKEditor"))->setValue(CkEditorHeight(TargetGrid));
    for (int b = 0; b < CkButtonCount; ++b)
        if (TargetGrid.cell(0, b + 1) == QLatin1String("0"))
            find<QCheckBox>(latin(buttons[b].check))->setChecked(false);
}

void TcfgCKEditorW::PalabraAceptarClick()
{
    // Every row after the height is reset to "1" first, then the unticked buttons are cleared:
    // Print, button 1, puts "0" in row 2. Group boxes are not stored, as their state follows from
    // the buttons.
    for (int row = 1; row < TargetGrid.rowCount(); ++row)
        TargetGrid.setCell(0, row, QStringLiteral("1"));
    TargetGrid.setCell(0, 0,
                       QString::number(find<QSpinBox>(QStringLiteral("altoCKEditor"))->value()));
    for (int b = 0; b < CkButtonCount; ++b)
        if (!find<QCheckBox>(latin(buttons[b].check))->isChecked())
            TargetGrid.setCell(0, b + 1, QStringLiteral("0"));
    closeForm(QDialog::Accepted);
}

// Ticks touch only the widgets until acceptance, so there is nothing to undo in the grid.
void TcfgCKEditorW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Returns no result: an accepted choice shows only in the grid's cells.
void OpenToolbarDialog(formkit::Form &caller, formkit::StringGrid &grid)
{
    TcfgCKEditorW dialog(caller, grid);
    dialog.LoadFromGrid();
    dialog.runModal();
}

} // namespace server
