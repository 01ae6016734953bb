/*
 * Builds the editor window in which a teacher sets up a wall page. CreateWallForm makes the form
 * with its shared controls, the filled first tab and two further tabs, and hands back the columns
 * of those two. The wall type then adds its own rows to them, and FinishWallForm closes the
 * columns, sets the start texts and ends with ShowWallForm, which brings dependent controls into
 * step with the switches. The functions share no variables but find the controls in the form by
 * component name, so a renamed control must be renamed in the lookups too.
 */
#include "wall_shell.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/statement_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>

namespace server::wall {

namespace {

using namespace server::fields;

using formkit::Kind;

// Used twice: for the hidden field chivataFontEnunciado in buildPage and for the statement frame's
// own font in FinishWallForm. The two must start equal, so change the list here and not at either
// use.
const QString DefaultFontList = QStringLiteral("Verdana, Geneva, sans-serif");

using server::fields::latin;


// The name serves both as the component's name in the form and as the key of its caption. A key
// without a text shows the name itself, so a tab never comes up blank. The order of the calls is
// the order of the tabs.
formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    const QString caption = shell::UiText(latin(name));
    tab->attach(tabs, caption.isEmpty() ? latin(name) : shell::RemoveAmpersands(caption));
    return tab;
}

// "1.- " before the first tab's caption, as the other tabs' texts number
// themselves ("2.- Options"): set when the wall is made, shown, reopened and
// after every change of language, so that its name never changes under the
// teacher.
void numberFirstTab(formkit::Form &form)
{
    auto *pageControl = form.find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *first = form.find<QWidget>(QStringLiteral("ContidoInicial"));
    if (!pageControl || !first)
        return;
    // The caption is built anew from the interface text, not from what the tab shows now, so
    // repeated calls cannot pile up prefixes as in "1.- 1.- ". An empty text leaves the tab as it
    // is, with the name addTab gave it.
    const QString caption = shell::RemoveAmpersands(shell::UiText(QStringLiteral("ContidoInicial")));
    if (!caption.isEmpty())
        pageControl->setTabText(pageControl->indexOf(first), QStringLiteral("1.- ") + caption);
}

// CreateWallForm installs it on the form and also makes the form its parent, so it lives exactly
// as long as the form it watches and needs no deleting.
class FirstTabNumberer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            if (auto *form = qobject_cast<formkit::Form *>(watched))
                numberFirstTab(*form);
        // The base class answers false, so the form still receives the event. Returning true here
        // would swallow it, and with it the form's own change of language.
        return QObject::eventFilter(watched, event);
    }
};

// Names the form does not hold are skipped. ShowWallForm relies on this: it passes "segundos" for
// every wall, though buildBar makes that field only when options.refresh is set.
void setEnabled(formkit::Form &form, std::initializer_list<const char *> names, bool enabled)
{
    for (const char *name : names)
        if (auto *widget = form.find<QWidget>(latin(name)))
            widget->setEnabled(enabled);
}

// The line under the heading or the statement: its switch, width, style and colour.
void underline(EditorRows &rows, const char *box, const char *width, const char *style,
               const char *colour)
{
    // The switch starts off, but the three companions are not disabled here: ShowWallForm does
    // that once the form is complete. The thickness runs from 0 to 30 and starts at 3.
    auto *line = rows.line();
    auto *on = rows.check(line, latin(box), QStringLiteral("Li\u00f1a"), false);
    shell::SetTextKey(on, QStringLiteral("MuroLina"));
    rows.number(line, latin(width), 0, 30, 3, QStringLiteral("ServGrosor"));
    rows.list(line, latin(style), BorderStyles(), QStringLiteral("solid"),
              QStringLiteral("ServEstiloLina"));
    rows.colour(line, latin(colour), 0, QStringLiteral("ServCorLina"));
    line->addStretch(1);
    formkit::Form &form = rows.form();
    const QString name = latin(box);
    // The signal clicked comes from the user's click and not from setChecked, so a value set by
    // code leaves the companions as they were until ShowWallForm runs. The lambda keeps width,
    // style and colour as bare pointers and reads them at each click, so callers must pass string
    // literals or other text that outlives the form.
    QObject::connect(on, &QCheckBox::clicked, &form, [&form, name, width, style, colour] {
        const bool enabled = form.find<QCheckBox>(name)->isChecked();
        for (const char *companion : {width, style, colour})
            if (auto *widget = form.find<QWidget>(latin(companion)))
                widget->setEnabled(enabled);
    });
}

// Fills the left column with the heading's group and the background's group, and puts the
// statement's box under both columns. The two calls of underline use names that ShowWallForm
// repeats in its lists, so a companion added here belongs there as well.
void buildPage(formkit::Form &form, const WallShellOptions &options, const PageColumns &columns)
{
    EditorRows page(form, columns.left, QStringLiteral("GrupoPaxina2"), QStringLiteral("P\u00e1xina"));
    page.edit(page.line(QStringLiteral("PanelTitulo"), QStringLiteral("T\u00edtulo")),
              QStringLiteral("Tit_paxinas"), QString(), 100);
    page.edit(page.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira")),
              QStringLiteral("Tit"), QString(), 100);
    WallFont(page, page.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")), "TitFont",
             "SpeedButton26");
    auto *heading = page.line();
    page.number(heading, QStringLiteral("titTama"), 4, 2000, 20, QStringLiteral("ServTama"));
    page.colour(heading, QStringLiteral("TitColor"), 0, QStringLiteral("ServCorTexto"));
    page.check(heading, QStringLiteral("TitSombra"), QStringLiteral("Sombra"), true);
    // AlignmentButtons gives arrows and hints by position, so the names must come in the order
    // left, right, centre, justified. The 3 picks the fourth, AliJusTit, as the start.
    AlignmentButtons(page, heading,
                     {QStringLiteral("AliEsquerdaTit"), QStringLiteral("AliDereitaTit"),
                      QStringLiteral("AliCentroTit"), QStringLiteral("AliJusTit")},
                     3);
    heading->addStretch(1);
    underline(page, "haiLineaTit", "anchoLineaTit", "borderSeleTit", "colorBordeTit");

    auto *statement = form.add<QGroupBox>(QStringLiteral("GroupEnunciado"), Kind::GroupBox,
                                          columns.content, QStringLiteral("Enunciado"));
    shell::SetTextKey(statement, QStringLiteral("Enunciado"));
    // The box holds nothing but an empty layout at this point, so without a minimum height it
    // would take hardly any room below the columns.
    statement->setMinimumHeight(220);
    new QVBoxLayout(statement);
    // Below both columns: the statement's tool bar needs the whole width.
    if (auto *outer = qobject_cast<QVBoxLayout *>(columns.content->layout()))
        outer->addWidget(statement);
    auto *fontCopy = form.add<QLineEdit>(QStringLiteral("chivataFontEnunciado"), Kind::Edit,
                                         columns.content, DefaultFontList);
    fontCopy->setReadOnly(true);
    fontCopy->hide();

    EditorRows look(form, columns.left, QStringLiteral("GroupBox1"), QStringLiteral("Fondo"),
                    QStringLiteral("Fondo"));
    auto *statementLine = look.line(QStringLiteral("Enunciado"), QStringLiteral("Enunciado"));
    AlignmentButtons(look, statementLine,
                     {QStringLiteral("AliEsquerdaEnu"), QStringLiteral("AliDereitaEnu"),
                      QStringLiteral("AliCentroEnu"), QStringLiteral("AliJusEnu")},
                     3);
    // A maximum of 0 or less in the options means no limit of its own, and INT_MAX is used. The
    // value starts at 18 and moves by 2, so one step up gives 20; it cannot go below 6.
    look.number(statementLine, QStringLiteral("espacioLineas"), 6,
                options.lineHeightMaximum > 0 ? options.lineHeightMaximum : INT_MAX, 18,
                QStringLiteral("alto"))
        ->setSingleStep(2);
    statementLine->addStretch(1);
    underline(look, "haiLineaEnu", "anchoLineaEnu", "borderSeleEnu", "colorBordeEnu");
    auto *colours = look.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    look.colour(colours, QStringLiteral("cFondoPrincipal"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    // The second colour matters only for a gradient. It starts hidden because the plain button is
    // the one chosen at the start, and the two must agree.
    auto *second = look.colour(colours, QStringLiteral("cFondoSecundario"), shell::RgbToColor(128, 128, 0),
                               QStringLiteral("ServCorFondo"));
    second->hide();
    QList<formkit::SpeedButton *> gradients;
    const char *names[] = {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"};
    const char *captions[] = {"N", "L", "R"};
    const char *hints[] = {"TlLiso", "TlLineal", "TlRadial"};
    for (int i = 0; i < 3; ++i) {
        gradients.append(look.button(colours, latin(names[i]), latin(captions[i]), latin(hints[i])));
        // The choice reads as what it is ("Linear gradient"), not as a letter.
        shell::SetTextKey(gradients.last(), latin(names[i]));
    }
    ChoiceButtons(form, gradients, 0);
    // Index 0 is the plain background and hides the second colour; 1 and 2, the linear and the
    // radial gradient, show it. The order of names therefore carries meaning. These handlers see
    // clicks alone; for a choice made by code ShowWallForm works out the same from the plain
    // button's flat state.
    for (int i = 0; i < 3; ++i)
        QObject::connect(gradients[i], &QToolButton::clicked, second,
                         [second, i] { second->setVisible(i != 0); });
    colours->addStretch(1);
    auto *picture = look.line(QStringLiteral("ServImaxe"), QStringLiteral("Imaxe"));
    look.picture(picture, QStringLiteral("EditFondoNote"), QStringLiteral("SpeedButton9"),
                 QStringLiteral("borraFondoCabe2"), QStringLiteral("ServImaxeFondo"))
        ->setEnabled(false);
    auto *placing = look.line();
    look.list(placing, QStringLiteral("backPositionCabeNote"), BackgroundPositions(),
              QStringLiteral("center"), QStringLiteral("ServPosicionFondo"));
    look.list(placing, QStringLiteral("backRepeatCabeNote"), BackgroundRepeats(),
              QStringLiteral("repeat"), QStringLiteral("ServRepeticionFondo"));
    placing->addStretch(1);
    auto *visitors = look.line();
    shell::SetTextKey(look.check(visitors, QStringLiteral("LPublic"), QStringLiteral("Public"), true),
                      QStringLiteral("MuroPublico"));
    visitors->addStretch(1);
}

// Fills the right column with the navigation bar's group and, below it, the users' folder group.
// The names made here are looked up later by FinishWallForm and ShowWallForm.
void buildBar(formkit::Form &form, const WallShellOptions &options, const PageColumns &columns)
{
    EditorRows bar(form, columns.right, QStringLiteral("GMenuGrafico"),
                   QStringLiteral("Barra de navegaci\u00f3n"), QStringLiteral("MuroBarra"));
    auto *placeLine = bar.line();
    auto *corner = form.add<QGroupBox>(QStringLiteral("posicion"), Kind::GroupBox, bar.group());
    auto *cornerLayout = new QHBoxLayout(corner);
    auto *corners = new QButtonGroup(corner);
    corner->setTitle(QStringLiteral("Canto"));
    shell::SetTextKey(corner, QStringLiteral("MuroCanto"));
    const struct
    {
        const char *name, *key;
    } places[] = {{"RB_TL", "MuroCanto1"}, {"RB_TR", "MuroCanto2"}, {"RB_BL", "MuroCanto3"},
                  {"RB_BR", "MuroCanto4"}};
    // The radio button's design text is its name without the first three characters: "RB_TL" + 3
    // gives "TL". A new row must keep a prefix of that length. One button starts checked, RB_BR,
    // and the button group keeps the choice to one of the four.
    for (const auto &[name, key] : places) {
        auto *button = form.add<QRadioButton>(latin(name), Kind::RadioButton, corner,
                                              latin(name + 3));
        shell::SetTextKey(button, latin(key));
        button->setChecked(QLatin1String(name) == QLatin1String("RB_BR"));
        corners->addButton(button);
        cornerLayout->addWidget(button);
    }
    placeLine->addWidget(corner);
    // The item order is fixed: 0 is H and 1 is V. ShowWallForm replaces the two texts by index
    // with words in the interface language, so the choice is to be read by index and not by the
    // text shown.
    bar.list(placeLine, QStringLiteral("posOrienta"), {QStringLiteral("H"), QStringLiteral("V")},
             QStringLiteral("V"), QStringLiteral("MuroOrientacion"));
    placeLine->addStretch(1);
    auto *look = bar.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    bar.colour(look, QStringLiteral("fondoBoton"), 0, QStringLiteral("ServCorTexto"));
    bar.colour(look, QStringLiteral("letraBoton"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    auto *straight = bar.button(look, QStringLiteral("esquinaRecta"), QStringLiteral("["));
    auto *curved = bar.button(look, QStringLiteral("esquinaCurva"), QStringLiteral("("));
    shell::SetTextKey(straight, QStringLiteral("esquinaRecta"));
    shell::SetTextKey(curved, QStringLiteral("esquinaCurva"));
    // Index 1 makes the curved corner the start, which goes with the radius of 4 set below.
    ChoiceButtons(form, {straight, curved}, 1);
    bar.number(look, QStringLiteral("radiusBotons"), 1, 500, 4, QStringLiteral("MuroRaio"));
    look->addStretch(1);
    auto *full = bar.line();
    shell::SetTextKey(bar.check(full, QStringLiteral("ckbFullScreen"),
                                QStringLiteral("Pantalla completa"), true),
                      QStringLiteral("MuroPantalla"));
    shell::SetHintKey(bar.pageText(full, QStringLiteral("txtFullScreen"),
                                   QStringLiteral("MuroPantalla"), QStringLiteral("Full screen")),
                      QStringLiteral("MuroPantalla"));
    // Each button's title on the page starts in the interface language (start), or empty.
    const struct
    {
        // A row with a null start becomes a plain field, and its value is not read. Those two
        // rows, txtInicio and txtPecha, get their first text later, from SetKeyedText in
        // FinishWallForm. The other three start from the key in start, with value as the text
        // passed along for lack of one.
        const char *name, *value, *hint, *start;
    } tooltips[] = {{"txtInicio", "", "Inicio", nullptr},
                    {"txtEdit", "Add", "MuroEngadir", "DeskEngadir"},
                    {"txtRecargar", "Refresh", "MuroRecargar", "MuroRecargar"},
                    {"txtUsuario", "User", "Usuarios", "Usuarios"},
                    {"txtPecha", "", "BConfigPechar", nullptr}};
    auto *texts = bar.line(QStringLiteral("MuroBotons"), QStringLiteral("Bot\u00f3ns"));
    // The loop variable must stay a reference: the last row is recognised by its address, here
    // that of element 4 of five. With a copy the addresses would never match and the last field
    // would stay on the crowded line.
    for (const auto &tooltip : tooltips) {
        // The last button's text ("Close without saving") is long in every language: a line of
        // its own shows it whole.
        if (&tooltip == &tooltips[std::size(tooltips) - 1])
            texts = bar.line();
        auto *edit = tooltip.start ? bar.pageText(texts, latin(tooltip.name), latin(tooltip.start),
                                                  latin(tooltip.value))
                                   : bar.edit(texts, latin(tooltip.name));
        edit->setMinimumWidth(60);
        shell::SetHintKey(edit, latin(tooltip.hint));
    }
    // A wall type without refresh gets neither control. As with the line height, a maximum of 0 or
    // less stands for INT_MAX. The seconds start disabled because the box starts off.
    if (options.refresh) {
        auto *again = bar.line();
        auto *box = bar.check(again, QStringLiteral("haiRefresco"), QStringLiteral("Recargar"), false);
        shell::SetTextKey(box, QStringLiteral("MuroRefresco"));
        auto *seconds = bar.number(again, QStringLiteral("segundos"), 1,
                                   options.refreshMaximum > 0 ? options.refreshMaximum : INT_MAX, 5);
        seconds->setEnabled(false);
        again->addStretch(1);
        QObject::connect(box, &QCheckBox::clicked, seconds,
                         [box, seconds] { seconds->setEnabled(box->isChecked()); });
    }

    auto *usersHolder = new QWidget(columns.content);
    columns.right->addWidget(usersHolder);
    // The frame's users-site group (the folder, its mirror, the outline and
    // the blink timer) is the one the other server editors have.
    auto *usersLayout = new QVBoxLayout(usersHolder);
    usersLayout->setContentsMargins(0, 0, 0, 0);
    auto *users = form.add<QGroupBox>(QStringLiteral("Usuarios"), Kind::GroupBox, usersHolder,
                                      QStringLiteral("Usuarios"));
    usersLayout->addWidget(users);
    auto *usersRows = new QVBoxLayout(users);
    auto *folderLine = new QHBoxLayout;
    usersRows->addLayout(folderLine);
    auto *folder = form.add<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"),
                                                    Kind::DirectoryEdit, users);
    shell::SetHintKey(folder, QStringLiteral("ServCartafolUsuarios"));
    shell::SetHintKey(folder->lineEdit(), QStringLiteral("ServCartafolUsuarios"));
    folderLine->addWidget(folder);
    form.add<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"), Kind::Edit, users)->hide();
    auto *titleLine = new QHBoxLayout;
    usersRows->addLayout(titleLine);
    titleLine->addWidget(shell::KeyedLabel(QStringLiteral("MuroTituloEntrada"),
                                           QStringLiteral("T\u00edtulo"), users));
    auto *loginTitle = form.add<QLineEdit>(QStringLiteral("TxtUsuarios"), Kind::Edit, users);
    loginTitle->setMaxLength(100);
    titleLine->addWidget(loginTitle);
    auto *outline = form.add<formkit::Shape>(QStringLiteral("bordeUsuarios"), Kind::Shape, users);
    outline->setBrushColor(formkit::NoColor);
    outline->hide();
    // Setting the interval does not start the timer; here it is only made and set to half a
    // second. WatchUsersFolder gets nothing but the form, so the group's controls must all exist
    // before that call.
    auto *blink = form.add<QTimer>(QStringLiteral("Timer2"), Kind::Timer, &form);
    blink->setInterval(500);
    WatchUsersFolder(form);
}

// Called from FinishWallForm and not from CreateWallForm, so the group lands below whatever the
// wall type has put in the same column in between.
void buildDialogStyle(formkit::Form &form, const WallShellOptions &options, QBoxLayout *column)
{
    EditorRows style(form, column, QStringLiteral("GroupBox8"), QStringLiteral("Di\u00e1logos"),
                     QStringLiteral("MuroEstiloDialogo"));
    auto *bars = style.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    style.colour(bars, QStringLiteral("modalBack1"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    style.colour(bars, QStringLiteral("modalBack2"), 0xAEAEAE, QStringLiteral("ServCorFondo"));
    style.colour(bars, QStringLiteral("colorPax1"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    style.number(bars, QStringLiteral("Transparencia1"), 0, 10, 7, QStringLiteral("MuroOpacidade"));
    bars->addStretch(1);
    style.picture(style.line(QStringLiteral("ServImaxe"), QStringLiteral("Imaxe")),
                  QStringLiteral("FondoModal"), QStringLiteral("SpeedButton10"),
                  QStringLiteral("SpeedButton11"), QStringLiteral("ServImaxeFondo"));
    auto *placing = style.line();
    // The names of these two lists come from the options and can differ between wall types, so
    // other code has to take them from there too and not write them out.
    style.list(placing, latin(options.modalRepeat), BackgroundRepeats(), QStringLiteral("repeat"),
               QStringLiteral("ServRepeticionFondo"));
    style.list(placing, latin(options.modalPosition), BackgroundPositions(),
               QStringLiteral("center"), QStringLiteral("ServPosicionFondo"));
    placing->addStretch(1);
    WallFont(style, style.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira")),
             "modalFont", "SpeedButton34");
    auto *title = style.line();
    style.number(title, QStringLiteral("modalFontSize"), 4, 18, 12, QStringLiteral("ServTama"));
    style.colour(title, QStringLiteral("modalFontColor"), 0, QStringLiteral("ServCorTexto"));
    style.check(title, QStringLiteral("modalSombra"), QStringLiteral("Sombra"), true);
    title->addStretch(1);
    WallFont(style, style.line(QStringLiteral("Texto"), QStringLiteral("Texto")), "modalFontText",
             "SpeedButton35");
    auto *text = style.line();
    style.number(text, QStringLiteral("PesTama2"), 4, 48, 14, QStringLiteral("ServTama"));
    style.colour(text, QStringLiteral("PesFontCor2"), 0, QStringLiteral("ServCorTexto"));
    text->addStretch(1);
    auto *buttons = style.line(QStringLiteral("MuroBotons"), QStringLiteral("Bot\u00f3ns"));
    style.colour(buttons, QStringLiteral("cor_gardar"), 0x008000, QStringLiteral("ServCorFondo"));
    // Red goes through RgbToColor because a bare number would depend on which end of the value
    // holds red. The plain numbers in this function, the greys, white and 0x008000, read the same
    // either way round.
    style.colour(buttons, QStringLiteral("cor_cancelar"), shell::RgbToColor(255, 0, 0), QStringLiteral("ServCorFondo"));
    style.colour(buttons, QStringLiteral("cor_cancelar1"), 0xFFFFFF, QStringLiteral("ServCorTexto"));
    shell::SetHintKey(style.pageText(buttons, QStringLiteral("e_aceptar"),
                                     QStringLiteral("PalabraAceptar"), QStringLiteral("OK"), 100),
                      QStringLiteral("MuroAceptar"));
    shell::SetHintKey(style.pageText(buttons, QStringLiteral("e_cancelar"),
                                     QStringLiteral("PalabraCancelar"), QStringLiteral("Cancel"),
                                     100),
                      QStringLiteral("MuroCancelar"));
}

// The first tab: two columns of groups and, below them, the statement.
PageColumns firstTabColumns(QWidget *tab)
{
    // The scroll area takes over the content widget, and being resizable it lets the content grow
    // with the tab instead of keeping its first size.
    auto *scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // This must stay a QVBoxLayout and the content's own layout: buildPage casts the content's
    // layout to that type to add the statement, and with another type the box would silently be
    // left out of any layout.
    auto *outer = new QVBoxLayout(content);
    auto *row = new shell::ColumnsRow;
    outer->addLayout(row);
    // The values go in by position: content, left, right. The two new layouts have no owner until
    // they are added to the row, where equal stretch gives them equal shares of the width.
    PageColumns columns{content, new QVBoxLayout, new QVBoxLayout};
    row->addLayout(columns.left, 1);
    row->addLayout(columns.right, 1);
    return columns;
}

} // namespace

// A field the form lacks is passed over without a message, so a misspelt name shows up only as an
// empty field.
void SetKeyedText(formkit::Form &form, const char *field, const char *key)
{
    if (auto *edit = form.find<QLineEdit>(latin(field)))
        StartInInterfaceLanguage(edit, latin(key));
}

void SetCaptionKeys(formkit::Form &form,
                    std::initializer_list<std::pair<const char *, const char *>> captions)
{
    for (const auto &[name, key] : captions)
        if (auto *widget = form.find<QWidget>(latin(name)))
            shell::SetTextKey(widget, latin(key));
}



QLineEdit *WallFont(EditorRows &rows, QHBoxLayout *line, const char *field, const char *button)
{
    return rows.font(line, latin(field), latin(button));
}

// Makes one radio button for each name, four at most; further names are ignored. Position decides
// the meaning, and a chosen index outside the list leaves none checked. The button group is needed
// because all these buttons have the group box as parent: without it, Qt would treat every radio
// button in that box as one choice.
void AlignmentButtons(EditorRows &rows, QHBoxLayout *line, const QStringList &names, int chosen)
{
    auto *group = new QButtonGroup(rows.group());
    const char *captions[] = {"\u2190", "\u2192", "\u2194", "\u21d4"};
    const char *hints[] = {"Esquerda", "Dereita", "MuroCentro", "MuroXustificado"};
    for (int i = 0; i < names.size() && i < 4; ++i) {
        auto *button = rows.form().add<QRadioButton>(names[i], Kind::RadioButton, rows.group(),
                                                     QString::fromUtf8(captions[i]));
        shell::SetHintKey(button, latin(hints[i]));
        button->setChecked(i == chosen);
        group->addButton(button);
        line->addWidget(button);
    }
}

// Makes tool buttons act as one choice: the raised button is the chosen one and the others are
// flat. With three buttons and chosen 0 the flat states are no, yes, yes; a click on the third
// turns them into yes, yes, no. No other record of the choice is kept here, so ShowWallForm reads
// it back with isFlat.
void ChoiceButtons(formkit::Form &form, const QList<formkit::SpeedButton *> &buttons, int chosen)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setFlat(i != chosen);
    // The lambda holds its own copy of the list, since the callers' lists are local or temporary
    // and are gone by the time of a click.
    for (formkit::SpeedButton *button : buttons)
        QObject::connect(button, &QToolButton::clicked, &form, [buttons, button] {
            for (formkit::SpeedButton *other : buttons)
                other->setFlat(other != button);
        });
}

// The code in options must belong to a known activity type, as the descriptor is used at once.
// tabs is filled for the caller, who adds the type's rows to it and then passes it to
// FinishWallForm; the form is not ready to show before that.
std::unique_ptr<formkit::Form> CreateWallForm(const WallShellOptions &options, WallTabs &tabs)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(latin(options.code));
    auto form = std::make_unique<formkit::Form>(type->formName());
    // Must come before the lookups below: the tab widget PageControl1 has to exist when addTab is
    // called, and so has the publishing group when it is moved to the first tab.
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    if (auto *band = form->find<QWidget>(QStringLiteral("Panel1"))) {
        auto *header = form->add<QLabel>(latin(options.headerLabel), Kind::Label, band);
        shell::SetTextKey(header, latin(options.headerKey));
        // The band lies over the pages and shows while anything in it does: the
        // editor's name is the main window's, the band keeps the progress alone.
        header->hide();
        // A widget takes one layout only, and Qt refuses a second, so an existing one is reused.
        if (!band->layout())
            new QHBoxLayout(band);
        band->layout()->addWidget(header);
    }
    auto *pageControl = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *first = addTab(*form, pageControl, "ContidoInicial");
    form->installEventFilter(new FirstTabNumberer(form.get()));
    const PageColumns columns = firstTabColumns(first);
    if (auto *publish = TakePublishGroup(*form))
        PutFirst(columns.left, publish);
    buildPage(*form, options, columns);
    buildBar(*form, options, columns);
    auto *missing = shell::KeyedLabel(QStringLiteral("EscribaDatos"), QString(), columns.content);
    // The label is made outside form.add, so it has to be registered by hand for the form to find
    // it by name. It is in no layout and starts hidden.
    form->registerComponent(missing, QStringLiteral("EscribaDatos"), Kind::Label);
    missing->hide();
    // The stretch pushes the groups to the top and closes the first tab's columns: a group added
    // afterwards would sit below the gap. The other two tabs stay open for the type's rows, and
    // FinishWallForm adds their stretches.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
    tabs.contour = ScrolledColumns(addTab(*form, pageControl, "Contorno"));
    tabs.dialogs = ScrolledColumns(addTab(*form, pageControl, "PWeb"));
    return form;
}

// To be called once, after the wall type has added its rows, since the stretches added here end
// the columns. ShowWallForm comes last because it reads the switches and choices that the steps
// before it may have set.
void FinishWallForm(formkit::Form &form, const WallShellOptions &options, const WallTabs &tabs)
{
    buildDialogStyle(form, options, tabs.dialogs.right);
    tabs.contour.left->addStretch(1);
    tabs.contour.right->addStretch(1);
    tabs.dialogs.left->addStretch(1);
    tabs.dialogs.right->addStretch(1);
    SetCaptionKeys(form, {{"TitSombra", "MuroSombra"}, {"modalSombra", "MuroSombra"}});
    shell::SetUpEditorForm(form, true);
    SetKeyedText(form, "TxtUsuarios", "NomeUsu");
    SetKeyedText(form, "txtInicio", "Inicio");
    SetKeyedText(form, "txtPecha", "BConfigPechar");
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->FonteEnunciado->setText(DefaultFontList);
    TakeViewCommandWithoutServer(form);
    if (auto *pageControl = form.find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *first = form.find<QWidget>(QStringLiteral("ContidoInicial")))
            pageControl->setCurrentWidget(first);
    ShowWallForm(form);
}

// Works out which controls are enabled, shown or captioned from the present values alone, so it
// can be run any number of times. It is needed whenever code has set those values, because the
// click handlers do not run then.
void ShowWallForm(formkit::Form &form)
{
    const auto follow = [&form](const char *box, std::initializer_list<const char *> companions) {
        setEnabled(form, companions, checked(form, box));
    };
    follow("haiLineaTit", {"anchoLineaTit", "borderSeleTit", "colorBordeTit"});
    follow("haiLineaEnu", {"anchoLineaEnu", "borderSeleEnu", "colorBordeEnu"});
    follow("haiRefresco", {"segundos"});
    // The item texts follow the language; the author's or the project's choice stays.
    if (auto *orientation = form.find<QComboBox>(QStringLiteral("posOrienta"))) {
        // Changing the text of the current item can make the combo box report a change of text.
        // With signals blocked, a mere change of language does not pass for a choice by the
        // author. The current index is not touched, and an empty text keeps what the item shows.
        const QSignalBlocker block(orientation);
        for (int i = 0; i < 2 && i < orientation->count(); ++i) {
            const QString text = shell::UiText(QLatin1String(i == 0 ? "H" : "V"));
            if (!text.isEmpty())
                orientation->setItemText(i, shell::RemoveAmpersands(text));
        }
    }
    if (auto *second = form.find<QWidget>(QStringLiteral("cFondoSecundario")))
        if (auto *plain = form.find<formkit::SpeedButton>(QStringLiteral("Ima_degradadoNon")))
            second->setVisible(plain->isFlat());
    numberFirstTab(form);
    shell::ShowStatementFont(form);
}

void SaveWallProject(formkit::Form &form, const QString &saveAs, const WallShellOptions &options)
{
    SaveStatementProject(form, saveAs, latin(options.mediaKey));
}

// Bold, italic and shadow are optional: a null name in look leaves that box out. The font, its
// button, the size and the colour are made in all cases and need names.
void TextLookRows(EditorRows &rows, const char *captionKey, const QString &design, const TextLook &look)
{
    WallFont(rows, rows.line(latin(captionKey), design), look.font, look.button);
    auto *line = rows.line();
    rows.number(line, latin(look.size), 4, 2000, look.sizeValue, QStringLiteral("ServTama"));
    rows.colour(line, latin(look.colour), look.colourValue, QStringLiteral("ServCorTexto"));
    if (look.bold)
        shell::SetTextKey(rows.check(line, latin(look.bold), QStringLiteral("B"), look.boldOn),
                          QStringLiteral("TlNegrita"));
    if (look.italic)
        shell::SetTextKey(rows.check(line, latin(look.italic), QStringLiteral("I"), look.italicOn),
                          QStringLiteral("TlCursiva"));
    if (look.shadow)
        shell::SetTextKey(rows.check(line, latin(look.shadow), QStringLiteral("Sombra"),
                                     look.shadowOn),
                          QStringLiteral("MuroSombra"));
    line->addStretch(1);
}


// The component names are fixed, not taken from names, so a form can hold these rows once. The
// same goes for EntryLookRows and DeleteDialogRows.
void EntryTitleRows(EditorRows &entry, const EntryTitleNames &names)
{
    auto *word = entry.line(latin(names.captionKey), QStringLiteral("T\u00edtulo"));
    entry.pageText(word, QStringLiteral("WordEdit"), latin(names.startKey), latin(names.fallback), 100);
    shell::SetHintKey(entry.edit(word, QStringLiteral("WordPlaceHolder"), QString(), 100),
                      QStringLiteral("MuroMarcador"));
    // The length starts at 30 and moves by 10, held between 1 and 1000: three steps down give 20,
    // 10 and then 1, not 0.
    entry.number(word, QStringLiteral("MaxLen"), 1, 1000, 30, QStringLiteral("MuroMaxLonxitude"))
        ->setSingleStep(10);
    auto *description = entry.line(QStringLiteral("MuroDescricion"), QStringLiteral("Descrici\u00f3n"));
    entry.edit(description, QStringLiteral("DescriEdit"), QString(), 100);
    shell::SetHintKey(entry.edit(description, QStringLiteral("DescriPlaceHolder"), QString(), 100),
                      QStringLiteral("MuroMarcador"));
}

void EntryLookRows(EditorRows &entry)
{
    WallFont(entry, entry.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")), "FonteItems1",
             "SpeedButton36");
    auto *fields = entry.line();
    entry.number(fields, QStringLiteral("DatosFonteTama"), 4, 2000, 14, QStringLiteral("ServTama"));
    // Unlike the field's text size before it, which stops at 2000, this size has no practical
    // upper limit.
    entry.number(fields, QStringLiteral("TamaLabel"), 4, INT_MAX, 14, QStringLiteral("ServTama"));
    shell::SetTextKey(entry.check(fields, QStringLiteral("LabelNegrilla"), QStringLiteral("B"), true),
                      QStringLiteral("TlNegrita"));
    shell::SetTextKey(entry.check(fields, QStringLiteral("LabelItalica"), QStringLiteral("I"), false),
                      QStringLiteral("TlCursiva"));
    fields->addStretch(1);
    auto *fieldColours = entry.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    entry.colour(fieldColours, QStringLiteral("DatosCor1"), 0, QStringLiteral("ServCorTexto"));
    entry.colour(fieldColours, QStringLiteral("DatosCor2"), 0x808080, QStringLiteral("ServCorLina"));
    entry.colour(fieldColours, QStringLiteral("DatosFondoCor"), 0xFFFFFF,
                 QStringLiteral("ServCorFondo"));
    entry.check(fieldColours, QStringLiteral("TitSombra2"), QStringLiteral("Sombra"), true);
    // Despite its name this number is presented as a width, by its hint "Ancho"; it runs from 1 to
    // 1000 and starts at 600.
    entry.number(fieldColours, QStringLiteral("MaxPalabras2"), 1, 1000, 600, QStringLiteral("Ancho"));
    fieldColours->addStretch(1);
}

// The wall type chooses the column. The heading is limited to 100 characters, while the text below
// it passes no limit of its own. Both labels have an empty design text and depend on their keys
// for a caption.
void DeleteDialogRows(formkit::Form &form, QBoxLayout *column)
{
    EditorRows remove(form, column, QStringLiteral("GroupBox5"), QStringLiteral("Borrar"),
                      QStringLiteral("TlDialogoBorrar"));
    remove.edit(remove.line(QStringLiteral("Cabeceira"), QString()), QStringLiteral("BorraCabe"),
                QString(), 100);
    remove.edit(remove.line(QStringLiteral("Texto"), QString()), QStringLiteral("BorraTxt"));
}

} // namespace server::wall
