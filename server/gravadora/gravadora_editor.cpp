/*
 * Builds the recorder's editor form on top of the shared wall form, shows it and saves its
 * project. CreateEditor asks the wall shell for a form and its tab columns, lets three local
 * builders add widgets to them, and then attaches caption keys, finishes the form and runs the
 * show steps. Widgets are registered on the form under string names, and the later steps and the
 * page generator find them by those names, so renaming one means changing its readers too.
 * LPublicClick picks the first tab's visible boxes, both on show and on a click, while
 * RecorderShell gives creation, finishing and saving the same options.
 */
#include "gravadora_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/server_frame.h"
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
#include <tuple>

namespace server::gravadora {

namespace {

using formkit::Kind;
using server::wall::TextLookRows;

using server::fields::latin;


// The start state is set through setChecked, which emits toggled but not clicked, so it cannot set
// off a handler that listens for clicks.
QCheckBox *box(formkit::Form &form, QWidget *group, const char *name, const char *design, bool on)
{
    auto *check = form.add<QCheckBox>(latin(name), Kind::CheckBox, group, QString::fromUtf8(design));
    check->setChecked(on);
    return check;
}

// The first tab's additions, in the group of the page's public switch.
void buildFirstTab(formkit::Form &form)
{
    // The switch is looked up rather than created, and its group and form layout are derived from
    // it. If one of the three is missing, the function leaves without adding anything, which is
    // why FormShow and LPublicClick test their lookups for null.
    auto *open = form.find<QCheckBox>(QStringLiteral("LPublic"));
    auto *group = open ? qobject_cast<QGroupBox *>(open->parentWidget()) : nullptr;
    auto *rows = group ? qobject_cast<QFormLayout *>(group->layout()) : nullptr;
    if (!rows)
        return;
    auto *scroll = new QHBoxLayout;
    // The null label leaves the label column empty, so the box sits in the field column. The
    // horizontal layout with its closing stretch keeps the box at the left instead of letting it
    // widen with the row.
    rows->addRow(static_cast<QWidget *>(nullptr), scroll);
    shell::SetTextKey(box(form, group, "Scroll", "Scroll", true), QStringLiteral("MuroDesprazar"));
    scroll->addWidget(form.find<QWidget>(QStringLiteral("Scroll")));
    scroll->addStretch(1);
    auto *visibility = new QHBoxLayout;
    rows->addRow(static_cast<QWidget *>(nullptr), visibility);
    // This box and the teachers' answer box can share one row because LPublicClick never shows
    // both: the answers and the picture appear while the switch is on, this one while it is off.
    auto *own = box(form, group, "Individual", "Public", false);
    shell::SetTextKey(own, QStringLiteral("GravaIndividual"));
    auto *answers = box(form, group, "haiComentarioProfe", "Comentario - Profes", true);
    shell::SetTextKey(answers, QStringLiteral("GravaComentProfe"));
    auto *picture = form.add<formkit::ImageView>(QStringLiteral("Image38"), Kind::Image, group);
    visibility->addWidget(own);
    visibility->addWidget(answers);
    visibility->addWidget(picture);
    visibility->addStretch(1);
    auto *teachers = new QHBoxLayout;
    rows->addRow(shell::KeyedLabel(QStringLiteral("GravaProfesorado"), QString(), group), teachers);
    auto *teacher = form.add<QLineEdit>(QStringLiteral("txtProfesorado"), Kind::Edit, group,
                                        QStringLiteral("User"));
    StartInInterfaceLanguage(teacher, QStringLiteral("Usuario"));
    teachers->addWidget(teacher);
    // Only user clicks arrive here, so code that sets the boxes has to call LPublicClick itself,
    // as FormShow does. The form is the context object of the connection, which therefore ends
    // with the form whose reference the lambda captures.
    for (QCheckBox *switcher : {open, own})
        QObject::connect(switcher, &QCheckBox::clicked, &form,
                         [&form] { formkit::guarded([&form] { LPublicClick(form); }); });
}

// Puts the limits and the look of the tiles in the left column and the recorder dialog's texts in
// the right one. The page generator reads these fields by name: grosorItems at its start value 2,
// for instance, becomes a 2px border in the .pic rule.
void buildContour(formkit::Form &form, const PageColumns &columns)
{
    EditorRows limits(form, columns.left, QStringLiteral("GroupBox6"), QStringLiteral("L\u00edmites"),
                      QStringLiteral("MuroLimites"));
    // The recorder's own words: the photo wall's "notes" and "photo" are not what it keeps.
    auto *inner = form.add<QGroupBox>(QStringLiteral("_02Maximo"), Kind::GroupBox, limits.group());
    shell::SetTextKey(inner, QStringLiteral("GravaMaximos"));
    // The inner group is already a child of the outer one; this step only gives it a place in the
    // layout, and is skipped if that layout is not a form layout.
    if (auto *rows = qobject_cast<QFormLayout *>(limits.group()->layout()))
        rows->addRow(inner);
    auto *innerLayout = new QFormLayout(inner);
    // Each tuple holds the caption key, the field name and the start value. The field names do not
    // tell the use: MaxUsuario is published as userMax and MaxPalabras as itemMax.
    for (const auto &[captionKey, spin, value] :
         {std::tuple{"MuroMaxUsuario", "MaxUsuario", 10},
          std::tuple{"GravaMaxPaxina", "MaxPalabras", 100}}) {
        auto *count = form.add<QSpinBox>(latin(spin), Kind::SpinEdit, inner);
        // The range has to come before the value, because QSpinBox clamps to its current range, 0
        // to 99 by default. Set the other way round, the 100 of MaxPalabras would be stored as 99.
        count->setRange(1, 1000);
        count->setValue(value);
        innerLayout->addRow(shell::KeyedLabel(latin(captionKey), QString(), inner), count);
    }

    EditorRows tiles(form, columns.left, QStringLiteral("GroupBox3"), QStringLiteral("Traballos"),
                     QStringLiteral("GravaTraballos"));
    auto *frame = tiles.line(QStringLiteral("FotoBorde"), QStringLiteral("Borde"));
    tiles.number(frame, QStringLiteral("grosorItems"), 0, 30, 2, QStringLiteral("ServGrosor"));
    tiles.list(frame, QStringLiteral("borderItems"), server::BorderStyles(), QStringLiteral("solid"),
               QStringLiteral("ServEstiloLina"));
    tiles.colour(frame, QStringLiteral("colorItems"), 0, QStringLiteral("ServCorLina"));
    tiles.number(frame, QStringLiteral("radiusItems"), 1, 500, 4, QStringLiteral("MuroRaio"));
    tiles.check(frame, QStringLiteral("TitSombra3"), QStringLiteral("Sombra"), true);
    auto *curved = tiles.button(frame, QStringLiteral("esquinaCurva1"), QStringLiteral("("),
                                QStringLiteral("MuroRaio"));
    curved->setFlat(false);
    // Passes the click on to esquinaCurva, so both buttons do the same thing. The target is looked
    // up at click time, and a form without it simply ignores the click.
    QObject::connect(curved, &QToolButton::clicked, &form, [&form] {
        formkit::guarded([&form] {
            if (auto *bar = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva")))
                bar->click();
        });
    });
    frame->addStretch(1);
    auto *colours = tiles.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    tiles.colour(colours, QStringLiteral("cFondoPrincipal1"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    // The second colour starts hidden because the gradient choice starts at index 0, the plain
    // background, which the visibility rule below pairs with a single colour.
    auto *second = tiles.colour(colours, QStringLiteral("cFondoSecundario1"), shell::RgbToColor(128, 128, 0),
                                QStringLiteral("ServCorFondo"));
    second->hide();
    QList<formkit::SpeedButton *> gradients;
    // The three arrays run in parallel, and their order has meaning: index 0 is the plain choice
    // for the buttons' start state and for the visibility test. The page generator lists the same
    // names in the same order.
    const char *names[] = {"Ima_degradadoNon1", "Ima_degradadoLineal1", "Ima_degradadoRadial1"};
    const char *captions[] = {"N", "L", "R"};
    const char *hints[] = {"TlLiso", "TlLineal", "TlRadial"};
    for (int i = 0; i < 3; ++i)
        gradients.append(tiles.button(colours, latin(names[i]), latin(captions[i]), latin(hints[i])));
    server::wall::ChoiceButtons(form, gradients, 0);
    // The index is captured by value because the lambda runs long after the loop has ended.
    // Clicking the first button hides the second colour, clicking either of the others shows it.
    for (int i = 0; i < 3; ++i)
        QObject::connect(gradients[i], &QToolButton::clicked, second,
                         [second, i] { second->setVisible(i != 0); });
    colours->addStretch(1);
    auto *picture = tiles.line(QStringLiteral("ServImaxe"), QStringLiteral("Imaxe"));
    tiles.picture(picture, QStringLiteral("EditFondoNote1"), QStringLiteral("SpeedButton12"),
                  QStringLiteral("borraFondoCabe3"), QStringLiteral("ServEscolleImaxe"))
        ->setEnabled(false);
    auto *placing = tiles.line();
    tiles.list(placing, QStringLiteral("backPositionCabeNote1"), server::BackgroundPositions(),
               QStringLiteral("center"), QStringLiteral("ServPosicionFondo"));
    tiles.list(placing, QStringLiteral("backRepeatCabeNote1"), server::BackgroundRepeats(),
               QStringLiteral("repeat"), QStringLiteral("ServRepeticionFondo"));
    placing->addStretch(1);
    TextLookRows(tiles, "GravaLenda", QStringLiteral("T\u00edtulo"),
                 {"fonteItems", "SpeedButton31", "tamaCorpo", 16, "letraLetreiro", "NegritaCorpo",
                  false, "ItalicaCorpo", false});
    auto *caption = tiles.line();
    tiles.colour(caption, QStringLiteral("fondoLetreiro"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    // Despite the field's name, a higher value means a more solid caption background: 0 is fully
    // clear, 10 fully opaque, and the start value 2 lets most of the tile show through.
    tiles.number(caption, QStringLiteral("Transparencia"), 0, 10, 2, QStringLiteral("Opacidade"));
    // The closing 3 is the index of AliJusAv in this list, the justified alignment, which is also
    // what the page generator falls back on when no button is set.
    server::wall::AlignmentButtons(tiles, caption,
                                   {QStringLiteral("AliEsquerdaAV"), QStringLiteral("AliDereitaAV"),
                                    QStringLiteral("AliCentroAV"), QStringLiteral("AliJusAv")},
                                   3);
    caption->addStretch(1);
    server::wall::WallFont(tiles, tiles.line(QStringLiteral("GravaTooltip"), QString()), "fonteItems2",
                           "SpeedButton32");
    auto *tips = tiles.line();
    tiles.number(tips, QStringLiteral("tamaCorpo1"), 4, 2000, 14, QStringLiteral("ServTama"));
    // This colour and tooltipletra are used twice on the page: for the tooltips and for the table
    // row under the pointer. Changing either one alters both places.
    tiles.colour(tips, QStringLiteral("tooltipfondo"), 0, QStringLiteral("ServCorFondo"));
    tiles.colour(tips, QStringLiteral("tooltipletra"), 0xFFFFFF, QStringLiteral("ServCorTexto"));
    tips->addStretch(1);
    server::wall::WallFont(tiles, tiles.line(QStringLiteral("GravaNome"), QString()), "FonteItems1",
                           "SpeedButton36");
    auto *name = tiles.line();
    // These three boxes reach the page script as author, date and download, so they switch parts
    // of the page without touching the style sheet.
    tiles.check(name, QStringLiteral("panelautor"), QStringLiteral("Autor"), false);
    tiles.check(name, QStringLiteral("fecha"), QStringLiteral("Fecha"), false);
    tiles.check(name, QStringLiteral("haiBdown"), QStringLiteral("Descarga"), true);
    name->addStretch(1);

    EditorRows dialog(form, columns.right, QStringLiteral("GroupBox7"), QStringLiteral("Gravadora"),
                      QStringLiteral("GravaTextos"));
    auto *choice = dialog.line(QStringLiteral("GravaEscoller"), QString());
    dialog.pageText(choice, QStringLiteral("txtEscoller"), QStringLiteral("PaxEscollerGravacion"),
                    QStringLiteral("Select the type of entry"));
    auto *kinds = dialog.line();
    // The third string of each tuple serves both as the page text's key and as the key of the
    // hint, while the second is the English start text. For audio these are GravaAudio and Audio.
    for (const auto &[name, value, hint] :
         {std::tuple{"txtVideo", "Video", "Video"}, std::tuple{"txtAudio", "Audio", "GravaAudio"},
          std::tuple{"txtScreen", "Screen", "GravaPantalla"}})
        shell::SetHintKey(dialog.pageText(kinds, latin(name), latin(hint), latin(value)),
                          latin(hint));
    auto *connect = dialog.line(QStringLiteral("GravaConectar"), QString());
    dialog.pageText(connect, QStringLiteral("txtConect"), QStringLiteral("PaxConectar"),
                    QStringLiteral("Connect"));
    auto *sound = dialog.line();
    shell::SetHintKey(dialog.pageText(sound, QStringLiteral("txtEscoller1"),
                                      QStringLiteral("PaxGravarSon"), QStringLiteral("Record audio")),
                      QStringLiteral("GravaSon"));
    shell::SetHintKey(dialog.pageText(sound, QStringLiteral("txtEscoller2"),
                                      QStringLiteral("PaxGravarMicro"),
                                      QStringLiteral("Record Microphone")),
                      QStringLiteral("GravaMicro"));
    // An explicit hide keeps a child widget hidden even when its parent is shown later. The label
    // stays registered on the form and can still be found by name.
    form.add<QLabel>(QStringLiteral("_01Gravadora"), Kind::Label, dialog.group())->hide();

    form.add<QLabel>(QStringLiteral("LabelGeo1"), Kind::Label, columns.content)->hide();
    // This label is hidden as well, yet FormShow still looks it up by name and writes a text to
    // it.
    form.add<QLabel>(QStringLiteral("Label3"), Kind::Label, columns.content)->hide();
}

void buildDialogs(formkit::Form &form, const PageColumns &columns)
{
    EditorRows job(form, columns.left, QStringLiteral("GroupBox2"), QStringLiteral("Formulario"),
                   QStringLiteral("TlFormulario"));
    // Both edits start with the same text, Palabra. CreateEditor gives each its own keyed text
    // after the form is finished.
    job.edit(job.line(QStringLiteral("MuroTitulo"), QString()), QStringLiteral("txtPalabra"),
             QStringLiteral("Palabra"));
    job.edit(job.line(QStringLiteral("Comentario"), QString()), QStringLiteral("txtComentario"),
             QStringLiteral("Palabra"));
}

} // namespace

const server::wall::WallShellOptions &RecorderShell()
{
    // The lambda fills the options on the first call only. Later calls return the same object, so
    // callers may keep the reference for the life of the program.
    static const server::wall::WallShellOptions options = [] {
        server::wall::WallShellOptions o;
        o.code = "GRAVADORA";
        o.headerLabel = "Gravadora";
        o.headerKey = "Gravadora";
        o.modalRepeat = "FondoModalRepeat";
        o.modalPosition = "FondoModalPosition";
        o.refresh = false;
        o.mediaKey = "imaGravadora";
        o.dialogBoxColour = false;
        o.secondInputFace = true;
        // The page generator uses the first name for the background picture of the page body and
        // the second for that of the tiles.
        o.pictures = {QStringLiteral("EditFondoNote"), QStringLiteral("EditFondoNote1"),
                      QStringLiteral("FondoModal")};
        return o;
    }();
    return options;
}

// The form is held by a smart pointer while it is built, so an exception on the way destroys it.
// At the end release hands it over, and from then on the caller owns it.
formkit::Form *CreateEditor()
{
    server::wall::WallTabs tabs;
    auto form = server::wall::CreateWallForm(RecorderShell(), tabs);
    buildFirstTab(*form);
    buildContour(*form, tabs.contour);
    buildDialogs(*form, tabs.dialogs);
    // The boxes named here were created with literal captions by the builders above, so this call
    // has to come after them.
    server::wall::SetCaptionKeys(*form, {{"TitSombra3", "MuroSombra"},
                                         {"panelautor", "PanelAutor"},
                                         {"fecha", "MuroData"},
                                         {"haiBdown", "GravaDescarga"}});
    // Runs once the builders have added their widgets. FormShow stays last because it reads the
    // state of those widgets to decide what is visible.
    server::wall::FinishWallForm(*form, RecorderShell(), tabs);
    // The label of a recording's title: "Title" (the word list's "Words" would mislead).
    server::wall::SetKeyedText(*form, "txtPalabra", "PaqueteTitulo");
    server::wall::SetKeyedText(*form, "txtComentario", "Comentario");
    FormShow(*form);
    return form.release();
}

void FormShow(formkit::Form &form)
{
    server::wall::ShowWallForm(form);
    // Ampersands go first so that they do not count among the three characters that mid then
    // drops. At most 400 characters are kept, and a text of three or fewer leaves the label empty.
    if (auto *label = form.find<QLabel>(QStringLiteral("Label3")))
        label->setText(
            shell::RemoveAmpersands(shell::UiText(QStringLiteral("Contorno"))).mid(3, 400));
    // A flat button counts as not chosen, so the second colour shows exactly when the plain
    // background is not the current choice. This covers states that were set without a click,
    // which the click handlers would miss.
    if (auto *second = form.find<QWidget>(QStringLiteral("cFondoSecundario1")))
        if (auto *plain = form.find<formkit::SpeedButton>(QStringLiteral("Ima_degradadoNon1")))
            second->setVisible(plain->isFlat());
    LPublicClick(form);
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    server::wall::SaveWallProject(form, saveAs, RecorderShell());
}

void LPublicClick(formkit::Form &form)
{
    // A form without the switch counts as public, so the teachers' answer box stays visible there.
    auto *open = form.find<QCheckBox>(QStringLiteral("LPublic"));
    const bool visitors = !open || open->isChecked();
    // Boxes are hidden but not unchecked, so a choice survives switching back and forth. A hidden
    // box may therefore still be checked, and whoever reads one has to combine it with LPublic.
    for (const char *name : {"haiComentarioProfe", "Image38"})
        if (auto *widget = form.find<QWidget>(latin(name)))
            widget->setVisible(visitors);
    if (auto *own = form.find<QWidget>(QStringLiteral("Individual")))
        own->setVisible(!visitors);
}

} // namespace server::gravadora
