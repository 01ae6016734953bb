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

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace server::messenger {

namespace {

using formkit::Kind;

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

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

void showAvatar(formkit::Form &form, const AvatarFields &fields)
{
    SetUnsaved();
    auto *preview = form.find<formkit::ImageView>(latin(fields.preview));
    auto *path = form.find<QLineEdit>(latin(fields.path));
    auto *width = form.find<QSpinBox>(latin(fields.width));
    auto *height = form.find<QSpinBox>(latin(fields.height));
    if (!preview || !path || !width || !height)
        return;
    if (path->text().isEmpty()) {
        preview->setImage(comentarios::DefaultAvatar(latin(fields.fallback)));
        width->setValue(40);
        height->setValue(40);
        return;
    }
    try {
        preview->loadFromFile(
            shell::ProgramFolder + QStringLiteral("Temp/") +
            shell::ScaleImageToTemp(path->text(), width->value(), height->value()));
    } catch (const formkit::Error &) {
        preview->clearImage(); // the generator copies what it finds
    }
}

void pickAvatar(formkit::Form &form, const AvatarFields &fields)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM");
    QDir().mkpath(folder);
    const QString copy =
        folder + QLatin1Char('/') + shell::SanitizeFileName(shell::FileNamePart(chosen));
    shell::CopyFileReplacing(chosen, copy);
    if (auto *path = form.find<QLineEdit>(latin(fields.path)))
        path->setText(copy);
    showAvatar(form, fields);
}

class Rows : public EditorRows
{
public:
    using EditorRows::EditorRows;

    QSpinBox *number(QHBoxLayout *row, const char *name, int value, int step = 1)
    {
        auto *spin = m_form.add<QSpinBox>(latin(name), Kind::SpinEdit, m_group);
        spin->setRange(10, 2000);
        spin->setSingleStep(step);
        spin->setValue(value);
        row->addWidget(spin);
        return spin;
    }
    formkit::SpeedButton *button(QHBoxLayout *row, const char *name, const QString &caption)
    {
        auto *button = m_form.add<formkit::SpeedButton>(latin(name), Kind::SpeedButton, m_group);
        button->setText(caption);
        row->addWidget(button);
        return button;
    }
    void colour(QHBoxLayout *row, const char *name, int value)
    {
        auto *button = m_form.add<formkit::ColorButton>(latin(name), Kind::ColorButton, m_group);
        button->setButtonColor(value);
        row->addWidget(button);
    }
};

formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    new QVBoxLayout(tab);
    tab->attach(tabs, latin(name));
    return tab;
}

void avatarGroup(formkit::Form &form, QWidget *page, const char *group, const AvatarFields &fields,
                 const char *choose, const char *clear, void (*pick)(formkit::Form &))
{
    Rows rows(form, page, latin(group), QStringLiteral("Avatar"));
    auto *line = rows.line(QString());
    auto *path = rows.edit(line, fields.path);
    path->setReadOnly(true);
    auto *chooseButton = rows.button(line, choose, QStringLiteral("..."));
    auto *clearButton = rows.button(line, clear, QStringLiteral("x"));
    rows.number(line, fields.width, 40);
    rows.number(line, fields.height, 40);
    auto *preview = form.add<formkit::ImageView>(latin(fields.preview), Kind::Image, rows.group());
    preview->setFixedSize(48, 48);
    line->addWidget(preview);
    QObject::connect(chooseButton, &QToolButton::clicked, &form,
                     [&form, pick] { formkit::guarded([&] { pick(form); }); });
    QObject::connect(clearButton, &QToolButton::clicked, &form, [&form, path, fields] {
        formkit::guarded([&] {
            path->clear();
            showAvatar(form, fields);
        });
    });
}

void buildLook(formkit::Form &form, QWidget *tab)
{
    auto *panel = form.add<QWidget>(QStringLiteral("panel00"), Kind::Panel, tab);
    tab->layout()->addWidget(panel);
    new QVBoxLayout(panel);
    Rows input(form, panel, QStringLiteral("GrupoPlaceholder"), QString());
    input.edit(input.line(QStringLiteral("placeholder")), "placeholder", QString(), 100);
    avatarGroup(form, panel, "GroupBox1", UserAvatar, "Alter1Escolle", "PalabraBorrar4",
                &Alter1EscolleClick);
    avatarGroup(form, panel, "GroupBox4", GroupAvatar, "Alter1Escolle1", "PalabraBorrar5",
                &Alter1Escolle1Click);
    Rows colours(form, panel, QStringLiteral("GrupoCores"), QString());
    const int olive = shell::RgbToColor(0x91, 0x96, 0x2F);
    const int light = shell::RgbToColor(0xEE, 0xEE, 0xEE);
    auto *bubbles = colours.line(QStringLiteral("1"));
    colours.colour(bubbles, "corBackPrincipal", olive);
    colours.colour(bubbles, "corFontPrincipal", 0);
    colours.colour(bubbles, "corFondoSent", light);
    colours.colour(bubbles, "corFonteSent", 0);
    auto *side = colours.line(QStringLiteral("2"));
    colours.colour(side, "corbacksp1", olive);
    colours.colour(side, "corfontsp1", 0);
    colours.colour(side, "corbacksp2", light);
    colours.colour(side, "corFontsp2", 0);
}

void buildTools(formkit::Form &form, QWidget *tab)
{
    Rows settings(form, tab, QStringLiteral("GrupoConfiguracion"), QString());
    for (const char *name :
         {"ConfiguracionText", "activada1", "activada2", "Tit1", "Tit2", "Tit3", "tit4"})
        settings.edit(settings.line(latin(name)), name, QString(), 100);
    settings.edit(settings.line(QStringLiteral("txt1")), "txt1", QString(), 100);
    settings.edit(settings.line(QStringLiteral("txt2")), "txt2");
    settings.edit(settings.line(QStringLiteral("txt3")), "txt3");
    Rows avatar(form, tab, QStringLiteral("GrupoPaxina3"), QStringLiteral("Avatar"));
    avatar.edit(avatar.line(QStringLiteral("avatar1")), "avatar1", QStringLiteral("Avatar"));
    avatar.edit(avatar.line(QStringLiteral("avatar2")), "avatar2");
    avatar.edit(avatar.line(QStringLiteral("avatar3")), "avatar3",
                QStringLiteral("You must upload a file"));
    avatar.edit(avatar.line(QStringLiteral("avatar4")), "avatar4",
                QStringLiteral("You must upload a jpg file"));
    Rows attach(form, tab, QStringLiteral("GrupoPaxina4"), QString());
    attach.edit(attach.line(QStringLiteral("_01Arquivo")), "_01Arquivo");
    attach.edit(attach.line(QStringLiteral("avatar6")), "avatar6");
    attach.edit(attach.line(QStringLiteral("avatar7")), "avatar7",
                QStringLiteral("You must upload a correct file"));
    attach.edit(attach.line(QStringLiteral("Comentario")), "Comentario");
    auto *types = attach.line(QString());
    const char *captions[] = {"jpg", "png", "mp3", "ogg", "mp4", "ogv", "webm", "pdf"};
    for (int i = 0; i < 8; ++i) {
        auto *box = form.add<QCheckBox>(QStringLiteral("CheckBox%1").arg(i + 1), Kind::CheckBox,
                                        attach.group(), latin(captions[i]));
        box->setChecked(i < 2);
        types->addWidget(box);
        if (i < 2)
            QObject::connect(box, &QCheckBox::clicked, &form, [&form] { CheckBox1Click(form); });
    }
    attach.number(types, "botonSonsAncho2", 400, 5);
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

void Alter1EscolleClick(formkit::Form &form)
{
    pickAvatar(form, UserAvatar);
}

void Alter1Escolle1Click(formkit::Form &form)
{
    pickAvatar(form, GroupAvatar);
}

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
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MESSENGER"));
    auto form = std::make_unique<formkit::Form>(type->formName());
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *look = addTab(*form, tabs, "Aspecto");
    auto *tools = addTab(*form, tabs, "Utilidades");
    auto *frameHolder = new QWidget(tools);
    tools->layout()->addWidget(frameHolder);
    BuildFrameControls(*form, frameHolder, FrameOptions{false});
    buildLook(*form, look);
    buildTools(*form, tools);
    shell::SetUpEditorForm(*form, false);
    if (auto *comment = form->find<QLineEdit>(QStringLiteral("Comentario")))
        comment->setText(shell::UiText(QStringLiteral("Comentario")));
    if (auto *label = form->find<QLineEdit>(QStringLiteral("_01Arquivo")))
        label->setText(shell::RemoveAmpersands(shell::UiText(QStringLiteral("Arquivo"))));
    ShowAvatarImage(*form);
    ShowGroupAvatarImage(*form);
    tabs->setCurrentWidget(look);
    return form.release();
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    for (const auto &[field, key] : {std::pair{"avatarArquivo", "#imaMessengerAvatar#"},
                                     std::pair{"avatarGrupoArquivo", "#imaMessengerAvatar#"},
                                     std::pair{"FondoPaxina", "#imaMessenger#"}}) {
        auto *edit = form.find<QLineEdit>(latin(field));
        if (!edit || edit->text().isEmpty())
            continue;
        sources.append(edit->text());
        names.append(latin(key) + shell::FileNamePart(edit->text()));
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::messenger
