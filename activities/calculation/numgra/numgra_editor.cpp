/*
 * Keeps a number crossword in two string grids, one with the cell texts and one with the flags of
 * the asked cells, and paints the board from them. The numgra functions classify cells by
 * position, compute rows and columns and count asked cells, working on the form or grid they are
 * given. The editor class turns clicks, keys and changes of size or mode into updates of the
 * grids, followed by DrawBoard. DrawBoard fills empty cells and recomputes the results before it
 * paints, so results are never typed in. Grid positions count from 0, the selection from 1.
 */
#include "numgra_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/typed_key.h"
#include "formkit/widgets.h"
#include "numgra_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace activities {

using formkit::Kind;

namespace numgra {

namespace {

const QStringList operators = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                               QStringLiteral("/"), QStringLiteral("^")};

std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An empty return means the operation has no usable value: a division by zero, zero to a negative
// power, an unknown sign or an overflow. EvaluateOperations then gives up the whole line.
std::optional<double> apply(double left, QChar sign, double right)
{
    double value = 0;
    switch (sign.unicode()) {
    case '+': value = left + right; break;
    case '-': value = left - right; break;
    case '*': value = left * right; break;
    case '/':
        if (right == 0)
            return std::nullopt;
        value = left / right;
        break;
    case '^':
        if (left == 0 && right < 0)
            return std::nullopt;
        // The exponent loses its fraction, so 2 ^ 2.9 gives 4. A whole exponent also keeps a
        // negative base real, where a power such as -8 ^ 0.5 would be NaN.
        value = std::pow(left, std::trunc(right));
        break;
    default: return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// The order of the tests matters. With n = 6, (5, 1) and (5, 5) have two odd indexes and are Void
// before the last-column test could call them Result, while (5, 0) is Result, (1, 0) Operator and
// (2, 0) Number. The pattern needs an even n, so that the last index is odd.
CellKind KindOf(int column, int row, int n)
{
    if (column < 0 || row < 0 || column >= n || row >= n)
        return CellKind::Outside;
    const bool oddColumn = column % 2 == 1, oddRow = row % 2 == 1;
    if (oddColumn && oddRow)
        return CellKind::Void;
    if (column == n - 1 || row == n - 1)
        return CellKind::Result;
    return oddColumn || oddRow ? CellKind::Operator : CellKind::Number;
}

bool IsOperator(const QString &text)
{
    return operators.contains(text);
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 is written as 0.3.
    // From 1e15 upwards the text has an exponent, which numberOf reads back.
    return QString::number(value, 'g', 15);
}

// Reduces the list one sign at a time until a single number is left. For 2 + 3 * 4 the "*" pass
// leaves 2 + 12 and the "+" pass leaves 14.
std::optional<double> EvaluateOperations(const QStringList &items)
{
    // Numbers and signs alternate, starting and ending with a number, so a valid line has an odd
    // length. Together with the two loops below this ensures that each sign has a number on both
    // sides during the passes.
    if (items.isEmpty() || items.size() % 2 == 0)
        return std::nullopt;
    QStringList list = items;
    for (int k = 0; k < list.size(); k += 2)
        if (!numberOf(list[k]))
            return std::nullopt;
    for (int k = 1; k < list.size(); k += 2)
        if (!IsOperator(list[k]))
            return std::nullopt;
    // Subtracting before adding keeps the usual value: 10 - 2 + 3 becomes 8 + 3 = 11, while adding
    // first would give 10 - 5 = 5. Dividing before multiplying has the same reason.
    for (const QString &pass : {QStringLiteral("^"), QStringLiteral("/"), QStringLiteral("*"),
                                QStringLiteral("-"), QStringLiteral("+")}) {
        int k = 1;
        while (k < list.size()) {
            if (list[k] != pass) {
                k += 2;
                continue;
            }
            const std::optional<double> value =
                apply(*numberOf(list[k - 1]), pass[0], *numberOf(list[k + 1]));
            if (!value)
                return std::nullopt;
            // The intermediate result goes on as the board writes it.
            list[k - 1] = NumberText(*value);
            // k stays where it is, because the next sign has moved into its place. Equal signs
            // therefore work from left to right: 8 - 3 - 2 becomes 5 - 2 and then 3, and 2 ^ 3 ^ 2
            // becomes 8 ^ 2 = 64.
            list.remove(k, 2);
        }
    }
    // The rounding of each step stays in the result: 1 / 3 * 3 goes on as 0.333333333333333 * 3
    // and ends as 0.999999999999999.
    return numberOf(list[0]);
}

int BoardSize(const formkit::Form &form)
{
    auto *spin = form.find<QSpinBox>(QStringLiteral("subeFilas"));
    const int n = spin ? spin->value() : MinSize;
    // An odd size drops to the even one below, such as 9 to 8, because the cell pattern needs an
    // even n. A form without the size field counts as the smallest board.
    return std::clamp(n - n % 2, MinSize, MaxSize);
}

QStringList RowItems(const formkit::StringGrid &solution, int row, int n)
{
    QStringList items;
    // Stops one cell before the result, so n = 6 gives five items, three numbers and two signs.
    // Only an even row holds such a line; ColumnItems does the same for columns.
    for (int c = 0; c <= n - 2; ++c)
        items << solution.cell(c, row);
    return items;
}

QStringList ColumnItems(const formkit::StringGrid &solution, int column, int n)
{
    QStringList items;
    for (int r = 0; r <= n - 2; ++r)
        items << solution.cell(column, r);
    return items;
}

bool BoardComputes(const formkit::Form &form)
{
    const auto &solution = *shell::ControlNamed<formkit::StringGrid>(form, "Chivata");
    const int n = BoardSize(form);
    // Odd rows and columns hold only signs and voids, so the step of 2 visits just the lines that
    // can be computed.
    for (int k = 0; k <= n - 2; k += 2)
        if (!EvaluateOperations(RowItems(solution, k, n)) ||
            !EvaluateOperations(ColumnItems(solution, k, n)))
            return false;
    return true;
}

int AskedCellCount(const formkit::Form &form)
{
    const auto &shown = *shell::ControlNamed<formkit::StringGrid>(form, "Mostrar");
    const int n = BoardSize(form);
    int count = 0;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            const CellKind kind = KindOf(c, r, n);
            // A flag counts unless it is exactly "N", so an empty one counts as asked. The flags
            // must therefore have been filled by SetAskedCells for the current size.
            if ((kind == CellKind::Number || kind == CellKind::Operator) &&
                shown.cell(c, r) != QLatin1String("N"))
                ++count;
        }
    return count;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    calculation::SaveProjectMedia(form, QStringLiteral("NUMGRA"), saveAs);
}

} // namespace numgra

namespace {

using enum shell::ControlFlag;
using shell::cell;
using numgra::CellKind;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";
// #DFEBFF as the colour buttons keep it (red in the low byte).
constexpr int ResultColour = 0xDF + 0xEB * 256 + 0xFF * 65536;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"base", Kind::Image, "", "", NoFlag, 0, {}, cell(0, 0, 4, 1)},
    {"GroupSize", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 1)},
    {"LabelFilas", Kind::Label, "GroupSize", "Filas", NoFlag, 0, {}, cell(0, 0)},
    {"subeFilas", Kind::SpinEdit, "GroupSize", "", NoFlag, numgra::MinSize, {numgra::MinSize, numgra::MaxSize, 2}, cell(0, 1)},
    {"PNumSol", Kind::RadioGroup, "GroupSize", "Pedir|N\u00fameros|Operaci\u00f3ns|Escoller", NoFlag, 0, {}, cell(1, 0, 1, 2)},

    {"operacions", Kind::GroupBox, "", "Operaci\u00f3ns", NoFlag, 0, {}, cell(1, 1)},
    {"suma", Kind::CheckBox, "operacions", "+", Checked, 0, {}, cell(0, 0)},
    {"resta", Kind::CheckBox, "operacions", "-", Checked, 0, {}, cell(0, 1)},
    {"multiplica", Kind::CheckBox, "operacions", "*", Checked, 0, {}, cell(0, 2)},
    {"divide", Kind::CheckBox, "operacions", "/", Checked, 0, {}, cell(0, 3)},
    {"elevado", Kind::CheckBox, "operacions", "^", NoFlag, 0, {}, cell(0, 4)},
    {"multiplicaText", Kind::Edit, "operacions", "*", CaptionAsHint, 0, {}, cell(1, 2), "multiplicaText"},
    {"divideText", Kind::Edit, "operacions", "/", CaptionAsHint, 0, {}, cell(1, 3), "divideText"},

    {"GroupBox1", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 1)},
    {"FonteActividade", Kind::Edit, "GroupBox1", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "GroupBox1", "", NoFlag, 14, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoCelda", Kind::SpinEdit, "GroupBox1", "", NoFlag, 40, {10, 2000, 2}, cell(2, 1), "anchoCelda"},
    {"AnchoPanta", Kind::SpinEdit, "GroupBox1", "", NoFlag, 400, {100, 2000, 10}, cell(3, 1), "Ancho"},
    {"corSol", Kind::ColorButton, "GroupBox1", "", NoFlag, ResultColour, {}, cell(4, 1), "LabelResultados"},
    {"@corners", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(5, 1, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    {"Chivata", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},
    {"Mostrar", Kind::StringGrid, "", "", Hidden, 0, {}, cell(4, 0)},
};
// clang-format on

void shapeGrid(formkit::StringGrid *grid)
{
    // The grids keep this size whatever the board measures. A smaller board uses their upper left
    // part, and KindOf reports the rest as Outside.
    grid->setColCount(numgra::GridSize);
    grid->setRowCount(numgra::GridSize);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setEditable(false);
}

QColor colourOf(int value)
{
    return formkit::toQColor(value);
}

} // namespace

// The asked flags and the full drawing wait for FormShow, so that values restored from a project
// before the editor is shown are taken into account.
TANumGraW::TANumGraW(QWidget *parent)
    : formkit::Form(QStringLiteral("ANumGraW"), parent)
{
    calculation::BuildCalculationControls(*this, QStringLiteral("NUMGRA"));
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TANumGraW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("NumGraContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(2, 1);

    m_base = shell::ControlNamed<formkit::ImageView>(*this, "base");
    // Control and picture have the same size, so a mouse position on the control is also a pixel
    // of the picture, which baseMouseDown relies on.
    m_base->setFixedSize(614, 464);
    m_base->setImage(QImage(614, 464, QImage::Format_RGB32));
    m_base->installEventFilter(this);
    formkit::TakeBoardKeys(
        *m_base,
        [this](int columns, int rows) {
            formkit::guarded([this, columns, rows] { MoveSelection(columns, rows); });
        },
        [this] { formkit::guarded([this] { OpenSelectedCell(); }); });
    m_solution = shell::ControlNamed<formkit::StringGrid>(*this, "Chivata");
    m_shown = shell::ControlNamed<formkit::StringGrid>(*this, "Mostrar");
    shapeGrid(m_solution);
    shapeGrid(m_shown);
    setDefaultsByParity();
    // The way of asking shows the operator choice only where operators are asked.
    shell::ControlNamed<QGroupBox>(*this, "operacions")->hide();

    auto *size = shell::ControlNamed<QSpinBox>(*this, "subeFilas");
    connect(size, &QSpinBox::valueChanged, this,
            [this] { formkit::guarded([this] { subeFilasChange(); }); });
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "PNumSol"),
            &formkit::RadioGroup::clicked, this,
            [this] {
                // A value restored or set by code is taken up when the editor shows.
                if (isVisible())
                    formkit::guarded([this] { PNumSolClick(); });
            });
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "corSol"),
            &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { DrawBoard(); }); });
}

// Looks at parity alone, so result cells and cells outside the board also get a starting text.
// DrawBoard later replaces the former and empties the latter.
void TANumGraW::setDefaultsByParity()
{
    for (int c = 0; c < numgra::GridSize; ++c)
        for (int r = 0; r < numgra::GridSize; ++r)
            m_solution->setCell(c, r,
                                c % 2 == 0 && r % 2 == 0   ? QStringLiteral("0")
                                : c % 2 == 1 && r % 2 == 1 ? QStringLiteral(":")
                                                           : QStringLiteral("+"));
}

void TANumGraW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the selection from being reset.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

bool TANumGraW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_base && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        formkit::guarded([this, at] { baseMouseDown(at.x(), at.y()); });
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TANumGraW::FormShow()
{
    ShowActivityEditor(*this, calculation::NumberCrosswordControls());
    // A combo box without a current entry falls back to its first one; an index already set stays.
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos", "ComboErro"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)); combo && combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    find<QGroupBox>(QStringLiteral("operacions"))
        ->setVisible(shell::ControlNamed<formkit::RadioGroup>(*this, "PNumSol")->itemIndex() != 0);
    // The selection and the flags must be in place before DrawBoard, which paints both.
    m_selected = QPoint(1, 1);
    SetAskedCells();
    DrawBoard();
}

// Mode 0 asks the numbers and mode 1 the operators, and both overwrite earlier flags. Mode 2 keeps
// what is there, so changing from mode 0 to mode 2 starts with all numbers asked.
void TANumGraW::SetAskedCells()
{
    const int n = numgra::BoardSize(*this);
    const int mode = shell::ControlNamed<formkit::RadioGroup>(*this, "PNumSol")->itemIndex();
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            const CellKind kind = numgra::KindOf(c, r, n);
            if (kind == CellKind::Void) {
                m_shown->setCell(c, r, QStringLiteral(":"));
                continue;
            }
            const bool inner = kind == CellKind::Number || kind == CellKind::Operator;
            if (mode != 2) {
                QString flag;
                // The flag is "S" when both comparisons agree: an operator in mode 1 gives false
                // == false, while a number in mode 1 gives true == false and so "N". Result cells
                // keep the empty flag.
                if (inner)
                    flag = (kind == CellKind::Number) == (mode == 0) ? QStringLiteral("S")
                                                                      : QStringLiteral("N");
                m_shown->setCell(c, r, flag);
            } else if (inner && m_shown->cell(c, r).isEmpty()) {
                // If the board grows from 6 to 8, the former result cell (5, 0) becomes an
                // operator; an empty flag there turns into "N".
                m_shown->setCell(c, r, QStringLiteral("N"));
            }
        }
}

void TANumGraW::DrawBoard()
{
    const int n = numgra::BoardSize(*this);
    // Covers the whole grid and not just the board, so that cells a smaller size leaves outside
    // are emptied. Number and operator cells that already have a text keep it.
    for (int c = 0; c < numgra::GridSize; ++c)
        for (int r = 0; r < numgra::GridSize; ++r) {
            const CellKind kind = numgra::KindOf(c, r, n);
            if (kind == CellKind::Outside)
                m_solution->setCell(c, r, QString());
            else if (kind == CellKind::Void)
                m_solution->setCell(c, r, QStringLiteral(":"));
            else if (kind != CellKind::Result && m_solution->cell(c, r).isEmpty())
                m_solution->setCell(c, r, kind == CellKind::Number ? QStringLiteral("0")
                                                                   : QStringLiteral("+"));
        }
    // A line that cannot be computed shows no result; publishing refuses it.
    auto resultText = [](const QStringList &items) {
        const std::optional<double> value = numgra::EvaluateOperations(items);
        return value ? numgra::NumberText(*value) : QString();
    };
    // The lines read stop at index n - 2, so no result feeds into another and the order of these
    // two loops does not matter.
    for (int c = 0; c <= n - 2; c += 2)
        m_solution->setCell(c, n - 1, resultText(numgra::ColumnItems(*m_solution, c, n)));
    for (int r = 0; r <= n - 2; r += 2)
        m_solution->setCell(n - 1, r, resultText(numgra::RowItems(*m_solution, r, n)));

    QImage picture(m_base->width(), m_base->height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    const int x0 = Origin, y0 = Origin;
    // k counts from 1 like the selection, so the headings of the selected row and column turn red.
    // With (99, 99), which stands for no selection, none does.
    for (int k = 1; k <= n; ++k) {
        painter.setPen(k == m_selected.y() ? Qt::red : Qt::black);
        painter.drawText(x0 - 15, y0 + 20 + Pitch * (k - 1), QString::number(k));
        painter.setPen(k == m_selected.x() ? Qt::red : Qt::black);
        painter.drawText(x0 + 7 + Pitch * (k - 1), y0 - 5, QString::number(k));
    }
    const QColor resultColour =
        colourOf(shell::ControlNamed<formkit::ColorButton>(*this, "corSol")->buttonColor());
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) {
            const int c = i - 1, r = j - 1;
            const QRect square(x0 + Pitch * (i - 1), y0 + Pitch * (j - 1), 35, 35);
            const CellKind kind = numgra::KindOf(c, r, n);
            const bool selected = m_selected == QPoint(i, j);
            QColor fill = Qt::white;
            // The void test comes first because a selected void turns dark red and not yellow. For
            // other cells the selection hides the result and operator colours.
            if (kind == CellKind::Void)
                fill = selected ? QColor(0x80, 0, 0) : Qt::black;
            else if (selected)
                fill = Qt::yellow;
            else if (kind == CellKind::Result)
                fill = resultColour;
            else if (kind == CellKind::Operator)
                fill = QColor(0xF9, 0xFF, 0xE1);
            painter.setPen(Qt::black);
            painter.setBrush(fill);
            // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width
            // and height, so the rectangle is reduced to stay within 35 by 35.
            painter.drawRect(square.adjusted(0, 0, -1, -1));
            if (kind == CellKind::Void)
                continue;
            QFont cellFont = font;
            cellFont.setBold(kind == CellKind::Operator && !selected);
            cellFont.setPixelSize(kind == CellKind::Operator && !selected ? 20 : 13);
            painter.setFont(cellFont);
            painter.drawText(square.x() + 5, square.y() + 20, m_solution->cell(c, r));
            if (m_shown->cell(c, r) == QLatin1String("S")) {
                // The cell may just have been written in the large bold operator font, so the
                // normal one is set before the mark.
                painter.setFont(font);
                painter.setPen(Qt::red);
                painter.drawText(square.x() + 18, square.y() + 32, QStringLiteral("X"));
            }
            painter.setFont(font);
        }
    painter.end();
    m_base->setImage(picture);
}

void TANumGraW::baseMouseDown(int x, int y)
{
    const int n = numgra::BoardSize(*this);
    // Set before the search, so that a click beside the board leaves no cell selected.
    m_selected = QPoint(99, 99);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const int left = Origin + Pitch * (j - 1), top = Origin + Pitch * (i - 1);
            // Both edges count as inside, so a point on a shared edge matches two cells and the
            // later one wins: x = Origin + Pitch lies in columns 1 and 2 and selects 2.
            if (left <= x && x <= left + Pitch && top <= y && y <= top + Pitch)
                m_selected = QPoint(j, i);
        }
    if (m_selected != QPoint(99, 99))
        OpenSelectedCell();
}

void TANumGraW::MoveSelection(int columns, int rows)
{
    const int n = numgra::BoardSize(*this);
    // Without a selection the move starts at the top left cell, so one step to the right gives (2,
    // 1). Void and result cells can be selected as well; only opening them is refused.
    const QPoint from = m_selected == QPoint(99, 99) ? QPoint(1, 1) : m_selected;
    m_selected = QPoint(std::clamp(from.x() + columns, 1, n), std::clamp(from.y() + rows, 1, n));
    DrawBoard();
}

void TANumGraW::OpenSelectedCell()
{
    const int n = numgra::BoardSize(*this);
    // Catches (99, 99) and also a selection left beyond the edge when the board has become
    // smaller.
    if (m_selected.x() < 1 || m_selected.y() < 1 || m_selected.x() > n || m_selected.y() > n)
        return;
    const int c = m_selected.x() - 1, r = m_selected.y() - 1;
    const CellKind kind = numgra::KindOf(c, r, n);
    // Results are computed and voids hold nothing to edit, so the selection is dropped and the
    // redraw removes its highlight.
    if (kind == CellKind::Void || kind == CellKind::Result) {
        m_selected = QPoint(99, 99);
        DrawBoard();
        return;
    }
    DrawBoard();
    {
        // The drawing before shows the selected cell behind the dialog; the one after is needed
        // because accept changes the grids without repainting. The block destroys the dialog
        // before that second drawing.
        TPonNumGraW dialog(*this);
        dialog.Fill(c, r);
        dialog.runModal();
    }
    DrawBoard();
}

void TANumGraW::subeFilasChange()
{
    // A project being restored sets the size before the grids: nothing to adjust.
    if (!isVisible())
        return;
    auto *size = shell::ControlNamed<QSpinBox>(*this, "subeFilas");
    if (size->value() % 2 == 1) {
        // Setting the even value emits valueChanged again, so a nested call does the work, with 6
        // in place of 7, and this one has to stop.
        size->setValue(std::min(size->value() - 1, numgra::MaxSize));
        return;
    }
    const int n = size->value();
    // Index n - 3 was the result line of the next smaller board. On growing from 6 to 8, column 5
    // and row 5 still hold old results at 0, 2 and 4, which would now be read as signs, so "+"
    // replaces them. Cells that were outside are empty and get their text in DrawBoard.
    for (int k = 0; k <= n - 3; k += 2) {
        m_solution->setCell(k, n - 3, QStringLiteral("+"));
        m_solution->setCell(n - 3, k, QStringLiteral("+"));
    }
    PNumSolClick();
    DrawBoard();
}

// Also called after a change of size, because cells that are new to the board need their flags.
void TANumGraW::PNumSolClick()
{
    const int mode = shell::ControlNamed<formkit::RadioGroup>(*this, "PNumSol")->itemIndex();
    find<QGroupBox>(QStringLiteral("operacions"))->setVisible(mode != 0);
    SetAskedCells();
    DrawBoard();
}

} // namespace activities
