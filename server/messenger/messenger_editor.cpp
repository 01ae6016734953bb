/*
 * Builds the messenger's editing form and keeps its two avatar previews in step with their path
 * and size fields. The controls are tied together by component name: the builders register them
 * under names, and the later handlers look them up again in the form, so the form itself is the
 * only shared state. CreateEditor lays out the shared controls, the page frame and two tabs in a
 * fixed order, then fills in texts and previews. Picking or clearing an avatar changes the path
 * field first and redraws from it. Saving gathers the media of two keys into one project archive.
 */
#include "messenger_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/project_writer.h"
#include "server/comentarios/comentarios_page.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace server::messenger {

namespace {

using formkit::Kind;

// Component names of one avatar's controls, plus its fallback picture, so that one set of
// functions serves both avatars. The pointers refer to string literals, which live as long as the
// program, so copies of the struct stay valid.
struct AvatarFields
{
    const char *path;
    const char *width;
    const char *height;
    const char *preview;
    const char *fallback;
};
constexpr AvatarFields UserAvatar{"avatarArquivo", "botonSonsAncho", "botonSonsAlto", "imageAvatar",
                                  "avatar.png"};
constexpr AvatarFields GroupAvatar{"avatarGrupoArquivo", "botonSonsAncho1", "botonSonsAlto1",
                                   "imageAvatarGrupo", "gavatar.png"};

using server::fields::latin;

// Redraws a preview from what the path and size fields hold at this moment, so callers have to
// update the path before calling. If a control is missing, nothing is changed.
void showAvatar(formkit::Form &form, const AvatarFields &fields)
{
    auto *preview = form.find<formkit::ImageView>(latin(fields.preview));
    auto *path = form.find<QLineEdit>(latin(fields.path));
    auto *width = form.find<QSpinBox>(latin(fields.width));
    auto *height = form.find<QSpinBox>(latin(fields.height));
    if (!preview || !path || !width || !height)
        return;
    // An empty path stands for no picture of one's own. The fallback is shown and both sizes go
    // back to 40, so a size of 120 x 80 entered earlier is lost.
    if (path->text().isEmpty()) {
        preview->setImage(comentarios::DefaultAvatar(latin(fields.fallback)));
        width->setValue(40);
        height->setValue(40);
        return;
    }
    try {
        // The path field keeps pointing at the picked file; only a scaled file in Temp is loaded
        // into the preview. ScaleImageToTemp returns a name relative to that folder, hence the
        // prefix.
        preview->loadFromFile(
            shell::ProgramFolder + QStringLiteral("Temp/") +
            shell::ScaleImageToTemp(path->text(), width->value(), height->value()));
    } catch (const formkit::Error &) {
        // An image that raises a formkit error only empties the preview; the path and the sizes
        // stay as they were.
        preview->clearImage(); // the generator copies what it finds
    }
}

void pickAvatar(formkit::Form &form, const AvatarFields &fields)
{
    // When the dialog reports no choice, the path, the preview and the project's saved state are
    // left untouched.
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    // The field receives the path of the copy, not of the chosen file, so later steps read the
    // copied picture.
    const QString copy = shell::CopyToPickedMedia(chosen);
    shell::MarkProjectUnsaved();
    // The path has to be set before showAvatar runs, because that function reads the field and
    // would otherwise draw the previous picture.
    if (auto *path = form.find<QLineEdit>(latin(fields.path)))
        path->setText(copy);
    showAvatar(form, fields);
}

formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    tab->attach(tabs, latin(name));
    return tab;
}

// Builds one avatar's group: the path with its two buttons, then the size fields and the preview.
// The controls get their names from the fields argument, which is how showAvatar and pickAvatar
// find them later. The pick function must work on the same set of fields.
void avatarGroup(formkit::Form &form, QBoxLayout *column, const char *group, const char *titleKey,
                 const AvatarFields &fields, const char *choose, const char *clear,
                 void (*pick)(formkit::Form &))
{
    EditorRows rows(form, column, latin(group), QStringLiteral("Avatar"), latin(titleKey));
    auto *line = rows.line(QStringLiteral("ServImaxe"), QStringLiteral("Imaxe"));
    auto *path = rows.edit(line, latin(fields.path));
    // Typing is blocked, so the user changes the path only through the two buttons, and both of
    // them redraw the preview.
    path->setReadOnly(true);
    path->setMinimumWidth(120);
    auto *chooseButton =
        rows.button(line, latin(choose), ChooseCaption, QStringLiteral("ServEscolleImaxe"));
    auto *clearButton =
        rows.button(line, latin(clear), ClearCaption, QStringLiteral("ServQuitaImaxe"));
    auto *box = rows.line(QStringLiteral("MessCaixaAvatar"), QStringLiteral("Tamaño máximo"));
    // The starting value matches the 40 that showAvatar restores. A QSpinBox clamps to its range,
    // so that reset value has to stay between 10 and 2000.
    rows.number(box, latin(fields.width), 10, 2000, 40, QStringLiteral("Ancho"));
    rows.number(box, latin(fields.height), 10, 2000, 40, QStringLiteral("alto"));
    box->addStretch(1);
    auto *preview = form.add<formkit::ImageView>(latin(fields.preview), Kind::Image, rows.group());
    preview->setFixedSize(48, 48);
    box->addWidget(preview);
    // The form is the context object, so the connection ends when the form is destroyed and the
    // captured reference cannot outlive it.
    QObject::connect(chooseButton, &QToolButton::clicked, &form,
                     [&form, pick] { formkit::guarded([&] { pick(form); }); });
    // The fields are captured by value because the argument is a reference. The path is cleared
    // first, which makes showAvatar take its fallback branch.
    QObject::connect(clearButton, &QToolButton::clicked, &form, [&form, path, fields] {
        formkit::guarded([&] {
            path->clear();
            showAvatar(form, fields);
        });
    });
}

// Fills the first tab: the message box hint and both avatar groups on the left, the colours on the
// right. The handler given to each avatar group belongs to the same avatar as its fields.
void buildLook(formkit::Form &form, QWidget *tab)
{
    auto *panel = form.add<QWidget>(QStringLiteral("panel00"), Kind::Panel, tab);
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(panel);
    const PageColumns columns = ScrolledColumns(panel);
    EditorRows input(form, columns.left, QStringLiteral("GrupoPlaceholder"), QString(),
                     QStringLiteral("MessCaixaMensaxe"));
    input.edit(input.line(QStringLiteral("MessMarcador"), QStringLiteral("Texto de axuda")),
               QStringLiteral("placeholder"), QString(), 100);
    avatarGroup(form, columns.left, "GroupBox1", "MessAvatarUsuario", UserAvatar, "Alter1Escolle",
                "PalabraBorrar4", &Alter1EscolleClick);
    avatarGroup(form, columns.left, "GroupBox4", "MessAvatarGrupo", GroupAvatar, "Alter1Escolle1",
                "PalabraBorrar5", &Alter1Escolle1Click);
    EditorRows colours(form, columns.right, QStringLiteral("GrupoCores"), QString(),
                       QStringLiteral("Cor"));
    const int olive = shell::RgbToColor(0x91, 0x96, 0x2F);
    const int light = shell::RgbToColor(0xEE, 0xEE, 0xEE);
    // Each line: a background and its text.
    const struct
    {
        const char *key;
        const char *design;
        const char *background;
        int backgroundValue;
        const char *text;
    } pairs[] = {
        {"MessCorOutros", "Mensaxes dos demais", "corBackPrincipal", olive, "corFontPrincipal"},
        {"MessCorPropias", "Mensaxes propias", "corFondoSent", light, "corFonteSent"},
        {"MessCorPanel", "Panel lateral", "corbacksp1", olive, "corfontsp1"},
        {"MessCorContacto", "Contacto baixo o punteiro", "corbacksp2", light, "corFontsp2"}};
    for (const auto &pair : pairs) {
        auto *line = colours.line(latin(pair.key), QString::fromUtf8(pair.design));
        // The background starts from the table's value and the text from 0. The row for the side
        // panel, for instance, makes corbacksp1 start olive and corfontsp1 start at 0.
        colours.colour(line, latin(pair.background), pair.backgroundValue, QStringLiteral("Fondo"));
        colours.colour(line, latin(pair.text), 0, QStringLiteral("ServCorTexto"));
        line->addStretch(1);
    }
    // The stretch goes in after the groups, so spare height collects below them instead of
    // spreading them apart.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// Takes columns that are already made, because CreateEditor has put the frame holder in the left
// one; the avatar texts therefore land below it.
void buildTools(formkit::Form &form, const PageColumns &columns)
{
    EditorRows settings(form, columns.right, QStringLiteral("GrupoConfiguracion"), QString(),
                        QStringLiteral("MessFormConfig"));
    // What the settings form and the closed notice show pupils and teachers: each starts from
    // a text of the interface language, so that a page published as it stands speaks.
    const struct
    {
        const char *caption;
        const char *design;
        const char *name;
        const char *key;
        const char *fallback;
        int maxLength;
    } settingTexts[] = {
        {"MessLenda", "Título", "ConfiguracionText", "Configurar", "Settings", 100},
        {"MessConfAberto", "Interruptor aberto", "activada1", "MessEstaAberto",
         "The messenger is open", 100},
        {"MessConfPechado", "Interruptor pechado", "activada2", "MessEstaPechado",
         "The messenger is closed", 100},
        {"MessConfEtTit1", "Etiqueta do título", "Tit1", "MessAvisoTit", "Closed notice: heading",
         100},
        {"MessConfEtTit2", "Etiqueta do subtítulo", "Tit2", "MessAvisoSubtit",
         "Closed notice: subheading", 100},
        {"MessConfEtTit3", "Etiqueta do texto", "Tit3", "MessAvisoTexto", "Closed notice: text",
         100},
        {"MessConfEtData", "Etiqueta da data", "tit4", "MessBorrarAnteriores",
         "Delete the messages from before this date", 100},
        {"MessAvisoTit", "Aviso: título", "txt1", "MessEstaPechado", "The messenger is closed",
         100},
        {"MessAvisoSubtit", "Aviso: subtítulo", "txt2", "MessAvisoAbrira",
         "The teacher will open it soon.", 0},
        {"MessAvisoTexto", "Aviso: texto", "txt3", "MessVolveDespois", "Come back later.", 0}};
    // Design captions are decoded as UTF-8 since some hold accented letters, as in Título, while
    // names and keys are plain ASCII. The row for txt2, for example, passes MessAvisoAbrira with
    // its English fallback and a length of 0, where the shorter texts pass 100.
    for (const auto &setting : settingTexts)
        settings.pageText(
            settings.line(latin(setting.caption), QString::fromUtf8(setting.design)),
            latin(setting.name), latin(setting.key), latin(setting.fallback), setting.maxLength);

    EditorRows avatar(form, columns.left, QStringLiteral("GrupoPaxina3"), QStringLiteral("Avatar"),
                      QStringLiteral("MessFormAvatar"));
    avatar.pageText(avatar.line(QStringLiteral("MessLenda"), QStringLiteral("Título")),
                    QStringLiteral("avatar1"), QStringLiteral("ServAvatar"),
                    QStringLiteral("Avatar"));
    avatar.pageText(avatar.line(QStringLiteral("ServEtArquivo"), QStringLiteral("Etiqueta")),
                    QStringLiteral("avatar2"), QStringLiteral("ServImaxe"), QStringLiteral("Picture"));
    avatar.pageText(
        avatar.line(QStringLiteral("ServAvisoSenArquivo"), QStringLiteral("Sen ficheiro")),
        QStringLiteral("avatar3"), QStringLiteral("ServDebesSubirArquivo"),
        QStringLiteral("You must upload a file"));
    avatar.pageText(avatar.line(QStringLiteral("ServAvisoNonJpg"), QStringLiteral("Non é JPEG")),
                    QStringLiteral("avatar4"), QStringLiteral("ServDebeSerJpg"),
                    QStringLiteral("You must upload a jpg file"));

    EditorRows attach(form, columns.right, QStringLiteral("GrupoPaxina4"), QString(),
                      QStringLiteral("MessAdxuntos"));
    // This field and Comentario are made without a starting text; CreateEditor fills both once the
    // form is set up.
    attach.edit(attach.line(QStringLiteral("MessAdxTitulo"), QStringLiteral("Título")),
                QStringLiteral("_01Arquivo"));
    attach.pageText(attach.line(QStringLiteral("ServEtArquivo"), QStringLiteral("Etiqueta")),
                    QStringLiteral("avatar6"), QStringLiteral("Archivo"), QStringLiteral("File"));
    attach.pageText(
        attach.line(QStringLiteral("MessAdxNonPermitido"), QStringLiteral("Tipo non permitido")),
        QStringLiteral("avatar7"), QStringLiteral("ServArquivoNonValido"),
        QStringLiteral("You must upload a correct file"));
    attach.edit(attach.line(QStringLiteral("MessAdxComentario"), QStringLiteral("Comentario")),
                QStringLiteral("Comentario"));
    // The eight types, two to a line, each captioned by its piece of one list text.
    auto *typeGrid = new QGridLayout;
    attach.line(QStringLiteral("MessAdxTipos"), QStringLiteral("Tipos permitidos"))
        ->addLayout(typeGrid, 1);
    const char *captions[] = {"jpg", "png", "mp3", "ogg", "mp4", "ogv", "webm", "pdf"};
    for (int i = 0; i < 8; ++i) {
        // Box names count from 1 while the index counts from 0, so jpg is CheckBox1 and png is
        // CheckBox2, the two names CheckBox1Click looks up. Reordering the captions would break
        // that link.
        auto *box = attach.check(nullptr, QStringLiteral("CheckBox%1").arg(i + 1),
                                 latin(captions[i]).toUpper(), i < 2);
        // The index selects the piece of the list text, so the order of the captions must follow
        // the order in that text.
        shell::SetTextKey(box, QStringLiteral("MessTiposAdx"), i);
        // Filled row by row: index 5, ogv, gives 5 / 2 = 2 and 5 % 2 = 1, the third row's second
        // column.
        typeGrid->addWidget(box, i / 2, i % 2);
        // Qt emits clicked on a user's click but not on setChecked, so code that ticks these boxes
        // itself has to call CheckBox1Click to update the height field.
        if (i < 2)
            QObject::connect(box, &QCheckBox::clicked, &form, [&form] { CheckBox1Click(form); });
    }
    attach
        .number(attach.line(QStringLiteral("MessAltoMax"), QStringLiteral("Altura máxima")),
                QStringLiteral("botonSonsAncho2"), 10, 2000, 400)
        ->setSingleStep(5);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

} // namespace

void ShowAvatarImage(formkit::Form &form)
{
    showAvatar(form, UserAvatar);
}

void ShowGroupAvatarImage(formkit::Form &form)
{
    showAvatar(form, GroupAvatar);
}

// The single form argument fits the pick pointer of avatarGroup. The fields chosen here must agree
// with the group that carries the button, or the picture would go to the other avatar.
void Alter1EscolleClick(formkit::Form &form)
{
    pickAvatar(form, UserAvatar);
}

void Alter1Escolle1Click(formkit::Form &form)
{
    pickAvatar(form, GroupAvatar);
}

// One ticked picture type is enough: with jpg off and png on the height stays enabled, with both
// off it is disabled but keeps its value. A box that is not found counts as unticked.
void CheckBox1Click(formkit::Form &form)
{
    const auto ticked = [&form](const char *name) {
        auto *box = form.find<QCheckBox>(latin(name));
        return box && box->isChecked();
    };
    const bool pictures = ticked("CheckBox1") || ticked("CheckBox2");
    if (auto *height = form.find<QSpinBox>(QStringLiteral("botonSonsAncho2")))
        height->setEnabled(pictures);
}

formkit::Form *CreateEditor()
{
    // The result is dereferenced without a test, so the MESSENGER type must be registered before
    // an editor is created.
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MESSENGER"));
    auto form = std::make_unique<formkit::Form>(type->formName());
    // Has to come before the tabs are added, because the tab control PageControl1 is looked up in
    // the form right after it.
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *look = addTab(*form, tabs, "Aspecto");
    auto *tools = addTab(*form, tabs, "Utilidades");
    const PageColumns toolColumns = ScrolledColumns(tools);
    // The frame gets a holder of its own in the left column, added before buildTools so that it
    // sits above the avatar texts.
    auto *frameHolder = new QWidget(toolColumns.content);
    toolColumns.left->addWidget(frameHolder);
    BuildFrameControls(*form, frameHolder, FrameOptions{false});
    buildLook(*form, look);
    buildTools(*form, toolColumns);
    // If there is a publish group, it is moved in front of everything in the left column, the
    // frame holder included.
    if (auto *publish = TakePublishGroup(*form))
        PutFirst(toolColumns.left, publish);
    shell::SetUpEditorForm(*form, false);
    if (auto *comment = form->find<QLineEdit>(QStringLiteral("Comentario")))
        comment->setText(shell::UiText(QStringLiteral("Comentario")));
    if (auto *label = form->find<QLineEdit>(QStringLiteral("_01Arquivo")))
        label->setText(shell::RemoveAmpersands(shell::UiText(QStringLiteral("Arquivo"))));
    // The previews come last because they need the path, size and image controls in place. With
    // empty paths they show the fallback pictures at 40 x 40.
    ShowAvatarImage(*form);
    ShowGroupAvatarImage(*form);
    tabs->setCurrentWidget(look);
    // Ownership passes to the caller here. Until this point the unique_ptr destroys the half-built
    // form if a step throws.
    return form.release();
}

// Both calls are handed the same two lists, avatars first and background second, so a single
// archive write covers both keys.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    AddPictureMedia(form, QStringLiteral("imaMessengerAvatar"), sources, names);
    AddPictureMedia(form, QStringLiteral("imaMessenger"), sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::messenger
