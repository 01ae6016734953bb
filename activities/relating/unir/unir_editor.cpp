/*
 * Lets the author write items into five columns of boxes and join boxes of neighbouring columns
 * with lines. A join is a row of the hidden grid Unions that holds two box names, left end first,
 * and the same row of PanelFrases1 shows the two texts. Clicks and focus changes on the boxes
 * arrive through the event filter. DrawJoinPreview brings the two grids into line with the boxes
 * and redraws the lines, so it runs after a join, a removal or an edit. JoinPairs and ColumnItems
 * read the finished content from the form.
 */
#include "unir_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace unir {

// The first end of a join in progress, by box name, or "XXX" when none is picked. It is shared by
// the whole program, not kept per editor, and entering join mode resets it. It starts empty, which
// ColumnOfBox rejects just as it does "XXX".
QString JoinSelection;

// Column counts from 0 and row from 1: column 0, row 3 gives "A03" and column 4, row 12 gives
// "E12". Unions stores these names.
QString BoxName(int column, int row)
{
    return QString(QChar(u'A' + column)) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// The reverse of BoxName: "C07" gives 2, and a name that is no box gives -1. The digit test is
// needed because toInt would also take a sign, so that "A+5" would pass as row 5.
int ColumnOfBox(const QString &name)
{
    if (name.size() != 3 || name[0] < u'A' || name[0] > u'E')
        return -1;
    bool ok = false;
    const int row = name.mid(1).toInt(&ok);
    return ok && row >= 1 && row <= RowsPerColumn && name[1].isDigit() ? name[0].unicode() - u'A'
                                                                         : -1;
}

// Looks through the form's components for the name. The result is null when no component has it or
// when the one found is no line edit, so names read from a grid can be passed in unchecked.
QLineEdit *FindGridEdit(const formkit::Form &form, const QString &name)
{
    for (const formkit::Component &component : form.components())
        if (component.name == name)
            return qobject_cast<QLineEdit *>(component.object.data());
    return nullptr;
}

namespace {

// Takes " cat" and a line end down to "cat", and a text of blanks down to nothing. It differs from
// QString::trimmed, which would also remove a no-break space (160).
QString trimmedText(const QString &text)
{
    // Characters 0 to 32 at both ends, as the page's items are trimmed.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 32)
        ++from;
    while (to > from && text[to - 1].unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

} // namespace

// Gives the texts of the joins in grid row order, left text first. The texts come from the boxes
// themselves and not from PanelFrases1. A row is left out when it names no two boxes or when one
// of its texts is empty after trimming.
QList<std::pair<QString, QString>> JoinPairs(const formkit::Form &form)
{
    QList<std::pair<QString, QString>> pairs;
    auto *unions = form.find<formkit::StringGrid>(QStringLiteral("Unions"));
    if (!unions)
        return pairs;
    for (int row = 0; row < unions->rowCount(); ++row) {
        QLineEdit *left = FindGridEdit(form, unions->cell(0, row));
        QLineEdit *right = FindGridEdit(form, unions->cell(1, row));
        if (!left || !right)
            continue;
        const QString first = trimmedText(left->text());
        const QString second = trimmedText(right->text());
        if (!first.isEmpty() && !second.isEmpty())
            pairs.append({first, second});
    }
    return pairs;
}

// Goes from top to bottom and leaves out empty boxes, so an item's place in the list is not its
// box row: with A01 and A03 filled, the text of A03 is the second item.
QStringList ColumnItems(const formkit::Form &form, int column)
{
    QStringList items;
    for (int row = 1; row <= RowsPerColumn; ++row)
        if (QLineEdit *box = FindGridEdit(form, BoxName(column, row)); box && !box->text().isEmpty())
            items << trimmedText(box->text());
    return items;
}

} // namespace unir

namespace {

using enum shell::ControlFlag;
using shell::cell;
using namespace unir;

constexpr int White = 0xFFFFFF;

// The join editor's controls below the boxes, in the order they are
// registered; the font button, the shadow and the corner and fill buttons are
// shared controls it moves onto its style tab.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"EscribirUnir", Kind::RadioGroup, "", "Modo|Escribir|Unir", NoFlag, 0, {}, cell(0, 0)},
    {"PanelFrases1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 1, 2, 1)},
    {"Unions", Kind::StringGrid, "", "", Hidden, 0, {}, cell(0, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(2, 0, 1, 3)},
    {"ActividadeTex", Kind::TabSheet, "PageControl2", "Actividade"},
    {"anchoPanta", Kind::SpinEdit, "ActividadeTex", "", NoFlag, 600, {200, 3000, 10}, cell(0, 1), "Ancho"},
    {"altoPanta", Kind::SpinEdit, "ActividadeTex", "", NoFlag, 400, {200, 3000, 10}, cell(1, 1), "alto"},
    {"aleatorio", Kind::RadioGroup, "ActividadeTex", "Orde|1|2", NoFlag, 0, {}, cell(0, 2, 2, 1)},

    {"Texto", Kind::TabSheet, "PageControl2", "Texto"},
    {"FonteActividade", Kind::Edit, "Texto", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoInput", Kind::SpinEdit, "Texto", "", NoFlag, 150, {10, 1000}, cell(1, 3), "RelAnchoCaixa"},
    {"txt_anchoBorde", Kind::SpinEdit, "Texto", "", NoFlag, 1, {0, 30}, cell(2, 1), "KMemoBorder"},
    {"txt_tipoBorde", Kind::ComboBox, "Texto", "dashed|dotted|double|groove|none|ridge|solid", NoFlag,
     6, {}, cell(2, 3), "haiBorde"},
    {"txt_borderColor", Kind::ColorButton, "Texto", "", CaptionAsHint, 0, {}, cell(2, 4), "MensaxeBorde"},
    {"SombraIma", Kind::CheckBox, "Texto", "", Shared, 0, {}, cell(3, 1)},
    {"esquinaRecta", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(3, 2)},
    {"esquinaCurva", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(3, 3)},
    {"Ima_degradadoNon", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(4, 2)},
    {"Ima_degradadoLineal", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(4, 3)},
    {"Ima_degradadoRadial", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(4, 4)},

    {"SImaV", Kind::TabSheet, "PageControl2", "Imaxe"},
    {"imaIz", Kind::Edit, "SImaV", "", ReadOnly, 0, {}, cell(0, 1, 1, 3), "SImaV"},
    {"Alter1Escolle", Kind::SpeedButton, "SImaV", "…", NoFlag, 0, {}, cell(0, 4)},
    {"PalabraBorrar4", Kind::SpeedButton, "SImaV", "✖", NoFlag, 0, {}, cell(0, 5)},
    {"Label10", Kind::SpeedButton, "SImaV", "⚙", NoFlag, 0, {}, cell(0, 6)},
    {"imaW", Kind::SpinEdit, "SImaV", "", NoFlag, 150, {5, 50000, 5}, cell(1, 1), "Ancho"},
    {"imaH", Kind::SpinEdit, "SImaV", "", NoFlag, 300, {5, 50000, 10}, cell(1, 3), "alto"},
    {"Detalles", Kind::Label, "SImaV", "0", NoFlag, 0, {}, cell(1, 4)},
    {"peso", Kind::Label, "SImaV", "0", NoFlag, 0, {}, cell(1, 5)},
    {"AltText1", Kind::Memo, "SImaV", "", NoFlag, 0, {}, cell(2, 1, 1, 5), "AltEti"},
    {"comentaImaxe", Kind::Edit, "SImaV", "", NoFlag, 0, {}, cell(3, 1, 1, 5), "UnirTitulo"},
    {"infoText", Kind::Memo, "SImaV", "", NoFlag, 0, {}, cell(4, 1, 1, 5), "UnirInfo"},
    {"FonteInfo", Kind::Edit, "SImaV", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(5, 1, 1, 3), "Fonte"},
    {"SpeedButton24", Kind::SpeedButton, "SImaV", "Aa", NoFlag, 0, {}, cell(5, 4)},
    {"tamaFonteInfo", Kind::SpinEdit, "SImaV", "", NoFlag, 12, {4, 2000}, cell(6, 1), "TamaLetra"},
    {"FonteInfoCor", Kind::ColorButton, "SImaV", "", CaptionAsHint, White, {}, cell(6, 3), "CorLetra"},
    {"aliInfoXus", Kind::SpeedButton, "SImaV", "☰", Flat, 0, {}, cell(7, 1)},
    {"aliInfoLeft", Kind::SpeedButton, "SImaV", "⫷", Flat, 0, {}, cell(7, 2)},
    {"aliInfoCenter", Kind::SpeedButton, "SImaV", "≡", NoFlag, 0, {}, cell(7, 3)},
    {"aliInfoRight", Kind::SpeedButton, "SImaV", "⫸", Flat, 0, {}, cell(7, 4)},
    {"FondoInfoCor", Kind::ColorButton, "SImaV", "", CaptionAsHint, 0, {}, cell(8, 1), "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "SImaV", "", NoFlag, 7, {0, 10}, cell(8, 3), "TestOpacidade"},
};
// clang-format on

void setUpJoinGrid(formkit::StringGrid *grid)
{
    // The columns are the two ends of a join. Without fixed rows or columns, row 0 holds a join
    // like the others.
    grid->setColCount(2);
    grid->setRowCount(JoinRows);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setEditable(false);
    // One whole row at a time, since the delete button removes the join of the current row.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < JoinRows; ++row)
        grid->setRowHeightOf(row, 18);
}

// The colour is read as 0xRRGGBB. Base is the palette role a line edit paints its background with.
void setBoxColour(QLineEdit *edit, int colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(QRgb(colour)));
    edit->setPalette(palette);
}

} // namespace

TARVariosW::TARVariosW(QWidget *parent)
    : formkit::Form(QStringLiteral("ARVariosW"), parent)
{
    // Must come before buildContent, whose table places shared controls on the style tab.
    BuildActivityControls(*this, unir::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Builds the picture with its boxes first, then the controls of the table below it, and connects
// the handlers last, when the controls they look up by name exist.
void TARVariosW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("UnirContent"));
    auto *column = new QVBoxLayout(content);

    // The boxes lie on the picture at fixed places: box and picture
    // coordinates are the same.
    auto *surface = new QWidget(content);
    surface->setObjectName(QStringLiteral("joinSurface"));
    // Reaches from the origin to the right edge of the last column and the bottom of the last row,
    // with a margin of 18 and 12.
    const QSize surfaceSize(ColumnLeft[Columns - 1] + BoxWidth + 18,
                            BoxTop + BoxStep * (RowsPerColumn - 1) + BoxHeight + 12);
    surface->setFixedSize(surfaceSize);
    column->addWidget(surface);
    m_canvas = add<formkit::ImageView>(QStringLiteral("lienzo"), Kind::Image, surface);
    m_canvas->setGeometry(QRect(QPoint(0, 0), surfaceSize));
    // Also sets the size for later: DrawJoinPreview makes each new picture as large as the one on
    // show.
    QImage blank(surfaceSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_canvas->setImage(blank);
    for (int c = 0; c < Columns; ++c) {
        for (int row = 1; row <= RowsPerColumn; ++row) {
            // On the picture itself, which lies under them.
            auto *box = add<QLineEdit>(BoxName(c, row), m_canvas);
            // Rows count from 1, so the first box lies right at BoxTop. DrawJoinPreview reads
            // these positions back as the ends of its lines.
            box->setGeometry(ColumnLeft[c], BoxTop + BoxStep * (row - 1), BoxWidth, BoxHeight);
            setBoxColour(box, NormalBox);
            // Named by its place, which reads the same in every language.
            box->setAccessibleName(BoxName(c, row));
            // Clicks and loss of focus reach the editor through this filter; the boxes have no
            // other connection to it.
            box->installEventFilter(this);
        }
    }

    auto *below = new QWidget(content);
    // The layout installs itself on the widget, so no pointer to it is needed.
    new QGridLayout(below);
    column->addWidget(below);
    column->addStretch(1);
    shell::BuildControls(*this, contentRows, below);

    // Row i of both grids stands for the same join, as box names in m_unions and as texts in
    // m_texts. Code that clears or moves a row in one has to do the same in the other.
    m_unions = shell::ControlNamed<formkit::StringGrid>(*this, "Unions");
    m_texts = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases1");
    setUpJoinGrid(m_unions);
    setUpJoinGrid(m_texts);
    m_texts->setSelectedColor(SelectedBox);
    m_texts->setColumnWidth(0, 227);
    m_texts->setColumnWidth(1, 208);
    m_texts->setMinimumSize(460, 18 * 6);

    auto *mode = shell::ControlNamed<formkit::RadioGroup>(*this, "EscribirUnir");
    mode->setColumns(2);
    for (const char *name : {"EscribirUnir", "aleatorio"}) {
        auto *group = shell::ControlNamed<formkit::RadioGroup>(*this, name);
        for (int item = 0; item < group->count(); ++item) {
            QFont plain = group->button(item)->font();
            plain.setBold(false);
            group->button(item)->setFont(plain);
        }
    }
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar"), QStringLiteral("MBorraT"));

    // The handler reads the chosen mode from the group. FormShow sets the mode itself and then
    // calls the handler directly.
    connect(mode, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { EscribirUnirClick(); }); });
    // Connects a button, found by name, to a handler without arguments.
    auto bind = [this](const char *name, void (TARVariosW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar", &TARVariosW::PalabraBorrarClick);
    bind("Alter1Escolle", &TARVariosW::Alter1EscolleClick);
    bind("PalabraBorrar4", &TARVariosW::PalabraBorrar4Click);
    bind("Label10", &TARVariosW::Label10Click);
    connect(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton24"), &QAbstractButton::clicked,
            this, [this] {
                formkit::guarded([this] {
                    if (auto *handlers = HandlersOf(*this))
                        handlers->fontButtonClick(QStringLiteral("FonteInfo"));
                });
            });
    // The four buttons act as one choice: the chosen one is raised and the other three are flat.
    // The table starts with aliInfoCenter as the one that is not flat.
    const char *const alignments[] = {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"};
    for (const char *name : alignments) {
        // A copy of the name for the handler, which runs long after this loop.
        const QString chosen = QString::fromLatin1(name);
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, chosen] {
                    for (const char *each : {"aliInfoXus", "aliInfoLeft", "aliInfoCenter",
                                             "aliInfoRight"})
                        if (auto *button = find<formkit::SpeedButton>(QString::fromLatin1(each)))
                            button->setFlat(QString::fromLatin1(each) != chosen);
                });
    }
}

void TARVariosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window
    // returns. Running FormShow then would throw the author back to write mode and the first tab.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the editor to its starting state each time the program shows it. The joins are drawn from
// the grids first; then write mode is set and its handler run, so that the boxes left hidden or
// read-only by join mode can be edited again.
void TARVariosW::FormShow()
{
    ShowActivityEditor(*this, unir::ControlOptions());
    DrawJoinPreview();
    shell::ControlNamed<formkit::RadioGroup>(*this, "EscribirUnir")->setItemIndex(0);
    EscribirUnirClick();
    if (auto *title = find<QLabel>(QStringLiteral("LRelacionar")))
        title->setText(shell::MenuItemCaption(QStringLiteral("Relacionar")) + QStringLiteral(" - ") +
                       shell::MenuItemCaption(QStringLiteral("RMemoria")));
    showPictureDetails();
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl2")))
        if (auto *tab = find<QWidget>(QStringLiteral("ActividadeTex")))
            pages->setCurrentWidget(tab);
}

// Item 0 is write mode and item 1 join mode. In write mode every box shows and can be edited. In
// join mode the filled boxes become read-only and get a hand cursor.
void TARVariosW::EscribirUnirClick()
{
    const bool joining =
        shell::ControlNamed<formkit::RadioGroup>(*this, "EscribirUnir")->itemIndex() == 1;
    // An end picked in an earlier round must not be joined with the first click of this one.
    if (joining)
        JoinSelection = QStringLiteral("XXX");
    for (int c = 0; c < Columns; ++c)
        for (int row = 1; row <= RowsPerColumn; ++row) {
            QLineEdit *box = FindGridEdit(*this, BoxName(c, row));
            if (!joining) {
                box->setVisible(true);
                box->setReadOnly(false);
                box->unsetCursor();
            } else if (box->text().isEmpty()) {
                // A join needs a text at both ends, so an empty box is taken away and cannot be
                // clicked.
                box->setVisible(false);
            } else {
                box->setVisible(true);
                box->setReadOnly(true);
                box->setCursor(Qt::PointingHandCursor);
            }
        }
}

// In write mode a click just places the cursor in the box and has no part in joining.
void TARVariosW::gridEditClick(const QString &boxName)
{
    if (shell::ControlNamed<formkit::RadioGroup>(*this, "EscribirUnir")->itemIndex() == 1)
        SelectOrJoinEdit(boxName);
}

// Runs when any of the boxes loses the focus. An edited text thus reaches PanelFrases1, and a join
// whose one end was emptied disappears.
void TARVariosW::A01Exit()
{
    DrawJoinPreview();
}

// Gives one component its own colour and the others the common one. It goes over the whole form,
// so line edits outside the picture, such as imaIz, are painted as well as the boxes.
void TARVariosW::paintEdits(int colour, const QString &except, int exceptColour)
{
    for (const formkit::Component &component : components())
        if (auto *edit = qobject_cast<QLineEdit *>(component.object.data());
            edit && component.kind == Kind::Edit)
            setBoxColour(edit, component.name == except ? exceptColour : colour);
}

// More than a drawing step: it trims the texts of joined boxes, copies them to PanelFrases1 and
// clears rows that are no longer joins. When a join is dropped, the picture is begun anew. Each
// repeat has cleared one row of Unions, so the loop ends after at most one pass more than there
// are rows.
void TARVariosW::DrawJoinPreview()
{
    // Drawing shows the joins; it changes no data of the author's, so the
    // saved flag stays as it is.
    for (bool again = true; again;) {
        again = false;
        // A fresh white picture for each pass, so no line of a dropped join is left over.
        QImage picture(m_canvas->image().size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(QColor::fromRgb(QRgb(JoinLine)), 2));
        for (int row = 0; row < m_unions->rowCount(); ++row) {
            QLineEdit *left = FindGridEdit(*this, m_unions->cell(0, row));
            // The second end is looked up just when the first was found; a free row needs one
            // search.
            QLineEdit *right = left ? FindGridEdit(*this, m_unions->cell(1, row)) : nullptr;
            if (!left || !right) {
                // A free row, or one naming no box (a damaged project).
                for (formkit::StringGrid *grid : {m_texts, m_unions}) {
                    grid->setCell(0, row, QString());
                    grid->setCell(1, row, QString());
                }
                continue;
            }
            // Trimmed before the test below, so a box of blanks counts as empty.
            left->setText(trimmedText(left->text()));
            right->setText(trimmedText(right->text()));
            setBoxColour(left, NormalBox);
            m_texts->setCell(0, row, left->text());
            m_texts->setCell(1, row, right->text());
            // A join with exactly one empty end is gone; draw the rest again.
            if (left->text().isEmpty() != right->text().isEmpty()) {
                for (formkit::StringGrid *grid : {m_texts, m_unions}) {
                    grid->setCell(0, row, QString());
                    grid->setCell(1, row, QString());
                }
                // The row is cleared in both grids and the half-drawn picture is given up; the
                // next pass starts again from row 0.
                again = true;
                break;
            }
            // From the right edge of the left box to the left edge of the right box, 10 pixels
            // below their tops. A left box at x 20 that is 100 wide starts its line at x 120. The
            // boxes are children of the picture, so their positions are picture coordinates.
            painter.drawLine(QPoint(left->x() + left->width(), left->y() + 10),
                             QPoint(right->x(), right->y() + 10));
        }
        // The painter has to let go of the picture before it is handed to the view.
        painter.end();
        m_canvas->setImage(picture);
    }
}

// The first click picks an end, the second makes the join or cancels it. With "C02" picked, a
// click on "B05" stores B05 as left and C02 as right, whatever the order of the clicks. A click in
// the same column, on the same box or two columns away cancels.
void TARVariosW::SelectOrJoinEdit(const QString &boxName)
{
    if (JoinSelection == QLatin1String("XXX")) {
        JoinSelection = boxName;
        // Also takes the colour off an earlier pick or a cancelled try.
        paintEdits(NormalBox, boxName, SelectedBox);
        return;
    }
    const int first = ColumnOfBox(JoinSelection);
    const int second = ColumnOfBox(boxName);
    // The selection names no box, so there is no first end to join from.
    if (first < 0) {
        DrawJoinPreview();
        return;
    }
    if (second >= 0 && std::abs(first - second) == 1) {
        // The end in the lower column goes first. DrawJoinPreview depends on this, as it starts
        // the line at the right edge of the first box.
        const QString left = first < second ? JoinSelection : boxName;
        const QString right = first < second ? boxName : JoinSelection;
        for (int row = 0; row < m_unions->rowCount(); ++row) {
            // The join goes into the first free row, which may be a gap between others.
            if (!m_unions->cell(0, row).isEmpty())
                continue;
            m_unions->setCell(0, row, left);
            m_unions->setCell(1, row, right);
            // Reset just when a row was found. With the grid full, the picked end waits for a
            // later click.
            JoinSelection = QStringLiteral("XXX");
            break;
        }
        // With every row taken the first end stays picked.
    } else {
        JoinSelection = QStringLiteral("XXX");
        paintEdits(CancelledBox);
    }
    DrawJoinPreview();
}

// Removes the join of the current row after a question that names both texts. The boxes keep their
// texts.
void TARVariosW::PalabraBorrarClick()
{
    const int row = m_texts->currentRow();
    // No current row gives -1. A row without a box name holds no join, so there is nothing to ask
    // about.
    if (row < 0 || row >= JoinRows || m_unions->cell(0, row).isEmpty())
        return;
    if (!formkit::dialogs().confirmDiscarding(
            shell::UiText(QStringLiteral("MBorraT")) + QLatin1Char(' ') + m_texts->cell(0, row) +
            QStringLiteral(" - ") + m_texts->cell(1, row) + QStringLiteral(" ?")))
        return;
    // Both grids are cleared and compacted in the same way, so that a row number still means the
    // same join in both.
    for (formkit::StringGrid *grid : {m_texts, m_unions}) {
        grid->setCell(0, row, QString());
        grid->setCell(1, row, QString());
        shell::CompactGridRows(*grid);
    }
    DrawJoinPreview();
}

// Shows the picture's dimensions and file size and limits the width and height boxes to its real
// size. For a picture 800 wide, a width of 1200 becomes 800 and one of 150 stays. Without a
// picture, labels and limits are left as they are.
void TARVariosW::showPictureDetails()
{
    auto *path = shell::ControlNamed<QLineEdit>(*this, "imaIz");
    auto *width = shell::ControlNamed<QSpinBox>(*this, "imaW");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "imaH");
    auto *details = shell::ControlNamed<QLabel>(*this, "Detalles");
    auto *weight = shell::ControlNamed<QLabel>(*this, "peso");
    if (path->text().isEmpty())
        return;
    const shell::ImageFileInfo info = shell::ImageInfo(path->text());
    details->setText(shell::DimensionText(info.width, info.height));
    // A negative size is shown as 0.
    weight->setText(shell::WeightText(std::max<qint64>(0, info.size)));
    // Setting the maxima lowers a larger value to them.
    width->setMaximum(info.width);
    height->setMaximum(info.height);
}

// The details are read again when a file was picked; otherwise the old picture and its limits
// stay.
void TARVariosW::Alter1EscolleClick()
{
    if (shell::PickMediaFile(QStringLiteral("AbreJpgPng"),
                             shell::ControlNamed<QLineEdit>(*this, "imaIz")))
        showPictureDetails();
}

// Takes the picture out and sets the limits back to the 50000 of the control table. Width and
// height keep their present values, even if the old picture had lowered them.
void TARVariosW::PalabraBorrar4Click()
{
    shell::ControlNamed<QLineEdit>(*this, "imaIz")->clear();
    shell::ControlNamed<QLabel>(*this, "Detalles")->setText(QStringLiteral("0"));
    shell::ControlNamed<QLabel>(*this, "peso")->setText(QStringLiteral("0"));
    for (const char *name : {"imaW", "imaH"})
        shell::ControlNamed<QSpinBox>(*this, name)->setMaximum(50000);
}

// Hands the two label texts to the image dialog and shows them again as they come back. The new
// limits are read from the dimension text, not from the file.
void TARVariosW::Label10Click()
{
    const QString picture = shell::ControlNamed<QLineEdit>(*this, "imaIz")->text();
    if (picture.isEmpty())
        return;
    auto *details = shell::ControlNamed<QLabel>(*this, "Detalles");
    auto *weight = shell::ControlNamed<QLabel>(*this, "peso");
    QString dimensions = details->text();
    QString size = weight->text();
    shell::RunImageEditDialog(picture, dimensions, size, this);
    details->setText(dimensions);
    weight->setText(size);
    const qsizetype cross = dimensions.indexOf(QLatin1Char('X'));
    if (cross < 0)
        return;
    const int w = dimensions.left(cross).trimmed().toInt();
    // Cuts a two-letter unit off the end: from "800 X 600 px" the part after the X becomes "600
    // px", then "600". The part must have at least two characters, as chopped requires.
    const int h = dimensions.mid(cross + 1).trimmed().chopped(2).trimmed().toInt();
    // toInt gives 0 for a text that is no number, and the old limits then stay.
    if (w > 0 && h > 0) {
        shell::ControlNamed<QSpinBox>(*this, "imaW")->setMaximum(w);
        shell::ControlNamed<QSpinBox>(*this, "imaH")->setMaximum(h);
    }
}

// Acts on a released mouse button and on loss of focus, and just for objects named like a box. The
// event always goes on to the base class, so the box still handles it.
bool TARVariosW::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    if (ColumnOfBox(name) >= 0) {
        if (event->type() == QEvent::MouseButtonRelease)
            formkit::guarded([this, name] { gridEditClick(name); });
        else if (event->type() == QEvent::FocusOut)
            formkit::guarded([this] { A01Exit(); });
    }
    return formkit::Form::eventFilter(watched, event);
}

} // namespace activities

namespace activities::unir {

// The constructor and FormShow both take these options, so building and showing work with the same
// names. The gradient buttons are the shared ones placed by the control table, and the title label
// is the one FormShow writes to.
const ActivityEditorOptions &ControlOptions()
{
    // Made at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ActivityEditorOptions options{
        .typeCode = "UNIR",
        .titleLabel = "LRelacionar",
        .descriptionLabel = "DescribeUnir",
        .timeBonus = false,
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .decoration = "esquinaRecta1",
    };
    return options;
}

} // namespace activities::unir
