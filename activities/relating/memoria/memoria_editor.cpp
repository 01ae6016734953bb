/*
 * Runs the editor of a memory game made of card pairs. The pairs live in the cells of one grid and
 * their alternative texts in a second, hidden one; the functions in the memoria namespace read
 * both by control name, so they work on a form passed in from elsewhere. The constructor builds
 * the shared controls, adds and wires the editor's own, and FormShow brings the dependent displays
 * up to date when the program shows the window. A double click on a grid opens the pair dialog for
 * a row and afterwards adjusts the lowest number of attempts.
 */
#include "memoria_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "memoria_pair_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace memoria {

// A form without the grid gives empty text, so the callers below see it as a form without pairs
// instead of failing.
QString PairCell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases1"));
    return grid ? grid->cell(column, row) : QString();
}

QString AltCell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("TablaAlternativas"));
    return grid ? grid->cell(column, row) : QString();
}

// card is the first column of a card, ColCardA or ColCardB, and the parts are offsets from it. One
// filled part is enough. The alternative texts are in the other grid and do not count.
bool CardFilled(const formkit::Form &form, int card, int row)
{
    for (const int part : {Text, Picture, Mp3, Ogg})
        if (!PairCell(form, card + part, row).isEmpty())
            return true;
    return false;
}

// Returns grid row numbers, not positions: with rows 1 and 4 filled the list is 1, 4. A row counts
// as soon as either card has something, and row 0, the headings, is left out.
QList<int> PairRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int row = 1; row <= Pairs; ++row)
        if (CardFilled(form, ColCardA, row) || CardFilled(form, ColCardB, row))
            rows << row;
    return rows;
}

// Gives n * numerator / denominator, with an exact half going to the even neighbour. Width 130 at
// 3/4 is 97 with remainder 2, a tie on an odd quotient, so 98; width 134 is 100 with remainder 2
// and stays 100. The product is formed in long long so that it cannot overflow int. The remainder
// test expects n of zero or more and a positive denominator.
int RoundHalfEven(int n, int numerator, int denominator)
{
    const long long product = 1LL * n * numerator;
    long long quotient = product / denominator;
    const long long twice = 2 * (product % denominator);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return int(quotient);
}

// The constructor and FormShow have to work with the same options. The static object gives both
// one set, and the returned reference stays valid.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "MEMORIA",
        .titleLabel = "LMemoria",
        .descriptionLabel = "DescribeMemoria",
        .errorMessage = false,
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
    };
    return options;
}

} // namespace memoria

namespace {

namespace memo = memoria;
using enum shell::ControlFlag;
using shell::cell;

const int SelectedRowColour = 204 + 204 * 256 + 153 * 65536;

// The memory editor's own controls, in the order they are registered; the
// font button, the shadow check box and the corner and card-back buttons are
// shared controls it moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelFrases1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"TablaAlternativas", Kind::StringGrid, "", "", Hidden, 0, {}, cell(0, 3)},
    {"@gridButtons", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar1", Kind::SpeedButton, "@gridButtons", "✖", NoFlag, 0, {}, shell::inRow(1)},

    // The cards: size, shape, shadow and backs.
    {"TamaImaxes", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(2, 0, 2, 1)},
    {"anchoIma", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 130, {80, 400}, cell(0, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 98, {50, 800}, cell(1, 1), "alto"},
    {"Candado1", Kind::Shape, "TamaImaxes", "", NoFlag, 0, {}, cell(0, 2, 1, 1, Qt::AlignVCenter)},
    {"Candado2", Kind::Shape, "TamaImaxes", "", NoFlag, 0, {}, cell(1, 2, 1, 1, Qt::AlignVCenter)},
    {"Candado", Kind::Image, "TamaImaxes", "", NoFlag, 0, {}, cell(0, 3, 2, 1)},
    {"Propo", Kind::CheckBox, "TamaImaxes", "4 : 3", Checked, 0, {}, cell(2, 1, 1, 3)},
    {"ShapeImaxe", Kind::Shape, "TamaImaxes", "", NoFlag, 0, {}, cell(0, 4, 3, 1)},
    {"SombraIma", Kind::CheckBox, "TamaImaxes", "", Shared, 0, {}, cell(3, 1, 1, 3)},
    {"@cardStyle", Kind::Panel, "TamaImaxes", "", Nested, 0, {}, cell(4, 0, 1, 5)},
    {"esquinaRecta", Kind::SpeedButton, "@cardStyle", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@cardStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@cardStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@cardStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@cardStyle", "", Shared, 0, {}, shell::inRow(1)},

    // The card texts.
    {"Texto", Kind::GroupBox, "", "Texto", NoFlag, 0, {}, cell(2, 1)},
    {"FonteActividade", Kind::Edit, "Texto", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 2), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(0, 3)},
    {"tamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 10, {4, 2000}, cell(1, 1), "TamaLetra"},

    // How long a wrong pair stays open, and the points of a pair.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"RetardoSegundos", Kind::SpinEdit, "GroupPun", "", NoFlag, 2, {1, 20}, cell(1, 1),
     "RetardoSegundos"},
};
// clang-format on

const int pairWidths[memo::GridColumns] = {118, 118, 118, 118, 5, 118, 118, 118, 118};

// Cells are not edited in place, since a double click opens the dialog instead, and a click
// selects the whole row. With the vertical scroll bar off the rows need enough height to be seen:
// the 18 here is also used for the minimum height in buildContent, and the two must change
// together.
void setUpGrid(formkit::StringGrid *grid, int columns)
{
    grid->setColCount(columns);
    grid->setRowCount(memo::GridRows);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < memo::GridRows; ++row)
        grid->setRowHeightOf(row, 18);
}

// The lock between the two size fields.
QImage padlock()
{
    QImage image(18, 22, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse. It
    // ends at (4, 7) and (14, 7), where the two lines below start.
    painter.drawArc(QRectF(4, 1, 10, 12), 0, 180 * 16);
    painter.drawLine(QPointF(4, 7), QPointF(4, 10));
    painter.drawLine(QPointF(14, 7), QPointF(14, 10));
    painter.setBrush(QColor(204, 160, 40));
    painter.drawRoundedRect(QRectF(1, 10, 16, 11), 2, 2);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace

// The shared controls must exist before buildContent runs, because its table places some of them,
// such as esquinaCurva, in this editor's groups. SetUpEditorForm follows when both sets are in
// place.
TAXogoMemoriaW::TAXogoMemoriaW(QWidget *parent)
    : formkit::Form(QStringLiteral("AXogoMemoriaW"), parent)
{
    BuildActivityControls(*this, memoria::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    showHeadings();
    // The game has no score panel of its own: a pair found is its score.
    if (auto *score = find<QWidget>(QStringLiteral("PanelPuntuacion")))
        score->hide();
}

void TAXogoMemoriaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("MemoriaContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index of the first row after the ones just filled. Stretching that empty
    // row takes up spare height and keeps the controls together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_pairs = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases1");
    m_alts = shell::ControlNamed<formkit::StringGrid>(*this, "TablaAlternativas");
    // The columns have to exist before their widths are set below.
    setUpGrid(m_pairs, memo::GridColumns);
    setUpGrid(m_alts, 2);
    m_pairs->setSelectedColor(SelectedRowColour);
    for (int column = 0; column < memo::GridColumns; ++column)
        m_pairs->setColumnWidth(column, pairWidths[column]);
    // Room for every row at 18 pixels, headings included, plus 4 pixels.
    m_pairs->setMinimumHeight(18 * memo::GridRows + 4);
    m_pairs->setMinimumWidth(600);

    for (const char *line : {"Candado1", "Candado2"}) {
        auto *shape = shell::ControlNamed<formkit::Shape>(*this, line);
        shape->setFixedSize(14, 2);
    }
    shell::ControlNamed<formkit::ImageView>(*this, "Candado")->setImage(padlock());
    auto *sample = shell::ControlNamed<formkit::Shape>(*this, "ShapeImaxe");
    sample->setFixedSize(65, 49);
    sample->setPenWidth(1);

    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar1"),
            &TAXogoMemoriaW::PalabraBorrar1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Propo"), &TAXogoMemoriaW::PropoClick);
    // Both corner buttons share one handler, which reads the state of the buttons instead of being
    // told which was clicked.
    for (const char *corner : {"esquinaRecta", "esquinaCurva"})
        onClick(shell::ControlNamed<QAbstractButton>(*this, corner),
                &TAXogoMemoriaW::cornersChanged);
    // valueChanged also fires when code sets the value. The two size handlers filter that out
    // themselves; otherwise each would answer the other's change.
    connect(shell::ControlNamed<QSpinBox>(*this, "anchoIma"), &QSpinBox::valueChanged, this,
            [this] { formkit::guarded([this] { anchoImaChange(); }); });
    connect(shell::ControlNamed<QSpinBox>(*this, "altoIma"), &QSpinBox::valueChanged, this,
            [this] { formkit::guarded([this] { altoImaChange(); }); });
    // A double click on either grid opens the dialog; the hidden one never shows.
    for (formkit::StringGrid *grid : {m_pairs, m_alts})
        connect(grid, &QTableWidget::cellDoubleClicked, this,
                [this] { formkit::guarded([this] { PanelFrases1DblClick(); }); });
    // Nobody has clicked a corner button yet, so the sample shape is given its first form here.
    cornersChanged();
}

// A column is the card's first column plus the part's offset, and both cards get the same four
// headings. Runs in the constructor and again from FormShow, after ShowActivityEditor.
void TAXogoMemoriaW::showHeadings()
{
    for (const int card : {memo::ColCardA, memo::ColCardB}) {
        shell::SetHeadingKey(*m_pairs, card + memo::Text, QStringLiteral("PanelPuntos"));
        shell::SetHeadingKey(*m_pairs, card + memo::Picture, QStringLiteral("imaxes"));
        shell::SetHeadingKey(*m_pairs, card + memo::Mp3, QStringLiteral("mp3"));
        shell::SetHeadingKey(*m_pairs, card + memo::Ogg, QStringLiteral("ogg"));
    }
    shell::SetHeadingKey(*m_pairs, memo::ColSeparator, QStringLiteral("imaxes"));
}

void TAXogoMemoriaW::selectRow(int row)
{
    m_pairs->setCurrentCell(row, 0);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Skipping them keeps FormShow from running again when the program did not show the
// window itself.
void TAXogoMemoriaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Setting a check box from code emits no click, so the padlock and the corner sample are refreshed
// by calling their handlers directly, after ShowActivityEditor has run.
void TAXogoMemoriaW::FormShow()
{
    ShowActivityEditor(*this, memoria::ControlOptions());
    showHeadings();
    PropoClick();
    cornersChanged();
}

// The steps depend on their order: the combo choices are saved before the dialog is created and
// restored after it is gone, and the pairs are counted last, when the dialog may have changed
// them.
void TAXogoMemoriaW::PanelFrases1DblClick()
{
    // Creating the dialog applies the interface texts to every form again,
    // which resets the combo boxes' items: their choices are kept around it.
    QList<std::pair<QComboBox *, int>> combos;
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)))
            combos << std::pair{combo, combo->currentIndex()};
    {
        TPonXogoMemoriaW dialog(*this);
        // The two cards have the same heading in the grid, so the dialog tells them apart by
        // number: a heading "Text" becomes "Text 1" and "Text 2".
        const QString heading = m_pairs->cell(memo::ColCardA + memo::Text, 0);
        dialog.setCardHeadings(heading + QStringLiteral(" 1"), heading + QStringLiteral(" 2"));
        // With no current row currentRow() is -1, and the heading row is 0; both become row 1.
        const int clicked = std::clamp(m_pairs->currentRow(), 1, memo::Pairs);
        // The test looks at card A alone, while PairRows also accepts a row with just card B
        // filled.
        const int row = shell::RowToOpen(
            clicked, [this](int r) { return memo::CardFilled(*this, memo::ColCardA, r); });
        // The row opened can differ from the one clicked, so the selection is moved to it.
        selectRow(row);
        dialog.loadRow(row);
        dialog.runModal();
    }
    for (const auto &[combo, index] : combos)
        if (index < combo->count())
            combo->setCurrentIndex(index);
    // Every pair needs a turn of its own, so fewer attempts than pairs would
    // end the game before it could be won.
    auto *attempts = find<QSpinBox>(QStringLiteral("MaxIntentos"));
    if (attempts) {
        const int pairs = int(memo::PairRows(*this).size());
        // QSpinBox raises a value below the new minimum: with 5 pairs, 3 attempts become 5. With
        // no pairs the minimum is 0.
        attempts->setMinimum(pairs);
    }
}

void TAXogoMemoriaW::PalabraBorrar1Click()
{
    // No selection (-1) and the heading row (0) return before the question is asked. After a
    // confirmed deletion the emptied row no longer counts in PairRows, and the rows below keep
    // their numbers.
    const int row = m_pairs->currentRow();
    if (row < 1 || row > memo::Pairs)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // The row stays where it is; its alternative texts stay in the hidden grid.
    for (int column = 0; column < memo::GridColumns; ++column)
        m_pairs->setCell(column, row, QString());
}

// Just shows or hides the padlock and its two lines. Ticking the box leaves both sizes as they
// are; the 4 : 3 ratio is applied at the author's next change of one of them.
void TAXogoMemoriaW::PropoClick()
{
    const bool locked = shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked();
    for (const char *name : {"Candado", "Candado1", "Candado2"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(locked);
}

void TAXogoMemoriaW::anchoImaChange()
{
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma");
    // Only the author's own change moves the other field: a value restored
    // from a project, or set here, stays as it is.
    if (!ChangedByAuthor(width))
        return;
    // Height is three quarters of the width: 200 gives 150, and the default 130 gives the default
    // 98.
    if (shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked())
        shell::ControlNamed<QSpinBox>(*this, "altoIma")
            ->setValue(memo::RoundHalfEven(width->value(), 3, 4));
}

void TAXogoMemoriaW::altoImaChange()
{
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma");
    if (!ChangedByAuthor(height))
        return;
    // The inverse ratio, so 90 gives 120. The spin box limits the result to its own range of 80 to
    // 400: height 50 works out at 67 and the width is set to 80. Because of rounding the two
    // directions do not always undo each other: width 130 gives height 98, but height 98 gives
    // width 131.
    if (shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked())
        shell::ControlNamed<QSpinBox>(*this, "anchoIma")
            ->setValue(memo::RoundHalfEven(height->value(), 4, 3));
}

// A button that is not flat is the chosen one. Reading esquinaCurva is enough: if it is flat, the
// sample is drawn with square corners.
void TAXogoMemoriaW::cornersChanged()
{
    const bool rounded = !shell::ControlNamed<formkit::SpeedButton>(*this, "esquinaCurva")->isFlat();
    shell::ControlNamed<formkit::Shape>(*this, "ShapeImaxe")
        ->setForm(rounded ? formkit::Shape::Form::RoundRect : formkit::Shape::Form::Rectangle);
}

} // namespace activities
