/*
 * Builds the pie chart editor and turns its controls into the sector list that the page writers
 * use. Names and colours live in the fields X1 to X12 and Cadro1 to Cadro12, values and shares in
 * the table; X1Exit copies the names into the table, and NamedSectors joins both by row number.
 * The table cannot be typed into, so the author sets values through TPonTartaW. Construction has a
 * fixed order: the controls are built first, then the starting zeros and colours are written into
 * them. keepValueColumn ties the value check box to the chart type.
 */
#include "tartas_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/number_format.h"
#include "tartas_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace tartas {

namespace {

QString nameField(int k)
{
    return QStringLiteral("X%1").arg(k);
}

QString colourField(int k)
{
    return QStringLiteral("Cadro%1").arg(k);
}

} // namespace

// Skips unnamed rows but keeps the row number: with names in rows 1 and 3 only, the result has two
// entries, index 0 with row 1 and index 1 with row 3. Callers use the index for page ids and the
// row to find the editor's fields.
QList<Sector> NamedSectors(const formkit::Form &form)
{
    const auto &table = *shell::ControlNamed<formkit::StringGrid>(form, "TablaDatos");
    QList<Sector> sectors;
    for (int k = 1; k <= SectorCount; ++k) {
        // The name comes from the field, not from the table's copy. An unnamed row is left before
        // its value is converted, so a damaged value there throws nothing.
        const QString name = form.find<QLineEdit>(nameField(k))->text();
        if (name.isEmpty())
            continue;
        const int colour = form.find<formkit::ColorButton>(colourField(k))->buttonColor();
        sectors.append({k, name, formkit::toInt(formkit::trimControl(table.cell(1, k))),
                        shell::ColorToHtml(colour)});
    }
    return sectors;
}

int TotalOf(const QList<Sector> &sectors)
{
    int total = 0;
    for (const Sector &sector : sectors)
        total += sector.value;
    return total;
}

QString ShareText(int value, int total)
{
    // The factor 100.0 makes this a floating-point division: 1 of 3 gives 33.33. A total of 0 has
    // no shares and gives a plain "0".
    return total > 0 ? shell::FormatNumber(value * 100.0 / total, 2) : QStringLiteral("0");
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // A name typed without leaving its field reaches the table first.
    if (auto *editor = qobject_cast<TATartasW *>(&form))
        editor->X1Exit();
    calculation::SaveProjectMedia(form, QStringLiteral("TARTAS"), saveAs);
}

} // namespace tartas

namespace {

using enum shell::ControlFlag;
using shell::cell;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// The default colours of the twelve sectors, red, green, blue.
constexpr int defaultPalette[tartas::SectorCount][3] = {
    {255, 255, 0},  {51, 153, 255},  {255, 153, 51}, {120, 200, 90},
    {151, 165, 255}, {155, 165, 51}, {120, 100, 190}, {151, 65, 155},
    {55, 165, 151},  {20, 10, 190},  {51, 165, 15},  {15, 135, 51}};

// The labels that number the sectors, in sector order.
const char *const numberLabels[tartas::SectorCount] = {
    "Label1",  "Label3",  "Label10", "Label17", "Label18GHHH", "Label26",
    "Label27", "Label28", "Label29", "Label30", "Label31",     "Label32"};

// clang-format off
const shell::ControlRow headRows[] = {
    {"caixa", Kind::GroupBox, "", "Sectores", NoFlag, 0, {}, cell(0, 0, 3, 1)},
};
// Each row names its parent in the third field. The text of TipoEsta is the group's caption
// followed by its five items, whose indexes 0 to 4 are the chart types that keepValueColumn and
// the page writers compare with numbers. Moving or inserting an item there changes what those
// numbers select.
const shell::ControlRow contentRows[] = {
    {"@data", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 1), "GroupDatos"},
    {"Label7", Kind::Label, "@data", "\u2781", NoFlag, 0, {}, cell(0, 0)},
    {"TablaDatos", Kind::StringGrid, "@data", "", NoFlag, 0, {}, cell(1, 0, 1, 4)},
    {"Incremento", Kind::Label, "@data", "Incremento", NoFlag, 0, {}, cell(2, 0)},
    {"incre", Kind::SpinEdit, "@data", "", NoFlag, 50, {1, 500000, 10}, cell(2, 1)},
    {"Divisions", Kind::Label, "@data", "Divisi\u00f3ns", NoFlag, 0, {}, cell(2, 2)},
    {"numDiv", Kind::SpinEdit, "@data", "", NoFlag, 20, {1, 50000, 2}, cell(2, 3)},
    {"TipoEsta", Kind::RadioGroup, "@data",
     "Tipo|Ver|Pintar|Valores|Pintar e comprobar|Pintar e valores", NoFlag, 0, {}, cell(3, 0, 1, 4)},
    {"mostrarCampos", Kind::CheckBox, "@data", "Valores", NoFlag, 0, {}, cell(4, 0, 1, 2)},
    {"mostrar100", Kind::CheckBox, "@data", "%", NoFlag, 0, {}, cell(4, 2, 1, 2)},

    {"@look", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 2), "Cor"},
    {"PaqueteTitulo", Kind::Label, "@look", "T\u00edtulo", NoFlag, 0, {}, cell(0, 0)},
    {"TitPri", Kind::Edit, "@look", "", NoFlag, 0, {}, cell(0, 1, 1, 3)},
    {"tamaTitulo", Kind::SpinEdit, "@look", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"corTitulo", Kind::ColorButton, "@look", "", NoFlag, 0, {}, cell(1, 3), "CorLetra"},
    {"FonteActividade", Kind::Edit, "@look", DefaultFont, ReadOnly, 0, {}, cell(2, 1, 1, 2), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@look", "", Shared, 0, {}, cell(2, 3)},
    {"tamaTexto", Kind::SpinEdit, "@look", "", NoFlag, 10, {4, 2000}, cell(3, 1), "TamaLetra"},
    {"corFonteLenda", Kind::ColorButton, "@look", "", NoFlag, 0, {}, cell(3, 3), "CorDoTexto"},
    {"Ancho1", Kind::Label, "@look", "Ancho da lenda", NoFlag, 0, {}, cell(4, 0)},
    {"anchoLenda", Kind::SpinEdit, "@look", "", NoFlag, 200, {100, 1000, 5}, cell(4, 1)},
    {"Ancho", Kind::Label, "@look", "Largura", NoFlag, 0, {}, cell(5, 0)},
    {"radio", Kind::SpinEdit, "@look", "", NoFlag, 300, {100, 1000, 5}, cell(5, 1)},
    {"@corners", Kind::Panel, "@look", "", Nested, 0, {}, cell(6, 1, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 2)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    {"cores", Kind::StringGrid, "", "", Hidden, 0, {}, cell(3, 1)},
};
// clang-format on

} // namespace

// The grids and fields must exist before anything is written into them, so buildContent comes
// before the loops that set cells and colours.
TATartasW::TATartasW(QWidget *parent)
    : formkit::Form(QStringLiteral("ATartasW"), parent)
{
    calculation::BuildCalculationControls(*this, QStringLiteral("TARTAS"));
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Brings the tab Actividade to the front; a form lacking either widget is left as it is.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The value and share cells start as "0" rather than empty, so that reading them as numbers
    // works before the sector dialog has ever been accepted.
    for (int k = 1; k <= tartas::SectorCount; ++k) {
        m_table->setCell(1, k, QStringLiteral("0"));
        m_table->setCell(2, k, QStringLiteral("0"));
    }
    // The last sector's red cell stands for the whole palette: when it is filled, the colours
    // already there are kept and the defaults are not written.
    if (m_palette->cell(tartas::SectorCount - 1, 0).isEmpty())
        for (int k = 0; k < tartas::SectorCount; ++k)
            for (int c = 0; c < 3; ++c)
                m_palette->setCell(k, c, QString::number(defaultPalette[k][c]));
    // The palette has a column per sector and a row per colour part, so the first sector reads (0,
    // 0), (0, 1) and (0, 2), by default 255, 255 and 0. Sectors count from 1 and palette columns
    // from 0, hence k - 1.
    for (int k = 1; k <= tartas::SectorCount; ++k)
        find<formkit::ColorButton>(QStringLiteral("Cadro%1").arg(k))
            ->setButtonColor(shell::RgbToColor(m_palette->cell(k - 1, 0).toInt(),
                                               m_palette->cell(k - 1, 1).toInt(),
                                               m_palette->cell(k - 1, 2).toInt()));
}

// Builds in three steps: the box caixa, the sector rows inside it, then the remaining controls.
// The first step must come first, because the sector rows take caixa as their parent.
void TATartasW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("TartasContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, headRows, content);
    // The sectors: number, name and colour, one row each.
    auto *sectors = shell::ControlNamed<QWidget>(*this, "caixa");
    auto *sectorGrid = new QGridLayout(sectors);
    sectorGrid->addWidget(add<QLabel>(QStringLiteral("Label4"), sectors), 0, 0);
    find<QLabel>(QStringLiteral("Label4"))->setText(QStringLiteral("\u2780"));
    QStringList own;
    for (int k = 1; k <= tartas::SectorCount; ++k) {
        auto *number = add<QLabel>(QString::fromLatin1(numberLabels[k - 1]), sectors);
        number->setText(QString::number(k));
        auto *name = add<QLineEdit>(QStringLiteral("X%1").arg(k), Kind::Edit, sectors);
        name->setMaxLength(40);
        // Lets eventFilter see when a name field loses focus, which is what carries the names into
        // the table.
        name->installEventFilter(this);
        auto *colour =
            add<formkit::ColorButton>(QStringLiteral("Cadro%1").arg(k), Kind::ColorButton, sectors);
        shell::SetHintKey(colour, QStringLiteral("CorSector"));
        sectorGrid->addWidget(number, k, 0);
        sectorGrid->addWidget(name, k, 1);
        sectorGrid->addWidget(colour, k, 2);
        own << name->objectName() << colour->objectName();
    }
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(3, 1);

    // Until this line m_table is null, so nothing earlier in the construction may call X1Exit. The
    // table gets a heading row above the twelve sectors and a name column, both fixed.
    m_table = shell::ControlNamed<formkit::StringGrid>(*this, "TablaDatos");
    m_table->setColCount(3);
    m_table->setRowCount(tartas::SectorCount + 1);
    m_table->setFixedRows(1);
    m_table->setFixedCols(1);
    // Typing into cells is off: the dialog offers values that fit the increment and keeps the
    // shares in step with them.
    m_table->setEditable(false);
    m_table->setMinimumHeight(13 * 20 + 8);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this] { formkit::guarded([this] { TablaDatosDblClick(); }); });
    m_palette = shell::ControlNamed<formkit::StringGrid>(*this, "cores");
    m_palette->setColCount(tartas::SectorCount);
    m_palette->setRowCount(3);
    m_palette->setFixedRows(0);
    m_palette->setFixedCols(0);
    m_palette->setEditable(false);
    auto *types = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoEsta");
    types->setColumns(2);
    // A font set on the group is inherited by its buttons, so making the caption bold needs each
    // button set back to plain.
    QFont bold = types->font();
    bold.setBold(true);
    types->setFont(bold);
    for (int k = 0; k < types->count(); ++k) {
        QFont plain = types->button(k)->font();
        plain.setBold(false);
        types->button(k)->setFont(plain);
    }

    connect(types, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TipoEstaClick(); }); });
    connect(shell::ControlNamed<QCheckBox>(*this, "mostrarCampos"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { mostrarCamposClick(); }); });
}

void TATartasW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window; only
    // a show made by the program prepares the editor.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

bool TATartasW::eventFilter(QObject *watched, QEvent *event)
{
    // buildContent installs this filter on the sector name fields. The event goes on to the base
    // class, so the field still finishes its own focus handling.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit *>(watched))
        formkit::guarded([this] { X1Exit(); });
    return formkit::Form::eventFilter(watched, event);
}

void TATartasW::FormShow()
{
    ShowActivityEditor(*this, calculation::PieChartControls());
    // A project of an older editor may hold chart type 2 or 4 without values.
    keepValueColumn();
}

// Recopies all twelve names whichever field was left, so it can be called at any time; saving and
// publishing call it too. Clearing a name also drops that sector's value: emptying X3 sets the
// value and share in row 3 to "0". The other rows keep their shares here, and the page writers
// compute theirs anew.
void TATartasW::X1Exit()
{
    for (int k = 1; k <= tartas::SectorCount; ++k)
        m_table->setCell(0, k, find<QLineEdit>(QStringLiteral("X%1").arg(k))->text());
    // The heading is set by its key. The page reads this cell back as its column heading and as
    // part of the names of its value lists.
    shell::SetHeadingKey(*m_table, 1, QStringLiteral("valor"));
    m_table->setCell(2, 0, QStringLiteral("%"));
    for (int k = 1; k <= tartas::SectorCount; ++k)
        if (find<QLineEdit>(QStringLiteral("X%1").arg(k))->text().isEmpty()) {
            m_table->setCell(1, k, QStringLiteral("0"));
            m_table->setCell(2, k, QStringLiteral("0"));
        }
}

void TATartasW::TablaDatosDblClick()
{
    // The dialog lives for this call only. Fill goes before FormShow, which needs the names and
    // values it loads. The outcome of runModal is not looked at, because accepting has already
    // written the table.
    TPonTartaW dialog(*this);
    // A value that is no whole number (a damaged project) stops here, reported.
    dialog.Fill();
    dialog.FormShow();
    dialog.runModal();
}

// Types 2 and 4 turn the value check box back on, so unticking it has no lasting effect there;
// with the other types the author decides.
void TATartasW::keepValueColumn()
{
    const int type = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoEsta")->itemIndex();
    auto *values = shell::ControlNamed<QCheckBox>(*this, "mostrarCampos");
    // setChecked emits toggled, which leads back here through mostrarCamposClick. That second call
    // finds the box ticked and ends, so the isChecked test is what stops the recursion.
    if ((type == 2 || type == 4) && !values->isChecked())
        values->setChecked(true);
}

void TATartasW::TipoEstaClick()
{
    keepValueColumn();
}

void TATartasW::mostrarCamposClick()
{
    keepValueColumn();
}

} // namespace activities
