#pragma once
// The board designer: the 20 x 20 board and, beside it, a stock with one
// sample of each of the twelve pieces and how many are left. A press on a
// sample adds a piece at the board's corner; pieces are dragged onto the
// board, where they snap to the cells, turned and mirrored with the tools
// beside the selected piece, removed, or dragged off the board back to the
// stock. Every change goes into the editor's "pezas" at once; there is no
// cancel.

#include "penta_shapes.h"
#include "shell/modal_form.h"

#include <QPoint>

#include <array>

class QLabel;

namespace formkit {
class ImageView;
}

namespace activities {

class TAPentaW;

class TponPentaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TponPentaW(TAPentaW &editor);

    // The stock of type k (1 to 12) as the editor opens the designer with it.
    void setStock(int type, int count);
    int stock(int type) const { return m_stock[type - 1]; }
    // The picture of the piece with that placement number; null when none.
    QWidget *pieceImage(int number) const;
    QString selectedPiece() const { return m_selected; }

    void FormShow();
    void FormActivate();
    // A press on the board and stock picture at position (its own pixels).
    void BaseMouseDown(QPoint position);
    void BaseClick();
    void pezMouseDown1(QWidget *piece, QPoint globalPosition);
    void pezMouseMove1(QWidget *piece, QPoint globalPosition);
    void pezMouseUp1(QWidget *piece, QPoint globalPosition);
    void brotarClick();
    void bhorizontalClick();
    void bverticalClick();
    void bvertical1Click();
    void PalabraAceptarClick();
    void PaintBoardAndStock();
    void PaintPieceImage(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *addPieceImage(int number);
    int rowOf(int number) const;
    void placeTools(QWidget *piece);
    void backToStock(int number);
    void reorient(penta::Matrix (*operation)(const penta::Matrix &));
    int selectedNumber() const;

    TAPentaW &m_editor;
    QWidget *m_surface = nullptr;
    formkit::ImageView *m_base = nullptr;
    QWidget *m_tools = nullptr;
    std::array<int, penta::TypeCount> m_stock{};
    std::array<QLabel *, penta::TypeCount> m_labels{};
    QString m_selected;
    bool m_dragging = false;
    bool m_shown = false;
    QPoint m_lastCursor;
};

} // namespace activities
