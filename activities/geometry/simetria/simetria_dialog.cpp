/*
 * Lets the author draw straight into the editor's two grids, with a figure copied at the start as
 * the way back. The tool buttons lead to chooseTool, which sets the code to draw with and repaints
 * the preview, while the colour button changes the colour and leaves the tool alone. A mouse
 * release on the picture goes through eventFilter to BaseMouseUp, which tries the change on a
 * copy, writes the cell to both grids and repaints from them. Accepting therefore has nothing left
 * to store, and cancelling has to write the backup over the grids.
 */
#include "simetria_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "simetria_editor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace activities {

using formkit::Kind;

namespace {

constexpr int ToolSide = 30;
const QColor ToolGrey(0x80, 0x80, 0x80);

// A tool's glyph: its shape in grey, the eraser's crossed square, the
// colour's four swatches.
QIcon toolGlyph(const QString &code)
{
    QPixmap glyph(ToolSide - 6, ToolSide - 6);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glyph is 30 - 6 = 24 pixels wide, so side is 20 and a margin of 2 pixels stays free on
    // each edge for the outline.
    const double side = glyph.width() - 4;
    if (code == QLatin1String("colour")) {
        const QColor swatches[] = {Qt::red, QColor(0x00, 0x99, 0x00), Qt::blue, QColor(0xFF, 0xCC, 0x00)};
        // k % 2 picks the column and the integer division k / 2 the row: k = 2 lands at (2, 12)
        // and k = 3 at (12, 12), each swatch being 10 pixels square.
        for (int k = 0; k < 4; ++k)
            painter.fillRect(QRectF(2 + (k % 2) * side / 2, 2 + (k / 2) * side / 2, side / 2,
                                    side / 2),
                             swatches[k]);
    } else if (code == simetria::EmptyCode) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2, 2, side, side));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(2, 2), QPointF(2 + side, 2 + side));
        painter.drawLine(QPointF(2 + side, 2), QPointF(2, 2 + side));
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(ToolGrey);
        // The square and the four triangles share this branch, so a button shows the corners that
        // ShapeCorners gives for its code.
        painter.drawPolygon(simetria::ShapeCorners(code, 2, 2, side));
    }
    return QIcon(glyph);
}

} // namespace

TPonSimetriasW::TPonSimetriasW(TASimetriaW &editor)
    : shell::ModalForm(QStringLiteral("PonSimetriasW"), editor.window())
    , m_editor(editor)
    , m_backup(simetria::ModelFigure(editor))
{
    // The backup has already been taken in the initialiser list, before any control exists that
    // could change a cell.
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .background = Qt::white},
                                               editor.window());
    m_base = add<formkit::ImageView>(QStringLiteral("Base"), Kind::Image, panel);
    m_base->setFixedSize(simetria::PictureSide, simetria::PictureSide);
    m_base->setCursor(Qt::CrossCursor);
    m_base->installEventFilter(this);
    grid->addWidget(m_base, 1, 0, Qt::AlignHCenter);

    auto *tools = new QHBoxLayout;
    tools->setSpacing(2);
    // The rows stand in screen order, left to right, which is why SpeedButton7 comes before
    // SpeedButton6. The glyph column only picks the icon; the code that gets drawn is set in the
    // handler, so the two must be kept in step when a row changes.
    const struct
    {
        const char *name;
        const char *glyph;
        const char *hint;
        void (TPonSimetriasW::*handler)();
    } buttons[] = {
        {"SpeedButton1", "C", "SimetriaCadrado", &TPonSimetriasW::SpeedButton1Click},
        {"SpeedButton2", "T1", "SimetriaTriangulo", &TPonSimetriasW::SpeedButton2Click},
        {"SpeedButton3", "T2", "SimetriaTriangulo", &TPonSimetriasW::SpeedButton3Click},
        {"SpeedButton4", "T3", "SimetriaTriangulo", &TPonSimetriasW::SpeedButton4Click},
        {"SpeedButton5", "T4", "SimetriaTriangulo", &TPonSimetriasW::SpeedButton5Click},
        {"SpeedButton7", "0", "SimetriaBorrador", &TPonSimetriasW::SpeedButton7Click},
        {"SpeedButton6", "colour", "Cor", &TPonSimetriasW::SpeedButton6Click},
    };
    for (const auto &button : buttons) {
        auto *tool = add<formkit::SpeedButton>(QString::fromLatin1(button.name), panel);
        tool->setFixedSize(ToolSide, ToolSide);
        tool->setIcon(toolGlyph(QString::fromLatin1(button.glyph)));
        tool->setIconSize(QSize(ToolSide - 6, ToolSide - 6));
        shell::SetHintKey(tool, QString::fromLatin1(button.hint));
        onClick(tool, button.handler);
        tools->addWidget(tool);
    }
    grid->addLayout(tools, 2, 0, Qt::AlignHCenter);

    const FootButtons foot = addFootButtons(panel);
    m_preview = add<formkit::ImageView>(QStringLiteral("visor"), Kind::Image, panel);
    m_preview->setFixedSize(73, 41);
    shell::SetHintKey(m_preview, QStringLiteral("SimetriaVisor"));
    // Index 2 puts the preview behind the first two items of the foot row, and the stretch after
    // it takes up the spare width.
    foot.row->insertWidget(2, m_preview);
    foot.row->insertStretch(3);
    grid->addLayout(foot.row, 3, 0);
    onClick(foot.accept, &TPonSimetriasW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonSimetriasW::PalabraCancelarClick);
    shell::TranslateForms();

    // Choosing a tool paints the preview at once, so this has to wait until m_preview has been
    // created.
    SpeedButton1Click();
    PaintDrawingGrid();
}

bool TPonSimetriasW::eventFilter(QObject *watched, QEvent *event)
{
    // The release position is relative to the picture and may lie outside it, because Qt keeps
    // sending mouse events to the widget where the button went down. BaseMouseUp can throw, and an
    // exception must not travel through Qt's event delivery, hence the guarded call.
    if (watched == m_base && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        formkit::guarded([this, at] { BaseMouseUp(at); });
        return true;
    }
    return shell::ModalForm::eventFilter(watched, event);
}

// The tool handlers all change the tool through here, which keeps m_tool and the preview in
// agreement.
void TPonSimetriasW::chooseTool(const QString &code)
{
    m_tool = code;
    paintPreview();
}

void TPonSimetriasW::SpeedButton1Click()
{
    chooseTool(QStringLiteral("C"));
}

void TPonSimetriasW::SpeedButton2Click()
{
    chooseTool(QStringLiteral("T1"));
}

void TPonSimetriasW::SpeedButton3Click()
{
    chooseTool(QStringLiteral("T2"));
}

void TPonSimetriasW::SpeedButton4Click()
{
    chooseTool(QStringLiteral("T3"));
}

void TPonSimetriasW::SpeedButton5Click()
{
    chooseTool(QStringLiteral("T4"));
}

void TPonSimetriasW::SpeedButton7Click()
{
    chooseTool(simetria::EmptyCode);
}

void TPonSimetriasW::SpeedButton6Click()
{
    // The dialog colour starts at 0, black, while the drawing colour starts as red, so the first
    // opening does not show the colour in use. From the first choice on the two are equal.
    const std::optional<int> chosen = formkit::dialogs().chooseColor(m_dialogColour);
    // Without a choice both colours stay as they were.
    if (!chosen)
        return;
    m_colour = m_dialogColour = *chosen;
    // The eraser's preview shows no colour.
    if (m_tool != simetria::EmptyCode)
        paintPreview();
}

void TPonSimetriasW::paintPreview()
{
    QImage preview(73, 41, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    // fillRect covers exactly 25 x 25 pixels, but drawRect with a one-pixel pen covers one more
    // each way. The outlines are therefore drawn on a 24 x 24 rectangle, so that they end on pixel
    // 34 like the filling.
    const QRect square(10, 10, 25, 25);
    QPen dotted(Qt::black, 1, Qt::DotLine);
    if (m_tool == QLatin1String("C")) {
        painter.fillRect(square, formkit::toQColor(m_colour));
        painter.setPen(dotted);
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    } else if (m_tool == simetria::EmptyCode) {
        painter.setPen(dotted);
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(5, 5, 40, 40);
        painter.drawLine(40, 5, 5, 40);
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(formkit::toQColor(m_colour));
        painter.drawPolygon(simetria::ShapeCorners(m_tool, 10, 10, 25));
    }
    // The painter would otherwise stay active on the image until the function returns, after the
    // image has been handed on.
    painter.end();
    m_preview->setImage(preview);
}

void TPonSimetriasW::PaintDrawingGrid()
{
    // The picture is redrawn whole from the grids, so it shows what is stored there. The false
    // leaves out the centre cross that the editor's pictures carry for a rotation.
    m_base->setImage(simetria::FigurePicture(simetria::ModelFigure(m_editor), false));
}

void TPonSimetriasW::BaseMouseUp(QPoint position)
{
    // Outside the ten columns and rows (the last grid line included) nothing is drawn.
    if (position.x() < 0 || position.y() < 0)
        return;
    // Integer division rounds towards zero, so a release a few pixels left of the picture would
    // come out as column 0 if negative positions had not been turned away first.
    const int column = position.x() / simetria::CellSide;
    const int row = position.y() / simetria::CellSide;
    if (column >= simetria::GridSize || row >= simetria::GridSize)
        return;
    // This is a copy: when the palette test below throws, the grids still hold the drawing as it
    // was before the release.
    simetria::Figure figure = simetria::ModelFigure(m_editor);
    const bool eraser = m_tool == simetria::EmptyCode;
    figure.codes[column][row] = m_tool;
    // An erased cell gets white along with the empty code, so its former colour does not linger in
    // the grid.
    figure.colours[column][row] = eraser ? simetria::WhiteText : simetria::ColourTextOf(m_colour);
    // The page offers no more colours than its palette can lay out.
    if (simetria::Palette(figure).size() > simetria::MaxPaletteColours)
        throw formkit::Error(shell::UiText(QStringLiteral("SimetriaCores"))
                                 .arg(simetria::MaxPaletteColours));
    // Code and colour of a cell belong together and are read back as a pair, so both grids are
    // written, each by column first and then row.
    m_editor.parrilla()->setCell(column, row, figure.codes[column][row]);
    m_editor.cores()->setCell(column, row, figure.colours[column][row]);
    PaintDrawingGrid();
}

void TPonSimetriasW::PalabraAceptarClick()
{
    // The editor's pictures have not followed the drawing while the dialog was open; this brings
    // them up to date with the grids.
    m_editor.PaintSymmetryGrids();
    closeForm(QDialog::Accepted);
}

void TPonSimetriasW::PalabraCancelarClick()
{
    // Nothing the author drew stays, so the saved flag stays as it was.
    simetria::WriteFigureToGrids(m_backup, *m_editor.parrilla(), *m_editor.cores());
    // The editor needs no repaint here, since its pictures still show the drawing that has just
    // been put back.
    closeForm(QDialog::Rejected);
}

} // namespace activities
