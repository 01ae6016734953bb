/*
 * Builds the poster's editor form and runs its group list. CreateEditor lays out the shared
 * controls, then the three tabs, and ends with ShowForm, which brings the visible controls into
 * line with the kept values. Pupils are read from the users site when the audience tab opens;
 * ticked ones go into the group lines. A change to the groups takes a copy with GroupLines, alters
 * it with the functions of poster_audience and hands it to setGroupLines, which fills the list box
 * and its hidden mirror together. Controls are found by name, so a name links the code that
 * builds, reads and publishes it.
 */
#include "poster_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "poster_audience.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "server/usuarios/users_site.h"
#include "shell/activity_types.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace server::poster {

namespace {

using formkit::Kind;

const QString DefaultFontList = QStringLiteral("Verdana, Geneva, sans-serif");
// Shown in GrupoSel while no group is selected. It must not start with "#": FindGroupHeader then
// finds no header equal to it and returns -1, which AddTickedPupils takes as no choice.
const QString NoGroup = QStringLiteral("--------");

using server::fields::latin;

// The interface text of key without its ampersands, which Qt would read as mnemonic marks in a
// caption. Callers check for an empty result and then keep their design text.
QString uiText(const char *key)
{
    return shell::RemoveAmpersands(shell::UiText(latin(key)));
}

QSpinBox *spin(const formkit::Form &form, const char *name)
{
    return form.find<QSpinBox>(latin(name));
}

QListWidget *listBox(const formkit::Form &form, const char *name)
{
    return form.find<QListWidget>(latin(name));
}

// Adds one page to the tabs and returns it for its builder to fill. The control's name stands in
// as caption when the interface has no text for captionKey; the key is set as well, so that the
// caption stays tied to the interface text.
formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name,
                          const char *captionKey)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    const QString caption = uiText(captionKey);
    tab->attach(tabs, caption.isEmpty() ? latin(name) : caption);
    shell::SetTextKey(tab, latin(captionKey));
    return tab;
}

// Adds a check box with its design caption and ties it to an interface text. design is UTF-8,
// since some captions hold accented letters.
QCheckBox *keyedCheck(EditorRows &rows, QHBoxLayout *line, const char *name, const char *key,
                      const char *design, bool on)
{
    auto *box = rows.check(line, latin(name), QString::fromUtf8(design), on);
    shell::SetTextKey(box, latin(key));
    return box;
}

// An edit whose first text is the interface text of key (the design text while none is loaded);
// a project keeps what the author made of it.
QLineEdit *keyedEdit(EditorRows &rows, QHBoxLayout *line, const char *name, const char *key,
                     const char *design, const char *hintKey)
{
    auto *edit = rows.edit(line, latin(name), QString::fromUtf8(design), 200);
    // A null key leaves the design text in place. textXiro, alt and multimediaFile come this way,
    // and buildDialogs fills them afterwards with composed texts.
    if (key)
        StartInInterfaceLanguage(edit, latin(key));
    shell::SetHintKey(edit, latin(hintKey));
    return edit;
}

// A text line: a caption, then edits with their design texts or key texts.
struct Text
{
    const char *name;
    const char *design;
    // Null when no single interface text fits the field.
    const char *key = nullptr;
};
// Lays several edits on one captioned line. captionKey also becomes the hint of each edit, so
// fields sharing a line share their hint.
void textLine(EditorRows &rows, const char *captionKey, const char *design,
              std::initializer_list<Text> fields)
{
    auto *line = rows.line(latin(captionKey), QString::fromUtf8(design));
    for (const Text &field : fields)
        keyedEdit(rows, line, field.name, field.key, field.design, captionKey);
}

// Item 0 of tipoGrupo: the text of "PanelDesti" from its second character on, after its first
// "#", up to the next blank.
QString everybodyCaption()
{
    const QString text = shell::UiText(QStringLiteral("PanelDesti"));
    // The search starts at the second character, so a "#" at the very start is passed over: a text
    // like "#Who#Everyone or some" gives "Everyone". Without a later "#" the result is empty and
    // setModeCaptions uses its design caption.
    const int hash = text.indexOf(QLatin1Char('#'), 1);
    if (hash < 0)
        return {};
    const QString rest = text.mid(hash + 1);
    const int blank = rest.indexOf(QLatin1Char(' '));
    return blank < 0 ? rest : rest.left(blank);
}

// textXiro: the last choice of "TipoSimetria", after its last "#", whole.
QString rotationCaption()
{
    const QString text = shell::UiText(QStringLiteral("TipoSimetria"));
    // A text like "Horizontal#Vertical#Rotation" gives "Rotation". Without a "#" lastIndexOf
    // returns -1, mid starts at 0 and the whole text is kept.
    return text.mid(text.lastIndexOf(QLatin1Char('#')) + 1).trimmed();
}

// Renames the three choices without touching the selected one. Their order is fixed by the modes
// FolderEntries knows: 0 everybody, 1 each pupil, 2 groups.
void setModeCaptions(formkit::Form &form)
{
    auto *mode = form.find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"));
    if (!mode)
        return;
    const QString designs[] = {QStringLiteral("Todos"), QStringLiteral("Individual"),
                               QStringLiteral("Grupos")};
    const QString texts[] = {everybodyCaption(), uiText("Individual"), uiText("Grupos")};
    for (int i = 0; i < 3; ++i)
        mode->setItemCaption(i, texts[i].isEmpty() ? designs[i] : texts[i]);
}

// The group list box draws headers bold on $99CCCC, members regular on $E1FFF9, black, size 10.
class GroupLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole row itself instead of calling the base class, so the style's own selection
    // and check marks do not appear.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QString text = index.data().toString();
        const bool header = IsGroupHeader(text);
        // save and restore keep this row's font and pen from leaking into whatever the view paints
        // next.
        painter->save();
        // The dollar notation lists blue, green, red, so $99CCCC becomes QColor(0xCC, 0xCC, 0x99)
        // and $E1FFF9 becomes QColor(0xF9, 0xFF, 0xE1).
        painter->fillRect(option.rect, header ? QColor(0xCC, 0xCC, 0x99) : QColor(0xF9, 0xFF, 0xE1));
        // The selection is a veil of black at 40 of 255 over the row's colour, so a selected
        // header still differs from a selected member. It is laid before the text, which stays
        // full black.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, QColor(0, 0, 0, 40));
        QFont font = option.font;
        font.setPointSize(10);
        font.setBold(header);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, text);
        painter->restore();
    }

    // Fixes the height at 15 pixels for headers and members alike, which the list's
    // setUniformItemSizes relies on; the width still follows the text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 15};
    }
};

// Replaces the group lines in the list box and in the mirror together. Changes to the groups have
// to pass through here: a line put into the list box alone would not reach the project and would
// be gone at the next ShowForm.
void setGroupLines(formkit::Form &form, const QStringList &lines)
{
    if (auto *list = listBox(form, "ListaGrupos")) {
        // clear() drops the current row, so it is remembered and set again by number. After an
        // insertion above it, that number stands for another line; after the last line was
        // removed, it is out of range and no row is current.
        const int row = list->currentRow();
        list->clear();
        list->addItems(lines);
        if (row >= 0 && row < list->count())
            list->setCurrentRow(row);
    }
    // The project keeps the groups through this mirror (the list box is no kept control).
    if (auto *mirror = form.find<QLineEdit>(QStringLiteral("ChivataGrupos")))
        mirror->setText(EncodeGroupLines(lines));
}

// The label is the sole record of the selected group; AddTickedPupils reads the header back from
// it through selectedGroup.
void setSelectedGroup(formkit::Form &form, const QString &header)
{
    if (auto *label = form.find<QLabel>(QStringLiteral("GrupoSel")))
        label->setText(header);
}

QString selectedGroup(const formkit::Form &form)
{
    auto *label = form.find<QLabel>(QStringLiteral("GrupoSel"));
    return label ? label->text() : NoGroup;
}

// Fills the first tab: the page frame and colour on the left, the site, viewer and board size on
// the right. Several fields here are looked up by name when the poster is published.
void buildContent(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    auto *frameHolder = new QWidget(columns.content);
    columns.left->addWidget(frameHolder);
    BuildFrameControls(form, frameHolder, FrameOptions{});
    // Holds the page colour as text in a hidden edit, starting at white. ShowForm copies the text
    // to the colour button, so the edit is the value that counts when the two differ.
    auto *wildcard = form.add<QLineEdit>(QStringLiteral("ComodinPaxina"), Kind::Edit, frameHolder,
                                         QStringLiteral("$00FFFFFF"));
    wildcard->hide();
    auto *pageColour = form.find<formkit::ColorButton>(QStringLiteral("ColorPaxina"));
    // Edit and button update each other. The exchange ends by itself because QLineEdit emits
    // textChanged only when the text really differs, so writing the same notation back raises no
    // further signal.
    QObject::connect(wildcard, &QLineEdit::textChanged, &form, [pageColour](const QString &text) {
        if (pageColour)
            pageColour->setButtonColor(ColourOfNotation(text));
    });
    if (pageColour)
        QObject::connect(pageColour, &formkit::ColorButton::colorChanged, &form,
                         [wildcard](int colour) { wildcard->setText(ColourNotation(colour)); });

    EditorRows site(form, columns.right, QStringLiteral("GrupoSitio"), QStringLiteral("Sitio"),
                    QStringLiteral("Poster"));
    QStringList themes =
        shell::ListSubfolders(shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/"));
    // Sorted so that the first theme, the starting choice, does not depend on the order in which
    // the folders are listed.
    themes.sort();
    auto *themeLine = site.line(QStringLiteral("Tema"), QStringLiteral("Tema"));
    // first() must not be called on an empty list, so without theme folders the starting choice is
    // an empty text.
    site.list(themeLine, QStringLiteral("ListaTemas"), themes,
              themes.isEmpty() ? QString() : themes.first())
        ->setMinimumWidth(140);
    auto *designer = site.button(themeLine, QStringLiteral("Button1"), QStringLiteral("?"),
                                 QStringLiteral("PoDeseno"));
    QObject::connect(designer, &QToolButton::clicked, &form, [] {
        formkit::guarded([] {
            formkit::browser().open(QUrl(QStringLiteral("https://jqueryui.com/themeroller/")));
        });
    });
    themeLine->addStretch(1);
    auto *full = site.line();
    site.check(full, QStringLiteral("chkPantaComple"), QStringLiteral("Pantalla completa"), true);
    site.pageText(full, QStringLiteral("editPantaComple"), QStringLiteral("MuroPantalla"),
                  QStringLiteral("Full screen"), 100);

    EditorRows viewer(form, columns.right, QStringLiteral("GroupBox15"), QStringLiteral("Visor"),
                      QStringLiteral("PoVisor"));
    auto *strip = viewer.line();
    keyedCheck(viewer, strip, "haiMiniaturas", "PoMiniaturas", "Miniaturas", true);
    keyedCheck(viewer, strip, "checkBoxOcultaThumb", "PoOcultaMiniaturas", "Ocultar", true);
    keyedCheck(viewer, strip, "checkBoxEsqueDere", "PoMoveMiniaturas", "Mover", true);
    strip->addStretch(1);
    textLine(viewer, "PoBotonsVisor", "Botóns",
             {{"editEsque", "Left", "Esquerda"},
              {"editDere", "Right", "Dereita"},
              {"editEditar", "Users", "Usuarios"},
              {"txtLogout", "Log out", "UsuPecharSesion"}});
    viewer.picture(viewer.line(QStringLiteral("PoMiniaturas"), QStringLiteral("Miniaturas")),
                   QStringLiteral("editFileThumb"), QStringLiteral("SpeedButton1"),
                   QStringLiteral("SpeedButton4"), QStringLiteral("PoMiniaturas"));
    auto *caption = viewer.line();
    viewer.number(caption, QStringLiteral("tamaFontMiniatura"), 4, 32, 12,
                  QStringLiteral("ServTama"));
    keyedCheck(viewer, caption, "Nminiatura", "TlNegrita", "B", false);
    keyedCheck(viewer, caption, "iMiniatura", "TlCursiva", "I", false);
    viewer.colour(caption, QStringLiteral("cMiniatura"), 0, QStringLiteral("ServCorTexto"));
    caption->addStretch(1);
    auto *reload = viewer.line();
    keyedCheck(viewer, reload, "haiRecargaShow", "Recarga", "Recarga", false);
    viewer.number(reload, QStringLiteral("tempoRecargaShow"), 1, 3000, 20, QStringLiteral("Tempo"));
    reload->addStretch(1);

    EditorRows board(form, columns.right, QStringLiteral("GroupBox14"), QStringLiteral("Tamaño"),
                     QStringLiteral("Tamano"));
    auto *size = board.line();
    board.number(size, QStringLiteral("anchoPizarra"), 100, 10000, 800, QStringLiteral("Ancho"))
        ->setSingleStep(10);
    // UpDown3 is the board's height, next to anchoPizarra, its width. They start at 400 and 800
    // and move in steps of 10 between 100 and 10000.
    board.number(size, QStringLiteral("UpDown3"), 100, 10000, 400, QStringLiteral("Alto"))
        ->setSingleStep(10);
    board.check(size, QStringLiteral("Scroll"), QStringLiteral("Scroll"), true);
    size->addStretch(1);
    auto *border = board.line(QStringLiteral("PoBorde"), QStringLiteral("Borde"));
    board.colour(border, QStringLiteral("colorBordeEnu"), 0, QStringLiteral("ServCorLina"));
    board.list(border, QStringLiteral("borderSeleEnu"), server::BorderStyles(), QStringLiteral("solid"),
               QStringLiteral("ServEstiloLina"));
    board.number(border, QStringLiteral("anchoLineaEnu"), 0, 30, 1, QStringLiteral("ServGrosor"));
    border->addStretch(1);

    if (auto *publish = TakePublishGroup(form))
        PutFirst(columns.left, publish);
    AddColourCarriers(form, frameHolder);
    // The stretches come last, after the groups have been added: they take the spare height below,
    // and the groups stay together at the top.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// Fills the audience tab: the mode, the pupils to tick, the group buttons, the group list, and the
// texts for a reader without access. It only builds and connects; TipoGrupoClick decides what is
// visible, and ReadPupils fills the pupil list when the tab opens.
void buildAudience(formkit::Form &form, QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *mode = form.add<formkit::RadioGroup>(QStringLiteral("tipoGrupo"), Kind::RadioGroup, tab);
    mode->setItems({QStringLiteral("Todos"), QStringLiteral("Individual"), QStringLiteral("Grupos")});
    mode->setColumns(3);
    // A new poster starts with mode 1, a board for each pupil. The items must be set before the
    // index that points at one of them.
    mode->setItemIndex(1);
    layout->addWidget(mode);
    auto *lists = new QHBoxLayout;
    layout->addLayout(lists, 1);
    auto *pupils = form.add<QListWidget>(QStringLiteral("todosUsuarios"), Kind::Other, tab);
    pupils->setSortingEnabled(true);
    lists->addWidget(pupils, 1);
    auto *buttons = new QVBoxLayout;
    lists->addLayout(buttons);
    // The names return in the onClick connections below and in the list of TipoGrupoClick, so a
    // renamed button has to be changed in those places too.
    const struct
    {
        const char *name, *caption, *hint;
    } groupButtons[] = {{"SpeedButton3", "+", "PoNovoGrupo"},
                        {"BSentido", "\u2192", "PoEngadirGrupo"},
                        {"SpeedButton2", "\u2715", "PoQuitarGrupo"}};
    for (const auto &each : groupButtons) {
        auto *button = form.add<formkit::SpeedButton>(latin(each.name), Kind::SpeedButton, tab);
        button->setText(QString::fromUtf8(each.caption));
        shell::SetHintKey(button, latin(each.hint));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto *groupColumn = new QVBoxLayout;
    lists->addLayout(groupColumn, 1);
    auto *selected = form.add<QLabel>(QStringLiteral("GrupoSel"), Kind::Other, tab, NoGroup);
    groupColumn->addWidget(selected);
    auto *groups = form.add<QListWidget>(QStringLiteral("ListaGrupos"), Kind::Other, tab);
    // setItemDelegate does not take ownership; the list as the delegate's parent is what deletes
    // it.
    groups->setItemDelegate(new GroupLineDelegate(groups));
    groups->setUniformItemSizes(true);
    groupColumn->addWidget(groups, 1);
    // The edit that carries the encoded group lines for the project. It is hidden because
    // setGroupLines writes it and ShowForm reads it, with no typing by the author.
    auto *mirror = form.add<QLineEdit>(QStringLiteral("ChivataGrupos"), Kind::Edit, tab);
    mirror->hide();

    auto *refused = new QGroupBox(tab);
    refused->setObjectName(QStringLiteral("GrupoAcceso"));
    shell::SetTextKey(refused, QStringLiteral("PoAcceso"));
    layout->addWidget(refused);
    auto *refusedLine = new QHBoxLayout(refused);
    auto *noAccess = form.add<QLineEdit>(QStringLiteral("Edit14"), Kind::Edit, refused,
                                         QStringLiteral("You do not have access to this poster"));
    StartInInterfaceLanguage(noAccess, QStringLiteral("PoSenAcceso"));
    refusedLine->addWidget(noAccess, 1);
    auto *understood =
        form.add<QLineEdit>(QStringLiteral("Edit15"), Kind::Edit, refused, QStringLiteral("Ok"));
    StartInInterfaceLanguage(understood, QStringLiteral("eAceptar"));
    refusedLine->addWidget(understood);

    QObject::connect(mode, &formkit::RadioGroup::clicked, &form,
                     [&form] { formkit::guarded([&] { TipoGrupoClick(form); }); });
    form.onClick(form.find<formkit::SpeedButton>(QStringLiteral("SpeedButton3")),
                 [&form] { NewGroup(form); });
    form.onClick(form.find<formkit::SpeedButton>(QStringLiteral("BSentido")),
                 [&form] { AddTickedPupils(form); });
    form.onClick(form.find<formkit::SpeedButton>(QStringLiteral("SpeedButton2")),
                 [&form] { RemoveGroupLine(form); });
    // itemPressed answers the mouse and not a change of row made in code, so the setCurrentRow of
    // setGroupLines leaves the selected group as it was. It also fires for a row that is current
    // already.
    QObject::connect(groups, &QListWidget::itemPressed, &form,
                     [&form] { formkit::guarded([&] { SelectGroupLine(form); }); });
}

// Lays out the tools of the board page, each with a switch and the text that goes with it, then
// the refresh time, the lock time and the text of the way back.
void buildTools(formkit::Form &form, QBoxLayout *column)
{
    EditorRows tools(form, column, QStringLiteral("GrupoFerramentas"),
                     QStringLiteral("Ferramentas"), QStringLiteral("PoFerramentas"));
    // One row per tool: the check box with its key, design text and starting state, then the edit
    // with its starting text and key. boxKey serves a second time as the edit's hint.
    const struct
    {
        const char *box, *boxKey, *design;
        bool on;
        const char *edit, *value, *valueKey;
    } rows[] = {
        {"haiBack", "Fondo", "Fondo", true, "backEdit", "Background", "Fondo"},
        {"haiText", "Texto", "Texto", true, "Edit2", "Add text", "PoEngadirTexto"},
        {"haiImaxe", "Imaxes", "Imaxes", true, "Edit3", "Add image", "PoEngadirImaxe"},
        {"haiSon", "SSonV", "Son", false, "Edit4", "Add audio", "PoEngadirSon"},
        {"haiVideo", "Video", "Video", false, "Edit5", "Add video", "PoEngadirVideo"},
        {"haiEmbed", "Codigo", "Embed", false, "Edit6", "Embed", "PoIncrustar"},
        {"haiPaint", "PoPintar", "Paint", true, "Edit7", "Paint", "PoPintarBoton"},
        {"haiProp", "PanelProp", "Propiedades", true, "etPropiedades", "Properties", "PanelProp"},
    };
    for (const auto &row : rows) {
        // The box is made without a line because tools.line(box) then puts it at the head of the
        // line its edit goes on.
        auto *box = tools.check(nullptr, latin(row.box), latin(row.design), row.on);
        shell::SetTextKey(box, latin(row.boxKey));
        keyedEdit(tools, tools.line(box), row.edit, row.valueKey, row.value, row.boxKey);
    }
    auto *refresh = tools.line();
    keyedCheck(tools, refresh, "haiRefresh", "Recarga", "Recarga", true);
    tools.number(refresh, QStringLiteral("upRefresh"), 1, 1000, 10, QStringLiteral("Tempo"));
    refresh->addStretch(1);
    auto *lock = tools.line(QStringLiteral("PoBloqueo"), QStringLiteral("Bloqueo"));
    // The value reaches the board script as MAXTMPEDIT. It starts at 300 and moves in steps of 5
    // between 100 and 1800.
    tools.number(lock, QStringLiteral("UpDown1"), 100, 1800, 300, QStringLiteral("PoBloqueo"))
        ->setSingleStep(5);
    lock->addStretch(1);
    auto *back = tools.line(QStringLiteral("Inicio"), QStringLiteral("Inicio"));
    keyedEdit(tools, back, "Inicio", "Inicio", "Start", "Inicio");
}

// Lays out the work area's background: the picture, its colour, position and repeat, the reduced
// size, and the limits. The picture's field drives the size fields through BackImageChange.
void buildBackground(formkit::Form &form, QBoxLayout *column)
{
    EditorRows back(form, column, QStringLiteral("GrupoFondoTraballo"), QStringLiteral("Fondo"),
                    QStringLiteral("Fondo"));
    auto *picture = back.picture(back.line(QStringLiteral("ServImaxeFondo"), QStringLiteral("Fondo")),
                                 QStringLiteral("backImage"), QStringLiteral("SpeedButton7"),
                                 QStringLiteral("SpeedButton8"), QStringLiteral("ServImaxeFondo"));
    // textChanged also fires when the field is filled from code, so the size limits follow the
    // picture however its path was set.
    QObject::connect(picture, &QLineEdit::textChanged, &form,
                     [&form] { formkit::guarded([&] { BackImageChange(form); }); });
    auto *look = back.line();
    back.colour(look, QStringLiteral("cBack"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    back.list(look, QStringLiteral("backCoPos"), server::BackgroundPositions(), QStringLiteral("center"),
              QStringLiteral("ServPosicionFondo"));
    back.list(look, QStringLiteral("backCoRe"), server::BackgroundRepeats(), QStringLiteral("repeat"),
              QStringLiteral("ServRepeticionFondo"));
    look->addStretch(1);
    auto *reduce = back.line();
    keyedCheck(back, reduce, "reduceBack", "PoReducir", "Reducir", false);
    // The ceiling of 1000 for width and height holds until a picture is chosen; BackImageChange
    // then replaces it with the picture's own measure.
    back.number(reduce, QStringLiteral("anchoBack"), 10, 1000, 400, QStringLiteral("Ancho"))
        ->setSingleStep(5);
    back.number(reduce, QStringLiteral("altoBack"), 10, 1000, 230, QStringLiteral("Alto"))
        ->setSingleStep(5);
    reduce->addStretch(1);
    // A picture holder for measuring: BackImageChange loads the file into it and reads the size.
    // It is hidden and moved out of view, since the author has nothing to see in it.
    auto *hidden = form.add<formkit::ImageView>(QStringLiteral("ImaChivata"), Kind::Image,
                                                back.group());
    hidden->move(0, -5000);
    hidden->hide();
    auto *limits = back.line(QStringLiteral("PoLimites"), QStringLiteral("Límites"));
    back.number(limits, QStringLiteral("UDSizeMaxBack"), 1, 1000, 10, QStringLiteral("Fondo"));
    back.number(limits, QStringLiteral("UDSizeMaxMedia"), 1, 1000, 2, QStringLiteral("Video"));
    limits->addStretch(1);
}

// Lays out the sizes and texts of the board page's dialogs. Most of the edits share their name
// with a property of the text object in the board script, so the names here and the list in
// textsObject have to change together.
void buildDialogs(formkit::Form &form, QBoxLayout *column)
{
    EditorRows sizes(form, column, QStringLiteral("GrupoAnchos"), QStringLiteral("Anchos"),
                     QStringLiteral("PoAnchos"));
    auto *widths = sizes.line();
    // These four are published as textW, imageW, mediaW and embedW of the script's sizes, in that
    // order; udBorW and udBorH below become deleteW and deleteH.
    for (const auto &[name, value] : {std::pair{"udEDW", 430}, std::pair{"udImaW", 400},
                                      std::pair{"udMediaW", 400}, std::pair{"udEmbW", 400}})
        sizes.number(widths, latin(name), 100, 1800, value, QStringLiteral("Ancho"))
            ->setSingleStep(5);
    widths->addStretch(1);
    auto *confirm = sizes.line(QStringLiteral("Borrar"), QStringLiteral("Borrar"));
    sizes.number(confirm, QStringLiteral("udBorW"), 10, 1000, 300, QStringLiteral("Ancho"))
        ->setSingleStep(5);
    sizes.number(confirm, QStringLiteral("udBorH"), 10, 1000, 220, QStringLiteral("Alto"))
        ->setSingleStep(5);
    confirm->addStretch(1);

    EditorRows texts(form, column, QStringLiteral("GrupoDialogos"), QStringLiteral("Diálogos"),
                     QStringLiteral("XaDialogos"));
    textLine(texts, "PoAvisoBloqueo", "Bloqueo",
             {{"Edit1", "Transaction not allowed", "PoNonPermitido"},
              {"Edit8", "is editing this object", "PoEstaEditando"}});
    textLine(texts, "XaAvisosSubida", "Avisos",
             {{"Edit17", "File type not allowed", "ServTipoNonPermitido"}});
    textLine(texts, "Fondo", "Fondo",
             {{"backWin", "Background", "Fondo"},
              {"backIma", "Image", "SImaV"},
              {"backCor", "Colour", "TexCor"},
              {"backPos", "Position", "posicion"},
              {"Edit22", "Repeat", "HaiRepeat"}});
    textLine(texts, "TlBotons", "Botóns",
             {{"backCancel", "Cancel", "PalabraCancelar"}, {"backOk", "OK", "PalabraAceptar"}});
    textLine(texts, "Texto", "Texto",
             {{"PanelProp", "Properties", "PanelProp"},
              {"Tamano", "Size", "Tamano"},
              {"autoaxustar", "Auto", "autoaxustar"}});
    textLine(texts, "Texto", "Texto",
             {{"Fonte", "Font", "Fonte"}, {"textXiro", "Rotation"}, {"posicion", "Alignment", "posicion"}});
    textLine(texts, "Texto", "Texto",
             {{"sombra", "shadow", "haiSombra"},
              {"transparencia", "Transparency", "PoTransparencia"},
              {"borde", "border", "haiBorde"}});
    textLine(texts, "Texto", "Texto",
             {{"transparente", "Transparent", "PoTransparente"}, {"ligazon", "Link", "Ligazon"}});
    textLine(texts, "Imaxes", "Imaxes",
             {{"PanelPropI", "Properties", "PanelProp"},
              {"SImaV", "Image", "SImaV"},
              {"original", "original", "PoOrixinal"}});
    textLine(texts, "Imaxes", "Imaxes",
             {{"thumb", "thumb", "DeskMiniatura"},
              {"Comentario", "Comment", "Comentario"},
              {"alt", "Alternative text"}});
    textLine(texts, "Video", "Video",
             {{"multimedia", "Audio - video", "PoAudioVideo"}, {"multimediaFile", "Video/Audio"}});
    textLine(texts, "Codigo", "Código",
             {{"embedCode", "Embed code", "Codigo"}, {"Codigo", "Code", "Codigo"}});
    textLine(texts, "Borrar", "Borrar",
             {{"titDeleteObj", "Delete", "Borrar"},
              {"MBorraT", "Delete?", "MBorraT"},
              {"Yes", "Yes", "RespostaSi"},
              {"No", "No", "RespostaNon"}});
    // Texts composed of interface texts, taken once by a new poster.
    const auto start = [&form](const char *name, const QString &text) {
        if (auto *edit = form.find<QLineEdit>(latin(name)); edit && !text.isEmpty())
            edit->setText(text);
    };
    start("textXiro", rotationCaption());
    // Drops the first two characters and keeps at most 25 of the rest, so a text like "1.
    // Alternative text" gives "Alternative text".
    start("alt", uiText("Alt1").mid(2, 25).trimmed());
    // Both words are needed: with one missing the result would begin or end with a bare slash, so
    // the design text "Video/Audio" stays instead.
    if (!uiText("Video").isEmpty() && !uiText("SSonV").isEmpty())
        start("multimediaFile", uiText("Video") + QLatin1Char('/') + uiText("SSonV"));
}

void buildWork(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    buildTools(form, columns.left);
    buildBackground(form, columns.left);
    buildDialogs(form, columns.right);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

} // namespace

// Fits the reduced background size to the chosen picture, so that reducing cannot enlarge it. An
// empty field changes nothing and leaves the limits of the last picture. With 400 by 230 set, a
// picture of 300 by 150 brings the fields down to 300 and 150; a later one of 1200 by 900 leaves
// those values but lets them rise to 1200 and 900.
void BackImageChange(formkit::Form &form)
{
    auto *field = form.find<QLineEdit>(QStringLiteral("backImage"));
    if (!field || field->text().isEmpty())
        return;
    auto *hidden = form.find<formkit::ImageView>(QStringLiteral("ImaChivata"));
    QSpinBox *width = spin(form, "anchoBack");
    QSpinBox *height = spin(form, "altoBack");
    if (!hidden || !width || !height)
        return;
    hidden->loadFromFile(field->text());
    const QSize size = hidden->image().size();
    if (width->value() > size.width())
        width->setValue(size.width());
    if (height->value() > size.height())
        height->setValue(size.height());
    // A picture with no size, or one smaller than the field's minimum of 10, would otherwise push
    // the maximum below the minimum.
    width->setMaximum(std::max(size.width(), width->minimum()));
    height->setMaximum(std::max(size.height(), height->minimum()));
}

// Reads the user list from disk on each call and keeps nothing, so the result follows the users
// site. Without a folder set there are no pupils; it shows no message, which is left to
// ReadPupils.
QStringList UsersSitePupils(const formkit::Form &form)
{
    auto *folder = form.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    const QString path = folder ? folder->text().trimmed() : QString();
    if (path.isEmpty())
        return {};
    return PupilEntries(ReadUserList(UserListFile(path)));
}

// Refills the list of pupils to tick. The old list is cleared only after the folder has passed
// both checks, so a refusal leaves the earlier pupils in place. A refill starts with no ticks:
// those not yet moved into a group are lost when the tab is opened again.
void ReadPupils(formkit::Form &form)
{
    auto *folder = form.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    if (!folder || folder->text().trimmed().isEmpty()) {
        formkit::dialogs().error(uiText("EscribaDatos"));
        // Takes the author back to the tab with the missing folder. This runs inside the tabs'
        // currentChanged signal and raises it again, but the page then current is not the
        // audience, so ReadPupils is not entered a second time.
        if (auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1")))
            if (auto *content = form.find<QWidget>(QStringLiteral("ContidoInicial")))
                tabs->setCurrentWidget(content);
        // The outline blinks around the folder field, so both controls must exist.
        if (auto *outline = form.find<formkit::Shape>(QStringLiteral("bordeUsuarios")); outline && folder)
            shell::StartBlinkingOutline(*outline, *folder, form.find<QTimer>(QStringLiteral("Timer2")));
        if (folder)
            folder->setFocus();
        return;
    }
    // A folder that is no users site has no pupils to read: say why.
    if (RefuseUsersFolder(form))
        return;
    auto *list = listBox(form, "todosUsuarios");
    if (!list)
        return;
    list->clear();
    for (const QString &entry : UsersSitePupils(form)) {
        // Passing the list to the constructor adds the item and gives the list its ownership.
        auto *item = new QListWidgetItem(entry, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the check box appear; an item with no state shows none,
        // even if it may be ticked.
        item->setCheckState(Qt::Unchecked);
    }
}

// Shows the group controls in mode 2 and hides them otherwise. The pupil list stays visible but
// cannot be ticked in the other modes. The group lines are left alone, so going back to groups
// brings them up again.
void TipoGrupoClick(formkit::Form &form)
{
    auto *mode = form.find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"));
    const bool groups = mode && mode->itemIndex() == 2;
    if (auto *pupils = listBox(form, "todosUsuarios"))
        pupils->setEnabled(groups);
    for (const char *name : {"SpeedButton3", "SpeedButton2", "BSentido", "GrupoSel", "ListaGrupos"})
        if (auto *widget = form.find<QWidget>(latin(name)))
            widget->setVisible(groups);
}

// Reads the lines from the list box, not from the mirror, as a copy the caller may change; the
// change counts once it goes back through setGroupLines.
QStringList GroupLines(const formkit::Form &form)
{
    QStringList lines;
    if (auto *list = listBox(form, "ListaGrupos"))
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
    return lines;
}

// Appends an empty group and selects it, so that the next ticked pupils go there. Once "#99"
// exists the header comes back empty and nothing happens.
void NewGroup(formkit::Form &form)
{
    QStringList lines = GroupLines(form);
    const QString header = NextGroupHeader(lines);
    if (header.isEmpty())
        return;
    lines.append(header);
    setGroupLines(form, lines);
    setSelectedGroup(form, header);
}

// Moves the ticked pupils into the selected group. Each goes directly after the header, so ticking
// ana and bea in an empty list gives "#01", bea, ana, and the group's board takes its folder from
// bea.
void AddTickedPupils(formkit::Form &form)
{
    auto *pupils = listBox(form, "todosUsuarios");
    if (!pupils)
        return;
    QStringList lines = GroupLines(form);
    bool changed = false;
    for (int i = 0; i < pupils->count(); ++i) {
        QListWidgetItem *item = pupils->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // The first ticked pupil opens group "#01" when there is none. The new header is selected
        // at once, so the lookup below finds it for this pupil and for those that follow.
        if (lines.isEmpty()) {
            lines.append(QStringLiteral("#01"));
            setSelectedGroup(form, lines.first());
            changed = true;
        }
        const int header = FindGroupHeader(lines, selectedGroup(form));
        // With no group selected the pupil stays ticked, for the author to choose one.
        if (header < 0)
            continue;
        // AddGroupMember stands before "|| changed" on purpose: the other way round, the first
        // success would short-circuit the call and the remaining pupils would be unticked without
        // being added.
        changed = AddGroupMember(lines, header, item->text()) || changed;
        // A pupil the group already holds is unticked as well, since there is nothing left to do
        // for her.
        item->setCheckState(Qt::Unchecked);
    }
    // Written back once after the loop, so the list box and the mirror are rebuilt a single time
    // however many pupils were ticked.
    if (changed)
        setGroupLines(form, lines);
}

// Pressing a member selects its group just as pressing the header does. With no current row, or a
// line above the first header, the label goes back to NoGroup.
void SelectGroupLine(formkit::Form &form)
{
    auto *list = listBox(form, "ListaGrupos");
    const int row = list ? list->currentRow() : -1;
    const QString header = row < 0 ? QString() : GroupOfLine(GroupLines(form), row);
    setSelectedGroup(form, header.isEmpty() ? NoGroup : header);
}

// The button's side of the removal: it finds the row, asks where needed, and leaves the change of
// the lines to the overload that takes a list and an index.
void RemoveGroupLine(formkit::Form &form)
{
    auto *list = listBox(form, "ListaGrupos");
    const int row = list ? list->currentRow() : -1;
    QStringList lines = GroupLines(form);
    if (row < 0 || row >= lines.size()) {
        formkit::dialogs().confirm(uiText("MPa3"));
        return;
    }
    // Only a header asks first, because its members go with it; the question names the header. A
    // single member is removed without asking.
    if (IsGroupHeader(lines[row]) && !formkit::dialogs().confirmDiscarding(
                                         uiText("MBorraT") + QLatin1Char(' ') + uiText("Grupos") +
                                         QLatin1Char(' ') + lines[row] + QLatin1Char('?')))
        return;
    server::poster::RemoveGroupLine(lines, row);
    setGroupLines(form, lines);
}

// Brings the visible controls into line with the kept ones: the page colour from its hidden edit,
// the group list from its mirror, the group controls from the mode. CreateEditor calls it for a
// new form; after kept values change, it has to run again for the screen to follow.
void ShowForm(formkit::Form &form)
{
    if (auto *wildcard = form.find<QLineEdit>(QStringLiteral("ComodinPaxina")))
        if (auto *colour = form.find<formkit::ColorButton>(QStringLiteral("ColorPaxina"))) {
            // Without the blocker the button's colorChanged would write its own notation back into
            // the edit, and merely showing the form could alter the kept text.
            const QSignalBlocker block(colour);
            colour->setButtonColor(ColourOfNotation(wildcard->text()));
        }
    if (auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *content = form.find<QWidget>(QStringLiteral("ContidoInicial")))
            tabs->setCurrentWidget(content);
    setModeCaptions(form);
    if (auto *mirror = form.find<QLineEdit>(QStringLiteral("ChivataGrupos")))
        if (auto *list = listBox(form, "ListaGrupos")) {
            // The list box is filled directly and not through setGroupLines, because here the
            // mirror is the source and needs no rewriting.
            list->clear();
            list->addItems(DecodeGroupLines(mirror->text()));
        }
    // The mode may have been set without a click, so its effect on the group controls is applied
    // here.
    TipoGrupoClick(form);
    shell::ShowStatementFont(form);
}

// Builds a complete editor and hands its ownership to the caller. The POSTER type must be
// registered by then, since its descriptor gives the form's name and the choice of shared
// controls.
formkit::Form *CreateEditor()
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("POSTER"));
    // The unique_ptr deletes the half-built form if a step below throws; release() at the end
    // gives it up.
    auto form = std::make_unique<formkit::Form>(type->formName());
    // Has to come before the tabs: PageControl1, to which they are added, is looked up by name
    // right after it.
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *content = addTab(*form, tabs, "ContidoInicial", "ContidoInicial");
    auto *audience = addTab(*form, tabs, "XUser", "Usuarios");
    auto *work = addTab(*form, tabs, "aTraballo", "PoTraballo");
    buildContent(*form, content);
    buildAudience(*form, audience);
    buildWork(*form, work);
    shell::SetUpEditorForm(*form, false);
    if (auto *frame = form->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->FonteEnunciado->setText(DefaultFontList);
    // A new poster's heading is underlined.
    if (auto *underline = form->find<QCheckBox>(QStringLiteral("TitLinea")))
        underline->setChecked(true);
    TakeViewCommandWithoutServer(*form);
    formkit::Form *editor = form.get();
    // Pupils are read afresh whenever the audience tab becomes current, so a changed folder or
    // user list shows at the next visit. The form is the connection's context, so the lambda is
    // disconnected when the form goes.
    QObject::connect(tabs, &QTabWidget::currentChanged, editor, [editor, audience, tabs] {
        if (tabs->currentWidget() == audience)
            formkit::guarded([&] { ReadPupils(*editor); });
    });
    ShowForm(*form);
    return form.release();
}

// Leaves the saving to the routine for statement projects, giving it the poster's own media key.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveStatementProject(form, saveAs, QStringLiteral("imaPoster"));
}

} // namespace server::poster
