/*
 * Builds and runs the editor for up to four gap texts, shown on the tabs of PageControl2. The
 * completar functions hold what the editor shares with its dialog: slot names, gap reading,
 * languages and options. contentRows describes the controls as a table; buildContent creates them
 * from it and connects them, and the small handlers show, hide or adjust controls to match the
 * current choices. A slot's fields are for display here: eventFilter opens TponCompletaW, which
 * writes the slot back. The constructor and FormShow both run the handlers by hand and then
 * restore shell::ProjectSaved, so setting up does not count as an edit.
 */
#include "completar_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "completar_dialog.h"
#include "formkit/guard.h"
#include "formkit/typed_key.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <deque>
#include <string>

namespace activities {

using formkit::Kind;

namespace completar {

// The one rule that ties a slot's controls together: SlotName("mp3", 2) is "mp32". contentRows
// forms its names in the same way, and the two must agree or the lookups find nothing.
QString SlotName(const char *name, int slot)
{
    return QString::fromLatin1(name) + QString::number(slot);
}

// Reads the text once, switching between outside and inside at each "$". "A $cat$ and a $dog$"
// gives cat and dog, in the order of the text; a text without "$" gives an empty list.
QStringList GapAnswers(const QString &text)
{
    QStringList answers;
    bool inside = false;
    QString answer;
    for (const QChar character : text) {
        if (character == QLatin1Char('$')) {
            // Added even when empty, so "$$" counts as one gap with a blank answer, which the
            // dialog can then refuse.
            if (inside)
                answers << answer;
            inside = !inside;
            // Cleared at both kinds of sign, so neither the previous answer nor text between gaps
            // leaks into the next one.
            answer.clear();
        } else if (inside) {
            answer += character;
        }
    }
    // A gap left open runs to the end of the text: "a $bc" gives bc.
    if (inside)
        answers << answer;
    return answers;
}

// A form without the slot's memo gives an empty text, the same as an empty slot.
QString SlotText(const formkit::Form &form, int slot)
{
    auto *memo = form.find<formkit::RichMemo>(SlotName("Texto", slot));
    return memo ? memo->toPlainText() : QString();
}

// Split once and kept for the life of the program. The order matters, because buildContent picks
// the starting language by its position; a code inserted near the front would shift that choice.
const QStringList &RecognitionLanguages()
{
    static const QStringList languages = QStringLiteral(
        "af-ZA id-ID ms-MY ca-ES cs-CZ de-DE en-AU en-CA en-IN en-NZ en-ZA en-GB en-US es-AR "
        "es-BO es-CL es-CO es-CR es-EC es-SV es-ES es-US es-GT es-HN es-MX es-NI es-PA es-PY "
        "es-PE es-PR es-DO es-UY es-VE eu-ES fr-FR gl-ES hr_HR zu-ZA is-IS it-IT it-CH hu-HU "
        "nl-NL nb-NO pl-PL pt-BR pt-PT ro-RO sk-SK fi-FI sv-SE tr-TR bg-BG ru-RU sr-RS ko-KR "
        "cmn-Hans-CN cmn-Hans-HK cmn-Hant-TW yue-Hant-HK ja-JP")
                                            .split(QLatin1Char(' '));
    return languages;
}

// One shared object serves both the building of the editor and each later showing, so the two work
// from the same names.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "COMPLETAR",
        .titleLabel = "Completar",
        .descriptionLabel = "LabelActividade",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .renamedButtons = {{QStringLiteral("felicitacionAudioMP3"), QStringLiteral("SpeedButton10")},
                           {QStringLiteral("felicitacionAudioOgg"), QStringLiteral("SpeedButton9")},
                           {QStringLiteral("tempoAudioMP3"), QStringLiteral("SpeedButton11")},
                           {QStringLiteral("tempoAudioOgg"), QStringLiteral("SpeedButton12")},
                           {QStringLiteral("IntentosAudioMP3"), QStringLiteral("SpeedButton14")},
                           {QStringLiteral("intentosAudioOgg"), QStringLiteral("SpeedButton13")},
                           {QStringLiteral("erroAudioMP3"), QStringLiteral("SpeedButton15")},
                           {QStringLiteral("erroAudioOgg"), QStringLiteral("SpeedButton16")},
                           {QStringLiteral("FonteMensaxes"), QStringLiteral("SpeedButton20")},
                           {QStringLiteral("FonteActividade"), QStringLiteral("SpeedButton21")}},
        .fontButtons = {{QStringLiteral("SpeedButton22"), QStringLiteral("fHelp")},
                        {QStringLiteral("SpeedButton24"), QStringLiteral("FonteInfo")}},
        .buttonGroups = {{{QStringLiteral("aliActXus"), QStringLiteral("aliActLeft"),
                           QStringLiteral("aliActCenter"), QStringLiteral("aliActRight")},
                          QStringLiteral("aliActXus")},
                         {{QStringLiteral("aliInfoXus"), QStringLiteral("aliInfoLeft"),
                           QStringLiteral("aliInfoCenter"), QStringLiteral("aliInfoRight")},
                          QStringLiteral("aliInfoCenter")}},
    };
    return options;
}

} // namespace completar

namespace {

using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;
const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// The rows of the four slots are made once; their names live here.
const std::vector<shell::ControlRow> &contentRows()
{
    // The table rows hold bare character pointers into these strings. A deque leaves its elements
    // where they are when it grows at the end; a vector could move them and leave the earlier
    // pointers dangling.
    static std::deque<std::string> names;
    static std::vector<shell::ControlRow> rows;
    // Later calls get the table already built, so the slot names are not stored a second time for
    // another editor.
    if (!rows.empty())
        return rows;
    auto name = [](const char *base, int slot) {
        names.push_back(std::string(base) + std::to_string(slot));
        return names.back().c_str();
    };
    static const char *const captions[] = {"1", "2", "3", "4"};
    rows.push_back({"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(0, 0, 6, 1)});
    for (int slot = 1; slot <= completar::Slots; ++slot) {
        // These three names are kept in variables because the rows below use them again as the
        // parent of their controls.
        const char *tab = name("TabSheet", slot);
        const char *picture = name("SImaV", slot);
        const char *sound = name("SSonV", slot);
        rows.push_back({tab, Kind::TabSheet, "PageControl2", captions[slot - 1]});
        // The rows of a slot follow their containers: tab first, then its text, its grid and the
        // two boxes, with a box's own fields right after it.
        rows.push_back({name("Texto", slot), Kind::RichMemo, tab, "", CaptionAsHint, 0, {}, cell(0, 0, 1, 2), "Texto"});
        rows.push_back({name("datos", slot), Kind::StringGrid, tab, "", NoFlag, 0, {}, cell(1, 0, 1, 2)});
        rows.push_back({picture, Kind::GroupBox, tab, "", NoFlag, 0, {}, cell(2, 0)});
        rows.push_back({name("jpg", slot), Kind::Edit, picture, "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "SImaV"});
        rows.push_back({name("Ima", slot), Kind::Image, picture, "", NoFlag, 0, {}, cell(1, 0, 3, 1)});
        // 300 x 225 are also the sizes the dialog's spin boxes start with.
        rows.push_back({name("ancho", slot), Kind::Edit, picture, "300", ReadOnly | CaptionAsHint, 0, {}, cell(1, 1), "Ancho"});
        rows.push_back({name("alto", slot), Kind::Edit, picture, "225", ReadOnly | CaptionAsHint, 0, {}, cell(1, 2), "alto"});
        // Raised here and flat in the next row, so an untouched slot has its picture on the left,
        // as in the dialog.
        rows.push_back({name("aliLeft", slot), Kind::SpeedButton, picture, "⫷", NoFlag, 0, {}, cell(2, 1)});
        rows.push_back({name("aliRight", slot), Kind::SpeedButton, picture, "⫸", Flat, 0, {}, cell(2, 2)});
        rows.push_back({name("AltText", slot), Kind::Memo, picture, "", CaptionAsHint, 0, {}, cell(3, 1, 1, 2), "AltEti"});
        rows.push_back({name("info", slot), Kind::Memo, picture, "", CaptionAsHint, 0, {}, cell(4, 0, 1, 3), "TestFonteInfo"});
        rows.push_back({sound, Kind::GroupBox, tab, "", NoFlag, 0, {}, cell(2, 1)});
        rows.push_back({name("mp3", slot), Kind::Edit, sound, "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0), "SonMP3"});
        rows.push_back({name("ogg", slot), Kind::Edit, sound, "", ReadOnly | CaptionAsHint, 0, {}, cell(1, 0), "SonOgg"});
        rows.push_back({name("ncolumnas", slot), Kind::Edit, sound, "1", ReadOnly | CaptionAsHint, 0, {}, cell(2, 0), "LabelColumnas"});
    }
    // clang-format off
    const shell::ControlRow options[] = {
        {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(0, 1)},
        {"tipoXogo", Kind::RadioGroup, "GroupBox1", "Xogo|Arrastrar|Lista|Escribir", NoFlag, 0, {}, cell(0, 0, 1, 2)},
        {"imaCombo", Kind::Image, "GroupBox1", "", Hidden, 0, {}, cell(0, 2)},
        {"imaMove", Kind::Image, "GroupBox1", "", Hidden, 0, {}, cell(0, 2)},
        {"imaInput", Kind::Image, "GroupBox1", "", Hidden, 0, {}, cell(0, 2)},
        {"aleatorio", Kind::RadioGroup, "GroupBox1", "Orde|Aleatoria|Orde da grella", NoFlag, 0, {}, cell(1, 0, 1, 3)},
        {"LabelCorrecta", Kind::CheckBox, "GroupBox1", "Consolidar", Checked, 0, {}, cell(2, 0, 1, 3)},
        {"MayusMin", Kind::CheckBox, "GroupBox1", "Maiúsculas", Disabled, 0, {}, cell(3, 0, 1, 3)},
        {"HaiMicro", Kind::CheckBox, "GroupBox1", "Micro", Hidden, 0, {}, cell(4, 0)},
        {"micro", Kind::Image, "GroupBox1", "", Hidden, 0, {}, cell(4, 1)},
        {"ComboLang", Kind::ComboBox, "GroupBox1", "", Hidden | CaptionAsHint, 11, {}, cell(4, 2), "HaiMicro"},
        {"Editable", Kind::CheckBox, "GroupBox1", "Editable", Hidden, 0, {}, cell(5, 0, 1, 3)},

        {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 1)},
        {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
        {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
        {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
        {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

        {"GroupBox4", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(2, 1)},
        {"@gapAlignment", Kind::Panel, "GroupBox4", "", Nested, 0, {}, cell(0, 0, 1, 4)},
        {"aliLeft", Kind::SpeedButton, "@gapAlignment", "⫷", Flat, 0, {}, shell::inRow()},
        {"aliCenter", Kind::SpeedButton, "@gapAlignment", "≡", NoFlag, 0, {}, shell::inRow()},
        {"aliRight", Kind::SpeedButton, "@gapAlignment", "⫸", Flat, 0, {}, shell::inRow(1)},
        {"Sombra", Kind::CheckBox, "GroupBox4", "Sombra", Checked, 0, {}, cell(1, 0, 1, 2)},
        {"LabelAreaT", Kind::Label, "GroupBox4", "", NoFlag, 0, {}, cell(2, 0)},
        {"AnchoAreaTexto", Kind::SpinEdit, "GroupBox4", "", CaptionAsHint, 150, {20, 800, 5}, cell(2, 1), "LabelAreaT"},
        {"tamaTexto", Kind::SpinEdit, "GroupBox4", "", NoFlag, 14, {4, 2000}, cell(3, 1), "TamaLetra"},
        {"espacioLineas", Kind::SpinEdit, "GroupBox4", "", CaptionAsHint, 18, {6, 2400, 2}, cell(3, 3), "AlturaLinha"},
        {"tBorder", Kind::SpinEdit, "GroupBox4", "", NoFlag, 1, {1, 30}, cell(4, 1), "KMemoBorder"},
        {"sBorder", Kind::ComboBox, "GroupBox4", "dashed|dotted|double|groove|none|ridge|solid", CaptionAsHint, 6, {}, cell(4, 2), "haiBorde"},
        {"cBorder", Kind::ColorButton, "GroupBox4", "", CaptionAsHint, 0, {}, cell(4, 3), "MensaxeBorde"},
        {"cSele", Kind::ColorButton, "GroupBox4", "", CaptionAsHint, 0, {}, cell(5, 1), "Seleccion"},
        {"cFondo", Kind::ColorButton, "GroupBox4", "", CaptionAsHint, 0, {}, cell(5, 2), "Fondo"},
        {"Transparencia", Kind::SpinEdit, "GroupBox4", "", CaptionAsHint, 10, {0, 10}, cell(5, 3), "TestOpacidade"},
        {"Image8", Kind::Image, "GroupBox4", "", NoFlag, 0, {}, cell(5, 0)},

        {"GroupBox5", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(3, 1)},
        {"anchoAct", Kind::SpinEdit, "GroupBox5", "", NoFlag, 600, {100, 2000, 10}, cell(0, 1), "Ancho"},
        {"altoAct", Kind::SpinEdit, "GroupBox5", "", NoFlag, 310, {50, 2000, 10}, cell(1, 1), "alto"},
        {"FonteActividade", Kind::Edit, "GroupBox5", DefaultFont, ReadOnly, 0, {}, cell(2, 1, 1, 2), "Fonte"},

        {"GroupBox6", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 1)},
        {"fHelp", Kind::Edit, "GroupBox6", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 2), "PanelAxuda"},
        {"tHelp", Kind::SpinEdit, "GroupBox6", "", NoFlag, 14, {4, 100}, cell(1, 1), "TamaLetra"},
        {"cHelp", Kind::ColorButton, "GroupBox6", "", CaptionAsHint, 0, {}, cell(1, 2), "CorLetra"},
        {"cHelpFondo", Kind::ColorButton, "GroupBox6", "", CaptionAsHint, 0, {}, cell(1, 3), "Fondo"},

        {"GroupBox7", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(5, 1)},
        {"FonteInfo", Kind::Edit, "GroupBox7", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 2), "TestFonteInfo"},
        {"tamaFonteInfo", Kind::SpinEdit, "GroupBox7", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
        {"FonteInfoCor", Kind::ColorButton, "GroupBox7", "", CaptionAsHint, White, {}, cell(1, 2), "CorLetra"},
        {"FondoInfoCor", Kind::ColorButton, "GroupBox7", "", CaptionAsHint, 0, {}, cell(2, 1), "Fondo"},
        {"TransparenciaInfo", Kind::SpinEdit, "GroupBox7", "", CaptionAsHint, 7, {0, 10}, cell(2, 2), "TestOpacidade"},

        {"GroupBox3", Kind::GroupBox, "", "", Hidden, 0, {}, cell(6, 0)},
        {"botonSonsArquivo", Kind::Edit, "GroupBox3", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "Alter1Escolle"},
        {"Alter1Escolle", Kind::SpeedButton, "GroupBox3", "…", NoFlag, 0, {}, cell(0, 3)},
        {"PalabraBorrar4", Kind::SpeedButton, "GroupBox3", "✖", NoFlag, 0, {}, cell(0, 4)},
        {"botonSonsAncho", Kind::SpinEdit, "GroupBox3", "", NoFlag, 16, {5, 50}, cell(1, 1), "Ancho"},
        {"botonSonsAlto", Kind::SpinEdit, "GroupBox3", "", CaptionAsHint, 16, {5, 50}, cell(1, 2), "alto"},
        {"imageBotonSons", Kind::Image, "GroupBox3", "", NoFlag, 0, {}, cell(1, 3)},

        {"_01BotonSeg", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(6, 1)},
        {"BotonSeg", Kind::CheckBox, "_01BotonSeg", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
        {"TextoSeguinte", Kind::Edit, "_01BotonSeg", "", NoFlag, 200, {}, cell(1, 1), "Texto"},
    };
    // clang-format on
    for (const shell::ControlRow &row : options)
        rows.push_back(row);
    // Nothing is added after the first call, so a span over these rows stays valid.
    return rows;
}

} // namespace

// The shared controls come first because buildContent connects the gradient buttons, which its own
// table does not make. The headings and the first run of the handlers need the finished controls,
// so they come last.
TACompletaW::TACompletaW(QWidget *parent)
    : formkit::Form(QStringLiteral("ACompletaW"), parent)
{
    BuildActivityControls(*this, completar::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    showHeadings();
    // Creating the editor is no change of the author's.
    const int saved = shell::ProjectSaved;
    // No click has happened yet, so both handlers are called by hand to bring visibility into line
    // with the starting choices.
    tipoXogoClick();
    backgroundChanged();
    shell::ProjectSaved = saved;
}

// Gives the answer grid of a slot. Callers use the result directly, so slot has to be 1 to Slots.
formkit::StringGrid *TACompletaW::datos(int slot) const
{
    return find<formkit::StringGrid>(completar::SlotName("datos", slot));
}

formkit::RichMemo *TACompletaW::texto(int slot) const
{
    return find<formkit::RichMemo>(completar::SlotName("Texto", slot));
}

// Creates the controls from the table, then adds what the table does not carry: grid sizes,
// read-only states, event filters and signal connections. The steps below look the controls up by
// name, so BuildControls must run before them.
void TACompletaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("CompletaContent"));
    auto *contentGrid = new QGridLayout(content);
    const auto &rows = contentRows();
    shell::BuildControls(*this, std::span<const shell::ControlRow>(rows.data(), rows.size()),
                         content);
    // Spare width is shared two to one, in favour of the column with the slots.
    contentGrid->setColumnStretch(0, 2);
    contentGrid->setColumnStretch(1, 1);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Sombra"), QStringLiteral("SombraIma"));
    auto *languages = shell::ControlNamed<QComboBox>(*this, "ComboLang");
    languages->clear();
    languages->addItems(completar::RecognitionLanguages());
    // Chosen after the items are in, since an empty box has no item to select. Position 11,
    // counted from 0, is en-GB.
    languages->setCurrentIndex(11);

    for (int slot = 1; slot <= completar::Slots; ++slot) {
        formkit::StringGrid *grid = datos(slot);
        grid->setColCount(completar::GridColumns);
        grid->setRowCount(completar::GridRows);
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        // Answers are changed in the dialog; here the grid selects whole rows and takes no typing.
        grid->setEditable(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectedColor(204 + 204 * 256 + 153 * 65536);
        grid->setMinimumHeight(18 * 6);
        formkit::RichMemo *memo = texto(slot);
        memo->setReadOnly(true);
        memo->setMinimumHeight(90);
        // Qt delivers mouse events of a text area to its viewport and key events to the widget
        // itself. Both are watched, and both carry the slot number, because eventFilter reads it
        // from whichever object received the event.
        memo->viewport()->installEventFilter(this);
        memo->viewport()->setProperty("completarSlot", slot);
        memo->installEventFilter(this);
        memo->setProperty("completarSlot", slot);
        for (const char *base : {"AltText", "info"})
            if (auto *text = find<QPlainTextEdit>(completar::SlotName(base, slot))) {
                text->setReadOnly(true);
                text->setFixedHeight(40);
            }
        for (const char *base : {"ancho", "alto", "ncolumnas"})
            shell::KeepCharacters(find<QWidget>(completar::SlotName(base, slot)), 8);
        for (const char *base : {"jpg", "mp3", "ogg"})
            shell::KeepCharacters(find<QWidget>(completar::SlotName(base, slot)), 16);
        auto *preview = find<formkit::ImageView>(completar::SlotName("Ima", slot));
        preview->setFixedSize(136, 104);
        for (const char *side : {"aliLeft", "aliRight"}) {
            auto *button = find<formkit::SpeedButton>(completar::SlotName(side, slot));
            // These two only display the side chosen in the dialog, which still sets their flat
            // state while they are disabled.
            button->setEnabled(false);
        }
        // The slot number is captured by value, because the loop variable is gone by the time the
        // text changes.
        connect(find<QLineEdit>(completar::SlotName("jpg", slot)), &QLineEdit::textChanged, this,
                [this, slot] { jpgChange(slot); });
        // One handler without a slot number is enough here, as mp31Change looks through the sounds
        // of all the slots.
        for (const char *sound : {"mp3", "ogg"})
            connect(find<QLineEdit>(completar::SlotName(sound, slot)), &QLineEdit::textChanged,
                    this, [this] { mp31Change(); });
    }

    auto bind = [this](const char *name, void (TACompletaW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("Alter1Escolle", &TACompletaW::Alter1EscolleClick);
    bind("PalabraBorrar4", &TACompletaW::PalabraBorrar4Click);
    for (const char *name : {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"})
        bind(name, &TACompletaW::backgroundChanged);
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "tipoXogo"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { tipoXogoClick(); }); });
    connect(shell::ControlNamed<QAbstractButton>(*this, "HaiMicro"), &QAbstractButton::clicked,
            this, [this] {
                // The handlers object is looked up at the click and may be absent, in which case
                // the click does nothing more.
                if (auto *handlers = HandlersOf(*this))
                    handlers->HaiMicroClick();
            });
    for (const char *name : {"tamaTexto", "tamaFonteInfo"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this,
                [this] { tamaTextoChange(); });
    // These are the unnumbered buttons of GroupBox4, separate from the slots' own aliLeft1,
    // aliRight1 and so on.
    for (const char *name : {"aliLeft", "aliCenter", "aliRight"}) {
        // Each connection keeps its own copy of the name, which tells aliClick the button that was
        // pressed.
        const QString chosen = QString::fromLatin1(name);
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, chosen] { aliClick(chosen); });
    }
    for (const char *name : {"aleatorio", "tipoXogo"}) {
        auto *group = shell::ControlNamed<formkit::RadioGroup>(*this, name);
        for (int item = 0; item < group->count(); ++item) {
            QFont plain = group->button(item)->font();
            plain.setBold(false);
            group->button(item)->setFont(plain);
        }
    }
}

// Sets texts, headings and widths outright and adds nothing, so it can be run again at every
// showing. A missing caption is passed over, but the slot's grid has to exist.
void TACompletaW::showHeadings()
{
    for (int slot = 1; slot <= completar::Slots; ++slot) {
        if (auto *label = find<QWidget>(completar::SlotName("SSonV", slot)))
            shell::SetTextKey(label, QStringLiteral("SSonV"));
        if (auto *label = find<QWidget>(completar::SlotName("SImaV", slot)))
            shell::SetTextKey(label, QStringLiteral("SImaV"));
        formkit::StringGrid *grid = datos(slot);
        shell::SetHeadingKey(*grid, completar::ColAnswer, QStringLiteral("LabelCorrecta"));
        // The further answers have their column number as heading; column 0 and the help column
        // take theirs from the language keys.
        for (int column = 1; column <= completar::FurtherAnswers; ++column)
            grid->setCell(column, 0, QString::number(column));
        shell::SetHeadingKey(*grid, completar::ColHelp, QStringLiteral("PanelAxuda"));
        grid->setColumnWidth(0, 90);
        for (int column = 1; column <= completar::FurtherAnswers; ++column)
            grid->setColumnWidth(column, 45);
        grid->setColumnWidth(completar::ColHelp, 75);
    }
}

bool TACompletaW::eventFilter(QObject *watched, QEvent *event)
{
    // The text is written in its dialog: a double click, a typed character,
    // Return or F2 opens it.
    const bool clicked = event->type() == QEvent::MouseButtonDblClick;
    // The cast is made only after the type is known to be a key press; for other events key stays
    // null and is skipped below.
    const auto *key =
        event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    if (clicked || (key && formkit::OpensDialog(*key))) {
        const QVariant slot = watched->property("completarSlot");
        // Objects without the property fall through to the base class, so the filter can be
        // installed on other widgets without opening a dialog.
        if (slot.isValid()) {
            const auto open = [this, slot] {
                formkit::guarded([this, slot] { TextoDblClick(slot.toInt()); });
            };
            if (key)
                formkit::OpenByKey(*key, open);
            else
                open();
            // The event ends here, so a typed character does not also reach the memo and a double
            // click does not select a word.
            return true;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

void TACompletaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Qt marks a show that comes from the window system, such as restoring a minimised window, as
    // spontaneous. Those are passed over, so the fields are refreshed only when the program itself
    // shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the visible state into line with the values the form holds now, for example after a
// project was loaded into it: previews from the paths, then the options that depend on the game
// type, the background and the sounds.
void TACompletaW::FormShow()
{
    ShowActivityEditor(*this, completar::ControlOptions());
    showHeadings();
    for (int slot = 1; slot <= completar::Slots; ++slot)
        showSlotPicture(slot);
    // The game type's options as the form holds them; showing changes no value.
    const int saved = shell::ProjectSaved;
    tipoXogoClick();
    backgroundChanged();
    mp31Change();
    if (auto *handlers = HandlersOf(*this))
        handlers->HaiMicroClick();
    // Restored after the handlers have run, since the point is to cancel what they may have done
    // to it.
    shell::ProjectSaved = saved;
    // Project opening has shown the author's button picture already.
    if (find<formkit::ImageView>(QStringLiteral("imageBotonSons"))->image().isNull())
        ShowSoundButtonIcon(*this);
    // Every showing starts at the first text.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl2")))
        pages->setCurrentIndex(0);
}

// Draws the placeholder for a slot without a picture: a white area with a frame and two crossing
// diagonals. The dialog uses it as well, so it works from the size of the view it is given.
void TACompletaW::senImaxe(formkit::ImageView *view)
{
    // A view with no size yet would give an empty image that cannot be painted on, so the
    // preview's 136 x 104 is taken instead.
    const QSize size = view->size().isEmpty() ? QSize(136, 104) : view->size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(204, 204, 153), 2));
    // Drawn one pixel in, so that the 2 pixel pen is not cut off: in a 136 x 104 image the
    // rectangle starts at 1, 1 and measures 134 x 102.
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.drawLine(0, size.height(), size.width(), 0);
    // Painting has to be finished before the image is handed on.
    painter.end();
    view->setImage(image);
}

// Reads the path from the slot's jpg field, so a caller that changes the path must write that
// field first. It runs for each slot at showing and for the one slot after the dialog is accepted.
void TACompletaW::showSlotPicture(int slot)
{
    auto *preview = find<formkit::ImageView>(completar::SlotName("Ima", slot));
    const QString path = find<QLineEdit>(completar::SlotName("jpg", slot))->text();
    if (path.isEmpty()) {
        senImaxe(preview);
        return;
    }
    // A picture that can no longer be read shows the placeholder.
    try {
        // Scaled for the 136 x 104 preview, not to the size stored in ancho and alto.
        const QString scaled = shell::ScaleImageToTemp(path, 136, 104);
        preview->setImage(shell::LoadPicture(shell::ProgramFolder + QStringLiteral("Temp/") + scaled));
    } catch (const formkit::Error &) {
        senImaxe(preview);
    }
}

// Slot numbers outside 1 to Slots are ignored, which also covers a property that converts to 0.
void TACompletaW::TextoDblClick(int slot)
{
    if (slot < 1 || slot > completar::Slots)
        return;
    {
        TponCompletaW dialog(*this);
        dialog.TextNumber = slot;
        // TextNumber is set first, because loadSlot reads it to know which fields to copy. The
        // result of runModal is not needed: accepting writes the slot from inside the dialog, and
        // cancelling writes nothing.
        dialog.loadSlot();
        dialog.runModal();
    }
}

// The positions follow the table row of tipoXogo: 0 is Arrastrar, 1 is Lista, 2 is Escribir. Only
// visibility and the enabled state change here; the values in hidden controls are kept.
void TACompletaW::tipoXogoClick()
{
    const int type = shell::ControlNamed<formkit::RadioGroup>(*this, "tipoXogo")->itemIndex();
    // Everything that depends on the type is hidden first and then shown as needed. The three
    // pictures share one cell, so two left visible would lie on top of each other.
    for (const char *name : {"imaCombo", "imaInput", "imaMove", "LabelAreaT", "AnchoAreaTexto"})
        shell::ControlNamed<QWidget>(*this, name)->hide();
    const bool typing = type == 2;
    shell::ControlNamed<QWidget>(*this, "MayusMin")->setEnabled(typing);
    for (const char *name : {"HaiMicro", "micro", "ComboLang"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(typing);
    // Needs both conditions: with the typing game but HaiMicro unchecked, Editable stays hidden.
    shell::ControlNamed<QWidget>(*this, "Editable")
        ->setVisible(typing && shell::ControlNamed<QCheckBox>(*this, "HaiMicro")->isChecked());
    if (typing)
        for (const char *name : {"imaInput", "LabelAreaT", "AnchoAreaTexto"})
            shell::ControlNamed<QWidget>(*this, name)->show();
    if (type == 1)
        shell::ControlNamed<QWidget>(*this, "imaCombo")->show();
    if (type == 0)
        for (const char *name : {"imaMove", "LabelAreaT", "AnchoAreaTexto"})
            shell::ControlNamed<QWidget>(*this, name)->show();
}

// Shows the sound button's box as soon as one slot has a sound. A single Ogg file in slot 3 is
// enough, and clearing the last sound hides the box again.
void TACompletaW::mp31Change()
{
    bool sound = false;
    for (int slot = 1; slot <= completar::Slots; ++slot)
        for (const char *name : {"mp3", "ogg"})
            sound = sound || !find<QLineEdit>(completar::SlotName(name, slot))->text().isEmpty();
    shell::ControlNamed<QWidget>(*this, "GroupBox3")->setVisible(sound);
}

// Raises the line height to the letter size when that grows past it: size 20 with lines at 18 sets
// the lines to 20. Making the letters smaller leaves the line height alone. The limit of 2400 for
// lines lies above the 2000 for letters, so the raised value fits.
void TACompletaW::tamaTextoChange()
{
    auto *size = shell::ControlNamed<QSpinBox>(*this, "tamaTexto");
    auto *lines = shell::ControlNamed<QSpinBox>(*this, "espacioLineas");
    if (lines->value() < size->value())
        lines->setValue(size->value());
}

// The tooltip carries just the file name; an empty path removes it.
void TACompletaW::jpgChange(int slot)
{
    auto *edit = find<QLineEdit>(completar::SlotName("jpg", slot));
    edit->setToolTip(edit->text().isEmpty() ? QString() : shell::FileNamePart(edit->text()));
}

// Raises the pressed button and flattens the other two, so pressing the chosen one again changes
// nothing.
void TACompletaW::aliClick(const QString &chosen)
{
    for (const char *name : {"aliLeft", "aliCenter", "aliRight"})
        shell::ControlNamed<formkit::SpeedButton>(*this, name)
            ->setFlat(QString::fromLatin1(name) != chosen);
}

void TACompletaW::Alter1EscolleClick()
{
    auto *field = shell::ControlNamed<QLineEdit>(*this, "botonSonsArquivo");
    const QString before = field->text();
    shell::PickMediaFile(QStringLiteral("AbreJPG"), field);
    // Compared with the earlier text, so a dialog that leaves the field unchanged does not redraw
    // the icon.
    if (field->text() != before)
        ShowSoundButtonIcon(*this);
}

// The field is emptied before the redraw, which reads it. The empty field brings back the standard
// icon and sets the size boxes to 16.
void TACompletaW::PalabraBorrar4Click()
{
    shell::ControlNamed<QLineEdit>(*this, "botonSonsArquivo")->clear();
    ShowSoundButtonIcon(*this);
}

// As with the alignment buttons, raised means chosen, so the fill is plain when Ima_degradadoNon
// is not flat. The colour cSele and the pair Image8 and Transparencia are shown in turn, and their
// values stay as they are while hidden.
void TACompletaW::backgroundChanged()
{
    // A gradient needs its second colour; a plain fill takes a transparency.
    const bool plain = !shell::ControlNamed<formkit::SpeedButton>(*this, "Ima_degradadoNon")->isFlat();
    shell::ControlNamed<QWidget>(*this, "cSele")->setVisible(!plain);
    shell::ControlNamed<QWidget>(*this, "Image8")->setVisible(plain);
    shell::ControlNamed<QWidget>(*this, "Transparencia")->setVisible(plain);
}

} // namespace activities
