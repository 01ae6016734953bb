/*
 * Shows the activity table as editable rows and writes them back in one go when the user accepts.
 * FillFromTable copies the grid into the controls before the dialog is shown, and from then on
 * changes stay in the controls and in m_rows until writeTable runs. Pages enter a row through
 * takePage, whether picked one by one or loaded from a folder, which keeps the path shown, the
 * path of origin and the copy date in step. PalabraAceptarClick trims, checks, writes and closes
 * in that order; a refused check leaves the dialog open and the table as it was.
 */
#include "paquete_activity_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "paquete_copies.h"
#include "paquete_dialogs.h"
#include "paquete_editor.h"
#include "shell/dialog_drag.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/page_type.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace packages {

using formkit::Kind;
using namespace paquete;

namespace {

// Indexed by Flag, so its order must follow the enum. The help column lies between Index and
// Sequence in the table, which is why a flag's number cannot be turned into a column by adding a
// constant.
constexpr int TableFlagColumn[TPonPaqueteW::FlagCount] = {IndexColumn,    SequenceColumn, AdvanceColumn,
                                                          MainMenuColumn, SideMenuColumn, ReloadColumn};

QString twoDigits(int row)
{
    // Pads with a zero to two places: 7 gives "07" and 12 gives "12".
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// The names of a row's flag boxes, spelt as the dialog has always spelt them.
QString flagName(TPonPaqueteW::Flag flag, int row)
{
    // The prefix changes its case part way down the table, and at a different row for two of the
    // flags: Sequence gives "Se16" and then "se17", Advance gives "Au15" and then "au16". Any
    // lookup by name has to use the same spelling.
    switch (flag) {
    case TPonPaqueteW::Index:
        return QStringLiteral("In") + twoDigits(row);
    case TPonPaqueteW::Sequence:
        return (row <= 16 ? QStringLiteral("Se") : QStringLiteral("se")) + twoDigits(row);
    case TPonPaqueteW::Advance:
        return (row <= 15 ? QStringLiteral("Au") : QStringLiteral("au")) + twoDigits(row);
    case TPonPaqueteW::MainMenu:
        return QStringLiteral("MP") + twoDigits(row);
    case TPonPaqueteW::SideMenu:
        return QStringLiteral("ML") + twoDigits(row);
    default:
        return QStringLiteral("re") + twoDigits(row);
    }
}

// In Flag order: build and FillFromTable both reach a column's box through allBoxes[f].
const char *const allBoxes[TPonPaqueteW::FlagCount] = {"TodosIn", "TodosSe", "TodosAu",
                                                        "TodosMP", "TodosML", "TodosRe"};
// One list for each tab page. Position h in a list stands for table column h + 1, which is where
// FillFromTable takes the heading's text from.
const char *const headingNames[2][10] = {
    {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "LabelMP", "LabelML", "LabelRe", "LabelRe2"},
    {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "LabelMP1", "LabelML1", "LabelRe1",
     "LabelRe3"},
};

} // namespace

// The controls must exist before the texts are translated and before CargaDirectorio is looked up
// by name. Emptying the loader here starts no folder load, because its handler ignores an empty
// text.
TPonPaqueteW::TPonPaqueteW(TAPaqueteW &editor)
    : shell::ModalForm(QStringLiteral("PonPaqueteW"), editor.window())
    , m_editor(editor)
{
    build();
    shell::TranslateForms();
    find<formkit::DirectoryEdit>(QStringLiteral("CargaDirectorio"))->setText(QString());
}

void TPonPaqueteW::build()
{
    if (window()) {
        window()->setWindowFlag(Qt::FramelessWindowHint);
        window()->resize(904, 539);
    }
    // A child widget does not paint its palette's window colour by itself; without this the white
    // set below would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *handle = shell::AddDragBanner(*this, QStringLiteral("Image2"), this, 904,
                                        m_editor.window());
    outer->addWidget(handle);

    auto *panel = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    outer->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *tabs = add<QTabWidget>(QStringLiteral("PageControl1"), Kind::Other, panel);
    panelLayout->addWidget(tabs);
    // Kept for the row loop further down, which puts its controls on the same two grids.
    QGridLayout *pageGrids[2] = {};
    for (int p = 0; p < 2; ++p) {
        auto *page = add<formkit::TabSheet>(p == 0 ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"),
                                            Kind::TabSheet, nullptr);
        page->attach(tabs, p == 0 ? QStringLiteral("1 - 15") : QStringLiteral("16 - 30"));
        pageGrids[p] = new QGridLayout(page);
        pageGrids[p]->setVerticalSpacing(2);
        // The headings over the columns (title, page, index, help, the five flags, height).
        const int headingColumn[10] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12};
        for (int h = 0; h < 10; ++h) {
            auto *label = add<QLabel>(QString::fromLatin1(headingNames[p][h]), Kind::Label, page);
            m_headings[p * 10 + h] = label;
            // The page heading (h == 1) spans two grid columns, 3 and 4, so that it covers both
            // the path and the button that clears it. Columns 0 and 2, the row number and the pick
            // button, carry no heading.
            pageGrids[p]->addWidget(label, 0, headingColumn[h], 1, h == 1 ? 2 : 1);
        }
    }
    for (int row = 1; row <= Rows; ++row) {
        const int p = row <= 15 ? 0 : 1;
        QWidget *sheet = tabs->widget(p);
        QGridLayout *grid = pageGrids[p];
        const int line = row - p * 15;
        RowControls &controls = m_rows[row - 1];
        auto *number = new QLabel(QString::number(row), sheet);
        grid->addWidget(number, line, 0);
        controls.title = add<QLineEdit>(QStringLiteral("Edit%1").arg(row), Kind::Edit, sheet);
        controls.title->setMaxLength(30);
        controls.title->setMinimumWidth(140);
        grid->addWidget(controls.title, line, 1);
        // The names run one behind the rows: row 1 has a name of its own, row 2 has "SpeedButton1"
        // and row 30 has "SpeedButton29". That leaves "SpeedButton30" for the button that copies
        // the height.
        auto *pick = add<QToolButton>(row == 1 ? QStringLiteral("Alter1Escolle")
                                               : QStringLiteral("SpeedButton%1").arg(row - 1),
                                      Kind::SpeedButton, sheet);
        pick->setText(QStringLiteral("…"));
        grid->addWidget(pick, line, 2);
        controls.page = add<QLineEdit>(QStringLiteral("ar") + twoDigits(row), Kind::Edit, sheet);
        // Typing is shut out so that the path changes only together with ownPage and copyDate, in
        // takePage, clearPage and FillFromTable.
        controls.page->setReadOnly(true);
        controls.page->setMinimumWidth(220);
        grid->addWidget(controls.page, line, 3);
        auto *clear = add<QToolButton>(QStringLiteral("borra%1").arg(row), Kind::SpeedButton, sheet);
        clear->setText(QStringLiteral("✖"));
        grid->addWidget(clear, line, 4);
        // Index stands before the help field, in column 5. The other flags follow it at 6 + f,
        // from Sequence in column 7 to Reload in column 11.
        controls.flags[Index] = add<QCheckBox>(flagName(Index, row), Kind::CheckBox, sheet);
        grid->addWidget(controls.flags[Index], line, 5, Qt::AlignHCenter);
        controls.help = add<QLineEdit>(QStringLiteral("axu") + twoDigits(row), Kind::Edit, sheet);
        controls.help->setMinimumWidth(140);
        grid->addWidget(controls.help, line, 6);
        for (int f = Sequence; f < FlagCount; ++f) {
            controls.flags[f] = add<QCheckBox>(flagName(Flag(f), row), Kind::CheckBox, sheet);
            grid->addWidget(controls.flags[f], line, 6 + f, Qt::AlignHCenter);
        }
        controls.height = add<QSpinBox>(QStringLiteral("alto%1").arg(row), Kind::SpinEdit, sheet);
        // The spin box forces values set by code into this range as well, so a table height of 30
        // appears as 50 and is written back as 50.
        controls.height->setRange(50, 2000);
        controls.height->setSingleStep(10);
        controls.height->setValue(420);
        grid->addWidget(controls.height, line, 12);
        // The row is captured by value, so each button keeps its own number after the loop has
        // moved on.
        onClick(pick, [this, row] { PickPages(row); });
        onClick(clear, [this, row] { clearPage(row); });
    }
    // Under the first page's rows: the folder loader and the boxes that set a column.
    QWidget *first = tabs->widget(0);
    QGridLayout *grid = pageGrids[0];
    auto *loader = add<formkit::DirectoryEdit>(QStringLiteral("CargaDirectorio"), Kind::DirectoryEdit, first);
    // The loader says what it does in words, in front of it.
    auto *loaderLine = new QHBoxLayout;
    loaderLine->setContentsMargins(0, 0, 0, 0);
    QLabel *loaderCaption = shell::KeyedLabel(QStringLiteral("EngadirCarpeta"),
                                              QStringLiteral("EngadirCarpeta"), first);
    loaderCaption->setBuddy(loader);
    loaderLine->addWidget(loaderCaption);
    loaderLine->addWidget(loader, 1);
    grid->addLayout(loaderLine, 16, 0, 1, 4);
    loader->setToolTip(shell::UiText(QStringLiteral("EngadirCarpeta")));
    connect(loader, &formkit::DirectoryEdit::textChanged, this, [this](const QString &folder) {
        if (!folder.isEmpty())
            formkit::guarded([this, folder] { CargaDirectorioAcceptDirectory(folder); });
    });
    auto *mark = add<QLabel>(QStringLiteral("MarcarTodos"), Kind::Label, first);
    mark->setText(QStringLiteral("✔"));
    grid->addWidget(mark, 16, 4);
    // The same grid columns as the row boxes above, so that each of these boxes stands under the
    // column it sets.
    const int boxColumn[FlagCount] = {5, 7, 8, 9, 10, 11};
    for (int f = 0; f < FlagCount; ++f) {
        auto *box = add<QCheckBox>(QString::fromLatin1(allBoxes[f]), Kind::CheckBox, first);
        grid->addWidget(box, 16, boxColumn[f], Qt::AlignHCenter);
        // Uses clicked and not toggled: when FillFromTable unticks these boxes by code no clicked
        // signal is sent, so the rows' flags are not touched.
        connect(box, &QCheckBox::clicked, this,
                [this, f](bool on) { formkit::guarded([this, f, on] { SetFlagForAll(Flag(f), on); }); });
    }
    auto *sameHeight = add<QToolButton>(QStringLiteral("SpeedButton30"), Kind::SpeedButton, first);
    sameHeight->setText(QStringLiteral("⇊"));
    grid->addWidget(sameHeight, 1, 13);
    onClick(sameHeight, &TPonPaqueteW::SpeedButton30Click);

    const FootButtons foot = addFootButtons(panel);
    panelLayout->addLayout(foot.row);
    onClick(foot.accept, [this] { PalabraAceptarClick(); });
    onClick(foot.cancel, &TPonPaqueteW::PalabraCancelarClick);
}

void TPonPaqueteW::FillFromTable()
{
    formkit::StringGrid &table = *m_editor.TablaArquivos();
    // Heading h shows the text of table column h + 1 on both pages; column 0, the row number, is
    // left out.
    for (int p = 0; p < 2; ++p)
        for (int h = 0; h < 10; ++h)
            m_headings[p * 10 + h]->setText(table.cell(h + 1, 0));
    for (int f = 0; f < FlagCount; ++f) {
        auto *all = find<QCheckBox>(QString::fromLatin1(allBoxes[f]));
        all->setChecked(false);
        all->setToolTip(table.cell(TableFlagColumn[f], 0));
    }
    for (int row = 1; row <= Rows; ++row) {
        title(row)->setText(table.cell(TitleColumn, row));
        page(row)->setText(table.cell(PageColumn, row));
        help(row)->setText(table.cell(HelpColumn, row));
        for (int f = 0; f < FlagCount; ++f) {
            // Exactly "X" means ticked. An empty cell or any other text, a small "x" included,
            // reads as not ticked.
            flag(row, Flag(f))->setChecked(table.cell(TableFlagColumn[f], row) == QLatin1String("X"));
            flag(row, Flag(f))->setToolTip(table.cell(TableFlagColumn[f], 0));
        }
        title(row)->setToolTip(table.cell(TitleColumn, 0));
        height(row)->setToolTip(table.cell(HeightColumn, 0));
        bool whole = false;
        const int value = table.cell(HeightColumn, row).trimmed().toInt(&whole);
        // An empty or non-numeric cell falls back to 420; a number outside the spin box's range is
        // moved to the nearer end.
        height(row)->setValue(whole ? value : 420);
        // These two values have no control of their own. They are carried along so that writeTable
        // can put them back unchanged for rows nobody touched.
        m_rows[row - 1].ownPage = table.cell(OriginColumn, row);
        m_rows[row - 1].copyDate = table.cell(CopyDateColumn, row);
        // Zero lies below the spin box's minimum of 50, so it can never equal a real height and
        // stands for a row without a pick since the table was read.
        m_rows[row - 1].pickedHeight = 0;
    }
}

void TPonPaqueteW::takePage(int row, const QString &file)
{
    RowControls &controls = m_rows[row - 1];
    controls.page->setText(file);
    controls.page->setToolTip(shell::FileNamePart(file));
    controls.ownPage = file;
    controls.copyDate = PageDate(file);
    // A new row takes the height the page says it needs; the default when
    // it says none. A height the teacher set stays.
    const int current = controls.height->value();
    // Suppose a pick set 600 and the next page declares 800: the height still equals pickedHeight,
    // so it becomes 800. If the user had changed it to 700, it matches neither value and stays. A
    // non-default height read from the table counts as set by the user too, because pickedHeight
    // is then 0.
    if (current != DefaultHeightPixels && current != controls.pickedHeight)
        return;
    const int declared = pagekit::DeclaredPageHeight(file);
    controls.height->setValue(declared > 0 ? declared : DefaultHeightPixels);
    // Read back from the spin box, which may have limited the value: a declared 2500 is held as
    // 2000, and the next pick must recognise 2000 as its own.
    controls.pickedHeight = controls.height->value();
}

// Title, help, flags and height stay. A row that keeps its title is then refused by checkRows
// until the title is emptied or another page is picked.
void TPonPaqueteW::clearPage(int row)
{
    page(row)->clear();
    m_rows[row - 1].ownPage.clear();
    m_rows[row - 1].copyDate.clear();
}

// Relies on FillFromTable having run before the dialog is shown; texts changed later do not pass
// through here.
void TPonPaqueteW::showEvent(QShowEvent *event)
{
    shell::ModalForm::showEvent(event);
    // Each field shows its own text as its hint; an empty one its column's heading.
    formkit::StringGrid &table = *m_editor.TablaArquivos();
    for (int row = 1; row <= Rows; ++row) {
        const QString pageText = page(row)->text();
        const QString helpText = help(row)->text();
        page(row)->setToolTip(pageText.isEmpty() ? table.cell(PageColumn, 0) : pageText);
        help(row)->setToolTip(helpText.isEmpty() ? table.cell(HelpColumn, 0) : helpText);
    }
}

void TPonPaqueteW::PickPages(int row)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreHTM")))
        return;
    const formkit::FileDialog &dialog = shell::MainFileDialog(QStringLiteral("AbreHTM"));
    PlacePages(row, dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files);
}

// File i belongs to row + i whether or not earlier files were accepted. With three files from row
// 5 and the second refused, rows 5 and 7 are filled and row 6 is cleared. Rows already in use are
// overwritten.
void TPonPaqueteW::PlacePages(int row, const QStringList &files)
{
    for (int i = 0; i < files.size(); ++i) {
        const int target = row + i;
        // Files that would fall below the last row are dropped without a message: four files from
        // row 29 fill rows 29 and 30.
        if (target > Rows)
            break;
        QString type;
        try {
            type = shell::DetectPageType(files[i]);
        } catch (const formkit::Error &) {
            type = QStringLiteral("???"); // a file that cannot be read is no activity page either
        }
        if (type == QLatin1String("???")) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("MPa10")) + QLatin1Char(' ') +
                                     QString::number(target) + QStringLiteral(".- ") + files[i]);
            clearPage(target);
        } else {
            takePage(target, files[i]);
        }
    }
}

void TPonPaqueteW::CargaDirectorioAcceptDirectory(const QString &folder)
{
    if (formkit::dialogs().confirm(shell::UiText(QStringLiteral("EngadirCarpeta")) + QLatin1Char(' ') + folder +
                                   QLatin1Char('?'))) {
        for (const QString &sub : shell::ListSubfolders(folder + QLatin1Char('/'))) {
            // An activity is recognised by a page named like its folder: for a subfolder "uno" the
            // file looked for is "uno/uno.htm". Subfolders without one, or whose page has no known
            // type, are passed over silently, unlike in PlacePages.
            const QString candidate = folder + QLatin1Char('/') + sub + QLatin1Char('/') + sub + QStringLiteral(".htm");
            if (!QFileInfo(candidate).isFile())
                continue;
            QString type;
            try {
                type = shell::DetectPageType(candidate);
            } catch (const formkit::Error &) {
                continue;
            }
            if (type == QLatin1String("???"))
                continue;
            // The search starts again at row 1 for each page and stops at the first row without
            // one; takePage fills that row, so the next page moves on. Once all rows are taken,
            // further pages find no place.
            for (int row = 1; row <= Rows; ++row) {
                if (!page(row)->text().trimmed().isEmpty())
                    continue;
                takePage(row, candidate);
                // checkRows refuses a page without a title, so a row without one gets its number,
                // "4" for row 4. A title typed beforehand is kept.
                if (title(row)->text().trimmed().isEmpty())
                    title(row)->setText(QString::number(row));
                break;
            }
        }
    }
    auto *loader = find<formkit::DirectoryEdit>(QStringLiteral("CargaDirectorio"));
    // The field is emptied after a refusal as well, and the blocker keeps the loader from
    // announcing that as a change.
    const QSignalBlocker quiet(loader);
    loader->setText(QString());
}

void TPonPaqueteW::SetFlagForAll(Flag which, bool on)
{
    for (int row = 1; row <= Rows; ++row)
        flag(row, which)->setChecked(on);
}

// Copies the first row's height to all the others, rows without an activity included. A later pick
// treats such a height as set by the user unless it is the default or the one that row's last pick
// gave.
void TPonPaqueteW::SpeedButton30Click()
{
    for (int row = 2; row <= Rows; ++row)
        height(row)->setValue(height(1)->value());
}

bool TPonPaqueteW::checkRows()
{
    bool refused = false;
    for (int row = 1; row <= Rows; ++row) {
        // Compares two yes/no answers: a row passes with both title and page or with neither. The
        // loop goes on after a refusal, so the user sees all incomplete rows in one attempt.
        if (title(row)->text().isEmpty() != page(row)->text().isEmpty()) {
            formkit::dialogs().error(QString::number(row) + QStringLiteral(".-") +
                                     shell::UiText(QStringLiteral("MesaDescri")));
            refused = true;
        }
    }
    if (refused)
        return false;
    // The package copies each activity into a folder of its folder's name,
    // so two pages whose folders give one name would overwrite each other.
    const QString activity = shell::UiText(QStringLiteral("ActividadeTex"));
    const auto key = [this](int row) {
        return shell::SanitizeFileName(shell::FileNamePart(shell::FolderPart(page(row)->text())));
    };
    for (int row = 1; row <= Rows; ++row) {
        if (page(row)->text().isEmpty())
            continue;
        // Starting below row compares each pair once. If rows 2, 5 and 9 share a folder name, the
        // messages are 2 = 5, 2 = 9 and 5 = 9.
        for (int other = row + 1; other <= Rows; ++other) {
            if (page(other)->text().isEmpty() || key(row) != key(other))
                continue;
            formkit::dialogs().error(activity + QLatin1Char(' ') + QString::number(row) + QStringLiteral(" = ") +
                                     activity + QLatin1Char(' ') + twoDigits(other));
            refused = true;
        }
    }
    return !refused;
}

// Call only after checkRows has agreed. All rows are written, empty ones too, so a row emptied in
// the dialog is emptied in the table; the number column is not touched.
void TPonPaqueteW::writeTable()
{
    formkit::StringGrid &table = *m_editor.TablaArquivos();
    for (int row = 1; row <= Rows; ++row) {
        table.setCell(TitleColumn, row, title(row)->text());
        table.setCell(PageColumn, row, page(row)->text());
        table.setCell(HelpColumn, row, help(row)->text());
        for (int f = 0; f < FlagCount; ++f)
            table.setCell(TableFlagColumn[f], row, flag(row, Flag(f))->isChecked() ? QStringLiteral("X") : QString());
        table.setCell(HeightColumn, row, QString::number(height(row)->value()));
        table.setCell(OriginColumn, row, m_rows[row - 1].ownPage);
        table.setCell(CopyDateColumn, row, m_rows[row - 1].copyDate);
    }
}

bool TPonPaqueteW::PalabraAceptarClick()
{
    // Trimming comes first so that a title of blanks counts as empty in checkRows, and so that the
    // trimmed text is what gets stored.
    for (int row = 1; row <= Rows; ++row)
        title(row)->setText(title(row)->text().trimmed());
    if (!checkRows())
        return false;
    writeTable();
    closeForm(QDialog::Accepted);
    return true;
}

void TPonPaqueteW::PalabraCancelarClick()
{
    // Nothing has to be undone, because writeTable is the dialog's only write to the table.
    closeForm(QDialog::Rejected);
}

void RunActivityDialog(TAPaqueteW &editor)
{
    // Gives no result back: the caller cannot tell accepting from cancelling and has to treat the
    // table the same way after both.
    TPonPaqueteW dialog(editor);
    dialog.FillFromTable();
    dialog.runModal();
}

} // namespace packages
