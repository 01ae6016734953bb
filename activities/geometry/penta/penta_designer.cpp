/*
 * Turns mouse events on one surface into rows of the editor's piece table. The event filter sends
 * presses on the base picture to BaseMouseDown, which takes a piece from the stock, and events on
 * a piece to the three pez handlers, which drag and drop it. A piece exists twice, as a table row
 * and as a child widget, tied together by its placement number. The table is written first and the
 * widget is then drawn from it, except in a drag, where the widget moves freely and the table
 * follows on release. The stock must be set before the form is shown.
 */
#include "penta_designer.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "penta_editor.h"
#include "penta_picture.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace activities {

using formkit::Kind;

namespace {

constexpr int SurfaceWidth = 729;
constexpr int SurfaceHeight = 466;
// A piece's widget is named with this prefix and its placement number, as in "pez7". pieceImage,
// the event filter and the parsing of the selected name all rely on it.
const QString PiecePrefix = QStringLiteral("pez");

} // namespace

TponPentaW::TponPentaW(TAPentaW &editor)
    : shell::ModalForm(QStringLiteral("ponPentaW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .background = Qt::white,
                                                .fitContents = false},
                                               editor.window());
    // The panel's own pixels: the board's corner at (0, 32), as the piece
    // table stores positions.
    m_surface = new QWidget(panel);
    m_surface->setFixedSize(SurfaceWidth, SurfaceHeight);
    grid->addWidget(m_surface, 1, 0);

    m_base = add<formkit::ImageView>(QStringLiteral("Base"), Kind::Image, m_surface);
    // One pixel higher than the board, for its last grid line.
    m_base->setGeometry(0, penta::BoardTop, 718, penta::BoardSize + 1);
    m_base->installEventFilter(this);
    for (int k = 1; k <= penta::TypeCount; ++k) {
        auto *label = add<QLabel>(QStringLiteral("N%1").arg(k), m_surface);
        label->move(penta::CountLabelPlace(k));
        label->resize(40, 16);
        m_labels[k - 1] = label;
    }

    // Stays hidden until a piece is pressed. The four buttons start at 2, 27, 52 and 77, so the
    // last ends at 102 and the height of 104 leaves the same margin of 2 below as above.
    m_tools = add<QWidget>(QStringLiteral("gbotons"), Kind::GroupBox, m_surface);
    m_tools->resize(28, 104);
    m_tools->hide();
    const std::pair<const char *, const char *> tools[] = {
        {"brotar", "↻"}, {"bhorizontal", "↔"}, {"bvertical", "↕"}, {"bvertical1", "X"}};
    int top = 2;
    for (const auto &[name, caption] : tools) {
        auto *button = add<QPushButton>(QString::fromLatin1(name), m_tools);
        button->setText(QString::fromUtf8(caption));
        button->setGeometry(2, top, 24, 25);
        button->setFocusPolicy(Qt::NoFocus);
        top += 25;
    }
    onClick(find<QPushButton>(QStringLiteral("brotar")), &TponPentaW::brotarClick);
    onClick(find<QPushButton>(QStringLiteral("bhorizontal")), &TponPentaW::bhorizontalClick);
    onClick(find<QPushButton>(QStringLiteral("bvertical")), &TponPentaW::bverticalClick);
    onClick(find<QPushButton>(QStringLiteral("bvertical1")), &TponPentaW::bvertical1Click);

    auto *accept = add<formkit::SpeedButton>(QStringLiteral("PalabraAceptar"), m_surface);
    accept->setText(QStringLiteral("✔"));
    accept->setGeometry(695, 438, 25, 25);
    accept->setFocusPolicy(Qt::NoFocus);
    shell::SetHintKey(accept, QStringLiteral("PalabraAceptar"));
    onClick(accept, &TponPentaW::PalabraAceptarClick);
    shell::TranslateForms();
}

// Types count from 1 and the arrays from 0, and the type is not checked, so callers must pass 1 to
// 12. Only the label's text changes here; whether it is visible is settled by PaintBoardAndStock.
void TponPentaW::setStock(int type, int count)
{
    m_stock[type - 1] = count;
    m_labels[type - 1]->setText(QString::number(count));
}

QWidget *TponPentaW::pieceImage(int number) const
{
    // Only direct children are searched, as addPieceImage creates the pieces right on the surface.
    return m_surface->findChild<QWidget *>(PiecePrefix + QString::number(number),
                                           Qt::FindDirectChildrenOnly);
}

void TponPentaW::showEvent(QShowEvent *event)
{
    shell::ModalForm::showEvent(event);
    // FormShow adds widgets and lowers the stock, so it may run only once: a second run would
    // double the images and take the placed pieces off the stock again.
    if (!m_shown) {
        m_shown = true;
        formkit::guarded([this] { FormShow(); });
    }
    formkit::guarded([this] { FormActivate(); });
}

// Turns the full counts passed to setStock into what is left. With 5 pieces of type 3 set and 2 of
// them in the table, 3 remain.
void TponPentaW::FormShow()
{
    for (const penta::PieceRow &piece : penta::PlacedPieces(*m_editor.pezas())) {
        addPieceImage(piece.number);
        PaintPieceImage(piece.number);
        setStock(piece.type, stock(piece.type) - 1);
    }
    PaintBoardAndStock();
}

void TponPentaW::FormActivate()
{
    // Each showing starts with no drag under way and no piece selected.
    PaintBoardAndStock();
    m_dragging = false;
    m_selected.clear();
}

QWidget *TponPentaW::addPieceImage(int number)
{
    // The surface owns the widget.
    auto *image = new formkit::ImageView(m_surface);
    image->setObjectName(PiecePrefix + QString::number(number));
    // The picture is a rectangle around the piece; the board has to show through where the piece
    // has no square.
    image->setAttribute(Qt::WA_TranslucentBackground);
    image->move(0, penta::BoardTop);
    image->installEventFilter(this);
    image->show();
    image->raise();
    // The new piece has just been raised to the top and would otherwise cover the tools.
    m_tools->raise();
    return image;
}

// Gives the table row holding this placement number, or -1. The search runs upwards from the last
// row.
int TponPentaW::rowOf(int number) const
{
    const formkit::StringGrid &table = *m_editor.pezas();
    for (int row = table.rowCount() - 1; row >= 0; --row)
        if (table.cell(0, row).trimmed() == QString::number(number))
            return row;
    return -1;
}

// Takes place, size and picture from the table and not from the widget, so the row must be written
// before this is called. Nothing happens when the row is missing or unreadable, or the piece has
// no widget.
void TponPentaW::PaintPieceImage(int number)
{
    const int row = rowOf(number);
    QWidget *widget = pieceImage(number);
    const std::optional<penta::PieceRow> piece =
        row < 0 ? std::nullopt : penta::ReadPieceRow(*m_editor.pezas(), row);
    if (!piece || !widget)
        return;
    // The cast holds because addPieceImage, the one place that gives out these names, creates an
    // ImageView.
    auto *image = static_cast<formkit::ImageView *>(widget);
    const QSize size = penta::PictureSize(piece->matrix);
    image->setGeometry(piece->left, piece->top, size.width(), size.height());
    image->setImage(penta::PieceImage(piece->matrix,
                                      penta::PieceColoursOf(m_editor)[piece->type - 1]));
}

void TponPentaW::PaintBoardAndStock()
{
    m_base->setImage(penta::BoardAndStockPicture(penta::BoardLookOf(m_editor),
                                                 penta::PieceColoursOf(m_editor), m_stock));
    // A type with none left shows no number; a stock below zero is treated the same way.
    for (int k = 1; k <= penta::TypeCount; ++k)
        m_labels[k - 1]->setVisible(m_stock[k - 1] >= 1);
}

void TponPentaW::BaseMouseDown(QPoint position)
{
    // The board itself, left of BoardSize, gives no pieces. The position must also lie inside the
    // image, since pixel() is valid only there.
    if (m_dragging || position.x() <= penta::BoardSize ||
        !m_base->image().rect().contains(position))
        return;
    const QRgb under = m_base->image().pixel(position);
    // Pixels of these two colours count as background, so the press has to land on a sample and
    // not just near it.
    if (under == qRgb(255, 255, 255) || under == qRgb(192, 192, 192))
        return;
    const int type = penta::StockTypeAt(position);
    if (type == 0 || stock(type) <= 0)
        return;
    formkit::StringGrid &table = *m_editor.pezas();
    int free = -1;
    // The loop ends at the first row whose number cell is blank.
    for (int row = 0; row < table.rowCount() && free < 0; ++row)
        if (table.cell(0, row).trimmed().isEmpty())
            free = row;
    // A full table takes no more pieces.
    if (free < 0)
        return;
    penta::PieceRow piece;
    piece.number = penta::NextPlacementNumber(table);
    piece.type = type;
    piece.matrix = penta::BaseMatrix(type);
    piece.left = 0;
    piece.top = penta::BoardTop;
    // Row, then widget, then painting: PaintPieceImage needs the first two to exist. The piece
    // starts at the board's top left corner, where addPieceImage also puts the widget.
    penta::WritePieceRow(table, free, piece);
    addPieceImage(piece.number);
    PaintPieceImage(piece.number);
    setStock(type, stock(type) - 1);
    PaintBoardAndStock();
}

void TponPentaW::BaseClick()
{
    m_selected.clear();
    m_tools->hide();
}

void TponPentaW::placeTools(QWidget *piece)
{
    // A piece 60 wide at x = 100 gets its tools at x = 180, level with its top.
    m_tools->move(piece->x() + piece->width() + 20, piece->y());
    m_tools->raise();
    m_tools->show();
}

void TponPentaW::pezMouseDown1(QWidget *piece, QPoint globalPosition)
{
    // Global positions are used because the piece moves under the cursor, which would shift
    // positions measured within it.
    m_lastCursor = globalPosition;
    m_dragging = true;
    // Raised before placeTools, which then lifts the tools above the piece.
    piece->raise();
    PaintBoardAndStock();
    m_selected = piece->objectName();
    placeTools(piece);
}

void TponPentaW::pezMouseMove1(QWidget *piece, QPoint globalPosition)
{
    if (m_dragging && piece->objectName() == m_selected) {
        piece->setCursor(Qt::SizeAllCursor);
        // Moves by the step since the last event: from (500, 300) to (507, 298) the piece goes 7
        // right and 2 up. The table is left alone until the release.
        piece->move(piece->pos() + globalPosition - m_lastCursor);
        placeTools(piece);
    }
    m_lastCursor = globalPosition;
}

// Ends the drag: the piece snaps to the cells, then either goes back to the stock or has its new
// place stored. A release without a drag is ignored.
void TponPentaW::pezMouseUp1(QWidget *piece, QPoint globalPosition)
{
    if (!m_dragging)
        return;
    piece->unsetCursor();
    m_dragging = false;
    m_lastCursor = globalPosition;
    const int number = piece->objectName().mid(PiecePrefix.size()).toInt();
    // The board starts at BoardTop, so this is taken off before snapping and added again. With a
    // top of 32, a piece at y = 75 is snapped by its offset of 43 within the board.
    QPoint at(penta::SnapOffset(piece->x()),
              penta::SnapOffset(piece->y() - penta::BoardTop) + penta::BoardTop);
    // Must be asked before KeptOnBoard, which would pull the piece back inside so that it could
    // never return to the stock.
    if (penta::LeavesBoard(at.x(), at.y())) {
        backToStock(number);
        return;
    }
    // All five squares stay on the board, also when dropped beside its left,
    // top, right or bottom edge.
    at = penta::KeptOnBoard(at, piece->size());
    piece->move(at);
    formkit::StringGrid &table = *m_editor.pezas();
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(0, row).trimmed() == QString::number(number)) {
            // Columns 27 and 28 hold the left and top in the surface's pixels; a move leaves the
            // rest of the row as it is.
            table.setCell(27, row, QString::number(at.x()));
            table.setCell(28, row, QString::number(at.y()));
        }
    m_selected = piece->objectName();
    placeTools(piece);
}

// Undoes a placement: one more in the stock, the row emptied and the widget gone.
void TponPentaW::backToStock(int number)
{
    formkit::StringGrid &table = *m_editor.pezas();
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(0, row).trimmed() == QString::number(number)) {
            // Read before the row is cleared. The range check keeps a bad cell from indexing
            // outside the stock arrays.
            const int type = table.cell(1, row).trimmed().toInt();
            if (type >= 1 && type <= penta::TypeCount)
                setStock(type, stock(type) + 1);
            for (int column = 0; column < penta::TableColumns; ++column)
                table.setCell(column, row, QString());
        }
    // Closes the gap only after the loop, as moving rows inside it would shift them under the
    // index.
    shell::CompactGridRows(table);
    // The release that brought it here may still be on its way through it.
    if (QWidget *image = pieceImage(number)) {
        image->hide();
        // Without its name the widget is no longer found by pieceImage or taken for a piece by the
        // event filter while it waits for deletion.
        image->setObjectName(QString());
        image->deleteLater();
    }
    PaintBoardAndStock();
    m_selected.clear();
    m_tools->hide();
}

// Gives -1 when nothing is selected or the name does not end in a number; "pez12" gives 12.
int TponPentaW::selectedNumber() const
{
    if (m_selected.isEmpty())
        return -1;
    bool ok = false;
    const int number = m_selected.mid(PiecePrefix.size()).trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Applies a turn or mirroring to the selected piece's matrix in the table and redraws the piece
// from there. Without a selection nothing happens.
void TponPentaW::reorient(penta::Matrix (*operation)(const penta::Matrix &))
{
    const int number = selectedNumber();
    if (number < 0)
        return;
    formkit::StringGrid &table = *m_editor.pezas();
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.cell(0, row).trimmed() != QString::number(number))
            continue;
        std::optional<penta::PieceRow> piece = penta::ReadPieceRow(table, row);
        if (!piece)
            continue;
        // A turn can swap width and height: a bar one cell wide at the right edge becomes five
        // cells wide and has to move four cells left. So the place is worked out from the new
        // matrix.
        piece->matrix = operation(piece->matrix);
        // The piece keeps its corner unless its squares would then leave the board.
        const QPoint kept = penta::KeptOnBoard({piece->left, piece->top},
                                               penta::PictureSize(piece->matrix));
        piece->left = kept.x();
        piece->top = kept.y();
        penta::WritePieceRow(table, row, *piece);
    }
    PaintPieceImage(number);
}

void TponPentaW::brotarClick()
{
    reorient(penta::Rotated);
}

void TponPentaW::bhorizontalClick()
{
    reorient(penta::MirroredLeftRight);
}

void TponPentaW::bverticalClick()
{
    reorient(penta::MirroredTopBottom);
}

void TponPentaW::bvertical1Click()
{
    m_tools->hide();
    const int number = selectedNumber();
    // The number alone is not enough: the piece must still have its widget.
    if (number >= 0 && pieceImage(number))
        backToStock(number);
}

void TponPentaW::PalabraAceptarClick()
{
    // The table already holds every change, so accepting only redraws the editor's picture and
    // closes.
    m_editor.PaintPentaBoard();
    closeForm(QDialog::Accepted);
}

bool TponPentaW::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Events other than these four go to the base class untouched.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return shell::ModalForm::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Positions come from the event: the screen-wide cursor does not follow
    // synthetic events.
    if (watched == m_base) {
        // Qt reports the second press of a quick pair as a double click; taken as a press, it lets
        // two fast presses add two pieces.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const QPoint at = mouse->position().toPoint();
            formkit::guarded([&] {
                BaseMouseDown(at);
                // Runs after every press on the picture, so a press on the board or the stock also
                // drops the selection and hides the tools.
                BaseClick();
            });
            return true;
        }
        // A release ends here, while moves go on to the picture itself.
        return type != QEvent::MouseMove;
    }
    auto *piece = qobject_cast<QWidget *>(watched);
    // Pieces are told by parent and name; a widget already given back to the stock has lost its
    // name and falls through to the base class.
    if (!piece || piece->parentWidget() != m_surface ||
        !piece->objectName().startsWith(PiecePrefix))
        return shell::ModalForm::eventFilter(watched, event);
    const QPoint global = mouse->globalPosition().toPoint();
    formkit::guarded([&] {
        if (type == QEvent::MouseMove)
            pezMouseMove1(piece, global);
        else if (type == QEvent::MouseButtonRelease)
            pezMouseUp1(piece, global);
        else
            pezMouseDown1(piece, global);
    });
    return true;
}

} // namespace activities
