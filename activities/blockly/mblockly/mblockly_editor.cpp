/*
 * Defines the toolbox categories and blocks as fixed tables and builds the Blockly page's editor
 * form out of them. The tables serve twice: the form makes a check box for each offered block, and
 * the page writer later walks the same tables to ask which boxes are ticked. Control names are the
 * link between the two sides, so a box has to be found under the name its table gives. The click
 * handlers keep no state of their own; the controls themselves hold the author's choices.
 */
#include "mblockly_editor.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace mblockly {

namespace {

// clang-format off
const Category categories[] = {
    {"Logic", "haiLogic", "Eti_logic", "Logic", "Logic", "MBloBloquesLoxica", 210, nullptr, "SpeedButton32"},
    {"TabSheet2", "haiLoop", "Eti_loop", "Loops", "BlocklyRepetir", "MBloBloquesBucles", 120, nullptr, "SpeedButton33"},
    {"Math", "haiMath", "Eti_math", "Math", "Math", "MBloBloquesMates", 230, nullptr, "SpeedButton30"},
    {"b_text", "haiTexto", "Eti_text", "Text", "b_text", "MBloBloquesTexto", 160, nullptr, "SpeedButton31"},
    {"List", "haiList", "Eti_list", "List", "List", "MBloBloquesListas", 260, nullptr, "SpeedButton34"},
    {"B_Color", "haiColor", "Eti_Color", "Color", "B_Color", "MBloBloquesCor", 20, nullptr, "SpeedButton35"},
    {"Functions", "haiFuncions", "Eti_funcions", "Functions", "Functions", nullptr, 290, "PROCEDURE", nullptr},
    {"Variables", "haiVariables", "Eti_variables", "Variables", "Variables", nullptr, 330, "VARIABLE", nullptr},
};

// ToolboxLines copies an entry's XML as it stands when its box is ticked. The order counts three
// times: for the box's place on the tab, the block's place in the toolbox and the readable name
// its label takes. A block added in the middle needs its name at the same place of the
// MBloBloquesLoxica text.
const OfferedBlock logicBlocks[] = {
    {"l1", R"(<block type="controls_if"></block>)"},
    {"l2", R"(<block type="logic_compare"></block>)"},
    {"l3", R"(<block type="logic_operation"></block>)"},
    {"l4", R"(<block type="logic_negate"></block>)"},
    {"l5", R"(<block type="logic_boolean"></block>)"},
    {"l6", R"(<block type="logic_null"></block>)"},
    {"l7", R"(<block type="logic_ternary"></block>)"},
};

// A shadow block is a default value that the learner can type over or cover with another block.
// The counting loop thus starts out as 1 to 10 in steps of 1. Box names must differ from those in
// the other tables, since controls are looked up by name in the whole form.
const OfferedBlock loopBlocks[] = {
    {"L01", R"(<block type="controls_repeat_ext"><value name="TIMES"><shadow type="math_number"><field name="NUM">10</field></shadow></value></block>)"},
    {"L02", R"(<block type="controls_whileUntil"></block>)"},
    {"L03", R"(<block type="controls_for"><value name="FROM"><shadow type="math_number"><field name="NUM">1</field></shadow></value><value name="TO"><shadow type="math_number"><field name="NUM">10</field></shadow></value><value name="BY"><shadow type="math_number"><field name="NUM">1</field></shadow></value></block>)"},
    {"L04", R"(<block type="controls_forEach"></block>)"},
    {"L05", R"(<block type="controls_flow_statements"></block>)"},
};

// The names jump from m6 to m8, but the layout goes by position and not by name: m8 is the seventh
// entry, so with k = 6 it lands in row 2, column 2, at the top of the second column of boxes.
const OfferedBlock mathBlocks[] = {
    {"m1", R"(<block type="math_number"></block>)"},
    {"m2", R"(<block type="math_arithmetic"><value name="A"><shadow type="math_number"><field name="NUM">1</field></shadow></value><value name="B"><shadow type="math_number"><field name="NUM">1</field></shadow></value></block>)"},
    {"m3", R"(<block type="math_single"><value name="NUM"><shadow type="math_number"><field name="NUM">9</field></shadow></value></block>)"},
    {"m4", R"(<block type="math_trig"><value name="NUM"><shadow type="math_number"><field name="NUM">45</field></shadow></value></block>)"},
    {"m5", R"(<block type="math_constant"></block>)"},
    {"m6", R"(<block type="math_number_property"><value name="NUMBER_TO_CHECK"><shadow type="math_number"><field name="NUM">0</field></shadow></value></block>)"},
    {"m8", R"(<block type="math_round"><value name="NUM"><shadow type="math_number"><field name="NUM">3.1</field></shadow></value></block>)"},
    {"m9", R"(<block type="math_on_list"></block>)"},
    {"m10", R"(<block type="math_modulo"><value name="DIVIDEND"><shadow type="math_number"><field name="NUM">64</field></shadow></value><value name="DIVISOR"><shadow type="math_number"><field name="NUM">10</field></shadow></value></block>)"},
    {"m11", R"(<block type="math_constrain"><value name="VALUE"><shadow type="math_number"><field name="NUM">50</field></shadow></value><value name="LOW"><shadow type="math_number"><field name="NUM">1</field></shadow></value><value name="HIGH"><shadow type="math_number"><field name="NUM">100</field></shadow></value></block>)"},
    {"m12", R"(<block type="math_random_int"><value name="FROM"><shadow type="math_number"><field name="NUM">1</field></shadow></value><value name="TO"><shadow type="math_number"><field name="NUM">100</field></shadow></value></block>)"},
    {"m13", R"(<block type="math_random_float"></block>)"},
};

const OfferedBlock textBlocks[] = {
    {"t1", R"(<block type="text"></block>)"},
    {"t2", R"(<block type="text_join"></block>)"},
    {"t3", R"(<block type="text_append"><value name="TEXT"><shadow type="text"></shadow></value></block>)"},
    {"t4", R"(<block type="text_length"><value name="VALUE"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
    {"t5", R"(<block type="text_isEmpty"><value name="VALUE"><shadow type="text"><field name="TEXT"></field></shadow></value></block>)"},
    {"t6", R"(<block type="text_indexOf"><value name="VALUE"><block type="variables_get"><field name="VAR">{textVariable}</field></block></value><value name="FIND"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
    {"t7", R"(<block type="text_charAt"><value name="VALUE"><block type="variables_get"><field name="VAR">{textVariable}</field></block></value></block>)"},
    {"t8", R"(<block type="text_getSubstring"><value name="STRING"><block type="variables_get"><field name="VAR">{textVariable}</field></block></value></block>)"},
    {"t9", R"(<block type="text_changeCase"><value name="TEXT"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
    {"t10", R"(<block type="text_trim"><value name="TEXT"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
    {"t11", R"(<block type="text_print"><value name="TEXT"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
    {"t12", R"(<block type="text_prompt_ext"><value name="TEXT"><shadow type="text"><field name="TEXT">abc</field></shadow></value></block>)"},
};

// The first two entries are the same block type. The mutation with items set to 0 turns the first
// into an empty list, while the second, without a mutation, comes up with Blockly's default of
// three inputs.
const OfferedBlock listBlocks[] = {
    {"li01", R"(<block type="lists_create_with"><mutation items="0"></mutation></block>)"},
    {"li02", R"(<block type="lists_create_with"></block>)"},
    {"li03", R"(<block type="lists_repeat"><value name="NUM"><shadow type="math_number"><field name="NUM">5</field></shadow></value></block>)"},
    {"li04", R"(<block type="lists_length"></block>)"},
    {"li05", R"(<block type="lists_isEmpty"></block>)"},
    {"li06", R"(<block type="lists_indexOf"><value name="VALUE"><block type="variables_get"><field name="VAR">{listVariable}</field></block></value></block>)"},
    {"li07", R"(<block type="lists_getIndex"><value name="VALUE"><block type="variables_get"><field name="VAR">{listVariable}</field></block></value></block>)"},
    {"li08", R"(<block type="lists_setIndex"><value name="LIST"><block type="variables_get"><field name="VAR">{listVariable}</field></block></value></block>)"},
    {"li09", R"(<block type="lists_getSublist"><value name="LIST"><block type="variables_get"><field name="VAR">{listVariable}</field></block></value></block>)"},
    {"li10", R"(<block type="lists_split"><value name="DELIM"><shadow type="text"><field name="TEXT">,</field></shadow></value></block>)"},
    {"li11", R"(<block type="lists_sort"></block>)"},
};

// The parts of colour_rgb are percentages from 0 to 100 and not bytes, so 100, 50 and 0 give full
// red with half green, an orange. The ratio of colour_blend runs from 0 to 1, and 0.5 mixes the
// red and the blue in equal parts.
const OfferedBlock colourBlocks[] = {
    {"co1", R"(<block type="colour_picker"></block>)"},
    {"co2", R"(<block type="colour_random"></block>)"},
    {"co3", R"(<block type="colour_rgb"><value name="RED"><shadow type="math_number"><field name="NUM">100</field></shadow></value><value name="GREEN"><shadow type="math_number"><field name="NUM">50</field></shadow></value><value name="BLUE"><shadow type="math_number"><field name="NUM">0</field></shadow></value></block>)"},
    {"co4", R"(<block type="colour_blend"><value name="COLOUR1"><shadow type="colour_picker"><field name="COLOUR">#ff0000</field></shadow></value><value name="COLOUR2"><shadow type="colour_picker"><field name="COLOUR">#3333ff</field></shadow></value><value name="RATIO"><shadow type="math_number"><field name="NUM">0.5</field></shadow></value></block>)"},
};
// clang-format on

} // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep
// references to its elements; the click handlers made in buildContent do so.
std::span<const Category> Categories()
{
    return categories;
}

// Picks the table by the category's tab name. A new category with listed blocks needs its own
// branch here; without one it would get no block boxes and reach the page as a category with
// nothing in it.
std::span<const OfferedBlock> BlocksOf(const Category &category)
{
    const std::string_view tab = category.tab;
    if (tab == "Logic")
        return logicBlocks;
    if (tab == "TabSheet2")
        return loopBlocks;
    if (tab == "Math")
        return mathBlocks;
    if (tab == "b_text")
        return textBlocks;
    if (tab == "List")
        return listBlocks;
    if (tab == "B_Color")
        return colourBlocks;
    // Variables and Functions end up here: Blockly fills them itself while the learner works, so
    // there are no blocks to offer and callers must accept an empty span.
    return {};
}

} // namespace mblockly

namespace {

using namespace mblockly;
using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Orange = 0x0080FF;
// Blue 0, green 128 and red 128. Read in the usual red, green, blue order the same number would be
// teal.
constexpr int Olive = 0x008080;

// clang-format off
// The page's look on the content tab, the workspace tabs below it.
const shell::ControlRow contentRows[] = {
    {"MBlo", Kind::Label, "", "Blockly", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"Cor", Kind::GroupBox, "", "Cores", NoFlag, 0, {}, cell(1, 0, 1, 1, Qt::AlignTop)},
    {"Fondo", Kind::Label, "Cor", "Fondo", NoFlag, 0, {}, cell(0, 0)},
    {"FondoMostra", Kind::ColorButton, "Cor", "", NoFlag, 0xFFFFFF, {}, cell(0, 1)},
    {"Seleccion", Kind::Label, "Cor", "Selecci\u00f3n", NoFlag, 0, {}, cell(1, 0)},
    {"SeleccionMostra", Kind::ColorButton, "Cor", "", NoFlag, Orange, {}, cell(1, 1)},
    {"boton", Kind::Label, "Cor", "Bot\u00f3ns", NoFlag, 0, {}, cell(2, 0)},
    {"botonMostra", Kind::ColorButton, "Cor", "", NoFlag, Olive, {}, cell(2, 1)},
    {"BFonte", Kind::Label, "Cor", "Texto", NoFlag, 0, {}, cell(3, 0)},
    {"FonteMostra", Kind::ColorButton, "Cor", "", NoFlag, 0, {}, cell(3, 1)},
    {"@corners", Kind::Panel, "", "", Nested, 0, {}, cell(1, 1, 1, 1, Qt::AlignTop)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "\u25A1", Flat, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "\u25A2", NoFlag, 0, {}, shell::inRow(1)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(2, 0, 1, 3)},
    {"TabBlockly", Kind::TabSheet, "PageControl2", "Blockly"},
    {"Logic", Kind::TabSheet, "PageControl2", "Logic"},
    {"TabSheet2", Kind::TabSheet, "PageControl2", "Loops"},
    {"Math", Kind::TabSheet, "PageControl2", "Math"},
    {"b_text", Kind::TabSheet, "PageControl2", "Text"},
    {"List", Kind::TabSheet, "PageControl2", "List"},
    {"B_Color", Kind::TabSheet, "PageControl2", "Color"},
    {"Variables", Kind::TabSheet, "PageControl2", "Variables"},
    {"Functions", Kind::TabSheet, "PageControl2", "Functions"},
};

// The workspace's size, after the shared workspace options.
const shell::ControlRow sizeRows[] = {
    {"ancho", Kind::GroupBox, "TabBlockly", "Ancho", NoFlag, 0, {}, cell(3, 2, 3, 3)},
    {"anchoTotal", Kind::RadioButton, "ancho", "100% - 100 px", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"altoPX", Kind::RadioButton, "ancho", "Pixels", NoFlag, 0, {}, cell(1, 0)},
    {"ta_ancho", Kind::SpinEdit, "ancho", "", CaptionAsHint, 300, {100, 2000, 10}, cell(1, 1), "altoPX"},
    {"altoVal", Kind::SpinEdit, "ancho", "", NoFlag, 350, {100, 2000, 10}, cell(2, 1), "Alto"},
};

// The statement's sound buttons, beside their fields.
const shell::ControlRow soundRows[] = {
    {"ImaxenVEscolle7", Kind::SpeedButton, "Sons", "\u2026", Free},
    {"SpeedButton17", Kind::SpeedButton, "Sons", "\u2716", Free},
    {"ImaxenVEscolle6", Kind::SpeedButton, "Sons", "\u2026", Free},
    {"SpeedButton18", Kind::SpeedButton, "Sons", "\u2716", Free},
};
// clang-format on

// The block boxes of a tab, six to a column, each beside the block's name.
std::vector<shell::ControlRow> categoryRows(const Category &category)
{
    std::vector<shell::ControlRow> rows;
    rows.push_back({category.box, Kind::CheckBox, category.tab, "", NoFlag, 0, {}, cell(0, 0),
                    nullptr});
    rows.push_back({category.nameEdit, Kind::Edit, category.tab, category.defaultName, NoFlag, 30,
                    {}, cell(0, 2), "MBloNome"});
    // k counts the blocks down the columns. The boxes take columns 0 and 2 from row 2 on, leaving
    // the odd columns for the labels that buildContent adds: with k = 7 the box goes to row 3,
    // column 2, and its label to row 3, column 3. Rows 0 and 1 belong to the category's own box,
    // name and button. Both places use the same formula and must change together.
    int k = 0;
    for (const OfferedBlock &block : BlocksOf(category)) {
        rows.push_back({block.box, Kind::CheckBox, category.tab, "", NoFlag, 0, {},
                        cell(2 + k % 6, k / 6 * 2)});
        ++k;
    }
    if (category.allBoxesButton)
        rows.push_back({category.allBoxesButton, Kind::SpeedButton, category.tab, "\u2713", NoFlag,
                        0, {}, cell(1, 0)});
    return rows;
}

// The block's readable name in the interface language, drawn as the workspace draws the block:
// white on the category's colour. The library's name of the block stays what the page keeps.
QLabel *blockLabel(const Category &category, int k, QWidget *tab)
{
    auto *label = new QLabel(tab);
    // Qt counts saturation and value from 0 to 255, so 115 and 166 are about 0.45 and 0.65, the
    // values Blockly uses by default to turn a hue into a block colour. The hue 210 of Logic gives
    // the blue of its blocks.
    const QColor colour = QColor::fromHsv(category.colour, 115, 166);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; font-weight: "
                                        "bold; border-radius: 4px; padding: 3px 8px; }")
                             .arg(colour.name()));
    shell::SetTextKey(label, QString::fromLatin1(category.blockNamesKey), k);
    return label;
}

} // namespace

// The order matters. The shared controls come first, because buildContent needs controls that its
// own tables do not make, such as the Sons group. The common set-up follows once the content
// exists, and the values set after it are the ones that last. Construction fails with an error
// when the type is not registered.
TMBlocklyW::TMBlocklyW(QWidget *parent)
    : formkit::Form(QStringLiteral("MBlocklyW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MBLOCKLY"));
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type MBLOCKLY")));
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    buildContent();
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    shell::ControlNamed<QSpinBox>(*this, "tamaFonteAutor")->setRange(4, 2000);
    shell::ControlNamed<QSpinBox>(*this, "tamaFonteAutor")->setValue(10);
    // A click on the statement plays its sound; hovering does not.
    shell::ControlNamed<QCheckBox>(*this, "audioClic")->setChecked(true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        pages->setCurrentWidget(shell::ControlNamed<QWidget>(*this, "Contido"));
}

// Builds from the outside in: contentRows makes the tab widget and its tabs, and later rows name
// those tabs as their parents. Captions, hints and click handlers come after the rows they refer
// to, because a control must exist before it can be looked up by name.
void TMBlocklyW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("MBlocklyContent"));
    auto *grid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    blockly::BuildWorkspaceOptions(*this, content, 2000);
    shell::BuildControls(*this, sizeRows, content);
    for (const Category &category : Categories()) {
        const std::vector<shell::ControlRow> rows = categoryRows(category);
        shell::BuildControls(*this, rows, content);
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, category.box),
                          QStringLiteral("MBloCategoria"));
        auto *tab = shell::ControlNamed<QCheckBox>(*this, category.box)->parentWidget();
        auto *cells = qobject_cast<QGridLayout *>(tab->layout());
        int k = 0;
        for (const OfferedBlock &block : BlocksOf(category)) {
            shell::SetHintKey(shell::ControlNamed<QWidget>(*this, block.box),
                              QStringLiteral("MBloBloque"));
            if (cells)
                cells->addWidget(blockLabel(category, k, tab), 2 + k % 6, k / 6 * 2 + 1,
                                 Qt::AlignLeft);
            ++k;
        }
        shell::SetDefaultTextKey(shell::ControlNamed<QLineEdit>(*this, category.nameEdit),
                                 QString::fromLatin1(category.nameKey));
        if (category.allBoxesButton) {
            auto *button = shell::ControlNamed<QAbstractButton>(*this, category.allBoxesButton);
            shell::SetHintKey(button, QStringLiteral("MBloTodos"));
            // The handler keeps a reference to the category. It still holds after the loop has
            // ended, because it leads to the element of the static table and not to a copy local
            // to the loop.
            onClick(button, [this, &category] {
                SetAllBlocks(category);
            });
        }
    }
    shell::BuildControls(*this, soundRows);
    // The first entry spells out std::pair to fix the type of the list, and the others take it
    // over. For each field the picking button is placed before the clearing one.
    for (const auto &[button, field] : {std::pair{"ImaxenVEscolle7", "enunciadoMP3"},
                                        {"SpeedButton17", "enunciadoMP3"},
                                        {"ImaxenVEscolle6", "enunciadoOgg"},
                                        {"SpeedButton18", "enunciadoOgg"}})
        PlaceBeside(shell::ControlNamed<QWidget>(*this, button),
                    shell::ControlNamed<QWidget>(*this, field));
    grid->setColumnStretch(2, 1);
    // rowCount is one past the index of the last row, so this stretches an empty row, which takes
    // up the spare height and keeps the controls at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    // The content tab's name is another form's text key ("-- Content" of a list of choices); a
    // radio button takes no text by its name.
    const std::pair<const char *, const char *> captions[] = {
        {"MBlo", "Blockly"},        {"TabSheet2", "BlocklyRepetir"}, {"altoPX", "altoPX"},
        {"PaxinaWeb", "PaxinaWeb"}, {"Contido", "ContidoPaxina"},    {"anchoTotal", "anchoTotal"}};
    for (const auto &[field, key] : captions)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // Index 14 is the last character of these fifteen-character names: ImaxenVEscolle7 ends in 7
    // and gets the MP3 hint, ImaxenVEscolle6 the Ogg one. A shorter name must not join this list.
    for (const char *name : {"ImaxenVEscolle7", "ImaxenVEscolle6"})
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, name),
                          QString::fromLatin1(name[14] == '7' ? "EscollerMP3" : "EscollerOgg"));
    for (const char *name : {"SpeedButton17", "SpeedButton18"})
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, name), QStringLiteral("QuitarSon"));

    auto button = [this](const char *name) {
        return shell::ControlNamed<QAbstractButton>(*this, name);
    };
    // The click handlers below copy this helper into themselves, so it stays valid after
    // buildContent returns; capturing it by reference would leave them with a dead local.
    auto edit = [this](const char *name) { return shell::ControlNamed<QLineEdit>(*this, name); };
    onClick(button("esquinaRecta"), [this] {
        esquinaRectaClick();
    });
    onClick(button("esquinaCurva"), [this] {
        esquinaCurvaClick();
    });
    // The sounds are copied into the working folder when picked, archived
    // with the project and copied into the page's media folder.
    onClick(button("ImaxenVEscolle7"),
            [edit] { shell::PickSoundFile(QStringLiteral("mp3"), edit("enunciadoMP3")); });
    onClick(button("ImaxenVEscolle6"),
            [edit] { shell::PickSoundFile(QStringLiteral("ogg"), edit("enunciadoOgg")); });
    onClick(button("SpeedButton17"), [edit] {
        edit("enunciadoMP3")->clear();
    });
    onClick(button("SpeedButton18"), [edit] {
        edit("enunciadoOgg")->clear();
    });
}

// Qt marks as spontaneous the show events that come from the window system, such as restoring a
// minimised window. Skipping them keeps the author on the tab that was open, since FormShow goes
// back to the first one.
void TMBlocklyW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TMBlocklyW::FormShow()
{
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl2")))
        tabs->setCurrentIndex(0);
    shell::ShowStatementFont(*this);
    blockly::haiGridChange(*this);
    blockly::haiMaxChange(*this);
}

// The first box is the model and is not changed. With l1 ticked, the button of the Logic tab ticks
// l2 to l7; with l1 clear it clears them. It is no toggle: a second press without touching l1
// changes nothing more.
void TMBlocklyW::SetAllBlocks(const Category &category)
{
    const std::span<const OfferedBlock> blocks = BlocksOf(category);
    // An empty span has no front to read, so a category without listed blocks leaves at once.
    if (blocks.empty())
        return;
    const bool ticked = shell::ControlNamed<QCheckBox>(*this, blocks.front().box)->isChecked();
    for (const OfferedBlock &block : blocks.subspan(1))
        shell::ControlNamed<QCheckBox>(*this, block.box)->setChecked(ticked);
}

// The button that is not flat is the chosen one, and the two handlers leave exactly one of them
// so. The choice is stored nowhere else in this class: squareCorners reads it back from whether
// esquinaCurva is flat, so both buttons must change together.
void TMBlocklyW::esquinaRectaClick()
{
    shell::ControlNamed<formkit::SpeedButton>(*this, "esquinaRecta")->setFlat(false);
    shell::ControlNamed<formkit::SpeedButton>(*this, "esquinaCurva")->setFlat(true);
}

// The mirror of esquinaRectaClick. contentRows builds the two buttons in this same state, with
// only esquinaRecta flat, which stands for rounded corners.
void TMBlocklyW::esquinaCurvaClick()
{
    shell::ControlNamed<formkit::SpeedButton>(*this, "esquinaCurva")->setFlat(false);
    shell::ControlNamed<formkit::SpeedButton>(*this, "esquinaRecta")->setFlat(true);
}

} // namespace activities
