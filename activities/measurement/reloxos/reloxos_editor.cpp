/*
 * Builds and runs the editor form for the clocks activity: a panel of item rows, each with a text,
 * an hour, minutes and two sound files, above groups of display options. The controls come from
 * tables and are found again by name, so the name functions in the reloxos namespace link the
 * tables, the wiring and the refresh code. Each stepper holds the value and a read-only edit
 * beside it mirrors it. The items' sound fields decide whether the group for the play-sound button
 * shows, so it is re-evaluated after construction, after a restore and after each sound click.
 */
#include "reloxos_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <deque>
#include <string>
#include <vector>

namespace activities {

using formkit::Kind;

namespace reloxos {

namespace {

// The display edits of the hour and minute steppers, item by item.
constexpr const char *hourDisplays[ItemCount] = {"cEur",  "Edit3", "Edit5", "Edit7", "cEur1",
                                                 "cEur2", "cEur3", "cEur4", "cEur5", "cEur6"};
// The names follow no single pattern, so they are listed rather than computed. Both tables must
// keep the same item order: item 2 uses Edit3 for its hour and Edit4 for its minutes, item 5 uses
// cEur1 and cCent1.
constexpr const char *minuteDisplays[ItemCount] = {"cCent",  "Edit4",  "Edit6",  "Edit8",
                                                   "cCent1", "cCent2", "cCent3", "cCent4",
                                                   "cCent5", "cCent6"};

// Appends the number without padding, so Expre with item 10 gives Expre10.
QString numbered(const char *stem, int item)
{
    return QString::fromLatin1(stem) + QString::number(item);
}

} // namespace

QString TextField(int item)
{
    return numbered("Expre", item);
}
QString HourStepper(int item)
{
    return numbered("H", item);
}
QString MinuteStepper(int item)
{
    return numbered("M", item);
}
// Items count from 1 and the table from 0, so item must lie between 1 and ItemCount; item 1 reads
// entry 0, cEur.
QString HourDisplay(int item)
{
    return QString::fromLatin1(hourDisplays[item - 1]);
}
QString MinuteDisplay(int item)
{
    return QString::fromLatin1(minuteDisplays[item - 1]);
}
QString Mp3Field(int item)
{
    return numbered("Dmp", item);
}
QString OggField(int item)
{
    return numbered("Dogg", item);
}

// One filled field of either format is enough, and the search stops there; with all fields empty
// it returns false.
bool AnyItemSound(const formkit::Form &form)
{
    for (int item = 1; item <= ItemCount; ++item)
        if (!pagekit::FieldText(form, Mp3Field(item)).isEmpty() ||
            !pagekit::FieldText(form, OggField(item)).isEmpty())
            return true;
    return false;
}

} // namespace reloxos

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The green byte sits in the middle in this layout: 0x008000 is 128 * 256, a green of 128 with no
// red or blue. Red fills the lowest byte, so the usual web order RRGGBB would read it as blue.
constexpr int Green = 0x008000;
constexpr int Red = 0x0000FF; // red + green * 256 + blue * 65536

// The editor's own controls after the items, in the order they are registered.
// clang-format off
const shell::ControlRow optionRows[] = {
    {"@clocks", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0)},
    {"ReloxosOpcions", Kind::RadioGroup, "@clocks", "Clock|Analogue|Digital|Both", NoFlag, 0, {},
     cell(0, 0, 3, 1)},
    {"radio", Kind::SpinEdit, "@clocks", "", NoFlag, 250, {150, 450, 5}, cell(0, 2), "Tamano"},
    {"esquinaRecta", Kind::SpeedButton, "@clocks", "▢", Shared, 0, {}, cell(1, 2)},
    {"esquinaCurva", Kind::SpeedButton, "@clocks", "▢", Shared, 0, {}, cell(1, 3)},
    {"haiAM", Kind::CheckBox, "@clocks", "AM - PM", NoFlag, 0, {}, cell(2, 2, 1, 2)},

    {"@look", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 1)},
    {"tiposNum", Kind::RadioGroup, "@look", "Numerals|1, 2, 3...|I, II, III...", NoFlag, 0, {},
     cell(0, 0, 2, 1)},
    {"queNum", Kind::RadioGroup, "@look", "Numbers|1, 2, 3... 12|3, 6, 9, 12|6, 12|12|----",
     NoFlag, 0, {}, cell(0, 1, 2, 1)},
    {"horaCor", Kind::ColorButton, "@look", "", CaptionAsHint, Green, {}, cell(2, 0),
     "RelCorMinutos"},
    {"minCor", Kind::ColorButton, "@look", "", CaptionAsHint, Red, {}, cell(2, 1), "RelCorHoras"},
    {"porOllosAna", Kind::CheckBox, "@look", "Eyes (analogue)", Checked, 0, {}, cell(3, 0, 1, 2)},
    {"porOllosDix", Kind::CheckBox, "@look", "Eyes (digital)", Checked, 0, {}, cell(4, 0, 1, 2)},

    {"@text", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 0), "Aspecto"},
    {"FonteActividade", Kind::Edit, "@text", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 0, 1, 2)},
    {"SpeedButton22", Kind::SpeedButton, "@text", "", Shared, 0, {}, cell(0, 2)},
    {"tamaTexto", Kind::SpinEdit, "@text", "", NoFlag, 12, {4, 2000}, cell(1, 0)},
    {"corHoras", Kind::ColorButton, "@text", "", NoFlag, 0, {}, cell(1, 1)},

    {"@next", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 1)},
    {"BotonSeg", Kind::CheckBox, "@next", "Next", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"TextoSeguinte", Kind::Edit, "@next", "", NoFlag, 200, {}, cell(1, 1), "Texto"},

    // The play-sound button of items with a sound.
    {"gBotonSon", Kind::GroupBox, "", "", Hidden, 0, {}, cell(3, 0)},
    {"botonSonsArquivo", Kind::Edit, "gBotonSon", "", ReadOnly, 0, {}, cell(0, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "gBotonSon", "…", NoFlag, 0, {}, cell(0, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "gBotonSon", "✖", NoFlag, 0, {}, cell(0, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "gBotonSon", "", NoFlag, 16, {5, 50}, cell(1, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "gBotonSon", "", NoFlag, 16, {5, 50}, cell(1, 1)},
    {"imageBotonSons", Kind::Image, "gBotonSon", "", NoFlag, 0, {}, cell(1, 2, 1, 2)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

QString numberedName(const char *stem, int item)
{
    return QString::fromLatin1(stem) + QString::number(item);
}

// The rows of the ten items, made once: the names must outlive the table.
const std::vector<shell::ControlRow> &itemRows()
{
    // A deque leaves its existing strings in place when it grows at the end, so the c_str()
    // pointers kept in the rows stay valid. A vector would move the strings as it grew and leave
    // earlier pointers dangling. Being static, the names last as long as the rows that point to
    // them.
    static std::deque<std::string> names;
    // The lambda runs on the first call only; later calls return the same table and add no names.
    static const std::vector<shell::ControlRow> rows = [] {
        std::vector<shell::ControlRow> made;
        auto name = [](const QString &text) {
            names.push_back(text.toStdString());
            return names.back().c_str();
        };
        // Row 0 holds the column headings.
        for (int item = 1; item <= reloxos::ItemCount; ++item) {
            // The item number doubles as the grid row. Columns 1 to 11 are filled here; column 0
            // stays free for the number label that buildItems adds.
            const int r = item;
            made.push_back({name(reloxos::TextField(item)), Kind::Edit, "Panel12", "", NoFlag, 0,
                            {}, cell(r, 1)});
            // The starting text equals the stepper's default of 1, because the mirror connection
            // acts only when the value changes. The minutes pair below starts at 0 on both sides
            // for the same reason.
            made.push_back({name(reloxos::HourDisplay(item)), Kind::Edit, "Panel12", "1", ReadOnly,
                            0, {}, cell(r, 2)});
            // Hours run from 0 to 23 in steps of 1, whether or not the AM - PM option is ticked.
            made.push_back({name(reloxos::HourStepper(item)), Kind::UpDown, "Panel12", "", NoFlag,
                            1, {0, 23, 1}, cell(r, 3)});
            made.push_back({name(reloxos::MinuteDisplay(item)), Kind::Edit, "Panel12", "0",
                            ReadOnly, 0, {}, cell(r, 4)});
            // With steps of 5 from 0, the last value before the next hour is 55, hence the upper
            // limit.
            made.push_back({name(reloxos::MinuteStepper(item)), Kind::UpDown, "Panel12", "", NoFlag,
                            0, {0, 55, 5}, cell(r, 5)});
            // The path can't be typed: the two buttons that follow pick a file or clear the field.
            // The ogg columns work the same way.
            made.push_back({name(reloxos::Mp3Field(item)), Kind::Edit, "Panel12", "", ReadOnly, 0,
                            {}, cell(r, 6)});
            made.push_back({name(numberedName("bDMp", item)), Kind::SpeedButton, "Panel12", "♫",
                            NoFlag, 0, {}, cell(r, 7)});
            made.push_back({name(numberedName("BDQuitaMp", item)), Kind::SpeedButton, "Panel12", "✖",
                            NoFlag, 0, {}, cell(r, 8)});
            made.push_back({name(reloxos::OggField(item)), Kind::Edit, "Panel12", "", ReadOnly, 0,
                            {}, cell(r, 9)});
            made.push_back({name(numberedName("bDOgg", item)), Kind::SpeedButton, "Panel12", "♫",
                            NoFlag, 0, {}, cell(r, 10)});
            made.push_back({name(numberedName("bDQuitaOgg", item)), Kind::SpeedButton, "Panel12", "✖",
                            NoFlag, 0, {}, cell(r, 11)});
        }
        return made;
    }();
    return rows;
}

} // namespace

TAReloxosW::TAReloxosW(QWidget *parent)
    : formkit::Form(QStringLiteral("AReloxosW"), parent)
{
    // The shared controls come first, then this editor's content, then the common form setup,
    // which therefore finds the controls of both already there.
    BuildActivityControls(*this, reloxos::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // If either the page control or the tab is not found, the current page is left as it is.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    UpdateSoundButtonGroup();
}

// Creates the item panel, its rows and then the option groups, and afterwards adjusts and connects
// them. The later steps look controls up by name, so they must follow the table that creates them.
void TAReloxosW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("ReloxosContent"));
    auto *contentGrid = new QGridLayout(content);
    // The panel has a table of its own because the item rows name Panel12 as their parent, so it
    // must exist before buildItems runs. It spans both columns of row 0, and the option groups
    // start at row 1.
    const shell::ControlRow panelRow[] = {
        {"Panel12", Kind::Panel, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)}};
    shell::BuildControls(*this, panelRow, content);
    auto *panel = shell::ControlNamed<QWidget>(*this, "Panel12");
    buildItems(panel);
    shell::BuildControls(*this, optionRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // Row indices start at 0, so rowCount() names the row just below the last one used. That empty
    // row takes the spare height and keeps the groups at the top. It must be read after the
    // options are placed.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // The group captions are bold, their options are not.
    for (const char *name : {"ReloxosOpcions", "tiposNum", "queNum"}) {
        // Each button's own font is copied and only its weight changed, so family and size stay as
        // they were.
        auto *group = shell::ControlNamed<formkit::RadioGroup>(*this, name);
        for (int item = 0; item < group->count(); ++item) {
            QFont plain = group->button(item)->font();
            plain.setBold(false);
            group->button(item)->setFont(plain);
        }
    }
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    // The preview is as large as the biggest width and height the two size fields accept, 50 each.
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    const std::pair<const char *, const char *> hints[] = {
        {"botonSonsArquivo", "BotonSonsImaxe"}, {"botonSonsAncho", "Ancho"},
        {"botonSonsAlto", "alto"},              {"FonteActividade", "Fonte"},
        {"tamaTexto", "TamaLetra"},             {"corHoras", "CorLetra"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "Alter1Escolle"),
            &TAReloxosW::Alter1EscolleClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar4"),
            &TAReloxosW::PalabraBorrar4Click);
}

// Builds the rows from the table, then adds what the table doesn't hold: headings, item numbers,
// mirrored displays, tips and button actions.
void TAReloxosW::buildItems(QWidget *panel)
{
    shell::BuildControls(*this, itemRows(), panel);
    // The cast gives null when the panel has no grid layout; headings and numbers are then
    // skipped, but the fields are still connected.
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    // The ten items' fields share their lines: the columns have headings, so
    // that the hour and the minutes are told apart at a glance.
    if (grid) {
        // Each heading covers the columns of its fields: the hour spans 2 and 3 for display and
        // stepper, mp3 spans 6 to 8 for path, pick and clear, and ogg spans 9 to 11.
        const struct
        {
            const char *key;
            int column;
            int span;
        } headings[] = {{"Texto", 1, 1}, {"RelHora", 2, 2}, {"RelMinutos", 4, 2},
                        {"mp3", 6, 3},   {"ogg", 9, 3}};
        for (const auto &heading : headings)
            grid->addWidget(shell::KeyedLabel(QString::fromLatin1(heading.key), QString(), panel), 0,
                            heading.column, 1, heading.span);
    }
    for (int item = 1; item <= reloxos::ItemCount; ++item) {
        if (grid)
            grid->addWidget(new QLabel(QString::number(item), panel), item, 0);
        shell::ControlNamed<QWidget>(*this, qPrintable(reloxos::TextField(item)))
            ->setMinimumWidth(180);
        // The display edit shows the stepper's value as the project keeps it.
        for (const auto &[stepper, display] :
             {std::pair{reloxos::HourStepper(item), reloxos::HourDisplay(item)},
              std::pair{reloxos::MinuteStepper(item), reloxos::MinuteDisplay(item)}}) {
            auto *spin = shell::ControlNamed<formkit::UpDown>(*this, qPrintable(stepper));
            auto *edit = shell::ControlNamed<QLineEdit>(*this, qPrintable(display));
            edit->setMinimumWidth(56);
            // Passing the edit as context ends the connection when the edit is destroyed, so the
            // captured pointer is not used afterwards. The text is the plain number: 5 minutes
            // shows as 5, not 05.
            connect(spin, &QSpinBox::valueChanged, edit,
                    [edit](int value) { edit->setText(QString::number(value)); });
        }
        for (const QString &field : {reloxos::Mp3Field(item), reloxos::OggField(item)})
            shell::ControlNamed<QWidget>(*this, qPrintable(field))->setMinimumWidth(80);
        // The item's fields share one line without captions: each tells what it is in its tip.
        const std::pair<QString, const char *> tips[] = {
            {reloxos::TextField(item), "Texto"},
            {reloxos::HourDisplay(item), "RelHora"},
            {reloxos::HourStepper(item), "RelHora"},
            {reloxos::MinuteDisplay(item), "RelMinutos"},
            {reloxos::MinuteStepper(item), "RelMinutos"},
            {reloxos::Mp3Field(item), "mp3"},
            {reloxos::OggField(item), "ogg"},
            {numberedName("bDMp", item), "EncruEscolleMp3"},
            {numberedName("BDQuitaMp", item), "EncruQuitaMp3"},
            {numberedName("bDOgg", item), "EncruEscolleOgg"},
            {numberedName("bDQuitaOgg", item), "EncruQuitaOgg"},
        };
        for (const auto &[field, key] : tips)
            shell::SetHintKey(shell::ControlNamed<QWidget>(*this, qPrintable(field)),
                              QString::fromLatin1(key));
        // An empty kind marks a button that clears the field; otherwise it is the sort of file to
        // pick. The ogg flag is separate because a clear button must still say which field it
        // empties.
        const struct
        {
            const char *button;
            const char *kind;
            bool ogg;
        } buttons[] = {{"bDMp", "mp3", false},
                       {"BDQuitaMp", "", false},
                       {"bDOgg", "ogg", true},
                       {"bDQuitaOgg", "", true}};
        for (const auto &b : buttons) {
            // The table lives only for this pass of the loop, so its values are copied into locals
            // that the click handler captures by value. Each handler also keeps its own item
            // number.
            const QString kind = QString::fromLatin1(b.kind);
            const bool ogg = b.ogg;
            onClick(shell::ControlNamed<QAbstractButton>(*this, qPrintable(numberedName(b.button, item))),
                    [this, item, kind, ogg] { itemSoundClick(item, kind, ogg); });
        }
    }
}

void TAReloxosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns. Skipping them keeps FormShow to the times the program itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAReloxosW::FormShow()
{
    // This must come before the steps below, which read the steppers and sound fields it may have
    // changed.
    ShowActivityEditor(*this, reloxos::ControlOptions());
    // The display edits follow the restored steppers.
    for (int item = 1; item <= reloxos::ItemCount; ++item) {
        // The displays are written directly instead of relying on the signal: a stepper set to the
        // value it already holds emits nothing, and its display could keep an old text.
        for (const auto &[stepper, display] :
             {std::pair{reloxos::HourStepper(item), reloxos::HourDisplay(item)},
              std::pair{reloxos::MinuteStepper(item), reloxos::MinuteDisplay(item)}})
            shell::ControlNamed<QLineEdit>(*this, qPrintable(display))
                ->setText(QString::number(
                    shell::ControlNamed<formkit::UpDown>(*this, qPrintable(stepper))->value()));
    }
    UpdateSoundButtonGroup();
    // With no picture chosen there is no icon to draw, so the call is skipped.
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
}

// Changes visibility only. The picture path and sizes in the group keep their values while it is
// hidden and reappear with the next sound.
void TAReloxosW::UpdateSoundButtonGroup()
{
    if (auto *group = find<QWidget>(QStringLiteral("gBotonSon")))
        group->setVisible(reloxos::AnyItemSound(*this));
}

// Handles all four sound buttons of an item. For item 3, ogg true works on Dogg3 and ogg false on
// Dmp3.
void TAReloxosW::itemSoundClick(int item, const QString &kind, bool ogg)
{
    auto *edit = find<QLineEdit>(ogg ? reloxos::OggField(item) : reloxos::Mp3Field(item));
    if (kind.isEmpty())
        edit->clear();
    else
        shell::PickSoundFile(kind, edit);
    // Runs after either branch, since the first sound picked must show the group and the last one
    // cleared must hide it.
    UpdateSoundButtonGroup();
}

// Picking or clearing the picture doesn't update the group's visibility, which depends on the
// items' sounds alone.
void TAReloxosW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJPG"));
}

void TAReloxosW::PalabraBorrar4Click()
{
    ClearSoundButtonPicture(*this);
}

} // namespace activities

namespace activities::reloxos {

const ActivityEditorOptions &ControlOptions()
{
    // Built once and returned by reference, so the constructor and FormShow pass the same options
    // to the shared controls. Members not named here keep their defaults.
    static const ActivityEditorOptions options{
        .typeCode = "RELOXOS",
        .titleLabel = "Reloxos",
        .descriptionLabel = "LabelReloxos",
    };
    return options;
}

} // namespace activities::reloxos
