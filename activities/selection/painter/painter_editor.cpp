/*
 * Builds the editor in which zones are outlined on a picture and keeps its parts in step. Three
 * grids hold the state: puntos has a row per corner (x, y, zone), datos a record per zone in the
 * row of its number, and PanelPuntos the visible list, one row lower because of its heading.
 * Clicks add corners to zone m_currentZone, a double click on the picture opens the dialog for
 * that zone, and one in the list reopens a recorded zone. DrawZones then repaints from the grids,
 * so a change has to reach them first.
 */
#include "painter_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/selection/common/selection_common.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "painter_point_dialog.h"
#include "painter_zone_dialog.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <utility>

namespace activities {

using formkit::Kind;

namespace painter {

// The order of the rows is the order of the corners, so it decides the outline. Rows with an empty
// x are skipped, and the zone is compared as text, which asks for the plain decimal form in the
// grid.
QList<QPoint> ZonePoints(const formkit::StringGrid &points, int zone)
{
    QList<QPoint> found;
    const QString name = QString::number(zone);
    for (int row = 0; row < points.rowCount(); ++row)
        if (!points.cell(0, row).isEmpty() && points.cell(2, row) == name)
            found << QPoint(points.cell(0, row).toInt(), points.cell(1, row).toInt());
    return found;
}

bool IsClickableZone(const QList<QPoint> &points)
{
    if (points.size() < 3)
        return false;
    // Twice the signed area (shoelace): zero for points on one line.
    qint64 twiceArea = 0;
    // The modulo joins the last corner to the first. For (0,0), (10,0), (10,5) the terms are 0, 50
    // and 0, twice the area of 25; for (0,0), (5,5), (10,10) they add up to 0. The sign depends on
    // the drawing direction, so the test is for non-zero and not for positive.
    for (int k = 0; k < points.size(); ++k) {
        const QPoint a = points[k];
        const QPoint b = points[(k + 1) % points.size()];
        twiceArea += qint64(a.x()) * b.y() - qint64(b.x()) * a.y();
    }
    return twiceArea != 0;
}

// Gives the numbers in record order and takes them from the cell, not the row index. A form
// without the grid yields an empty list.
QList<int> RecordedZones(const formkit::Form &form)
{
    QList<int> zones;
    if (auto *records = form.find<formkit::StringGrid>(QStringLiteral("datos")))
        for (int row = 0; row < records->rowCount(); ++row)
            if (!records->cell(ColNumber, row).isEmpty())
                zones << records->cell(ColNumber, row).toInt();
    return zones;
}

// Zone 0 is a real zone, so -1 has to stand for "none". The same -1 comes back when the form has
// no puntos grid.
int FirstUnclickableZone(const formkit::Form &form)
{
    auto *points = form.find<formkit::StringGrid>(QStringLiteral("puntos"));
    if (!points)
        return -1;
    for (const int zone : RecordedZones(form))
        if (!IsClickableZone(ZonePoints(*points, zone)))
            return zone;
    return -1;
}

bool AnyZoneSound(const formkit::Form &form)
{
    auto *records = form.find<formkit::StringGrid>(QStringLiteral("datos"));
    if (!records)
        return false;
    // A row without a zone number is no record, and a sound path in it does not count.
    for (int row = 0; row < records->rowCount(); ++row)
        if (!records->cell(ColNumber, row).isEmpty() &&
            (!records->cell(ColMp3, row).isEmpty() || !records->cell(ColOgg, row).isEmpty()))
            return true;
    return false;
}

// The result keeps red in the lowest byte, as the desktop colours do: 0xD77800 is red 0x00, green
// 0x78, blue 0xD7. Callers have to unpack it in that order, as DrawZones does.
int ZoneColourRgb(const QString &text)
{
    // The desktop theme's colours differ between machines; a page must not.
    static const QHash<int, int> fixed = {
        {shell::clMenu, 0xF0F0F0},          {shell::clWindow, 0xFFFFFF},
        {shell::clWindowText, 0x000000},    {shell::clHighlight, 0xD77800},
        {shell::clHighlightText, 0xFFFFFF}, {shell::clBtnFace, 0xF0F0F0},
        {shell::clBtnShadow, 0xA0A0A0},     {shell::clGrayText, 0x6D6D6D},
        {shell::clBtnText, 0x000000},       {shell::clBtnHighlight, 0xFFFFFF},
        {shell::clInfoText, 0x000000},      {shell::clInfoBk, 0xE1FFFF}};
    // Text that cannot be read as a colour leaves this default standing, which the table then
    // turns into 0xF0F0F0.
    int colour = shell::clBtnFace;
    try {
        colour = shell::TextToColor(text);
    } catch (const formkit::Error &) {
    }
    if (fixed.contains(colour))
        return fixed.value(colour);
    // A system colour missing from the table becomes black, since its number is an index and not a
    // colour; a real colour is cut to its 24 bits.
    return (colour & shell::SystemColorBase) ? 0x000000 : (colour & 0xFFFFFF);
}

QImage WorkingPicture(const QString &path, int maxWidth, int maxHeight)
{
    return shell::LoadFittedPicture(path, maxWidth, maxHeight);
}

} // namespace painter

using namespace painter;

namespace {

using enum shell::ControlFlag;
using shell::cell;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";

// The grids come before LGrafico: restoring LGrafico recomputes the next zone
// from the restored zone table.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"puntos", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"@zones", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 1, 2, 1, Qt::AlignTop)},
    {"PanelPuntos", Kind::StringGrid, "@zones", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"SpeedButton2", Kind::SpeedButton, "@zones", "\u2716", NoFlag, 0, {}, cell(1, 0)},
    {"PalabraBorrar", Kind::SpeedButton, "@zones", "\u21b6", NoFlag, 0, {}, cell(1, 1)},
    {"datos", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},

    {"@step1", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 0)},
    {"PanelPaso1", Kind::SpeedButton, "@step1", "1. Picture", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"anchoIma1", Kind::SpinEdit, "@step1", "", NoFlag, 600, {100, 1500}, cell(1, 1), "Ancho"},
    {"altoIma1", Kind::SpinEdit, "@step1", "", NoFlag, 400, {50, 1500}, cell(1, 3), "alto"},
    {"LGrafico", Kind::Edit, "@step1", "", ReadOnly, 0, {}, cell(2, 0, 1, 4)},
    {"TxtAlt1", Kind::Memo, "@step1", "", NoFlag, 0, {}, cell(3, 1, 1, 3), "TextoAlt"},
    {"clicPecha", Kind::Label, "@step1", "", Hidden | KeepsPlace, 0, {}, cell(4, 0, 1, 4)},

    {"GroupPun", Kind::GroupBox, "@zones", "Puntos", NoFlag, 0, {}, cell(2, 0, 1, 3)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {-99999, 99999}, cell(1, 1)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"PanelAxuda", Kind::TabSheet, "PageControl2", "Help"},
    {"FonteAxuda", Kind::Edit, "PanelAxuda", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "PanelAxuda", "", Shared, 0, {}, cell(0, 4)},
    {"fontAxu", Kind::SpinEdit, "PanelAxuda", "", NoFlag, 12, {6, 2000, 2}, cell(1, 1), "TamaLetra"},
    {"corHelp", Kind::ColorButton, "PanelAxuda", "", CaptionAsHint, 0, {}, cell(1, 2), "CorLetra"},
    {"axudaNegrilla", Kind::CheckBox, "PanelAxuda", "Bold", NoFlag, 0, {}, cell(1, 3)},
    {"PosArriba", Kind::RadioButton, "PanelAxuda", "Above", NoFlag, 0, {}, cell(2, 1)},
    {"PosAbaixo", Kind::RadioButton, "PanelAxuda", "Below", Checked, 0, {}, cell(2, 2)},
    {"borderNormal1", Kind::ComboBox, "PanelAxuda", BorderStyles, NoFlag, 4, {}, cell(3, 1), "haiBorde"},
    {"corHelp1", Kind::ColorButton, "PanelAxuda", "", CaptionAsHint, 0, {}, cell(3, 2), "MensaxeBorde"},
    {"anchoLinea1", Kind::SpinEdit, "PanelAxuda", "", CaptionAsHint, 2, {1, 30}, cell(3, 3), "AnchoBorde"},
    {"@helpCorners", Kind::Panel, "PanelAxuda", "", Nested, 0, {}, cell(4, 1, 1, 3)},
    {"esquinaRecta1", Kind::SpeedButton, "@helpCorners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva1", Kind::SpeedButton, "@helpCorners", "", Shared, 0, {}, shell::inRow()},
    {"rad", Kind::SpinEdit, "@helpCorners", "", CaptionAsHint, 5, {1, 2000, 2}, shell::inRow(1), "Redondeado"},
    {"@helpShadow", Kind::Panel, "PanelAxuda", "", Nested, 0, {}, cell(5, 1, 1, 3)},
    {"sombra01", Kind::SpeedButton, "@helpShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@helpShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@helpShadow", "", Shared, 0, {}, shell::inRow(1)},

    {"TabSheet2", Kind::TabSheet, "PageControl2", "Text"},
    {"PanelVer", Kind::CheckBox, "TabSheet2", "Words", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"FonteActividade", Kind::Edit, "TabSheet2", DefaultFont, ReadOnly, 0, {}, cell(1, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "TabSheet2", "", Shared, 0, {}, cell(1, 4)},
    {"fontIma", Kind::SpinEdit, "TabSheet2", "", NoFlag, 10, {6, 2000, 2}, cell(2, 1), "TamaLetra"},
    {"corHelp2", Kind::ColorButton, "TabSheet2", "", CaptionAsHint, 0, {}, cell(2, 2), "CorLetra"},
    {"NegritaIma", Kind::CheckBox, "TabSheet2", "Bold", NoFlag, 0, {}, cell(2, 3)},
    {"Transparencia", Kind::SpinEdit, "TabSheet2", "", NoFlag, 10, {0, 10}, cell(3, 1), "Opacidade"},
    {"@wordCorners", Kind::Panel, "TabSheet2", "", Nested, 0, {}, cell(3, 2, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "@wordCorners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@wordCorners", "", Shared, 0, {}, shell::inRow(1)},
    {"MarcaZona", Kind::CheckBox, "TabSheet2", "Outline", Checked, 0, {}, cell(4, 0, 1, 2)},
    {"anchoL2", Kind::SpinEdit, "TabSheet2", "", NoFlag, 2, {1, 30}, cell(5, 1), "AnchoBorde"},
    {"Dotted", Kind::CheckBox, "TabSheet2", "Dashed", NoFlag, 0, {}, cell(5, 2)},
    {"anchoDotted", Kind::SpinEdit, "TabSheet2", "", CaptionAsHint, 2, {1, 30}, cell(5, 3), "Ancho"},

    {"_01Sons", Kind::TabSheet, "PageControl2", "Sons"},
    {"botonSonsArquivo", Kind::Edit, "_01Sons", "", ReadOnly, 0, {}, cell(0, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "_01Sons", "\u2026", NoFlag, 0, {}, cell(0, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "_01Sons", "\u2716", NoFlag, 0, {}, cell(0, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "_01Sons", "", NoFlag, 16, {5, 50}, cell(1, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "_01Sons", "", NoFlag, 16, {5, 50}, cell(1, 1)},
    {"imageBotonSons", Kind::Image, "_01Sons", "", NoFlag, 0, {}, cell(1, 2, 1, 2)},

    {"TabOrden", Kind::TabSheet, "PageControl2", "Order"},
    {"MetodoTest", Kind::RadioGroup, "TabOrden", "Order|O|A", NoFlag, 1, {}, cell(0, 0)},
};
// clang-format on

void clearRow(formkit::StringGrid &grid, int row)
{
    // Empties the cells but keeps the row, so the rows below stay put. Records are found by row
    // number, so closing the gap is a separate step.
    for (int column = 0; column < grid.colCount(); ++column)
        grid.setCell(column, row, QString());
}

// Without heading rows or columns row 0 holds data, so the record of zone 0 can stand in row 0 of
// datos.
void setUpHiddenGrid(formkit::StringGrid *grid, int columns, int rows)
{
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
}

} // namespace

TAPaInterW::TAPaInterW(QWidget *parent)
    : formkit::Form(QStringLiteral("APaInterW"), parent)
{
    // The shared controls come first, then this editor's own, and the common setup runs once both
    // exist.
    BuildActivityControls(*this, selection::InteractivePictureControls());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    shell::ControlNamed<QTabWidget>(*this, "PageControl2")->setCurrentIndex(0);
    // The toggled signals fire on a change alone, so the enabled states that follow from the
    // initial ticks are set by hand here.
    MarcaZonaChange();
    PanelVerChange();
}

void TAPaInterW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("PaInterContent"));
    auto *contentGrid = new QGridLayout(content);
    // The lookups by name below need these controls, so this has to run before them.
    shell::BuildControls(*this, contentRows, content);
    // The maze words its "MetodoTest" for a path; here it is the order of the zones.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "MetodoTest"),
                      QStringLiteral("PaInterOrde"));

    m_points = shell::ControlNamed<formkit::StringGrid>(*this, "puntos");
    setUpHiddenGrid(m_points, 3, PointRows);
    m_records = shell::ControlNamed<formkit::StringGrid>(*this, "datos");
    setUpHiddenGrid(m_records, RecordColumns, MaxZones + 1);
    m_table = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPuntos");
    m_table->setColCount(3);
    // One heading row and one row per zone: zone z is listed in row z + 1.
    m_table->setRowCount(MaxZones + 1);
    m_table->setFixedRows(1);
    m_table->setFixedCols(0);
    // Typing into the list would part it from the records and points it mirrors.
    m_table->setEditable(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectedColor(shell::RgbToColor(204, 204, 153));
    const int widths[] = {25, 103, 196};
    for (int column = 0; column < 3; ++column)
        m_table->setColumnWidth(column, widths[column]);
    for (int row = 0; row <= MaxZones; ++row)
        m_table->setRowHeightOf(row, 14);
    m_table->setMinimumSize(340, 200);

    // The drawing surface in its scroll box: the working picture at 100 %.
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setMinimumSize(420, 320);
    m_base = add<formkit::ImageView>(QStringLiteral("Base"), Kind::Image, scroll);
    // With the view sized to its picture and aligned to the top left, mouse positions are picture
    // pixels and are stored without conversion.
    m_base->setAutoSize(true);
    m_base->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_base->setCursor(Qt::CrossCursor);
    // Tracking delivers moves with no button held, which keeps m_lastMouse current between clicks.
    m_base->setMouseTracking(true);
    m_base->installEventFilter(this);
    m_base->hide();
    // The scroll area takes ownership of the view here.
    scroll->setWidget(m_base);
    contentGrid->addWidget(scroll, 1, 0, Qt::AlignTop);
    contentGrid->setColumnStretch(0, 1);

    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PanelPaso1"),
                      QStringLiteral("PanelPaso1"));
    // Radio buttons take their wording by key; the help box's corner pair
    // shows the same pictures as the words' pair.
    for (const char *name : {"PosArriba", "PosAbaixo"})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, name), QString::fromLatin1(name));
    // The icons are copied from the words' pair, so that pair has to carry its pictures by now.
    for (const auto &[own, main] :
         {std::pair{"esquinaRecta1", "esquinaRecta"}, std::pair{"esquinaCurva1", "esquinaCurva"}}) {
        auto *button = shell::ControlNamed<QAbstractButton>(*this, own);
        button->setText(QString());
        button->setIcon(shell::ControlNamed<QAbstractButton>(*this, main)->icon());
        shell::SetHintKey(button, QString::fromLatin1(main));
    }
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "SpeedButton2"),
                      QStringLiteral("EliminarC1"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "botonSonsArquivo"),
                      QStringLiteral("BotonSonsImaxe"));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "PanelPaso1"),
            &TAPaInterW::PanelPaso1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton2"),
            &TAPaInterW::SpeedButton2Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TAPaInterW::PalabraBorrarClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Alter1Escolle"),
            &TAPaInterW::Alter1EscolleClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar4"),
            &TAPaInterW::PalabraBorrar4Click);
    // The handlers from here on run inside formkit::guarded, because an exception must not travel
    // through Qt's signal delivery.
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPuntosDblClick(); }); });
    // This fires for a text set by code too, so filling LGrafico recomputes the next zone from
    // whatever the list holds at that moment.
    connect(shell::ControlNamed<QLineEdit>(*this, "LGrafico"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { LGraficoChange(); }); });
    connect(shell::ControlNamed<QCheckBox>(*this, "MarcaZona"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { MarcaZonaChange(); }); });
    connect(shell::ControlNamed<QCheckBox>(*this, "PanelVer"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { PanelVerChange(); }); });
}

void TAPaInterW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns; the editor is not set up again for those.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAPaInterW::FormShow()
{
    ShowActivityEditor(*this, selection::InteractivePictureControls());
    shell::SetHeadingKey(*m_table, 1, QStringLiteral("PanelPuntos"));
    shell::SetHeadingKey(*m_table, 2, QStringLiteral("PanelAxuda"));
    auto *pages = shell::ControlNamed<QTabWidget>(*this, "PageControl2");
    // The page is found by its widget, so the captions stay right if the tabs change places.
    auto caption = [pages](QWidget *tab, const QString &text) {
        pages->setTabText(pages->indexOf(tab), text);
    };
    // The text holds several parts split by "#"; the caption is what stands before the first one,
    // as "A" in "A#B#C".
    caption(shell::ControlNamed<QWidget>(*this, "TabOrden"),
            shell::UiText(QStringLiteral("PaInterOrde")).section(QLatin1Char('#'), 0, 0));
    caption(shell::ControlNamed<QWidget>(*this, "TabSheet2"),
            shell::UiText(QStringLiteral("PanelPuntos")));
    ShowSoundsTab();
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
    MarcaZonaChange();
    PanelVerChange();
}

// The tab is shown while at least one recorded zone has a sound. The handlers here that clear or
// shift records call this afterwards, or the tab would reflect records that are gone.
void TAPaInterW::ShowSoundsTab()
{
    auto *pages = shell::ControlNamed<QTabWidget>(*this, "PageControl2");
    pages->setTabVisible(pages->indexOf(shell::ControlNamed<QWidget>(*this, "_01Sons")),
                         AnyZoneSound(*this));
}

void TAPaInterW::MarcaZonaChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "MarcaZona")->isChecked();
    // The fields are disabled, not reset, so ticking the box again brings the earlier settings
    // back.
    for (const char *name : {"anchoL2", "Dotted", "anchoDotted"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TAPaInterW::PanelVerChange()
{
    const bool on = shell::ControlNamed<QCheckBox>(*this, "PanelVer")->isChecked();
    for (const char *name : {"FonteActividade", "SpeedButton22", "fontIma", "corHelp2",
                             "NegritaIma", "Transparencia", "esquinaRecta", "esquinaCurva"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TAPaInterW::takePicture(const QString &path)
{
    // The picture is fitted to the sizes set at this moment. Corners are stored in pixels of this
    // fitted picture, so they belong to the sizes it was loaded with.
    m_working = WorkingPicture(path, shell::ControlNamed<QSpinBox>(*this, "anchoIma1")->value(),
                               shell::ControlNamed<QSpinBox>(*this, "altoIma1")->value())
                    .convertToFormat(QImage::Format_RGB32);
    m_base->show();
    DrawZones();
    // Set last, so a picture that throws while loading does not count as loaded.
    m_pictureLoaded = true;
}

// Loads the picture the form already names and keeps the zones, unlike PanelPaso1Click, which
// starts over.
void TAPaInterW::LoadBaseImage()
{
    const QString path = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    if (path.isEmpty())
        return;
    takePicture(path);
}

void TAPaInterW::PanelPaso1Click()
{
    // Replacing a picture throws away its zones, so it is asked first. If the question has no
    // text, nothing is replaced.
    if (m_pictureLoaded) {
        const QString question = shell::UiText(QStringLiteral("MPa1"));
        if (question.isEmpty() || !formkit::dialogs().confirmDiscarding(question))
            return;
    }
    m_base->show();
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    // Read first: a picture that cannot be read leaves everything as it was.
    shell::LoadPicture(chosen);
    // A picture of the same name from elsewhere gets a copy of its own.
    const QString copy = shell::CopyToPickedMedia(chosen);
    // Cleared before LGrafico changes, because LGraficoChange reads the list to find the next
    // zone. The list is emptied from row 1 on, to keep its heading.
    m_points->clearCells();
    m_records->clearCells();
    for (int row = 1; row <= MaxZones; ++row)
        clearRow(*m_table, row);
    shell::ControlNamed<QLineEdit>(*this, "LGrafico")->setText(copy);
    // setText sends no signal when the text stays the same, so the reset cannot be left to
    // LGraficoChange.
    m_currentZone = -1;
    takePicture(copy);
    ShowSoundsTab();
}

void TAPaInterW::LGraficoChange()
{
    // One more than the highest listed zone: with 0, 1 and 2 in the list the next is 3. An empty
    // list leaves -1, which means no zone has been started; BaseClick turns it into 0.
    m_currentZone = -1;
    for (int row = 1; row < m_table->rowCount(); ++row)
        if (!m_table->cell(0, row).isEmpty())
            m_currentZone = std::max(m_currentZone, m_table->cell(0, row).toInt());
    if (m_currentZone >= 0)
        ++m_currentZone;
}

bool TAPaInterW::insidePicture(QPoint at) const
{
    // Measured against the picture, not the view, with the far edges excluded: a width of 600
    // takes x from 0 to 599.
    return !m_working.isNull() && at.x() >= 0 && at.y() >= 0 && at.x() < m_working.width() &&
           at.y() < m_working.height();
}

// BaseClick and BaseDblClick take no position of their own and read the one kept here, so this has
// to run before either of them.
void TAPaInterW::BaseMouseMove(int x, int y)
{
    m_lastMouse = QPoint(x, y);
}

void TAPaInterW::BaseClick()
{
    if (!insidePicture(m_lastMouse))
        return;
    // Looks for the first empty row, which is the end of the list as long as the points have no
    // gaps; the handlers that delete points see to that.
    int row = 0;
    while (row < PointRows && !m_points->cell(0, row).isEmpty())
        ++row;
    // The grids hold 200 points and 24 zones: a point beyond either is refused.
    if (row == PointRows) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MMaxPuntos")));
        return;
    }
    if (m_currentZone >= MaxZones) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MMaxZonas")));
        return;
    }
    // The first corner opens the zone and shows the hint label. This comes after both limits, so a
    // refused point changes nothing.
    if (!m_zoneOpen) {
        m_zoneOpen = true;
        shell::ControlNamed<QWidget>(*this, "clicPecha")->show();
    }
    if (m_currentZone < 0)
        m_currentZone = 0;
    // The x cell doubles as the sign that a row is used, so it must never be left empty for a real
    // point.
    m_points->setCell(0, row, QString::number(m_lastMouse.x()));
    m_points->setCell(1, row, QString::number(m_lastMouse.y()));
    m_points->setCell(2, row, QString::number(m_currentZone));
    DrawZones();
}

void TAPaInterW::runZoneDialog(int zone, bool isNew)
{
    TPonPaInterW dialog(*this, window());
    dialog.setPictureSize(m_working.width(), m_working.height());
    const QList<QPoint> points = ZonePoints(*m_points, zone);
    // Taken from the points, not the records, so it also covers a zone that has corners but no
    // record yet.
    int highest = 0;
    for (int row = 0; row < m_points->rowCount(); ++row)
        if (!m_points->cell(0, row).isEmpty())
            highest = std::max(highest, m_points->cell(2, row).toInt());
    formkit::StringGrid &grid = *dialog.PaPuntos();
    grid.setRowCount(int(points.size()) + 1);
    grid.clearCells();
    grid.setCell(0, 0, QStringLiteral("X"));
    grid.setCell(1, 0, QStringLiteral("Y"));
    for (int k = 0; k < points.size(); ++k) {
        grid.setCell(0, k + 1, QString::number(points[k].x()));
        grid.setCell(1, k + 1, QString::number(points[k].y()));
    }
    QComboBox *groups = dialog.ComboAgrupa();
    groups->clear();
    dialog.Zona()->setText(QString::number(zone));
    if (isNew) {
        dialog.Edit1()->clear();
        dialog.Edit2()->clear();
        dialog.MensaErro()->clear();
        dialog.ZonaColor()->setButtonColor(shell::clBtnFace);
        // The word's position is proposed at the zone's first corner.
        if (!points.isEmpty()) {
            dialog.MoveX()->setValue(points.first().x());
            dialog.MoveY()->setValue(points.first().y());
        }
        // "X" stands for no group. After it come the zones that head their own group: with groups
        // 0, 0, 2 for the zones 0, 1, 2 the list offers 0 and 2. Offering no members keeps groups
        // one level deep.
        groups->addItem(QStringLiteral("X"));
        for (int other = 0; other <= highest; ++other)
            if (other != m_currentZone && !m_records->cell(ColNumber, other).isEmpty() &&
                m_records->cell(ColGroup, other) == m_records->cell(ColNumber, other))
                groups->addItem(QString::number(other));
        // Tells the dialog which case it serves: "1" for a new zone, "2" in the other branch for a
        // recorded one.
        dialog.Procedencia()->setText(QStringLiteral("1"));
    } else {
        dialog.Zona()->setText(m_records->cell(ColNumber, zone));
        try {
            dialog.ZonaColor()->setButtonColor(
                shell::TextToColor(m_records->cell(ColColour, zone)));
        } catch (const formkit::Error &) {
            dialog.ZonaColor()->setButtonColor(shell::clBtnFace);
        }
        dialog.enunciadoMP3()->setText(m_records->cell(ColMp3, zone));
        dialog.enunciadoOgg()->setText(m_records->cell(ColOgg, zone));
        dialog.Edit1()->setText(m_records->cell(ColWord, zone));
        dialog.Edit2()->setText(m_records->cell(ColHelp, zone));
        dialog.MoveX()->setValue(m_records->cell(ColWordX, zone).toInt());
        dialog.MoveY()->setValue(m_records->cell(ColWordY, zone).toInt());
        dialog.MensaErro()->setText(m_records->cell(ColWrong, zone));
        // A member shows its head's sounds, help and message; the group of
        // an existing zone is not changed here.
        const QString head = m_records->cell(ColGroup, zone);
        // A group other than the zone's own number makes it a member. The head's number is also
        // its record row, so the shared values are read from there, and their fields are locked
        // against changes made through a member.
        if (head != m_records->cell(ColNumber, zone)) {
            const int g = head.toInt();
            dialog.enunciadoMP3()->setText(m_records->cell(ColMp3, g));
            dialog.enunciadoOgg()->setText(m_records->cell(ColOgg, g));
            dialog.Edit2()->setText(m_records->cell(ColHelp, g));
            dialog.MensaErro()->setText(m_records->cell(ColWrong, g));
            groups->addItem(head);
            groups->setCurrentIndex(0);
            dialog.setGroupFieldsEnabled(false);
        }
        dialog.Procedencia()->setText(QStringLiteral("2"));
    }
    // Leaves the box without a choice unless a member is shown, whose head was added and selected
    // above.
    if (isNew || groups->count() == 0 || groups->currentText() == QLatin1String("X"))
        groups->setCurrentIndex(-1);
    // With zone 0 alone there is nothing to group with; from zone 1 on there can be.
    const bool canGroup = highest > 0;
    dialog.ComboAgrupa()->setEnabled(canGroup);
    dialog.find<QWidget>(QStringLiteral("Agrupar"))->setEnabled(canGroup);
    dialog.runModal();
    // Has to be read after the dialog has closed. Without the "S" the number stays, and further
    // clicks add corners to the same zone.
    if (isNew && dialog.Chivata()->text() == QLatin1String("S"))
        ++m_currentZone;
}

// With no zone started there is nothing to record, so the double click is ignored. The closed
// state is set before the dialog runs, so the next click on the picture shows the hint again.
void TAPaInterW::BaseDblClick()
{
    if (insidePicture(m_lastMouse) && m_currentZone >= 0) {
        m_zoneOpen = false;
        shell::ControlNamed<QWidget>(*this, "clicPecha")->hide();
        runZoneDialog(m_currentZone, true);
        DrawZones();
    }
}

void TAPaInterW::PanelPuntosDblClick()
{
    const int row = m_table->currentRow();
    // Row 0 is the heading, and rows without a number have no zone behind them. The record of the
    // chosen zone stands one row higher than its line in the list, hence row - 1 below.
    if (row < 1 || m_table->cell(0, row).isEmpty())
        return;
    m_zoneOpen = false;
    runZoneDialog(row - 1, false);
    DrawZones();
}

void TAPaInterW::PalabraBorrarClick()
{
    // The last filled row is the newest corner. The value is 0 both for a single point and for
    // none, and either way the drawing ends up empty.
    int last = 0;
    for (int row = 0; row < PointRows; ++row)
        if (!m_points->cell(0, row).isEmpty())
            last = row;
    clearRow(*m_points, last);
    if (last == 0) {
        m_records->clearCells();
        for (int row = 1; row <= MaxZones; ++row)
            clearRow(*m_table, row);
        m_currentZone = 0;
    } else {
        // Drawing goes back to the zone of the corner that is now last. If zone 1 loses its single
        // corner after three of zone 0, zone becomes 0: records from row 1 and list rows from 2
        // are cleared, and new clicks extend zone 0. The record of zone 0 itself stays.
        const int zone = m_points->cell(2, last - 1).toInt();
        for (int row = zone + 1; row < m_records->rowCount(); ++row)
            clearRow(*m_records, row);
        for (int row = zone + 2; row < m_table->rowCount(); ++row)
            clearRow(*m_table, row);
        m_currentZone = zone;
    }
    ShowSoundsTab();
    DrawZones();
}

void TAPaInterW::SpeedButton2Click()
{
    const int r = m_table->currentRow();
    if (r < 1 || m_table->cell(0, r).isEmpty())
        return;
    const QString k = m_table->cell(0, r);
    // A zone that heads a group with other members cannot go, because their group would name a
    // zone that no longer exists.
    for (int row = 0; row < m_records->rowCount(); ++row)
        if (m_records->cell(ColNumber, row) != k && m_records->cell(ColGroup, row) == k) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("MEnlace")));
            return;
        }
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("BorrarZona")) +
                                              QLatin1Char(' ') + k + QLatin1Char('?')))
        return;
    for (int row = 0; row < PointRows; ++row)
        if (!m_points->cell(0, row).isEmpty() && m_points->cell(2, row) == k)
            clearRow(*m_points, row);
    clearRow(*m_table, r);
    clearRow(*m_records, k.toInt());
    // List row r is record row r - 1, so i = r is the first record after the deleted one. Deleting
    // zone 1 of 0 to 3 turns 2 into 1 and then 3 into 2. The order has to rise: lowering 3 first
    // would mix its points with those of 2. Groups, points, records and list are all lowered in
    // the same pass.
    for (int i = r; i < m_records->rowCount() && !m_records->cell(ColNumber, i).isEmpty(); ++i) {
        const QString n = m_records->cell(ColNumber, i);
        const QString lower = QString::number(n.toInt() - 1);
        for (int row = 0; row < m_records->rowCount(); ++row)
            if (m_records->cell(ColGroup, row) == n)
                m_records->setCell(ColGroup, row, lower);
        for (int row = 0; row < PointRows; ++row)
            if (!m_points->cell(0, row).isEmpty() && m_points->cell(2, row) == n)
                m_points->setCell(2, row, lower);
        m_records->setCell(ColNumber, i, lower);
        m_table->setCell(0, i + 1, QString::number(m_table->cell(0, i + 1).toInt() - 1));
    }
    // Runs after the renumbering, which relies on the old row positions. Closing the gaps puts
    // each record back in the row of its number and lets BaseClick find the end of the points
    // again.
    shell::CompactGridRows(*m_points);
    shell::CompactGridRows(*m_records);
    // The table's heading row stays where it is.
    shell::CompactGridFromColumn(*m_table, 0);
    // One zone fewer, but not below -1, the value for no zone started.
    m_currentZone = std::max(-1, m_currentZone - 1);
    ShowSoundsTab();
    DrawZones();
}

void TAPaInterW::DrawZones()
{
    if (m_working.isNull())
        return;
    // A fresh surface each time: m_working is never painted on, so removed corners and words
    // disappear with the next call.
    QImage surface(m_working.size(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.drawImage(0, 0, m_working);
    const bool bold = shell::ControlNamed<QCheckBox>(*this, "NegritaIma")->isChecked();
    const int size = shell::ControlNamed<QSpinBox>(*this, "fontIma")->value();
    QFont font = painter.font();
    font.setBold(bold);
    font.setPixelSize(std::max(1, size));
    painter.setFont(font);
    const QColor blue(0, 0, 255);
    // The row of the first corner of the outline being drawn, to which its last corner is joined.
    int start = 0;
    // Stops one row early because each step also reads the row after it.
    for (int i = 0; i < PointRows - 1; ++i) {
        if (m_points->cell(0, i).isEmpty())
            continue;
        const QPoint p(m_points->cell(0, i).toInt(), m_points->cell(1, i).toInt());
        const QString zone = m_points->cell(2, i);
        QColor colour = blue;
        bool recorded = false;
        const int z = zone.toInt();
        // The empty text is tested first, since it would convert to 0 and be taken for zone 0.
        if (!zone.isEmpty() && !m_records->cell(ColNumber, z).isEmpty()) {
            recorded = true;
            // Red sits in the lowest byte, so the value is taken apart from the bottom up instead
            // of being passed to QColor whole.
            const int rgb = ZoneColourRgb(m_records->cell(ColColour, z));
            colour = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
            painter.setPen(colour);
            // The word's top-left corner one letter height above its point.
            const QPoint word(m_records->cell(ColWordX, z).toInt(),
                              m_records->cell(ColWordY, z).toInt() - size);
            painter.drawText(QRect(word, QSize(1000, 2 * std::max(1, size))),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             m_records->cell(ColWord, z));
        }
        painter.setPen(colour);
        const QPoint next(m_points->cell(0, i + 1).toInt(), m_points->cell(1, i + 1).toInt());
        // The same zone in the next row means a side of the outline. Otherwise the outline is
        // closed: with zone 0 in rows 0 to 2, row 2 is joined back to row 0 and start moves to 3.
        // A zone still being drawn is closed in the same way, so its present shape can be seen.
        if (!m_points->cell(0, i + 1).isEmpty() && m_points->cell(2, i + 1) == zone) {
            painter.drawLine(p, next);
        } else {
            if (zone == m_points->cell(2, start))
                painter.drawLine(
                    p, QPoint(m_points->cell(0, start).toInt(), m_points->cell(1, start).toInt()));
            start = i + 1;
        }
        // Corners of a zone without a record get a blue square of 6 pixels, which sets it apart
        // from the recorded ones.
        if (!recorded)
            painter.fillRect(QRect(p.x() - 3, p.y() - 3, 6, 6), blue);
    }
    // The painter has to finish before the surface it paints on is handed over.
    painter.end();
    m_base->setImage(surface);
}

void TAPaInterW::Alter1EscolleClick()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    // The form keeps the path of the copy, so moving or deleting the chosen file later does not
    // affect the project.
    find<QLineEdit>(QStringLiteral("botonSonsArquivo"))->setText(shell::CopyToPickedMedia(chosen));
    ShowSoundButtonIcon(*this);
}

void TAPaInterW::PalabraBorrar4Click()
{
    find<QLineEdit>(QStringLiteral("botonSonsArquivo"))->clear();
    // Called after clearing as well, so that the icon follows the now empty path.
    ShowSoundButtonIcon(*this);
}

bool TAPaInterW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_base) {
        // Asked for each event on the picture, before the switch, so that the tracker sees presses
        // and double clicks as well as the releases it judges.
        const bool click = m_clicks.endsClick(*event);
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            BaseMouseMove(at.x(), at.y());
            // Presses are consumed, while moves are passed on after their position has been noted.
            // A press updates the position too, so a click uses the place where the button went
            // down.
            return event->type() == QEvent::MouseButtonPress;
        }
        case QEvent::MouseButtonRelease:
            // A release that ends no click adds no corner, but it is consumed all the same.
            if (click)
                formkit::guarded([this] { BaseClick(); });
            return true;
        case QEvent::MouseButtonDblClick:
            formkit::guarded([this] { BaseDblClick(); });
            return true;
        default:
            break;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

} // namespace activities
