/*
 * Runs the editor for a money-counting activity: it builds the controls from tables, keeps up to
 * LastItemRow items in one grid and the coins and notes on offer in another. Choosing a currency
 * clears and refills the hidden grid TablaDatos, then shows one picture and one stepper per piece;
 * each stepper change copies all counts back into that grid. Double clicks open TPonContaDW, which
 * writes the item grid itself. Controls are found by name, so the tables, the handlers and
 * ControlOptions() must agree on spelling. FormShow brings the enabled states into line with the
 * field values.
 */
#include "contad_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "activities/common/sound_button.h"
#include "contad_currency.h"
#include "contad_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace activities {

using formkit::Kind;

namespace contad {

namespace {

// Pads the slot to two digits: stem "M" and slot 3 give "M03", slot 12 gives "M12". The same
// functions name the controls when they are made and when they are looked up, so the two cannot
// drift apart.
QString slotName(const char *stem, int slot)
{
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

} // namespace

QString CoinPicture(int slot)
{
    return slotName("M", slot);
}
QString CoinStepper(int slot)
{
    return slotName("UCM", slot);
}
QString NotePicture(int slot)
{
    return slotName("B", slot);
}
QString NoteStepper(int slot)
{
    return slotName("UCB", slot);
}

// Collects the grid rows that hold an item, in grid order. Gaps are passed over: with items in
// rows 1, 2 and 5 the result is 1, 2, 5. Row 0 holds the headings and is never counted; a form
// without the grid gives an empty list.
QList<int> ItemRows(const formkit::Form &form)
{
    QList<int> rows;
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (!grid)
        return rows;
    for (int row = 1; row <= LastItemRow && row < grid->rowCount(); ++row)
        if (!grid->cell(ColUnits, row).isEmpty())
            rows << row;
    return rows;
}

// 0 is building the amount, 1 counting the money and 2 free counting, the order of the choices in
// optionRows. Changing that order changes what CartosSolClick enables.
int GameType(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("CartosSol"));
}

} // namespace contad

namespace {

using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
constexpr int Grey = 0xC0C0C0;
constexpr int Navy = 0x800000; // red + green * 256 + blue * 65536

// The box every slot's picture is shown in: however large a currency's
// pictures, its twenty slots keep the editor within a small screen.
constexpr QSize CoinBox(60, 60);
constexpr QSize NoteBox(84, 46);

// The entries are parted by bars and chosen by index: borderSele starts at 6, which counted from 0
// is solid.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
// Must hold the same currencies in the same order as the catalogue in contad_currency.cpp, as the
// chosen index goes straight to CurrencyAt. A name moved in one list alone would be paired with
// another currency's pieces.
const char *const CurrencyNames = "Euro - €|Nuevo Sol - S/ |Real R$|Peso argentino $|Dólar $|"
                                  "Peso mexicano $|Peso uruguayo $|Quetzal|Peso dominicano RD$";

// clang-format off
const shell::ControlRow listRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"@moves", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 2)},
    {"arriba", Kind::SpeedButton, "@moves", "▲", NoFlag, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@moves", "▼", NoFlag, 0, {}, shell::inRow()},
    {"BDQuitaMp1", Kind::SpeedButton, "@moves", "✖", NoFlag, 0, {}, shell::inRow(1)},

    {"@money", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 0, 1, 2)},
    {"IndicaMoedas", Kind::Label, "@money", "Currency", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"NomeMoeda", Kind::ComboBox, "@money", CurrencyNames, NoFlag, -1, {}, cell(0, 2, 1, 4)},
};
// clang-format on

// The item list and the currency's group with its twenty slots, made once:
// the names must outlive the table. Coins in two rows of six, notes in two
// rows of four, each picture over its stepper.
const std::vector<shell::ControlRow> &listAndSlotRows()
{
    // A deque keeps its elements in place when it grows at the end, so the c_str() pointers
    // already put in rows stay valid. In a vector a reallocation would move the short strings and
    // leave the pointers dangling.
    static std::deque<std::string> names;
    static const std::vector<shell::ControlRow> rows = [] {
        std::vector<shell::ControlRow> made(std::begin(listRows), std::end(listRows));
        auto name = [](const QString &text) {
            names.push_back(text.toStdString());
            return names.back().c_str();
        };
        for (int slot = 1; slot <= contad::CoinSlots; ++slot) {
            // Two layout rows per line of coins, picture above stepper. Slot 7 gives row 1 + 2 * 1
            // = 3 and column 0, with its stepper in row 4; the twelve coins thus take rows 1 to 4.
            const int row = 1 + 2 * ((slot - 1) / 6);
            const int column = (slot - 1) % 6;
            made.push_back({name(contad::CoinPicture(slot)), Kind::Image, "@money", "", Hidden, 0,
                            {}, cell(row, column)});
            made.push_back({name(contad::CoinStepper(slot)), Kind::SpinEdit, "@money", "", Hidden,
                            0, {0, 100}, cell(row + 1, column)});
        }
        // Notes go on below the coins: slot 5 gives row 5 + 2 * 1 = 7 and column 0, with its
        // stepper in row 8. That leaves row 9 for TablaDatos.
        for (int slot = 1; slot <= contad::NoteSlots; ++slot) {
            made.push_back({name(contad::NotePicture(slot)), Kind::Image, "@money", "", Hidden, 0,
                            {}, cell(5 + 2 * ((slot - 1) / 4), (slot - 1) % 4, 1, 1)});
            made.push_back({name(contad::NoteStepper(slot)), Kind::SpinEdit, "@money", "", Hidden,
                            0, {0, 100}, cell(6 + 2 * ((slot - 1) / 4), (slot - 1) % 4)});
        }
        // Hidden storage rather than a control for the author: one row per slot with picture file,
        // value and count.
        made.push_back({"TablaDatos", Kind::StringGrid, "@money", "", Hidden, 0, {}, cell(9, 0)});
        return made;
    }();
    return rows;
}

// clang-format off
const shell::ControlRow optionRows[] = {
    {"PanelEntorno", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(0, 2, 3, 1)},
    {"CartosSol", Kind::RadioGroup, "PanelEntorno", "Game|Build the amount|Count the money|Free counting", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"RespostaMoeda", Kind::RadioGroup, "PanelEntorno", "Answer|Any combination|Fewest coins and notes", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"SimeSol", Kind::RadioGroup, "PanelEntorno", "Check|With the OK button|After every move", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"OrdenMoedas", Kind::RadioGroup, "PanelEntorno", "Pieces|Largest first|Shuffled", Disabled, 0, {}, cell(3, 0, 1, 2)},
    {"aleatorio", Kind::RadioGroup, "PanelEntorno", "Order|Random|Grid order", NoFlag, 0, {}, cell(4, 0, 1, 2)},
    {"MostraBM", Kind::RadioGroup, "PanelEntorno", "Amounts|One total|Units and hundredths|Both|None", NoFlag, 2, {}, cell(5, 0, 1, 2)},
    {"Edit1", Kind::Edit, "PanelEntorno", "€", NoFlag, 0, {}, cell(6, 1), "ContaDSimbolo"},
    {"Edit2", Kind::Edit, "PanelEntorno", "Cént.", NoFlag, 0, {}, cell(7, 1), "ContaDCentimos"},
    {"@separator", Kind::Panel, "PanelEntorno", "", Nested, 0, {}, cell(8, 0, 1, 2)},
    {"RadioButton1", Kind::RadioButton, "@separator", "1.50", NoFlag, 0, {}, shell::inRow()},
    {"RadioButton2", Kind::RadioButton, "@separator", "1,50", Checked, 0, {}, shell::inRow()},
    {"RadioButton3", Kind::RadioButton, "@separator", "1 €", Checked, 0, {}, shell::inRow()},
    {"RadioButton4", Kind::RadioButton, "@separator", "€ 1", NoFlag, 0, {}, shell::inRow(1)},

    {"@area", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0), "Aspecto"},
    {"anchoCelda", Kind::SpinEdit, "@area", "", NoFlag, 400, {200, 2000}, cell(0, 1), "Ancho"},
    {"altoCelda", Kind::SpinEdit, "@area", "", NoFlag, 150, {60, 2000}, cell(1, 1), "alto"},
    {"anchoLinea", Kind::SpinEdit, "@area", "", NoFlag, 2, {1, 30}, cell(2, 1), "haiBorde"},
    {"borderSele", Kind::ComboBox, "@area", BorderStyles, NoFlag, 6, {}, cell(3, 1), "Seleccion"},
    {"colorBorde", Kind::ColorButton, "@area", "", NoFlag, Black, {}, cell(4, 1), "haiBorde"},
    {"colorBorde1", Kind::ColorButton, "@area", "", NoFlag, White, {}, cell(5, 1), "Fondo"},
    {"@areaStyle", Kind::Panel, "@area", "", Nested, 0, {}, cell(6, 0, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"sombra01", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@areaStyle", "", Shared, 0, {}, shell::inRow(1)},

    {"@text", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 1), "Texto"},
    {"FonteActividade", Kind::Edit, "@text", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(0, 1), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@text", "", Shared, 0, {}, cell(0, 2)},
    {"tamaTexto", Kind::SpinEdit, "@text", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"corTextoPrin", Kind::ColorButton, "@text", "", NoFlag, Black, {}, cell(2, 1), "CorLetra"},
    {"FonteLetreiro", Kind::Edit, "@text", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(3, 1), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "@text", "", Shared, 0, {}, cell(3, 2)},
    {"tamaTexto1", Kind::SpinEdit, "@text", "", NoFlag, 12, {4, 2000}, cell(4, 1), "TamaLetra"},
    {"colorBorde2", Kind::ColorButton, "@text", "", NoFlag, Navy, {}, cell(5, 1), "CorLetra"},
    {"colorBorde3", Kind::ColorButton, "@text", "", NoFlag, Grey, {}, cell(6, 1), "Fondo"},
    {"_00Ancho", Kind::Label, "@text", "Answer width", Disabled, 0, {}, cell(7, 0)},
    {"tamaInputText", Kind::SpinEdit, "@text", "", Disabled, 40, {20, 300, 5}, cell(7, 1)},
    {"SombraScore", Kind::CheckBox, "@text", "Text shadow", Checked, 0, {}, cell(8, 0, 1, 2)},
    {"@textStyle", Kind::Panel, "@text", "", Nested, 0, {}, cell(9, 0, 1, 3)},
    {"sombra2", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn2", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut2", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon1", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal1", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial1", Kind::SpeedButton, "@textStyle", "", Shared, 0, {}, shell::inRow(1)},

    {"@picture", Kind::GroupBox, "", "", Holder, 0, {}, cell(4, 0), "Imagen"},
    {"anchoCelda1", Kind::SpinEdit, "@picture", "", NoFlag, 400, {200, 2000}, cell(0, 1), "Ancho"},
    {"altoCelda1", Kind::SpinEdit, "@picture", "", NoFlag, 150, {60, 2000}, cell(1, 1), "alto"},
    {"aumentarImaxe", Kind::CheckBox, "@picture", "Enlarge pictures when clicked", Checked, 0, {}, cell(2, 0, 1, 2)},
    {"ancho01", Kind::SpinEdit, "@picture", "", NoFlag, 790, {10, 1500}, cell(3, 1), "Ancho"},
    {"alto01", Kind::SpinEdit, "@picture", "", NoFlag, 450, {10, 1500}, cell(4, 1), "alto"},

    {"gBotonSon", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 1)},
    {"botonSonsArquivo", Kind::Edit, "gBotonSon", "", ReadOnly, 0, {}, cell(0, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "gBotonSon", "…", NoFlag, 0, {}, cell(0, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "gBotonSon", "✖", NoFlag, 0, {}, cell(0, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "gBotonSon", "", NoFlag, 16, {5, 50}, cell(1, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "gBotonSon", "", NoFlag, 16, {5, 50}, cell(1, 1)},
    {"imageBotonSons", Kind::Image, "gBotonSon", "", NoFlag, 0, {}, cell(1, 2, 1, 2)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

constexpr int ColumnWidths[contad::ColumnCount] = {60, 45, 220, 140, 100, 100, 120};

} // namespace

// The order matters: buildContent looks up controls by name and sets m_items, which setHeadings
// writes to. The shared set-up runs once the controls exist.
TAContaDW::TAContaDW(QWidget *parent)
    : formkit::Form(QStringLiteral("AContaDW"), parent)
{
    BuildActivityControls(*this, contad::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    setHeadings();
}

// Builds both control tables into one layout, then gives the controls what their table rows leave
// open: sizes, exclusive groups, hints and connections. The connections come after m_table is set,
// because StoreCoinCounts writes to it.
void TAContaDW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("ContaDContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, listAndSlotRows(), content);
    shell::BuildControls(*this, optionRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is one past the last row in use, so the spare height gathers below the controls.
    // Called before the tables are built, it would fall on a row they use.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_items = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    SetUpItemGrid(m_items, contad::LastItemRow + 1, ColumnWidths);
    m_items->setMinimumHeight(18 * 8);
    m_items->setMinimumWidth(500);
    m_table = shell::ControlNamed<formkit::StringGrid>(*this, "TablaDatos");
    m_table->setColCount(3);
    m_table->setRowCount(contad::TableRows);
    // No heading row: slot 1 is row 0, and the rows of both coins and notes count from there.
    m_table->setFixedRows(0);
    m_table->setFixedCols(0);
    m_table->setEditable(false);

    // The decimal separator and the symbol's place are two choices of two.
    for (const auto &[first, second] : {std::pair{"RadioButton1", "RadioButton2"},
                                        std::pair{"RadioButton3", "RadioButton4"}}) {
        // Qt makes radio buttons under one parent exclude each other, and these four share a
        // panel. Without a group for each pair, RadioButton2 and RadioButton3 could not both be
        // checked.
        auto *group = new QButtonGroup(this);
        group->addButton(shell::ControlNamed<QAbstractButton>(*this, first));
        group->addButton(shell::ControlNamed<QAbstractButton>(*this, second));
    }
    // One run over all twenty slots, coins first: slot 15 is note 3, with picture "B03" and
    // stepper "UCB03".
    for (int slot = 1; slot <= contad::CoinSlots + contad::NoteSlots; ++slot) {
        const QString name = slot <= contad::CoinSlots ? contad::CoinPicture(slot)
                                                       : contad::NotePicture(slot - contad::CoinSlots);
        auto *picture = shell::ControlNamed<formkit::ImageView>(*this, qPrintable(name));
        // LoadCurrencyCoins reads this size back as the box to fit a picture into, so it must be
        // fixed before a currency is loaded.
        picture->setFixedSize(slot <= contad::CoinSlots ? CoinBox : NoteBox);
        picture->setAlignment(Qt::AlignCenter);
        const QString stepper = slot <= contad::CoinSlots
                                    ? contad::CoinStepper(slot)
                                    : contad::NoteStepper(slot - contad::CoinSlots);
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, qPrintable(stepper)),
                          QStringLiteral("ContaDPezas"));
        // QSpinBox also emits valueChanged when code sets a new value, so a reset reaches the
        // table in the same way as typing. Setting the value it already has emits nothing.
        connect(shell::ControlNamed<QSpinBox>(*this, qPrintable(stepper)), &QSpinBox::valueChanged,
                this, [this] { formkit::guarded([this] { StoreCoinCounts(); }); });
    }
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    const std::pair<const char *, const char *> hints[] = {
        {"botonSonsArquivo", "BotonSonsImaxe"}, {"botonSonsAncho", "Ancho"},
        {"botonSonsAlto", "alto"},              {"BDQuitaMp1", "Borrar"},
        {"NomeMoeda", "IndicaMoedas"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // The hundredths' name on the pupil's page starts as the interface language names them.
    shell::SetDefaultTextKey(shell::ControlNamed<QLineEdit>(*this, "Edit2"),
                             QStringLiteral("ContaDCentimos"));

    OnRowDoubleClick(m_items, [this] { PanelPalabrasDblClick(); });
    onClick(shell::ControlNamed<QAbstractButton>(*this, "abaixo"), &TAContaDW::abaixoClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "arriba"), &TAContaDW::arribaClick);
    // Here this button deletes a whole item; in the item dialog the button of the same name only
    // clears the mp3 field.
    onClick(shell::ControlNamed<QAbstractButton>(*this, "BDQuitaMp1"), &TAContaDW::BDQuitaMp1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Alter1Escolle"),
            &TAContaDW::Alter1EscolleClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar4"),
            &TAContaDW::PalabraBorrar4Click);
    // Only the author's choice resets the coin table; a value restored by
    // opening a project does not.
    connect(shell::ControlNamed<QComboBox>(*this, "NomeMoeda"), &QComboBox::activated, this,
            [this] { formkit::guarded([this] { NomeMoedaChange(); }); });
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "CartosSol"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { CartosSolClick(); }); });
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "SimeSol"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { SimeSolClick(); }); });
}

// Writes row 0 only. Four headings follow the interface language through keys, the two sound
// columns carry fixed names, and ColAlt is given none here.
void TAContaDW::setHeadings()
{
    // The hundredths are named as the item dialog and the pupil's page name them.
    const char *keys[] = {"Unidades", "ContaDCentimos", "Texto", "Imagen"};
    for (int column = 0; column < 4; ++column)
        shell::SetHeadingKey(*m_items, column, QString::fromLatin1(keys[column]));
    m_items->setCell(contad::ColMp3, 0, QStringLiteral("mp3"));
    m_items->setCell(contad::ColOgg, 0, QStringLiteral("ogg"));
}

void TAContaDW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when the window is
    // restored after being minimised. FormShow then stays out, so it runs only when the program
    // itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// The two click handlers are called directly, without a click, because the fields may have got
// their values from a project. Headings are written again on each showing.
void TAContaDW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, contad::ControlOptions());
    setHeadings();
    CartosSolClick();
    SimeSolClick();
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
}

void TAContaDW::PanelPalabrasDblClick()
{
    const int clicked = std::max(1, m_items->currentRow());
    int row = clicked;
    if (m_items->cell(contad::ColUnits, clicked).isEmpty()) {
        // A new item always goes to the first free row.
        row = 1;
        // The walk ends at clicked at the latest, which is known to be empty. With items in rows 1
        // and 2, a double click on row 6 opens row 3.
        while (row < clicked && !m_items->cell(contad::ColUnits, row).isEmpty())
            ++row;
    }
    {
        // The block ends the dialog's life before the focus goes back to the grid. TargetRow must
        // be set before loadRow reads it, and the result of runModal is not needed, as the dialog
        // writes its items itself.
        TPonContaDW dialog(*this);
        dialog.TargetRow = row;
        dialog.loadRow();
        dialog.runModal();
    }
    m_items->setFocus();
}

// Exchanges the text of all columns, so amount, picture and sounds of an item stay together. An
// empty row may take part, which moves the item across a gap.
void TAContaDW::swapRows(int a, int b)
{
    for (int column = 0; column < contad::ColumnCount; ++column) {
        const QString kept = m_items->cell(column, a);
        m_items->setCell(column, a, m_items->cell(column, b));
        m_items->setCell(column, b, kept);
    }
}

void TAContaDW::abaixoClick()
{
    const int row = m_items->currentRow();
    // The last item row has nothing below to swap with; a current row of 0 or -1 is no item.
    if (row < 1 || row >= contad::LastItemRow)
        return;
    swapRows(row, row + 1);
    // The selection goes with the item, so repeated clicks carry the same item on.
    m_items->setCurrentCell(row + 1, m_items->currentColumn());
}

void TAContaDW::arribaClick()
{
    const int row = m_items->currentRow();
    // Row 1 is refused as well, since a swap with row 0 would pull the headings into the items.
    if (row <= 1 || row > contad::LastItemRow)
        return;
    swapRows(row, row - 1);
    m_items->setCurrentCell(row - 1, m_items->currentColumn());
}

void TAContaDW::BDQuitaMp1Click()
{
    const int row = m_items->currentRow();
    if (row < 1 || row > contad::LastItemRow)
        return;
    // Asked after the range check, so no question appears when there is no row to delete; a
    // refusal leaves the grid untouched.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    for (int column = 0; column < contad::ColumnCount; ++column)
        m_items->setCell(column, row, QString());
    shell::CompactGridRows(*m_items);
}

// Resets the pieces on offer for the newly chosen currency. Everything is emptied first, because
// currencies differ in length: from the euro's 8 coins to the Mexican peso's 5, rows 5 to 7 would
// otherwise keep euro coins.
void TAContaDW::NomeMoedaChange()
{
    for (int row = 0; row < contad::TableRows; ++row) {
        m_table->setCell(contad::TabFile, row, QString());
        m_table->setCell(contad::TabValue, row, QStringLiteral("0"));
        m_table->setCell(contad::TabCount, row, QStringLiteral("0"));
    }
    for (int slot = 1; slot <= contad::CoinSlots; ++slot) {
        find<QWidget>(contad::CoinStepper(slot))->hide();
        // Each change to 0 runs StoreCoinCounts, which copies all steppers, so counts of slots not
        // yet reset come back into the table for a moment. They are gone once the last stepper is
        // 0, and LoadCurrencyCoins stores once more at the end.
        find<QSpinBox>(contad::CoinStepper(slot))->setValue(0);
        find<QWidget>(contad::CoinPicture(slot))->hide();
    }
    for (int slot = 1; slot <= contad::NoteSlots; ++slot) {
        find<QSpinBox>(contad::NoteStepper(slot))->setValue(0);
        find<QWidget>(contad::NoteStepper(slot))->hide();
        find<QWidget>(contad::NotePicture(slot))->hide();
    }
    // Without a chosen currency the table stays blank and all slots hidden.
    if (const contad::Currency *currency =
            contad::CurrencyAt(pagekit::FieldIndex(*this, QStringLiteral("NomeMoeda")))) {
        int row = 0;
        for (const contad::Piece &coin : currency->coins) {
            m_table->setCell(contad::TabFile, row, QString::fromLatin1(coin.file));
            m_table->setCell(contad::TabValue, row, QString::number(coin.value));
            ++row;
        }
        // Notes start at row 12 whatever the number of coins. The euro fills rows 0 to 7 and 12 to
        // 18; rows 8 to 11 keep an empty file and value 0.
        row = contad::CoinSlots;
        for (const contad::Piece &note : currency->notes) {
            m_table->setCell(contad::TabFile, row, QString::fromLatin1(note.file));
            m_table->setCell(contad::TabValue, row, QString::number(note.value));
            ++row;
        }
    }
    LoadCurrencyCoins();
}

// Shows the slots the chosen currency uses and hides the rest; with no currency the slots stay as
// they are. The stepper values are left alone, so counts already set survive; putting them back to
// 0 is left to NomeMoedaChange.
void TAContaDW::LoadCurrencyCoins()
{
    if (const contad::Currency *currency =
            contad::CurrencyAt(pagekit::FieldIndex(*this, QStringLiteral("NomeMoeda")))) {
        const QString folder = shell::ProgramFolder + QStringLiteral("Imaxes/") +
                               QString::fromLatin1(currency->folder) + QLatin1Char('/');
        auto walk = [&](std::span<const contad::Piece> pieces, int slots, auto picture,
                        auto stepper) {
            for (int slot = 1; slot <= slots; ++slot) {
                auto *image = find<formkit::ImageView>(picture(slot));
                auto *spin = find<QWidget>(stepper(slot));
                if (slot <= int(pieces.size())) {
                    spin->show();
                    image->loadFromFile(folder + QString::fromLatin1(pieces[size_t(slot - 1)].file));
                    const QSize box = image->size();
                    const QSize fitted =
                        shell::FitToBox(image->image().size(), box.width(), box.height());
                    // A picture whose size FitToBox leaves unchanged is shown as loaded, without a
                    // needless scaling.
                    if (fitted != image->image().size())
                        image->setPixmap(
                            QPixmap::fromImage(shell::ScalePicture(image->image(), fitted)));
                    image->show();
                } else {
                    spin->hide();
                    image->hide();
                }
            }
        };
        walk(currency->coins, contad::CoinSlots, contad::CoinPicture, contad::CoinStepper);
        walk(currency->notes, contad::NoteSlots, contad::NotePicture, contad::NoteStepper);
    }
    StoreCoinCounts();
}

// The steppers are the source and the table a copy of them. Slot 1 goes to row 0 and note 3 to row
// 12 + 3 - 1 = 14. Hidden steppers are read too, so all twenty must exist.
void TAContaDW::StoreCoinCounts()
{
    for (int slot = 1; slot <= contad::CoinSlots; ++slot)
        m_table->setCell(contad::TabCount, slot - 1,
                         QString::number(find<QSpinBox>(contad::CoinStepper(slot))->value()));
    for (int slot = 1; slot <= contad::NoteSlots; ++slot)
        m_table->setCell(contad::TabCount, contad::CoinSlots + slot - 1,
                         QString::number(find<QSpinBox>(contad::NoteStepper(slot))->value()));
}

// Enables just the options the chosen game uses; disabling a field does not change its value, so
// going back to a game finds its settings again. Answer rule and check belong to building, piece
// order and answer width to counting, and free counting has no item order.
void TAContaDW::CartosSolClick()
{
    const int type = contad::GameType(*this);
    auto enable = [this](const char *name, bool on) {
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
    };
    enable("RespostaMoeda", type == 0);
    enable("OrdenMoedas", type == 1);
    enable("SimeSol", type == 0);
    enable("aleatorio", type != 2);
    enable("_00Ancho", type == 1);
    enable("tamaInputText", type == 1);
}

void TAContaDW::SimeSolClick()
{
    const bool automatic = pagekit::FieldIndex(*this, QStringLiteral("SimeSol")) == 1;
    // These controls are in none of this file's tables, so each is looked up with a check and
    // skipped when the form lacks it.
    for (const char *name : {"PanelIntentos", "PanelIntentosRematar", "MaxIntentos", "PanelFallidos"})
        if (auto *control = find<QWidget>(QString::fromLatin1(name)))
            control->setEnabled(!automatic);
}

void TAContaDW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJPG"));
}

void TAContaDW::PalabraBorrar4Click()
{
    ClearSoundButtonPicture(*this);
}

} // namespace activities

namespace activities::contad {

// One object, built on the first call and kept, so the constructor and FormShow work from the same
// options and the returned reference stays valid. The button names must match rows in optionRows.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "CARTOS",
        .titleLabel = "ContaD",
        .descriptionLabel = "LabelActividade",
        .ownFontField = "FonteLetreiro",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoNon"),
        .buttonGroups = {{{QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                           QStringLiteral("sombraOut1")},
                          QStringLiteral("sombra01")},
                         {{QStringLiteral("sombra2"), QStringLiteral("sombraIn2"),
                           QStringLiteral("sombraOut2")},
                          QStringLiteral("sombra2")}},
        .gradientGroups = {{{QStringLiteral("Ima_degradadoNon1"), QStringLiteral("Ima_degradadoLineal1"),
                             QStringLiteral("Ima_degradadoRadial1")},
                            QStringLiteral("Ima_degradadoNon1"),
                            {},
                            {}}},
    };
    return options;
}

} // namespace activities::contad
