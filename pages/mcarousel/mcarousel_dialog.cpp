/*
 * Edits one carousel slide and the labelled items attached to it, taking the editor's current row
 * as the slide meant. ShowSlide fills the slide fields and the label list, and EtiquetasClick then
 * fills the item panel. In the other direction, garda stores a pending item through storeItem and
 * the slide through storeSlide before it closes or moves on. The items of all slides share one
 * table, so a label's position must be turned into a table row through labelRows, afresh after
 * each change. The item form calls the same storing and filling methods when another label is
 * chosen.
 */
#include "mcarousel_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "mcarousel_editor.h"
#include "pages/common/content_chooser.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/grids.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>
#include <optional>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;
using namespace carousel;

// One constant serves the building, the setting up and the showing of the content chooser, so the
// three calls name the same controls.
const common::ContentChooserNames chooserNames{
    .parent = "@action", .sizeGroup = "Tamano", .altText = "Alttxt2", .playInPage = nullptr};

// The fields that hold each kind's content: column 3, or columns 2 and 3.
struct KindFields
{
    const char *main;   // column 3
    const char *second; // column 2 (the MP3 or MP4 file)
};
// Indexed by the item index of fClic, which is also the number stored in ColKind. Reordering the
// entries would put stored items into the wrong fields. Kind 2, for example, keeps editOgg in
// ColTarget and editMP3 in ColMp, while kind 0 has EditURL alone and leaves ColMp empty.
constexpr KindFields kindFields[common::ContentKindCount] = {
    {"EditURL", nullptr},      {"EditIma", nullptr},     {"editOgg", "editMP3"},
    {"editOGV", "editMP4"},    {"EditEmbed", nullptr},   {"EditCarpeta", nullptr},
    {"editArquivos", nullptr},
};

// Three group boxes stand side by side in grid row 1, at columns 0, 1 and 2. The chooser's rows
// are appended last, after the @action box that they name as their parent.
std::vector<shell::ControlRow> dialogRows()
{
    // clang-format off
    std::vector<shell::ControlRow> rows = {
        {"@slide", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0, 1, 1, Qt::AlignTop), "SIma2"},
        {"Label1", Kind::Label, "@slide", "Picture", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"DIma1", Kind::Edit, "@slide", "", ReadOnly, 0, {}, cell(1, 0)},
        {"bDIma1", Kind::SpeedButton, "@slide", "\u2026", NoFlag, 0, {}, cell(1, 1)},
        {"bDQuitaIma1", Kind::SpeedButton, "@slide", "\u2716", NoFlag, 0, {}, cell(1, 2)},
        {"Label2", Kind::Label, "@slide", "Title", NoFlag, 0, {}, cell(2, 0, 1, 3)},
        {"DPal1", Kind::Edit, "@slide", "", NoFlag, 0, {}, cell(3, 0, 1, 3)},
        {"Label3", Kind::Label, "@slide", "Text", NoFlag, 0, {}, cell(4, 0, 1, 3)},
        {"DPal2", Kind::Edit, "@slide", "", NoFlag, 0, {}, cell(5, 0, 1, 3)},
        {"Label4", Kind::Label, "@slide", "Alt", NoFlag, 0, {}, cell(6, 0, 1, 3)},
        {"Alttxt1", Kind::Memo, "@slide", "", NoFlag, 0, {}, cell(7, 0, 1, 3)},
        {"@items", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 1, 1, 1, Qt::AlignTop), "Etiqueta"},
        {"Etiquetas", Kind::StringGrid, "@items", "", NoFlag, 0, {}, cell(0, 0, 1, 4)},
        {"SpeedButton4", Kind::SpeedButton, "@items", "\u25b2", NoFlag, 0, {}, cell(1, 0)},
        {"SpeedButton8", Kind::SpeedButton, "@items", "\u25bc", NoFlag, 0, {}, cell(1, 1)},
        {"SpeedButton7", Kind::SpeedButton, "@items", "\u2716", NoFlag, 0, {}, cell(1, 2)},
        {"IndexMenu", Kind::Label, "@items", "1", NoFlag, 0, {}, cell(2, 0)},
        {"EtiquetaEdit", Kind::Edit, "@items", "", NoFlag, 300, {}, cell(2, 1, 1, 2)},
        {"AceptarMenu", Kind::SpeedButton, "@items", "\u2714", NoFlag, 0, {}, cell(2, 3)},
        {"@action", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 2, 1, 1, Qt::AlignTop), "Accion"},
    };
    // clang-format on
    for (const shell::ControlRow &row : common::ContentChooserRows(chooserNames))
        rows.push_back(row);
    return rows;
}

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

// Makes a memo's text fit a one-line cell. Each carriage return and each line feed becomes its own
// space, so "a\r\nb" gives "a" and "b" with two spaces between them, and the ends are trimmed.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

QString missingText()
{
    return shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(" -> ");
}

} // namespace

TPonCarouselW::TPonCarouselW(TMCarouselW &editor)
    : shell::ModalForm(QStringLiteral("PonCarouselW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = activities::MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 3, .minimumWidth = 762}, editor.window());
    const std::vector<shell::ControlRow> rows = dialogRows();
    // The rest of the constructor finds controls by name, so they must be built first. The fClic
    // group used just below comes from the chooser's rows.
    shell::BuildControls(*this, rows, panel);
    common::SetUpContentChooser(*this, chooserNames);
    control<formkit::RadioGroup>(*this, "fClic")->setColumns(2);
    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    // Grid row 2 lies under the three group boxes, and the buttons span all three columns.
    grid->addLayout(foot.row, 2, 0, 1, 3);
    shell::TranslateForms();
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "SIma2"}, {"Label2", "PaqueteTitulo"}, {"Label3", "Texto"}, {"Label4", "EncruAltImaxe"},
    };
    for (const auto &[name, key] : captions)
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"bDIma1", "SIma2"},         {"bDQuitaIma1", "Borrar"},   {"SpeedButton4", "ComenSubeFila"},
        {"SpeedButton8", "ComenBaixaFila"}, {"SpeedButton7", "Borrar"}, {"AceptarMenu", "PalabraAceptar"},
        {"EtiquetaEdit", "Etiqueta"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    shell::SetHintKey(foot.previous, QStringLiteral("PlayerPrevious"));
    shell::SetHintKey(foot.next, QStringLiteral("PlayerNext"));

    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    // With no fixed column and one heading row, label n sits in grid row n, so selectedLabel can
    // use the row number directly. Column 0 shows that number and column 1 the label's text.
    labels.setFixedCols(0);
    labels.setFixedRows(1);
    labels.setColCount(2);
    labels.setEditable(false);
    labels.setSelectionBehavior(QAbstractItemView::SelectRows);
    labels.setSelectedColor(0x99CCCC);
    labels.setColumnWidth(0, 32);
    labels.setColumnWidth(1, 225);
    labels.setMinimumHeight(200);

    // Each handler runs inside formkit::guarded, and the dialog is the connection's context
    // object, so the connection ends with the dialog.
    const auto onClick = [this](QAbstractButton *button, std::function<void()> run) {
        connect(button, &QAbstractButton::clicked, this, [run = std::move(run)] { formkit::guarded(run); });
    };
    const auto button = [this](const char *name) { return control<QAbstractButton>(*this, name); };
    onClick(foot.accept, [this] { garda('c'); });
    onClick(foot.next, [this] { garda('d'); });
    onClick(foot.previous, [this] { garda('e'); });
    onClick(foot.cancel, [this] { PalabraCancelarClick(); });
    onClick(button("AceptarMenu"), [this] { AceptarMenuClick(); });
    onClick(button("SpeedButton4"), [this] { SpeedButton4Click(); });
    onClick(button("SpeedButton8"), [this] { SpeedButton8Click(); });
    onClick(button("SpeedButton7"), [this] { SpeedButton7Click(); });
    onClick(button("bDIma1"), [this] { cargaJPG(); });
    onClick(button("bDQuitaIma1"), [this] { control<QLineEdit>(*this, "DIma1")->clear(); });
    // An item's fields: what is typed for a label goes into its item when
    // another label is chosen, as the item's ✔ does.
    QList<QWidget *> itemFields;
    for (const char *name : {"fClic", "EtiquetaEdit", "EditURL", "EditIma", "editMP3", "editOgg",
                             "editMP4", "editOGV", "EditEmbed", "EditCarpeta", "editArquivos",
                             "DestinoIframe", "ancho2", "alto2", "Alttxt2"})
        itemFields << control<QWidget>(*this, name);
    // The first callback answers whether the panel has been dealt with: true when nothing was
    // pending or the item was stored, false when storing was refused. It refreshes with listLabels
    // and not with ShowSlide, because ShowSlide ends by selecting label 1 and would override the
    // label being chosen.
    m_itemForm = new shell::ItemForm(
        labels, itemFields,
        [this] {
            if (!itemPending())
                return true;
            if (!storeItem())
                return false;
            listLabels();
            return true;
        },
        [this](int, int) { EtiquetasClick(); });
}

// Compares slide numbers as text and collects matches from the top of the table down, so table
// order is label order. If slide 2 has its items in rows 0, 3 and 7, its label 2 is row 3. The
// result is a snapshot that goes stale once items are moved, added or deleted.
std::vector<int> TPonCarouselW::labelRows() const
{
    const QString slide = QString::number(m_editor.currentRow());
    const auto &table = m_editor.items();
    std::vector<int> found;
    for (int row = 0; row < ItemRows; ++row)
        if (table.cell(ColSlide, row) == slide)
            found.push_back(row);
    return found;
}

// No selection (-1) and the heading (0) both count as label 1. There is no upper limit: a result
// above the size of labelRows() means a new item, and callers must test for that before indexing.
int TPonCarouselW::selectedLabel() const
{
    return std::max(1, control<formkit::StringGrid>(*this, "Etiquetas")->currentRow());
}

// The grid's signals are blocked while the row changes, so its listeners do not react to this move
// as if the user had chosen a label. The panel is then filled by the single direct call.
void TPonCarouselW::selectLabel(int label)
{
    {
        auto *labels = control<formkit::StringGrid>(*this, "Etiquetas");
        const QSignalBlocker quiet(labels);
        labels->setCurrentCell(label, 0);
    }
    EtiquetasClick();
}

// Rebuilds the list from the items table and leaves the item panel alone. Signals stay blocked
// throughout, since resizing and reselecting would otherwise be announced as changes of label.
void TPonCarouselW::listLabels()
{
    const std::vector<int> rows = labelRows();
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    const QSignalBlocker quiet(&labels);
    const int current = labels.currentRow();
    // Keeps at least 20 rows and at least one blank row after the labels. With 3 items that is
    // max(19, 4) + 1 = 20 rows; with 25 it is max(19, 26) + 1 = 27, which is the heading, 25
    // labels and one blank.
    labels.setRowCount(std::max(19, int(rows.size()) + 1) + 1);
    labels.clearCells();
    labels.setCell(0, 0, QStringLiteral("N\u00ba"));
    shell::SetHeadingKey(labels, 1, QStringLiteral("Etiqueta"));
    for (int k = 0; k < int(rows.size()); ++k) {
        labels.setCell(0, k + 1, QString::number(k + 1));
        labels.setCell(1, k + 1, m_editor.items().cell(ColLabel, rows[k]));
    }
    // The earlier row is restored only if the resized list still has it.
    if (current >= 0 && current < labels.rowCount())
        labels.setCurrentCell(current, 0);
}

// Replaces what is in the slide fields with the grid's row, so typed text that must survive has to
// be stored before the call.
void TPonCarouselW::ShowSlide()
{
    const int slide = m_editor.currentRow();
    const auto &list = m_editor.slides();
    m_showing = true;
    control<QLineEdit>(*this, "DIma1")->setText(list.cell(0, slide));
    control<QLineEdit>(*this, "DIma1")->setToolTip(shell::FileNamePart(list.cell(0, slide)));
    control<QLineEdit>(*this, "DPal1")->setText(list.cell(1, slide));
    control<QLineEdit>(*this, "DPal2")->setText(list.cell(2, slide));
    control<QPlainTextEdit>(*this, "Alttxt1")->setPlainText(list.cell(3, slide));
    // The list scrolls.
    listLabels();
    m_showing = false;
    // Comes after listLabels, because filling the item panel relies on the list being that of the
    // new slide.
    selectLabel(1);
}

// Fills the item panel for the selected row of the label list, from the matching row of the items
// table, or prepares it for a new item when the selected row lies past the last label.
void TPonCarouselW::EtiquetasClick()
{
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    m_showing = true;
    auto *kinds = control<formkit::RadioGroup>(*this, "fClic");
    if (label <= int(rows.size())) {
        const auto &table = m_editor.items();
        const int row = rows[label - 1];
        // An empty or non-numeric cell reads as 0 and a number past the last kind is brought down
        // to it, so the index stays within kindFields.
        const int kind = std::clamp(table.cell(ColKind, row).toInt(), 0, common::ContentKindCount - 1);
        kinds->setItemIndex(kind);
        common::SetDialogFieldText(*this, kindFields[kind].main, table.cell(ColTarget, row));
        if (kindFields[kind].second)
            common::SetDialogFieldText(*this, kindFields[kind].second, table.cell(ColMp, row));
        control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(std::clamp(table.cell(ColWhere, row).toInt(), 0, 2));
        control<QSpinBox>(*this, "ancho2")->setValue(table.cell(ColWidth, row).toInt());
        control<QSpinBox>(*this, "alto2")->setValue(table.cell(ColHeight, row).toInt());
        control<QLineEdit>(*this, "EtiquetaEdit")->setText(table.cell(ColLabel, row));
        control<QPlainTextEdit>(*this, "Alttxt2")->setPlainText(table.cell(ColAlt, row));
        control<QLabel>(*this, "IndexMenu")->setText(QString::number(label));
    } else {
        kinds->setItemIndex(0);
        for (const char *field : {"EtiquetaEdit", "EditURL", "EditIma", "editMP3", "editOgg", "editMP4", "editOGV",
                                  "EditEmbed", "EditCarpeta", "editArquivos"})
            common::SetDialogFieldText(*this, field, QString());
        // A new item is shown with the next number and not with the row clicked: choosing row 10
        // on a slide with 3 items shows 4.
        control<QLabel>(*this, "IndexMenu")->setText(QString::number(rows.size() + 1));
    }
    m_showing = false;
    // Follows the setting of fClic in both branches, so that the panel shown belongs to the kind
    // just set.
    common::ShowContentPanel(*this, chooserNames);
    // The pointer is still null until the constructor has made the item form. It is notified last,
    // when the fields already hold the selected label's values.
    if (m_itemForm)
        m_itemForm->filled();
}

bool TPonCarouselW::storeSlide()
{
    const QString picture = control<QLineEdit>(*this, "DIma1")->text();
    // The picture is what makes a slide: without one nothing is written, not even the title or the
    // texts, and the grid row keeps what it had.
    if (picture.isEmpty())
        return false;
    const int slide = m_editor.currentRow();
    auto &list = m_editor.slides();
    list.setCell(0, slide, picture);
    list.setCell(1, slide, control<QLineEdit>(*this, "DPal1")->text());
    list.setCell(2, slide, control<QLineEdit>(*this, "DPal2")->text());
    list.setCell(3, slide, oneLine(control<QPlainTextEdit>(*this, "Alttxt1")->toPlainText()));
    return true;
}

// The order matters: the pending item is stored first, then the slide, and only then does the
// editor's current row move. Both stores use that row to know which slide they write to.
void TPonCarouselW::garda(char mode)
{
    // An item filled in and not yet added by its own ✔ goes with the slide;
    // one that cannot be stored keeps the dialog open with the reason shown.
    if (itemPending() && !storeItem())
        return;
    const bool stored = storeSlide();
    // Mode e is let through without a picture so that the user can step back from an empty slide;
    // the other modes stop here with the message.
    if (!stored && mode != 'e') {
        formkit::dialogs().error(missingText() + shell::UiText(QStringLiteral("imaxes")));
        return;
    }
    const int slide = m_editor.currentRow();
    if (mode == 'c') {
        closeForm(QDialog::Accepted);
        return;
    }
    // At either end the row stays put. Mode d on LastSlide, or e on slide 1, only shows the same
    // slide again.
    if (mode == 'd' && slide < LastSlide)
        m_editor.selectRow(slide + 1);
    else if (mode == 'e' && slide > 1)
        m_editor.selectRow(slide - 1);
    ShowSlide();
}

std::optional<std::array<QString, ColumnCount>> TPonCarouselW::itemCells() const
{
    const int kind = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
    // A group with nothing chosen gives -1, which must not reach kindFields.
    if (kind < 0 || kind >= common::ContentKindCount)
        return std::nullopt;
    const KindFields &fields = kindFields[kind];
    // The values stand in the order of the table's columns, because storeItem and itemPending go
    // through them by index. An item of kind 2 on slide 4 begins with "4", "2", the MP3 field and
    // the Ogg field.
    return std::array<QString, ColumnCount>{
        QString::number(m_editor.currentRow()),
        QString::number(kind),
        fields.second ? common::DialogFieldText(*this, fields.second) : QString(),
        common::DialogFieldText(*this, fields.main),
        QString::number(control<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex()),
        QString::number(control<QSpinBox>(*this, "ancho2")->value()),
        QString::number(control<QSpinBox>(*this, "alto2")->value()),
        control<QLineEdit>(*this, "EtiquetaEdit")->text().trimmed(),
        oneLine(control<QPlainTextEdit>(*this, "Alttxt2")->toPlainText()),
    };
}

// Decides whether leaving the panel needs a store. It compares what the panel would write with
// what the table holds, and changes nothing.
bool TPonCarouselW::itemPending() const
{
    const auto cells = itemCells();
    if (!cells)
        return false;
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    if (label <= int(rows.size())) {
        // A stored item: pending when a field differs from its row.
        const auto &table = m_editor.items();
        // The comparison is of text, so a cell differs even when only its form does: an empty
        // width counts as pending against the panel's "0". Anything else that writes these cells
        // should use the forms given by itemCells.
        for (int column = 0; column < ColumnCount; ++column)
            if (table.cell(column, rows[label - 1]) != (*cells)[column])
                return true;
        return false;
    }
    // A new item: pending once its label, its content or its alternative text is written.
    return !(*cells)[ColLabel].isEmpty() || !(*cells)[ColTarget].trimmed().isEmpty() ||
           !(*cells)[ColMp].trimmed().isEmpty() || !(*cells)[ColAlt].isEmpty();
}

// Works through its checks in order (slide, label, content, room in the table) and writes the item
// only after the last one, so a refused item leaves the table as it was. The slide's own fields
// are already stored by then.
bool TPonCarouselW::storeItem()
{
    // An item refers to its slide by number, so the slide is stored first and an item is refused
    // while the slide has no picture.
    if (!storeSlide()) {
        formkit::dialogs().error(missingText() + shell::UiText(QStringLiteral("imaxes")));
        return false;
    }
    auto *labelEdit = control<QLineEdit>(*this, "EtiquetaEdit");
    // Trimming the field itself makes a label of spaces count as empty, and lets the user see the
    // text that will be stored.
    labelEdit->setText(labelEdit->text().trimmed());
    if (labelEdit->text().isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        labelEdit->setFocus();
        return false;
    }
    const auto cells = itemCells();
    if (!cells)
        return false;
    const int kind = (*cells)[ColKind].toInt();
    // One of the two files is enough for sound or video. For the kinds with a single field ColMp
    // is empty, so ColTarget alone decides.
    if ((*cells)[ColTarget].trimmed().isEmpty() && (*cells)[ColMp].trimmed().isEmpty()) {
        // Indexed by kind, in the same order as kindFields; a kind added there needs its name
        // here.
        const QString names[] = {QStringLiteral("URL"),
                                 shell::UiText(QStringLiteral("imaxes")),
                                 shell::UiText(QStringLiteral("Sons")),
                                 shell::UiText(QStringLiteral("Video")),
                                 QStringLiteral("embed"),
                                 shell::UiText(QStringLiteral("Carpeta")),
                                 shell::RemoveAmpersands(shell::UiText(QStringLiteral("Arquivo")))};
        formkit::dialogs().error(missingText() + names[kind]);
        return false;
    }
    auto &table = m_editor.items();
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    int row = -1;
    // An existing label is overwritten in its own row, which keeps its place in the order.
    if (label <= int(rows.size())) {
        row = rows[label - 1];
    } else {
        // A row with an empty ColSlide is free. The condition on row ends the search at the first
        // one found; if there is none, row stays at -1.
        for (int r = 0; r < ItemRows && row < 0; ++r)
            if (table.cell(ColSlide, r).isEmpty())
                row = r;
    }
    // A full table takes no item: there is no row to put it in.
    if (row < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("CarouselItemsFull")));
        return false;
    }
    for (int column = 0; column < ColumnCount; ++column)
        table.setCell(column, row, (*cells)[column]);
    return true;
}

void TPonCarouselW::AceptarMenuClick()
{
    // After a refusal the panel is left as typed so it can be corrected. After a store, ShowSlide
    // renews the list and returns to label 1.
    if (storeItem())
        ShowSlide();
}

// Takes rows of the items table, not label numbers. Exchanging two rows of the same slide changes
// the label order because labelRows reads the table from top to bottom; the rows need not be
// adjacent. The selection then goes back to label 1.
void TPonCarouselW::cambia(int a, int b)
{
    auto &table = m_editor.items();
    for (int column = 0; column < ColumnCount; ++column) {
        const QString kept = table.cell(column, a);
        table.setCell(column, a, table.cell(column, b));
        table.setCell(column, b, kept);
    }
    ShowSlide();
}

void TPonCarouselW::SpeedButton4Click()
{
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    // Labels count from 1 and rows from 0: label 3 is rows[2] and changes places with rows[1]. The
    // first label and the blank rows have nothing to exchange.
    if (label > 1 && label <= int(rows.size()))
        cambia(rows[label - 2], rows[label - 1]);
}

void TPonCarouselW::SpeedButton8Click()
{
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    // Here rows[label] is the label below: label 2 is rows[1] and changes places with rows[2]. The
    // strict comparison leaves out the last label and the blank rows.
    if (label < int(rows.size()))
        cambia(rows[label - 1], rows[label]);
}

void TPonCarouselW::SpeedButton7Click()
{
    const std::vector<int> rows = labelRows();
    const int label = selectedLabel();
    // A blank row of the list has no table row behind it, so there is nothing to delete.
    if (label > int(rows.size()))
        return;
    auto &table = m_editor.items();
    for (int column = 0; column < ColumnCount; ++column)
        table.setCell(column, rows[label - 1], QString());
    // The cleared row is closed up before ShowSlide reads the table again; row numbers obtained
    // earlier no longer hold after this.
    shell::CompactGridRows(table);
    ShowSlide();
}

void TPonCarouselW::cargaJPG()
{
    const QString dialog = QStringLiteral("AbreJPGpngMulti");
    if (!shell::RunMainFileDialog(dialog))
        return;
    QStringList chosen = shell::MainFileDialog(dialog).files;
    // Falls back on the single file name when the dialog's list of files is empty.
    if (chosen.isEmpty() && !shell::MainFileDialog(dialog).fileName.isEmpty())
        chosen << shell::MainFileDialog(dialog).fileName;
    auto &list = m_editor.slides();
    // The row is kept from one file to the next, so the search goes on from where it stopped. With
    // rows 1 and 3 taken, three readable pictures go to rows 2, 4 and 5.
    int row = 1, leftOut = 0;
    QStringList unreadable;
    for (const QString &file : chosen) {
        while (row <= LastSlide && !list.cell(0, row).isEmpty())
            ++row;
        // Once the rows run out the loop goes on only to count the remaining files for the
        // warning. They are counted before the readability check, so unreadable ones are included.
        if (row > LastSlide) {
            ++leftOut;
            continue;
        }
        // Asks whether the reader recognises the image, without decoding it in full. A refused
        // file uses up no row, and the next file gets it.
        if (!QImageReader(file).canRead()) {
            unreadable << shell::FileNamePart(file);
            continue;
        }
        // A copy of its own, so that two pictures of one name stay two.
        list.setCell(0, row, shell::CopyToPickedMedia(file));
    }
    if (!unreadable.isEmpty())
        formkit::dialogs().error(shell::UiText(QStringLiteral("MImaxeFormato")) + QLatin1Char(' ') +
                                 unreadable.join(QStringLiteral(", ")));
    if (leftOut > 0)
        formkit::dialogs().warning(shell::UiText(QStringLiteral("PlayerLeftOut")) + QLatin1Char(' ') +
                                   QString::number(leftOut));
    ShowSlide();
}

} // namespace pages
