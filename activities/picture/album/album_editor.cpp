/*
 * Builds the album editor's form from one control table, connects its buttons and fields, and
 * keeps two grids in step as a single list of items. The constructor creates the shared controls,
 * then the editor's own, and only then runs the set-up that looks controls up by name. Moving or
 * deleting an item changes both grids alike, so a row number means the same item in each.
 * Selecting a row refreshes the preview, and a double click opens the modal dialog on that row and
 * refreshes the preview when it closes. Controls that depend on others are worked out again from
 * the current field values whenever the form is shown.
 */
#include "album_editor.h"

#include "album_dialog.h"
#include "activities/common/item_grid.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "formkit/services.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QImageReader>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>

namespace activities {

using formkit::Kind;

namespace album {

// Row 0 is the heading, so the search starts at 1 and ends at the last item row or the grid's own
// end, whichever comes first. The name cell is not looked at: a row with a name but no picture is
// left out. A form without the grid gives an empty list.
QList<int> ItemRows(const formkit::Form &form)
{
    QList<int> rows;
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras")))
        for (int row = 1; row <= LastRow && row < grid->rowCount(); ++row)
            if (!grid->cell(ColPicture, row).isEmpty())
                rows << row;
    return rows;
}

int ProportionalHeight(int width)
{
    return int(std::nearbyint(width * 3.0 / 4.0));
}

// The two conversions do not always undo each other: 112 gives 149, although 150 gives 112 the
// other way. settleProportion has to allow for that.
int ProportionalWidth(int height)
{
    return int(std::nearbyint(height * 4.0 / 3.0));
}

} // namespace album

namespace {

using enum shell::ControlFlag;
using shell::cell;

// One string holds the whole list, split at the bars. borderStyle in the page writer accepts the
// same seven words and turns anything else into solid, so a word added here has to be added there
// too.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
// The position of "solid" in BorderStyles, counted from 0. It is the starting choice of both
// border boxes and must follow when the list is reordered.
constexpr int Solid = 6;

// The editor's own controls, in the order they are registered; the style
// buttons, the activity font button and the picture shadow are shared
// controls it only moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Alternativas", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"@rows", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},
    {"arriba", Kind::SpeedButton, "@rows", "▲", NoFlag, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@rows", "▼", NoFlag, 0, {}, shell::inRow()},
    {"PalabraBorrar", Kind::SpeedButton, "@rows", "✖", NoFlag, 0, {}, shell::inRow(1)},
    {"ImaMostra", Kind::Image, "", "", Hidden, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},

    {"TipoAlbum", Kind::RadioGroup, "", "Mode|Move the names|Move the pictures|Type the names|Move both",
     NoFlag, 0, {}, cell(2, 0)},
    {"@options", Kind::Panel, "", "", Nested, 0, {}, cell(2, 1)},
    {"aleatorio", Kind::RadioGroup, "@options", "Order|Random|Grid order", NoFlag, 0, {}, shell::inColumn()},
    {"MayusMin", Kind::CheckBox, "@options", "Capitals and small letters alike", Disabled, 0, {},
     shell::inColumn()},
    {"LabelCorrecta", Kind::CheckBox, "@options", "Right", Checked, 0, {}, shell::inColumn()},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 2)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},

    // The picture cells: their size (every picture is shrunk into it) and look.
    {"@pictures", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0), "TamaImaxes"},
    {"anchoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 150, {80, 400}, cell(0, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 115, {50, 800}, cell(1, 1), "alto"},
    {"Propo", Kind::CheckBox, "@pictures", "4:3", Checked, 0, {}, cell(0, 2, 2, 1)},
    {"Candado", Kind::Label, "@pictures", "🔒", NoFlag, 0, {}, cell(0, 3, 2, 1)},
    {"Ima_anchoBorde", Kind::SpinEdit, "@pictures", "", NoFlag, 1, {0, 30}, cell(2, 1), "AnchoBorde"},
    {"Ima_tipoBorde", Kind::ComboBox, "@pictures", BorderStyles, CaptionAsHint, Solid, {}, cell(2, 2)},
    {"Ima_borderColor", Kind::ColorButton, "@pictures", "", CaptionAsHint, 0, {}, cell(2, 3), "MensaxeBorde"},
    {"SombraIma", Kind::CheckBox, "@pictures", "", Shared, 0, {}, cell(3, 0, 1, 2)},
    {"@style", Kind::Panel, "@pictures", "", Nested, 0, {}, cell(4, 0, 1, 4)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},

    // The name cells: font, size, alignment and look.
    {"@names", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 1, 1, 2), "Texto"},
    {"FonteActividade", Kind::Edit, "@names", "Verdana, Geneva, sans-serif", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "FonteActividadeTitulo"},
    {"SpeedButton21", Kind::SpeedButton, "@names", "", Shared, 0, {}, cell(0, 3)},
    {"tamaTexto", Kind::SpinEdit, "@names", "", NoFlag, 14, {4, 200}, cell(1, 1), "Tamano"},
    {"@align", Kind::Panel, "@names", "", Nested, 0, {}, cell(1, 2, 1, 2)},
    {"aliLeft", Kind::SpeedButton, "@align", "", Shared, 0, {}, shell::inRow()},
    {"aliCenter", Kind::SpeedButton, "@align", "", Shared, 0, {}, shell::inRow()},
    {"aliRight", Kind::SpeedButton, "@align", "", Shared, 0, {}, shell::inRow(1)},
    {"txt_anchoBorde", Kind::SpinEdit, "@names", "", NoFlag, 1, {0, 30}, cell(2, 1), "AnchoBorde"},
    {"txt_tipoBorde", Kind::ComboBox, "@names", BorderStyles, CaptionAsHint, Solid, {}, cell(2, 2), "haiBorde"},
    {"txt_borderColor", Kind::ColorButton, "@names", "", CaptionAsHint, 0, {}, cell(2, 3), "MensaxeBorde"},
    {"SombraText", Kind::CheckBox, "@names", "Shadow", Checked, 0, {}, cell(3, 0, 1, 2)},
    {"@textStyle", Kind::Panel, "@names", "", Nested, 0, {}, cell(4, 0, 1, 4)},
    {"Text_degradadoNon", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"Text_degradadoLineal", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"Text_degradadoRadial", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

const int columnWidths[] = {220, 420};

// The largest preview, in pixels. PanelPalabrasClick fits the picture into this box but does not
// enlarge a smaller one.
constexpr int PreviewWidth = 134;
constexpr int PreviewHeight = 105;

} // namespace

// The order matters: buildContent moves shared controls into its own groups, so
// BuildActivityControls runs first, and the heading keys need m_items, which buildContent sets.
// The closing TipoAlbumClick gives the mode's dependent controls their first state, as no click
// has done so yet.
TAAlbumW::TAAlbumW(QWidget *parent)
    : formkit::Form(QStringLiteral("AAlbumW"), parent)
{
    BuildActivityControls(*this, album::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    shell::SetHeadingKey(*m_items, album::ColName, QStringLiteral("SPal3"));
    shell::SetHeadingKey(*m_items, album::ColPicture, QStringLiteral("SIma2"));
    TipoAlbumClick();
}

// BuildControls must run before the rest, because the code below fetches the controls by name and
// uses the pointers without a null check.
void TAAlbumW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("AlbumContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // The row after the last used one takes the spare height, which keeps the controls together at
    // the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_items = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    SetUpItemGrid(m_items, album::GridRows, columnWidths);
    m_items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_items->setMinimumHeight(18 * 9);
    m_items->setMinimumWidth(500);

    // The hidden grid gets the same number of rows and the same heading row as the visible one, so
    // one row number serves both. It has six columns, five answers and the description, and no
    // fixed column, since column 0 already holds an answer.
    m_alternatives = shell::ControlNamed<formkit::StringGrid>(*this, "Alternativas");
    m_alternatives->setColCount(album::ColDescription + 1);
    m_alternatives->setRowCount(album::GridRows);
    m_alternatives->setFixedRows(1);
    m_alternatives->setFixedCols(0);

    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    preview->setStretch(true);

    // Each pair is a control's name and the key of its hint text.
    const std::pair<const char *, const char *> hints[] = {
        {"arriba", "ComenSubeFila"},
        {"abaixo", "ComenBaixaFila"},
        {"PalabraBorrar", "Borrar"},
        // The names' gradient buttons say what the pictures' ones say.
        {"Text_degradadoNon", "Ima_degradadoNon"},
        {"Text_degradadoLineal", "Ima_degradadoLineal"},
        {"Text_degradadoRadial", "Ima_degradadoRadial"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "arriba"), &TAAlbumW::arribaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "abaixo"), &TAAlbumW::abaixoClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TAAlbumW::PalabraBorrarClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Propo"), &TAAlbumW::PropoClick);
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "TipoAlbum"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TipoAlbumClick(); }); });
    // The 4:3 rule answers the author's own changes; a value a project
    // restores or the code sets stays as it is.
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma");
    connect(width, &QSpinBox::valueChanged, this, [this, width] {
        if (ChangedByAuthor(width))
            formkit::guarded([this] { anchoImaChange(); });
    });
    connect(height, &QSpinBox::valueChanged, this, [this, height] {
        if (ChangedByAuthor(height))
            formkit::guarded([this] { altoImaChange(); });
    });
    OnSelectionMove(m_items, [this] { PanelPalabrasClick(); });
    OnRowDoubleClick(m_items, [this] { PanelPalabrasDblClick(); });
}

// The fallback to row 1 gives callers a row they can write to, not proof that an item is there.
// The move and delete handlers read currentRow themselves, so that without a selected item row
// they do nothing instead of acting on item 1.
int TAAlbumW::selectedRow() const
{
    const int row = m_items->currentRow();
    return row >= 1 && row <= album::LastRow ? row : 1;
}

void TAAlbumW::selectRow(int row)
{
    m_items->setCurrentCell(row, 0);
}

// Tests the name cell, whereas ItemRows tests the picture cell. Rows outside 1 to 12 count as
// empty, so a caller may ask about a neighbouring row without checking the range first.
bool TAAlbumW::holdsName(int row) const
{
    return row >= 1 && row <= album::LastRow && !m_items->cell(album::ColName, row).isEmpty();
}

// Exchanges whole rows in both grids. Each grid's own column count is used, since they have two
// and six columns.
void TAAlbumW::swapRows(int a, int b)
{
    for (formkit::StringGrid *grid : {m_items, m_alternatives})
        for (int column = 0; column < grid->colCount(); ++column) {
            const QString kept = grid->cell(column, a);
            grid->setCell(column, a, grid->cell(column, b));
            grid->setCell(column, b, kept);
        }
}

// The source row keeps its contents, so after a shift the caller has to clear the row left over at
// the end.
void TAAlbumW::copyRow(int from, int to)
{
    for (formkit::StringGrid *grid : {m_items, m_alternatives})
        for (int column = 0; column < grid->colCount(); ++column)
            grid->setCell(column, to, grid->cell(column, from));
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are skipped so that the show work runs only when the program itself shows the
// form.
void TAAlbumW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAAlbumW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, album::ControlOptions());
    // Both calls derive the state of other controls from the current values, whatever set those
    // values. Neither changes the picture's width or height.
    TipoAlbumClick();
    PropoClick();
}

// Reads the grid's current row and not selectedRow, so the heading or no selection hides the
// preview instead of showing item 1. A picture whose size cannot be read ends in a formkit::Error
// naming its path.
void TAAlbumW::PanelPalabrasClick()
{
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    const int row = m_items->currentRow();
    const QString picture =
        row >= 1 && row <= album::LastRow ? m_items->cell(album::ColPicture, row) : QString();
    if (picture.isEmpty()) {
        preview->hide();
        return;
    }
    // Only the preview's size is decoded, so a large photograph shows at once.
    const QSize natural = shell::PictureFileSize(picture);
    if (!natural.isValid() || natural.width() < 1 || natural.height() < 1)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') +
                             picture);
    // The second bound is the picture's own size: a 60 by 40 picture stays within 60 by 40
    // although the box is larger. The floor of one pixel keeps that bound from being empty.
    const QSize shown = shell::FitToBox(natural, PreviewWidth, PreviewHeight)
                            .boundedTo(natural.expandedTo(QSize(1, 1)));
    const QImage image = shell::LoadPictureAt(picture, shown);
    // The view stretches its image, so it takes exactly the decoded size; any other size would
    // distort the picture.
    preview->setFixedSize(shown);
    preview->setImage(image);
    preview->show();
}

// The row is selected before the dialog is built, because the dialog reads and writes the editor's
// selected row. MostraDatos fills the fields before runModal shows them.
void TAAlbumW::PanelPalabrasDblClick()
{
    // A double click below the last item opens the first free row.
    selectRow(shell::RowToOpen(selectedRow(), [this](int row) { return holdsName(row); }));
    TponAAlbumW dialog(*this);
    dialog.MostraDatos();
    dialog.runModal();
    // The dialog may have changed the picture of the row that is selected, or moved the selection,
    // so the preview is read again.
    PanelPalabrasClick();
}

// Row 1 has only the heading above it, hence the lower limit of 2. The selection follows the item,
// so repeated clicks carry the same item further up.
void TAAlbumW::arribaClick()
{
    const int row = m_items->currentRow();
    if (row < 2 || row > album::LastRow)
        return;
    if (holdsName(row)) {
        swapRows(row, row - 1);
        selectRow(row - 1);
    }
}

// With four items, row 4 stays where it is, because row 5 holds no name. The selection goes along
// with the item that moved.
void TAAlbumW::abaixoClick()
{
    const int row = m_items->currentRow();
    if (row < 1 || row > album::LastRow)
        return;
    // An item never moves into the empty part of the list.
    if (row < album::LastRow && holdsName(row) && holdsName(row + 1)) {
        swapRows(row, row + 1);
        selectRow(row + 1);
    }
}

// Nothing changes until the author confirms. The row need not hold a name, so an empty row can be
// removed as well.
void TAAlbumW::PalabraBorrarClick()
{
    const int row = m_items->currentRow();
    if (row < 1 || row > album::LastRow)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // Going upwards in row number reads each row before it is overwritten. Deleting row 3 copies 4
    // into 3, then 5 into 4, up to 12 into 11.
    for (int i = row; i < album::LastRow; ++i)
        copyRow(i + 1, i);
    // After the shift row 12 still repeats row 11, so it is emptied in both grids; this also
    // covers deleting row 12 itself, where the loop above does not run.
    for (formkit::StringGrid *grid : {m_items, m_alternatives})
        for (int column = 0; column < grid->colCount(); ++column)
            grid->setCell(column, album::LastRow, QString());
    // The same row stays selected but now holds the next item, so the preview is refreshed by
    // hand.
    PanelPalabrasClick();
}

// Ignoring letter case matters only where names are typed, and the page's settings carry that
// choice only in that mode. The controls are just disabled and keep their values.
void TAAlbumW::TipoAlbumClick()
{
    const int mode = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoAlbum")->itemIndex();
    shell::ControlNamed<QWidget>(*this, "MayusMin")->setEnabled(mode == album::TypeNames);
    shell::ControlNamed<QWidget>(*this, "aleatorio")->setEnabled(mode != album::MoveBoth);
}

// Typing a width of 150 sets the height to 112, which sets the width to 149, which asks for 112
// again, and the loop stops at 149 by 112. The side the author typed can therefore change
// slightly.
void TAAlbumW::settleProportion(bool fromWidth)
{
    if (!shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked())
        return;
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma");
    // setValue would otherwise emit valueChanged for every step. Both fields stay quiet until the
    // function returns, so this loop alone does the alternating.
    const QSignalBlocker widthQuiet(width);
    const QSignalBlocker heightQuiet(height);
    // Each side set by the rule runs the other side's rule in turn; the
    // fields' ranges clamp, so the pair settles within a few steps.
    for (int step = 0; step < 16; ++step) {
        QSpinBox *target = fromWidth ? height : width;
        const int wanted = fromWidth ? album::ProportionalHeight(width->value())
                                     : album::ProportionalWidth(height->value());
        // The field is compared with its own earlier value, not with the wanted one, because its
        // range may clamp. A height of 800 asks for a width of 1067, gets 400, brings the height
        // to 300, and then 400 changes nothing.
        const int before = target->value();
        target->setValue(wanted);
        if (target->value() == before)
            break;
        fromWidth = !fromWidth;
    }
}

void TAAlbumW::anchoImaChange()
{
    settleProportion(true);
}

void TAAlbumW::altoImaChange()
{
    settleProportion(false);
}

// Ticking the box shows the lock sign but leaves the sizes alone; the rule acts at the author's
// next change of width or height.
void TAAlbumW::PropoClick()
{
    const bool locked = shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked();
    shell::ControlNamed<QWidget>(*this, "Candado")->setVisible(locked);
}

} // namespace activities

namespace activities::album {

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// names in it must match the control names. The names' gradient buttons form a group apart from
// the pictures' ones, so each has its own choice.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "ALBUM",
        .titleLabel = "Album",
        .descriptionLabel = "Album",
        .timeBonus = false,
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .buttonGroups = {{{QStringLiteral("aliLeft"), QStringLiteral("aliCenter"),
                           QStringLiteral("aliRight")},
                          QStringLiteral("aliCenter")}},
        .pictureButtonNames = true,
        .gradientGroups = {{{QStringLiteral("Text_degradadoNon"),
                             QStringLiteral("Text_degradadoLineal"),
                             QStringLiteral("Text_degradadoRadial")},
                            QStringLiteral("Text_degradadoRadial"),
                            {},
                            {}}},
    };
    return options;
}

} // namespace activities::album
