/*
 * Builds the word search editor and answers its controls. The contentRows table describes the
 * controls; buildContent creates them, stores pointers to them by name, and connects the signals
 * at its end. FormCreate then sets the starting values and is not run by the constructor, while
 * FormShow renews headings and captions at each show event. The word list in PanelPuntos is the
 * data the handlers share: the dialog is filled from it, deleting shifts its rows, and the two
 * size handlers measure its words. SopaMetodo, the kind of help, decides the default heading and
 * whether the definitions' width can be set.
 */
#include "sopa_editor.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/editor_host.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/modal_form.h"
#include "sopa_word_dialog.h"
#include "sopa_words.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>
#include <memory>

namespace activities {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::at, shell::cell, shell::inColumn, shell::inRow;

// The last as wide as the picture's, for its heading.
constexpr int ColumnWidths[] = {150, 315, 140, 140, 140, 140};

// A picture of a writing direction: an arrow from the centre of a small
// square, dx and dy giving its way.
QImage arrowPicture(int dx, int dy)
{
    // The pixels of a new QImage are undefined, so it is filled before anything is drawn.
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by the length makes diagonal arrows as long as straight ones: 1, 1 has length 1.41
    // and becomes 0.71, 0.71. dx and dy must not both be zero, or there is no length to divide by.
    const double length = std::hypot(double(dx), double(dy));
    const QPointF way(dx / length, dy / length);
    const QPointF centre(12, 12);
    // The shaft runs through the centre, 9 pixels to either side. For 1, 0 it goes from (3, 12) to
    // (21, 12).
    const QPointF tip = centre + way * 9;
    const QPointF tail = centre - way * 9;
    painter.setPen(QPen(QColor(0, 90, 160), 2.2));
    painter.drawLine(tail, tip);
    // The direction turned by a quarter, used to spread the arrow head. For 1, 0 the head is the
    // triangle (21, 12), (15, 16), (15, 8).
    const QPointF side(-way.y(), way.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - way * 6 + side * 4);
    head.lineTo(tip - way * 6 - side * 4);
    head.closeSubpath();
    painter.fillPath(head, QColor(0, 90, 160));
    return picture;
}

// The word search's own controls, in the order they are registered. The
// holders ("@...") only lay out the controls in them.
// clang-format off
const shell::ControlRow contentRows[] = {
    // The word list and its delete button.
    {"@top", Kind::Panel, "", "", Nested, 0, {}, inColumn()},
    {"@words", Kind::GroupBox, "@top", "", Holder, 0, {}, inRow()},
    {"Label4", Kind::Label, "@words", "\u2780", NoFlag, 0, {}, cell(0, 0)},
    {"SopaPaso1", Kind::Label, "@words", "Dobre clic na lista para escribir as palabras",
     NoFlag, 0, {}, cell(0, 1)},
    {"PalabraBorrar", Kind::SpeedButton, "@words", "", NoFlag, 0, {},
     cell(0, 2, 1, 1, Qt::AlignRight)},
    {"PanelPuntos", Kind::StringGrid, "@words", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},

    // Help, board and letters beside the directions and definitions.
    {"@middle", Kind::Panel, "", "", Nested, 0, {}, inColumn()},
    {"LabelTaSopa", Kind::GroupBox, "@middle", "Taboleiro", NoFlag, 0, {}, inRow()},
    {"Label7", Kind::Label, "LabelTaSopa", "\u2781", NoFlag, 0, {}, cell(0, 0)},
    {"SopaMetodo", Kind::RadioGroup, "LabelTaSopa",
     "Axuda|Lista de palabras|Definici\u00f3ns|Sen axuda", NoFlag, 0, {}, cell(0, 1, 5, 1)},
    {"LabelFilas", Kind::Label, "LabelTaSopa", "Filas", NoFlag, 0, {}, cell(0, 2)},
    {"filas", Kind::SpinEdit, "LabelTaSopa", "", NoFlag, 10,
     {sopa::MinBoardSide, sopa::MaxBoardSide}, cell(0, 3)},
    {"LabelColumnas", Kind::Label, "LabelTaSopa", "Columnas", NoFlag, 0, {}, cell(1, 2)},
    {"columnas", Kind::SpinEdit, "LabelTaSopa", "", NoFlag, 10,
     {sopa::MinBoardSide, sopa::MaxBoardSide}, cell(1, 3)},
    // The letters' caption; the font's caption is no component (buildContent).
    {"LabelGeo1", Kind::Label, "LabelTaSopa", "Escoller as letras", NoFlag, 0, {}, cell(3, 2)},
    {"@font", Kind::Panel, "LabelTaSopa", "", Nested, 0, {}, cell(2, 3)},
    {"FonteActividade", Kind::Edit, "@font", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     inRow(1)},
    {"SpeedButton21", Kind::SpeedButton, "@font", "", Shared, 0, {}, inRow()},
    {"tamaTexto", Kind::SpinEdit, "@font", "", NoFlag, 14, {4, 2000}, inRow()},
    // Tells that publishing adds the words' letters to the fill letters.
    {"Label1", Kind::Label, "LabelTaSopa", "+ as letras das palabras", NoFlag, 0, {}, cell(4, 3)},
    {"@letters", Kind::Panel, "LabelTaSopa", "", Nested, 0, {}, cell(3, 3)},
    {"SombraIma", Kind::CheckBox, "LabelTaSopa", "", Shared, 0, {}, cell(5, 2, 1, 2)},
    {"Label3", Kind::Label, "@letters", "ABC", NoFlag, 0, {}, inRow()},
    {"Recheo", Kind::Edit, "@letters", "", NoFlag, 0, {}, inRow(1)},

    // Directions and definitions.
    {"PageControl2", Kind::Other, "@middle", "", NoFlag, 0, {}, inRow()},
    {"SentidoEscrita", Kind::TabSheet, "PageControl2", "Sentido da escrita"},
    {"definicions", Kind::TabSheet, "PageControl2", "Definici\u00f3ns"},
    {"Image1", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(0, 0)},
    {"H_D", Kind::CheckBox, "SentidoEscrita", "De esquerda a dereita", Checked, 0, {}, cell(0, 1)},
    {"Image13", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(0, 2)},
    {"H_I", Kind::CheckBox, "SentidoEscrita", "De dereita a esquerda", NoFlag, 0, {}, cell(0, 3)},
    {"Image3", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(1, 0)},
    {"V_D", Kind::CheckBox, "SentidoEscrita", "De arriba abaixo", Checked, 0, {}, cell(1, 1)},
    {"Image15", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(1, 2)},
    {"V_I", Kind::CheckBox, "SentidoEscrita", "De abaixo arriba", NoFlag, 0, {}, cell(1, 3)},
    {"Image11", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(2, 0)},
    {"X1_D", Kind::CheckBox, "SentidoEscrita", "Abaixo \u00e1 dereita", NoFlag, 0, {}, cell(2, 1)},
    {"Image14", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(2, 2)},
    {"X1_I", Kind::CheckBox, "SentidoEscrita", "Arriba \u00e1 esquerda", NoFlag, 0, {}, cell(2, 3)},
    {"Image12", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(3, 0)},
    {"X2_D", Kind::CheckBox, "SentidoEscrita", "Abaixo \u00e1 esquerda", NoFlag, 0, {}, cell(3, 1)},
    {"Image16", Kind::Image, "SentidoEscrita", "", NoFlag, 0, {}, cell(3, 2)},
    {"X2_I", Kind::CheckBox, "SentidoEscrita", "Arriba \u00e1 dereita", NoFlag, 0, {}, cell(3, 3)},
    {"AnchoLa", Kind::Label, "definicions", "Ancho", NoFlag, 0, {}, cell(0, 0)},
    {"anchoDef", Kind::SpinEdit, "definicions", "", NoFlag, 350, {100, 1000, 5}, cell(0, 1)},
    {"Fonte", Kind::Label, "definicions", "Tama\u00f1o da letra", NoFlag, 0, {}, cell(1, 0)},
    {"tamaDefi", Kind::SpinEdit, "definicions", "", NoFlag, 12, {4, 2000}, cell(1, 1)},
    {"Cabeceira", Kind::CheckBox, "definicions", "Cabeceira", Checked, 0, {}, cell(2, 0)},
    {"TxtCabeceira", Kind::Edit, "definicions", "", NoFlag, 0, {}, cell(2, 1)},

    // Points and word media; the output group and the style buttons join them.
    {"@lower", Kind::Panel, "", "", Nested, 0, {}, inColumn()},
    {"GroupPun", Kind::GroupBox, "@lower", "Puntos", NoFlag, 0, {}, inRow()},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"PanelVer", Kind::GroupBox, "@lower", "Multimedia", NoFlag, 0, {}, inRow()},
    {"Sons", Kind::CheckBox, "PanelVer", "Sons", NoFlag, 0, {}, cell(0, 0)},
    {"imaxes", Kind::CheckBox, "PanelVer", "Imaxes", NoFlag, 0, {}, cell(1, 0)},
    {"anchoIma", Kind::SpinEdit, "PanelVer", "", NoFlag, 200, {40, 800}, cell(1, 1)},
    {"altoIma", Kind::SpinEdit, "PanelVer", "", NoFlag, 150, {40, 800}, cell(1, 3)},
    // Kept for the project file only, out of sight.
    {"Edit3", Kind::Edit, "PanelVer", "200", Hidden, 0, {}, at(-2000, 0, 40, 20)},
    {"ancho", Kind::UpDown, "PanelVer", "", Hidden, 200, {30, 1020}, at(-2000, 0, 40, 20)},
    {"Edit4", Kind::Edit, "PanelVer", "100", Hidden, 0, {}, at(-2000, 0, 40, 20)},
    {"alto", Kind::UpDown, "PanelVer", "", Hidden, 100, {30, 1020}, at(-2000, 0, 40, 20)},
};
// clang-format on

// The picture of each writing direction's check box: an arrow along dx, dy.
struct Direction
{
    // Both names must be those of controls in contentRows, because buildContent looks them up by
    // name.
    const char *box;
    const char *image;
    // Steps of -1, 0 or 1 in screen coordinates: a positive dx points right, a positive dy down.
    int dx;
    int dy;
};

// The position here is the index into the directions member. H_D must stay first, since H_DClick
// ticks entry 0 when no direction is left, and buildContent counts on eight entries.
constexpr Direction directionPictures[] = {{"H_D", "Image1", 1, 0},    {"H_I", "Image13", -1, 0},
                                           {"V_D", "Image3", 0, 1},    {"V_I", "Image15", 0, -1},
                                           {"X1_D", "Image11", 1, 1},  {"X1_I", "Image14", -1, -1},
                                           {"X2_D", "Image12", -1, 1}, {"X2_I", "Image16", 1, -1}};

// Meant for holders whose controls contentRows places with cell(). It works only after
// BuildControls has run, and throws an error naming the widget if its layout is missing or of
// another kind.
QGridLayout *gridOf(QWidget *widget)
{
    auto *grid = qobject_cast<QGridLayout *>(widget->layout());
    FORMKIT_ASSERT(grid,
                   throw formkit::Error(QStringLiteral("No grid in ") + widget->objectName()));
    return grid;
}

} // namespace

namespace sopa {

QString FillLettersFor(const QString &languageLetter)
{
    // The alphabet of each interface language, by its letter; any other
    // language (English, Italian, none) fills with the Latin letters.
    static const std::pair<const char *, const char *> alphabets[] = {
        {"TSGC", "abcdefghijklmn\u00f1opqrstuvwxyz\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc"},
        {"A", "abc\u00e7defghijklmnopqrstuvwxyz\u00e0\u00e8\u00e9\u00ed\u00f2\u00f3\u00fa"},
        {"E", "abcdefghijklmn\u00f1opqrstuvwxyz"},
        {"PB", "abcdefghijklmnopqrstuvwxyz\u00e7"},
        {"R", "\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b"
              "\u043c\u043d\u043e\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448"
              "\u0449\u044a\u044b\u044c\u044d\u044e\u044f"},
        {"U", "a\u0103\u00e2bcdefghi\u00eejklmnopqrs\u0219t\u021buvwxyz"},
        {"F", "abcdefghijklmnopqrstuvwxyz\u00e2\u00ea\u00f4\u00e9\u00f3\u00e8\u00e0\u00f2\u00eb"
              "\u00ef\u00fc"},
    };
    QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // The length test matters because contains() is true for an empty string, which would match
    // every key. The comparison heeds case, so a lower-case letter keeps the Latin default.
    if (languageLetter.size() == 1)
        for (const auto &[languages, alphabet] : alphabets)
            if (QString::fromLatin1(languages).contains(languageLetter))
                letters = QString::fromUtf8(alphabet);
    return letters.toUpper();
}

} // namespace sopa

TASopaW::TASopaW(QWidget *parent)
    : formkit::Form(QStringLiteral("ASopaW"), parent)
{
    // Must come first: buildContent needs the content tab, the output group and the style buttons
    // that the shared controls bring.
    BuildActivityControls(*this, sopa::ControlOptions());
    buildContent();
}

// Works in a fixed order: create the controls, arrange them, fetch the pointers, set the widgets
// up, connect the signals. As the connections come last, the set-up itself runs none of the
// handlers.
void TASopaW::buildContent()
{
    QWidget *page = TabContent(*this, QStringLiteral("Actividade"));
    FORMKIT_ASSERT(page, throw formkit::Error(QStringLiteral("No content tab")));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // In a box layout the new content becomes the first column and takes the spare width. With any
    // other layout it is only made a child of the page.
    auto *pageColumns = qobject_cast<QBoxLayout *>(page->layout());
    if (pageColumns)
        pageColumns->insertWidget(0, content, 1);
    else
        content->setParent(page);
    // Creates the controls the table lists; the lookups by name further down find nothing before
    // this.
    shell::BuildControls(*this, contentRows, content);
    column->addStretch(1);

    // The word list needs the page's whole width, so the output group and the
    // style buttons join the points and media under it; the page's other
    // columns are left empty and take no room.
    QWidget *lower = shell::ControlNamed<QWidget>(*this, "GroupPun")->parentWidget();
    // Adding a widget to this row also moves it out of its former parent, as a Qt layout reparents
    // what it is given.
    if (auto *row = qobject_cast<QBoxLayout *>(lower->layout())) {
        row->addWidget(shell::ControlNamed<QWidget>(*this, "BPublicar"), 0, Qt::AlignTop);
        if (auto *styles = page->findChild<QWidget *>(StyleButtonsName))
            row->addWidget(styles, 0, Qt::AlignTop);
        row->addStretch(1);
    }
    // Starts at 1 because the content was inserted at 0 and keeps its stretch.
    if (pageColumns)
        for (int i = 1; i < pageColumns->count(); ++i)
            pageColumns->setStretch(i, 0);

    // These names must match contentRows. The pointers are only borrowed: the widgets belong to
    // their Qt parents.
    PanelPuntos = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPuntos");
    PalabraBorrar = shell::ControlNamed<formkit::SpeedButton>(*this, "PalabraBorrar");
    SopaMetodo = shell::ControlNamed<formkit::RadioGroup>(*this, "SopaMetodo");
    filas = shell::ControlNamed<QSpinBox>(*this, "filas");
    columnas = shell::ControlNamed<QSpinBox>(*this, "columnas");
    FonteActividade = shell::ControlNamed<QLineEdit>(*this, "FonteActividade");
    tamaTexto = shell::ControlNamed<QSpinBox>(*this, "tamaTexto");
    Recheo = shell::ControlNamed<QLineEdit>(*this, "Recheo");
    PageControl2 = shell::ControlNamed<QTabWidget>(*this, "PageControl2");
    SentidoEscrita = shell::ControlNamed<formkit::TabSheet>(*this, "SentidoEscrita");
    definicions = shell::ControlNamed<formkit::TabSheet>(*this, "definicions");
    AnchoLa = shell::ControlNamed<QLabel>(*this, "AnchoLa");
    anchoDef = shell::ControlNamed<QSpinBox>(*this, "anchoDef");
    tamaDefi = shell::ControlNamed<QSpinBox>(*this, "tamaDefi");
    Cabeceira = shell::ControlNamed<QCheckBox>(*this, "Cabeceira");
    TxtCabeceira = shell::ControlNamed<QLineEdit>(*this, "TxtCabeceira");
    acertosPuntos = shell::ControlNamed<QSpinBox>(*this, "acertosPuntos");
    PanelVer = shell::ControlNamed<QGroupBox>(*this, "PanelVer");
    Sons = shell::ControlNamed<QCheckBox>(*this, "Sons");
    imaxes = shell::ControlNamed<QCheckBox>(*this, "imaxes");
    anchoIma = shell::ControlNamed<QSpinBox>(*this, "anchoIma");
    altoIma = shell::ControlNamed<QSpinBox>(*this, "altoIma");
    Edit3 = shell::ControlNamed<QLineEdit>(*this, "Edit3");
    ancho = shell::ControlNamed<formkit::UpDown>(*this, "ancho");
    Edit4 = shell::ControlNamed<QLineEdit>(*this, "Edit4");
    alto = shell::ControlNamed<formkit::UpDown>(*this, "alto");

    // The word list: a fixed number of rows, each a whole word.
    shell::StyleSpeedButton(PalabraBorrar, QStyle::SP_TrashIcon, QRect(0, 0, 26, 26));
    PalabraBorrar->setHint(QStringLiteral("Eliminar a palabra"));
    // The columns are word, definition, mp3, ogg, picture and alternative text. The dialog and the
    // headings use the same numbers.
    PanelPuntos->setColCount(6);
    // One more for the heading in row 0, so the words take rows 1 to WordListRows.
    PanelPuntos->setRowCount(sopa::WordListRows + 1);
    PanelPuntos->setFixedRows(1);
    PanelPuntos->setFixedCols(0);
    // No typing in the cells: a double click opens the word dialog instead.
    PanelPuntos->setEditable(false);
    PanelPuntos->setSelectionBehavior(QAbstractItemView::SelectRows);
    PanelPuntos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelPuntos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row <= sopa::WordListRows; ++row)
        PanelPuntos->setRowHeightOf(row, 18);
    // Starts with 4 pixels beyond the columns; with the widths above the total is 1029. A changed
    // column width carries through by itself.
    int width = 4;
    for (int col = 0; col < 6; ++col)
        width += ColumnWidths[col];
    // Every column shows: the list has no scroll bars.
    PanelPuntos->setFixedWidth(width);
    // Counts the heading row too, at the row height of 18 set above. Without a scroll bar a lower
    // list would hide its last rows.
    PanelPuntos->setMinimumHeight(18 * (sopa::WordListRows + 1) + 4);
    // The delete button stays over the list's right end; the room left over
    // goes beyond the list's group.
    gridOf(PanelPuntos->parentWidget())->setColumnStretch(1, 1);
    // Climbs from the grid to its group and from there to the panel around it, whose row gets the
    // stretch.
    if (auto *top =
            qobject_cast<QBoxLayout *>(PanelPuntos->parentWidget()->parentWidget()->layout()))
        top->addStretch(1);
    // Columns 0 to 3 hold pictures and check boxes. The empty column 4 takes the spare width, so
    // each box stays beside its arrow.
    gridOf(SentidoEscrita)->setColumnStretch(4, 1);
    if (auto *middle = qobject_cast<QBoxLayout *>(PageControl2->parentWidget()->layout()))
        middle->addStretch(1);
    gridOf(shell::ControlNamed<QWidget>(*this, "LabelTaSopa"))->setColumnStretch(3, 1);
    gridOf(definicions)->setColumnStretch(1, 1);
    sopa::KeepUpperCase(Recheo);
    // Fills the cell that contentRows leaves free between anchoIma in column 1 and altoIma in
    // column 3, so the two read as width by height.
    gridOf(PanelVer)->addWidget(new QLabel(QStringLiteral("\u00d7"), PanelVer), 1, 2);

    // Captions and hints that are no components of their own, or that say
    // more than their component's shared text.
    QLabel *fontCaption = shell::KeyedLabel(QStringLiteral("Fonte"), QStringLiteral("Fonte"));
    fontCaption->setBuddy(FonteActividade);
    // Row 2, column 2 is the free cell left of the font panel.
    gridOf(shell::ControlNamed<QWidget>(*this, "LabelTaSopa"))->addWidget(fontCaption, 2, 2);
    shell::ControlNamed<QLabel>(*this, "LabelGeo1")->setBuddy(Recheo);
    shell::SetHintKey(tamaTexto, QStringLiteral("TamaLetra"));
    shell::SetHintKey(Recheo, QStringLiteral("SopaRecheoAxuda"));
    shell::SetTextKey(shell::ControlNamed<QLabel>(*this, "Label1"), QStringLiteral("SopaRecheo"));
    // "Fonte" is the font's text elsewhere; here it names the letters' size.
    shell::SetTextKey(shell::ControlNamed<QLabel>(*this, "Fonte"), QStringLiteral("TamaLetra"));
    shell::SetTextKey(AnchoLa, QStringLiteral("Ancho"));
    shell::SetHintKey(TxtCabeceira, QStringLiteral("TextoCabeceira"));
    shell::SetHintKey(anchoIma, QStringLiteral("Ancho"));
    shell::SetHintKey(altoIma, QStringLiteral("alto"));

    for (int k = 0; k < 8; ++k) {
        const Direction &direction = directionPictures[k];
        shell::ControlNamed<formkit::ImageView>(*this, direction.image)
            ->setImage(arrowPicture(direction.dx, direction.dy));
        directions[k] = shell::ControlNamed<QCheckBox>(*this, direction.box);
        // The clicked signal comes only from the user's action, not from setChecked, so restoring
        // a project or the correction in H_DClick does not call the handler again.
        connect(directions[k], &QCheckBox::clicked, this,
                [this] { formkit::guarded([this] { H_DClick(); }); });
    }
    connect(PanelPuntos, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPuntosDblClick(); }); });
    // Qt passes the row first and reports -1 when no cell is current. In that case the last
    // recorded selection stays. The handler takes the column first.
    connect(PanelPuntos, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0)
            PanelPuntosSelectCell(col, row);
    });
    connect(PalabraBorrar, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrarClick(); }); });
    connect(SopaMetodo, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { SopaMetodoClick(); }); });
    // Only the author's own choice moves the heading: a help restored from a
    // project keeps the heading restored with it.
    for (int item = 0; item < SopaMetodo->count(); ++item)
        connect(SopaMetodo->button(item), &QAbstractButton::clicked, this,
                [this, item] { formkit::guarded([this, item] { HelpChosenByAuthor(item); }); });
    // Only the author's own use runs them: restoring a project must not
    // resize the board.
    connect(ancho, &QSpinBox::editingFinished, this,
            [this] { formkit::guarded([this] { UpDown1Click(); }); });
    connect(alto, &QSpinBox::editingFinished, this,
            [this] { formkit::guarded([this] { UpDown2Click(); }); });
}

void TASopaW::FormCreate()
{
    // Runs before the defaults below, which are then set on a prepared form. The shared controls
    // are looked up with find and skipped when absent.
    shell::SetUpEditorForm(*this, true);
    if (auto *timeOption = find<formkit::RadioGroup>(QStringLiteral("PanelOpcionTempo")))
        timeOption->setItemIndex(0);
    for (const char *name : {"EditTitulo", "EditAutor"})
        if (auto *edit = find<QLineEdit>(QString::fromLatin1(name)))
            edit->clear();
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *content = find<formkit::TabSheet>(QStringLiteral("Actividade")))
            pages->setCurrentIndex(content->tabIndex());
    for (const char *name : {"ComboFelicitacion", "ComboTempo"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)))
            combo->setCurrentIndex(0);
    for (int col = 0; col < 6; ++col)
        PanelPuntos->setColumnWidth(col, ColumnWidths[col]);
    // Replaces whatever fill letters are there, so it belongs to creating the editor, not to
    // showing it again.
    Recheo->setText(sopa::FillLettersFor(shell::CurrentLanguageLetter()));
    // The whole alphabet shows at once.
    Recheo->setMinimumWidth(Recheo->fontMetrics().horizontalAdvance(Recheo->text()) + 16);
    // A weight set on the button itself is no longer inherited, so a bold group font does not
    // reach the choices.
    for (int k = 0; k < SopaMetodo->count(); ++k) {
        QFont font = SopaMetodo->button(k)->font();
        font.setBold(false);
        SopaMetodo->button(k)->setFont(font);
    }
    TxtCabeceira->setText(defaultHeading(SopaMetodo->itemIndex()));
    // No click has happened yet, so the width field is matched to the starting choice by hand.
    SopaMetodoClick();
}

// Item 0 of SopaMetodo is the word list, 1 the definitions and 2 no help. An index of -1, for no
// choice, also ends in the default branch and gives an empty heading.
QString TASopaW::defaultHeading(int method)
{
    // The list of the words is headed as the words, the definitions as the
    // definitions; no help shows no heading.
    switch (method) {
    case 0:
        return shell::UiText(QStringLiteral("palabras"));
    case 1:
        return shell::UiText(QStringLiteral("Definicions"));
    default:
        return QString();
    }
}

// Writes row 0 only. With withAlt false the heading of column 5 is left as it stands, which is
// enough after the dialog because FormShow has already written it. The names mp3 and ogg are the
// same in any language.
void TASopaW::writeHeadings(bool withAlt)
{
    shell::SetHeadingKey(*PanelPuntos, 0, QStringLiteral("palabras"));
    shell::SetHeadingKey(*PanelPuntos, 1, QStringLiteral("definicions"));
    PanelPuntos->setCell(2, 0, QStringLiteral("mp3"));
    PanelPuntos->setCell(3, 0, QStringLiteral("ogg"));
    shell::SetHeadingKey(*PanelPuntos, 4, QStringLiteral("imaxes"));
    if (withAlt)
        // The words dialog's own name for it: "Alt" is jargon a teacher need not know.
        shell::SetHeadingKey(*PanelPuntos, 5, QStringLiteral("TextoAlt"));
}

// Runs at each show event and again from RefreshAfterOpening, so whatever is added here must bear
// repetition and must not reset the author's values.
void TASopaW::FormShow()
{
    ShowActivityEditor(*this, sopa::ControlOptions());
    writeHeadings(true);
    // ControlOptions names the shared sounds group "Sons1", because "Sons" is the media check box
    // here. The group still takes the caption stored under "Sons".
    if (auto *statementSounds = find<QGroupBox>(QStringLiteral("Sons1")))
        shell::SetTextKey(statementSounds, QStringLiteral("Sons"));
    PanelVer->setVisible(true);
    shell::SetTextKey(AnchoLa, QStringLiteral("Ancho"));
}

// A project can restore the help without a click, so the width field is brought into line here.
// HelpChosenByAuthor is left out on purpose, and the restored heading stays.
void TASopaW::RefreshAfterOpening()
{
    FormShow();
    SopaMetodoClick();
}

void TASopaW::showEvent(QShowEvent *event)
{
    // The base class handles the event first. An error in FormShow is caught by guarded and does
    // not escape into Qt's event loop.
    formkit::Form::showEvent(event);
    formkit::guarded([this] { FormShow(); });
}

void TASopaW::PanelPuntosSelectCell(int column, int row)
{
    // Kept for PalabraBorrarClick, which reads the row later and not the grid's current cell.
    SelectedWordRow = row;
    SelectedWordColumn = column;
}

// Copies the grid into the dialog, line k to row k + 1 because row 0 is the heading. Nothing is
// copied back here: the dialog is given this editor by reference, and the cells are not touched
// after it closes, only the headings.
void TASopaW::PanelPuntosDblClick()
{
    auto dialog = std::make_unique<TSopaPalW>(*this, shell::DialogParent());
    dialog->FormCreate();
    for (int k = 0; k < TSopaPalW::Lines; ++k) {
        const int row = k + 1;
        dialog->Pal[k]->setText(PanelPuntos->cell(0, row));
        dialog->Def[k]->setText(PanelPuntos->cell(1, row));
        dialog->s[k]->setText(PanelPuntos->cell(2, row));
        dialog->o[k]->setText(PanelPuntos->cell(3, row));
        dialog->i[k]->setText(PanelPuntos->cell(4, row));
        dialog->Alttxt[k]->setPlainText(PanelPuntos->cell(5, row));
    }
    // Returns only when the dialog is closed, so the headings are rewritten after any change made
    // in it.
    dialog->ShowModal();
    writeHeadings(false);
    dialog.reset();
}

void TASopaW::PalabraBorrarClick()
{
    // Before a word is selected the recorded row is the heading row, which is
    // no word to delete.
    if (SelectedWordRow < 1 || SelectedWordRow > sopa::WordListRows)
        return;
    // Asked only once a word row is known to be selected; a refusal leaves the grid untouched.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    const int last = PanelPuntos->rowCount() - 1;
    // Moves each later row up by one, all six columns together, so a word keeps its definition and
    // media. Deleting row 2 puts row 3 into 2, row 4 into 3 and so on. The loop stops before the
    // last row, which has none below it to copy.
    for (int row = SelectedWordRow; row < last; ++row)
        for (int col = 0; col < 6; ++col)
            PanelPuntos->setCell(col, row, PanelPuntos->cell(col, row + 1));
    // The last row has been copied upwards and would otherwise appear twice. When it is itself the
    // selected row, the loop above does nothing and this alone deletes it.
    for (int col = 0; col < 6; ++col)
        PanelPuntos->setCell(col, last, QString());
}

void TASopaW::SopaMetodoClick()
{
    // Only the definitions use the width. The value stays in the disabled field and is there again
    // when the author returns to them.
    const bool definitions = SopaMetodo->itemIndex() == 1;
    anchoDef->setEnabled(definitions);
    AnchoLa->setEnabled(definitions);
}

void TASopaW::HelpChosenByAuthor(int method)
{
    // A heading the author has not changed follows the help shown under it.
    const QString heading = TxtCabeceira->text();
    // Choosing no help gives an empty default and ends here, so the heading stays in the field. If
    // the author then picks another help, it can still be recognised as a default and replaced.
    const QString wanted = defaultHeading(method);
    if (wanted.isEmpty() || heading == wanted)
        return;
    for (int other = 0; other < SopaMetodo->count(); ++other) {
        const QString otherDefault = defaultHeading(other);
        // Replaces the heading only if it is the default of another help. The word list's heading
        // turns into the definitions' one, while a text such as "Animals" matches none and stays.
        // Empty defaults are passed over, or a heading the author has cleared would match no help
        // and be filled again.
        if (other != method && !otherDefault.isEmpty() && heading == otherDefault) {
            TxtCabeceira->setText(wanted);
            return;
        }
    }
}

// Keeps at least one writing direction ticked. The handler runs after the box has changed:
// unticking V_D as the last one ticks H_D, and unticking H_D as the last one puts its tick
// straight back.
void TASopaW::H_DClick()
{
    for (const QCheckBox *box : directions)
        if (box->isChecked())
            return;
    directions[0]->setChecked(true);
}

// Raises the number of rows until the longest word fits. On a board of 10 by 10, words of 12 and
// 14 set it to 12, then 14; a following word of 11 changes nothing. It never lowers the number,
// and the spin box holds it to MaxBoardSide.
void TASopaW::UpDown1Click()
{
    for (int row = 1; row <= sopa::WordListRows; ++row) {
        const int length = sopa::WordByteLength(PanelPuntos->cell(0, row));
        if (length >= filas->value() && length >= columnas->value())
            filas->setValue(length);
    }
}

// The same for the columns. Both sides are compared, so a word that fits along one side does not
// widen the other: with 14 rows and 10 columns a word of 12 leaves the columns at 10.
void TASopaW::UpDown2Click()
{
    for (int row = 1; row <= sopa::WordListRows; ++row) {
        const int length = sopa::WordByteLength(PanelPuntos->cell(0, row));
        if (length >= filas->value() && length >= columnas->value())
            columnas->setValue(length);
    }
}

} // namespace activities

namespace activities::sopa {

const ActivityEditorOptions &ControlOptions()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The constructor and FormShow both use it, which keeps building and showing in
    // agreement.
    static const ActivityEditorOptions options{
        .typeCode = "SOPA",
        .titleLabel = "Sopa",
        .descriptionLabel = "DescribeSopa",
        .fourMessages = false,
        .statementSoundsGroup = "Sons1", // the content tab has its own "Sons"
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal")},
        .chosenGradient = QStringLiteral("Ima_degradadoLineal"),
        .decoration = "esquinaRecta1",
    };
    return options;
}

} // namespace activities::sopa
