/*
 * Edits a dashboard laid out as a grid of cells, shows it as a small painted preview and opens one
 * cell's dialog on a double-click. The record grid tablaDatos is the shared state: the constructor
 * fills it, the preview and the hit test read it, and the dialog works on it through the editor.
 * Mouse events on the preview arrive through the event filter, which stores the position before it
 * starts a double-click. That position is divided by the cell size, the record covering the cell
 * is found, marked and loaded, and the preview is repainted before the dialog runs.
 */
#include "dashboard_editor.h"

#include "dashboard_dialog.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/author_changes.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QTextDocumentFragment>

namespace pages {

namespace {

using shell::ControlNamed;
using formkit::Kind;
using enum shell::ControlFlag;

// The order matters: the combo box starts at an index into this list, so adding or moving a name
// shifts the defaults below.
constexpr const char *Borders = "dashed|dotted|double|groove|none|ridge|solid";
// Zero-based starting indexes into the choice lists: 1 is center in Positions, 2 is repeat in
// Repeats and 6 is solid in Borders. They have to follow any change to those lists.
constexpr int Center = 1, Repeat = 2, Solid = 6;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Tamanho", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Tamano"},
    {"subeColumnas", Kind::SpinEdit, "Tamanho", "", NoFlag, 6, {1, dashboard::MaxSide}, {}, "Columnas"},
    {"subeFilas", Kind::SpinEdit, "Tamanho", "", NoFlag, 3, {1, dashboard::MaxSide}, {}, "LabelFilas"},
    {"haiAncho100", Kind::RadioButton, "Tamanho", "100%"},
    {"haiAnchoPx", Kind::RadioButton, "Tamanho", "px", Checked},
    {"anchoCelda", Kind::SpinEdit, "Tamanho", "", NoFlag, 100, {5, 2000}, {}, "Ancho"},
    {"haiAlto100", Kind::RadioButton, "Tamanho", "100%"},
    {"haiAltoPx", Kind::RadioButton, "Tamanho", "px", Checked},
    {"altoCelda", Kind::SpinEdit, "Tamanho", "", NoFlag, 100, {5, 2000}, {}, "alto"},
    {"centraTabla", Kind::CheckBox, "Tamanho", "Centrar"},
    {"Vista", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "BVer"},
    {"base", Kind::Image, "Vista", ""},
    {"ima", Kind::Image, "Contido", "", Hidden | Free},
    {"tablaDatos", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"Celdas", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "LabTamaCela"},
    {"@corners", Kind::Panel, "Celdas", "", Nested, 0, {}, {}, "Esquinas"},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "\u25a1", Flat, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "\u25a2", NoFlag, 0, {}, shell::inRow(1)},
    {"rad", Kind::SpinEdit, "Celdas", "", NoFlag, 4, {1, 2000, 2}, {}, "Radio"},
    {"@shadows", Kind::Panel, "Celdas", "", Nested, 0, {}, {}, "haiSombra"},
    {"sombra01", Kind::SpeedButton, "@shadows", "\u25a1", NoFlag, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@shadows", "\u25a3", Flat, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@shadows", "\u25a0", Flat, 0, {}, shell::inRow(1)},
    {"SeleccionMostra", Kind::ColorButton, "Celdas", "", NoFlag, 0, {}, {}, "BordePunteiro"},
    {"anchoLinea", Kind::SpinEdit, "Celdas", "", NoFlag, 2, {1, 30}, {}, "AnchoBorde"},
    {"borderSele", Kind::ComboBox, "Celdas", Borders, NoFlag, Solid, {}, {}, "EstiloBorde"},
    {"colorBorde", Kind::ColorButton, "Celdas", "", NoFlag, 0, {}, {}, "MensaxeBorde"},
    {"espacioCeldas", Kind::SpinEdit, "Celdas", "", NoFlag, 2, {0, 1000}, {}, "EspazoCelas"},
    {"@font", Kind::Panel, "Celdas", "", Nested, 0, {}, {}, "Fonte"},
    {"FonteActividade", Kind::Edit, "@font", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, shell::inRow(1)},
    {"SpeedButton22", Kind::SpeedButton, "@font", "\u2026", NoFlag, 0, {}, shell::inRow()},
    {"Fondo1", Kind::GroupBox, "Contido", "Fondo"},
    {"@picture", Kind::Panel, "Fondo1", "", Nested, 0, {}, {}, "Imagen"},
    {"EditFondo", Kind::Edit, "@picture", "", ReadOnly, 0, {}, shell::inRow(1)},
    {"SpeedButton7", Kind::SpeedButton, "@picture", "\u2026", NoFlag, 0, {}, shell::inRow()},
    {"borraFondoCabe", Kind::SpeedButton, "@picture", "\u2716", NoFlag, 0, {}, shell::inRow()},
    {"backPositionCabe", Kind::ComboBox, "Fondo1", Positions, NoFlag, Center, {}, {}, "ServPosicionFondo"},
    {"backRepeatCabe", Kind::ComboBox, "Fondo1", Repeats, NoFlag, Repeat, {}, {}, "ServRepeticionFondo"},
    {"cFondoCabe", Kind::ColorButton, "Fondo1", "", NoFlag, shell::clWhite, {}, {}, "ServCorFondo"},
};
// clang-format on

void select(formkit::Form &form, const char *chosen, std::initializer_list<const char *> group)
{
    // The raised button is the choice and the flat ones are not, so a group's state lives only in
    // its buttons. Every name in the group must be a SpeedButton, because the cast's result is
    // used directly.
    for (const char *name : group)
        qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, name))
            ->setFlat(qstrcmp(name, chosen) != 0);
}

// Reads a coordinate field of a record. Empty text is refused like any other text that is not an
// integer, so a row with a blank coordinate makes its reader throw.
int number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Records are written by this editor alone: only a damaged file breaks this.
    if (!ok)
        throw formkit::Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace

// Returns the first record whose rectangle covers the cell, both corners included, or -1 when none
// does. A record holding 2, 1, 3, 2 spans columns 2 to 3 and rows 1 to 2, so column 3, row 2 finds
// it. Coordinates count from 1, while the result is a grid row counting from 0.
int dashboard::RecordAt(const formkit::StringGrid &cells, int column, int row)
{
    for (int r = 0; r < cells.rowCount(); ++r)
        if (number(cells.cell(0, r)) <= column && column <= number(cells.cell(2, r)) &&
            number(cells.cell(1, r)) <= row && row <= number(cells.cell(3, r)))
            return r;
    return -1;
}

// Builds the controls from the table first, since everything after finds them by name. The record
// grid has to be filled before the first preview, which parses the coordinates of each row.
TMDashboardW::TMDashboardW(QWidget *parent)
    : formkit::Form(QStringLiteral("MDashboardW"), parent)
{
    common::BuildFrame(*this, common::TraitsOf("MDASHBOARD"), contentRows);
    auto &table = cells();
    // With no fixed columns or rows, a record's number is its grid row and its fields start at
    // column 0.
    table.setFixedCols(0);
    table.setFixedRows(0);
    table.setColCount(dashboard::Columns);
    table.setRowCount(dashboard::Records);
    table.setEditable(false);
    for (int c = 1; c <= dashboard::MaxSide; ++c)
        for (int r = 1; r <= dashboard::MaxSide; ++r) {
            // Records run down one column before the next: column 1, row 1 is record 0, column 1,
            // row 2 is record 1, and column 2, row 1 is record MaxSide. Each starts as a single
            // cell, its first and last corners equal.
            const int row = (c - 1) * dashboard::MaxSide + (r - 1);
            for (int column : {0, 2})
                table.setCell(column, row, QString::number(c));
            for (int column : {1, 3})
                table.setCell(column, row, QString::number(r));
        }
    // Takes the size of whatever picture it is given, and sits far above the visible area so that
    // it never covers the form.
    auto *measure = ControlNamed<formkit::ImageView>(*this, "ima");
    measure->setAutoSize(true);
    measure->move(0, -10000);
    auto *base = ControlNamed<formkit::ImageView>(*this, "base");
    // The same size as the surface the preview is painted on, so a change to one needs the other.
    base->setFixedSize(345, 329);
    // Without tracking, Qt sends move events only while a button is held, and the pointer would
    // not change over the cells.
    base->setMouseTracking(true);
    base->installEventFilter(this);
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Fondo1"), QStringLiteral("Fondo"));
    // The buttons that show their choice by a sign say it in words under the pointer.
    const std::pair<const char *, const char *> hints[] = {
        {"sombra01", "SombraNon"},
        {"sombraIn1", "SombraDentro"},
        {"sombraOut1", "SombraFora"},
        {"SpeedButton22", "EscollerFonte"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    // A field that shares its line with its buttons is the one its line's caption names.
    for (const char *name : {"EditFondo", "FonteActividade"}) {
        QWidget *field = ControlNamed<QWidget>(*this, name);
        QWidget *line = field->parentWidget();
        // The captions are siblings of the nested panel, not its children, so the search starts at
        // the panel's parent and goes one level deep.
        const auto captions =
            line->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (QLabel *caption : captions)
            if (caption->buddy() == line)
                caption->setBuddy(field);
    }
    // The name's text belongs to another editor's option.
    shell::SetTextKey(ControlNamed<QWidget>(*this, "centraTabla"), QStringLiteral("CentraTaboa"));

    // The width and the height are two choices: a dashboard may fill the window both ways.
    for (const auto &[share, pixels] :
         {std::pair{"haiAncho100", "haiAnchoPx"}, std::pair{"haiAlto100", "haiAltoPx"}}) {
        // Radio buttons with one parent exclude each other by default. These four share theirs, so
        // without a group for each pair, choosing 100% for the width would clear the choice for
        // the height.
        auto *group = new QButtonGroup(this);
        group->addButton(ControlNamed<QAbstractButton>(*this, share));
        group->addButton(ControlNamed<QAbstractButton>(*this, pixels));
    }

    // Each handler runs inside guarded, so that a formkit::Error does not escape into Qt's signal
    // delivery.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(ControlNamed<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    onClick("esquinaRecta",
            [this] { select(*this, "esquinaRecta", {"esquinaRecta", "esquinaCurva"}); });
    onClick("esquinaCurva",
            [this] { select(*this, "esquinaCurva", {"esquinaRecta", "esquinaCurva"}); });
    for (const char *shadow : {"sombra01", "sombraIn1", "sombraOut1"})
        onClick(shadow, [this, shadow] {
            // The pointer is captured by value and refers to a string literal, so it stays valid
            // after the loop ends.
            select(*this, shadow, {"sombra01", "sombraIn1", "sombraOut1"});
        });
    onClick("SpeedButton7", [this] { SpeedButton7Click(); });
    onClick("borraFondoCabe", [this] { ControlNamed<QLineEdit>(*this, "EditFondo")->clear(); });
    onClick("SpeedButton22", [this] {
        auto *edit = ControlNamed<QLineEdit>(*this, "FonteActividade");
        edit->setText(shell::PickFont(edit->text(), window()));
    });
    // Connected last, so that no change of value can start a repaint while the record grid is
    // still being filled.
    for (const char *spin : {"subeColumnas", "subeFilas", "anchoCelda", "altoCelda", "rad"})
        connect(ControlNamed<QSpinBox>(*this, spin), &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { PaintDashboardPreview(); }); });
    PaintDashboardPreview();
}

// One row for each record, with the column given first and the row second. Columns 0 to 3 hold the
// first column, first row, last column and last row, 4 the selection sign, 5 the text with its
// markup, 6 the kind of content and 62 the picture's path.
formkit::StringGrid &TMDashboardW::cells() const
{
    return *ControlNamed<formkit::StringGrid>(*this, "tablaDatos");
}

int TMDashboardW::shownColumns() const
{
    return ControlNamed<QSpinBox>(*this, "subeColumnas")->value();
}

int TMDashboardW::shownRows() const
{
    return ControlNamed<QSpinBox>(*this, "subeFilas")->value();
}

// Writing to the record grid triggers no repaint here, so the preview is brought up to date
// whenever the form is shown.
void TMDashboardW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    formkit::guarded([this] { PaintDashboardPreview(); });
}

// Paints the whole preview anew on an off-screen image and hands it over as the last step. If a
// damaged record throws on the way, the previous image stays in place.
void TMDashboardW::PaintDashboardPreview()
{
    constexpr int side = dashboard::CellPixels;
    QImage surface(345, 329, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setPen(QPen(Qt::black, 1));
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    const int columns = shownColumns(), rows = shownRows();
    const QFontMetrics metrics(font);
    // Letter i labels column i + 1, because a strip one cell wide and high is kept for the labels.
    // drawText places the baseline, hence the added ascent.
    for (int i = 0; i < columns; ++i)
        painter.drawText(side * i + 25, 5 + metrics.ascent(), QString(QChar::fromLatin1(dashboard::Letters[i])));
    for (int i = 0; i < rows; ++i)
        painter.drawText(5, side * i + 25 + metrics.ascent(), QString::number(i + 1));
    const auto &table = cells();
    const auto olive = QColor(128, 128, 0);
    font.setPointSize(6);
    painter.setFont(font);
    for (int r = 0; r < table.rowCount(); ++r) {
        // Only the first corner decides whether a record is shown. With 6 columns, a record
        // starting at column 7 is skipped, while one spanning 6 to 7 is still drawn at its full
        // width.
        const int firstColumn = number(table.cell(0, r)), firstRow = number(table.cell(1, r));
        if (firstColumn > columns || firstRow > rows)
            continue;
        const int lastColumn = number(table.cell(2, r)), lastRow = number(table.cell(3, r));
        // Coordinates from 1 leave the label strip free by themselves: a record spanning columns 2
        // to 3 in row 1 starts at 2 * side and is 2 * side wide and one side high.
        const QRect box(side * firstColumn, side * firstRow, side * (lastColumn - firstColumn + 1),
                        side * (lastRow - firstRow + 1));
        const bool opened = table.cell(4, r) == QLatin1String("X");
        painter.setBrush(opened ? olive : QColor(Qt::white));
        painter.drawRect(box);
        // The outline's right and bottom lines fall one pixel beyond the box, so an inset of 1 and
        // 0 keeps the content just inside it. For the selected cell, 3 and -2 leave two pixels of
        // olive visible on each side of the picture.
        paintCellContent(
            painter, r,
            box.adjusted(opened ? 3 : 1, opened ? 3 : 1, opened ? -2 : 0, opened ? -2 : 0));
    }
    painter.end();
    ControlNamed<formkit::ImageView>(*this, "base")->setImage(surface);
}

// Draws the picture first and the text over it, in the font and pen the caller has set. A picture
// that fails to load leaves the text to be drawn all the same.
void TMDashboardW::paintCellContent(QPainter &painter, int record, const QRect &inside) const
{
    const auto &table = cells();
    const QString picture = table.cell(62, record);
    // The path alone is not enough: the picture is drawn only while field 6 says "1".
    if (table.cell(6, record) == QLatin1String("1") && !picture.isEmpty()) {
        // A picture that can no longer be read shows none: publishing names it.
        if (const QSize size = shell::PictureFileSize(picture); size.isValid()) {
            const QSize fitted = shell::FitToBox(size, inside.width(), inside.height());
            try {
                QRect place(QPoint(), fitted);
                place.moveCenter(inside.center());
                painter.drawImage(place, shell::LoadPictureAt(picture, fitted));
            } catch (const formkit::Error &) {
            }
        }
    }
    // The text as the page shows it: its markup drawn, not written.
    const QString text =
        QTextDocumentFragment::fromHtml(table.cell(5, record)).toPlainText().simplified();
    if (text.isEmpty())
        return;
    // Set only after the return for empty text, and lifted again below, so that the next record's
    // box is not cut to this cell.
    painter.setClipRect(inside);
    const QString shown =
        painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(inside.width(), 1));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter.setClipping(false);
}

// Keeps the position for baseDblClick, which receives none of its own, and shows the hand over
// cells. The bounds are strict: a point at exactly CellPixels lies on the grid's edge and counts
// as outside.
void TMDashboardW::baseMouseMove(QPoint at)
{
    m_lastMousePos = at;
    const bool inside = at.x() > dashboard::CellPixels &&
                        at.x() < dashboard::CellPixels * (shownColumns() + 1) &&
                        at.y() > dashboard::CellPixels &&
                        at.y() < dashboard::CellPixels * (shownRows() + 1);
    ControlNamed<QWidget>(*this, "base")->setCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Clears the old selection before testing the position, so a double-click on the labels or past
// the shown cells deselects and opens nothing.
void TMDashboardW::baseDblClick()
{
    auto &table = cells();
    // The selection sign marks the cell the dialog shows: opening a cell changes no cell, so a
    // dialog cancelled leaves the project as it was.
    shell::SetByCode(*this, [&table] {
        for (int r = 0; r < table.rowCount(); ++r)
            table.setCell(4, r, QString());
    });
    PaintDashboardPreview();
    const QPoint at = m_lastMousePos;
    if (!(at.x() > dashboard::CellPixels && at.x() < dashboard::CellPixels * (shownColumns() + 1) &&
          at.y() > dashboard::CellPixels && at.y() < dashboard::CellPixels * (shownRows() + 1)))
        return;
    // Whole division gives the cell's coordinates from 1: the test above lets through only points
    // that yield 1 to shownColumns() and 1 to shownRows().
    const int record =
        dashboard::RecordAt(table, at.x() / dashboard::CellPixels, at.y() / dashboard::CellPixels);
    if (record < 0)
        return;
    TPonDashBoardW dialog(*this);
    shell::SetByCode(*this, [&] {
        table.setCell(4, record, QStringLiteral("X"));
        dialog.load(record);
    });
    // Repainted before the modal call, so that the selected cell is already highlighted while its
    // dialog is open.
    PaintDashboardPreview();
    dialog.runModal();
}

// Puts the result of the media copy in the field and the chosen file's own name in the tooltip.
// Cancelling the file dialog leaves both as they were.
void TMDashboardW::SpeedButton7Click()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
    const QString copy = shell::CopyToPickedMedia(chosen);
    auto *edit = ControlNamed<QLineEdit>(*this, "EditFondo");
    edit->setText(copy);
    edit->setToolTip(shell::FileNamePart(chosen));
}

// Watches the preview image and passes each event on to the base class, so handling one here does
// not consume it.
bool TMDashboardW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ControlNamed<QWidget>(*this, "base")) {
        switch (event->type()) {
        case QEvent::MouseMove:
            baseMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            // The position is refreshed from the double-click itself, so the cell opened does not
            // depend on an earlier move event.
            baseMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            formkit::guarded([this] { baseDblClick(); });
            break;
        default:
            break;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

} // namespace pages
