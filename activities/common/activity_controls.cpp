/*
 * Builds the controls that activity editors share, connects them to their handlers and refreshes
 * them when an editor is shown. Tables of borders, buttons and number ranges, filtered by the
 * editor's ActivityEditorOptions, drive both the building and the connecting, so the two agree on
 * names. BuildActivityControls makes the controls first and then one ActivityEditorHandlers, a
 * child of the form, that receives clicks and events. State lives in the widgets, found by name:
 * in a group of style buttons the one that is not flat is the chosen one. ShowActivityEditor comes
 * once the editor's own fields exist, as it moves waiting font buttons beside them.
 */
#include "activity_controls.h"

#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/dialog_drag.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/modal_form.h"
#include "shell/settings.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace activities {

namespace {

using formkit::Kind;

// Both font fields filled in buildControls, FonteMensaxes and chivataFontEnunciado, start with
// this list.
const QString DefaultFont = QStringLiteral("Verdana, Geneva, sans-serif");
// The unregistered holder of the shared buttons that belong in the editor's
// own groups, until the editor moves them there.
const QString StyleHolderName = QString::fromLatin1(StyleButtonsName);

// Which editors have a control.
enum class Needs {
    Always,
    TwoMessages,  // an editor of the success and time-out messages only
    FourMessages, // an editor of all four messages
    ErrorMessage, // an editor of the error message among them
    OwnFont,      // an editor with a font field of its own
    // The clear and font buttons of four-message editors, under the names
    // of the word games and ordering editors, or of the picture editors.
    FourWordNames,
    FourPictureNames,
    ActivityFont, // the font button of FonteActividade under either name
};

// Decides whether a table row applies to an editor. TwoMessages, FourWordNames and
// FourPictureNames exclude one another, which lets the button table use one name for different
// fields: SpeedButton11 clears tempoAudioMP3 in a two-message editor but felicitacionAudioMP3
// under the word names.
bool has(const ActivityEditorOptions &options, Needs needs)
{
    switch (needs) {
    case Needs::Always:
        return true;
    case Needs::TwoMessages:
        return !options.fourMessages;
    case Needs::FourMessages:
        return options.fourMessages;
    // Setting errorMessage without fourMessages counts as no error message; the message count in
    // buildControls follows the same rule.
    case Needs::ErrorMessage:
        return options.fourMessages && options.errorMessage;
    case Needs::OwnFont:
        return options.ownFontField != nullptr;
    case Needs::FourWordNames:
        return options.fourMessages && !options.pictureButtonNames;
    case Needs::FourPictureNames:
        return options.fourMessages && options.pictureButtonNames;
    case Needs::ActivityFont:
        return options.activityFontButton;
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new enumerator is not handled.
    return false;
}

// The feedback messages' border shapes with their default colours; the hidden
// red, green and blue fields are named after the shape.
struct Border
{
    // Both the object name of the shape and the prefix of its three colour fields: bordeFeli goes
    // with bordeFeliR, bordeFeliG and bordeFeliB.
    const char *shape;
    int red, green, blue;
    Needs needs;
};

const Border borders[] = {
    {"bordeFeli", 0, 128, 0, Needs::Always},
    {"bordeTempo", 255, 0, 0, Needs::Always},
    {"bordeIntentos", 255, 0, 0, Needs::FourMessages},
    {"bordeErro", 255, 0, 0, Needs::ErrorMessage},
};

// Mp3 and Ogg pick a sound file for the row's field, Empty clears that field, and Font picks a
// font for it.
enum class Action { Mp3, Ogg, Empty, Font };

struct Button
{
    // Not unique in the table. Rows that share a name must have needs that exclude each other, or
    // one editor would get two controls of the same name and lookups by name could not tell them
    // apart.
    const char *name;
    Action action;
    const char *field; // null: the editor's own font field
    Needs needs;
};

// The sound and font buttons; the names differ between editors of two and of
// four messages.
const Button buttons[] = {
    {"ImaxenVEscolle", Action::Mp3, "felicitacionAudioMP3", Needs::Always},
    {"ImaxenVEscolle1", Action::Ogg, "felicitacionAudioOgg", Needs::Always},
    {"ImaxenVEscolle2", Action::Mp3, "tempoAudioMP3", Needs::Always},
    {"ImaxenVEscolle3", Action::Ogg, "tempoAudioOgg", Needs::Always},
    {"SpeedButton4", Action::Mp3, "IntentosAudioMP3", Needs::FourMessages},
    {"ImaxenVEscolle4", Action::Ogg, "intentosAudioOgg", Needs::FourMessages},
    {"SpeedButton6", Action::Mp3, "erroAudioMP3", Needs::FourMessages},
    {"ImaxenVEscolle5", Action::Ogg, "erroAudioOgg", Needs::FourMessages},
    {"ImaxenVEscolle7", Action::Mp3, "enunciadoMP3", Needs::Always},
    {"ImaxenVEscolle6", Action::Ogg, "enunciadoOgg", Needs::Always},
    {"SpeedButton10", Action::Empty, "felicitacionAudioMP3", Needs::TwoMessages},
    {"SpeedButton9", Action::Empty, "felicitacionAudioOgg", Needs::TwoMessages},
    {"SpeedButton11", Action::Empty, "tempoAudioMP3", Needs::TwoMessages},
    {"SpeedButton12", Action::Empty, "tempoAudioOgg", Needs::TwoMessages},
    {"SpeedButton11", Action::Empty, "felicitacionAudioMP3", Needs::FourWordNames},
    {"SpeedButton10", Action::Empty, "felicitacionAudioOgg", Needs::FourWordNames},
    {"SpeedButton12", Action::Empty, "tempoAudioMP3", Needs::FourWordNames},
    {"SpeedButton13", Action::Empty, "tempoAudioOgg", Needs::FourWordNames},
    {"SpeedButton14", Action::Empty, "intentosAudioOgg", Needs::FourWordNames},
    {"SpeedButton15", Action::Empty, "IntentosAudioMP3", Needs::FourWordNames},
    {"SpeedButton16", Action::Empty, "erroAudioMP3", Needs::FourWordNames},
    {"SpeedButton20", Action::Empty, "erroAudioOgg", Needs::FourWordNames},
    {"SpeedButton10", Action::Empty, "felicitacionAudioMP3", Needs::FourPictureNames},
    {"SpeedButton9", Action::Empty, "felicitacionAudioOgg", Needs::FourPictureNames},
    {"SpeedButton11", Action::Empty, "tempoAudioMP3", Needs::FourPictureNames},
    {"SpeedButton12", Action::Empty, "tempoAudioOgg", Needs::FourPictureNames},
    {"SpeedButton13", Action::Empty, "intentosAudioOgg", Needs::FourPictureNames},
    {"SpeedButton14", Action::Empty, "IntentosAudioMP3", Needs::FourPictureNames},
    {"SpeedButton15", Action::Empty, "erroAudioMP3", Needs::FourPictureNames},
    {"SpeedButton16", Action::Empty, "erroAudioOgg", Needs::FourPictureNames},
    {"SpeedButton17", Action::Empty, "enunciadoMP3", Needs::Always},
    {"SpeedButton18", Action::Empty, "enunciadoOgg", Needs::Always},
    {"SpeedButton20", Action::Font, "FonteMensaxes", Needs::TwoMessages},
    {"SpeedButton21", Action::Font, "FonteActividade", Needs::TwoMessages},
    {"SpeedButton21", Action::Font, "FonteMensaxes", Needs::FourWordNames},
    {"SpeedButton22", Action::Font, "FonteActividade", Needs::FourWordNames},
    {"SpeedButton20", Action::Font, "FonteMensaxes", Needs::FourPictureNames},
    {"SpeedButton21", Action::Font, "FonteActividade", Needs::FourPictureNames},
    {"SpeedButton26", Action::Font, nullptr, Needs::OwnFont},
};

// A button an editor has: its names' table row, and the activity font's
// button only where the editor has that field.
bool hasButton(const ActivityEditorOptions &options, const Button &button)
{
    // The row's own need is only the first test; two kinds of field carry a further condition that
    // their rows do not state.
    if (!has(options, button.needs))
        return false;
    // The erroAudio rows are marked by four messages or by name family only. An editor with
    // four-message layout but without the error message therefore loses them here, by the prefix
    // of the field: SpeedButton6, ImaxenVEscolle5 and the two buttons that clear those fields.
    if (button.field && QLatin1String(button.field).startsWith(QLatin1String("erroAudio")) &&
        !has(options, Needs::ErrorMessage))
        return false;
    // The need of a FonteActividade row only settles which button name applies. Whether there is
    // such a button at all is the separate option activityFontButton. The null field of the
    // editor's own font row is tested first, since it has no text to compare.
    const bool activityFont = button.field && QLatin1String(button.field) == "FonteActividade";
    return !activityFont || has(options, Needs::ActivityFont);
}

// The field of a button: its own, or the editor's own font field.
QString fieldOf(const Button &button, const ActivityEditorOptions &options)
{
    if (button.field)
        return QString::fromLatin1(button.field);
    // Only the OwnFont row has a null field, and hasButton accepts it only when ownFontField is
    // set. A loop that does not ask hasButton has to skip the font rows, as the read-only loop in
    // buildControls does.
    return QString::fromLatin1(options.ownFontField);
}

// A button's name in this editor: the shared one, or the one the type gives
// the button of that field.
QString buttonName(const Button &button, const ActivityEditorOptions &options)
{
    // Renaming goes by field, and a sound field has two buttons, one that picks and one that
    // clears. Only the clearing and font buttons take the new name; if the picking button took it
    // as well, both buttons of felicitacionAudioMP3 would end up with one name.
    if (button.action == Action::Empty || button.action == Action::Font) {
        const QString field = fieldOf(button, options);
        for (const auto &[renamedField, name] : options.renamedButtons)
            if (renamedField == field)
                return name;
    }
    return QString::fromLatin1(button.name);
}

// A style button's picture where it has no drawn icon: a glyph of its kind
// (the first that matches: "sombra" alone names the no-shadow button).
QString styleGlyph(const QString &name)
{
    // The order matters, since the search is for a part of the name: sombraIn and sombraOut both
    // contain sombra, so the plain entry has to stay last.
    const std::pair<const char *, const char *> glyphs[] = {
        {"Xus", "☰"}, {"Left", "⫷"}, {"Center", "≡"}, {"Right", "⫸"},
        {"sombraIn", "▣"}, {"sombraOut", "❐"}, {"sombra", "▭"}};
    for (const auto &[part, glyph] : glyphs)
        if (name.contains(QLatin1String(part)))
            return QString::fromUtf8(glyph);
    // A name that matches no entry becomes the button's text itself, so the button is never blank
    // for lack of a glyph.
    return name;
}

// The corner buttons every editor has, rounded corners chosen; the gradient
// buttons follow them.
const char *const cornerButtons[] = {"esquinaRecta", "esquinaCurva"};
const char *const chosenCorner = "esquinaCurva";

// A small picture of what a style button gives the page's boxes.
QIcon styleIcon(const QString &name)
{
    // Draws on a transparent 20 by 20 pixmap. A name that matches none of the branches gives an
    // empty picture, so a new kind of style button needs a branch here.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box runs from 3.5 to 16.5 both ways, which leaves an equal margin of 3.5 on every side
    // of the 20 pixels and room for the 1.5 wide pen.
    const QRectF box(3.5, 3.5, 13, 13);
    const QColor ink(50, 50, 50);
    const QColor fill(0, 102, 204);
    painter.setPen(QPen(ink, 1.5));
    if (name.startsWith(QLatin1String("esquinaRecta"))) {
        painter.drawRect(box);
    } else if (name == QLatin1String("esquinaCurva")) {
        painter.drawRoundedRect(box, 3.5, 3.5);
    } else if (name == QLatin1String("Ima_degradadoNon")) {
        painter.fillRect(box, fill);
    } else if (name == QLatin1String("Ima_degradadoLineal")) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, fill);
        painter.fillRect(box, gradient);
    } else if (name == QLatin1String("Ima_degradadoRadial")) {
        // The radius is 13 / 2 + 2 = 8.5, while a corner lies about 9.2 from the centre. The
        // colour therefore reaches full strength just before the corners and stays so beyond the
        // radius.
        QRadialGradient gradient(box.center(), box.width() / 2 + 2);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, fill);
        painter.fillRect(box, gradient);
    }
    // Painting ends before the pixmap is passed on, so that the icon is not made from a pixmap
    // with a painter still active on it.
    painter.end();
    return QIcon(pixmap);
}

struct Spin
{
    const char *name;
    int minimum, maximum, value;
};

// Minimum, maximum and starting value of each number field. The start given for MaxIntentos is
// replaced by the type's attemptsAllowed right after the table is applied.
const Spin spins[] = {
    {"tamaMensaxe", 4, 50, 14},       {"TempoMensaxe", 2, 600, 5}, {"tempoInicial", 10, 360, 360},
    {"tempoBonificacion", 0, 360, 0}, {"MaxIntentos", 0, 100, 1},  {"tamaFonteAutor", 4, 200, 10},
};

// The statement sound options, each with its picture.
const char *const soundOptions[] = {"audioClic", "imaAu1",     "audioOver",
                                    "imaAu2",    "audioEnter", "ImaAu3"};

// Finds a control by name and type. Which controls exist depends on the editor, so callers test
// the result for null and pass over what the editor does not have. The two overloads take the
// literal names of the tables and names put together at run time.
template<class T>
T *part(const formkit::Form &form, const char *name)
{
    return form.find<T>(QString::fromLatin1(name));
}

template<class T>
T *part(const formkit::Form &form, const QString &name)
{
    return form.find<T>(name);
}

// Puts widget in the row of field, in the first free column after it, when
// field's parent lays its children out; otherwise just to its right.
void placeBeside(QWidget *widget, QWidget *field)
{
    // Also serves to move a button that already sits elsewhere: adding a widget to a Qt layout
    // takes it out of its former layout and gives it the new parent. A field without a parent
    // offers no place, and the widget stays where it was.
    QWidget *parent = field->parentWidget();
    if (!parent)
        return;
    if (auto *grid = qobject_cast<QGridLayout *>(parent->layout())) {
        const int index = grid->indexOf(field);
        if (index >= 0) {
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            // Starts behind the field's whole span and steps over cells already taken. A field in
            // column 1 that spans 2 columns starts the search at 3; if a button sits there, the
            // widget goes to column 4. Beyond the grid's last column no item is found, so the
            // search ends.
            int free = column + columnSpan;
            while (grid->itemAtPosition(row, free))
                ++free;
            grid->addWidget(widget, row, free);
            return;
        }
    }
    // Here the widget goes directly after the field and pushes earlier ones along, so of two
    // buttons placed in turn the second stands nearer the field. In a grid the second stands
    // further away.
    if (auto *box = qobject_cast<QBoxLayout *>(parent->layout())) {
        const int index = box->indexOf(field);
        if (index >= 0) {
            box->insertWidget(index + 1, widget);
            return;
        }
    }
    // Also reached when the parent has a layout that does not hold the field directly, for
    // instance because the field is in a nested one. Changing the parent hides a widget in Qt,
    // hence the call to show at the end.
    widget->setParent(parent);
    widget->move(field->geometry().topRight() + QPoint(4, 0));
    widget->show();
}

// Adds widget under the last column of a tab page's content.
void addToPage(QWidget *content, QWidget *widget)
{
    // Expects a box layout whose items are the column layouts, and picks the last item that is
    // itself a box layout. Without such a column the widget becomes an item of the outer box.
    auto *columns = qobject_cast<QBoxLayout *>(content->layout());
    if (!columns) {
        widget->setParent(content);
        return;
    }
    QBoxLayout *column = nullptr;
    for (int i = 0; i < columns->count(); ++i)
        if (auto *each = qobject_cast<QBoxLayout *>(columns->itemAt(i)->layout()))
            column = each;
    // The widget goes in ahead of the column's last item: with 3 items at index 2. The lower limit
    // gives index 0 for an empty column, where the count less one would be -1.
    if (column)
        column->insertWidget(std::max(0, column->count() - 1), widget);
    else
        columns->addWidget(widget);
}

// The button starts flat, which in a group of style buttons means not chosen; callers raise the
// chosen one afterwards.
formkit::SpeedButton *newSpeedButton(formkit::Form &form, const QString &name, QWidget *parent)
{
    auto *button = form.add<formkit::SpeedButton>(name, Kind::SpeedButton, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void setIcon(formkit::SpeedButton *button, QStyle::StandardPixmap picture)
{
    button->setIcon(shell::StandardIcon(button, picture));
}

void setText(const formkit::Form &form, const char *name, const QString &text)
{
    if (auto *edit = part<QLineEdit>(form, name))
        edit->setText(text);
}

void setReadOnly(const formkit::Form &form, const QString &name)
{
    if (auto *edit = form.find<QLineEdit>(name))
        edit->setReadOnly(true);
}

// An index without an item is passed over, so a group that has no items yet keeps its state. Items
// therefore have to be set before this is called.
void setItemIndex(const formkit::Form &form, const char *name, int index)
{
    if (auto *group = part<formkit::RadioGroup>(form, name); group && index < group->count())
        group->setItemIndex(index);
}

// A number 0 to 255 written in decimal, or none.
std::optional<int> colourPart(const QString &text)
{
    // Surrounding blanks are allowed: " 128 " gives 128. Empty text, "256", "-1" and hexadecimal
    // digits such as "FF" give none.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

// The controls of a background choice that only make sense for a gradient
// or for the plain kind.
void showCompanions(const formkit::Form &form, bool gradient, const QStringList &withGradient,
                    const QStringList &withPlain)
{
    // The two lists are always set to opposite states, so a control should be named in only one of
    // them. Names without a widget are skipped.
    for (const QString &name : withGradient)
        if (auto *widget = form.find<QWidget>(name))
            widget->setVisible(gradient);
    for (const QString &name : withPlain)
        if (auto *widget = form.find<QWidget>(name))
            widget->setVisible(!gradient);
}

// The companions as the chosen buttons (restored or new) stand.
void showAllCompanions(const formkit::Form &form, const ActivityEditorOptions &type)
{
    // The first button of a list stands for the plain background. If it is flat, another one is
    // raised, and so a gradient is chosen. An empty list or a missing first button counts as
    // plain. The main list has to begin with Ima_degradadoNon for this to agree with
    // mainGradientChosen.
    auto chosenIsGradient = [&form](const QStringList &buttons) {
        auto *plain = buttons.isEmpty() ? nullptr : form.find<formkit::SpeedButton>(buttons[0]);
        return plain && plain->isFlat();
    };
    showCompanions(form, chosenIsGradient(type.gradients), type.gradientWithGradient,
                   type.gradientWithPlain);
    for (const GradientGroup &group : type.gradientGroups)
        showCompanions(form, chosenIsGradient(group.buttons), group.withGradient, group.withPlain);
}

// Works in a fixed order: the shared controls of the type first, then their limits and starting
// values, then the buttons, which need the fields to be there to be placed beside them. Nothing is
// connected yet, so setting values here sets off no handler of this class.
void buildControls(formkit::Form &form, const ActivityEditorOptions &type)
{
    const QString code = QString::fromLatin1(type.typeCode);
    const shell::TypeDescriptor *descriptor = shell::FindActivityType(code);
    // The type code has to be registered, because the shared control options below are taken from
    // its descriptor. An unknown code is an error before any control is made.
    FORMKIT_ASSERT(descriptor, throw formkit::Error(QStringLiteral("No activity type ") + code));
    shell::SharedControlOptions options = shell::SharedControlsFor(*descriptor);
    // Four messages with the error message give 4, without it 3; other editors have 2, whatever
    // errorMessage says.
    options.messageCount = type.fourMessages ? (type.errorMessage ? 4 : 3) : 2;
    options.attemptsGroup = type.fourMessages;
    options.statementSoundsName = QString::fromLatin1(type.statementSoundsGroup);
    // Points and the activity's font are content of each editor.
    options.score = false;
    options.activityFont = false;
    options.ownControls = type.ownControls;
    // The lookups by name in the rest of this function depend on the controls made here, so this
    // call has to stay ahead of them.
    shell::BuildSharedControls(form, options);
    // A statement sounds group named apart has no text of its own: it shows
    // the sounds' text, in every language.
    if (options.statementSoundsName != QLatin1String("Sons"))
        if (auto *sounds = form.find<QWidget>(options.statementSoundsName))
            shell::SetTextKey(sounds, QStringLiteral("Sons"));

    // The top panel's texts.
    if (auto *top = part<QWidget>(form, "Panel1")) {
        // The main window's status bar names the activity; the labels only
        // carry their interface texts.
        form.add<QLabel>(QString::fromLatin1(type.titleLabel), Kind::Label, top)->hide();
        form.add<QLabel>(QString::fromLatin1(type.descriptionLabel), Kind::Label, top)->hide();
    }
    if (auto *label = part<QLabel>(form, "labelProgreso"))
        label->setText(QStringLiteral("1%"));

    // Feedback messages: texts, sounds, borders.
    for (const char *name : {"MensaxeFelicitacion", "MensaxeTempo", "MensaxeIntentos", "MErro_1"})
        if (auto *edit = part<QLineEdit>(form, name))
            edit->setMaxLength(160);
    // Goes through all sound rows without asking hasButton, since a field the editor lacks is
    // skipped anyway. Font rows have to stay out because one of them has no field name. Read-only
    // fields still take text from the program, which is how the buttons fill and clear them.
    for (const Button &button : buttons)
        if (button.action != Action::Font)
            setReadOnly(form, fieldOf(button, type));
    for (const Border &border : borders) {
        if (!has(type, border.needs))
            continue;
        const QString shape = QString::fromLatin1(border.shape);
        // The same three numbers go into the fields and into the pen of the shape. The two have to
        // agree from here on: chooseBorderColour writes both, and ShowActivityEditor sets the pen
        // again from the fields.
        const int parts[3] = {border.red, border.green, border.blue};
        const char *suffixes[3] = {"R", "G", "B"};
        for (int k = 0; k < 3; ++k) {
            if (auto *edit = form.find<QLineEdit>(shape + QLatin1String(suffixes[k]))) {
                edit->setText(QString::number(parts[k]));
                edit->setReadOnly(true);
            }
        }
        if (auto *square = form.find<formkit::Shape>(shape)) {
            square->setPenColor(shell::RgbToColor(border.red, border.green, border.blue));
            square->setPenWidth(3);
            square->setCursor(Qt::PointingHandCursor);
        }
    }
    setText(form, "FonteMensaxes", DefaultFont);
    setReadOnly(form, QStringLiteral("FonteMensaxes"));
    setText(form, "chivataFontEnunciado", DefaultFont);

    for (const Spin &spin : spins) {
        if (auto *box = part<QSpinBox>(form, spin.name)) {
            // The range comes before the value, because a spin box cuts a value to its current
            // range. With Qt's default range of 0 to 99, the 360 of tempoInicial would become 99.
            box->setRange(spin.minimum, spin.maximum);
            box->setValue(spin.value);
        }
    }
    // Has to follow the loop, which would otherwise put the table's value back. The box keeps the
    // number within the 0 to 100 set there.
    if (auto *box = part<QSpinBox>(form, "MaxIntentos"))
        box->setValue(type.attemptsAllowed);
    // The controls are hidden and not removed, so tempoBonificacion can still be found by name and
    // keeps its starting value of 0.
    if (!type.timeBonus) {
        for (const char *name : {"tempoBonificacion", "Bonificacion"})
            if (auto *widget = part<QWidget>(form, name))
                widget->hide();
    }
    if (auto *start = part<QCheckBox>(form, "EComenzar"))
        start->setChecked(true);
    if (auto *caption = part<QLineEdit>(form, "EtiquetaComenzar"))
        caption->setMaxLength(40);
    setItemIndex(form, "PanelOpcionTempo", 0);
    // The temporary byte array behind the name lives until the call returns, which is long enough
    // for the lookup.
    for (const auto &own : type.ownControls)
        setItemIndex(form, own.own.toUtf8().constData(), 0);
    setItemIndex(form, "AlineaEnunciado", 0);

    // SCORM course data.
    for (const char *name : {"SCORMBen_ptos", "SCORMMal_ptos"})
        if (auto *group = part<formkit::RadioGroup>(form, name))
            group->setItems({QStringLiteral("1"), QStringLiteral("2")});
    // The two points groups got their items just above. The order counts: on a group with no items
    // the test 0 < 0 fails and nothing would be chosen.
    for (const char *name : {"FacerSiFeita", "FacerSiErro", "SCORMBen_ptos", "SCORMMal_ptos"})
        setItemIndex(form, name, 0);
    setText(form, "SCORMB_puntuacion", QStringLiteral("10"));
    // Matches the first choice of FacerSiErro set above; FacerSiErroClick enables the two when the
    // second is chosen.
    for (const char *name : {"scoMensaxe", "MError"})
        if (auto *widget = part<QWidget>(form, name))
            widget->setEnabled(false);

    // The statement sound options and their pictures, in the sounds' group.
    if (auto *sounds = form.find<QWidget>(options.statementSoundsName)) {
        auto *grid = qobject_cast<QGridLayout *>(sounds->layout());
        const QImage picture =
            sounds->style()->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16).toImage();
        // The names come in pairs, check box first: for k = 1 the box is audioOver at index 2 and
        // its picture imaAu2 at index 3. Both start hidden, and enunciadoMP3Change shows them once
        // there is a statement sound.
        for (int k = 0; k < 3; ++k) {
            auto *image = form.add<formkit::ImageView>(QString::fromLatin1(soundOptions[2 * k + 1]),
                                                       Kind::Image, sounds);
            image->setImage(picture);
            auto *option = part<QCheckBox>(form, soundOptions[2 * k]);
            if (grid) {
                // Read once before anything is added, so the picture and its check box land in the
                // same new row. Asked again after the first addition, the count would already be
                // one higher.
                const int row = grid->rowCount();
                grid->addWidget(image, row, 0);
                if (option)
                    grid->addWidget(option, row, 1);
            }
            image->hide();
            if (option)
                option->hide();
        }
    }
    // The option is ticked while still hidden, so it is already the chosen one when a statement
    // sound brings the options into view.
    if (auto *click = part<QCheckBox>(form, "audioClic"))
        click->setChecked(true);

    // Sound and font buttons beside their fields; those of fields the editor
    // creates itself wait on the content tab with the style buttons.
    QWidget *content = TabContent(form, QStringLiteral("Actividade"));
    auto *holder = new QWidget(content);
    holder->setObjectName(StyleHolderName);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    addToPage(content, holder);
    for (const Button &button : buttons) {
        if (!hasButton(type, button))
            continue;
        const QString name = buttonName(button, type);
        // Null when the editor creates the field itself later on. The button then starts in the
        // holder, where ShowActivityEditor looks for font buttons that still have to be moved.
        QWidget *field = part<QWidget>(form, fieldOf(button, type));
        auto *speed = newSpeedButton(form, name, field ? field->parentWidget() : holder);
        // The buttons' names are shared with other controls elsewhere, so
        // their hints are keyed by what they do.
        switch (button.action) {
        case Action::Mp3:
            setIcon(speed, QStyle::SP_DialogOpenButton);
            shell::SetHintKey(speed, QStringLiteral("EscollerMP3"));
            break;
        case Action::Ogg:
            setIcon(speed, QStyle::SP_DialogOpenButton);
            shell::SetHintKey(speed, QStringLiteral("EscollerOgg"));
            break;
        case Action::Empty:
            setIcon(speed, QStyle::SP_DialogDiscardButton);
            shell::SetHintKey(speed, QStringLiteral("QuitarSon"));
            break;
        case Action::Font:
            speed->setText(QStringLiteral("Aa"));
            shell::SetHintKey(speed, QStringLiteral("EscollerFonte"));
            break;
        }
        if (field)
            placeBeside(speed, field);
        else
            row->addWidget(speed);
    }

    // Corner and gradient buttons, the shadow and the decoration.
    QStringList styles;
    for (const char *corner : cornerButtons)
        styles << QString::fromLatin1(corner);
    styles += type.gradients;
    // One chosen name for the corners, one for the main gradients and one for each further group.
    // All these buttons are made in a single loop, so the list tells that loop which ones to leave
    // raised.
    QStringList chosen{QString::fromLatin1(chosenCorner), type.chosenGradient};
    for (const GradientGroup &group : type.gradientGroups) {
        styles += group.buttons;
        chosen << group.chosen;
    }
    for (const QString &name : std::as_const(styles)) {
        auto *speed = newSpeedButton(form, name, holder);
        // A further group's buttons look like the main ones of their kind,
        // and say what they choose as those do.
        QString look = name;
        for (const char *kind : {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"})
            if (name.startsWith(QLatin1String(kind)))
                look = QString::fromLatin1(kind);
        speed->setIcon(styleIcon(look));
        // The names differ only for a button whose name goes on after the kind, as in a further
        // group. It borrows the hint of the main button of its kind; the main buttons set no key
        // here.
        if (look != name)
            shell::SetHintKey(speed, look);
        // Raised means chosen: esquinaCurva is in the list and is not flat, esquinaRecta is not in
        // it and is flat.
        speed->setFlat(!chosen.contains(name));
        row->addWidget(speed);
    }
    // These buttons carry a glyph as text instead of an icon, and each group has one chosen name
    // of its own. chooseInGroup later keeps one button raised in the same way.
    for (const auto &group : type.buttonGroups) {
        for (const QString &name : group.buttons) {
            auto *speed = newSpeedButton(form, name, holder);
            speed->setText(styleGlyph(name));
            speed->setFlat(name != group.chosen);
            row->addWidget(speed);
        }
    }
    // Only the button is made here. Its field need not exist yet: the click handler looks it up by
    // name each time, and ShowActivityEditor moves the button beside it.
    for (const auto &[name, field] : type.fontButtons) {
        auto *speed = newSpeedButton(form, name, holder);
        speed->setText(QStringLiteral("Aa"));
        shell::SetHintKey(speed, QStringLiteral("EscollerFonte"));
        row->addWidget(speed);
    }
    auto *decoration = newSpeedButton(form, QString::fromLatin1(type.decoration), holder);
    decoration->setIcon(styleIcon(QStringLiteral("esquinaRecta")));
    decoration->setEnabled(false);
    // A disabled square with no use reads as a check box without a caption;
    // it is kept for the project file only.
    decoration->hide();
    row->addWidget(decoration);
    auto *shadow = form.add<QCheckBox>(QStringLiteral("SombraIma"), Kind::CheckBox, holder,
                                       QStringLiteral("Sombra"));
    shadow->setChecked(true);
    row->addWidget(shadow);
    // The stretch takes up the spare width, so the buttons stay together at the start of the row.
    row->addStretch(1);
}

} // namespace

// Gives the widget inside the tab's scroll area, or the tab itself when it has none; null if there
// is no tab of that name. Only direct children are searched, so a scroll area deeper in the
// content is not mistaken for the one around it.
QWidget *TabContent(formkit::Form &form, const QString &tabName)
{
    auto *tab = form.find<formkit::TabSheet>(tabName);
    if (!tab)
        return nullptr;
    auto *scroll = tab->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    return scroll && scroll->widget() ? scroll->widget() : tab;
}

// The page is found through the publish button: its parent takes the new area. In a form without
// that button the form itself is the page. The area gets its object name before it is inserted,
// and the caller receives it empty, with no layout.
QWidget *AddContentArea(formkit::Form &form, const QString &name)
{
    auto *publish = form.find<QWidget>(QStringLiteral("BPublicar"));
    QWidget *page = publish ? publish->parentWidget() : &form;
    auto *content = new QWidget(page);
    content->setObjectName(name);
    shell::InsertPageContent(page, content);
    return content;
}

// The number of rows includes the fixed one at the top, so 5 rows leave 4 for items. There is one
// column for each width passed, the author selects whole rows one at a time, and cells are not
// edited in place.
void SetUpItemGrid(formkit::StringGrid *grid, int rows, std::span<const int> widths)
{
    const int columns = int(widths.size());
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Packs 204, 204 and 153 into three bytes, the first one lowest: 204 + 52224 + 10027008 =
    // 10079436.
    grid->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    for (int column = 0; column < columns; ++column)
        grid->setColumnWidth(column, widths[column]);
    for (int row = 0; row < rows; ++row)
        grid->setRowHeightOf(row, 18);
}

// Sizes the picture from the font's own metrics, so the strip follows the screen's resolution and
// the font in use. The font has to be set to its size and weight before it is measured.
void MakeDialogBanner(formkit::ImageView *view)
{
    // The shell draws the name in 22 point bold type; the strip is as high as
    // that type with a margin, and its colour runs on past the picture.
    QFont type = view->font();
    type.setPointSize(22);
    type.setBold(true);
    const QFontMetrics metrics(type);
    const int height = metrics.height() + 8;
    const QImage picture =
        shell::BannerPicture(metrics.horizontalAdvance(QStringLiteral("Plexon")) + 48, height);
    view->setImage(picture);
    view->setFixedHeight(height);
    view->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    // Takes the top left pixel of the picture as the strip's background. The picture is aligned
    // left, so where the view is wider than it the colour carries on without an edge.
    palette.setColor(QPalette::Window, picture.pixelColor(0, 0));
    view->setPalette(palette);
    view->setCursor(Qt::SizeAllCursor);
}

// Puts a framed panel into the dialog, with the banner across row 0 of the panel's grid. The
// caller gets the panel and the grid and adds its own controls from row 1 on.
DialogPanel MakeDialogPanel(shell::ModalForm &dialog, const DialogPanelOptions &options,
                            const QWidget *bounds)
{
    QDialog *window = dialog.window();
    // Without a frame the window has no title bar to drag it by; the banner takes over that part
    // through the drag handle below.
    if (window)
        window->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    // Keeps the dialog from being made smaller than its contents need, while it can still grow.
    if (options.fitContents)
        outer->setSizeConstraint(QLayout::SetMinimumSize);
    DialogPanel made;
    made.panel = dialog.add<QFrame>(options.panelName, &dialog);
    made.panel->setFrameShape(QFrame::Box);
    // A brush without a style means that no background was asked for, and the panel keeps the one
    // it has. Otherwise the fill has to be switched on, as a plain child widget does not paint its
    // palette's window colour by itself.
    if (options.background.style() != Qt::NoBrush) {
        made.panel->setAutoFillBackground(true);
        QPalette palette = made.panel->palette();
        palette.setBrush(QPalette::Window, options.background);
        made.panel->setPalette(palette);
    }
    if (options.minimumWidth > 0)
        made.panel->setMinimumWidth(options.minimumWidth);
    outer->addWidget(made.panel);
    made.grid = new QGridLayout(made.panel);
    auto *banner =
        dialog.add<formkit::ImageView>(options.bannerName, formkit::Kind::Image, made.panel);
    MakeDialogBanner(banner);
    made.grid->addWidget(banner, 0, 0, 1, options.bannerColumns);
    // Dragging moves the window when there is one, and otherwise the dialog form itself.
    new shell::DialogDragHandle(banner, window ? static_cast<QWidget *>(window) : &dialog, bounds);
    return made;
}

// The form is the QObject parent, so the handlers are destroyed along with it. HandlersOf relies
// on this as well, since it searches the form's direct children.
ActivityEditorHandlers::ActivityEditorHandlers(formkit::Form &form,
                                               const ActivityEditorOptions &options)
    : QObject(&form)
    , m_form(form)
    , m_options(options)
{
    setObjectName(QStringLiteral("activityEditorHandlers"));
}

// Null until BuildActivityControls has run for the form, because that is where the handlers object
// is made.
ActivityEditorHandlers *HandlersOf(formkit::Form &form)
{
    return form.findChild<ActivityEditorHandlers *>(QString(), Qt::FindDirectChildrenOnly);
}

// The argument is the shape's object name, which is also the prefix of the three colour fields.
// Picture and fields are changed together, and only after a colour was chosen; cancelling leaves
// both as they were.
void ActivityEditorHandlers::chooseBorderColour(const QString &message)
{
    auto *shape = m_form.find<formkit::Shape>(message);
    if (!shape)
        return;
    const std::optional<int> chosen = formkit::dialogs().chooseColor(shape->penColor());
    if (!chosen)
        return;
    const QString html = shell::ColorToHtml(*chosen);
    // The text has the form #rrggbb, so the pairs start at 1, 3 and 5. For "#0080FF" they are 00,
    // 80 and FF, which gives 0, 128 and 255; the fields hold these in decimal, as colourPart reads
    // them.
    const int red = shell::ParseInBase(html.mid(1, 2), 16);
    const int green = shell::ParseInBase(html.mid(3, 2), 16);
    const int blue = shell::ParseInBase(html.mid(5, 2), 16);
    const int parts[3] = {red, green, blue};
    const char *suffixes[3] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k)
        if (auto *edit = m_form.find<QLineEdit>(message + QLatin1String(suffixes[k])))
            edit->setText(QString::number(parts[k]));
    shape->setPenColor(shell::RgbToColor(red, green, blue));
}

void ActivityEditorHandlers::bordeFeliMouseUp()
{
    chooseBorderColour(QStringLiteral("bordeFeli"));
}

void ActivityEditorHandlers::bordeTempoMouseUp()
{
    chooseBorderColour(QStringLiteral("bordeTempo"));
}

void ActivityEditorHandlers::bordeIntentosMouseUp()
{
    chooseBorderColour(QStringLiteral("bordeIntentos"));
}

void ActivityEditorHandlers::bordeErroMouseUp()
{
    chooseBorderColour(QStringLiteral("bordeErro"));
}

void ActivityEditorHandlers::bordeTempoChangeBounds()
{
    // The shape's size means nothing to the page.
}

// One handler for both kinds of sound button: an empty kind comes from a clearing button, while
// mp3 or ogg opens the choice of a file for the field.
void ActivityEditorHandlers::soundButtonClick(const QString &field, const QString &kind)
{
    auto *edit = m_form.find<QLineEdit>(field);
    if (!edit)
        return;
    if (kind.isEmpty())
        edit->clear();
    else
        shell::PickSoundFile(kind, edit);
    // The text change of these fields is connected to the same method, so it may run twice for one
    // click. It only sets visibility from the current texts, and a second run changes nothing.
    if (field.startsWith(QLatin1String("enunciado")))
        enunciadoMP3Change();
}

// Hands the present font list to the picker and puts whatever comes back into the field. Setting
// the text this way works on read-only fields such as FonteMensaxes too.
void ActivityEditorHandlers::fontButtonClick(const QString &field)
{
    auto *edit = m_form.find<QLineEdit>(field);
    if (!edit)
        return;
    edit->setText(shell::PickFont(edit->text(), &m_form));
}

// One statement sound in either format is enough to show all three options with their pictures.
// They disappear only when both fields are empty, and text made of blanks counts as empty.
void ActivityEditorHandlers::enunciadoMP3Change()
{
    auto filled = [this](const char *name) {
        auto *edit = part<QLineEdit>(m_form, name);
        return edit && !edit->text().trimmed().isEmpty();
    };
    const bool shown = filled("enunciadoMP3") || filled("enunciadoOgg");
    for (const char *name : soundOptions)
        if (auto *widget = part<QWidget>(m_form, name))
            widget->setVisible(shown);
}

// Makes separate buttons act as one choice: the chosen one is raised and the others go flat.
// Clicking the button that is already chosen leaves it raised, so the group always keeps a choice.
void ActivityEditorHandlers::raiseOnly(const QString &chosen,
                                       std::initializer_list<const char *> group)
{
    for (const char *name : group)
        if (auto *button = part<formkit::SpeedButton>(m_form, name))
            button->setFlat(chosen != QLatin1String(name));
}

void ActivityEditorHandlers::esquinaRectaClick()
{
    raiseOnly(QStringLiteral("esquinaRecta"), {"esquinaRecta", "esquinaCurva"});
}

void ActivityEditorHandlers::esquinaCurvaClick()
{
    raiseOnly(QStringLiteral("esquinaCurva"), {"esquinaRecta", "esquinaCurva"});
}

// Any choice but Ima_degradadoNon is a gradient and shows the gradient's companions.
// showAllCompanions has to reach the same answer from the raised buttons when an editor is shown.
void ActivityEditorHandlers::mainGradientChosen(const QString &chosen)
{
    raiseOnly(chosen, {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"});
    showCompanions(m_form, chosen != QLatin1String("Ima_degradadoNon"),
                   m_options.gradientWithGradient, m_options.gradientWithPlain);
}

void ActivityEditorHandlers::Ima_degradadoNonClick()
{
    mainGradientChosen(QStringLiteral("Ima_degradadoNon"));
}

void ActivityEditorHandlers::Ima_degradadoLinealClick()
{
    mainGradientChosen(QStringLiteral("Ima_degradadoLineal"));
}

void ActivityEditorHandlers::Ima_degradadoRadialClick()
{
    mainGradientChosen(QStringLiteral("Ima_degradadoRadial"));
}

void ActivityEditorHandlers::gradientGroupClick(const QString &chosen)
{
    for (const GradientGroup &group : m_options.gradientGroups) {
        if (!group.buttons.contains(chosen))
            continue;
        for (const QString &name : group.buttons)
            if (auto *button = m_form.find<formkit::SpeedButton>(name))
                button->setFlat(name != chosen);
        // The first button of the group is its plain choice. The list holds at least the clicked
        // name at this point, so there is a first entry to compare with.
        showCompanions(m_form, chosen != group.buttons.value(0), group.withGradient,
                       group.withPlain);
    }
}

// The second choice, index 1, is the one that uses a message. With any other choice, or without
// the group, the message controls are disabled.
void ActivityEditorHandlers::FacerSiErroClick()
{
    auto *choice = part<formkit::RadioGroup>(m_form, "FacerSiErro");
    const bool message = choice && choice->itemIndex() == 1;
    for (const char *name : {"scoMensaxe", "MError"})
        if (auto *widget = part<QWidget>(m_form, name))
            widget->setEnabled(message);
}

// Changes only the group that holds the button, so choices in the other groups stay as they are.
void ActivityEditorHandlers::chooseInGroup(const QString &button)
{
    for (const auto &group : m_options.buttonGroups) {
        if (!group.buttons.contains(button))
            continue;
        for (const QString &name : group.buttons)
            if (auto *speed = part<formkit::SpeedButton>(m_form, name))
                speed->setFlat(name != button);
    }
}

// Editable is shown only while the microphone box is ticked; a form without that box hides it.
void ActivityEditorHandlers::HaiMicroClick()
{
    auto *microphone = part<QCheckBox>(m_form, "HaiMicro");
    if (auto *editable = part<QWidget>(m_form, "Editable"))
        editable->setVisible(microphone && microphone->isChecked());
}

// Deletion is deferred because this runs inside the close event of the form, and the handlers
// object is itself a child of that form. Deleting at once would destroy both while their methods
// are still running.
void ActivityEditorHandlers::FormClose()
{
    shell::ResetWorkFolders();
    m_form.deleteLater();
}

// Watches the form for closing and the border shapes for clicks. What it does not use up goes to
// the base class.
bool ActivityEditorHandlers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_form && event->type() == QEvent::Close) {
        // Returning false afterwards lets the form handle its own close event too; this filter
        // only adds the tidying up.
        formkit::guarded([this] { FormClose(); });
        return false;
    }
    // Shapes are told apart by object name, and the release of any mouse button counts as a click.
    // Returning true ends the event here, so the shape itself does not receive it.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        using Handler = void (ActivityEditorHandlers::*)();
        const std::pair<const char *, Handler> shapes[] = {
            {"bordeFeli", &ActivityEditorHandlers::bordeFeliMouseUp},
            {"bordeTempo", &ActivityEditorHandlers::bordeTempoMouseUp},
            {"bordeIntentos", &ActivityEditorHandlers::bordeIntentosMouseUp},
            {"bordeErro", &ActivityEditorHandlers::bordeErroMouseUp},
        };
        for (const auto &[shape, handler] : shapes)
            if (name == QLatin1String(shape)) {
                // The init-capture is there because a structured binding could not be captured by
                // its plain name before C++20.
                formkit::guarded([this, handler = handler] { (this->*handler)(); });
                return true;
            }
    }
    if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("bordeTempo"))
        bordeTempoChangeBounds();
    return QObject::eventFilter(watched, event);
}

void PlaceBeside(QWidget *widget, QWidget *field)
{
    placeBeside(widget, field);
}

// The ten fields in pairs, mp3 before ogg, with the statement's sounds last. The list is made on
// the first call and the reference stays valid afterwards. The names differ in their first
// capital, IntentosAudioMP3 but intentosAudioOgg, and have to match the controls exactly.
const QStringList &FeedbackSoundFields()
{
    static const QStringList fields = {
        QStringLiteral("felicitacionAudioMP3"), QStringLiteral("felicitacionAudioOgg"),
        QStringLiteral("tempoAudioMP3"),        QStringLiteral("tempoAudioOgg"),
        QStringLiteral("IntentosAudioMP3"),     QStringLiteral("intentosAudioOgg"),
        QStringLiteral("erroAudioMP3"),         QStringLiteral("erroAudioOgg"),
        QStringLiteral("enunciadoMP3"),         QStringLiteral("enunciadoOgg")};
    return fields;
}

// To be called once for a form: it adds controls under fixed names and one handlers object. The
// handlers come after the controls, so the starting values are set before anything is connected.
void BuildActivityControls(formkit::Form &form, const ActivityEditorOptions &type)
{
    buildControls(form, type);
    auto *handlers = new ActivityEditorHandlers(form, type);
    // Wraps a method without parameters as a slot. Qt drops signal arguments a slot does not take,
    // so the same wrapper serves clicked with its flag and textChanged with its text. The pointers
    // are captured by value because the wrapper outlives this function.
    auto run = [handlers](void (ActivityEditorHandlers::*handler)()) {
        return [handlers, handler] { formkit::guarded([=] { (handlers->*handler)(); }); };
    };

    form.installEventFilter(handlers);
    // The need is checked along with the shape, so a shape that exists but is not meant for this
    // editor does not react to clicks.
    for (const Border &border : borders)
        if (auto *shape = part<formkit::Shape>(form, border.shape);
            shape && has(type, border.needs))
            shape->installEventFilter(handlers);

    for (const Button &button : buttons) {
        // The same test and the same name function as in buildControls, so this finds exactly the
        // buttons made there. A change to only one of the two loops would leave buttons without an
        // action.
        if (!hasButton(type, button))
            continue;
        auto *speed = part<formkit::SpeedButton>(form, buttonName(button, type));
        if (!speed)
            continue;
        const QString field = fieldOf(button, type);
        // Stays empty for a clearing button, which is how soundButtonClick recognises it.
        QString kind;
        if (button.action == Action::Mp3)
            kind = QStringLiteral("mp3");
        else if (button.action == Action::Ogg)
            kind = QStringLiteral("ogg");
        // The handlers object is the context of these connections, so they end when it is
        // destroyed. The field name is copied into the slot, since the loop's variable is gone by
        // the time of the click.
        if (button.action == Action::Font)
            QObject::connect(speed, &QToolButton::clicked, handlers, [handlers, field] {
                formkit::guarded([&] { handlers->fontButtonClick(field); });
            });
        else
            QObject::connect(speed, &QToolButton::clicked, handlers, [handlers, field, kind] {
                formkit::guarded([&] { handlers->soundButtonClick(field, kind); });
            });
    }
    for (const auto &[name, field] : type.fontButtons)
        if (auto *speed = part<formkit::SpeedButton>(form, name))
            QObject::connect(speed, &QToolButton::clicked, handlers, [handlers, field = field] {
                formkit::guarded([&] { handlers->fontButtonClick(field); });
            });
    for (const auto &group : type.buttonGroups)
        for (const QString &name : group.buttons)
            if (auto *speed = part<formkit::SpeedButton>(form, name))
                QObject::connect(speed, &QToolButton::clicked, handlers, [handlers, name] {
                    formkit::guarded([&] { handlers->chooseInGroup(name); });
                });
    // Follows the text itself, not just the buttons, so the sound options also appear when code
    // fills one of these fields.
    for (const char *name : {"enunciadoMP3", "enunciadoOgg"})
        if (auto *edit = part<QLineEdit>(form, name))
            QObject::connect(edit, &QLineEdit::textChanged, handlers,
                             run(&ActivityEditorHandlers::enunciadoMP3Change));

    // The main corner and gradient buttons have handlers bound to fixed names. Buttons of further
    // gradient groups are not in this list and go to gradientGroupClick with their own name
    // instead.
    const std::pair<const char *, void (ActivityEditorHandlers::*)()> clicks[] = {
        {"esquinaRecta", &ActivityEditorHandlers::esquinaRectaClick},
        {"esquinaCurva", &ActivityEditorHandlers::esquinaCurvaClick},
        {"Ima_degradadoNon", &ActivityEditorHandlers::Ima_degradadoNonClick},
        {"Ima_degradadoLineal", &ActivityEditorHandlers::Ima_degradadoLinealClick},
        {"Ima_degradadoRadial", &ActivityEditorHandlers::Ima_degradadoRadialClick},
    };
    for (const auto &[name, handler] : clicks)
        if (auto *speed = part<formkit::SpeedButton>(form, name))
            QObject::connect(speed, &QToolButton::clicked, handlers, run(handler));
    for (const GradientGroup &group : type.gradientGroups)
        for (const QString &name : group.buttons)
            if (auto *speed = form.find<formkit::SpeedButton>(name))
                QObject::connect(speed, &QToolButton::clicked, handlers, [handlers, name] {
                    formkit::guarded([&] { handlers->gradientGroupClick(name); });
                });
    if (auto *choice = part<formkit::RadioGroup>(form, "FacerSiErro"))
        QObject::connect(choice, &formkit::RadioGroup::clicked, handlers,
                         run(&ActivityEditorHandlers::FacerSiErroClick));
}

// Brings the pictures and placements in line with what the fields and buttons now hold. It reads
// the state as it finds it, so it belongs after an editor's defaults or a restored project have
// been applied.
void ShowActivityEditor(formkit::Form &form, const ActivityEditorOptions &type)
{
    // "... (Container):" gives "Container".
    if (auto *label = part<QLabel>(form, "laContenedor"))
        shell::SetComposedText(label, [] {
            const QString text = shell::UiText(QStringLiteral("SCORMSelApa")).trimmed();
            const int open = text.indexOf(QLatin1Char('('));
            // Takes off everything up to the opening bracket and the last two characters, ")" and
            // ":". For "A (Container):" the size is 14 and the bracket is at 2, so 14 - 2 - 3 = 9
            // characters from position 3 remain. A text without a bracket, or with nothing in it,
            // gives an empty label.
            const int length = text.size() - 2 - (open + 1);
            return open >= 0 && length > 0 ? text.mid(open + 1, length) : QString();
        });
    // Leaves out the first 4 characters of the interface text and keeps at most 30 of the rest; a
    // text of 4 characters or fewer gives an empty label.
    if (auto *label = part<QLabel>(form, "laActividade"))
        shell::SetComposedText(
            label, [] { return shell::UiText(QStringLiteral("Actividade")).mid(4, 30); });
    // The start caption is not set here: a new editor gets its default with the
    // editor defaults, and showing must keep what the author or a project set.

    for (const Border &border : borders) {
        if (!has(type, border.needs))
            continue;
        const QString shape = QString::fromLatin1(border.shape);
        // The reverse of chooseBorderColour: here the fields decide and the shape follows. All
        // three parts have to be valid, so 12, 300 and 0 leave the pen untouched instead of
        // setting part of a colour.
        std::optional<int> parts[3];
        bool filled = true;
        const char *suffixes[3] = {"R", "G", "B"};
        for (int k = 0; k < 3; ++k) {
            auto *edit = form.find<QLineEdit>(shape + QLatin1String(suffixes[k]));
            filled = filled && edit && !edit->text().trimmed().isEmpty();
            if (edit)
                parts[k] = colourPart(edit->text());
        }
        // Only the colour choice writes these fields; anything that is not a
        // colour part leaves the border as it is.
        auto *square = form.find<formkit::Shape>(shape);
        if (filled && square && parts[0] && parts[1] && parts[2])
            square->setPenColor(shell::RgbToColor(*parts[0], *parts[1], *parts[2]));
    }

    // Reads which buttons are raised, so their state has to be final by now.
    showAllCompanions(form, type);

    // The field is moved above its parent's top edge instead of being hidden; its horizontal
    // position is kept.
    if (auto *hidden = part<QWidget>(form, "chivataFontEnunciado"))
        hidden->move(hidden->x(), -50);
    shell::ShowStatementFont(form);

    // Font buttons the editor left on the content tab go beside their fields.
    for (const Button &button : buttons) {
        // Sound buttons are not moved here. A font button is moved only while its parent is still
        // the holder: one built beside its field, or placed by the editor in a group of its own,
        // has another parent and stays. For the same reason, showing an editor again does not
        // shift a button already placed.
        if (button.action != Action::Font || !hasButton(type, button))
            continue;
        auto *speed = part<QWidget>(form, buttonName(button, type));
        auto *field = part<QWidget>(form, fieldOf(button, type));
        if (speed && field && speed->parentWidget() &&
            speed->parentWidget()->objectName() == StyleHolderName)
            placeBeside(speed, field);
    }
    // The type's own font buttons always start in the holder, so they go through the same test and
    // move.
    for (const auto &[name, fieldName] : type.fontButtons) {
        auto *speed = part<QWidget>(form, name);
        auto *field = part<QWidget>(form, fieldName);
        if (speed && field && speed->parentWidget() &&
            speed->parentWidget()->objectName() == StyleHolderName)
            placeBeside(speed, field);
    }
    // A shadow tick the editor left with the style buttons shades nothing its page shows: it
    // is kept for the project file only, as the decoration is.
    if (auto *shadow = part<QWidget>(form, "SombraIma");
        shadow && shadow->parentWidget() && shadow->parentWidget()->objectName() == StyleHolderName)
        shadow->hide();
}

} // namespace activities
