/*
 * Lets the author arrange the tangram pieces by mouse and space bar, writing straight into the
 * table that TangramPieces returns. The event filter and the key handler turn Qt events into calls
 * that pick, move, turn or drop the one held piece, whose index is m_selected. A pick works by
 * colour: the surface is drawn again without its grid and the pixel under the pointer is matched
 * to a piece. Moves and turns both go through placeSelected, which uses the piece's angle and a
 * pointer position, and a drop passes the points through RestingPlace.
 */
#include "tangram_designer.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "tangram_editor.h"
#include "tangram_figure.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace activities {

using formkit::Kind;

namespace {

// Each piece's own colour, by which a press finds it.
const QRgb identification[tangram::PieceCount] = {
    qRgb(0xFF, 0xFF, 0x00), qRgb(0x00, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0x00, 0x80, 0x00),
    qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0xFF, 0x00, 0x00)};

QColor gridColour(const formkit::Form &editor)
{
    // An editor without this button still gets a grid, in mid grey.
    auto *button = editor.find<formkit::ColorButton>(QStringLiteral("corRejilla"));
    return formkit::toQColor(button ? button->buttonColor() : 0x808080);
}

// The pieces in their colours, a later one over an earlier one; with the
// grid for the author's eyes, without it for finding the piece under the
// pointer, so that a grid line of a piece's colour never picks that piece.
QImage surfacePicture(int selected, const QColor *grid)
{
    QImage picture(TponTangramW::SurfaceWidth, TponTangramW::SurfaceHeight,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Antialiasing stays off, as is QPainter's default: blended edge pixels would have colours
    // that belong to no piece.
    QPainter painter(&picture);
    if (grid) {
        painter.setPen(QPen(*grid, 1));
        for (int at = 0; at <= tangram::AreaSize; at += tangram::GridStep)
            painter.drawLine(at, 0, at, tangram::AreaSize);
        for (int at = 0; at <= tangram::AreaSize; at += tangram::GridStep)
            painter.drawLine(0, at, tangram::AreaSize, at);
    }
    const tangram::TangramFigure &pieces = tangram::TangramPieces();
    for (int index = 0; index < tangram::PieceCount; ++index) {
        // Neither magenta nor black is an identification colour, so a press on an outline finds no
        // piece.
        painter.setPen(QPen(index == selected ? QColor(0xFF, 0x00, 0xFF) : QColor(Qt::black), 1));
        painter.setBrush(QColor(identification[index]));
        painter.drawPolygon(QPolygon(pieces[index].points));
    }
    return picture;
}

} // namespace

TponTangramW::TponTangramW(TATangramW &editor)
    : shell::ModalForm(QStringLiteral("ponTangramW"), editor.window())
    , m_editor(editor)
{
    // The form itself takes the keyboard, since the space bar is handled in its keyReleaseEvent.
    setFocusPolicy(Qt::StrongFocus);
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .bannerColumns = 3,
                                                .background = Qt::white,
                                                .fitContents = false},
                                               editor.window());

    m_base = add<formkit::ImageView>(QStringLiteral("Base"), Kind::Image, panel);
    m_base->setFixedSize(SurfaceWidth, SurfaceHeight);
    // Without tracking, moves would arrive only while a button is down, and the cursor could not
    // change over a piece.
    m_base->setMouseTracking(true);
    // Leaves the right button free for turning a piece.
    m_base->setContextMenuPolicy(Qt::PreventContextMenu);
    m_base->installEventFilter(this);
    grid->addWidget(m_base, 1, 0, 1, 3);

    auto *spaceLabel = add<QLabel>(QStringLiteral("Label1"), panel);
    spaceLabel->setText(QStringLiteral("Space bar -->"));
    shell::SetTextKey(spaceLabel, QStringLiteral("TangramEspazo"));
    grid->addWidget(spaceLabel, 2, 0, Qt::AlignLeft);
    auto *key = add<formkit::ImageView>(QStringLiteral("Image1"), Kind::Image, panel);
    QImage keyPicture(60, 20, QImage::Format_ARGB32);
    keyPicture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the finished picture is handed to the view.
        QPainter painter(&keyPicture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::darkGray, 1.5));
        painter.setBrush(QColor(0xF3, 0xF3, 0xF3));
        painter.drawRoundedRect(QRectF(1, 1, 58, 18), 4, 4);
    }
    key->setAutoSize(true);
    key->setImage(keyPicture);
    grid->addWidget(key, 2, 1, Qt::AlignLeft);

    auto *accept = add<formkit::SpeedButton>(QStringLiteral("PalabraAceptar"), panel);
    accept->setText(QStringLiteral("✔"));
    accept->setFixedSize(25, 25);
    // Otherwise a click could move the focus here, and the space bar would press the button
    // instead of turning a piece.
    accept->setFocusPolicy(Qt::NoFocus);
    shell::SetHintKey(accept, QStringLiteral("PalabraAceptar"));
    grid->addWidget(accept, 2, 2, Qt::AlignRight);
    onClick(accept, &TponTangramW::PalabraAceptarClick);
    // Runs after the text and hint keys above are set, so that they are there to be translated.
    shell::TranslateForms();
    FormActivate();
}

void TponTangramW::showEvent(QShowEvent *event)
{
    shell::ModalForm::showEvent(event);
    setFocus();
}

void TponTangramW::FormActivate()
{
    PaintDesigner();
    m_selected = NoPiece;
}

void TponTangramW::PaintDesigner()
{
    const QColor grid = gridColour(m_editor);
    m_base->setImage(surfacePicture(m_selected, &grid));
}

int TponTangramW::PieceAt(QPoint position) const
{
    // During a drag Qt keeps sending moves from outside the view, with positions that lie off the
    // picture and must not be read as pixels.
    if (position.x() < 0 || position.y() < 0 || position.x() >= SurfaceWidth ||
        position.y() >= SurfaceHeight)
        return NoPiece;
    // The picture is opaque, so pixel returns full alpha, as qRgb does, and the plain comparison
    // below holds. Where pieces overlap, the one drawn later is found.
    const QRgb under = surfacePicture(m_selected, nullptr).pixel(position);
    for (int index = 0; index < tangram::PieceCount; ++index)
        if (under == identification[index])
            return index;
    return NoPiece;
}

void TponTangramW::BaseMouseDown(Qt::MouseButton button, QPoint position)
{
    if (button == Qt::RightButton) {
        // NoPiece is 99, beyond the piece indexes, so this one comparison tells whether a piece is
        // held. With none held, the right button does nothing.
        if (m_selected < tangram::PieceCount)
            turnSelected();
        return;
    }
    // Picking up does not move the piece; the next move does. A further press with another button
    // while a piece is held drops it.
    if (m_selected == NoPiece)
        m_selected = PieceAt(position);
    else
        dropSelected();
    PaintDesigner();
}

void TponTangramW::BaseMouseMove(QPoint position)
{
    // Kept even when no piece is held, because a turn places the piece at this point and a press
    // does not record its own.
    m_mousePoint = position;
    m_base->setCursor(PieceAt(position) == NoPiece ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (m_selected < tangram::PieceCount) {
        placeSelected(position);
        PaintDesigner();
    }
}

void TponTangramW::BaseMouseUp()
{
    dropSelected();
    PaintDesigner();
}

void TponTangramW::FormKeyUp(int key)
{
    // Acting on release gives one turn for each press of the key.
    if (key == Qt::Key_Space && m_selected < tangram::PieceCount)
        turnSelected();
}

void TponTangramW::PalabraAceptarClick()
{
    // The pieces are already in the shared table, so accepting has nothing to copy back; the
    // editor only redraws its figure.
    m_editor.PaintTangramFigure();
    closeForm(QDialog::Accepted);
}

void TponTangramW::turnSelected()
{
    tangram::TangramPiece &piece = tangram::TangramPieces()[m_selected];
    // The callers make sure a piece is held, as m_selected is used as an index unchecked. The
    // angle wraps, 315 + 45 giving 0, and has to change before placeSelected reads it.
    piece.angle = (piece.angle + 45) % 360;
    placeSelected(m_mousePoint);
    PaintDesigner();
}

// With nothing held this changes nothing, so a release after a press on the background is
// harmless. It does not repaint; the callers do that.
void TponTangramW::dropSelected()
{
    if (m_selected < tangram::PieceCount) {
        tangram::TangramPiece &piece = tangram::TangramPieces()[m_selected];
        piece.points = tangram::RestingPlace(piece.points);
    }
    m_selected = NoPiece;
}

void TponTangramW::placeSelected(QPoint anchor)
{
    tangram::TangramPiece &piece = tangram::TangramPieces()[m_selected];
    // The new points replace the old ones in the shared table, so the change is there before the
    // piece is dropped.
    piece.points = tangram::PlacePiece(m_selected, piece.angle, anchor);
}

bool TponTangramW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_base) {
        switch (event->type()) {
        // A quick second press is a press like any other here.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Positions come from the event: the screen-wide cursor does not
            // follow synthetic events.
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            formkit::guarded([&] { BaseMouseDown(mouse->button(), at); });
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            formkit::guarded([&] { BaseMouseMove(at); });
            return true;
        }
        case QEvent::MouseButtonRelease:
            // The right button turns a piece while another button holds it, so its release must
            // not end the drag.
            if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
                formkit::guarded([&] { BaseMouseUp(); });
            return true;
        default:
            break;
        }
    }
    return shell::ModalForm::eventFilter(watched, event);
}

void TponTangramW::keyReleaseEvent(QKeyEvent *event)
{
    // A key held down sends repeated releases in Qt; skipping them keeps the piece from spinning.
    if (!event->isAutoRepeat())
        formkit::guarded([&] { FormKeyUp(event->key()); });
    shell::ModalForm::keyReleaseEvent(event);
}

} // namespace activities
