/*
 * Builds the form controls that the two Blockly editors share out of tables of rows, and keeps
 * some of them enabled or greyed as two check boxes change. A BlocklyVariant chooses the block
 * rows, the spacing limit and the shared editor options; everything else is common to both types.
 * BuildBlocklyControls has to run before ShowBlocklyEditor, which looks up the controls it made by
 * name. The state lives in the form's widgets, so the names in the tables are what ties rows,
 * handlers and the page writers together: renaming a row means renaming it in each of those
 * places.
 */
#include "blockly_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

namespace activities::blockly {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Orange = 0x0080FF;
// With blue in the top byte, 0x0080FF above reads as blue 0, green 128, red 255, which is #FF8000
// on a web page. This one has equal green and red, so it is #808000 there, not the teal that the
// same digits would give in web order.
constexpr int Olive = 0x008080;
// Three equal bytes, so this value reads the same in either byte order.
constexpr int Silver = 0xC0C0C0;

// The points, the corners and the acknowledgement beside the type's content,
// and the inner tabs of the workspace below it. The content grid's columns 0
// and 1 are the type's; these take column 2 and the row below.
// clang-format off
const shell::ControlRow sharedRows[] = {
    {"@blocklySide", Kind::Panel, "", "", Nested, 0, {}, cell(0, 2, 3, 1, Qt::AlignTop)},
    {"GroupPun", Kind::GroupBox, "@blocklySide", "Puntos", NoFlag, 0, {}, shell::inColumn()},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
    {"@corners", Kind::Panel, "@blocklySide", "", Nested, 0, {}, shell::inColumn()},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},
    {"GroupBox4", Kind::GroupBox, "@blocklySide", "", Holder, 0, {}, shell::inColumn(), "Blockly"},
    {"Label7", Kind::Label, "GroupBox4", "", NoFlag, 0, {}, shell::inColumn()},
    {"Label17", Kind::Label, "GroupBox4", "", NoFlag, 0, {}, shell::inColumn()},
    {"Label18ee", Kind::Label, "GroupBox4", "", NoFlag, 0, {}, shell::inColumn()},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(3, 0, 1, 3)},
    {"TabBlockly", Kind::TabSheet, "PageControl2", "Blockly"},
    {"Movemento", Kind::TabSheet, "PageControl2", "Movemento"},
    {"TabSheet2", Kind::TabSheet, "PageControl2", "Repetir"},
};

// The workspace: the toolbox's colours, its grid, zoom, sounds and block
// limit, on the tab TabBlockly; the free page has them too.
const shell::ControlRow workspaceRows[] = {
    {"c_desplegable", Kind::ColorButton, "TabBlockly", "", NoFlag, Orange, {}, cell(0, 1), "c_desplegable"},
    {"c_menu", Kind::ColorButton, "TabBlockly", "", NoFlag, Olive, {}, cell(1, 1), "c_menu"},
    {"haiGrid", Kind::CheckBox, "TabBlockly", "Grid", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"_02Fondo", Kind::GroupBox, "TabBlockly", "Grid", Disabled, 0, {}, cell(3, 0, 3, 2)},
    {"spacing", Kind::SpinEdit, "_02Fondo", "", NoFlag, 20, {5, 2000, 5}, cell(0, 1), "spacing"},
    {"grosor", Kind::SpinEdit, "_02Fondo", "", NoFlag, 5, {1, 20, 2}, cell(1, 1), "grosor"},
    {"cor_puntos", Kind::ColorButton, "_02Fondo", "", NoFlag, Silver, {}, cell(2, 1), "cor_puntos"},
    {"autoaxustar", Kind::CheckBox, "_02Fondo", "Snap", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"haiZoom", Kind::CheckBox, "TabBlockly", "Zoom", NoFlag, 0, {}, cell(0, 2, 1, 2)},
    {"haiSon", Kind::CheckBox, "TabBlockly", "Sounds", NoFlag, 0, {}, cell(1, 2, 1, 2)},
    {"haiMax", Kind::CheckBox, "TabBlockly", "Max.", NoFlag, 0, {}, cell(2, 2)},
    {"numMaxBlock", Kind::SpinEdit, "TabBlockly", "", Disabled | CaptionAsHint, 5, {1, 500, 2}, cell(2, 3), "haiMax"},
    {"blocks", Kind::Label, "TabBlockly", "blocks", Disabled, 0, {}, cell(2, 4)},
};

// The activities' workspace height.
const shell::ControlRow heightRows[] = {
    {"alto", Kind::GroupBox, "TabBlockly", "Height", NoFlag, 0, {}, cell(3, 2, 3, 3)},
    {"altoAuto", Kind::RadioButton, "alto", "Automatic", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"altoPX", Kind::RadioButton, "alto", "Pixels", NoFlag, 0, {}, cell(1, 0)},
    {"ta_alto", Kind::SpinEdit, "alto", "", CaptionAsHint, 300, {100, 2000, 10}, cell(1, 1), "altoPX"},
};

// The blocks the movement's learner may get and their texts.
const shell::ControlRow moverBlockRows[] = {
    {"TabSheet3", Kind::TabSheet, "PageControl2", "Condicions"},

    {"GroupAvanza", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 0)},
    {"haiMover0", Kind::CheckBox, "GroupAvanza", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_avanza", Kind::Edit, "GroupAvanza", "Go", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"GroupMove", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 1)},
    {"haiMover1", Kind::CheckBox, "GroupMove", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_move", Kind::Edit, "GroupMove", "Go", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_axuda_f_move", Kind::Edit, "GroupMove", "Help", NoFlag, 0, {}, cell(2, 1), "EtiAxuda"},
    {"GroupXira", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 2)},
    {"haiMover2", Kind::CheckBox, "GroupXira", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_xira", Kind::Edit, "GroupXira", "Rotate", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_esquerda", Kind::Edit, "GroupXira", "", NoFlag, 30, {}, cell(2, 1), "Esquerda"},
    {"eti_dereita", Kind::Edit, "GroupXira", "", NoFlag, 30, {}, cell(3, 1), "Dereita"},

    {"GroupRepeat", Kind::GroupBox, "TabSheet2", "", Holder, 0, {}, cell(0, 0)},
    {"HaiRepeat", Kind::CheckBox, "GroupRepeat", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"RepeatIni", Kind::SpinEdit, "GroupRepeat", "", NoFlag, 5, {0, 100}, cell(1, 1), "RepeatIni"},
    {"GroupMentres", Kind::GroupBox, "TabSheet2", "", Holder, 0, {}, cell(0, 1)},
    {"HaiRepeat1", Kind::CheckBox, "GroupMentres", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"eti_loop1", Kind::Edit, "GroupMentres", "repeat until", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_loop2", Kind::Edit, "GroupMentres", "do", NoFlag, 30, {}, cell(2, 1), "EtiFacer"},

    {"GroupHai", Kind::GroupBox, "TabSheet3", "", Holder, 0, {}, cell(0, 0)},
    {"Hai_if", Kind::CheckBox, "GroupHai", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_hai_c", Kind::Edit, "GroupHai", "if path", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_fronte1", Kind::Edit, "GroupHai", "ahead", NoFlag, 30, {}, cell(2, 1), "EtiFronte"},
    {"eti_esquerda1", Kind::Edit, "GroupHai", "", NoFlag, 30, {}, cell(3, 1), "Esquerda"},
    {"eti_dereita1", Kind::Edit, "GroupHai", "", NoFlag, 30, {}, cell(4, 1), "Dereita"},
    {"eti_f_hai_cFacer", Kind::Edit, "GroupHai", "do", NoFlag, 30, {}, cell(5, 1), "EtiFacer"},
    {"GroupHaiElse", Kind::GroupBox, "TabSheet3", "", Holder, 0, {}, cell(0, 1)},
    {"Hai_if1", Kind::CheckBox, "GroupHaiElse", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_hai_c1", Kind::Edit, "GroupHaiElse", "if path", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_fronte2", Kind::Edit, "GroupHaiElse", "ahead", NoFlag, 30, {}, cell(2, 1), "EtiFronte"},
    {"eti_esquerda2", Kind::Edit, "GroupHaiElse", "", NoFlag, 30, {}, cell(3, 1), "Esquerda"},
    {"eti_dereita2", Kind::Edit, "GroupHaiElse", "", NoFlag, 30, {}, cell(4, 1), "Dereita"},
    {"eti_f_hai_cFacer1", Kind::Edit, "GroupHaiElse", "do", NoFlag, 30, {}, cell(5, 1), "EtiFacer"},
    {"eti_f_hai_cFacer2", Kind::Edit, "GroupHaiElse", "else", NoFlag, 30, {}, cell(6, 1), "EtiSenon"},
};

// The turtle's blocks of the geometry.
const shell::ControlRow geometryBlockRows[] = {
    {"GroupMove", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 0)},
    {"haiMover1", Kind::CheckBox, "GroupMove", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_move", Kind::Edit, "GroupMove", "Go", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_axuda_f_move", Kind::Edit, "GroupMove", "Help", NoFlag, 0, {}, cell(2, 1), "EtiAxuda"},
    {"GroupXira", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 1)},
    {"haiMover2", Kind::CheckBox, "GroupXira", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_xira", Kind::Edit, "GroupXira", "Rotate", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_esquerda", Kind::Edit, "GroupXira", "", NoFlag, 30, {}, cell(2, 1), "Esquerda"},
    {"eti_dereita", Kind::Edit, "GroupXira", "", NoFlag, 30, {}, cell(3, 1), "Dereita"},
    {"eti_grados", Kind::Edit, "GroupXira", "15, 30, 45, 60, 90", NoFlag, 30, {}, cell(4, 1), "EtiGraos"},
    {"eti_axuda_f_move1", Kind::Edit, "GroupXira", "Help", NoFlag, 0, {}, cell(5, 1), "EtiAxuda"},
    {"GroupXiraVar", Kind::GroupBox, "Movemento", "", Holder, 0, {}, cell(0, 2)},
    {"haiMover3", Kind::CheckBox, "GroupXiraVar", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"eti_f_xira1", Kind::Edit, "GroupXiraVar", "Rotate", NoFlag, 30, {}, cell(1, 1), "EtiBloque"},
    {"eti_esquerda1", Kind::Edit, "GroupXiraVar", "", NoFlag, 30, {}, cell(2, 1), "Esquerda"},
    {"eti_dereita1", Kind::Edit, "GroupXiraVar", "", NoFlag, 30, {}, cell(3, 1), "Dereita"},
    {"eti_axuda_f_move2", Kind::Edit, "GroupXiraVar", "Help", NoFlag, 0, {}, cell(4, 1), "EtiAxuda"},

    {"GroupRepeat", Kind::GroupBox, "TabSheet2", "", Holder, 0, {}, cell(0, 0)},
    {"HaiRepeat", Kind::CheckBox, "GroupRepeat", "", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"RepeatIni", Kind::SpinEdit, "GroupRepeat", "", NoFlag, 5, {0, 100}, cell(1, 1), "RepeatIni"},
};
// clang-format on

// The choices of the turning blocks are the interface's words for left and
// right in a new activity.
void setTurnTexts(formkit::Form &form)
{
    // One list serves both types. The movement has all three fields, while the geometry has no
    // eti_esquerda2, so a name that is not found is passed over. The rows leave these captions
    // empty, and the text comes from here.
    for (const char *name : {"eti_esquerda", "eti_esquerda1", "eti_esquerda2"})
        if (auto *edit = form.find<QLineEdit>(QString::fromLatin1(name)))
            edit->setText(shell::UiText(QStringLiteral("Esquerda")));
    // The same for the right-hand word, where eti_dereita2 is the field that the geometry lacks.
    for (const char *name : {"eti_dereita", "eti_dereita1", "eti_dereita2"})
        if (auto *edit = form.find<QLineEdit>(QString::fromLatin1(name)))
            edit->setText(shell::UiText(QStringLiteral("Dereita")));
}

// MoverVariant's row stores the address of this object and ShowBlocklyEditor dereferences it, so
// it must live as long as any form may be shown. Namespace scope gives it that lifetime.
const ActivityEditorOptions moverControls{
    .typeCode = "BLOCKLY_MOVER",
    .titleLabel = "LMove",
    .descriptionLabel = "DescribeRFrases",
    .timeBonus = false,
    .ownControls = {{QStringLiteral("PanelOpcionTempo"), QStringLiteral("PanelTempo2"),
                     QStringLiteral("PanelTempo2|Non contin\u00faa|Volver a empezar")}},
    .activityFontButton = false,
};

// Differs from the movement's options in typeCode alone; a change meant for both types has to be
// made in both objects.
const ActivityEditorOptions geometryControls{
    .typeCode = "BLOCKLY_GEOMETRIA",
    .titleLabel = "LMove",
    .descriptionLabel = "DescribeRFrases",
    .timeBonus = false,
    .ownControls = {{QStringLiteral("PanelOpcionTempo"), QStringLiteral("PanelTempo2"),
                     QStringLiteral("PanelTempo2|Non contin\u00faa|Volver a empezar")}},
    .activityFontButton = false,
};

} // namespace

// Hands out the same object on every call. The page and workspace code tell the two types apart by
// comparing a variant's address with this one, so pass the variant on by reference: a copy with
// equal fields would be taken for the geometry.
const BlocklyVariant &MoverVariant()
{
    // The span and the pointers refer to the tables and options above, which are never destroyed
    // before the program ends. The spacing limit of 2000 equals the one already in the workspace
    // row for "spacing", so for this type the later setMaximum changes nothing.
    static const BlocklyVariant variant{"BLOCKLY_MOVER", "Movemento", "Blockly_MoverSon",
                                        moverBlockRows, 2000, &moverControls};
    return variant;
}

const BlocklyVariant &GeometryVariant()
{
    // The limit of 100 narrows the workspace row's 2000; the row's starting value of 20 lies
    // within both. There is no TabSheet3 among these rows, so code shared by the types must expect
    // that tab to be absent.
    static const BlocklyVariant variant{"BLOCKLY_GEOMETRIA", "_01MenuXeometria",
                                        "Blockly_GeometriaSon", geometryBlockRows, 100,
                                        &geometryControls};
    return variant;
}

// Makes the controls in order of dependence, parents before children, then moves the side panel
// and the tabs from their table places to the caller's cells. It should run once per form, before
// anything looks up the controls by name.
void BuildBlocklyControls(formkit::Form &form, const BlocklyVariant &variant, QGridLayout *content,
                          int row, int column, int tabsRow)
{
    // A layout has a parent widget only once it is installed on one, so content must already be
    // set on its container when this is called; the container is dereferenced further down.
    QWidget *container = content->parentWidget();
    // The shared rows come first because they create PageControl2 and its tabs TabBlockly,
    // Movemento and TabSheet2, which the rows built after them name as parents. The movement's own
    // rows begin with TabSheet3 for the same reason.
    shell::BuildControls(form, sharedRows, container);
    BuildWorkspaceOptions(form, container, variant.spacingMaximum);
    shell::BuildControls(form, heightRows, container);
    shell::BuildControls(form, variant.blockRows, container);
    // The rows' places in the content grid are fixed; the editor gives its own.
    auto *side = container->findChild<QWidget *>(QStringLiteral("@blocklySide"));
    // The tabs are used below without a test, so the shared rows must have made them as a
    // QTabWidget under this name.
    auto *tabs = shell::ControlNamed<QTabWidget>(form, "PageControl2");
    if (side) {
        // The widget is taken out of the layout before it is added again, so that it does not keep
        // its old cell; it stays a child of the container throughout.
        content->removeWidget(side);
        // The panel spans the rows from row down to the one above the tabs. With row 0 and tabsRow
        // 3 the span is 3, covering rows 0 to 2, which is also what the table row says. tabsRow
        // must therefore be greater than row.
        content->addWidget(side, row, column, tabsRow - row, 1, Qt::AlignTop);
    }
    content->removeWidget(tabs);
    // The span counts columns from 0 up to and including the side panel's: with column 2 the tabs
    // cover 3 columns, 0 to 2.
    content->addWidget(tabs, tabsRow, 0, 1, column + 1);
    // Opens the editor on the workspace options, since TabBlockly is the first tab in the rows.
    tabs->setCurrentIndex(0);

    // Names other editors use for other things take their captions from keys of their own.
    const std::pair<const char *, const char *> captions[] = {
        {"Label7", "BlocklyCredito"}, {"Label17", "BlocklyLicenza"},
        {"TabSheet2", "BlocklyRepetir"}, {"TabSheet3", "BlocklyCondicions"},
        // Options are captioned by keys of their names.
        {"altoAuto", "altoAuto"}, {"altoPX", "altoPX"}};
    // A name that the form lacks is skipped. That happens with TabSheet3 in the geometry, so the
    // list can be the same for both types.
    for (const auto &[field, key] : captions)
        if (auto *widget = form.find<QWidget>(QString::fromLatin1(field)))
            shell::SetTextKey(widget, QString::fromLatin1(key));
    // This label gets a link and not a plain caption, which is why it is not in the list above.
    shell::SetLinkKey(shell::ControlNamed<QLabel>(form, "Label18ee"),
                      QStringLiteral("BlocklySitio"), QString::fromLatin1(BlocklySite));
    // Must follow the building of the block rows, because it fills only the edits it can find and
    // would silently do nothing before they exist.
    setTurnTexts(form);
}

// Kept apart from BuildBlocklyControls so that a form without the activities' other controls can
// have these options too. The height group is not part of it.
void BuildWorkspaceOptions(formkit::Form &form, QWidget *container, int spacingMaximum)
{
    shell::BuildControls(form, workspaceRows, container);
    // Replaces the row's own limit of 2000 with the caller's. QSpinBox lowers a value above a new
    // maximum, so a limit under 20 would also change the starting value.
    shell::ControlNamed<QSpinBox>(form, "spacing")->setMaximum(spacingMaximum);
    // Ties a check box to its handler. The form is the connection's context object, so the
    // connection ends with the form and the captured reference is not used after it. The handler
    // is captured by value because the parameter is gone once click returns.
    auto click = [&form](const char *name, void (*handler)(formkit::Form &)) {
        QObject::connect(shell::ControlNamed<QAbstractButton>(form, name),
                         &QAbstractButton::toggled, &form,
                         [&form, handler] { formkit::guarded([&] { handler(form); }); });
    };
    // toggled is emitted for a change made by code as well as for a click, but not when the state
    // is set to what it already was. The first state is therefore not announced, and
    // ShowBlocklyEditor applies it itself.
    click("haiGrid", haiGridChange);
    click("haiMax", haiMaxChange);
}

// Runs on a form whose controls are already built and brings it into a consistent state for
// showing. The title label is optional here, but the workspace options are not.
void ShowBlocklyEditor(formkit::Form &form, const BlocklyVariant &variant)
{
    ShowActivityEditor(form, *variant.controls);
    // DescribeRFrases is the label that both option objects name as descriptionLabel. Setting it
    // after the shared step makes the menu entry's caption the text that stays.
    if (auto *title = form.find<QLabel>(QStringLiteral("DescribeRFrases")))
        title->setText(shell::UiText(QString::fromLatin1(variant.menuEntry)));
    // Called directly because toggled stays silent when a box already has the wanted state.
    // Without these two calls the dependent controls could show as enabled or greyed against their
    // box.
    haiGridChange(form);
    haiMaxChange(form);
}

// Disabling a QGroupBox disables its children, so one call covers spacing, grosor, cor_puntos and
// autoaxustar. Their values are kept. haiGrid itself sits on the tab outside the group; inside it,
// it could not be ticked again once cleared.
void haiGridChange(formkit::Form &form)
{
    shell::ControlNamed<QWidget>(form, "_02Fondo")
        ->setEnabled(shell::ControlNamed<QCheckBox>(form, "haiGrid")->isChecked());
}

void haiMaxChange(formkit::Form &form)
{
    // The spin box and its "blocks" label lie directly on the tab with no group around them, so
    // each is switched by itself. A new control that depends on the limit needs its own line here.
    const bool limited = shell::ControlNamed<QCheckBox>(form, "haiMax")->isChecked();
    shell::ControlNamed<QWidget>(form, "numMaxBlock")->setEnabled(limited);
    shell::ControlNamed<QWidget>(form, "blocks")->setEnabled(limited);
}

} // namespace activities::blockly
