/*
 * Builds and runs the editor for a table activity, in which the author picks a cell in a picture
 * of the table and opens it in a modal dialog. The cells live in hidden string grids on the form,
 * indexed [column, row], and the functions in namespace tablas read the size, the answers and the
 * media rows back from those controls. Mouse and keys share one chosen cell, HoverColumn and
 * HoverRow, where -1 means none. They end in DrawTablePreview, which also erases stored cells
 * outside the current size, so a redraw is not a read-only step.
 */
#include "tablas_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/completion/completar/completar_editor.h"
#include "formkit/guard.h"
#include "formkit/typed_key.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "tablas_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace tablas {

namespace {

// The grids that hold one value for each table cell. buildContent sizes them in one loop and uses
// each without a null check, so a name added here also needs its row in contentRows. Media is left
// out because its rows are entries that name their cell, not cells.
const char *const CellGrids[] = {"Tipos", "Valores", "Oculta", "Alternativas1",
                                 "Alternativas2", "Alternativas3"};

// Gives null when the form has no such grid; the callers below turn that into an empty text or -1.
const formkit::StringGrid *gridOf(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

// A missing spin box reads as 0, which ColumnCount and RowCount then raise to 1.
int spin(const formkit::Form &form, const char *name)
{
    auto *box = form.find<QSpinBox>(QString::fromLatin1(name));
    return box ? box->value() : 0;
}

} // namespace

// The options are built once, on the first call, and the reference stays good for the rest of the
// program. The button names must match the rows of contentRows letter for letter.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "TABLAS",
        .titleLabel = "Tablas",
        .descriptionLabel = "LabelActividade",
        .timeBonus = false,
        .buttonGroups = {{{QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                           QStringLiteral("sombraOut1")},
                          QStringLiteral("sombra01")},
                         {{QStringLiteral("aliActXus"), QStringLiteral("aliActLeft"),
                           QStringLiteral("aliActCenter"), QStringLiteral("aliActRight")},
                          QStringLiteral("aliActCenter")}},
    };
    return options;
}

// The clamp keeps loops over the columns inside the grids, whatever the spin box holds, and a
// table has at least one column: 0 becomes 1.
int ColumnCount(const formkit::Form &form)
{
    return std::clamp(spin(form, "subeColumnas"), 1, MaxColumns);
}

int RowCount(const formkit::Form &form)
{
    return std::clamp(spin(form, "subeFilas"), 1, MaxRows);
}

// An absent grid and an empty cell give the same empty string, so callers cannot tell them apart.
QString CellOf(const formkit::Form &form, const char *grid, int column, int row)
{
    const formkit::StringGrid *cells = gridOf(form, grid);
    return cells ? cells->cell(column, row) : QString();
}

// The learner answers a cell only when it is hidden and its kind takes an answer. An Oculta that
// is empty or "0" counts as shown and any other text as hidden. A picture or sound cell is not
// answered even if its Oculta is set.
bool IsAnswered(const formkit::Form &form, int column, int row)
{
    const QString kind = CellOf(form, "Tipos", column, row);
    const QString hidden = CellOf(form, "Oculta", column, row);
    return !hidden.isEmpty() && hidden != QLatin1String("0") &&
           (kind == TextKind || kind == CaseFreeTextKind || kind == CheckKind || kind == ListKind);
}

// Finds the first cell the learner must answer but for which there is no right answer to compare
// with. The search goes down column 0, then column 1 and so on, so with faults in [0, 3] and [1,
// 0] it returns [0, 3]. Nothing is returned when every answered cell has content.
std::optional<std::pair<int, int>> UnanswerableCell(const formkit::Form &form)
{
    for (int column = 0; column < ColumnCount(form); ++column)
        for (int row = 0; row < RowCount(form); ++row) {
            // A check box is exempt from the content test, and a value made only of spaces counts
            // as empty because it is trimmed.
            const QString kind = CellOf(form, "Tipos", column, row);
            if (IsAnswered(form, column, row) && kind != CheckKind &&
                CellOf(form, "Valores", column, row).trimmed().isEmpty())
                return std::pair{column, row};
        }
    return std::nullopt;
}

// Returns the index in Media of the entry for this cell, or -1 when there is none or the grid is
// absent. If two rows name the same cell the later one wins, since the loop runs to the end.
int MediaRowOf(const formkit::Form &form, int column, int row)
{
    const formkit::StringGrid *media = gridOf(form, "Media");
    if (!media)
        return -1;
    int found = -1;
    for (int k = 0; k < media->rowCount(); ++k) {
        const QString c = media->cell(MediaColumn, k);
        const QString r = media->cell(MediaRow, k);
        // The empty tests are needed because toInt gives 0 for an empty text: without them each
        // unused row would pass for the entry of cell [0, 0].
        if (!c.isEmpty() && !r.isEmpty() && c.toInt() == column && r.toInt() == row)
            found = k;
    }
    return found;
}

// A row is free when its column field is empty; the other fields are not looked at, so freeing a
// row means emptying that one. Returns the lowest free row, or -1 when all are taken.
int FreeMediaRow(const formkit::Form &form)
{
    const formkit::StringGrid *media = gridOf(form, "Media");
    if (!media)
        return -1;
    for (int k = 0; k < media->rowCount(); ++k)
        if (media->cell(MediaColumn, k).isEmpty())
            return k;
    return -1;
}

} // namespace tablas

namespace {

using enum shell::ControlFlag;
using shell::cell;
using shell::inRow;

// This value is white whether the low byte is read as red or as blue.
constexpr int White = 0xFFFFFF;
const char *const DefaultFont = "Verdana, Geneva, sans-serif";
// The four border lists share this text, which lets engade14Click copy a choice by its index
// alone. Counting from 0, "dotted" is 1 and "solid" is 6, the values the rows below start with.
// Changing the order changes what a stored index means.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"base", Kind::Image, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"@legend", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 2)},
    {"Label10", Kind::Label, "@legend", "X", NoFlag, 0, {}, inRow()},
    {"CeldaOculta", Kind::Label, "@legend", "Oculta", NoFlag, 0, {}, inRow()},
    {"CheckBox1", Kind::CheckBox, "@legend", "=1", Checked | Disabled, 0, {}, inRow()},
    {"CheckBox2", Kind::CheckBox, "@legend", "=0", Disabled, 0, {}, inRow(1)},
    // The cells, [column, row] in each grid.
    {"Tipos", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Valores", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Oculta", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Alternativas1", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Alternativas2", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Alternativas3", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},
    {"Media", Kind::StringGrid, "", "", Hidden, 0, {}, cell(2, 0)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(3, 0)},
    {"TabS1", Kind::TabSheet, "PageControl2", "Contido"},
    {"LabelColumnas", Kind::Label, "TabS1", "Columnas", NoFlag, 0, {}, cell(0, 0)},
    {"subeColumnas", Kind::SpinEdit, "TabS1", "", NoFlag, 4, {1, 11}, cell(0, 1)},
    {"LabelFilas", Kind::Label, "TabS1", "Filas", NoFlag, 0, {}, cell(1, 0)},
    {"subeFilas", Kind::SpinEdit, "TabS1", "", NoFlag, 4, {1, 11}, cell(1, 1)},
    {"LabelCorrecta", Kind::CheckBox, "TabS1", "Corr", Checked, 0, {}, cell(2, 0, 1, 3)},
    {"anchoLinea", Kind::SpinEdit, "TabS1", "", NoFlag, 2, {0, 30}, cell(3, 1), "KMemoBorder"},
    {"borderSele", Kind::ComboBox, "TabS1", BorderStyles, NoFlag, 6, {}, cell(4, 1), "haiBorde"},
    {"colorBorde", Kind::ColorButton, "TabS1", "", CaptionAsHint, 0, {}, cell(4, 2), "MensaxeBorde"},
    {"@shadow", Kind::Panel, "TabS1", "", Nested, 0, {}, cell(5, 0, 1, 3)},
    {"sombra01", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, inRow()},
    {"sombraIn1", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, inRow()},
    {"sombraOut1", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, inRow(1)},
    {"TabS2", Kind::TabSheet, "PageControl2", "▦"},
    {"LabelFil", Kind::GroupBox, "TabS2", "", NoFlag, 0, {}, cell(0, 0)},
    {"CadroFil", Kind::ColorButton, "LabelFil", "", CaptionAsHint, White, {}, cell(0, 0), "Fondo"},
    {"borderSele1", Kind::ComboBox, "LabelFil", BorderStyles, CaptionAsHint, 6, {}, cell(0, 1), "haiBorde"},
    {"colorBorde1", Kind::ColorButton, "LabelFil", "", CaptionAsHint, 0, {}, cell(0, 2), "MensaxeBorde"},
    {"engade13", Kind::SpeedButton, "LabelFil", "⇉", NoFlag, 0, {}, cell(1, 0)},
    {"engade14", Kind::SpeedButton, "LabelFil", "⇉", NoFlag, 0, {}, cell(1, 1)},
    {"engade15", Kind::SpeedButton, "LabelFil", "⇉", NoFlag, 0, {}, cell(1, 2)},
    {"LabelCol", Kind::GroupBox, "TabS2", "", NoFlag, 0, {}, cell(0, 1)},
    {"CadroCol", Kind::ColorButton, "LabelCol", "", CaptionAsHint, White, {}, cell(0, 0), "Fondo"},
    {"borderSele2", Kind::ComboBox, "LabelCol", BorderStyles, CaptionAsHint, 6, {}, cell(0, 1), "haiBorde"},
    {"colorBorde2", Kind::ColorButton, "LabelCol", "", CaptionAsHint, 0, {}, cell(0, 2), "MensaxeBorde"},
    {"Celda1", Kind::GroupBox, "TabS2", "⌜", NoFlag, 0, {}, cell(1, 0)},
    {"CadroCel", Kind::ColorButton, "Celda1", "", CaptionAsHint, White, {}, cell(0, 0), "Fondo"},
    {"borderSele3", Kind::ComboBox, "Celda1", BorderStyles, CaptionAsHint, 6, {}, cell(0, 1), "haiBorde"},
    {"colorBorde3", Kind::ColorButton, "Celda1", "", CaptionAsHint, 0, {}, cell(0, 2), "MensaxeBorde"},
    {"Celda2", Kind::GroupBox, "TabS2", "▦", NoFlag, 0, {}, cell(1, 1)},
    {"borderSele4", Kind::ComboBox, "Celda2", BorderStyles, CaptionAsHint, 1, {}, cell(0, 0), "haiBorde"},
    {"colorBorde4", Kind::ColorButton, "Celda2", "", CaptionAsHint, 0, {}, cell(0, 1), "MensaxeBorde"},

    {"PageControl3", Kind::Other, "", "", NoFlag, 0, {}, cell(3, 1)},
    {"_01sons", Kind::TabSheet, "PageControl3", "♪"},
    {"botonSonsArquivo", Kind::Edit, "_01sons", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 2), "BotonSonsImaxe"},
    {"Alter1Escolle", Kind::SpeedButton, "_01sons", "…", NoFlag, 0, {}, cell(0, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "_01sons", "✖", NoFlag, 0, {}, cell(0, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "_01sons", "", CaptionAsHint, 16, {5, 50}, cell(1, 0), "Ancho"},
    {"botonSonsAlto", Kind::SpinEdit, "_01sons", "", CaptionAsHint, 16, {5, 50}, cell(1, 1), "alto"},
    {"imageBotonSons", Kind::Image, "_01sons", "", NoFlag, 0, {}, cell(1, 2, 1, 2)},
    {"Imaxes", Kind::TabSheet, "PageControl3", "Imaxes"},
    {"aumentarImaxe", Kind::CheckBox, "Imaxes", "Ampliar", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"ancho01", Kind::SpinEdit, "Imaxes", "", NoFlag, 790, {10, 1500}, cell(1, 1), "Ancho"},
    {"alto01", Kind::SpinEdit, "Imaxes", "", NoFlag, 450, {10, 1500}, cell(2, 1), "alto"},

    {"_01Ancho", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 0)},
    {"porAncho", Kind::CheckBox, "_01Ancho", "Ancho", Checked, 0, {}, cell(0, 0, 1, 3)},
    {"haiAncho", Kind::CheckBox, "_01Ancho", "≤", Checked, 0, {}, cell(1, 0)},
    {"anchoCelda", Kind::SpinEdit, "_01Ancho", "", NoFlag, 200, {20, 2000, 5}, cell(1, 1)},
    {"Label1", Kind::Label, "_01Ancho", "px", NoFlag, 0, {}, cell(1, 2)},
    {"haiAnchoFixo", Kind::CheckBox, "_01Ancho", "=", NoFlag, 0, {}, cell(2, 0)},
    {"anchoCeldaFixo", Kind::SpinEdit, "_01Ancho", "", NoFlag, 200, {20, 2000, 5}, cell(2, 1)},
    {"Label2", Kind::Label, "_01Ancho", "px", NoFlag, 0, {}, cell(2, 2)},
    {"@corners", Kind::Panel, "_01Ancho", "", Nested, 0, {}, cell(3, 0, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, inRow(1)},

    {"Texto", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 1)},
    {"FonteActividade", Kind::Edit, "Texto", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoInput", Kind::SpinEdit, "Texto", "", CaptionAsHint, 150, {10, 1000}, cell(1, 2), "Ancho"},
    {"@alignment", Kind::Panel, "Texto", "", Nested, 0, {}, cell(2, 0, 1, 5)},
    {"aliActXus", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow()},
    {"aliActLeft", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow()},
    {"aliActCenter", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow()},
    {"aliActRight", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow(1)},
    {"HaiMicro", Kind::CheckBox, "Texto", "Micro", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"ComboLang", Kind::ComboBox, "Texto", "", CaptionAsHint, 11, {}, cell(3, 2, 1, 2), "HaiMicro"},
    {"Editable", Kind::CheckBox, "Texto", "Editable", Hidden, 0, {}, cell(4, 0, 1, 4)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

QColor colourOf(const formkit::Form &form, const char *button)
{
    return QColor(pagekit::ButtonColor(form, QString::fromLatin1(button)));
}

} // namespace

// The order matters: buildContent looks controls up by name as soon as it has built them, and the
// pages can be chosen only once they exist.
TATablasW::TATablasW(QWidget *parent)
    : formkit::Form(QStringLiteral("ATablasW"), parent)
{
    BuildActivityControls(*this, tablas::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    for (const char *name : {"PageControl2", "PageControl3"})
        if (auto *pages = find<QTabWidget>(QString::fromLatin1(name)))
            pages->setCurrentIndex(0);
}

formkit::StringGrid *TATablasW::grid(const char *name) const
{
    return find<formkit::StringGrid>(QString::fromLatin1(name));
}

void TATablasW::buildContent()
{
    // BuildControls must run before anything else here, because the rest of the method finds its
    // controls by name.
    QWidget *content = AddContentArea(*this, QStringLiteral("TablasContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);

    // With no fixed rows or columns, index 0 is an ordinary cell, so [0, 0] in a grid is the top
    // left cell of the table. The grids take their full size once; changing the table's size later
    // does not resize them.
    for (const char *name : tablas::CellGrids) {
        formkit::StringGrid *cells = grid(name);
        cells->setColCount(tablas::MaxColumns);
        cells->setRowCount(tablas::StoreRows);
        cells->setFixedRows(0);
        cells->setFixedCols(0);
        cells->setEditable(false);
    }
    formkit::StringGrid *media = grid("Media");
    media->setColCount(tablas::MediaColumns);
    media->setRowCount(tablas::MediaRows);
    media->setFixedRows(0);
    media->setFixedCols(0);
    media->setEditable(false);

    auto *base = shell::ControlNamed<formkit::ImageView>(*this, "base");
    // The same size as the image made in DrawTablePreview, so a mouse position in the widget is
    // also a pixel of the picture and CellAt needs no scaling. Change both together.
    base->setFixedSize(998, 336);
    // Without tracking, Qt sends moves only while a button is held, and the cell under the pointer
    // would not light up.
    base->setMouseTracking(true);
    base->installEventFilter(this);
    // Gives the keyboard the same two actions as the mouse: a step moves the chosen cell and the
    // other callback opens it.
    formkit::TakeBoardKeys(
        *base,
        [this](int columns, int rows) {
            formkit::guarded([this, columns, rows] { MoveChosenCell(columns, rows); });
        },
        [this] { formkit::guarded([this] { OpenChosenCell(); }); });
    auto *cross = shell::ControlNamed<QLabel>(*this, "Label10");
    cross->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "CeldaOculta"), QStringLiteral("CeldaOculta"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "porAncho"), QStringLiteral("Ancho"));
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    auto *languages = shell::ControlNamed<QComboBox>(*this, "ComboLang");
    // Clearing also drops the current index, so the choice is made again after the new items are
    // in; 11 is the twelfth language.
    languages->clear();
    languages->addItems(completar::RecognitionLanguages());
    languages->setCurrentIndex(11);
    const std::pair<const char *, const char *> hints[] = {
        {"aliActXus", "TestXustificado"}, {"aliActLeft", "TestEsquerda"},
        {"aliActCenter", "TestCentro"},   {"aliActRight", "TestDereita"},
        {"Alter1Escolle", "Alter1Escolle"}, {"PalabraBorrar4", "PalabraBorrar4"},
        {"anchoCeldaFixo", "Ancho"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    auto bind = [this](const char *name, void (TATablasW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("engade13", &TATablasW::engade13Click);
    bind("engade14", &TATablasW::engade14Click);
    bind("engade15", &TATablasW::engade15Click);
    bind("haiAncho", &TATablasW::haiAnchoClick);
    bind("haiAnchoFixo", &TATablasW::haiAnchoFixoClick);
    bind("Alter1Escolle", &TATablasW::Alter1EscolleClick);
    bind("PalabraBorrar4", &TATablasW::PalabraBorrar4Click);
    // toggled also fires when code changes the box, so the width fields follow a value set by code
    // as well as a click.
    connect(shell::ControlNamed<QCheckBox>(*this, "porAncho"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { porAnchoChange(); }); });
    for (const char *name : {"subeColumnas", "subeFilas"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { subeColumnasChange(); }); });
    // The handlers object may be absent, in which case the toggle has no further effect here.
    connect(shell::ControlNamed<QAbstractButton>(*this, "HaiMicro"), &QAbstractButton::toggled,
            this, [this] {
                if (auto *handlers = HandlersOf(*this))
                    handlers->HaiMicroClick();
            });
}

// A spontaneous show comes from the window system, for example when a minimised window is
// restored. Only a show made by the program refreshes the editor.
void TATablasW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Takes mouse moves and presses meant for the picture and returns true, so the image widget does
// not handle them itself. Other events, and those of other objects, go on to the base class.
bool TATablasW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == find<QWidget>(QStringLiteral("base"))) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            formkit::guarded([this, at] { baseMouseMove(at.x(), at.y()); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            formkit::guarded([this, at] { baseMouseDown(at.x(), at.y()); });
            return true;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

void TATablasW::FormShow()
{
    // This runs before ProjectSaved is copied, so whatever it leaves in that flag stands. Only the
    // effects of the steps after the copy are undone at the end.
    ShowActivityEditor(*this, tablas::ControlOptions());
    // Showing the editor changes nothing the author set.
    const int saved = shell::ProjectSaved;
    const QString content = shell::UiText(QStringLiteral("Contido"));
    // Drops the first three characters of the translated text and keeps at most 80 of the rest:
    // "abcdef" would give "def". With no translation the tab keeps the caption from contentRows.
    if (auto *tab = find<formkit::TabSheet>(QStringLiteral("TabS1")); tab && !content.isEmpty())
        tab->setCaption(content.mid(3, 80));
    if (auto *handlers = HandlersOf(*this))
        handlers->HaiMicroClick();
    // Called directly because a box that already has its value sends no toggled signal.
    porAnchoChange();
    showButtonPicture();
    DrawTablePreview();
    shell::ProjectSaved = saved;
}

// Draws the sound button's icon without letting an unreadable picture stop the editor from
// opening. Only formkit::Error is handled here; anything else passes to the caller.
void TATablasW::showButtonPicture()
{
    try {
        ShowSoundButtonIcon(*this);
    } catch (const formkit::Error &) {
        // A picture that can no longer be read: the page gets the standard icon.
        auto *field = shell::ControlNamed<QLineEdit>(*this, "botonSonsArquivo");
        const QString kept = field->text();
        // Signals stay blocked until the end of the handler, so nothing connected to the field
        // sees it emptied and filled again. The author's file name is put back once the icon is
        // drawn.
        const QSignalBlocker quiet(field);
        field->clear();
        ShowSoundButtonIcon(*this);
        field->setText(kept);
    }
}

// Brings the stored cells into line with the table's size, then paints the whole table anew and
// hands the picture to base. It runs on every mouse move over the picture, so keep it quick.
void TATablasW::DrawTablePreview()
{
    const int columns = tablas::ColumnCount(*this);
    const int rows = tablas::RowCount(*this);
    // Walks the whole store, not just the visible table. Going from 4 columns to 3 empties column
    // 3 in these grids at once, and going back to 4 shows it blank.
    for (int column = 0; column < tablas::MaxColumns; ++column)
        for (int row = 0; row < tablas::StoreRows; ++row)
            if (column >= columns || row >= rows)
                for (const char *name : {"Tipos", "Alternativas1", "Valores", "Oculta"})
                    grid(name)->setCell(column, row, QString());
    if (auto *headings = find<QGroupBox>(QStringLiteral("LabelCol")))
        headings->setTitle(shell::ControlNamed<QLabel>(*this, "LabelColumnas")->text());
    if (auto *headings = find<QGroupBox>(QStringLiteral("LabelFil")))
        headings->setTitle(shell::ControlNamed<QLabel>(*this, "LabelFilas")->text());

    QImage picture(998, 336, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int w = tablas::PreviewCellWidth;
    const int h = tablas::PreviewCellHeight;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            // The first match wins, so the chosen cell hides its heading colour and the corner is
            // tested before the two headings it belongs to. With no cell chosen, [0, 0] takes
            // CadroCel, [3, 0] CadroCol, [0, 2] CadroFil and [2, 2] FondoMostra.
            QColor fill = colourOf(*this, "FondoMostra");
            if (column == HoverColumn && row == HoverRow)
                fill = colourOf(*this, "SeleccionMostra");
            else if (column == 0 && row == 0)
                fill = colourOf(*this, "CadroCel");
            else if (row == 0)
                fill = colourOf(*this, "CadroCol");
            else if (column == 0)
                fill = colourOf(*this, "CadroFil");
            const QRect box(column * w, row * h, w, h);
            painter.setPen(Qt::black);
            painter.fillRect(box, fill);
            // With a one-pixel pen drawRect reaches one pixel beyond the rectangle on the right
            // and below; the -1 keeps each frame inside its own cell.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            // The text is a single line cut off at this box, so a long value does not run into the
            // next cell.
            painter.drawText(QRect(column * w + 2, row * h + 2, w - 4, 14),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             grid("Valores")->cell(column, row));
            if (grid("Oculta")->cell(column, row) == QLatin1String("1")) {
                painter.setPen(Qt::red);
                // A point, unlike a box, places the baseline of the text, so the X stands above
                // pixel 26 of the cell, under the value.
                painter.drawText(QPoint(column * w + 4, row * h + 26), QStringLiteral("X"));
            }
        }
    painter.end();
    shell::ControlNamed<formkit::ImageView>(*this, "base")->setImage(picture);
}

// Both edges of a cell count as inside, so neighbours share a line of pixels and the last match
// wins: x equal to one cell width gives column 1, or column 0 if the table has just one. A point
// outside the table gives nothing.
std::optional<std::pair<int, int>> TATablasW::CellAt(int x, int y) const
{
    std::optional<std::pair<int, int>> found;
    const int w = tablas::PreviewCellWidth;
    const int h = tablas::PreviewCellHeight;
    for (int column = 0; column < tablas::ColumnCount(*this); ++column)
        for (int row = 0; row < tablas::RowCount(*this); ++row)
            if (column * w <= x && x <= column * w + w && row * h <= y && y <= row * h + h)
                found = std::pair{column, row};
    return found;
}

// Off the table, both indexes become -1 and no cell is lit. Leaving the widget sends no move, so
// the last cell then stays chosen.
void TATablasW::baseMouseMove(int x, int y)
{
    const auto cell = CellAt(x, y);
    HoverColumn = cell ? cell->first : -1;
    HoverRow = cell ? cell->second : -1;
    DrawTablePreview();
}

void TATablasW::baseMouseDown(int x, int y)
{
    // The press sets the chosen cell itself and does not count on a move having come first.
    if (const auto cell = CellAt(x, y)) {
        HoverColumn = cell->first;
        HoverRow = cell->second;
        OpenChosenCell();
    }
    DrawTablePreview();
}

// Moves the choice by a number of cells and stops at the edges: in 4 columns, a step right from
// column 3 stays at 3. With nothing chosen, any step lands on [0, 0].
void TATablasW::MoveChosenCell(int columns, int rows)
{
    const int column = HoverColumn < 0 ? 0 : HoverColumn + columns;
    const int row = HoverRow < 0 ? 0 : HoverRow + rows;
    HoverColumn = std::clamp(column, 0, tablas::ColumnCount(*this) - 1);
    HoverRow = std::clamp(row, 0, tablas::RowCount(*this) - 1);
    DrawTablePreview();
}

void TATablasW::OpenChosenCell()
{
    // The choice may be unset, or outside a table that has since shrunk. A move of zero mends
    // both: -1 becomes 0, and column 5 of 4 becomes 3.
    if (HoverColumn < 0 || HoverRow < 0 || HoverColumn >= tablas::ColumnCount(*this) ||
        HoverRow >= tablas::RowCount(*this))
        MoveChosenCell(0, 0);
    {
        // The block ends the dialog's life before the redraw, which then shows what Accept wrote.
        // The cell must be loaded before the dialog runs.
        TPonTablasW dialog(*this);
        dialog.loadCell(HoverColumn, HoverRow);
        dialog.runModal();
    }
    DrawTablePreview();
}

// While the form is hidden a new size is not acted on, because drawing erases cells outside it.
// FormShow draws once the form is shown.
void TATablasW::subeColumnasChange()
{
    if (isVisible())
        DrawTablePreview();
}

// Copies the row heading colour to the column headings and the corner. The preview paints these
// fills, so it is drawn again.
void TATablasW::engade13Click()
{
    const int fill = shell::ControlNamed<formkit::ColorButton>(*this, "CadroFil")->buttonColor();
    for (const char *name : {"CadroCol", "CadroCel"})
        shell::ControlNamed<formkit::ColorButton>(*this, name)->setButtonColor(fill);
    DrawTablePreview();
}

// The preview shows no border styles or border colours, so neither this method nor engade15Click
// redraws it.
void TATablasW::engade14Click()
{
    const int style = shell::ControlNamed<QComboBox>(*this, "borderSele1")->currentIndex();
    for (const char *name : {"borderSele2", "borderSele3", "borderSele4"})
        shell::ControlNamed<QComboBox>(*this, name)->setCurrentIndex(style);
}

void TATablasW::engade15Click()
{
    const int colour = shell::ControlNamed<formkit::ColorButton>(*this, "colorBorde1")->buttonColor();
    for (const char *name : {"colorBorde2", "colorBorde3", "colorBorde4"})
        shell::ControlNamed<formkit::ColorButton>(*this, name)->setButtonColor(colour);
}

// haiAncho and haiAnchoFixo are a choice of one: each handler sets the other box to the opposite
// of its own. Unticking one therefore ticks the other, and they cannot both end up off.
void TATablasW::haiAnchoClick()
{
    shell::ControlNamed<QCheckBox>(*this, "haiAnchoFixo")
        ->setChecked(!shell::ControlNamed<QCheckBox>(*this, "haiAncho")->isChecked());
}

void TATablasW::haiAnchoFixoClick()
{
    shell::ControlNamed<QCheckBox>(*this, "haiAncho")
        ->setChecked(!shell::ControlNamed<QCheckBox>(*this, "haiAnchoFixo")->isChecked());
}

// The fields are only greyed out; their ticks and numbers stay and are there again when porAncho
// is ticked.
void TATablasW::porAnchoChange()
{
    const bool widths = shell::ControlNamed<QCheckBox>(*this, "porAncho")->isChecked();
    for (const char *name :
         {"haiAncho", "anchoCelda", "Label1", "haiAnchoFixo", "anchoCeldaFixo", "Label2"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(widths);
}

void TATablasW::Alter1EscolleClick()
{
    auto *field = shell::ControlNamed<QLineEdit>(*this, "botonSonsArquivo");
    // The icon is drawn again only when PickMediaFile reports true. It is read from the field, so
    // the field has to be filled first.
    if (shell::PickMediaFile(QStringLiteral("AbreJPG"), field))
        ShowSoundButtonIcon(*this);
}

void TATablasW::PalabraBorrar4Click()
{
    // The field is emptied first because ShowSoundButtonIcon goes by what it holds.
    shell::ControlNamed<QLineEdit>(*this, "botonSonsArquivo")->clear();
    ShowSoundButtonIcon(*this);
}

} // namespace activities
