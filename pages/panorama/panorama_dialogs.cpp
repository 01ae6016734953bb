/*
 * Shows a modal form for one hotspot, filled from the editor's string tables and written back on
 * accept. The tables are joined by the hotspot's number, kept as text: puntos holds vertices,
 * datos settings, PanelPuntos the list, and a grid for each content kind its details. The form
 * works on its own copy of the vertices, which a second small dialog edits row by row. Accept
 * validates, then removes the old rows and writes new ones; cancelling a new hotspot takes its
 * drawn vertices out again. Accept and fillFromTables have to agree on what each column holds.
 */
#include "panorama_dialogs.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "panorama_editor.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;

// One set of names serves for building the chooser's rows, setting it up and showing its panels,
// so these calls address the same controls. Accion is the group box that hotspotRows creates.
const common::ContentChooserNames chooserNames{
    .parent = "Accion", .sizeGroup = "Tamano", .altText = "Alttxt1"};

// The chooser's rows are spliced in behind Accion, the box named as their parent, and before the
// marker's own. The hidden labels hold state as text: Procedencia is "1" for a new hotspot,
// chivataItemIndex is the content kind to select, and Chivata gets "N" when a new hotspot is
// cancelled.
std::vector<shell::ControlRow> hotspotRows()
{
    // clang-format off
    std::vector<shell::ControlRow> rows = {
        {"Hotspot", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0)},
        {"Zona", Kind::Label, "Hotspot", "1", NoFlag, 0, {}, cell(0, 0)},
        {"EditEtiqueta", Kind::Edit, "Hotspot", "", NoFlag, 30, {}, cell(0, 2), "Etiqueta"},
        {"HaiEtiqueta", Kind::CheckBox, "Hotspot", "Title", Checked, 0, {}, cell(1, 2)},
        {"ZonaColor", Kind::ColorButton, "Hotspot", "", NoFlag, 0, {}, cell(2, 2), "TexCor"},
        {"PaPuntos", Kind::StringGrid, "Hotspot", "", NoFlag, 0, {}, cell(3, 0, 1, 3)},
        {"_01fClic", Kind::CheckBox, "", "Clic", NoFlag, 0, {}, cell(2, 0)},
        {"Accion", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0)},
    };
    for (const shell::ControlRow &row : common::ContentChooserRows(chooserNames))
        rows.push_back(row);
    const std::vector<shell::ControlRow> marker = {
        {"Marker", Kind::GroupBox, "", "", Holder, 0, {}, cell(4, 0)},
        {"PonPunto", Kind::CheckBox, "Marker", "\u29bf", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"puntoX", Kind::SpinEdit, "Marker", "", Disabled, 800, {0, 10000, 5}, cell(1, 1)},
        {"puntoY", Kind::SpinEdit, "Marker", "", Disabled, 600, {0, 10000, 5}, cell(1, 2)},
        {"PtoIma", Kind::Edit, "Marker", "", ReadOnly | Disabled, 0, {}, cell(2, 0), "Imagen"},
        {"Alter1Escolle2", Kind::SpeedButton, "Marker", "\u2026", Disabled, 0, {}, cell(2, 1)},
        {"BorraEdi8", Kind::SpeedButton, "Marker", "\u2716", Disabled, 0, {}, cell(2, 2)},
        {"Label1", Kind::Label, "Marker", "Tooltip", Disabled, 0, {}, cell(3, 0, 1, 3)},
        {"ToolTipText", Kind::Memo, "Marker", "", Disabled, 0, {}, cell(4, 0, 1, 3)},
        {"Procedencia", Kind::Label, "Marker", "1", Hidden, 0, {}, cell(5, 0)},
        {"chivataItemIndex", Kind::Label, "Marker", "0", Hidden, 0, {}, cell(5, 1)},
        {"Chivata", Kind::Label, "Marker", "", Hidden, 0, {}, cell(5, 2)},
    };
    // clang-format on
    rows.insert(rows.end(), marker.begin(), marker.end());
    return rows;
}

// Callers use the result without a null check, so name must belong to a control of this form that
// really is a T.
template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}


// The fields of each kind's detail row, from column 1 on.
const std::vector<const char *> detailFields[] = {
    {"EditURL"},   {"EditIma", "Alttxt1"}, {"editMP3", "editOgg"}, {"editMP4", "editOGV"},
    {"EditEmbed"}, {"EditCarpeta"},        {"editArquivos"},
};

} // namespace

TPonCoordenadasPanoramaW::TPonCoordenadasPanoramaW(formkit::StringGrid &vertices, QSize picture,
                                                   QWidget *owner)
    : shell::ModalForm(QStringLiteral("PonCoordenadasPanoramaW"), owner)
    , m_vertices(vertices)
{
    const QImage tile = shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp"));
    const auto [panel, grid] =
        activities::MakeDialogPanel(*this,
                                    {.bannerName = QStringLiteral("Image1"),
                                     .bannerColumns = 2,
                                     .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
                                     .minimumWidth = 237},
                                    owner);
    // clang-format off
    const shell::ControlRow rows[] = {
        {"LabelX", Kind::Label, "", "X", NoFlag, 0, {}, cell(1, 0)},
        {"MoveX", Kind::SpinEdit, "", "", NoFlag, 0, {0, 50000}, cell(1, 1)},
        {"LabelY", Kind::Label, "", "Y", NoFlag, 0, {}, cell(2, 0)},
        {"MoveY", Kind::SpinEdit, "", "", NoFlag, 0, {0, 50000}, cell(2, 1)},
        {"Fil", Kind::Label, "", "", Hidden, 0, {}, cell(3, 0)},
    };
    // clang-format on
    shell::BuildControls(*this, rows, panel);
    // The limit of 50000 from the rows gives way to the picture's size. With no picture,
    // pictureSize() returns an invalid QSize of -1 by -1, which max() turns into a range of 0 to
    // 0; a picture 1000 wide allows X from 0 to 1000.
    control<QSpinBox>(*this, "MoveX")->setMaximum(std::max(0, picture.width()));
    control<QSpinBox>(*this, "MoveY")->setMaximum(std::max(0, picture.height()));
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 4, 0, 1, 2);
    connect(foot.accept, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(foot.cancel, &QAbstractButton::clicked, this, [this] { PalabraCancelarClick(); });
    // Made after the hotspot dialog's texts were applied: its own now.
    shell::TranslateForm(*this);
}

// Loads one row of the shared vertex grid and remembers it in the hidden label Fil, from which
// accept takes the row to write. A cell that is no number counts as 0, and the spin boxes clamp
// what lies outside their range.
void TPonCoordenadasPanoramaW::edit(int row)
{
    control<QSpinBox>(*this, "MoveX")->setValue(m_vertices.cell(0, row).toInt());
    control<QSpinBox>(*this, "MoveY")->setValue(m_vertices.cell(1, row).toInt());
    control<QLabel>(*this, "Fil")->setText(QString::number(row));
    runModal();
}

// Writes into the hotspot dialog's grid, not into the editor's puntos table: the moved vertex
// reaches the drawing only when the hotspot dialog is accepted too, and cancelling that one drops
// the move.
void TPonCoordenadasPanoramaW::PalabraAceptarClick()
{
    const int row = control<QLabel>(*this, "Fil")->text().toInt();
    m_vertices.setCell(0, row, QString::number(control<QSpinBox>(*this, "MoveX")->value()));
    m_vertices.setCell(1, row, QString::number(control<QSpinBox>(*this, "MoveY")->value()));
    closeForm(QDialog::Accepted);
}

// The order matters: controls are built first, then the vertices are copied, then stored values
// are loaded over the defaults, and only then are the panels shown to match. The click handlers
// are connected last, so none of them runs during the filling.
TPonMPanoramaW::TPonMPanoramaW(TMPanoramaW &editor, int number, bool isNew, int listRow)
    : shell::ModalForm(QStringLiteral("PonMPanoramaW"), editor.window())
    , m_editor(editor)
    , m_number(number)
{
    const auto [panel, grid] = activities::MakeDialogPanel(*this,
                                                           {.bannerName = QStringLiteral("Image1"),
                                                            .background = QBrush(Qt::white),
                                                            .minimumWidth = 499},
                                                           editor.window());
    const std::vector<shell::ControlRow> rows = hotspotRows();
    shell::BuildControls(*this, rows, panel);
    common::SetUpContentChooser(*this, chooserNames);
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 5, 0);
    shell::TranslateForms();
    shell::SetTextKey(control<QWidget>(*this, "_01fClic"), QStringLiteral("FacerClic"), 0);
    shell::SetTextKey(control<QWidget>(*this, "PonPunto"), QStringLiteral("TangramPuntos"));
    shell::SetTextKey(control<QWidget>(*this, "HaiEtiqueta"), QStringLiteral("EtiquetaTitulo"));
    shell::SetTextKey(control<QWidget>(*this, "Label1"), QStringLiteral("TextoEmerxente"));

    auto &vertices = *control<formkit::StringGrid>(*this, "PaPuntos");
    vertices.setFixedCols(0);
    vertices.setFixedRows(1);
    vertices.setColCount(2);
    vertices.setEditable(false);
    vertices.setColumnWidth(0, 47);
    vertices.setColumnWidth(1, 49);
    vertices.setMinimumHeight(120);
    // Mouse events of a Qt item view go to its viewport, so the filter sits there and not on the
    // grid itself.
    vertices.viewport()->installEventFilter(this);
    // The vertex dialog keeps a reference to this form's grid. As a member it is destroyed before
    // the base class frees the child widgets, so the reference does not outlive the grid.
    m_vertexDialog =
        std::make_unique<TPonCoordenadasPanoramaW>(vertices, editor.pictureSize(), editor.window());

    control<QLabel>(*this, "Zona")->setText(QString::number(number));
    control<QLabel>(*this, "Procedencia")
        ->setText(isNew ? QStringLiteral("1") : QStringLiteral("0"));
    control<QLabel>(*this, "chivataItemIndex")->setText(QStringLiteral("0"));
    const auto &points = editor.grid("puntos");
    // The first pass only counts, so the grid can be sized before it is filled: four corners give
    // five rows, the heading in row 0 and the corners in rows 1 to 4, in the order of puntos.
    int count = 0;
    for (int row = 0; row < points.rowCount(); ++row)
        if (points.cell(2, row) == QString::number(number))
            ++count;
    vertices.setRowCount(count + 1);
    vertices.clearCells();
    vertices.setCell(0, 0, QStringLiteral("X"));
    vertices.setCell(1, 0, QStringLiteral("Y"));
    int at = 1;
    for (int row = 0; row < points.rowCount(); ++row)
        if (points.cell(2, row) == QString::number(number)) {
            vertices.setCell(0, at, points.cell(0, row));
            vertices.setCell(1, at, points.cell(1, row));
            ++at;
        }
    // The marker starts on the first vertex; fillFromTables replaces this when the stored hotspot
    // has a marker.
    if (count > 0) {
        control<QSpinBox>(*this, "puntoX")->setValue(vertices.cell(0, 1).toInt());
        control<QSpinBox>(*this, "puntoY")->setValue(vertices.cell(1, 1).toInt());
    }
    if (!isNew)
        fillFromTables(listRow);

    auto *kinds = control<formkit::RadioGroup>(*this, "fClic");
    kinds->setItemIndex(std::clamp(control<QLabel>(*this, "chivataItemIndex")->text().toInt(), 0,
                                   common::ContentKindCount - 1));
    common::ShowContentPanel(*this, chooserNames);
    // Setting a check box in code does not emit clicked in Qt, so both handlers are run by hand to
    // bring visibility and enabled state in line with the loaded values.
    _01fClicClick();
    PonPuntoClick();

    connect(control<QAbstractButton>(*this, "_01fClic"), &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { _01fClicClick(); }); });
    connect(control<QAbstractButton>(*this, "PonPunto"), &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PonPuntoClick(); }); });
    connect(
        control<QAbstractButton>(*this, "Alter1Escolle2"), &QAbstractButton::clicked, this, [this] {
            formkit::guarded([this] {
                if (!shell::RunMainFileDialog(QStringLiteral("AbreImaxes")))
                    return;
                // The picture is copied and the project marked unsaved at once; cancelling the
                // dialog afterwards undoes neither, it only leaves the new path out of the tables.
                const QString chosen = shell::MainFileDialog(QStringLiteral("AbreImaxes")).fileName;
                const QString copy =
                    shell::CopyToFolderUnder(chosen, shell::PickedMediaFolder(),
                                             QStringLiteral("Pto_") + shell::FileNamePart(chosen));
                shell::MarkProjectUnsaved();
                control<QLineEdit>(*this, "PtoIma")->setText(copy);
            });
        });
    connect(control<QAbstractButton>(*this, "BorraEdi8"), &QAbstractButton::clicked, this,
            [this] { control<QLineEdit>(*this, "PtoIma")->clear(); });
    connect(foot.accept, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(foot.cancel, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraCancelarClick(); }); });
}

TPonMPanoramaW::~TPonMPanoramaW() = default;

// Fills the form for a stored hotspot: the label from the list row, settings from the datos row
// with the same number, details from the grid of its content kind. If datos has no such number,
// all but the label and its title flag stay at the defaults.
void TPonMPanoramaW::fillFromTables(int listRow)
{
    const auto &list = m_editor.grid("PanelPuntos");
    const QString number = QString::number(m_number);
    // Only an exact "0" switches the title off, so an empty cell counts as on.
    control<QCheckBox>(*this, "HaiEtiqueta")
        ->setChecked(list.cell(2, listRow) != QLatin1String("0"));
    control<QLineEdit>(*this, "EditEtiqueta")->setText(list.cell(1, listRow));
    auto &data = m_editor.grid("datos");
    int row = 0;
    while (row < data.rowCount() && data.cell(0, row) != number)
        ++row;
    if (row >= data.rowCount())
        return;
    // Colour text that cannot be read is ignored: the button keeps its colour and the rest of the
    // row is still loaded.
    try {
        control<formkit::ColorButton>(*this, "ZonaColor")
            ->setButtonColor(shell::TextToColor(data.cell(1, row)));
    } catch (const formkit::Error &) {
    }
    const int kind = data.cell(2, row).toInt();
    // A stored kind of "7" means no click action. The kind label then gets "0", so the first
    // content kind is preselected should the user turn the action on.
    const bool action = data.cell(2, row) != QLatin1String("7");
    control<QCheckBox>(*this, "_01fClic")->setChecked(action);
    control<QLabel>(*this, "chivataItemIndex")
        ->setText(action ? data.cell(2, row) : QStringLiteral("0"));
    // The range check protects the index into DetailGrids and detailFields. toInt() gives 0 for
    // text that is no number, so such a cell is read as the first kind.
    if (action && kind >= 0 && kind < common::ContentKindCount) {
        const auto &detail = m_editor.grid(panorama::DetailGrids[kind]);
        for (int r = 0; r < detail.rowCount(); ++r) {
            if (detail.cell(0, r) != number)
                continue;
            // Column 0 holds the number, so the fields follow from column 1 in the order of
            // detailFields, the same order accept writes: editMP3 is column 1 and editOgg column
            // 2.
            int column = 1;
            for (const char *field : detailFields[kind]) {
                const QString value = detail.cell(column++, r);
                // Embed code is stored with its reserved characters encoded; decoding here is the
                // counterpart of the encoding on accept.
                common::SetDialogFieldText(*this, field,
                          kind == int(common::ContentKind::Embed)
                              ? project::DecodeReservedChars(value)
                              : value);
            }
            if (kind == int(common::ContentKind::Sound))
                control<QCheckBox>(*this, "reproGrande")
                    ->setChecked(detail.cell(3, r) == QLatin1String("1"));
            break;
        }
    }
    control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(data.cell(3, row).toInt());
    control<QSpinBox>(*this, "ancho2")->setValue(data.cell(4, row).toInt());
    control<QSpinBox>(*this, "alto2")->setValue(data.cell(5, row).toInt());
    if (data.cell(6, row) == QLatin1String("1")) {
        control<QCheckBox>(*this, "PonPunto")->setChecked(true);
        // Empty coordinates are set to "0" in the editor's own table, not just in this form, so
        // the change stays even when the dialog is cancelled.
        for (int column : {7, 8})
            if (data.cell(column, row).isEmpty())
                data.setCell(column, row, QStringLiteral("0"));
        control<QSpinBox>(*this, "puntoX")->setValue(data.cell(7, row).toInt());
        control<QSpinBox>(*this, "puntoY")->setValue(data.cell(8, row).toInt());
        control<QLineEdit>(*this, "PtoIma")->setText(data.cell(9, row));
        control<QPlainTextEdit>(*this, "ToolTipText")
            ->setPlainText(
                QString(data.cell(10, row)).replace(QLatin1Char('~'), QLatin1Char('\n')));
    }
}

// With the action on, ShowContentPanel picks what to show for the selected kind. With it off, the
// panels are hidden by name, so a panel added to the chooser has to be added to this list too.
void TPonMPanoramaW::_01fClicClick()
{
    const bool on = control<QCheckBox>(*this, "_01fClic")->isChecked();
    for (const char *name : {"fClic", "DestinoIframe"})
        control<QWidget>(*this, name)->setVisible(on);
    if (on) {
        common::ShowContentPanel(*this, chooserNames);
        return;
    }
    for (const char *name : {"URLGB", "abreIma", "abreSon", "abreVideo", "abreEmbed", "abreCarpeta",
                             "AbreArquivo", "Tamano", "LabelAlt", "Alttxt1"})
        control<QWidget>(*this, name)->hide();
}

// Only greys the fields. Their values stay, and accept stores them beside a "0" flag, but
// fillFromTables skips them as long as that flag stands.
void TPonMPanoramaW::PonPuntoClick()
{
    const bool on = control<QCheckBox>(*this, "PonPunto")->isChecked();
    for (const char *name :
         {"puntoX", "puntoY", "Alter1Escolle2", "PtoIma", "BorraEdi8", "Label1", "ToolTipText"})
        control<QWidget>(*this, name)->setEnabled(on);
}

// The call is queued, so the grid handles the double click first and the modal dialog does not run
// inside the delivery of this event.
bool TPonMPanoramaW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched == control<formkit::StringGrid>(*this, "PaPuntos")->viewport())
        QMetaObject::invokeMethod(
            this, [this] { formkit::guarded([this] { PaPuntosDblClick(); }); },
            Qt::QueuedConnection);
    return shell::ModalForm::eventFilter(watched, event);
}

void TPonMPanoramaW::PaPuntosDblClick()
{
    const auto &vertices = *control<formkit::StringGrid>(*this, "PaPuntos");
    // Row 0 is the heading, and currentRow() is -1 when there is no current cell; both are turned
    // away.
    const int row = vertices.currentRow();
    if (row < 1 || vertices.cell(0, row).isEmpty())
        return;
    m_vertexDialog->edit(row);
}

// All checks run before the first table is touched, so a refusal leaves the editor unchanged and
// the form open. The label, content and tooltip checks do not stop at the first failure: refused
// collects them, and the user gets a message for each.
void TPonMPanoramaW::PalabraAceptarClick()
{
    const bool action = control<QCheckBox>(*this, "_01fClic")->isChecked();
    const QString tooltip = control<QPlainTextEdit>(*this, "ToolTipText")->toPlainText();
    bool refused = false;
    if (common::DialogFieldText(*this, "EditEtiqueta").isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        control<QWidget>(*this, "EditEtiqueta")->setFocus();
        refused = true;
    }
    if (action) {
        if (const QString missing = common::MissingContent(*this); !missing.isEmpty()) {
            formkit::dialogs().error(missing);
            refused = true;
        }
    }
    // "~" stands for a line break of the tooltip in the tables and the page.
    if (tooltip.contains(QLatin1Char('~'))) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TildeTooltip")));
        refused = true;
    }
    const QString number = QString::number(m_number);
    auto &list = m_editor.grid("PanelPuntos");
    // A hotspot already listed needs no free row, because removeHotspotRows below frees the one it
    // has.
    bool listed = false;
    for (int row = 1; row < list.rowCount(); ++row)
        listed = listed || list.cell(0, row) == number;
    // The list holds 49 hotspots: a new one beyond them is refused, the tables untouched.
    if (!refused && !listed && FirstEmptyRow(list, 0, 1) < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
        refused = true;
    }
    if (refused)
        return;

    // The old rows go first, or the hotspot would be stored twice. Its vertices are not lost, as
    // the form's grid holds them, and as many puntos rows are freed as that grid has vertices, so
    // they fit again.
    m_editor.removeHotspotRows(m_number);
    auto &points = m_editor.grid("puntos");
    const auto &vertices = *control<formkit::StringGrid>(*this, "PaPuntos");
    int next = 1;
    // Free rows are filled in vertex order, since DrawHotspots joins the vertices from row to row.
    for (int row = 0; row < points.rowCount() && next < vertices.rowCount(); ++row) {
        if (!points.cell(0, row).isEmpty())
            continue;
        points.setCell(0, row, vertices.cell(0, next));
        points.setCell(1, row, vertices.cell(1, next));
        points.setCell(2, row, number);
        ++next;
    }
    auto &data = m_editor.grid("datos");
    const int kind = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
    if (const int row = FirstEmptyRow(data, 0, 0); row >= 0) {
        // The position in this list is the column in datos, 0 to 10, and matches the 11 columns
        // given in gridSizes. A value inserted in the middle would shift the rest against
        // fillFromTables and DrawHotspots.
        const QStringList values = {
            number,
            shell::ColorToText(control<formkit::ColorButton>(*this, "ZonaColor")->buttonColor()),
            action ? QString::number(kind) : QString::number(panorama::NoAction),
            QString::number(control<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex()),
            QString::number(control<QSpinBox>(*this, "ancho2")->value()),
            QString::number(control<QSpinBox>(*this, "alto2")->value()),
            control<QCheckBox>(*this, "PonPunto")->isChecked() ? QStringLiteral("1")
                                                               : QStringLiteral("0"),
            QString::number(control<QSpinBox>(*this, "puntoX")->value()),
            QString::number(control<QSpinBox>(*this, "puntoY")->value()),
            common::DialogFieldText(*this, "PtoIma"),
            QString(tooltip).replace(QLatin1Char('\n'), QLatin1Char('~')),
        };
        for (int column = 0; column < values.size(); ++column)
            data.setCell(column, row, values[column]);
    }
    if (const int row = FirstEmptyRow(list, 0, 1); row >= 0) {
        list.setCell(0, row, number);
        list.setCell(1, row, common::DialogFieldText(*this, "EditEtiqueta"));
        list.setCell(2, row,
                     control<QCheckBox>(*this, "HaiEtiqueta")->isChecked() ? QStringLiteral("1")
                                                                           : QStringLiteral("0"));
    }
    // The details of the selected kind are stored even with the click action off; datos then says
    // there is no action, and fillFromTables does not read them back.
    if (kind >= 0 && kind < common::ContentKindCount) {
        auto &detail = m_editor.grid(panorama::DetailGrids[kind]);
        if (const int row = FirstEmptyRow(detail, 0, 0); row >= 0) {
            detail.setCell(0, row, number);
            int column = 1;
            for (const char *field : detailFields[kind]) {
                const QString value = common::DialogFieldText(*this, field);
                detail.setCell(column++, row,
                               kind == int(common::ContentKind::Embed)
                                   ? project::EncodeReservedChars(value)
                                   : value);
            }
            if (kind == int(common::ContentKind::Sound))
                detail.setCell(3, row,
                               control<QCheckBox>(*this, "reproGrande")->isChecked()
                                   ? QStringLiteral("1")
                                   : QStringLiteral("0"));
        }
    }
    // The next number lies above the listed ones and this one: with 1, 2 and 5 listed and 2 just
    // edited it is 6. The gaps 3 and 4 are not filled.
    m_editor.setNextHotspotId(std::max(m_editor.highestNumber("PanelPuntos", 0, 1), m_number) + 1);
    closeForm(QDialog::Accepted);
}

// The vertices of a new hotspot went into puntos while it was drawn, so cancel has to clear them
// and compact the table. For a stored hotspot puntos is left alone, because only accept rewrites
// its vertices.
void TPonMPanoramaW::PalabraCancelarClick()
{
    if (control<QLabel>(*this, "Procedencia")->text() == QLatin1String("1")) {
        auto &points = m_editor.grid("puntos");
        const QString number = QString::number(m_number);
        for (int row = 0; row < points.rowCount(); ++row)
            if (points.cell(2, row) == number)
                for (int column = 0; column < 3; ++column)
                    points.setCell(column, row, {});
        shell::CompactGridRows(points);
        control<QLabel>(*this, "Chivata")->setText(QStringLiteral("N"));
    }
    closeForm();
}

// A row counts as empty by this one cell alone, so callers pass a column that used rows fill: the
// number, or X in puntos. A fromRow of 1 leaves out a heading, and -1 is how callers see a full
// table.
int FirstEmptyRow(const formkit::StringGrid &grid, int column, int fromRow)
{
    for (int row = fromRow; row < grid.rowCount(); ++row)
        if (grid.cell(column, row).isEmpty())
            return row;
    return -1;
}

} // namespace pages
