/*
 * Keeps the sound button's preview and its copy in a media folder in step with the form field
 * botonSonsArquivo. An empty field stands for the standard icon, so picking and clearing write the
 * field first and then call ShowSoundButtonIcon to redraw from it. Scaled pictures pass through
 * the Temp folder under shell::ProgramFolder, both for the preview and for the copy.
 */
#include "activities/common/sound_button.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace activities {

namespace {

QString standardIcon()
{
    return shell::ProgramFolder + QStringLiteral("Arquivos/statusIcons/sound.png");
}

// A form without the named spin box counts as 0.
int spinValue(const formkit::Form &form, const char *name)
{
    auto *spin = form.find<QSpinBox>(QLatin1String(name));
    return spin ? spin->value() : 0;
}

} // namespace

void ShowSoundButtonIcon(formkit::Form &form)
{
    auto *icon = form.find<formkit::ImageView>(QStringLiteral("imageBotonSons"));
    const QString picture = pagekit::FieldText(form, QStringLiteral("botonSonsArquivo"));
    if (!picture.isEmpty()) {
        // ScaleImageToTemp gives back a bare file name, so the Temp folder is put in front again
        // before loading.
        const QString name = shell::ScaleImageToTemp(picture, spinValue(form, "botonSonsAncho"),
                                                     spinValue(form, "botonSonsAlto"));
        icon->loadFromFile(shell::ProgramFolder + QStringLiteral("Temp/") + name);
        return;
    }
    if (QFileInfo::exists(standardIcon()))
        icon->loadFromFile(standardIcon());
    else
        icon->clearImage();
    // The size goes back along with the picture: after a 40 x 30 picture is cleared, both boxes
    // read 16.
    form.find<QSpinBox>(QStringLiteral("botonSonsAncho"))->setValue(16);
    form.find<QSpinBox>(QStringLiteral("botonSonsAlto"))->setValue(16);
}

void PickSoundButtonPicture(formkit::Form &form, const QString &dialogName)
{
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const QString chosen = shell::MainFileDialog(dialogName).fileName;
    auto *field = form.find<QLineEdit>(QStringLiteral("botonSonsArquivo"));
    // Kept so that a file that cannot be shown can be undone below.
    const QString before = field ? field->text() : QString();
    if (field)
        field->setText(shell::CopyToPickedMedia(chosen));
    try {
        ShowSoundButtonIcon(form);
    } catch (const formkit::Error &) {
        // A file that is no picture leaves the button as it was, and the
        // teacher is told of the file chosen, not of the program's copy.
        if (field)
            field->setText(before);
        // Redrawn after the field is restored, because the preview is drawn from the field.
        ShowSoundButtonIcon(form);
        throw formkit::Error(
            shell::MessageWithPath(shell::UiText(QStringLiteral("MErroImaxe")), chosen));
    }
}

void ClearSoundButtonPicture(formkit::Form &form)
{
    if (auto *field = form.find<QLineEdit>(QStringLiteral("botonSonsArquivo")))
        field->clear();
    ShowSoundButtonIcon(form);
}

void CopySoundButtonPicture(const formkit::Form &form, const QString &mediaFolder,
                            const QString &name)
{
    const QString picture = pagekit::FieldText(form, QStringLiteral("botonSonsArquivo"));
    if (!picture.isEmpty()) {
        try {
            const QString scaled = shell::ScaleImageToTemp(
                picture, spinValue(form, "botonSonsAncho"), spinValue(form, "botonSonsAlto"));
            shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                                     mediaFolder + name);
            // Reached only when both scaling and copying went through; a formkit::Error from
            // either falls to the standard icon below.
            return;
        } catch (const formkit::Error &) {
            // A picture that can no longer be read (an older project kept only
            // its path) gives the standard icon rather than stopping the page.
        }
    }
    shell::CopyFileReplacing(standardIcon(), mediaFolder + name);
}

} // namespace activities
