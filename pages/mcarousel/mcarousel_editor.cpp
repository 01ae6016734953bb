/*
 * Keeps the carousel's data in two grids and holds them in step: PanelFrases has one slide per
 * row, and the hidden Datos has the items of all slides, each tied to its slide by number. Moving
 * or deleting a slide therefore renumbers items as well as shifting cells. A double click opens
 * the modal dialog, which works on the current row and writes into both grids through slides() and
 * items(). Row 0 of the slide grid is its heading, so slides run from 1 to LastSlide, and
 * currentRow and selectRow keep to that range.
 */
#include "mcarousel_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "mcarousel_dialog.h"
#include "pages/common/multimedia_frame.h"
#include "shell/control_table.h"
#include "shell/font_picker.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace pages {

namespace {

using shell::ControlNamed;
using formkit::Kind;
using enum shell::ControlFlag;
using namespace carousel;

constexpr int White = 0xFFFFFF;
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupBox1", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "imaxes"},
    {"PanelFrases", Kind::StringGrid, "GroupBox1", ""},
    {"@rowButtons", Kind::Panel, "GroupBox1", "", Nested},
    {"arriba", Kind::SpeedButton, "@rowButtons", "\u25b2", NoFlag, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@rowButtons", "\u25bc", NoFlag, 0, {}, shell::inRow()},
    {"PalabraBorrar", Kind::SpeedButton, "@rowButtons", "\u2716", NoFlag, 0, {}, shell::inRow(1)},
    {"Datos", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"GroupBox2", Kind::GroupBox, "Contido", "Caption"},
    {"FonteActividade", Kind::Edit, "GroupBox2", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton21", Kind::SpeedButton, "GroupBox2", "\u2026"},
    {"tamaTitulo", Kind::SpinEdit, "GroupBox2", "", NoFlag, 20, {4, 2000}, {}, "GalTamaTitulo"},
    {"FonteMostra", Kind::ColorButton, "GroupBox2", "", NoFlag, 0, {}, {}, "CarouselTitleColour"},
    {"negrilla", Kind::CheckBox, "GroupBox2", "Bold"},
    {"Sombra", Kind::CheckBox, "GroupBox2", "Shadow"},
    {"tamaTexto", Kind::SpinEdit, "GroupBox2", "", NoFlag, 18, {4, 2000}, {}, "GalTamaTexto"},
    {"FonteMostra1", Kind::ColorButton, "GroupBox2", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"corFondoBar1", Kind::ColorButton, "GroupBox2", "", NoFlag, White, {}, {}, "Fondo"},
    {"Transparencia1", Kind::SpinEdit, "GroupBox2", "", NoFlag, 5, {0, 10}, {}, "TestOpacidade"},
    {"rad", Kind::SpinEdit, "GroupBox2", "", NoFlag, 0, {0, 2000, 2}, {}, "Radio"},
    {"@align", Kind::Panel, "GroupBox2", "", Nested},
    {"Al0", Kind::RadioButton, "@align", "Left", NoFlag, 0, {}, shell::inRow()},
    {"Al1", Kind::RadioButton, "@align", "Right", NoFlag, 0, {}, shell::inRow()},
    {"Al2", Kind::RadioButton, "@align", "Centre", NoFlag, 0, {}, shell::inRow()},
    {"Al3", Kind::RadioButton, "@align", "Justified", Checked, 0, {}, shell::inRow(1)},
    {"TextUp", Kind::CheckBox, "GroupBox2", "Captions at start"},
    {"GroupSlides", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Carousel"},
    {"HaiRaias", Kind::CheckBox, "GroupSlides", "Indicators", Checked},
    {"corRaias", Kind::ColorButton, "GroupSlides", "", NoFlag, 0, {}, {}, "Cor"},
    {"PorCarousel", Kind::CheckBox, "GroupSlides", "Advance", Checked},
    {"segCarousel", Kind::SpinEdit, "GroupSlides", "", NoFlag, 2, {1, 2000}, {}, "CarouselSeconds"},
    {"anchoIma", Kind::SpinEdit, "GroupSlides", "", NoFlag, 1200, {100, 4000, 10}, {}, "Ancho"},
    {"altoIma", Kind::SpinEdit, "GroupSlides", "", NoFlag, 900, {100, 2000, 10}, {}, "alto"},
    {"backSize", Kind::ComboBox, "GroupSlides", "auto|cover|contain", NoFlag, 0, {}, {}, "CarouselPictureFit"},
    {"GroupBar", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "PlayerBar"},
    {"@position", Kind::Panel, "GroupBar", "", Nested},
    {"PosBarAbaixo", Kind::RadioButton, "@position", "Bottom", Checked, 0, {}, shell::inRow()},
    {"PosBarArriba", Kind::RadioButton, "@position", "Top", NoFlag, 0, {}, shell::inRow()},
    {"PosBarEsquerda", Kind::RadioButton, "@position", "Left", NoFlag, 0, {}, shell::inRow()},
    {"PosBarDereita", Kind::RadioButton, "@position", "Right", NoFlag, 0, {}, shell::inRow(1)},
    {"corFondoBar", Kind::ColorButton, "GroupBar", "", NoFlag, White, {}, {}, "Fondo"},
    {"Transparencia", Kind::SpinEdit, "GroupBar", "", NoFlag, 0, {0, 10}, {}, "TestOpacidade"},
    {"haiLinea", Kind::CheckBox, "GroupBar", "Line"},
    {"SombraIma", Kind::CheckBox, "GroupBar", "Shadow"},
    {"Tamamenu", Kind::SpinEdit, "GroupBar", "", NoFlag, 22, {10, 2000, 2}, {}, "Tamano"},
    {"FonteMostra2", Kind::ColorButton, "GroupBar", "", NoFlag, 0, {}, {}, "CorDoTexto"},
    {"cFondoCabe", Kind::ColorButton, "GroupBar", "", NoFlag, White, {}, {}, "boton"},
    {"FullScreen", Kind::CheckBox, "GroupBar", "Full screen", Checked},
};
// clang-format on

void exchangeCells(formkit::StringGrid &grid, int a, int b)
{
    // Only the cell texts change places; the grid's current row does not follow them, so callers
    // select the moved row themselves.
    for (int column = 0; column < grid.colCount(); ++column) {
        const QString kept = grid.cell(column, a);
        grid.setCell(column, a, grid.cell(column, b));
        grid.setCell(column, b, kept);
    }
}

} // namespace

TMCarouselW::TMCarouselW(QWidget *parent)
    : formkit::Form(QStringLiteral("MCarouselW"), parent)
{
    // Comes first because slides(), items() and the lookups below need the controls that it builds
    // from contentRows.
    common::BuildFrame(*this, common::TraitsOf("MCAROUSEL"), contentRows);
    auto &list = slides();
    list.setFixedCols(0);
    list.setFixedRows(1);
    list.setColCount(4);
    // One heading row plus a fixed row for each possible slide. Rows are not added or removed
    // later; a slide row counts as free while its picture cell is empty.
    list.setRowCount(LastSlide + 1);
    list.setEditable(false);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectedColor(0x99CCCC); // #CCCC99 as the component library reads it
    const int widths[] = {210, 110, 150, 90};
    for (int column = 0; column < 4; ++column)
        list.setColumnWidth(column, widths[column]);
    list.setMinimumSize(580, 240);
    ShowHeadings();
    auto &table = items();
    table.setFixedCols(0);
    // This grid has no heading, so its data starts at row 0 and loops over the items run from 0 to
    // ItemRows - 1, unlike those over the slides.
    table.setFixedRows(0);
    table.setColCount(ColumnCount);
    // The table has its full size from the start, and a new item takes over an empty row. This is
    // why storeItem can find it full.
    table.setRowCount(ItemRows);
    table.setEditable(false);

    const std::pair<const char *, const char *> captions[] = {
        {"negrilla", "ACFontBold"},        {"Sombra", "TitSombra"},         {"Al0", "TestEsquerda"},
        {"Al1", "TestDereita"},            {"Al2", "TestCentro"},           {"Al3", "TestXustificado"},
        {"TextUp", "CarouselCaptionsAtStart"}, {"HaiRaias", "CarouselIndicators"},
        {"PorCarousel", "CarouselAdvance"}, {"PosBarAbaixo", "PlayerBottom"}, {"PosBarArriba", "PlayerTop"},
        {"PosBarEsquerda", "Esquerda"},    {"PosBarDereita", "Dereita"},    {"haiLinea", "PlayerLine"},
        {"SombraIma", "TitSombra"},        {"FullScreen", "chkPantaComple"}, {"GroupBox2", "FormEtiqueta"},
    };
    for (const auto &[name, key] : captions)
        shell::SetTextKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"arriba", "ComenSubeFila"}, {"abaixo", "ComenBaixaFila"}, {"PalabraBorrar", "Borrar"},
        {"SpeedButton21", "EscollerFonte"}, {"PanelFrases", "CarouselOpenSlide"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));

    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(ControlNamed<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    onClick("arriba", [this] { arribaClick(); });
    onClick("abaixo", [this] { abaixoClick(); });
    onClick("PalabraBorrar", [this] { PalabraBorrarClick(); });
    onClick("SpeedButton21", [this] { SpeedButton21Click(); });
    // The position of the double click is ignored, because the dialog asks currentRow() which
    // slide to show.
    connect(&list, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { formkit::guarded([this] { PanelFrasesDblClick(); }); });
    selectRow(1);
}

// Looks the grid up by name at each call and dereferences the result at once, so it can be used
// only after BuildFrame has run. Being const concerns the form alone: callers may change the grid
// they get.
formkit::StringGrid &TMCarouselW::slides() const
{
    return *ControlNamed<formkit::StringGrid>(*this, "PanelFrases");
}

formkit::StringGrid &TMCarouselW::items() const
{
    return *ControlNamed<formkit::StringGrid>(*this, "Datos");
}

void TMCarouselW::ShowHeadings()
{
    auto &list = slides();
    shell::SetHeadingKey(list, 0, QStringLiteral("SIma2"));
    shell::SetHeadingKey(list, 1, QStringLiteral("PaqueteTitulo"));
    shell::SetHeadingKey(list, 2, QStringLiteral("Texto"));
    // The fourth heading is fixed text, while the other three are set by language key.
    list.setCell(3, 0, QStringLiteral("Alt"));
}

// With nothing selected (-1) or the heading current (0) the answer is 1, so callers can use the
// result as a slide number without checking it.
int TMCarouselW::currentRow() const
{
    const int row = slides().currentRow();
    return row < 1 ? 1 : std::min(row, LastSlide);
}

void TMCarouselW::selectRow(int row)
{
    // Out-of-range rows are brought to the nearest slide: 0 becomes 1, and LastSlide + 1 becomes
    // LastSlide.
    slides().setCurrentCell(std::clamp(row, 1, LastSlide), 0);
}

void TMCarouselW::exchangeSlides(int a, int b)
{
    exchangeCells(slides(), a, b);
    // The items go with their slides: the two slides' items exchange their
    // slide numbers, so each item stays on its picture.
    auto &table = items();
    const QString first = QString::number(a), second = QString::number(b);
    // Both directions are handled in a single pass with else-if. When slides 2 and 3 change
    // places, an item numbered 2 becomes 3 and is not looked at again; two separate passes would
    // turn it back and leave the items of both slides on one.
    for (int row = 0; row < ItemRows; ++row) {
        if (table.cell(ColSlide, row) == first)
            table.setCell(ColSlide, row, second);
        else if (table.cell(ColSlide, row) == second)
            table.setCell(ColSlide, row, first);
    }
}

void TMCarouselW::arribaClick()
{
    const int row = currentRow();
    if (row <= 1)
        return;
    exchangeSlides(row - 1, row);
    // The selection moves with the slide, so repeated clicks carry the same slide further up.
    selectRow(row - 1);
}

void TMCarouselW::abaixoClick()
{
    const int row = currentRow();
    // The last row has no neighbour below; going on would exchange it with a row outside the grid.
    if (row >= LastSlide)
        return;
    exchangeSlides(row, row + 1);
    selectRow(row + 1);
}

// Deletes the current slide once the user confirms, closing the gap in the slide grid and then
// making the same shift in the items' slide numbers.
void TMCarouselW::PalabraBorrarClick()
{
    const int row = currentRow();
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    auto &list = slides();
    // Goes from the top down, so each row is read before it is overwritten. Deleting slide 3
    // copies row 4 into 3, row 5 into 4 and so on. The last row would then be there twice, which
    // is why it is blanked afterwards.
    for (int r = row; r < LastSlide; ++r)
        for (int column = 0; column < list.colCount(); ++column)
            list.setCell(column, r, list.cell(column, r + 1));
    for (int column = 0; column < list.colCount(); ++column)
        list.setCell(column, LastSlide, QString());
    // The deleted slide's items go with it; the items of the slides that
    // moved up follow them.
    auto &table = items();
    for (int r = 0; r < ItemRows; ++r) {
        bool ok = false;
        // An empty cell does not convert, and ok then marks the row as free so that it is left
        // alone.
        const int slide = table.cell(ColSlide, r).toInt(&ok);
        if (!ok)
            continue;
        // With slide 3 deleted, its items are cleared, an item of slide 5 is renumbered to 4, and
        // an item of slide 2 stays as it is.
        if (slide == row)
            for (int column = 0; column < ColumnCount; ++column)
                table.setCell(column, r, QString());
        else if (slide > row)
            table.setCell(ColSlide, r, QString::number(slide - 1));
    }
    // The emptied rows are closed up only after the loop, since moving rows during it would upset
    // the row index.
    shell::CompactGridRows(table);
    // The same row number now holds the slide that followed the deleted one, or an empty row if
    // there was none.
    selectRow(row);
}

void TMCarouselW::PanelFrasesDblClick()
{
    TPonCarouselW dialog(*this);
    // The dialog's constructor leaves the fields unfilled, so the slide is loaded before the
    // dialog is run.
    dialog.ShowSlide();
    // The outcome is not examined: the dialog writes to the grids as it goes, and closing it by
    // cancel does not take back what was already stored.
    dialog.runModal();
}

void TMCarouselW::SpeedButton21Click()
{
    auto *font = ControlNamed<QLineEdit>(*this, "FonteActividade");
    const QString chosen = shell::PickFont(font->text(), window());
    // An empty choice, or the bare text "[woff]_", leaves the current font in place.
    if (!chosen.isEmpty() && chosen != QLatin1String("[woff]_"))
        font->setText(chosen);
}

} // namespace pages
