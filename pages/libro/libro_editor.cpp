/*
 * Builds the flip book editor's form from a table of controls and links its buttons to the book's
 * data. Each page is one row index shared by four grids, so emptying or swapping pages hands all
 * four over together, while the contents menu lives in a separate two-column grid. Double-clicking
 * a page opens its dialog on that row. Contents entries pass through a spin box and a text field,
 * and m_contentsRow remembers which entry those fields belong to. The shared controls have to
 * exist before the book's own, and the grids before the buttons are bound.
 */
#include "libro_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "libro_dialog.h"
#include "shell/activity_types.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/grids.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <utility>

namespace pages {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::at;
using shell::cell;
using shell::inColumn;
using shell::inRow;

constexpr const char *Positions = "bottom|center|inherit|left|right|top";
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
// Starting text of the six font fields listed in fontButtons. It is a list of fallbacks, so a
// reader without the first font still gets a similar one.
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
// Index into Positions, counted from 0: bottom is 0 and center is 1. Adding or reordering names
// there changes what this default selects.
constexpr int Center = 1;
// Index into Repeats, counted from 0: inherit is 0, no-repeat is 1 and repeat is 2. It has to
// follow any change in the order of that list.
constexpr int Repeat = 2;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Propiedades1", Kind::TabSheet, "PageControl1", "1.- Propiedades", Scrolled},
    // The page name and output folder are the book's settings too, first in view: no tab of
    // their own.
    {"BPublicar", Kind::GroupBox, "Propiedades1", "", Shared},
    {"GroupBox1", Kind::GroupBox, "Propiedades1", "Título"},
    {"Tit_paxinas", Kind::Edit, "GroupBox1", "", NoFlag, 100, {}, {}, "PaqueteTitulo"},
    {"Tit", Kind::Edit, "GroupBox1", "", NoFlag, 100, {}, {}, "Texto"},
    {"FonteTitulo", Kind::Edit, "GroupBox1", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton21", Kind::SpeedButton, "GroupBox1", "A"},
    {"TamaFontTitulo", Kind::SpinEdit, "GroupBox1", "", NoFlag, 16, {6, 100}, {}, "Tamano"},
    {"ColorLetra", Kind::ColorButton, "GroupBox1", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"cNegriTit", Kind::CheckBox, "GroupBox1", "Negra"},
    {"GroupEnunciado", Kind::GroupBox, "Propiedades1", "Comentario"},
    {"chivataFontEnunciado", Kind::Edit, "Propiedades1", "", ReadOnly | Free | Hidden},

    {"GroupBox2", Kind::GroupBox, "Propiedades1", "Fondo"},
    {"FondoPaxina", Kind::Edit, "GroupBox2", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"SpeedButton5", Kind::SpeedButton, "GroupBox2", "…"},
    {"borraFondoCabe", Kind::SpeedButton, "GroupBox2", "✖"},
    {"backPositionPaxina", Kind::ComboBox, "GroupBox2", Positions, NoFlag, Center},
    {"backRepeatPaxina", Kind::ComboBox, "GroupBox2", Repeats, NoFlag, Repeat},
    {"ColorPaxina", Kind::ColorButton, "GroupBox2", "", NoFlag, White, {}, {}, "Cor"},

    {"GroupBox3", Kind::GroupBox, "Propiedades1", "Cabeceira e número"},
    {"Cabeceira", Kind::CheckBox, "GroupBox3", "Cabeceira"},
    {"CabeTextoL", Kind::Edit, "GroupBox3", "", NoFlag, 0, {}, {}, "Esquerda"},
    {"CabeTextoR", Kind::Edit, "GroupBox3", "", NoFlag, 0, {}, {}, "Dereita"},
    {"CabeFon", Kind::Edit, "GroupBox3", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "GroupBox3", "A"},
    {"CabeTA", Kind::SpinEdit, "GroupBox3", "", NoFlag, 10, {6, 2000}, {}, "Tamano"},
    {"CabeCor", Kind::ColorButton, "GroupBox3", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"cabeNeg", Kind::CheckBox, "GroupBox3", "B"},
    {"CabeCur", Kind::CheckBox, "GroupBox3", "I"},
    {"CabeLinea", Kind::CheckBox, "GroupBox3", "___"},
    {"@cabeL", Kind::Panel, "GroupBox3", "", Nested},
    {"CabeAl1", Kind::RadioButton, "@cabeL", "◧", Checked, 0, {}, inRow()},
    {"CabeAl2", Kind::RadioButton, "@cabeL", "◨", NoFlag, 0, {}, inRow()},
    {"CabeAl3", Kind::RadioButton, "@cabeL", "◫", NoFlag, 0, {}, inRow()},
    {"@cabeR", Kind::Panel, "GroupBox3", "", Nested},
    {"CabeAr1", Kind::RadioButton, "@cabeR", "◧", NoFlag, 0, {}, inRow()},
    {"CabeAr2", Kind::RadioButton, "@cabeR", "◨", Checked, 0, {}, inRow()},
    {"CabeAr3", Kind::RadioButton, "@cabeR", "◫", NoFlag, 0, {}, inRow()},
    {"haiNumero", Kind::CheckBox, "GroupBox3", "Nº", Checked},
    {"PeFon", Kind::Edit, "GroupBox3", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton27", Kind::SpeedButton, "GroupBox3", "A"},
    {"PeTa", Kind::SpinEdit, "GroupBox3", "", NoFlag, 10, {6, 2000}, {}, "Tamano"},
    {"PeCor", Kind::ColorButton, "GroupBox3", "", NoFlag, Black, {}, {}, "CorLetra"},
    {"PeNeg", Kind::CheckBox, "GroupBox3", "B"},
    {"PeCur", Kind::CheckBox, "GroupBox3", "I"},
    {"PeLinea", Kind::CheckBox, "GroupBox3", "¯¯¯"},
    {"@peL", Kind::Panel, "GroupBox3", "", Nested},
    {"PeAl1", Kind::RadioButton, "@peL", "◧", Checked, 0, {}, inRow()},
    {"PeAl2", Kind::RadioButton, "@peL", "◨", NoFlag, 0, {}, inRow()},
    {"PeAl3", Kind::RadioButton, "@peL", "◫", NoFlag, 0, {}, inRow()},
    {"@peR", Kind::Panel, "GroupBox3", "", Nested},
    {"PeAr1", Kind::RadioButton, "@peR", "◧", NoFlag, 0, {}, inRow()},
    {"PeAr2", Kind::RadioButton, "@peR", "◨", Checked, 0, {}, inRow()},
    {"PeAr3", Kind::RadioButton, "@peR", "◫", NoFlag, 0, {}, inRow()},

    {"GroupBox4", Kind::GroupBox, "Propiedades1", "Páxinas esquerda e dereita"},
    {"WLFondo", Kind::Edit, "GroupBox4", "", ReadOnly, 0, {}, {}, "Esquerda"},
    {"SpeedButton3", Kind::SpeedButton, "GroupBox4", "…"},
    {"borraFondoCabe1", Kind::SpeedButton, "GroupBox4", "✖"},
    {"WLPosition", Kind::ComboBox, "GroupBox4", Positions, NoFlag, Center},
    {"WLRepeat", Kind::ComboBox, "GroupBox4", Repeats, NoFlag, Repeat},
    {"WLeft", Kind::ColorButton, "GroupBox4", "", NoFlag, White, {}, {}, "Cor"},
    {"WRFondo", Kind::Edit, "GroupBox4", "", ReadOnly, 0, {}, {}, "Dereita"},
    {"SpeedButton7", Kind::SpeedButton, "GroupBox4", "…"},
    {"borraFondoCabe2", Kind::SpeedButton, "GroupBox4", "✖"},
    {"WRPosition", Kind::ComboBox, "GroupBox4", Positions, NoFlag, Center},
    {"WRRepeat", Kind::ComboBox, "GroupBox4", Repeats, NoFlag, Repeat},
    {"WRight", Kind::ColorButton, "GroupBox4", "", NoFlag, White, {}, {}, "Cor"},

    {"GroupBox5", Kind::GroupBox, "Propiedades1", "Libro"},
    {"anchoPaxina", Kind::SpinEdit, "GroupBox5", "", NoFlag, 400, {100, 5000, 10}, {}, "Ancho"},
    {"AltoPaxina", Kind::SpinEdit, "GroupBox5", "", NoFlag, 400, {100, 1000}, {}, "alto"},
    {"IniciaEn", Kind::SpinEdit, "GroupBox5", "", NoFlag, 1, {1, 50}, {}, "LibroIniciaEn"},
    {"RemataEn", Kind::SpinEdit, "GroupBox5", "", NoFlag, 50, {1, 100}, {}, "LibroRemataEn"},
    {"FonteLibro", Kind::Edit, "GroupBox5", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox5", "A"},
    {"TamaFontLibro", Kind::SpinEdit, "GroupBox5", "", NoFlag, 12, {6, 2000, 2}, {}, "Tamano"},
    {"espacioLineas", Kind::SpinEdit, "GroupBox5", "", NoFlag, 16, {6, 2000, 2}, {}, "AlturaLinha"},
    {"PTeclado", Kind::CheckBox, "GroupBox5", "⌨", Checked},
    {"haiManual", Kind::CheckBox, "GroupBox5", "↰"},
    {"haiFlechas", Kind::CheckBox, "GroupBox5", "⇆"},
    {"autoHide", Kind::CheckBox, "GroupBox5", "⇆?"},
    {"textoPrevious", Kind::Edit, "GroupBox5", "Previous"},
    {"textoNext", Kind::Edit, "GroupBox5", "Next"},
    {"CorLink1", Kind::ColorButton, "GroupBox5", "", NoFlag, 0x2F9691},
    {"CorLink2", Kind::ColorButton, "GroupBox5", "", NoFlag, 0x67CFCA},
    {"sulinado", Kind::CheckBox, "GroupBox5", "U", Checked},
    {"grosa", Kind::CheckBox, "GroupBox5", "B"},

    {"Paxinas2", Kind::TabSheet, "PageControl1", "2.- Páxina"},
    {"TablaArquivos", Kind::StringGrid, "Paxinas2", "", NoFlag, 0, {}, cell(0, 0, 1, 1)},
    {"@pageButtons", Kind::Panel, "Paxinas2", "", Nested, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},
    {"SpeedButton1", Kind::SpeedButton, "@pageButtons", "▲", NoFlag, 0, {}, inRow()},
    {"SpeedButton8", Kind::SpeedButton, "@pageButtons", "▼", NoFlag, 0, {}, inRow()},
    {"SpeedButton6", Kind::SpeedButton, "@pageButtons", "✖", NoFlag, 0, {}, inRow(1)},
    {"datos", Kind::StringGrid, "Paxinas2", "", Hidden, 0, {}, cell(2, 0)},
    {"Alternativas", Kind::StringGrid, "Paxinas2", "", Hidden, 0, {}, cell(2, 0)},
    {"Ligazons", Kind::StringGrid, "Paxinas2", "", Hidden, 0, {}, cell(2, 0)},
    {"GroupBox6", Kind::GroupBox, "Paxinas2", "Indice", NoFlag, 0, {}, cell(0, 1, 2, 1)},
    {"TablaIndice", Kind::StringGrid, "GroupBox6", "", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"NPax", Kind::SpinEdit, "GroupBox6", "", NoFlag, 1, {1, 100}, cell(1, 0)},
    {"TextIndice", Kind::Edit, "GroupBox6", "", NoFlag, 100, {}, cell(1, 1)},
    {"AceptarMenu", Kind::SpeedButton, "GroupBox6", "✔", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton9", Kind::SpeedButton, "GroupBox6", "✖", NoFlag, 0, {}, cell(1, 3)},
    {"SpeedButton2", Kind::SpeedButton, "GroupBox6", "▲", NoFlag, 0, {}, cell(2, 2)},
    {"SpeedButton4", Kind::SpeedButton, "GroupBox6", "▼", NoFlag, 0, {}, cell(2, 3)},
    {"HaiIrPax", Kind::CheckBox, "GroupBox6", "Ir á páxina", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"HaiAudio", Kind::CheckBox, "GroupBox6", "♪", NoFlag, 0, {}, cell(3, 2, 1, 2)},

    {"Tapas3", Kind::TabSheet, "PageControl1", "3.- Portada", Scrolled},
    {"GroupBox10", Kind::GroupBox, "Tapas3", "Portada"},
    {"Portada", Kind::CheckBox, "GroupBox10", "Portada"},
    {"haiSombra", Kind::CheckBox, "GroupBox10", "Sombra", Checked},
    {"FondoPortada", Kind::Edit, "GroupBox10", "", ReadOnly, 0, {}, {}, "Fondo"},
    {"SpeedButton10", Kind::SpeedButton, "GroupBox10", "…"},
    {"borraFondoCabe3", Kind::SpeedButton, "GroupBox10", "✖"},
    {"PositionPortada", Kind::ComboBox, "GroupBox10", Positions, NoFlag, Center},
    {"RepeatPortada", Kind::ComboBox, "GroupBox10", Repeats, NoFlag, Repeat},
    {"CorPortada", Kind::ColorButton, "GroupBox10", "", NoFlag, Black, {}, {}, "Cor"},
    {"GroupBox13", Kind::GroupBox, "Tapas3", "Título"},
    {"ImaTexto", Kind::Edit, "GroupBox13", "", NoFlag, 0, {}, {}, "Texto"},
    {"FontCover", Kind::Edit, "GroupBox13", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton28", Kind::SpeedButton, "GroupBox13", "A"},
    {"TamaTitulo", Kind::SpinEdit, "GroupBox13", "", NoFlag, 12, {6, 2000, 2}, {}, "Tamano"},
    {"CorTitulo", Kind::ColorButton, "GroupBox13", "", NoFlag, White, {}, {}, "CorLetra"},
    {"NegriTitulo", Kind::CheckBox, "GroupBox13", "B"},
    {"CursiTitulo", Kind::CheckBox, "GroupBox13", "I"},
    {"sombraTitulo", Kind::CheckBox, "GroupBox13", "S", Checked},
    {"GroupBox14", Kind::GroupBox, "Tapas3", "Imaxe"},
    {"ImaPortada", Kind::Edit, "GroupBox14", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"SpeedButton12", Kind::SpeedButton, "GroupBox14", "…"},
    {"SpeedButton13", Kind::SpeedButton, "GroupBox14", "✖"},
    {"Alttxt1", Kind::Memo, "GroupBox14", "", NoFlag, 0, {}, {}, "AltEti"},
    {"anchoCara", Kind::SpinEdit, "GroupBox14", "", NoFlag, 400, {1, 1000, 5}, {}, "Ancho"},
    {"altoCara", Kind::SpinEdit, "GroupBox14", "", NoFlag, 400, {1, 1000, 5}, {}, "alto"},
    {"CorBorde", Kind::ColorButton, "GroupBox14", "", NoFlag, White, {}, {}, "MensaxeBorde"},
    {"anchoBorde", Kind::SpinEdit, "GroupBox14", "", NoFlag, 2, {0, 100}, {}, "AnchoBorde"},
    {"CheckBox1", Kind::CheckBox, "GroupBox14", "Sombra"},
    {"GroupBox15", Kind::GroupBox, "Tapas3", "Pé"},
    {"PeTitulo", Kind::Edit, "GroupBox15", "", NoFlag, 0, {}, {}, "Texto"},
    {"FontPeCover", Kind::Edit, "GroupBox15", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton29", Kind::SpeedButton, "GroupBox15", "A"},
    {"TamaFonPeTitulo", Kind::SpinEdit, "GroupBox15", "", NoFlag, 12, {6, 2000, 2}, {}, "Tamano"},
    {"CorFonPeTit", Kind::ColorButton, "GroupBox15", "", NoFlag, White, {}, {}, "CorLetra"},
    {"NegriPe", Kind::CheckBox, "GroupBox15", "B"},
    {"cursiPe", Kind::CheckBox, "GroupBox15", "I"},
    {"SombraPe", Kind::CheckBox, "GroupBox15", "S"},

    {"RichTraspaso", Kind::RichMemo, "Tapas3", "", Hidden | Free},
    {"ImaTraspaso", Kind::Image, "Tapas3", "", Hidden | Free},
};
// clang-format on

// Picture fields and their pick and clear buttons.
const char *const pictureButtons[][3] = {
    {"FondoPaxina", "SpeedButton5", "borraFondoCabe"},
    {"WLFondo", "SpeedButton3", "borraFondoCabe1"},
    {"WRFondo", "SpeedButton7", "borraFondoCabe2"},
    {"FondoPortada", "SpeedButton10", "borraFondoCabe3"},
    {"ImaPortada", "SpeedButton12", "SpeedButton13"},
};

// Font fields and the buttons that open the font picker for them. The fields are read-only in
// contentRows, so these buttons are how the teacher changes a font. Both names must match rows of
// that table, since bindButtons looks the controls up by name.
const char *const fontButtons[][2] = {
    {"FonteTitulo", "SpeedButton21"}, {"FonteLibro", "SpeedButton22"},
    {"CabeFon", "SpeedButton26"},     {"PeFon", "SpeedButton27"},
    {"FontCover", "SpeedButton28"},   {"FontPeCover", "SpeedButton29"},
};

// The page list's rows up to which a page may move down.
constexpr int LastRowMovingDown = 49;

// Gives a grid the form all five share: no fixed heads, no typing in the cells, and one whole row
// selected at a time. Note the order of the arguments, columns before rows, which is also the
// order of cell and setCell.
void setUpGrid(formkit::StringGrid *grid, int columns, int rows)
{
    grid->setColCount(columns);
    grid->setRowCount(rows);
    // With no fixed row, row 0 already holds data. Page n is therefore at row n - 1 throughout,
    // for example page 1 at row 0; a fixed head row would shift that by one.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    // Cells change only through code, so the values typed for a page or an entry go through the
    // dialog or the entry fields, where they are checked and trimmed.
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

// A note under the last line of a group box, kept composed from the editor's values.
QLabel *addNote(formkit::Form &editor, const char *box, const char *name,
                const std::function<QString()> &compose)
{
    // The note becomes a child of the group box, which deletes it; callers keep the returned
    // pointer only to update it.
    auto *group = shell::ControlNamed<QWidget>(editor, box);
    auto *note = new QLabel(group);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    // rowCount is one past the last used row, so the note opens a new row below the existing
    // controls and spans all the columns. Adding it to a fixed row would cover whatever stands
    // there.
    if (auto *grid = qobject_cast<QGridLayout *>(group->layout()))
        grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    else if (group->layout())
        group->layout()->addWidget(note);
    // The composing function is kept for later calls, so it must capture by value or hold nothing
    // that ends with the caller.
    shell::SetComposedText(note, compose);
    return note;
}

// What the published book will hold, shown while the teacher edits it: the pages its first and
// last page give and how many of them have text, and a cover that will show no title.
void showWhatTheBookHolds(formkit::Form &editor)
{
    auto *first = shell::ControlNamed<QSpinBox>(editor, "IniciaEn");
    auto *last = shell::ControlNamed<QSpinBox>(editor, "RemataEn");
    auto *data = shell::ControlNamed<formkit::StringGrid>(editor, "datos");
    auto *coverTitle = shell::ControlNamed<QLineEdit>(editor, "ImaTexto");
    // Captures the control pointers by copy because the function runs long after this one has
    // returned. The controls belong to the editor's form, as do the notes that use them.
    const auto pages = [first, last, data] {
        int written = 0;
        // Page numbers become rows: first 3 and last 5 visit rows 2, 3 and 4. The end is capped at
        // the grid's row count, since the last page is a free number in a spin box. When the first
        // page is after the last, the loop does not run and the count stays 0.
        for (int row = first->value() - 1; row < std::min(last->value(), data->rowCount()); ++row)
            written += data->cell(libro::col::Blank, row) == QLatin1String("0");
        // Each arg fills the lowest numbered placeholder left, so the order here is fixed by the
        // translated text: pages in the book, first page, last page, pages written. With first 3
        // and last 5 the count is 5 - 3 + 1 = 3; with first 10 and last 5 it would be -4 and is
        // held at 0.
        return shell::UiText(QStringLiteral("LibroPaxinasNoLibro"))
            .arg(std::max(0, last->value() - first->value() + 1))
            .arg(first->value())
            .arg(last->value())
            .arg(written);
    };
    QLabel *pagesNote = addNote(editor, "GroupBox5", "bookPagesNote", pages);
    QLabel *coverNote = addNote(editor, "GroupBox13", "coverTitleNote", [] {
        return shell::UiText(QStringLiteral("LibroPortadaSenTitulo"));
    });
    // The note keeps its room while hidden: the boxes below stay where the
    // teacher's pointer found them while the title is typed.
    QSizePolicy kept = coverNote->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    coverNote->setSizePolicy(kept);
    // One function brings both notes up to date, whichever control changed. The page text is
    // recomputed in full each time, so there is no running count that could drift from the grid.
    const auto refresh = [pagesNote, coverNote, coverTitle, pages] {
        pagesNote->setText(pages());
        // Blanks do not count as a title: a field holding three spaces trims to nothing and the
        // note shows.
        coverNote->setVisible(coverTitle->text().trimmed().isEmpty());
    };
    QObject::connect(first, &QSpinBox::valueChanged, pagesNote, refresh);
    QObject::connect(last, &QSpinBox::valueChanged, pagesNote, refresh);
    // The count of written pages depends on the data grid as well as on the two spin boxes. This
    // signal comes for each changed cell, so filling a whole row refreshes the note several times.
    QObject::connect(data, &QTableWidget::cellChanged, pagesNote, refresh);
    QObject::connect(coverTitle, &QLineEdit::textChanged, coverNote, refresh);
    // The connections only report later changes, so the first state, above all whether the cover
    // note is visible, has to be set here.
    refresh();
}

} // namespace

// Puts the form together in an order the steps depend on: shared controls, the book's own controls
// and grid pointers, then the shared set-up, and last the buttons and notes, which look up
// controls by name and use those pointers.
TMLibroW::TMLibroW(QWidget *parent)
    : formkit::Form(QStringLiteral("MLibroW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MLIBRO"));
    // The descriptor is dereferenced on the next line, so without a registered MLIBRO type the
    // form cannot be built and the constructor ends with an error that names it.
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type MLIBRO")));
    // Comes before buildContent because the rows in contentRows hang their tabs on PageControl1,
    // which that table does not create itself.
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    buildContent();
    // The shared content tab is left empty: the book's own three tabs are numbered 1 to 3.
    auto *tabs = shell::ControlNamed<QTabWidget>(*this, "PageControl1");
    // Taking a tab out of a QTabWidget does not delete its page, which stays a hidden widget with
    // its controls. A form without this page is left as it is.
    if (auto *shared = find<QWidget>(QStringLiteral("Actividade"))) {
        tabs->removeTab(tabs->indexOf(shared));
        shared->hide();
    }
    tabs->setCurrentIndex(0);
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    // Column 0 of the list holds the page number as text, from "1" in row 0 upwards.
    // TablaArquivosDblClick reads this number back to find the page, so the cells must not be left
    // empty.
    for (int row = 0; row < libro::PageCount; ++row)
        m_list->setCell(0, row, QString::number(row + 1));
    bindButtons();
    showWhatTheBookHolds(*this);
}

void TMLibroW::buildContent()
{
    // Creates the controls by name; the look-ups after it, here and in bindButtons, depend on it.
    // The five grid pointers are kept as members because nearly every handler uses them.
    shell::BuildControls(*this, contentRows);
    m_list = shell::ControlNamed<formkit::StringGrid>(*this, "TablaArquivos");
    m_data = shell::ControlNamed<formkit::StringGrid>(*this, "datos");
    m_alts = shell::ControlNamed<formkit::StringGrid>(*this, "Alternativas");
    m_links = shell::ControlNamed<formkit::StringGrid>(*this, "Ligazons");
    m_contents = shell::ControlNamed<formkit::StringGrid>(*this, "TablaIndice");
    // The group boxes' names are other forms' text keys, and several fields
    // share their line with no label: their texts come from these keys.
    const std::pair<const char *, const char *> titles[] = {
        {"GroupBox1", "PaqueteTitulo"}, {"GroupBox2", "Fondo"},     {"GroupBox3", "LibroCabeNum"},
        {"GroupBox4", "LibroLados"},    {"GroupBox5", "Libro"},     {"GroupBox6", "Indice"},
        {"GroupBox10", "Portada"},      {"GroupBox13", "PaqueteTitulo"}, {"GroupBox14", "Imagen"},
        {"GroupBox15", "LibroPe"},      {"haiNumero", "Numero"},   {"HaiIrPax", "LibroIrPaxina"},
        {"CheckBox1", "haiSombra"},     {"sombraTitulo", "haiSombra"},  {"SombraPe", "haiSombra"},
    };
    for (const auto &[control, key] : titles)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, control), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"backPositionPaxina", "ServPosicionFondo"}, {"backRepeatPaxina", "ServRepeticionFondo"},
        {"WLPosition", "ServPosicionFondo"},         {"WLRepeat", "ServRepeticionFondo"},
        {"WRPosition", "ServPosicionFondo"},         {"WRRepeat", "ServRepeticionFondo"},
        {"PositionPortada", "ServPosicionFondo"},    {"RepeatPortada", "ServRepeticionFondo"},
        {"CorLink1", "LibroCorLink"},                {"CorLink2", "LibroCorLinkSobre"},
        {"textoPrevious", "segAnt"},                 {"textoNext", "segAnt"},
        {"NPax", "Paxina"},                          {"TextIndice", "Indice"},
    };
    // Several controls may share a key: the position lists all explain themselves with one hint,
    // and the texts of the two page-turning links share another.
    for (const auto &[control, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, control), QString::fromLatin1(key));
    // The page-turning links start in the interface language's words.
    shell::SetDefaultTextKey(shell::ControlNamed<QLineEdit>(*this, "textoPrevious"),
                             QStringLiteral("GalAnteriorBoton"));
    shell::SetDefaultTextKey(shell::ControlNamed<QLineEdit>(*this, "textoNext"),
                             QStringLiteral("GalSeguinteBoton"));
    // The first four grids get the same number of rows, since one row index has to mean the same
    // page in each. The contents grid has that many rows too, but its rows are menu entries:
    // column 0 is the page number and column 1 the text.
    setUpGrid(m_list, libro::ListColumns, libro::PageCount);
    setUpGrid(m_data, libro::DataColumns, libro::PageCount);
    setUpGrid(m_alts, libro::AltColumns, libro::PageCount);
    setUpGrid(m_links, libro::LinkColumns, libro::PageCount);
    setUpGrid(m_contents, 2, libro::PageCount);
    // One width for each list column, as with the heads below. Raising ListColumns needs another
    // value in both arrays, or the loops would read past their ends.
    const int listWidths[] = {48, 442, 163};
    for (int column = 0; column < libro::ListColumns; ++column)
        m_list->setColumnWidth(column, listWidths[column]);
    // Every row of the pages table is a page: the heads stand above them.
    const char *const heads[] = {"Numero", "Texto", "Imaxes"};
    for (int column = 0; column < libro::ListColumns; ++column)
        shell::SetColumnHeadKey(*m_list, column, QString::fromLatin1(heads[column]));
    m_contents->setColumnWidth(0, 31);
    m_contents->setColumnWidth(1, 163);
    m_list->setMinimumSize(660, 360);
    m_contents->setMinimumSize(200, 300);
    // QLineEdit cuts typed or pasted text at this length, so an entry's text holds at most 100
    // characters.
    shell::ControlNamed<QLineEdit>(*this, "TextIndice")->setMaxLength(100);
}

void TMLibroW::bindButtons()
{
    // Each row of the table gives a field with its pick and clear buttons. The handlers capture
    // the field's pointer by value, because the loop's variables are gone by the time a button is
    // clicked.
    for (const auto &[field, pick, clear] : pictureButtons) {
        auto *edit = shell::ControlNamed<QLineEdit>(*this, field);
        // A copy in the working folder, as every picked medium: the book keeps
        // its picture whatever becomes of the teacher's file.
        onClick(shell::ControlNamed<QAbstractButton>(*this, pick),
                [edit] { shell::PickMediaFile(QStringLiteral("AbreVarios"), edit); });
        // Clearing only empties the field; no file is touched by this handler.
        onClick(shell::ControlNamed<QAbstractButton>(*this, clear), [edit] { edit->clear(); });
    }
    for (const auto &[field, button] : fontButtons) {
        auto *edit = shell::ControlNamed<QLineEdit>(*this, field);
        // The picker starts from the font the field holds now, and whatever it returns becomes the
        // field's text.
        onClick(shell::ControlNamed<QAbstractButton>(*this, button),
                [this, edit] { edit->setText(shell::PickFont(edit->text(), window())); });
    }
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton6"), &TMLibroW::SpeedButton6Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton1"), &TMLibroW::SpeedButton1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton8"), &TMLibroW::SpeedButton8Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "AceptarMenu"), &TMLibroW::AceptarMenuClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton9"), &TMLibroW::SpeedButton9Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton2"), &TMLibroW::contentsUpClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton4"), &TMLibroW::contentsDownClick);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        formkit::guarded([this, row] {
            // TablaArquivosDblClick takes its page from the list's current row and has no argument
            // for it, so the clicked row must be made current first.
            selectPage(row);
            TablaArquivosDblClick();
        });
    });
    // What is typed for an entry goes into it when another entry is chosen, as
    // its accept button does.
    m_contentsForm = new shell::ItemForm(
        *m_contents,
        {shell::ControlNamed<QWidget>(*this, "NPax"),
         shell::ControlNamed<QWidget>(*this, "TextIndice")},
        [this] {
            // Writes to the row kept in m_contentsRow, the entry the fields were filled from. The
            // grid's current row will not do here, as it may already be the newly chosen entry,
            // which would then be overwritten.
            StoreContentsEntry();
            return true;
        },
        [this](int, int) { TablaIndiceSelection(); });
    connect(shell::ControlNamed<QCheckBox>(*this, "Portada"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { ShowCoverSettings(); }); });
    // The toggled signal comes only on a change, so the boxes are matched to the check box once by
    // hand.
    ShowCoverSettings();
}

libro::BookGrids TMLibroW::grids() const
{
    // The order must follow the members of BookGrids: all four are string grids, so exchanging two
    // would still compile and mix up the pages' data. The contents grid is not among them, so its
    // entries stay as they are when pages are swapped or emptied.
    return {m_list, m_data, m_alts, m_links};
}

// Falls back to row 0 when no row is current, so the result is always a valid page row. Handlers
// that delete or move read currentRow themselves, because for them no selection must mean no
// action.
int TMLibroW::selectedPage() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < libro::PageCount ? row : 0;
}

void TMLibroW::selectPage(int row)
{
    m_list->setCurrentCell(row, 0);
}

void TMLibroW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Only showing by the program runs FormShow.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TMLibroW::FormShow()
{
    // The colour is packed with its first part in the lowest byte: 204 + 204 * 256 + 153 * 65536
    // is 0x99CCCC. Both visible grids get the same one.
    m_list->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    m_contents->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    // Numbered tabs, renamed again on every change of language.
    const char *const tabs[][3] = {{"Propiedades1", "1.- ", "PanelProp"},
                                   {"Paxinas2", "2.- ", "Paxina"},
                                   {"Tapas3", "3.- ", "Portada"}};
    // Each title is a fixed number and a translated word, such as "2.- " followed by the text for
    // Paxina. The composing function copies the two pointers, which is enough: they point to
    // string literals, which outlive the local table.
    for (const auto &[tab, number, key] : tabs)
        if (auto *sheet = find<QWidget>(QString::fromLatin1(tab)))
            shell::SetComposedText(sheet, [number, key] {
                return QString::fromLatin1(number) + shell::UiText(QString::fromLatin1(key));
            });
    shell::ShowStatementFont(*this);
    ShowCoverSettings();
}

void TMLibroW::ShowCoverSettings()
{
    const bool covers = shell::ControlNamed<QCheckBox>(*this, "Portada")->isChecked();
    // The first cover box, GroupBox10, is left out because it holds the Portada check box itself;
    // hiding it would leave no way to turn the cover on again. Hiding does not alter the fields,
    // so their values are back when the boxes are.
    for (const char *box : {"GroupBox13", "GroupBox14", "GroupBox15"})
        shell::ControlNamed<QWidget>(*this, box)->setVisible(covers);
}

void TMLibroW::TablaArquivosDblClick()
{
    // Turns the page number in column 0 into a row: "7" gives 6. An empty or unreadable cell
    // converts to 0 and so to -1, which the next test rejects.
    const int row = m_list->cell(0, selectedPage()).toInt() - 1;
    if (row < 0 || row >= libro::PageCount)
        return;
    // The dialog lives on the stack for as long as runModal lasts. Its result is not needed, since
    // accepting writes the row back through the editor reference passed here.
    TPonLibroW dialog(*this, row);
    dialog.runModal();
}

void TMLibroW::SpeedButton6Click()
{
    // Uses currentRow rather than selectedPage: with nothing selected, the fallback to row 0 would
    // offer to empty the first page.
    const int row = m_list->currentRow();
    if (row < 0 || row >= libro::PageCount)
        return;
    // Asked only once a valid row is known, so the question never appears with nothing to empty.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    libro::EmptyBookPage(grids(), row);
}

void TMLibroW::movePage(int from, int to)
{
    // All four grids are swapped in one call, so a page's text, data, alternative texts and links
    // stay on one row.
    libro::SwapBookPages(grids(), from, to);
    // The selection follows the page to its new row, so repeated clicks keep moving the same page:
    // from row 4 to 3, then to 2.
    selectPage(to);
}

void TMLibroW::SpeedButton1Click()
{
    const int row = m_list->currentRow();
    // Row 0 has no page above it, and no selection gives -1; both leave the book unchanged.
    if (row > 0 && row < libro::PageCount)
        movePage(row, row - 1);
}

void TMLibroW::SpeedButton8Click()
{
    const int row = m_list->currentRow();
    // The last row that may move is 49, which lands on row 50. With no selection the row is -1 and
    // nothing moves.
    if (row >= 0 && row <= LastRowMovingDown)
        movePage(row, row + 1);
}

void TMLibroW::TablaIndiceSelection()
{
    const int row = m_contents->currentRow();
    if (row < 0)
        return;
    // Remembered before the fields are filled, so that whatever is typed in them from now on goes
    // back to this entry even after the selection has left it.
    m_contentsRow = row;
    const QString number = m_contents->cell(0, row);
    // An unused entry has no number, and the spin box then starts at 1. A number outside the spin
    // box's range is pulled to its nearest limit by setValue.
    shell::ControlNamed<QSpinBox>(*this, "NPax")->setValue(number.isEmpty() ? 1 : number.toInt());
    shell::ControlNamed<QLineEdit>(*this, "TextIndice")->setText(m_contents->cell(1, row));
    m_contentsForm->filled();
}

// Writes the two fields into the entry at m_contentsRow. It does not look at the selection, so the
// caller must have set that member: TablaIndiceSelection does so when an entry is chosen,
// AceptarMenuClick just before calling.
void TMLibroW::StoreContentsEntry()
{
    const int row = m_contentsRow;
    // The move buttons take an entry as filled when this number cell is not empty, so it has to be
    // written together with the text, even when the text is blank.
    m_contents->setCell(0, row, shell::ControlNamed<QSpinBox>(*this, "NPax")->text());
    m_contents->setCell(1, row, shell::ControlNamed<QLineEdit>(*this, "TextIndice")->text().trimmed());
    shell::CompactGridRows(*m_contents);
}

void TMLibroW::AceptarMenuClick()
{
    // With no entry selected the values go to the first row, where currentRow would give -1.
    const int row = std::max(0, m_contents->currentRow());
    m_contentsRow = row;
    StoreContentsEntry();
    // Comes before the selection moves on, because choosing another row is what makes the entry
    // form store typed values; these have been stored already.
    m_contentsForm->filled();
    // Moves to the next row so that entries can be typed one after another. On the last row,
    // PageCount - 1, the minimum keeps the selection where it is.
    m_contents->setCurrentCell(std::min(row + 1, libro::PageCount - 1), 0);
}

void TMLibroW::SpeedButton9Click()
{
    const int row = m_contents->currentRow();
    if (row < 0)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // Both cells are emptied before compacting, so that the row counts as unused rather than
    // keeping half an entry.
    m_contents->setCell(0, row, QString());
    m_contents->setCell(1, row, QString());
    shell::CompactGridRows(*m_contents);
}

// Exchanges two entries cell by cell, number and text, so neither is lost. Callers must pass rows
// inside the grid, as nothing is checked here.
void TMLibroW::moveEntry(int from, int to)
{
    for (int column = 0; column < 2; ++column) {
        const QString kept = m_contents->cell(column, from);
        m_contents->setCell(column, from, m_contents->cell(column, to));
        m_contents->setCell(column, to, kept);
    }
    // Selecting comes after the swap, so the fields are filled from the entry that has moved and
    // not from the one it changed places with.
    m_contents->setCurrentCell(to, 0);
}

// The contents' own up and down buttons move the selected entry among the
// filled entries, so the menu's order can change without retyping it.
void TMLibroW::contentsUpClick()
{
    const int row = m_contents->currentRow();
    // Only the entry's own row is tested for being filled. The row above needs no test as long as
    // the entries stand without gaps, which is why storing and deleting both compact the grid.
    if (row > 0 && !m_contents->cell(0, row).isEmpty())
        moveEntry(row, row - 1);
}

void TMLibroW::contentsDownClick()
{
    const int row = m_contents->currentRow();
    // The limit is tested before row + 1 is read. The next entry must be filled too, so the last
    // one cannot move into the empty rows: with entries in rows 0 to 2, row 2 stays because row 3
    // is empty.
    if (row >= 0 && row + 1 < libro::PageCount && !m_contents->cell(0, row).isEmpty() &&
        !m_contents->cell(0, row + 1).isEmpty())
        moveEntry(row, row + 1);
}

} // namespace pages
