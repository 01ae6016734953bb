/*
 * Builds the form in which a wall of notes is set up, and keeps its captions and visible groups in
 * step with the language and the chosen view. CreateEditor takes a form and its tabs from the
 * shared wall code, fills two of them through buildWall and buildDialogs, then sets caption keys
 * and starting texts and runs FormShow. The component names are the shared state: later steps and
 * the page generator find each field by its name string, so renaming one here means renaming it
 * there too. FormShow may run again at any time, as it changes captions and visibility but not the
 * chosen items.
 */
#include "sticky_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/editor_rows.h"
#include "server/wall/wall_shell.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace server::sticky {

namespace {

using formkit::Kind;
using server::wall::AlignmentButtons;
using server::wall::WallFont;

using server::fields::latin;

// Appends the four sides to a prefix: "palAlign" gives palAlignLeft, palAlignRight, palAlignCenter
// and palAlignJustify. The page's stylesheet looks the buttons up under these same names, so the
// suffixes must stay as they are.
QStringList alignmentNames(const char *prefix)
{
    return {latin(prefix) + QStringLiteral("Left"), latin(prefix) + QStringLiteral("Right"),
            latin(prefix) + QStringLiteral("Center"), latin(prefix) + QStringLiteral("Justify")};
}

using server::wall::TextLook;
using server::wall::TextLookRows;

// Fills the contour tab: view, limits and note look on the left, tab look on the right. Both looks
// are built whatever the view is, so each keeps its own values when the user switches.
void buildWall(formkit::Form &form, const PageColumns &columns)
{
    // The item positions carry meaning: 0 is free notes and 1 is tabs, both in RGTiposClick and in
    // the page generator. The captions set here are replaced by FormShow.
    auto *view = form.add<formkit::RadioGroup>(QStringLiteral("RGTipos"), Kind::RadioGroup,
                                               columns.content);
    view->setItems({QStringLiteral("Sticky"), QStringLiteral("Tabs")});
    view->setColumns(2);
    view->setItemIndex(0);
    columns.left->addWidget(view);
    // The form is the context object of the connection, so the handler is dropped when the form is
    // destroyed and cannot run on a dead reference.
    QObject::connect(view, &formkit::RadioGroup::clicked, &form,
                     [&form] { formkit::guarded([&form] { RGTiposClick(form); }); });

    EditorRows limits(form, columns.left, QStringLiteral("GroupBox6"), QStringLiteral("L\u00edmites"),
                      QStringLiteral("MuroLimites"));
    // The box for the two maximums sits inside the limits group and takes a whole row of its form
    // layout. Were that layout of another kind, the cast would give null and the row would be
    // skipped.
    auto *inner = form.add<QGroupBox>(QStringLiteral("_02Maximo"), Kind::GroupBox, limits.group());
    shell::SetTextKey(inner, QStringLiteral("MuroMaximos"));
    if (auto *rows = qobject_cast<QFormLayout *>(limits.group()->layout()))
        rows->addRow(inner);
    auto *innerLayout = new QFormLayout(inner);
    // Adds one limit as a row: a counter from 1 to 1000 and, beside it, the message the page shows
    // when that limit is reached.
    const auto maximum = [&](const char *captionKey, const char *spin, int value,
                             const char *message) {
        auto *line = new QHBoxLayout;
        innerLayout->addRow(shell::KeyedLabel(latin(captionKey), QString(), inner), line);
        auto *count = form.add<QSpinBox>(latin(spin), Kind::SpinEdit, inner);
        count->setRange(1, 1000);
        count->setValue(value);
        line->addWidget(count);
        auto *text = form.add<QLineEdit>(latin(message), Kind::Edit, inner,
                                         QStringLiteral("Max. exceeded"));
        StartInInterfaceLanguage(text, QStringLiteral("PaxMaximoSuperado"));
        shell::SetHintKey(text, QStringLiteral("MuroMensaxeMaximo"));
        line->addWidget(text);
    };
    // The first limit starts at 10 and its message goes to the page as userFull; the second starts
    // at 50 and its message goes as wallFull.
    maximum("MuroMaxUsuario", "MaxUsuario", 10, "MensaMaxUsuario");
    maximum("MuroMaxMuro", "MaxPalabras", 50, "MensaMaxPalabras");
    // The page script turns the chosen position into an order code: 0 gives "tit", 1 "dat" and 2
    // "usu". Moving an item here without moving its code there would sort by the wrong key.
    auto *order = form.add<formkit::RadioGroup>(QStringLiteral("OrdenSticky"), Kind::RadioGroup,
                                                limits.group());
    order->setTitle(QStringLiteral("Ordenar"));
    shell::SetTextKey(order, QStringLiteral("Ordenar"));
    order->setItems({QStringLiteral("Palabra principal"), QStringLiteral("Fecha"),
                     QStringLiteral("Autor")});
    order->setColumns(3);
    order->setItemIndex(0);
    limits.line()->addWidget(order);
    auto *scroll = limits.line();
    // Decides the overflow of the page: checked gives auto, unchecked gives hidden, so content
    // beyond the window cannot be scrolled to.
    limits.check(scroll, QStringLiteral("Scroll"), QStringLiteral("Scroll"), false);
    scroll->addStretch(1);

    EditorRows notes(form, columns.left, QStringLiteral("GSticky"), QStringLiteral("Notas"),
                     QStringLiteral("MuroNotas"));
    auto *size = notes.line(QStringLiteral("Ancho"), QStringLiteral("Ancho"));
    // PantaX and PantaY become the width and height of a free note in pixels. PantaY also places
    // the note's buttons: at the starting 150 their top margin is 150 - 20 = 130.
    notes.number(size, QStringLiteral("PantaX"), 50, 1000, 150, QStringLiteral("Ancho"));
    notes.number(size, QStringLiteral("PantaY"), 50, 1000, 150, QStringLiteral("alto"));
    notes.check(size, QStringLiteral("HaiSombraNote"), QStringLiteral("Sombra"), true);
    auto *straight = notes.button(size, QStringLiteral("esquinaRectaNote"), QStringLiteral("["));
    auto *curved = notes.button(size, QStringLiteral("esquinaCurvaNote"), QStringLiteral("("));
    shell::SetTextKey(straight, QStringLiteral("esquinaRecta"));
    shell::SetTextKey(curved, QStringLiteral("esquinaCurva"));
    server::wall::ChoiceButtons(form, {straight, curved}, 1);
    // The radius reaches the stylesheet only while esquinaCurvaNote is down; with the straight
    // corner its value is kept but has no effect.
    notes.number(size, QStringLiteral("radiusNote"), 1, 500, 4, QStringLiteral("MuroRaio"));
    size->addStretch(1);
    // The values are positional: after the colour come the name and starting state of bold, then
    // of italic, then of shadow. A null name leaves that option out, as italic here.
    TextLookRows(notes, "MuroTitulo", QStringLiteral("T\u00edtulo"),
             {"fonteItems", "SpeedButton31", "tamaItems", 16, "colorItems", "NegritaItem", false,
              nullptr, false, "haiSombraItems", true});
    auto *titleAlign = notes.line();
    AlignmentButtons(notes, titleAlign, alignmentNames("palAlign"), 3);
    titleAlign->addStretch(1);
    TextLookRows(notes, "MuroDescricion", QStringLiteral("Descrici\u00f3n"),
             {"fonteForm", "SpeedButton32", "tamaForm", 10, "colorForm"});
    auto *textAlign = notes.line();
    AlignmentButtons(notes, textAlign, alignmentNames("desAlign"), 3);
    textAlign->addStretch(1);
    auto *separator = notes.line();
    // This check, the style, the thickness and the colour together describe the line drawn at the
    // top of a free note's description.
    notes.check(separator, QStringLiteral("barraSepa"), QStringLiteral("Li\u00f1a"), true);
    // The entries are CSS border-style keywords, so they are not translated.
    notes.list(separator, QStringLiteral("BorderStyleTitulo"),
               {QStringLiteral("inherit"), QStringLiteral("dashed"), QStringLiteral("dotted"),
                QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("hidden"),
                QStringLiteral("inset"), QStringLiteral("none"), QStringLiteral("outset"),
                QStringLiteral("ridge"), QStringLiteral("solid")},
               QStringLiteral("solid"), QStringLiteral("ServEstiloLina"));
    notes.number(separator, QStringLiteral("tamaLine"), 0, 20, 1, QStringLiteral("ServGrosor"));
    notes.colour(separator, QStringLiteral("cBordeLinea"), 0, QStringLiteral("ServCorLina"));
    separator->addStretch(1);
    TextLookRows(notes, "MuroPe", QStringLiteral("Pe"),
             {"fonteAutor", "SpeedButton33", "tamaAutor", 10, "colorAutor", nullptr, false,
              "ItalicaPe", true});
    auto *footer = notes.line();
    // The footer starts from 1 where title and description start from 3; in the order of
    // alignmentNames those are Right and Justify.
    AlignmentButtons(notes, footer, alignmentNames("autAlign"), 1);
    // Date and author have separate checks for each view: this pair serves the free notes, while
    // Fecha1 and _02PanelAutor serve the tabs.
    notes.check(footer, QStringLiteral("Fecha"), QStringLiteral("Fecha"), true);
    notes.check(footer, QStringLiteral("_01PanelAutor"), QStringLiteral("Autor"), true);
    footer->addStretch(1);

    EditorRows tabs(form, columns.right, QStringLiteral("GTabs"), QStringLiteral("Pestanas"),
                    QStringLiteral("MuroPestanas"));
    TextLookRows(tabs, "MuroPestanas", QStringLiteral("Pestanas"),
             {"fonteTabs", "SpeedButton38", "tamaItems3", 12, "palBColor1", "NegritaItem3", false,
              nullptr, false, "haiSombraItems3", false});
    auto *strip = tabs.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    // PesCor1 and PesCor2 are the light and dark ends of each tab's gradient; the light one alone
    // also paints the hovered and the current tab.
    tabs.colour(strip, QStringLiteral("PesCor1"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    tabs.colour(strip, QStringLiteral("PesCor2"), 0xC0C0C0, QStringLiteral("ServCorFondo"));
    tabs.check(strip, QStringLiteral("haiFondoTab"), QStringLiteral("Fondo"), true);
    // Colours the strip behind the tabs, and is written to the stylesheet only while haiFondoTab
    // is checked.
    tabs.colour(strip, QStringLiteral("PesFondo"), shell::RgbToColor(213, 210, 0), QStringLiteral("ServCorFondo"));
    strip->addStretch(1);
    TextLookRows(tabs, "MuroTitulo", QStringLiteral("T\u00edtulo"),
             {"fonteItems2", "SpeedButton37", "tamaItems2", 16, "colorItems2", "NegritaItem2",
              false, nullptr, false, "haiSombraItems2", false});
    auto *bold = tabs.line();
    // Colours bold text inside a note of the tabbed view. The similar name palBColor1 above
    // belongs to the captions of the tabs themselves.
    tabs.colour(bold, QStringLiteral("palBColor"), 0, QStringLiteral("ServCorTexto"));
    tabs.check(bold, QStringLiteral("HaiSombraTab"), QStringLiteral("Sombra"), false);
    bold->addStretch(1);
    TextLookRows(tabs, "MuroPe", QStringLiteral("Pe"),
             {"fonteAutor2", "SpeedButton39", "tamaAutor2", 10, "colorAutor2", nullptr, false,
              "ItalicaPe2", true});
    auto *tabFooter = tabs.line();
    tabs.check(tabFooter, QStringLiteral("Fecha1"), QStringLiteral("Fecha"), true);
    tabs.check(tabFooter, QStringLiteral("_02PanelAutor"), QStringLiteral("Autor"), true);
    tabFooter->addStretch(1);
    // The view starts at item 0, the free notes, so the tab settings start hidden; RGTiposClick
    // brings them back.
    tabs.group()->hide();

    // Labels of the tab that carry no setting.
    auto *pick = form.add<QLabel>(QStringLiteral("LabelGeo1"), Kind::Label, columns.content);
    pick->hide();
    form.add<QLabel>(QStringLiteral("Label3"), Kind::Label, columns.content)->hide();
}

// Fills the dialogs tab with the texts and look of the new-note form, followed by the rows of the
// delete dialog.
void buildDialogs(formkit::Form &form, const PageColumns &columns)
{
    EditorRows entry(form, columns.left, QStringLiteral("GroupBox2"), QStringLiteral("Formulario"),
                     QStringLiteral("TlFormulario"));
    const auto text = [&entry](const char *captionKey, const char *name, const char *value,
                               int maxLength) {
        return entry.edit(entry.line(latin(captionKey), QString()), latin(name), latin(value),
                          maxLength);
    };
    StartInInterfaceLanguage(text("Cabeceira", "TitEdit", "Add", 100),
                             QStringLiteral("DeskEngadir"));
    text("Enunciado", "IntroEdit", "", 0);
    server::wall::EntryTitleRows(entry, {"MuroTitulo", "MuroCampoTitulo", "Title"});
    // One colour the author of a note may choose: its label, a check that offers the choice, and
    // the colour itself. The check has no caption yet; CreateEditor gives it one through its key.
    const auto colourLine = [&entry](const char *edit, const char *key, const char *value,
                                     const char *box, const char *colour, int colourValue) {
        auto *line = entry.line(QStringLiteral("Cor"), QStringLiteral("Cor"));
        entry.pageText(line, latin(edit), latin(key), latin(value), 100);
        entry.check(line, latin(box), QString(), true);
        entry.colour(line, latin(colour), colourValue, QStringLiteral("ServCorFondo"));
    };
    // Yellow for the background and black for the border. Both also go into the page's .note rule
    // and into the server script, so they matter even when the choice is not offered.
    colourLine("BackEdit", "ServCorFondo", "Background color", "CheckBack", "InputBackColor", shell::RgbToColor(255, 255, 0));
    colourLine("BorderEdit", "MensaxeBorde", "Border color", "CheckBorder", "InputBorderColor", 0);
    text("MuroAviso", "erroText", "The field must have a value", 100);
    server::wall::EntryLookRows(entry);
    server::wall::DeleteDialogRows(form, columns.left);
    auto *message = form.add<QLabel>(QStringLiteral("_01Mensaxe"), Kind::Label, columns.content);
    message->hide();
}

} // namespace

// The options are built on the first call and kept until the program ends, so callers may hold the
// reference. Creating, saving and publishing all read this one object, which keeps their media key
// and picture fields the same.
const server::wall::WallShellOptions &StickyShell()
{
    static const server::wall::WallShellOptions options = [] {
        server::wall::WallShellOptions o;
        o.code = "STICKY";
        o.headerLabel = "_01notas";
        o.headerKey = "notas";
        o.mediaKey = "imaSticky";
        o.pictures = {QStringLiteral("EditFondoNote"), QStringLiteral("FondoModal")};
        return o;
    }();
    return options;
}

// The order matters: the fields must exist before their captions and texts can be set by name, and
// FormShow comes last because it works on the finished form.
formkit::Form *CreateEditor()
{
    server::wall::WallTabs tabs;
    auto form = server::wall::CreateWallForm(StickyShell(), tabs);
    buildWall(*form, tabs.contour);
    buildDialogs(*form, tabs.dialogs);
    server::wall::SetCaptionKeys(*form, {{"Scroll", "MuroDesprazar"},
                                         {"HaiSombraNote", "MuroSombra"},
                                         {"HaiSombraTab", "MuroSombra"},
                                         {"TitSombra2", "MuroSombra"},
                                         {"barraSepa", "MuroLina"},
                                         {"haiFondoTab", "Fondo"},
                                         {"Fecha", "MuroData"},
                                         {"Fecha1", "MuroData"},
                                         {"_01PanelAutor", "PanelAutor"},
                                         {"_02PanelAutor", "PanelAutor"},
                                         {"CheckBack", "MuroOfrecer"},
                                         {"CheckBorder", "MuroOfrecer"}});
    server::wall::FinishWallForm(*form, StickyShell(), tabs);
    // These texts are set by key after the form is finished, replacing the starting values given
    // when the fields were built; IntroEdit, for one, was built empty.
    for (const auto &[field, key] :
         {std::pair{"erroText", "MuroAvisoTitulo"}, std::pair{"DescriEdit", "SCORMDescri"},
          std::pair{"IntroEdit", "EscribaDatos"}, std::pair{"BorraCabe", "Borrar"},
          std::pair{"BorraTxt", "MBorraT"}})
        server::wall::SetKeyedText(*form, field, key);
    FormShow(*form);
    // Ownership passes to the caller, who must delete the form.
    return form.release();
}

void FormShow(formkit::Form &form)
{
    server::wall::ShowWallForm(form);
    if (auto *view = form.find<formkit::RadioGroup>(QStringLiteral("RGTipos"))) {
        const QString caption = shell::RemoveAmpersands(shell::UiText(QStringLiteral("Aspecto")));
        // A missing translation leaves the title as it was instead of blanking it.
        if (!caption.isEmpty())
            view->setTitle(caption);
    }
    // The item texts follow the language; the chosen items stay.
    const auto items = [&form](const char *group, std::initializer_list<const char *> keys) {
        auto *options = form.find<formkit::RadioGroup>(latin(group));
        int index = 0;
        for (const char *key : keys) {
            const QString caption = shell::RemoveAmpersands(shell::UiText(latin(key)));
            if (options && !caption.isEmpty())
                options->setItemCaption(index, caption);
            // The index advances even when a caption is empty, so one missing text does not shift
            // the rest: without "MuroData", "PanelAutor" still lands on item 2.
            ++index;
        }
    };
    items("RGTipos", {"MuroNotas", "MuroPestanas"});
    // The keys must follow the item order set in buildWall, since captions are assigned by
    // position.
    items("OrdenSticky", {"MuroTitulo", "MuroData", "PanelAutor"});
    // The tab's heading repeats its caption, so it stays out of view.
    if (auto *label = form.find<QLabel>(QStringLiteral("Label3")))
        label->setText(
            shell::RemoveAmpersands(shell::UiText(QStringLiteral("Contorno"))).mid(3, 400));
    // The chosen view may have been set without a click, so the visible group is worked out again
    // from the current item.
    RGTiposClick(form);
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    server::wall::SaveWallProject(form, saveAs, StickyShell());
}

// Reads the view from the form instead of taking it as an argument, so a click and FormShow share
// one path. Without the radio group it falls back to the notes; an index other than 0 shows the
// tab settings.
void RGTiposClick(formkit::Form &form)
{
    auto *view = form.find<formkit::RadioGroup>(QStringLiteral("RGTipos"));
    const bool notes = !view || view->itemIndex() == 0;
    if (auto *group = form.find<QWidget>(QStringLiteral("GSticky")))
        group->setVisible(notes);
    if (auto *group = form.find<QWidget>(QStringLiteral("GTabs")))
        group->setVisible(!notes);
}

} // namespace server::sticky
