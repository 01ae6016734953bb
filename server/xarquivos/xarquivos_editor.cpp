/*
 * Builds the editor form of the XARQUIVOS activity, where an author sets up a page on which files
 * are uploaded, sorted into folders and downloaded, and saves that form as a project. CreateEditor
 * makes the form and its shared controls, adds two tabs and has buildContent and buildLabels fill
 * them, group by group, through EditorRows. The handlers hold no pointers to widgets: the
 * component names are the link, and MostraCabeceiraClick, ToggleExtensionGroup and ShowForm look
 * their widgets up again by name, so a name changed in a builder has to change there too. Keys
 * passed beside the names pick the interface-language texts.
 */
#include "xarquivos_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <string_view>

namespace server::xarquivos {

namespace {

using formkit::Kind;

using server::fields::latin;

// Fetches the interface text of a key without its ampersands, because the result goes into tab
// captions and into the page's own texts, where a menu-style accelerator mark has no place.
QString uiText(const char *key)
{
    return shell::RemoveAmpersands(shell::UiText(latin(key)));
}


// The extension groups: the button that switches them and their boxes, the first one deciding.
struct ExtensionGroup
{
    // Serves both as the component name of the button and as the value by which
    // ToggleExtensionGroup recognises the group, so it must be unique within the table.
    const char *button;
    const char *captionKey;
    // Must not be empty, since ToggleExtensionGroup reads the first entry without a check. The
    // array behind an initializer_list lives only as long as the object it initialises, so these
    // rows belong in a table of static duration and not in one built inside a function.
    std::initializer_list<const char *> boxes;
};
// The order of the rows is the order of the lines in the files group. A box's string is used
// twice, as its component name and as its text key, so its spelling, including the upper or lower
// case of the first letter, has to agree with the language texts as well as with the lookups by
// name.
const ExtensionGroup Groups[] = {
    {"Image3", "Imaxes", {"checkJPG", "checkGIF", "checkPNG", "checkBMP", "checkSVG"}},
    {"Image18", "Video", {"checkMP4", "checkOGV", "checkWebm"}},
    {"Image19", "Sons", {"checkMP3", "checkOGA"}},
    {"Image7", "XaDocumentos", {"CheckODT", "CheckODS", "CheckODP", "CheckSXW", "CheckSXC", "CheckSXI"}},
    {"Image21", "XaComprimidos", {"checkZIP", "checkRAR", "checkTAR", "check7Z", "checkGZIP", "checkBZ2"}},
};

// An edit of a text line: its line's caption says what it is, as its tool tip too.
QLineEdit *textField(EditorRows &rows, QHBoxLayout *line, const char *name, const QString &value,
                     const char *hintKey, int maxLength = 0)
{
    // The hint key only explains the field; it doesn't supply the text in it. A caller that wants
    // a start text in the interface language asks for that separately, as textLine does.
    auto *edit = rows.edit(line, latin(name), value, maxLength);
    shell::SetHintKey(edit, latin(hintKey));
    return edit;
}

// A line of text fields captioned by key; each field starts with its design text or the
// interface text of its key.
struct Text
{
    const char *name;
    // Design text in UTF-8, put into the field when it is made, before the key has a say.
    const char *value;
    // Null leaves the field with its design text.
    const char *key = nullptr;
};
// The caption key does double duty: it labels the line and is the hint key of its fields, so
// neighbours on one line share a hint. The length limit is shared as well; the three folder tabs,
// for example, get 15 characters apiece.
void textLine(EditorRows &rows, const char *captionKey, std::initializer_list<Text> fields,
              int maxLength = 0)
{
    auto *line = rows.line(latin(captionKey), QString());
    for (const Text &field : fields) {
        QLineEdit *edit = textField(rows, line, field.name, QString::fromUtf8(field.value),
                                    captionKey, maxLength);
        if (field.key)
            StartInInterfaceLanguage(edit, latin(field.key));
    }
}

// The box is made with an empty caption and gets its text through the key. Name and key are
// separate because they may differ: CheckBox1, for instance, shows the text of ACFontBold.
QCheckBox *keyedCheck(EditorRows &rows, QHBoxLayout *line, const char *name, const char *key,
                      bool on)
{
    auto *box = rows.check(line, latin(name), QString(), on);
    shell::SetTextKey(box, latin(key));
    return box;
}

// Sets out a background picture with its position, repeat and colour. The component names come
// from the caller so that another background could use the same line; the starting choices
// (centred, repeated, white) are fixed here.
QHBoxLayout *pictureLine(EditorRows &rows, const char *name, const char *choose, const char *clear,
                         const char *position, const char *repeat, const char *colour)
{
    auto *line = rows.line(QStringLiteral("Fondo"), QStringLiteral("Fondo"));
    rows.picture(line, latin(name), latin(choose), latin(clear), QStringLiteral("ServImaxeFondo"));
    rows.list(line, latin(position), server::BackgroundPositions(), QStringLiteral("center"),
              QStringLiteral("ServPosicionFondo"));
    rows.list(line, latin(repeat), server::BackgroundRepeats(), QStringLiteral("repeat"),
              QStringLiteral("ServRepeticionFondo"));
    rows.colour(line, latin(colour), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    return line;
}

formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name,
                          const QString &caption)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    // Without a caption the tab shows its component name, so a text missing from the language
    // files still leaves a tab that can be told apart.
    tab->attach(tabs, caption.isEmpty() ? latin(name) : caption);
    return tab;
}

// The line with mostraCabeceira has to stay the first in this group: MostraCabeceiraClick hides
// the rows from index 1 on, and a line put above the box would make the box hide itself.
void buildHeader(formkit::Form &form, QBoxLayout *column)
{
    EditorRows header(form, column, QStringLiteral("GrupoCabeceira"), QStringLiteral("Cabeceira"),
                      QStringLiteral("Cabeceira"));
    auto *shown = header.line();
    auto *show = keyedCheck(header, shown, "mostraCabeceira", "mostraCabeceira", true);
    shown->addStretch(1);
    // The signal is clicked, which Qt sends for the user's action but not for setChecked. Code
    // that sets the box must therefore call MostraCabeceiraClick itself, as ShowForm does. The
    // form is also the context object, so the connection ends with it and the captured reference
    // can't outlive it.
    QObject::connect(show, &QCheckBox::clicked, &form,
                     [&form] { formkit::guarded([&] { MostraCabeceiraClick(form); }); });
    auto *text = header.line(QStringLiteral("Texto"), QStringLiteral("Texto"));
    textField(header, text, "Tit", QString(), "Cabeceira", 100);
    header.number(text, QStringLiteral("titTama"), 4, 64, 16, QStringLiteral("ServTama"));
    header.colour(text, QStringLiteral("TitColor"), 0, QStringLiteral("ServCorTexto"));
    auto *style = header.line();
    keyedCheck(header, style, "TitSombra", "TitSombra", true);
    keyedCheck(header, style, "CheckBox1", "ACFontBold", true);
    style->addStretch(1);
}

// These settings style the page's dialog boxes: the title's font and colours, the two colours
// behind the title, the body's text, the background and the layer. The texts shown in the dialogs
// are edited elsewhere, in buildLabels.
void buildDialogBox(formkit::Form &form, QBoxLayout *column)
{
    EditorRows dialog(form, column, QStringLiteral("GroupBox8"), QStringLiteral("Diálogo"),
                      QStringLiteral("XaDialogo"));
    dialog.font(dialog.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")),
                QStringLiteral("modalFont"), QStringLiteral("SpeedButton24"));
    auto *title = dialog.line(QStringLiteral("XaTituloDialogo"), QString());
    dialog.number(title, QStringLiteral("modalFontSize"), 4, 18, 12, QStringLiteral("ServTama"));
    dialog.colour(title, QStringLiteral("modalFontColor"), 0, QStringLiteral("ServCorTexto"));
    keyedCheck(dialog, title, "modalSombra", "TitSombra", true);
    title->addStretch(1);
    auto *gradient = dialog.line(QStringLiteral("XaFondoTitulo"), QString());
    dialog.colour(gradient, QStringLiteral("modalBack1"), 0xFFFFFF, QStringLiteral("XaFondoTitulo"));
    // The second colour of the title's background; with the white before it, the pair starts as
    // white and a mid grey.
    dialog.colour(gradient, QStringLiteral("modalBack2"), shell::RgbToColor(0xae, 0xae, 0xae),
                  QStringLiteral("XaFondoTitulo"));
    gradient->addStretch(1);
    auto *body = dialog.line(QStringLiteral("XaCorpoDialogo"), QString());
    dialog.number(body, QStringLiteral("PesTama2"), 4, 48, 14, QStringLiteral("ServTama"));
    dialog.colour(body, QStringLiteral("PesFontCor2"), 0, QStringLiteral("ServCorTexto"));
    body->addStretch(1);
    pictureLine(dialog, "FondoModal", "SpeedButton7", "SpeedButton8", "backPositionPaxina1",
                "backRepeatPaxina1", "colorPax1");
    auto *layer = dialog.line(QStringLiteral("TestOpacidade"), QString());
    // The scale has whole steps from 0 to 10 and starts at 7, so it isn't a percentage.
    dialog.number(layer, QStringLiteral("Transparencia"), 0, 10, 7, QStringLiteral("TestOpacidade"));
    layer->addStretch(1);
}

// The projects the published site is built on, with the sites their credit
// labels open.
struct Credit
{
    // Component name of the label, not its visible text, which comes from the key.
    const char *label;
    const char *key;
    const char *site;
};
// A further credit needs just a row here, because buildCredits makes one line per row, in this
// order.
const Credit Credits[] = {
    {"LabelSubida", "XaCreditoSubida", "https://github.com/hayageek/jquery-upload-file"},
    {"LabelFormulario", "XaCreditoFormulario", "https://github.com/jquery-form/form"},
    {"LabelArbore", "XaCreditoArbore", "https://github.com/jqueryfiletree/jqueryfiletree"},
    {"LabelVisor", "XaCreditoVisor", "https://viewerjs.org/"},
};

// Makes the label directly with Qt instead of through the form, so the object name is set by hand.
// The parent owns the label; the caller still has to put it into a layout.
QLabel *linkLabel(QWidget *parent, const char *name, const char *key, const char *site)
{
    auto *label = new QLabel(parent);
    label->setObjectName(latin(name));
    shell::SetLinkKey(label, latin(key), latin(site));
    return label;
}

void buildCredits(formkit::Form &form, QBoxLayout *column)
{
    EditorRows credits(form, column, QStringLiteral("GroupBox3"), QStringLiteral("Créditos"),
                       QStringLiteral("XaCreditos"));
    for (const Credit &credit : Credits) {
        auto *line = credits.line();
        // The parent is the group box itself, the widget that holds the line, so the label is
        // deleted together with the group.
        line->addWidget(linkLabel(credits.group(), credit.label, credit.key, credit.site));
        line->addStretch(1);
    }
}

// Lays out what may be uploaded: a line per extension group with its button as the caption, then
// the boxes outside the groups, the free list of further extensions, the size limit and the two
// refusal messages.
void buildFiles(formkit::Form &form, QBoxLayout *column)
{
    EditorRows files(form, column, QStringLiteral("GroupBox10"), QStringLiteral("Archivo"),
                     QStringLiteral("XaArquivosPermitidos"));
    for (const ExtensionGroup &group : Groups) {
        // The button comes before its line because files.line takes the finished widget as the
        // line's caption.
        auto *button = form.add<formkit::SpeedButton>(latin(group.button), Kind::SpeedButton,
                                                      files.group());
        shell::SetTextKey(button, latin(group.captionKey));
        auto *line = files.line(button);
        for (const char *box : group.boxes)
            keyedCheck(files, line, box, box, true);
        // The string_view makes this a comparison of characters; comparing the two const char
        // pointers would only test whether they share an address. Only the documents line gets the
        // extra help link.
        if (std::string_view(group.button) == "Image7")
            line->addWidget(linkLabel(files.group(), "LabelAxudaVisor", "XaVisorAxuda",
                                      "https://viewerjs.org/"));
        line->addStretch(1);
        // The handler runs long after this loop has ended, so it keeps its own copy of the name
        // instead of a reference to a local variable.
        const QString name = latin(group.button);
        QObject::connect(button, &QToolButton::clicked, &form, [&form, name] {
            formkit::guarded([&] { ToggleExtensionGroup(form, name); });
        });
    }
    auto *texts = files.line(QStringLiteral("Texto"), QStringLiteral("Texto"));
    // checkTXT and checkPDF are in no row of Groups, so no group button changes them; they are
    // ticked one by one.
    keyedCheck(files, texts, "checkTXT", "checkTXT", true);
    keyedCheck(files, texts, "checkPDF", "checkPDF", true);
    texts->addStretch(1);
    auto *more = files.line(QStringLiteral("XaOutrasExtensions"), QString());
    textField(files, more, "Edit6", QString(), "XaOutrasExtensions");
    auto *size = files.line(QStringLiteral("XaTamaMaximo"), QString());
    // Accepts 1 to 2000 and starts at 20; zero can't be entered, so it is not available as a sign
    // for "no limit".
    files.number(size, QStringLiteral("UpDown5"), 1, 2000, 20, QStringLiteral("XaTamaMaximo"));
    size->addStretch(1);
    textLine(files, "XaAvisosSubida",
             {{"Edit13", "File too large", "XaArquivoGrande"},
              {"Edit17", "File type not allowed", "ServTipoNonPermitido"}});
}

// Sets up the folder tabs: their three names, a quota for each, the message for a full folder, and
// the font, colours and border lines.
void buildFolders(formkit::Form &form, QBoxLayout *column)
{
    EditorRows folders(form, column, QStringLiteral("GroupBox15"), QStringLiteral("Carpetas"),
                       QStringLiteral("XaCarpetas"));
    textLine(folders, "XaPestanas",
             {{"Edit9", "Shared", "Compartida"},
              {"Edit10", "Personal", "XaPersoal"},
              {"Edit11", "Students", "XaAlumnado"}},
             15);
    auto *quotas = folders.line(QStringLiteral("XaCotas"), QString());
    // Three quotas on one line, starting at 500, 300 and 300. The step of 5 affects only the
    // arrows, which take 500 to 505; a typed value such as 502 is still accepted within 1 to 9000.
    for (const auto &[name, value] :
         {std::pair{"UpDown1", 500}, std::pair{"UpDown2", 300}, std::pair{"UpDown4", 300}})
        folders.number(quotas, latin(name), 1, 9000, value, QStringLiteral("XaCotas"))
            ->setSingleStep(5);
    quotas->addStretch(1);
    textLine(folders, "XaAvisoCota", {{"Edit12", "Folder size exceeded", "XaCotaSuperada"}});
    folders.font(folders.line(QStringLiteral("Fonte"), QStringLiteral("Fonte")),
                 QStringLiteral("PesFont"), QStringLiteral("SpeedButton23"));
    auto *look = folders.line(QStringLiteral("XaCoresPestanas"), QString());
    folders.number(look, QStringLiteral("PesTama"), 4, 2000, 14, QStringLiteral("ServTama"));
    folders.colour(look, QStringLiteral("PesFontCor"), 0, QStringLiteral("ServCorTexto"));
    folders.colour(look, QStringLiteral("PesCor1"), 0xFFFFFF, QStringLiteral("XaCoresPestanas"));
    folders.colour(look, QStringLiteral("PesCor2"), shell::RgbToColor(0xc0, 0xc0, 0xc0),
                   QStringLiteral("XaCoresPestanas"));
    // Red, green and blue are passed separately because this value depends on their order. Plain
    // 0xFFFFFF and 0 read the same either way, which is why white and black appear as literals.
    folders.colour(look, QStringLiteral("PesFondo"), shell::RgbToColor(0xd5, 0xd2, 0x00),
                   QStringLiteral("ServCorFondo"));
    look->addStretch(1);
    auto *lines = folders.line(QStringLiteral("XaLinas"), QString());
    // The range begins at 0, so the line can be given no thickness at all.
    folders.number(lines, QStringLiteral("anchoLinea"), 0, 30, 1, QStringLiteral("ServGrosor"));
    folders.list(lines, QStringLiteral("borderSele"), server::BorderStyles(), QStringLiteral("dashed"),
                 QStringLiteral("ServEstiloLina"));
    folders.colour(lines, QStringLiteral("colorBorde"), shell::RgbToColor(0xff, 0x80, 0x00),
                   QStringLiteral("ServCorLina"));
    lines->addStretch(1);
}

// Fills the first tab in two scrolled columns: frame, header and dialog box on the left, files,
// folders and credits on the right. The calls within a column set the order of its groups from top
// to bottom.
void buildContent(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    auto *frameHolder = new QWidget(columns.content);
    columns.left->addWidget(frameHolder);
    FrameOptions options;
    // The frame's own heading is switched off; the title fields of this editor are those of
    // GrupoCabeceira.
    options.heading = false;
    options.pageColour = QStringLiteral("colorPax");
    BuildFrameControls(form, frameHolder, options);
    buildHeader(form, columns.left);
    buildDialogBox(form, columns.left);
    buildFiles(form, columns.right);
    buildFolders(form, columns.right);
    buildCredits(form, columns.right);
    // The publishing group is moved to the top of the left column, although the other groups are
    // already in it. When there is none to take, the column simply starts with the frame controls.
    if (auto *publish = TakePublishGroup(form))
        PutFirst(columns.left, publish);
    // The stretches come last so that spare height gathers below the groups; added earlier, one
    // would push the groups after it to the bottom.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// Pairs a box that offers a button on the page with the field for that button's title. One key
// supplies the box's caption, the field's start text and its hint, so the three agree in the
// interface language.
void buttonLine(EditorRows &rows, const char *box, const char *boxKey, const char *edit,
                const QString &value)
{
    // No line is given here because the box becomes the caption of the line made just below.
    auto *check = rows.check(nullptr, latin(box), QString(), true);
    shell::SetTextKey(check, latin(boxKey));
    auto *line = rows.line(check);
    // The button's title on the page starts as the text of what its box shows.
    auto *field = rows.pageText(line, latin(edit), latin(boxKey), value, 100);
    shell::SetHintKey(field, latin(boxKey));
}

// Fills the second tab with the words the published page shows. The English strings are design
// texts; the keys beside them let the fields start in the interface language. Several fields may
// share a key, as Edit4 and Edit19 do, yet they remain separate components that the author can
// word differently.
void buildLabels(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    EditorRows buttons(form, columns.left, QStringLiteral("GroupBox6"), QStringLiteral("Botóns"),
                       QStringLiteral("TlBotons"));
    buttonLine(buttons, "CheckDescargar", "CheckDescargar", "labelDownload",
               QStringLiteral("Download"));
    // Here the design text is itself taken from the interface language, whereas the other buttons
    // have a fixed English one.
    buttonLine(buttons, "CheckInfo", "Informacion", "editInfo", uiText("Informacion"));
    buttonLine(buttons, "CheckInfo1", "chkPantaComple", "editInfo1", QStringLiteral("Fullscreen"));
    buttonLine(buttons, "rotar", "rotar", "editInfo2", QStringLiteral("Rotate"));
    buttonLine(buttons, "ChecRename", "ChecRename", "editRename", QStringLiteral("Change name"));
    textLine(buttons, "XaDialogoNome",
             {{"newName", "New name", "XaNomeNovo"},
              {"newNameM", "You must write a name", "XaEscribeNome"}},
             100);
    textLine(buttons, "XaTitulosBotons",
             {{"recargarText", "Reload", "MuroRecargar"},
              {"borrarText", "Delete", "MBorraT"},
              {"textLogout", "Log out", "UsuPecharSesion"}},
             100);
    textLine(buttons, "ComenEtAceptar", {{"e_aceptar", "OK", "PalabraAceptar"}}, 100);
    textLine(buttons, "ComenEtCancelar", {{"e_cancelar", "Cancel", "PalabraCancelar"}}, 100);
    textLine(
        buttons, "XaMenu",
        {{"t_copy", "copy", "CkCopy"}, {"t_cut", "cut", "CkCut"}, {"t_paste", "paste", "CkPaste"}},
        100);

    EditorRows upload(form, columns.left, QStringLiteral("GroupBox12"), QStringLiteral("Subida"),
                      QStringLiteral("XaSubida"));
    textLine(upload, "XaTextosSubida",
             {{"Edit4", "Upload", "XaSubir"},
              {"Edit19", "Upload", "XaSubir"},
              {"Edit29", "Save files", "XaGardarArquivos"}});
    textLine(upload, "XaZonaSoltar", {{"Edit31", "Drop files to upload", "XaSoltarArquivos"}});
    textLine(upload, "XaCamposSubida",
             {{"Archivo", "File", "Archivo"}, {"Edit34", "Comment", "Comentario"}});
    auto *count = upload.line(QStringLiteral("XaMaxArquivos"), QString());
    upload.number(count, QStringLiteral("nMaxFiles"), 1, 10, 4, QStringLiteral("XaMaxArquivos"));
    // This field is not made by textLine because it shares its line with a number and a colour. It
    // also uses two keys: XaMaxArquivos for the hint and XaMaximoArquivos for the start text.
    StartInInterfaceLanguage(textField(upload, count, "Edit32",
                                       QStringLiteral("Maximum number of files"), "XaMaxArquivos"),
                             QStringLiteral("XaMaximoArquivos"));
    upload.colour(count, QStringLiteral("upBut"), shell::RgbToColor(0xff, 0x80, 0x00),
                  QStringLiteral("Cor"));

    EditorRows dialogs(form, columns.right, QStringLiteral("GroupBox13"), QStringLiteral("Diálogos"),
                       QStringLiteral("XaDialogos"));
    textLine(dialogs, "TlDialogoBorrar",
             {{"borrarText1", "Delete", "MBorraT"}, {"borrarPregunta", "Delete word?", "MBorraT"}});
    textLine(dialogs, "XaBotonsCarpeta",
             {{"Edit20", "New folder", "PaxNovoCartafol"},
              {"Edit24", "Delete folder", "PaxBorrarCartafol"}});
    textLine(dialogs, "XaNovaCarpeta",
             {{"Edit22", "New folder", "PaxNovoCartafol"},
              {"Edit25", "Enter the folder name", "PaxNomeCartafol"},
              {"Edit26", "Write here", "ServEscribeAqui"}});
    textLine(dialogs, "XaBorraCarpeta", {{"Edit23", "Delete folder", "PaxBorrarCartafol"},
                                               {"Edit27", "Delete folder", "PaxBorrarCartafol"}});
    textLine(dialogs, "XaMover",
             {{"mover_ti", "Move file", "PaxMoverFicheiro"}, {"mover_na", "Do you want to move the file:", "PaxMoverPregunta"}, {"mover_to", "to", "PaxMoverA"}});
    textLine(dialogs, "XaCopiar", {{"mover_na1", "Do you want to copy the file:", "PaxCopiarPregunta"}});
    auto *colours = dialogs.line(QStringLiteral("XaCoresBotons"), QString());
    dialogs.colour(colours, QStringLiteral("cor_gardar"), shell::RgbToColor(0, 0x80, 0),
                   QStringLiteral("XaCoresBotons"));
    dialogs.colour(colours, QStringLiteral("cor_cancelar"), shell::RgbToColor(0xff, 0, 0),
                   QStringLiteral("XaCoresBotons"));
    dialogs.colour(colours, QStringLiteral("cor_cancelar1"), 0xFFFFFF,
                   QStringLiteral("XaCoresBotons"));
    colours->addStretch(1);

    EditorRows recorder(form, columns.right, QStringLiteral("GroupBox14"),
                        QStringLiteral("Gravadora"), QStringLiteral("Gravadora"));
    auto *offered = recorder.line();
    // Starts unticked, unlike the other boxes made by keyedCheck, so the recorder is something the
    // author has to switch on.
    keyedCheck(recorder, offered, "HaiGravadora", "HaiGravadora", false);
    offered->addStretch(1);
    textLine(
        recorder, "XaTextosGravadora",
        {{"txtGravadora", "Recorder", "Gravadora"}, {"txtEscoller", "Select the type of entry", "PaxEscollerGravacion"}});
    textLine(recorder, "XaTiposGravacion",
             {{"txtVideo", "Video", "Video"},
              {"txtAudio", "Audio", "GravaAudio"},
              {"txtScreen", "Screen", "GravaPantalla"}});
    textLine(recorder, "XaOpcionsGravacion",
             {{"txtEscoller1", "Record audio", "PaxGravarSon"}, {"txtEscoller2", "Record Microphone", "PaxGravarMicro"},
              {"txtConect", "Connect", "PaxConectar"}});
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// An empty text changes nothing, so a key without a translation leaves the field's earlier content
// in place instead of blanking it. A name that isn't on the form is passed over quietly.
void setText(formkit::Form &form, const char *name, const QString &text)
{
    if (auto *edit = form.find<QLineEdit>(latin(name)); edit && !text.isEmpty())
        edit->setText(text);
}

} // namespace

// Shows or hides the header's settings to match its box. It only reads the box and sets the rows,
// so it can be called again at any time with the same result; without the group or its form layout
// it does nothing.
void MostraCabeceiraClick(formkit::Form &form)
{
    auto *box = form.find<QCheckBox>(QStringLiteral("mostraCabeceira"));
    auto *group = form.find<QGroupBox>(QStringLiteral("GrupoCabeceira"));
    auto *layout = group ? qobject_cast<QFormLayout *>(group->layout()) : nullptr;
    if (!layout)
        return;
    // A missing box counts as ticked, so the settings stay reachable.
    const bool shown = !box || box->isChecked();
    // Row 0 holds the box and is left out; hiding it would take away the means of bringing the
    // rest back.
    for (int row = 1; row < layout->rowCount(); ++row)
        layout->setRowVisible(row, shown);
}

// Gives all boxes of a group one common state, the opposite of the first box's. With checkMP4
// ticked, Image18 clears checkMP4, checkOGV and checkWebm, even if checkOGV was already clear;
// with checkMP4 clear, it ticks all three. A name that matches no group changes nothing.
void ToggleExtensionGroup(formkit::Form &form, const QString &group)
{
    for (const ExtensionGroup &each : Groups) {
        if (group != latin(each.button))
            continue;
        auto *first = form.find<QCheckBox>(latin(*each.boxes.begin()));
        // Worked out once, before the loop, because the loop changes the first box too. Asking
        // that box again on each turn would give the later boxes the opposite value. If the first
        // box isn't found, the group is ticked.
        const bool tick = !first || !first->isChecked();
        for (const char *name : each.boxes)
            if (auto *box = form.find<QCheckBox>(latin(name)))
                box->setChecked(tick);
    }
}

// Brings the form into its opening state: header rows in step with their box, and the
// ContidoInicial tab in front. The call for the header is needed because a box set by code sends
// no click. Missing tabs are tolerated.
void ShowForm(formkit::Form &form)
{
    MostraCabeceiraClick(form);
    if (auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *content = form.find<QWidget>(QStringLiteral("ContidoInicial")))
            tabs->setCurrentWidget(content);
}

// Returns a finished form that the caller owns. The type XARQUIVOS must be known to
// FindActivityType, since its descriptor is used straight away for the form's name and shared
// controls.
formkit::Form *CreateEditor()
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("XARQUIVOS"));
    // Held by a unique_ptr while it is being built, so an exception in a later step destroys the
    // half-made form.
    auto form = std::make_unique<formkit::Form>(type->formName());
    // Has to run before the tabs are added: PageControl1 is looked up next and used as their
    // parent without a check.
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *content = addTab(*form, tabs, "ContidoInicial", uiText("ContidoInicial"));
    // Joins two texts with a backslash between them. Because of that separator the caption is
    // never empty, so addTab's fallback to the component name can't apply to this tab.
    auto *labels = addTab(*form, tabs, "EtiquetaMensaxe",
                          uiText("Etiqueta") + QStringLiteral(" \\ ") + uiText("Mensaxe"));
    buildContent(*form, content);
    buildLabels(*form, labels);
    AddColourCarriers(*form, content);
    shell::SetUpEditorForm(*form, false);
    TakeViewCommandWithoutServer(*form);
    // A new file exchange starts with these in the interface language; a project keeps its own.
    setText(*form, "Edit9", uiText("Compartida"));
    setText(*form, "e_cancelar", uiText("PalabraCancelar"));
    setText(*form, "editInfo", uiText("Informacion"));
    setText(*form, "borrarPregunta", uiText("MBorraT"));
    // Runs after the tabs and texts are in place, since it finds the box, the header group and the
    // tab by name.
    ShowForm(*form);
    // Gives up ownership without deleting; from here on the caller is responsible for the form.
    return form.release();
}

// Gathers the form's pictures under the key imaXAr and writes them with the form into the archive
// at saveAs. The two lists are filled by the same call and belong together, so don't sort or
// filter one without the other.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    AddPictureMedia(form, QStringLiteral("imaXAr"), sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::xarquivos
