/*
 * Lets the user load a picture, draw polygon zones on it and keep a list of them. The zones are
 * held as text in string grids tied together by the hotspot's number, and DrawHotspots repaints
 * the whole surface from these grids after a change. Clicks reach the surface through eventFilter
 * and add vertices under m_nextHotspotId; a double click ends the zone and opens the hotspot
 * dialog, which writes or removes its rows. A picture must be loaded first, as clicks outside it
 * are ignored. Coordinates are pixels of the picture as shown, not of its file.
 */
#include "panorama_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "panorama_dialogs.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace pages {

namespace {

using shell::ControlNamed;
using formkit::Kind;
using enum shell::ControlFlag;

constexpr int White = 0xFFFFFF;
constexpr int Grey = 0xAEAEAE;
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
constexpr const char *Borders = "dashed|dotted|double|groove|none|ridge|solid";
// Positions in the lists above, counted from 0: center is entry 1 of Positions, repeat entry 2 of
// Repeats, solid entry 6 of Borders. Adding or moving an entry means checking these too.
constexpr int Center = 1, Repeat = 2, Solid = 6;
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupImaxe", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Imagen"},
    {"PanelPaso1", Kind::SpeedButton, "GroupImaxe", "1.- Imaxe"},
    {"LGrafico", Kind::Edit, "GroupImaxe", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"anchoMax", Kind::SpinEdit, "GroupImaxe", "", NoFlag, 1000, {200, 10000, 10}, {}, "Ancho"},
    {"altoMax", Kind::SpinEdit, "GroupImaxe", "", NoFlag, 400, {200, 10000, 10}, {}, "alto"},
    {"Imaxen", Kind::Image, "Contido", "", Hidden | Free},
    {"ScrollBox1", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Imagen"},
    {"Base", Kind::Image, "ScrollBox1", ""},
    {"clicPecha", Kind::Label, "ScrollBox1", "Dobre clic para pechar", Hidden | KeepsPlace},
    {"GroupPuntos", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Etiqueta"},
    {"PanelPuntos", Kind::StringGrid, "GroupPuntos", ""},
    {"PalabraBorrar", Kind::SpeedButton, "GroupPuntos", "Borrar"},
    {"puntos", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"datos", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"url", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"imaxe", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"son", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"video", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"embed", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"carpeta", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"arquivo", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"PageControl2", Kind::Other, "Contido", ""},
    {"In01", Kind::TabSheet, "PageControl2", "Inicio"},
    {"visibleAncho", Kind::SpinEdit, "In01", "", NoFlag, 600, {100, 5000, 10}},
    {"labelAncho", Kind::Label, "In01", "Ancho", CaptionOfPrevious},
    {"visibleAlto", Kind::SpinEdit, "In01", "", NoFlag, 400, {100, 5000, 10}},
    {"labelAlto", Kind::Label, "In01", "alto", CaptionOfPrevious},
    {"fondoPrincipal1", Kind::Edit, "In01", "", ReadOnly, 0, {}, {}, "Fondo"},
    {"SpeedButton4", Kind::SpeedButton, "In01", "\u2026"},
    {"borraFondoPrincipal1", Kind::SpeedButton, "In01", "\u2716"},
    {"backPositionFora1", Kind::ComboBox, "In01", Positions, NoFlag, Center},
    {"backRepeatFora1", Kind::ComboBox, "In01", Repeats, NoFlag, Repeat},
    {"cFondo1", Kind::ColorButton, "In01", "", NoFlag, White, {}, {}, "Fondo"},
    {"cSele1", Kind::ColorButton, "In01", "", Hidden, 0},
    {"Ima_degradadoNon1", Kind::SpeedButton, "In01", "\u25a0"},
    {"Ima_degradadoLineal1", Kind::SpeedButton, "In01", "\u25a4", Flat},
    {"Ima_degradadoRadial1", Kind::SpeedButton, "In01", "\u25c9", Flat},
    {"esquinaRecta", Kind::SpeedButton, "In01", "\u25a1", Flat},
    {"esquinaCurva", Kind::SpeedButton, "In01", "\u25a2"},
    {"anchoZoomer", Kind::SpinEdit, "In01", "", NoFlag, 0, {0, 30}},
    {"borderZoomer", Kind::ComboBox, "In01", Borders, NoFlag, Solid},
    {"corZoomer", Kind::ColorButton, "In01", "", NoFlag, 0},
    {"GMesmaVenta", Kind::TabSheet, "PageControl2", "Iframe"},
    {"fondoVenta", Kind::Edit, "GMesmaVenta", "", ReadOnly, 0, {}, {}, "Fondo"},
    {"SpeedButton3", Kind::SpeedButton, "GMesmaVenta", "\u2026"},
    {"borraFondoPrincipal", Kind::SpeedButton, "GMesmaVenta", "\u2716"},
    {"backPositionFora", Kind::ComboBox, "GMesmaVenta", Positions, NoFlag, Center},
    {"backRepeatFora", Kind::ComboBox, "GMesmaVenta", Repeats, NoFlag, Repeat},
    {"cFondo", Kind::ColorButton, "GMesmaVenta", "", NoFlag, White, {}, {}, "Fondo"},
    {"cSele", Kind::ColorButton, "GMesmaVenta", "", Hidden, 0},
    {"Ima_degradadoNon", Kind::SpeedButton, "GMesmaVenta", "\u25a0"},
    {"Ima_degradadoLineal", Kind::SpeedButton, "GMesmaVenta", "\u25a4", Flat},
    {"Ima_degradadoRadial", Kind::SpeedButton, "GMesmaVenta", "\u25c9", Flat},
    {"modalFont", Kind::Edit, "GMesmaVenta", DefaultFont, ReadOnly, 0, {}, {}, "BFonte"},
    {"SpeedButton24", Kind::SpeedButton, "GMesmaVenta", "\u2026"},
    {"modalBack1", Kind::ColorButton, "GMesmaVenta", "", NoFlag, White},
    {"modalBack2", Kind::ColorButton, "GMesmaVenta", "", NoFlag, Grey},
    {"modalFontColor", Kind::ColorButton, "GMesmaVenta", "", NoFlag, 0},
    {"modalSombra", Kind::CheckBox, "GMesmaVenta", "Sombra", Checked},
    {"borderSele", Kind::ComboBox, "GMesmaVenta", Borders, NoFlag, Solid},
    {"anchoLinea", Kind::SpinEdit, "GMesmaVenta", "", NoFlag, 1, {0, 30}},
    {"colorBorde", Kind::ColorButton, "GMesmaVenta", "", NoFlag, 0},
    {"modalSombra1", Kind::CheckBox, "GMesmaVenta", "Sombra", Checked},
    {"esquinaRecta3", Kind::SpeedButton, "GMesmaVenta", "\u25a1", Disabled},
    {"esquinaRecta4", Kind::SpeedButton, "GMesmaVenta", "\u25a2", Disabled},
    {"TabSheet3", Kind::TabSheet, "PageControl2", "\u29bf"},
    {"RadioPunto", Kind::SpinEdit, "TabSheet3", "", NoFlag, 5, {0, 500, 2}, {}, "Radio"},
    {"TamaImaxes", Kind::GroupBox, "TabSheet3", "Tama\u00f1o"},
    {"anchoPunto", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 50, {5, 10000, 5}, {}, "Ancho"},
    {"altoPunto", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 50, {5, 10000, 5}, {}, "alto"},
    {"botonMostra", Kind::ColorButton, "TabSheet3", "", NoFlag, 0},
    {"SeleccionMostra", Kind::ColorButton, "TabSheet3", "", NoFlag, 0},
    {"GroupBox1", Kind::GroupBox, "TabSheet3", "Fondo"},
    {"cFondo2", Kind::ColorButton, "GroupBox1", "", NoFlag, White},
    {"cSele2", Kind::ColorButton, "GroupBox1", "", Hidden, 0},
    {"Ima_degradadoNon2", Kind::SpeedButton, "GroupBox1", "\u25a0"},
    {"Ima_degradadoLineal2", Kind::SpeedButton, "GroupBox1", "\u25a4", Flat},
    {"Ima_degradadoRadial2", Kind::SpeedButton, "GroupBox1", "\u25c9", Flat},
    {"anchoLinea1", Kind::SpinEdit, "TabSheet3", "", NoFlag, 1, {0, 10}},
    {"borderSele1", Kind::ComboBox, "TabSheet3", Borders, NoFlag, Solid},
    {"colorBorde1", Kind::ColorButton, "TabSheet3", "", NoFlag, 0},
    {"modalFont1", Kind::Edit, "TabSheet3", DefaultFont, ReadOnly, 0, {}, {}, "BFonte"},
    {"SpeedButton25", Kind::SpeedButton, "TabSheet3", "\u2026"},
    {"modalFontColor1", Kind::ColorButton, "TabSheet3", "", NoFlag, 0},
    {"CheckBox1", Kind::CheckBox, "TabSheet3", "B"},
    {"tamaFonteAutor1", Kind::SpinEdit, "TabSheet3", "", NoFlag, 10, {4, 2000}},
    {"rad", Kind::SpinEdit, "TabSheet3", "", NoFlag, 20, {1, 200, 2}, {}, "Radio"},
    {"anchotooltip", Kind::SpinEdit, "TabSheet3", "", NoFlag, 300, {10, 2000, 5}, {}, "Ancho"},
    {"sombraToolTip", Kind::CheckBox, "TabSheet3", "Sombra", Checked},
    {"esquinaCurva1", Kind::SpeedButton, "TabSheet3", "\u25a2"},
    {"esquinaRecta5", Kind::SpeedButton, "TabSheet3", "\u25a1", Disabled},
    {"TabSheet1", Kind::TabSheet, "PageControl2", "Alt"},
    {"TxtAlt", Kind::Memo, "TabSheet1", "", NoFlag, 0, {}, {}, "EncruAltImaxe"},
};
// clang-format on

struct GridSize
{
    const char *name;
    // The first fixedRows rows are headings: they stay when a new picture empties the tables.
    int columns, rows, fixedRows;
};
// The constructor sizes the hotspot tables from this list and PanelPaso1Click empties them by it,
// so a table left out would keep rows of the former picture. The column counts have to fit what
// the hotspot dialog writes, for example 11 values into datos.
constexpr GridSize gridSizes[] = {
    {"puntos", 3, panorama::VertexRows, 0},   {"PanelPuntos", 3, panorama::HotspotRows, 1},
    {"datos", 11, panorama::HotspotRows, 0},  {"url", 2, panorama::HotspotRows, 0},
    {"imaxe", 3, panorama::HotspotRows, 0},   {"son", 4, panorama::HotspotRows, 0},
    {"video", 3, panorama::HotspotRows, 0},   {"embed", 2, panorama::HotspotRows, 0},
    {"carpeta", 2, panorama::HotspotRows, 0}, {"arquivo", 2, panorama::HotspotRows, 0},
};

// Makes one speed button of a choice the selected one (not flat) and the
// others flat; a gradient choice shows its second colour only for a gradient.
void select(formkit::Form &form, const char *chosen, std::initializer_list<const char *> others,
            const char *secondColour = nullptr, bool showSecond = false)
{
    // The flat state itself records the choice, and isFlat reads it back. The casts are not
    // checked, so the names must be those of speed buttons.
    qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, chosen))->setFlat(false);
    for (const char *other : others)
        qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, other))->setFlat(true);
    if (secondColour)
        ControlNamed<QWidget>(form, secondColour)->setVisible(showSecond);
}

bool isFlat(const formkit::Form &form, const char *name)
{
    return qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, name))->isFlat();
}

// Copies an image chosen with AbreVarios into the picked media folder under prefix + its
// safe name, or a free name of its own when another file holds that one.
void pickBackground(formkit::Form &form, const char *field, const QString &prefix)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
    // The field gets the path of the copy and not of the chosen file, so the page does not depend
    // on where the user picked it.
    const QString copy = shell::CopyToFolderUnder(chosen, shell::PickedMediaFolder(),
                                                  prefix + shell::FileNamePart(chosen));
    shell::MarkProjectUnsaved();
    ControlNamed<QLineEdit>(form, field)->setText(copy);
}

// Whether a pupil could point inside the zone: two distinct corners and a third off their line.
bool EnclosesSurface(const QList<QPoint> &corners)
{
    if (corners.isEmpty())
        return false;
    const QPoint first = corners.first();
    const auto second =
        std::find_if(corners.begin(), corners.end(), [&](QPoint p) { return p != first; });
    if (second == corners.end())
        return false;
    // The cross product of two sides from the first corner is 0 when the points lie on one line.
    // For (0,0), (10,0), (20,0) both products are 0 and the zone has no surface; with (10,5) as
    // third corner 10 * 5 differs from 0 * 10. The 64-bit factors keep large coordinates from
    // overflowing.
    const QPoint side = *second - first;
    return std::any_of(corners.begin(), corners.end(), [&](QPoint p) {
        const QPoint other = p - first;
        return qint64(side.x()) * other.y() != qint64(side.y()) * other.x();
    });
}

} // namespace

TMPanoramaW::TMPanoramaW(QWidget *parent)
    : formkit::Form(QStringLiteral("MPanoramaW"), parent)
{
    common::BuildFrame(*this, common::TraitsOf("MPANORAMA"), contentRows);
    for (const GridSize &size : gridSizes) {
        auto &table = grid(size.name);
        table.setFixedCols(0);
        table.setFixedRows(size.fixedRows);
        table.setColCount(size.columns);
        table.setRowCount(size.rows);
        table.setEditable(false);
    }
    auto &list = grid("PanelPuntos");
    list.setColumnWidth(0, 25);
    list.setColumnWidth(1, 264);
    // Column 2 holds the hotspot dialog's title flag, "1" or "0"; the user sees only number and
    // label.
    list.setColumnHidden(2, true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setCell(0, 0, QStringLiteral("N\u00ba"));
    shell::SetHeadingKey(list, 1, QStringLiteral("Etiqueta"));
    for (int column = 0; column < 3; ++column)
        if (QTableWidgetItem *item = list.item(0, column))
            item->setBackground(QColor(0xcc, 0xcc, 0x99));
    list.setMinimumSize(300, 200);

    // Imaxen keeps the plain picture out of sight, while Base shows a painted copy. DrawHotspots
    // starts from the plain one at each repaint, or old lines would stay.
    auto *picture = ControlNamed<formkit::ImageView>(*this, "Imaxen");
    picture->setAutoSize(true);
    picture->move(0, -9600);
    // The drawing surface inside its scroll box.
    auto *base = ControlNamed<formkit::ImageView>(*this, "Base");
    base->setAutoSize(true);
    // The scroll area takes the place of Base in the layout and then adopts Base as its content,
    // so a picture larger than the box can be scrolled. From then on the scroll area owns Base.
    if (QLayout *layout = base->parentWidget()->layout()) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("ScrollBox1Area"));
        scroll->setMinimumSize(500, 300);
        layout->replaceWidget(base, scroll);
        scroll->setWidget(base);
    }
    ControlNamed<QLabel>(*this, "clicPecha")->setWordWrap(true);
    // Without tracking, Qt reports moves only while a button is held.
    base->setMouseTracking(true);
    base->installEventFilter(this);
    list.viewport()->installEventFilter(this);

    // The captions of other keys.
    auto *tabs = ControlNamed<QTabWidget>(*this, "PageControl2");
    tabs->setCurrentIndex(0);
    // The in-page window's tab: the third target of "DestinoIframe" (after its caption).
    shell::SetTextKey(ControlNamed<QWidget>(*this, "GMesmaVenta"), QStringLiteral("DestinoIframe"), 3);
    shell::SetTextKey(ControlNamed<QWidget>(*this, "PanelPaso1"), QStringLiteral("PanelPaso1"));
    // Captions whose names are no text keys of their own.
    const std::pair<const char *, const char *> captions[] = {
        {"labelAncho", "Ancho"},      {"labelAlto", "alto"},         {"In01", "Inicio"},
        {"TabSheet1", "AltEti"},      {"PalabraBorrar", "Borrar"},   {"GroupBox1", "Fondo"},
        {"modalSombra", "haiSombra"}, {"modalSombra1", "haiSombra"}, {"sombraToolTip", "haiSombra"},
    };
    for (const auto &[name, key] : captions)
        shell::SetTextKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"anchoZoomer", "AnchoBorde"},
        {"anchoLinea", "AnchoBorde"},
        {"anchoLinea1", "AnchoBorde"},
        {"borderZoomer", "haiBorde"},
        {"borderSele1", "haiBorde"},
        {"corZoomer", "MensaxeBorde"},
        {"colorBorde", "MensaxeBorde"},
        {"colorBorde1", "MensaxeBorde"},
        {"modalBack1", "Cabeceira"},
        {"backPositionFora", "ServPosicionFondo"},
        {"backPositionFora1", "ServPosicionFondo"},
        {"backRepeatFora", "ServRepeticionFondo"},
        {"backRepeatFora1", "ServRepeticionFondo"},
        {"modalBack2", "Cabeceira"},
        {"modalFontColor", "CorDoTexto"},
        {"modalFontColor1", "CorDoTexto"},
        {"botonMostra", "TangramPuntos"},
        {"SeleccionMostra", "TangramPuntos"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(ControlNamed<QWidget>(*this, name), QString::fromLatin1(key));

    // Each handler runs inside guarded, because some can throw, as PanelPaso1Click does when
    // showing a picture fails, and an exception must not pass through Qt's signal delivery.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(ControlNamed<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    onClick("PanelPaso1", [this] { PanelPaso1Click(); });
    onClick("PalabraBorrar", [this] { PalabraBorrarClick(); });
    onClick("esquinaRecta", [this] { select(*this, "esquinaRecta", {"esquinaCurva"}); });
    for (const char *curve : {"esquinaCurva", "esquinaCurva1"})
        onClick(curve, [this] { select(*this, "esquinaCurva", {"esquinaRecta"}); });
    // Three groups of gradient buttons differ only in their suffix. Choosing Ima_degradadoLineal1,
    // say, makes Ima_degradadoNon1 and Ima_degradadoRadial1 flat and shows cSele1.
    for (const char *suffix : {"", "1", "2"}) {
        const QByteArray s(suffix);
        const QByteArray plain = "Ima_degradadoNon" + s, linear = "Ima_degradadoLineal" + s,
                         radial = "Ima_degradadoRadial" + s, second = "cSele" + s;
        // The names are captured by value, as the byte arrays of this loop pass are gone by the
        // time a button is clicked.
        const auto choose = [this, plain, linear, radial, second](const QByteArray &chosen) {
            QList<QByteArray> others;
            for (const QByteArray &name : {plain, linear, radial})
                if (name != chosen)
                    others << name;
            select(*this, chosen.constData(), {others[0].constData(), others[1].constData()},
                   second.constData(), chosen != plain);
        };
        for (const QByteArray &button : {plain, linear, radial})
            connect(ControlNamed<QAbstractButton>(*this, button.constData()), &QAbstractButton::clicked,
                    this, [choose, button] { formkit::guarded([&] { choose(button); }); });
    }
    onClick("SpeedButton3", [this] { pickBackground(*this, "fondoVenta", QStringLiteral("nw_")); });
    onClick("SpeedButton4",
            [this] { pickBackground(*this, "fondoPrincipal1", QStringLiteral("pw_")); });
    onClick("borraFondoPrincipal", [this] { ControlNamed<QLineEdit>(*this, "fondoVenta")->clear(); });
    onClick("borraFondoPrincipal1",
            [this] { ControlNamed<QLineEdit>(*this, "fondoPrincipal1")->clear(); });
    for (const auto &[button, field] :
         {std::pair{"SpeedButton24", "modalFont"}, std::pair{"SpeedButton25", "modalFont1"}})
        onClick(button, [this, field] {
            auto *edit = ControlNamed<QLineEdit>(*this, field);
            edit->setText(shell::PickFont(edit->text(), window()));
        });
    // A project being opened restores the buttons' flatness; the second colours follow.
    for (const char *suffix : {"", "1", "2"}) {
        const QByteArray s(suffix);
        // A flat plain button means that a gradient is chosen, the one case that needs the second
        // colour.
        ControlNamed<QWidget>(*this, ("cSele" + s).constData())
            ->setVisible(isFlat(*this, ("Ima_degradadoNon" + s).constData()));
    }
}

// The reference is writable although the method is const, so callers change cells through it
// directly. The lookup is used unchecked: name has to be that of a grid in contentRows.
formkit::StringGrid &TMPanoramaW::grid(const char *name) const
{
    return *ControlNamed<formkit::StringGrid>(*this, name);
}

// Measures the picture as shown, after any scaling, which is the space the coordinates use. With
// no picture it gives QSize(), -1 by -1, for which isEmpty() is true; the click handlers turn
// clicks away by that.
QSize TMPanoramaW::pictureSize() const
{
    const auto *picture = ControlNamed<formkit::ImageView>(*this, "Imaxen");
    return picture->image().isNull() ? QSize() : picture->image().size();
}

// Cells that are empty or no number count as 0, so an empty table gives 0 and callers that add 1
// start at number 1.
int TMPanoramaW::highestNumber(const char *gridName, int column, int fromRow) const
{
    const auto &table = grid(gridName);
    int highest = 0;
    for (int row = fromRow; row < table.rowCount(); ++row)
        highest = std::max(highest, table.cell(column, row).toInt());
    return highest;
}

// The size a browser shows a picture at under max-width and max-height: the
// smaller of the two ratios, the other side rounded down. The editor takes
// this box, not the shell's one-pixel-at-a-time fit (which gives 801 x 400 for
// 3000 x 1500 in 1000 x 400 where the page shows 800 x 400), so that hotspot
// coordinates are the page's own pixels. The width wins whenever the height it
// gives fits: a box that is already the picture's fit (1000 x 266 for 3000 x
// 800) is kept as it is, so that the size stays put at every reopening.
static QSize pageFit(QSize picture, int maxWidth, int maxHeight)
{
    // 64-bit values keep products such as maxWidth * h from overflowing, and the lower bound of 1
    // prevents a division by zero.
    const qint64 w = std::max(1, picture.width()), h = std::max(1, picture.height());
    // A tall example: 1500 x 3000 in 1000 x 400 would be 2000 high at full width, too much, so the
    // height becomes 400 and the width 400 * 1500 / 3000 = 200. A strip of 5000 x 2 would round to
    // height 0 and gets 1.
    const qint64 widthLimited = std::max<qint64>(1, maxWidth * h / w);
    if (widthLimited <= maxHeight)
        return {maxWidth, int(widthLimited)};
    return {int(std::max<qint64>(1, maxHeight * w / h)), maxHeight};
}

// Loads and fits the picture, sets the size fields and repaints. Loading comes first, so a failure
// there leaves the form unchanged. keepViewport is true when LoadPanoramaImage restores a picture
// whose visible size must stand; for a newly chosen one the visible size follows the picture.
void TMPanoramaW::showPicture(const QString &path, bool keepViewport)
{
    const QImage full = shell::LoadPicture(path);
    auto *widthMax = ControlNamed<QSpinBox>(*this, "anchoMax");
    auto *heightMax = ControlNamed<QSpinBox>(*this, "altoMax");
    QImage shown = full;
    // Only a picture larger than the box is scaled; a smaller one is not enlarged.
    if (full.width() > widthMax->value() || full.height() > heightMax->value()) {
        const QSize box = pageFit(full.size(), widthMax->value(), heightMax->value());
        shown = shell::LoadPicture(shell::ProgramFolder + QStringLiteral("Temp/") +
                                   shell::ScaleImageToTemp(path, box.width(), box.height()));
    }
    ControlNamed<formkit::ImageView>(*this, "Imaxen")->setImage(shown);
    // The limits take over the shown size, but within the spin boxes' range: a picture 150 wide
    // leaves anchoMax at its minimum of 200.
    widthMax->setValue(shown.width());
    heightMax->setValue(shown.height());
    if (!keepViewport) {
        auto *width = ControlNamed<QSpinBox>(*this, "visibleAncho");
        auto *height = ControlNamed<QSpinBox>(*this, "visibleAlto");
        // The maximum is set before the value, or a wide picture would be cut to the former limit.
        // It does not go below the minimum: for a picture 80 wide it is 100, since Qt would
        // otherwise pull the minimum down too.
        width->setMaximum(std::max(width->minimum(), shown.width()));
        width->setValue(shown.width());
        height->setMaximum(std::max(height->minimum(), shown.height()));
        height->setValue(shown.height());
    }
    m_pictureLoaded = true;
    // How a zone is drawn, under the picture it is drawn on.
    ControlNamed<QWidget>(*this, "clicPecha")->show();
    DrawHotspots();
}

// Replaces the picture and drops the hotspots, whose coordinates belong to the old one. The
// question, the file choice and the loading all come before the tables are emptied, so stopping at
// any of them keeps the hotspots.
void TMPanoramaW::PanelPaso1Click()
{
    if (m_pictureLoaded) {
        // An empty question text also stops here: nothing is discarded without asking.
        const QString question = shell::UiText(QStringLiteral("MPa1"));
        if (question.isEmpty() || !formkit::dialogs().confirmDiscarding(question))
            return;
    }
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    // The picture is read and copied before any table is emptied: one that
    // cannot be read leaves every hotspot in place.
    shell::LoadPicture(chosen);
    const QString copy = shell::CopyToPickedMedia(chosen);
    shell::MarkProjectUnsaved();
    shell::ShowProgress(*this, 5);
    auto *widthMax = ControlNamed<QSpinBox>(*this, "anchoMax");
    auto *heightMax = ControlNamed<QSpinBox>(*this, "altoMax");
    // showPicture changes these two limits, so their values are kept and put back if it fails; the
    // error itself is passed on to the caller.
    const int keptWidth = widthMax->value(), keptHeight = heightMax->value();
    try {
        showPicture(copy, false);
    } catch (...) {
        widthMax->setValue(keptWidth);
        heightMax->setValue(keptHeight);
        throw;
    }
    m_nextHotspotId = 1;
    for (const GridSize &size : gridSizes) {
        auto &table = grid(size.name);
        for (int row = size.fixedRows; row < table.rowCount(); ++row)
            for (int column = 0; column < table.colCount(); ++column)
                table.setCell(column, row, {});
    }
    ControlNamed<QLineEdit>(*this, "LGrafico")->setText(copy);
    m_polygonOpen = false;
    // showPicture has already drawn once, but still with the old hotspots; this second pass draws
    // from the emptied tables.
    DrawHotspots();
    shell::ShowProgress(*this, 200);
}

// Shows the picture named in LGrafico again, with the tables kept. An empty path or a missing file
// ends it quietly. The next number is taken from the vertices, so new clicks do not join a stored
// zone.
void TMPanoramaW::LoadPanoramaImage()
{
    const QString path = ControlNamed<QLineEdit>(*this, "LGrafico")->text();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    showPicture(path, true);
    m_nextHotspotId = highestNumber("puntos", 2, 0) + 1;
}

// Repaints from the tables: the plain picture, the zones edge by edge with their labels, then the
// markers. The vertices of a zone must lie in consecutive rows of puntos, because an empty row or
// another number is taken as its end. This is why removals compact the table.
void TMPanoramaW::DrawHotspots()
{
    const QImage picture = ControlNamed<formkit::ImageView>(*this, "Imaxen")->image();
    // QPainter needs an image with a size, so without a picture it paints on a single pixel that
    // is not shown.
    QImage surface(picture.isNull() ? QSize(1, 1) : picture.size(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    const auto &points = grid("puntos");
    const auto &data = grid("datos");
    const auto &list = grid("PanelPuntos");
    // Gives three answers: the stored colour, black if its text cannot be read, and nothing if the
    // number has no row in datos. The last tells a zone still being drawn from an accepted one.
    const auto colourOf = [&data](const QString &number) -> std::optional<QColor> {
        for (int row = 0; row < data.rowCount(); ++row)
            if (!number.isEmpty() && data.cell(0, row) == number) {
                try {
                    return formkit::toQColor(shell::TextToColor(data.cell(1, row)));
                } catch (const formkit::Error &) {
                    return QColor(Qt::black);
                }
            }
        return std::nullopt;
    };
    const auto labelOf = [&list](const QString &number) {
        for (int row = 1; row < list.rowCount(); ++row)
            if (list.cell(0, row) == number)
                return list.cell(1, row);
        return QString();
    };
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    // A label is drawn when it differs from the last one drawn, so further vertices of a zone do
    // not repeat it. The start value is a control character, which no ordinary label equals.
    QString lastLabel = QStringLiteral("\x01");
    int firstRow = 0;
    for (int row = 0; row < points.rowCount(); ++row) {
        if (points.cell(0, row).isEmpty())
            continue;
        const QString number = points.cell(2, row);
        const QPoint at(points.cell(0, row).toInt(), points.cell(1, row).toInt());
        QColor colour(Qt::blue);
        bool stored = false;
        if (const auto found = colourOf(number)) {
            colour = *found;
            stored = true;
            const QString label = labelOf(number);
            if (label != lastLabel) {
                painter.setPen(colour);
                painter.drawText(QRect(at.x(), at.y() - 12, 300, 14), Qt::AlignLeft | Qt::AlignTop,
                                 label);
                lastLabel = label;
            }
        }
        painter.setPen(QPen(colour, 1));
        // The last vertex is joined to the first to close the polygon. With number 1 in rows 0 to
        // 3 and number 2 in rows 4 to 6, row 3 is joined to row 0, firstRow becomes 4, and row 6
        // is joined to row 4. A zone still being drawn is closed this way as well.
        const bool last = row + 1 >= points.rowCount() || points.cell(0, row + 1).isEmpty() ||
                          points.cell(2, row + 1) != number;
        if (last) {
            if (points.cell(2, firstRow) == number)
                painter.drawLine(
                    at, QPoint(points.cell(0, firstRow).toInt(), points.cell(1, firstRow).toInt()));
            firstRow = row + 1;
        } else {
            painter.drawLine(
                at, QPoint(points.cell(0, row + 1).toInt(), points.cell(1, row + 1).toInt()));
        }
        // The squares mark the corners of a zone not yet stored; from -3 to +3 inclusive they are
        // 7 pixels wide.
        if (!stored)
            painter.fillRect(QRect(at - QPoint(3, 3), at + QPoint(3, 3)), colour);
    }
    // Column 6 is the marker flag, 7 and 8 its place. The ring only shows where the marker sits; a
    // picture chosen for it is not drawn here.
    for (int row = 0; row < data.rowCount(); ++row) {
        if (data.cell(0, row).isEmpty() || data.cell(6, row) != QLatin1String("1"))
            continue;
        const QPoint at(data.cell(7, row).toInt(), data.cell(8, row).toInt());
        painter.setPen(QPen(colourOf(data.cell(0, row)).value_or(Qt::black), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(at - QPoint(4, 4), at + QPoint(4, 4)));
    }
    painter.end();
    auto *base = ControlNamed<formkit::ImageView>(*this, "Base");
    base->setImage(picture.isNull() ? QImage() : surface);
}

bool TMPanoramaW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ControlNamed<QWidget>(*this, "Base")) {
        // The first click of a double click adds the last corner; the release
        // that ends the double click adds none.
        const bool click = m_clicks.endsClick(*event);
        switch (event->type()) {
        case QEvent::MouseMove:
            BaseMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            // The position is handed over before the click is handled, because BaseClick and
            // BaseDblClick read m_lastMousePos and not the event.
            BaseMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (click)
                formkit::guarded([this] { BaseClick(); });
            break;
        case QEvent::MouseButtonDblClick:
            BaseMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            formkit::guarded([this] { BaseDblClick(); });
            break;
        default:
            break;
        }
    } else if (watched == grid("PanelPuntos").viewport() &&
               event->type() == QEvent::MouseButtonDblClick) {
        // Queued, so the list has handled the event before PanelPuntosDblClick reads its current
        // row, and no modal loop starts inside the filter.
        QMetaObject::invokeMethod(
            this, [this] { formkit::guarded([this] { PanelPuntosDblClick(); }); },
            Qt::QueuedConnection);
    }
    return formkit::Form::eventFilter(watched, event);
}

// Adds one vertex to the zone being drawn, or starts a zone if none is open. Valid positions run
// from 0 to width - 1 and 0 to height - 1; with no picture pictureSize() is empty and the click is
// ignored.
void TMPanoramaW::BaseClick()
{
    const QSize size = pictureSize();
    if (size.isEmpty() || m_lastMousePos.x() < 0 || m_lastMousePos.y() < 0 ||
        m_lastMousePos.x() >= size.width() || m_lastMousePos.y() >= size.height())
        return;
    auto &points = grid("puntos");
    // Column 0, the X value, tells whether a row is used. The first free row follows the zone's
    // earlier vertices as long as the table has no gaps.
    const int row = FirstEmptyRow(points, 0, 0);
    // The vertex table holds 200 vertices over all hotspots: one more is refused.
    if (row < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MMaxPuntos")));
        return;
    }
    if (m_nextHotspotId < 1)
        m_nextHotspotId = 1;
    // A second click on the corner just placed adds none.
    const QList<QPoint> corners = openZoneCorners();
    if (m_polygonOpen && !corners.isEmpty() && corners.last() == m_lastMousePos)
        return;
    m_polygonOpen = true;
    points.setCell(0, row, QString::number(m_lastMousePos.x()));
    points.setCell(1, row, QString::number(m_lastMousePos.y()));
    points.setCell(2, row, QString::number(m_nextHotspotId));
    DrawHotspots();
}

void TMPanoramaW::BaseDblClick()
{
    const QSize size = pictureSize();
    if (size.isEmpty() || m_lastMousePos.x() < 0 || m_lastMousePos.y() < 0 ||
        m_lastMousePos.x() >= size.width() || m_lastMousePos.y() >= size.height())
        return;
    // The double click's place is the zone's last corner: its first click placed it, unless the
    // pointer moved in between.
    const QList<QPoint> placed = openZoneCorners();
    if (m_polygonOpen && !placed.isEmpty() && placed.last() != m_lastMousePos)
        BaseClick();
    // Read again, as BaseClick may just have added a corner, or refused it for want of a free row.
    const QList<QPoint> corners = openZoneCorners();
    // Closed before any message or dialog, so the next click starts a zone whatever the outcome
    // here.
    m_polygonOpen = false;
    if (corners.isEmpty())
        return;
    // A zone with no surface is nothing a pupil could point at: its corners go.
    if (!EnclosesSurface(corners)) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("ZonaSenSuperficie")));
        removeHotspotRows(m_nextHotspotId);
        DrawHotspots();
        return;
    }
    // A new hotspot has no list row yet, hence -1. On accept the dialog moves m_nextHotspotId on;
    // on cancel it removes the vertices, and the number stays for the next zone.
    openHotspotDialog(true, m_nextHotspotId, -1);
    DrawHotspots();
}

// Collects the corners filed under m_nextHotspotId in table order, so last() is the newest one
// while the table has no gaps. If no zone has been begun the list is empty.
QList<QPoint> TMPanoramaW::openZoneCorners() const
{
    const auto &points = grid("puntos");
    const QString number = QString::number(m_nextHotspotId);
    QList<QPoint> corners;
    for (int row = 0; row < points.rowCount(); ++row)
        if (!points.cell(0, row).isEmpty() && points.cell(2, row) == number)
            corners << QPoint(points.cell(0, row).toInt(), points.cell(1, row).toInt());
    return corners;
}

// The result of runModal is not needed: accept and cancel change the editor's tables themselves
// before the dialog goes out of scope.
void TMPanoramaW::openHotspotDialog(bool isNew, int number, int listRow)
{
    TPonMPanoramaW dialog(*this, number, isNew, listRow);
    dialog.runModal();
}

void TMPanoramaW::PanelPuntosDblClick()
{
    const auto &list = grid("PanelPuntos");
    const int row = list.currentRow();
    if (row < 1 || list.cell(0, row).isEmpty())
        return;
    const int number = list.cell(0, row).toInt();
    // The edited number stands in as the current one while the dialog is open. Afterwards it must
    // move past the existing zones, or the next click would add a vertex to this one.
    m_nextHotspotId = number;
    openHotspotDialog(false, number, row);
    m_nextHotspotId = highestNumber("puntos", 2, 0) + 1;
    DrawHotspots();
}

// The number sits in column 2 of puntos and in column 0 of the other tables; the list is searched
// from row 1 to spare its heading. Each table is compacted after clearing, since DrawHotspots
// takes an empty row as the end of a zone. A table without the number loses nothing, as happens
// with datos when a new hotspot is accepted.
void TMPanoramaW::removeHotspotRows(int n)
{
    const QString number = QString::number(n);
    const auto empty = [&number](formkit::StringGrid &table, int column, int fromRow) {
        for (int row = fromRow; row < table.rowCount(); ++row)
            if (table.cell(column, row) == number)
                for (int c = 0; c < table.colCount(); ++c)
                    table.setCell(c, row, {});
    };
    empty(grid("puntos"), 2, 0);
    shell::CompactGridRows(grid("puntos"));
    empty(grid("datos"), 0, 0);
    shell::CompactGridRows(grid("datos"));
    for (const char *detail : panorama::DetailGrids) {
        empty(grid(detail), 0, 0);
        shell::CompactGridRows(grid(detail));
    }
    empty(grid("PanelPuntos"), 0, 1);
    shell::CompactGridFromColumn(grid("PanelPuntos"), 0);
}

// The remaining hotspots keep their numbers and m_nextHotspotId is left alone, so a deletion needs
// no renumbering in the other tables. With the heading or no row selected nothing happens.
void TMPanoramaW::PalabraBorrarClick()
{
    const auto &list = grid("PanelPuntos");
    const int row = list.currentRow();
    if (row < 1 || list.cell(0, row).isEmpty())
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("BorrarZona")) +
                                              QLatin1Char(' ') + list.cell(1, row) +
                                              QLatin1Char('?')))
        return;
    removeHotspotRows(list.cell(0, row).toInt());
    DrawHotspots();
}

} // namespace pages
