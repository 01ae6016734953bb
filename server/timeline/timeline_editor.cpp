/*
 * Builds the editor form of the TIMELINE activity and keeps its linked controls in step while the
 * author works. CreateEditor adds three tabs to the shared controls, fills them through the build
 * functions and hands the finished form over. Controls are registered in the form under string
 * names and the handlers look them up again by name, so the form itself is the shared state. The
 * band handlers share a height of 100 among the chosen bands: a change to one height moves another
 * through setHeight. Handlers answer to the author's own actions, so ShowControlStates is there to
 * match visibility and enabling to values set by code.
 */
#include "timeline_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace server::timeline {

namespace {

using formkit::Kind;

// Has to be the first entry of the second and third unit lists, because bandChosen reads index 0
// as "no band".
const QString NoBand = QStringLiteral("--------------------------------");
// The values behind the unit list. UnitWords pairs with them by position, so a unit added or moved
// here needs the same change there.
const QStringList Units = {QStringLiteral("SECOND"), QStringLiteral("MINUTE"),
                           QStringLiteral("HOUR"),   QStringLiteral("DAY"),
                           QStringLiteral("MONTH"),  QStringLiteral("YEAR"),
                           QStringLiteral("DECADE"), QStringLiteral("CENTURY")};
// The words the unit and layout lists show, in the order of their values.
const QStringList UnitWords = {QStringLiteral("TlSegundo"), QStringLiteral("TlMinuto"),
                               QStringLiteral("TlHora"),    QStringLiteral("TlDia"),
                               QStringLiteral("TlMes"),     QStringLiteral("TlAno"),
                               QStringLiteral("TlDecada"),  QStringLiteral("TlSeculo")};
// Pairs by position with the values "original", "overview" and "detailed" given to the layout
// lists in bandLine.
const QStringList LayoutWords = {QStringLiteral("TlDisposicionOrixinal"),
                                 QStringLiteral("TlDisposicionResumo"),
                                 QStringLiteral("TlDisposicionDetalle")};
// Starting font list of both statement frames and of the hidden copy kept in
// chivataFontComentario, which therefore agree in a new form.
const QString DefaultFontList = QStringLiteral("Verdana, Geneva, sans-serif");

using server::fields::latin;

// Gives null when the form has no spin box of that name; value and setHeight rely on this to skip
// missing boxes.
QSpinBox *spin(formkit::Form &form, const char *name)
{
    return form.find<QSpinBox>(latin(name));
}

// A missing box counts as 0, so the height sums that use it still work out to a number.
int value(formkit::Form &form, const char *name)
{
    auto *box = spin(form, name);
    return box ? box->value() : 0;
}

// Meant for ComboBox8 and ComboBox9, whose first entry is the dashes. ComboBox7 has no such entry:
// there index 0 is SECOND, a real unit, and this test would take it for no band.
bool bandChosen(formkit::Form &form, const char *combo)
{
    auto *box = form.find<QComboBox>(latin(combo));
    return box && box->currentIndex() > 0;
}

// Names not found in the form are skipped without a message, so a control renamed in the build
// functions has to be renamed in these lists too, or it silently stops following its band.
void setVisible(formkit::Form &form, std::initializer_list<const char *> names, bool visible)
{
    for (const char *name : names)
        if (auto *widget = form.find<QWidget>(latin(name)))
            widget->setVisible(visible);
}

// Skips unknown names just as setVisible does. Qt keeps a child disabled on its own account even
// when its parent is enabled again, so a name disabled through a list has to be enabled through
// one as well.
void setEnabled(formkit::Form &form, std::initializer_list<const char *> names, bool enabled)
{
    for (const char *name : names)
        if (auto *widget = form.find<QWidget>(latin(name)))
            widget->setEnabled(enabled);
}

// QCheckBox::setChecked does not emit clicked, so the handlers wired by onClick do not run; the
// caller has to update the dependent controls itself.
void setChecked(formkit::Form &form, const char *name, bool on)
{
    if (auto *box = form.find<QCheckBox>(latin(name)))
        box->setChecked(on);
}

bool boxChecked(formkit::Form &form, const char *name)
{
    auto *box = form.find<QCheckBox>(latin(name));
    return box && box->isChecked();
}

using Handler = void (*)(formkit::Form &);

// Maps a band's two spin boxes, height and pixels, to one handler. The numbers run in opposite
// directions: the bands have heights 23, 24, 25 and pixels 28, 27, 26. Other names give null,
// which setHeight checks for.
Handler handlerOf(const char *name)
{
    const QString spinName = latin(name);
    if (spinName == QLatin1String("UpDown23") || spinName == QLatin1String("UpDown28"))
        return &UpDown23Change;
    if (spinName == QLatin1String("UpDown24") || spinName == QLatin1String("UpDown27"))
        return &UpDown24Change;
    if (spinName == QLatin1String("UpDown25") || spinName == QLatin1String("UpDown26"))
        return &UpDown25Change;
    return nullptr;
}

// Sets a height; when the spin edit clamps the value and the edit's value
// changes, its own handler runs in turn.
void setHeight(formkit::Form &form, const char *name, int wanted)
{
    QSpinBox *box = spin(form, name);
    if (!box)
        return;
    // The old value is kept to tell a clamp that moved the box from one that left it where it was.
    const int old = box->value();
    {
        // Signals stay blocked just for the assignment, so the follow-up below is decided here and
        // not by the box's own valueChanged signal.
        const QSignalBlocker block(box);
        box->setValue(wanted);
    }
    // A value that fits needs no follow-up. Example with three bands at 60, 30 and 10: the author
    // sets the second to 90, the first should become 0 but stops at its minimum of 10, so
    // UpDown23Change runs and brings the second down to 80, giving 10 + 80 + 10 = 100. The second
    // test ends the chain once a clamp no longer moves anything.
    if (box->value() != wanted && box->value() != old)
        if (Handler handler = handlerOf(name))
            handler(form);
}

// The larger of a and b (b on a tie) becomes 100 minus the other two.
void balance(formkit::Form &form, const char *a, const char *b, const char *other)
{
    // Both values are read before anything is written, since setHeight may set off another handler
    // that changes them.
    const int va = value(form, a);
    const int vb = value(form, b);
    const char *larger = va > vb ? a : b;
    const char *smaller = va > vb ? b : a;
    // Taking from the larger band leaves the most room before the minimum is reached. With 60, 30
    // and 10, raising the first to 70 makes the second 100 - 10 - 70 = 20 and leaves the third
    // alone.
    setHeight(form, larger, 100 - value(form, smaller) - value(form, other));
}

// Raises a date field and its minimum to the start year when it lies below.
void raiseToStart(formkit::Form &form, const char *name)
{
    QSpinBox *box = spin(form, name);
    const int start = value(form, "UpDown6");
    // With a start year of 1500, a field at 1800 is left as it is, while one at 1400 goes on to
    // get 1500 as both minimum and value.
    if (!box || box->value() >= start)
        return;
    // Raising the minimum can already move the value, so signals are blocked before either call.
    // This keeps the year handler from being entered again while it is correcting the very box the
    // author is typing in.
    const QSignalBlocker block(box);
    box->setMinimum(start);
    box->setValue(start);
}

// The sheet is registered under its component name, while the tab shows the caption; an empty
// caption falls back to the name so that the tab is not blank.
formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name,
                          const QString &caption)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    tab->attach(tabs, caption.isEmpty() ? latin(name) : caption);
    return tab;
}

// The spin edit runs its handler when the author changes it (it has the focus then); values
// set by code or a project being opened run nothing.
void onAuthorChange(formkit::Form &form, QSpinBox *box, Handler handler)
{
    // The form is the context object, so Qt drops the connection when the form is destroyed and
    // the captured reference is not used after that.
    QObject::connect(box, &QSpinBox::valueChanged, &form, [&form, box, handler] {
        // Focus is tested when the signal arrives, not when the connection is made, because the
        // same box is also set by code during the form's life.
        if (box->hasFocus())
            formkit::guarded([&] { handler(form); });
    });
}

// Uses clicked and not toggled, so setChecked calls from code do not start the handler. The button
// has to exist already when this is called.
void onClick(formkit::Form &form, QAbstractButton *button, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, &form,
                     [&form, handler] { formkit::guarded([&] { handler(form); }); });
}

// Three exclusive buttons: the chosen one stands out (not flat).
void exclusiveButtons(formkit::Form &form, EditorRows &rows, QHBoxLayout *line,
                      const QString &suffix, int chosen)
{
    // The three arrays are read with one index, and chosen uses it too: 0 is plain, 1 linear, 2
    // radial. The suffix tells the bands apart: none for the first, then "1" and "2".
    const char *stems[] = {"Text_degradadoNon", "Text_degradadoLineal", "Text_degradadoRadial"};
    const char *captions[] = {"N", "L", "R"};
    const char *hints[] = {"TlLiso", "TlLineal", "TlRadial"};
    QList<formkit::SpeedButton *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *button =
            rows.button(line, latin(stems[i]) + suffix, latin(captions[i]), latin(hints[i]));
        // The choice is held in the flat property itself, and exactly one of the three starts
        // raised when chosen is 0, 1 or 2.
        button->setFlat(i != chosen);
        buttons.append(button);
    }
    // Connected in a second loop because each handler needs the complete list. The list is
    // captured by value, as the local one is gone by the time a button is clicked.
    for (formkit::SpeedButton *button : buttons)
        QObject::connect(button, &QToolButton::clicked, &form, [buttons, button] {
            for (formkit::SpeedButton *other : buttons)
                other->setFlat(other != button);
        });
}

// Returns its columns so that CreateEditor can later put the publish group at the top of the left
// one.
PageColumns buildContent(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    auto *frameHolder = new QWidget(columns.content);
    columns.left->addWidget(frameHolder);
    BuildFrameControls(form, frameHolder, FrameOptions{true});
    EditorRows site(form, columns.right, QStringLiteral("GrupoSitio"), QStringLiteral("Sitio"),
                    QStringLiteral("TimeLine"));
    QStringList themes = shell::ListSubfolders(shell::ProgramFolder +
                                               QStringLiteral("Arquivos/ui-themes/"));
    // Sorted before use because the first name becomes the starting theme; with no theme folders
    // the list starts empty with an empty choice.
    themes.sort();
    auto *themeList = site.list(site.line(QStringLiteral("Tema"), QStringLiteral("Tema")),
                                QStringLiteral("ListaTemas"), themes,
                                themes.isEmpty() ? QString() : themes.first());
    themeList->setMinimumWidth(140);
    auto *options = site.line();
    site.check(options, QStringLiteral("PorLinea"), QStringLiteral("Barra"), true);
    site.check(options, QStringLiteral("LPublic"), QStringLiteral("Público"), false);
    options->addStretch(1);
    auto *full = site.line();
    site.check(full, QStringLiteral("chkPantaComple"), QStringLiteral("Pantalla completa"), true);
    site.pageText(full, QStringLiteral("editPantaComple"), QStringLiteral("MuroPantalla"),
                  QStringLiteral("Full screen"), 100);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
    return columns;
}

// Builds the two lines of one band, where band is 0, 1 or 2 and indexes each of the name arrays.
// The names must match those in the visibility lists of the combo handlers and ShowControlStates,
// and the numbering is irregular, so they are spelled out and not computed.
void bandLine(formkit::Form &form, EditorRows &rows, int band)
{
    const char *captionKeys[] = {"TlBanda1", "TlBanda2", "TlBanda3"};
    const char *units[] = {"ComboBox7", "ComboBox8", "ComboBox9"};
    const char *heights[] = {"UpDown23", "UpDown24", "UpDown25"};
    const char *pixels[] = {"UpDown28", "UpDown27", "UpDown26"};
    const char *layouts[] = {"aspe1", "aspe2", "aspe3"};
    const char *highlights[] = {"high1", "high2", "high3"};
    const QString suffix = band == 0 ? QString() : QString::number(band);
    auto *caption = shell::KeyedLabel(latin(captionKeys[band]), QString(), rows.group());
    // The third band's caption is registered because the visibility lists hide it by name together
    // with ComboBox9 while there is no second band.
    if (band == 2)
        form.registerComponent(caption, QStringLiteral("Label39"), Kind::Label);
    auto *line = rows.line(caption);
    // The first band has no dashes and so cannot be switched off; the other two start on them,
    // which leaves a new timeline with a single band.
    const QStringList unitItems = band == 0 ? Units : QStringList{NoBand} + Units;
    auto *unit = rows.list(line, latin(units[band]), unitItems,
                           band == 0 ? QStringLiteral("YEAR") : NoBand, QStringLiteral("TlUnidade"));
    // The dashes of "no band" stand for themselves.
    shell::ShowValueWords(unit, band == 0 ? UnitWords : QStringList{QString()} + UnitWords);
    // The first band starts at 100 since it is alone. The others wait at their minimum of 10, so
    // choosing a second band gives 90 and 10. Their maximum of 90 leaves the first band at least
    // its own minimum of 10.
    auto *height = rows.number(line, latin(heights[band]), 10, band == 0 ? 20000000 : 90,
                               band == 0 ? 100 : 10, QStringLiteral("alto"));
    onAuthorChange(form, height, handlerOf(heights[band]));
    auto *pix = rows.number(line, latin(pixels[band]), 20, 500, band == 0 ? 100 : 50,
                            QStringLiteral("TlPixeles"));
    // A change of pixels runs the band's height handler too. When the heights already add up to
    // 100 this works out the same numbers again: with 60, 30 and 10 the second is set to 100 - 10
    // - 60 = 30.
    onAuthorChange(form, pix, handlerOf(pixels[band]));
    shell::ShowValueWords(rows.list(line, latin(layouts[band]),
                                    {QStringLiteral("original"), QStringLiteral("overview"),
                                     QStringLiteral("detailed")},
                                    QStringLiteral("original"), QStringLiteral("TlDisposicion")),
                          LayoutWords);
    auto *high = rows.check(line, latin(highlights[band]), QString(), true);
    shell::SetHintKey(high, QStringLiteral("TlDestacar"));
    auto *colours = rows.line();
    rows.colour(colours, QStringLiteral("cBand%1").arg(band), shell::RgbToColor(229, 229, 229),
                QStringLiteral("Cor"));
    rows.colour(colours, QStringLiteral("cBand%1_2").arg(band), 0xFFFFFF, QStringLiteral("Cor"));
    // The first band starts on the radial button, the others on the linear one.
    exclusiveButtons(form, rows, colours, suffix, band == 0 ? 2 : 1);
    colours->addStretch(1);
}

// Hands the box back so that the caller can wire the year; months, days and times are left without
// a handler.
QSpinBox *dateField(EditorRows &rows, QHBoxLayout *line, const char *name, int low, int high,
                    int start, const char *hint)
{
    auto *box = rows.number(line, latin(name), low, high, start, latin(hint));
    return box;
}

// Builds the tab with the bands, the box size, the date limits and the look of the events. The
// click handlers are connected once the controls they look up by name exist.
void buildWidget(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    EditorRows bands(form, columns.left, QStringLiteral("GrupoBandas"), QStringLiteral("Bandas"),
                     QStringLiteral("TlBandas"));
    for (int band = 0; band < 3; ++band)
        bandLine(form, bands, band);
    auto *labels = bands.line(QStringLiteral("TlCoresDatas"), QStringLiteral("Datas"));
    bands.colour(labels, QStringLiteral("cB0_txt1"), 0, QStringLiteral("ServCorTexto"));
    bands.colour(labels, QStringLiteral("cB0_txt2"), shell::RgbToColor(128, 128, 128),
                 QStringLiteral("ServCorLina"));
    bands.colour(labels, QStringLiteral("cFondoHL"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    labels->addStretch(1);
    // The activated signal comes from a choice made by the author and not from setCurrentIndex.
    // Code can therefore select units without heights being reshared, and ComboBox8Change can
    // reset the third list without starting ComboBox9Change.
    if (auto *second = form.find<QComboBox>(QStringLiteral("ComboBox8")))
        QObject::connect(second, &QComboBox::activated, &form,
                         [&form] { formkit::guarded([&] { ComboBox8Change(form); }); });
    if (auto *third = form.find<QComboBox>(QStringLiteral("ComboBox9")))
        QObject::connect(third, &QComboBox::activated, &form,
                         [&form] { formkit::guarded([&] { ComboBox9Change(form); }); });

    EditorRows box(form, columns.left, QStringLiteral("GrupoCaixa"), QStringLiteral("Caixa"),
                   QStringLiteral("TlCaixa"));
    auto *size = box.line();
    box.number(size, QStringLiteral("upDown2"), 100, 2000, 300, QStringLiteral("alto"));
    auto *unit = form.add<formkit::RadioGroup>(QStringLiteral("RadioGroup1"), Kind::RadioGroup,
                                               box.group());
    unit->setItems({QStringLiteral("px"), QStringLiteral("%")});
    unit->setColumns(2);
    unit->setItemIndex(1);
    size->addWidget(unit);
    box.number(size, QStringLiteral("upDown3"), 10, 1800, 100, QStringLiteral("Ancho"));
    size->addStretch(1);

    EditorRows limits(form, columns.left, QStringLiteral("GrupoLimites"), QStringLiteral("Límites"),
                      QStringLiteral("TlLimites"));
    // A date line: its box, then the year (stepping by a century), month and day.
    const auto dateLine = [&](const char *box, const char *caption, const char *year,
                              const char *month, const char *day) {
        // The check box itself serves as the caption of the line, so it is made first, without a
        // line of its own.
        auto *line = limits.line(limits.check(nullptr, QString::fromLatin1(box),
                                              QString::fromUtf8(caption), false));
        // The same handler serves the three year boxes. It raises the end and initial years when
        // the start year moves past them, and also corrects either of them when the author enters
        // a year below the start.
        onAuthorChange(form, dateField(limits, line, year, -32678, 32677, 0, "TlAno"),
                       &UpDown6Change);
        spin(form, year)->setSingleStep(100);
        dateField(limits, line, month, 1, 12, 1, "TlMes");
        dateField(limits, line, day, 1, 31, 1, "TlDia");
        return line;
    };
    dateLine("Iniciar", "Inicio", "UpDown6", "UpDown7", "UpDown8")->addStretch(1);
    dateLine("PanelIntentosRematar", "Fin", "UpDown12", "UpDown13", "UpDown14")->addStretch(1);
    // No stretch is added here, unlike the two lines before; the hour, minute and second of this
    // date follow on a line of their own.
    dateLine("PosiIni", "Data inicial", "UpDown18", "UpDown19", "UpDown20");
    auto *time = limits.line();
    dateField(limits, time, "UpDown15", 0, 23, 0, "TlHora");
    dateField(limits, time, "UpDown16", 0, 59, 0, "TlMinuto");
    dateField(limits, time, "UpDown17", 0, 59, 0, "TlSegundo");
    time->addStretch(1);
    onClick(form, form.find<QCheckBox>(QStringLiteral("Iniciar")), &IniciarClick);
    onClick(form, form.find<QCheckBox>(QStringLiteral("PanelIntentosRematar")),
            &PanelIntentosRematarClick);
    onClick(form, form.find<QCheckBox>(QStringLiteral("PosiIni")), &PosiIniClick);

    EditorRows events(form, columns.right, QStringLiteral("GrupoEventos"), QStringLiteral("Eventos"),
                      QStringLiteral("TlEventos"));
    auto *counts = events.line(QStringLiteral("TlBurbulla"), QStringLiteral("Burbulla"));
    events.number(counts, QStringLiteral("UpDown21"), 100, 10000, 400, QStringLiteral("Ancho"));
    events.number(counts, QStringLiteral("MaxPalabras"), 2, 10000, 80,
                  QStringLiteral("TlMaxEventos"))
        ->setSingleStep(10);
    counts->addStretch(1);
    // One row per event text: title, body and date. The first seven members are names and keys,
    // the rest starting values, so a row has to keep this order.
    const struct
    {
        const char *key, *font, *button, *size, *bold, *italic, *colour;
        int sizeValue;
        bool boldValue;
        int colourValue;
    } styles[] = {
        {"TlTituloEvento", "fonteItems", "SpeedButton26", "tamaItems", "CheckBox5", "CheckBox6",
         "corTit", 16, true, 0},
        {"TlTextoEvento", "fonteForm", "SpeedButton27", "tamaForm", "NegritaCorpo", "ItalicaCorpo",
         "corForm", 12, false, 0},
        {"TlDataEvento", "fonteAutor", "SpeedButton28", "tamaForm1", "CheckBox7", "CheckBox8",
         "corForm1", 10, false, shell::RgbToColor(128, 128, 128)},
    };
    for (const auto &style : styles) {
        events.font(events.line(latin(style.key), QString()), latin(style.font),
                    latin(style.button));
        auto *look = events.line();
        events.number(look, latin(style.size), 4, 2000, style.sizeValue, QStringLiteral("ServTama"));
        shell::SetTextKey(events.check(look, latin(style.bold), QStringLiteral("B"), style.boldValue),
                          QStringLiteral("TlNegrita"));
        shell::SetTextKey(events.check(look, latin(style.italic), QStringLiteral("I"), false),
                          QStringLiteral("TlCursiva"));
        events.colour(look, latin(style.colour), style.colourValue, QStringLiteral("ServCorTexto"));
        // The title alone gets a second colour, the one for links.
        if (latin(style.colour) == QLatin1String("corTit"))
            events.colour(look, QStringLiteral("corTit_a"), shell::RgbToColor(0, 0, 255),
                          QStringLiteral("Ligazon"));
        look->addStretch(1);
    }
    auto *shown = events.line();
    events.check(shown, QStringLiteral("PanelAutor"), QStringLiteral("Autor"), false);
    events.check(shown, QStringLiteral("ponData"), QStringLiteral("Data"), true);
    // Switches the whole link group built below; its starting state is unchecked, and
    // ShowControlStates disables the group before the form is shown.
    onClick(form, events.check(shown, QStringLiteral("ponDiscute"), QStringLiteral("Ligazón"), false),
            &PonDiscuteClick);
    shown->addStretch(1);
    EditorRows link(form, columns.right, QStringLiteral("GrupoDiscute"), QStringLiteral("Ligazón"),
                    QStringLiteral("Ligazon"));
    auto *linkLine = link.line(QStringLiteral("Texto"), QStringLiteral("Texto"));
    link.edit(linkLine, QStringLiteral("Edit34"), shell::UiText(QStringLiteral("Ligazon")), 100);
    link.edit(link.line(QStringLiteral("TlEnderezo"), QStringLiteral("URL")),
              QStringLiteral("Edit35"), QString(), 500);
    auto *linkLook = link.line();
    link.number(linkLook, QStringLiteral("tamaForm2"), 4, 2000, 10, QStringLiteral("ServTama"));
    shell::SetTextKey(link.check(linkLook, QStringLiteral("CheckBox9"), QStringLiteral("B"), false),
                      QStringLiteral("TlNegrita"));
    shell::SetTextKey(link.check(linkLook, QStringLiteral("CheckBox10"), QStringLiteral("I"), false),
                      QStringLiteral("TlCursiva"));
    link.colour(linkLook, QStringLiteral("corForm2"), shell::RgbToColor(128, 128, 128),
                QStringLiteral("ServCorTexto"));
    linkLook->addStretch(1);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// One text box of the entry page. The members point at string literals, so a row can be copied
// freely.
struct TextField
{
    const char *name;
    const char *fallback; // the design text
    const char *key;      // the interface text it starts with, when it has one
};

// Lays several text boxes out on one captioned line. A field with a key goes through pageText,
// with its fallback as the design text; one with a null key, such as editDescriRequired, is a
// plain edit that starts with the fallback.
void textLine(EditorRows &rows, const char *captionKey, std::initializer_list<TextField> fields)
{
    auto *line = rows.line(latin(captionKey), QString());
    for (const TextField &field : fields) {
        // Each field of the line says what it is, the first one through the line's caption.
        QLineEdit *edit = field.key
                              ? rows.pageText(line, latin(field.name), latin(field.key),
                                              latin(field.fallback), 200)
                              : rows.edit(line, latin(field.name), latin(field.fallback), 200);
        shell::SetHintKey(edit, latin(captionKey));
    }
}

// Builds the tab with the wording of the entry dialog, the look of its form and heading, and the
// second statement frame.
void buildEntryPage(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    EditorRows texts(form, columns.left, QStringLiteral("GrupoTextos"), QStringLiteral("Textos"),
                     QStringLiteral("Texto"));
    textLine(texts, "TlBotons",
             {{"editarText", "Edit", "IconaEditar"},
              {"recargarText", "Reload", "MuroRecargar"},
              {"profeText", "Pupils", "PanelAlumnos"}});
    textLine(texts, "TlTaboa", {{"textoProfe", "Students' work", "TlTraballosAlumnado"}});
    textLine(
        texts, "TlDialogoGardar",
        {{"aceptarText", "Save", "Gardar"}, {"aceptarPregunta", "Save word?", "TlPreguntaGardar"}});
    textLine(texts, "TlDialogoBorrar",
             {{"borrarText", "Delete", "MBorraT"},
              {"borrarPregunta", "Delete word?", "TlPreguntaBorrar"}});
    textLine(texts, "TlBotonsDialogo",
             {{"SiText", "OK", "eAceptar"},
              {"NonText", "Cancel", "PalabraCancelar"},
              {"PecharText", "Close", "BConfigPechar"}});
    textLine(texts, "TlEncabezados",
             {{"editDatos", "Enter the data", "EscribaDatos"},
              {"editTraballos", "Your saved events", "TlTraballosEngadidos"},
              {"editData", "Data", "LabelDatos"}});
    textLine(texts, "TlDatas",
             {{"editInicio", "Start", "Inicio"}, {"editBorderColor", "End", "Fin"}});
    textLine(texts, "TlTituloEvento",
             {{"editTitulo", "Event title", "TlTituloEvento"},
              {"editTituloRequired", "Write the event's title.", "TlEscribeTitulo"},
              {"textAlert", "Write the event's title.", "TlEscribeTitulo"}});
    textLine(texts, "Ligazon",
             {{"editDescri", "URL", "DeskURL"}, {"editDescriRequired", "", nullptr}});
    textLine(texts, "Comentario",
             {{"editComenta", "Event text", "TlTextoEvento"},
              {"editComentaRequired", "Tell what happened.", "TlEscribeTexto"}});
    textLine(texts, "TlCamposData",
             {{"Edit5", "Year", "TlAno"},
              {"Edit11", "Month", "TlMes"},
              {"Edit30", "Day", "TlDia"},
              {"Edit9", "Hour", "TlHora"},
              {"Edit10", "Min.", "TlMinAbrev"},
              {"Edit29", "Sec.", "TlSegAbrev"}});
    textLine(texts, "TlAvisoAno", {{"Edit1", "You must type a year.", "TlEscribeAno"}});
    textLine(texts, "Ancho", {{"Edit3", "Width", "Ancho"}});
    auto *hours = texts.line();
    texts.check(hours, QStringLiteral("haiHora"), QStringLiteral("Hora"), false);
    hours->addStretch(1);

    EditorRows look(form, columns.right, QStringLiteral("GrupoFormulario"), QStringLiteral("Formulario"),
                    QStringLiteral("TlFormulario"));
    look.font(look.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")),
              QStringLiteral("FonteItems1"), QStringLiteral("SpeedButton31"));
    auto *fieldLook = look.line();
    look.number(fieldLook, QStringLiteral("DatosFonteTama"), 4, 2000, 14, QStringLiteral("ServTama"));
    look.colour(fieldLook, QStringLiteral("DatosCor1"), 0, QStringLiteral("ServCorTexto"));
    // Dark enough for the placeholder to read on the white field (4.5:1).
    look.colour(fieldLook, QStringLiteral("DatosCor2"), shell::RgbToColor(112, 112, 112),
                QStringLiteral("ServCorLina"));
    look.colour(fieldLook, QStringLiteral("DatosFondoCor"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    look.check(fieldLook, QStringLiteral("TitSombra2"), QStringLiteral("Sombra"), true);
    fieldLook->addStretch(1);
    look.pageText(look.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira")),
                  QStringLiteral("Edit4"), QStringLiteral("TlEventos"), QStringLiteral("Events"),
                  100);
    look.font(look.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")),
              QStringLiteral("introTitFont"), QStringLiteral("SpeedButton29"));
    auto *headingLook = look.line();
    look.number(headingLook, QStringLiteral("introTitTama"), 4, 2000, 20, QStringLiteral("ServTama"));
    look.colour(headingLook, QStringLiteral("introTitColor"), 0, QStringLiteral("ServCorTexto"));
    look.check(headingLook, QStringLiteral("introTitSombra"), QStringLiteral("Sombra"), true);
    headingLook->addStretch(1);
    auto *statement = form.add<QGroupBox>(QStringLiteral("GroupEnun1"), Kind::GroupBox,
                                          columns.content, QStringLiteral("Enunciado"));
    shell::SetTextKey(statement, QStringLiteral("Enunciado"));
    columns.right->addWidget(statement);
    auto *statementLayout = new QVBoxLayout(statement);
    auto *frame = new shell::TKMemoFr2(statement);
    // Registered under this name so that SaveProjectMedia can find the frame again and read its
    // font list.
    form.registerComponent(frame, QStringLiteral("KMemoFrame2"), Kind::Frame);
    statementLayout->addWidget(frame);
    statement->setMinimumHeight(260);
    frame->RichEnunciado->setPageColor(shell::StatementBackground);
    frame->FonteEnunciado->setText(DefaultFontList);
    // A hidden field holding the second statement's font list. The author cannot edit it; it
    // starts equal to the frame's list and is brought up to date in SaveProjectMedia.
    auto *fontCopy = form.add<QLineEdit>(QStringLiteral("chivataFontComentario"), Kind::Edit,
                                         columns.content, DefaultFontList);
    fontCopy->setReadOnly(true);
    fontCopy->hide();
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

} // namespace

// Keeps the height just entered and adapts the others. One band: it goes back to 100. Two bands:
// the second gets the rest, so 70 leaves 30. If the second was 20 and the first is set to 95, the
// rest of 5 is clamped to 10 and UpDown24Change then sets the first to 90. Three bands: the larger
// of the second and third gives way.
void UpDown23Change(formkit::Form &form)
{
    if (!bandChosen(form, "ComboBox8"))
        setHeight(form, "UpDown23", 100);
    else if (!bandChosen(form, "ComboBox9"))
        setHeight(form, "UpDown24", 100 - value(form, "UpDown23"));
    else
        balance(form, "UpDown24", "UpDown25", "UpDown23");
}

void UpDown24Change(formkit::Form &form)
{
    // Without a second band there is nothing to share, and the first must keep its 100.
    if (!bandChosen(form, "ComboBox8"))
        return;
    // With two bands the first takes the rest: 30 here makes it 70. The range of 10 to 90 keeps
    // that result within the first box's own limits.
    if (!bandChosen(form, "ComboBox9"))
        setHeight(form, "UpDown23", 100 - value(form, "UpDown24"));
    else
        balance(form, "UpDown23", "UpDown25", "UpDown24");
}

// The third height is taken out of the first two. At 45, 45 and 10, setting it to 20 gives the
// first 100 - 45 - 20 = 35. At 60, 30 and 10, setting it to 90 would need -20 from the first; that
// stops at 10, and UpDown23Change then cuts the third back to 60.
void UpDown25Change(formkit::Form &form)
{
    if (!bandChosen(form, "ComboBox9"))
        return;
    // The larger of the first two, the first on a tie.
    const bool first = value(form, "UpDown23") >= value(form, "UpDown24");
    setHeight(form, first ? "UpDown23" : "UpDown24",
              100 - value(form, first ? "UpDown24" : "UpDown23") - value(form, "UpDown25"));
}

// Runs when the author picks the second band's unit, including a change from one unit to another,
// when a third band may already be there. ShowControlStates repeats these visibility rules, so a
// control added to a band belongs in both places.
void ComboBox8Change(formkit::Form &form)
{
    if (bandChosen(form, "ComboBox8")) {
        setVisible(form,
                   {"ComboBox9", "Label39", "UpDown24", "UpDown27", "cBand1", "cBand1_2",
                    "Text_degradadoNon1", "Text_degradadoLineal1", "Text_degradadoRadial1", "aspe2",
                    "high2"},
                   true);
        // The first band makes room for the others: with the second at 10 and no third it goes
        // from 100 to 90, and with a third at 10 it becomes 80.
        setHeight(form, "UpDown23",
                  100 - value(form, "UpDown24") -
                      (bandChosen(form, "ComboBox9") ? value(form, "UpDown25") : 0));
    } else {
        // A third band cannot stand without a second, so dropping the second clears both. Their
        // heights return to 10, ready for the next time they are chosen.
        setHeight(form, "UpDown23", 100);
        if (auto *third = form.find<QComboBox>(QStringLiteral("ComboBox9")))
            third->setCurrentIndex(0);
        setHeight(form, "UpDown24", 10);
        setHeight(form, "UpDown25", 10);
        setVisible(form,
                   {"ComboBox9", "Label39", "UpDown24", "UpDown27", "UpDown25", "UpDown26",
                    "cBand1", "cBand1_2", "cBand2", "cBand2_2", "Text_degradadoNon1",
                    "Text_degradadoLineal1", "Text_degradadoRadial1", "Text_degradadoNon2",
                    "Text_degradadoLineal2", "Text_degradadoRadial2", "aspe2", "high2", "aspe3",
                    "high3"},
                   false);
    }
    setEnabled(form, {"UpDown23"}, bandChosen(form, "ComboBox8"));
}

// Choosing the third band takes its height from the larger of the first two: 90, 10 and 10 become
// 80, 10 and 10, while 50 and 50 become 40 and 50 because the first gives way on a tie.
void ComboBox9Change(formkit::Form &form)
{
    const std::initializer_list<const char *> third = {
        "UpDown25",          "UpDown26",           "cBand2",
        "cBand2_2",          "Text_degradadoNon2", "Text_degradadoLineal2",
        "Text_degradadoRadial2", "aspe3",          "high3"};
    if (bandChosen(form, "ComboBox9")) {
        setVisible(form, third, true);
        const bool first = value(form, "UpDown23") >= value(form, "UpDown24");
        setHeight(form, first ? "UpDown23" : "UpDown24",
                  100 - value(form, first ? "UpDown24" : "UpDown23") - value(form, "UpDown25"));
    } else {
        // The height of the dropped band goes to the first one, whichever of the two gave it up:
        // 50, 40 and 10 become 60 and 40.
        setHeight(form, "UpDown23", 100 - value(form, "UpDown24"));
        setHeight(form, "UpDown25", 10);
        setVisible(form, third, false);
    }
}

// An end date depends on a start date, so switching the start off also unchecks the end and locks
// its fields. Switching it on again makes the end box available but unchecked, and its fields wait
// for PanelIntentosRematarClick.
void IniciarClick(formkit::Form &form)
{
    const bool on = boxChecked(form, "Iniciar");
    setEnabled(form, {"UpDown6", "UpDown7", "UpDown8", "PanelIntentosRematar"}, on);
    if (!on) {
        // Unchecking by code does not emit clicked, so PanelIntentosRematarClick does not run and
        // the end fields are disabled by hand on the next line.
        setChecked(form, "PanelIntentosRematar", false);
        setEnabled(form, {"UpDown12", "UpDown13", "UpDown14"}, false);
    }
}

void PanelIntentosRematarClick(formkit::Form &form)
{
    const bool on = boxChecked(form, "PanelIntentosRematar");
    setEnabled(form, {"UpDown12", "UpDown13", "UpDown14"}, on);
    // The start year may have moved since the end was last in use, so the end year is checked
    // against it when it is switched on.
    if (on)
        raiseToStart(form, "UpDown12");
}

// Independent of the Iniciar box: the initial date can be used without a start date, yet its year
// is still compared with the value in UpDown6.
void PosiIniClick(formkit::Form &form)
{
    const bool on = boxChecked(form, "PosiIni");
    setEnabled(form, {"UpDown18", "UpDown19", "UpDown20", "UpDown15", "UpDown16", "UpDown17"}, on);
    if (on)
        raiseToStart(form, "UpDown18");
}

// Raises the two later years whether or not their boxes are checked. A start year moved from 0 to
// 1500 lifts an end year of 0 to 1500 and leaves one of 1800 untouched.
void UpDown6Change(formkit::Form &form)
{
    raiseToStart(form, "UpDown12");
    raiseToStart(form, "UpDown18");
}

void PonDiscuteClick(formkit::Form &form)
{
    const bool on = boxChecked(form, "ponDiscute");
    setEnabled(form, {"GrupoDiscute", "tamaForm2", "CheckBox9", "CheckBox10"}, on);
}

// The caller takes ownership of the returned form. The TIMELINE type has to be registered
// beforehand, since its descriptor is used straight away for the form name and the shared
// controls.
formkit::Form *CreateEditor()
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("TIMELINE"));
    // Held by a unique_ptr while it is being built, so an exception on the way destroys the
    // half-built form.
    auto form = std::make_unique<formkit::Form>(type->formName());
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    // The tab control is looked up after BuildSharedControls, and the three tabs are then added to
    // it in the order in which they appear.
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *content = addTab(*form, tabs, "ContidoInicial",
                           shell::UiText(QStringLiteral("ContidoInicial")));
    auto *widget = addTab(*form, tabs, "TabSheet1", shell::UiText(QStringLiteral("TimeLine")));
    auto *labels = addTab(*form, tabs, "EtiquetaMensaxe",
                          shell::UiText(QStringLiteral("Etiqueta")) + QStringLiteral(" \\ ") +
                              shell::UiText(QStringLiteral("Mensaxe")));
    const PageColumns contentColumns = buildContent(*form, content);
    buildWidget(*form, widget);
    buildEntryPage(*form, labels);
    // Runs after buildContent, which creates the column that receives the group; without a publish
    // group the column stays as it was built.
    if (auto *publish = TakePublishGroup(*form))
        PutFirst(contentColumns.left, publish);
    shell::SetUpEditorForm(*form, false);
    if (auto *frame = form->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->FonteEnunciado->setText(DefaultFontList);
    // Called once the three tabs are filled, because it looks their controls up by name and would
    // silently skip those not yet created.
    ShowControlStates(*form);
    TakeViewCommandWithoutServer(*form);
    tabs->setCurrentWidget(content);
    return form.release();
}

// Sets visibility and enabling from the present choices without changing a value, so it can be
// repeated at will. Heights are not shared out here; that is left to the handlers that follow the
// author's changes.
void ShowControlStates(formkit::Form &form)
{
    const bool second = bandChosen(form, "ComboBox8");
    // The third band counts only together with the second, the same rule ComboBox8Change enforces
    // by resetting the third list.
    const bool third = second && bandChosen(form, "ComboBox9");
    setVisible(form,
               {"ComboBox9", "Label39", "UpDown24", "UpDown27", "cBand1", "cBand1_2",
                "Text_degradadoNon1", "Text_degradadoLineal1", "Text_degradadoRadial1", "aspe2",
                "high2"},
               second);
    setVisible(form,
               {"UpDown25", "UpDown26", "cBand2", "cBand2_2", "Text_degradadoNon2",
                "Text_degradadoLineal2", "Text_degradadoRadial2", "aspe3", "high3"},
               third);
    // A single band always takes the whole height, so its height is not the author's to set.
    setEnabled(form, {"UpDown23"}, second);
    const bool start = boxChecked(form, "Iniciar");
    setEnabled(form, {"UpDown6", "UpDown7", "UpDown8", "PanelIntentosRematar"}, start);
    // Both boxes are tested, so the end fields stay locked without a start date even if the end
    // box is checked.
    setEnabled(form, {"UpDown12", "UpDown13", "UpDown14"},
               start && boxChecked(form, "PanelIntentosRematar"));
    setEnabled(form, {"UpDown18", "UpDown19", "UpDown20", "UpDown15", "UpDown16", "UpDown17"},
               boxChecked(form, "PosiIni"));
    setEnabled(form, {"GrupoDiscute", "tamaForm2", "CheckBox9", "CheckBox10"},
               boxChecked(form, "ponDiscute"));
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The copy is refreshed before SaveStatementProject is called, so from that point on the
    // hidden field holds the font list the author last set. If either control is missing, the copy
    // is skipped and saving goes on.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2")))
        if (auto *copy = form.find<QLineEdit>(QStringLiteral("chivataFontComentario")))
            copy->setText(frame->FonteEnunciado->text());
    SaveStatementProject(form, saveAs, QStringLiteral("imaTime"));
}

} // namespace server::timeline
