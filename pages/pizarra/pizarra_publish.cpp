// The whiteboard's folder: folders, libraries, fonts, media copies, then
// script, stylesheet and page.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDir>
#include <QFileInfo>

namespace pages::pizarra {

namespace {

// A missing installation or media file is left out: the page then names a
// file that is not there, as with a moved picture.
void copyIfThere(const QString &from, const QString &to)
{
    if (QFileInfo::exists(from))
        shell::CopyFileReplacing(from, to);
}

// Makes the whole path, parents included, and is content when the folder already exists. A failure
// throws formkit::Error with the path in the message, so the publish stops here and not later on a
// file that has nowhere to go.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

// Copies a picture at the size its Copy entry asks for. A missing source is passed over without an
// error, like in copyIfThere.
void copyFitted(const BoardMedia::Copy &copy, const QString &target)
{
    if (!QFileInfo::exists(copy.source))
        return;
    QString from = copy.source;
    // Both sides must be above zero for scaling: 200 by 150 goes through a scaled file in Temp,
    // while 200 by 0 copies the source untouched. ScaleImageToTemp gives back a name inside Temp,
    // so the folder is put before it here.
    if (copy.width > 0 && copy.height > 0)
        from = shell::ProgramFolder + QStringLiteral("Temp/") + shell::ScaleImageToTemp(copy.source, copy.width, copy.height);
    shell::CopyFileReplacing(from, target);
}

// A form without both the bar and its label publishes with no progress shown.
void progress(formkit::Form &form, int n)
{
    if (form.find<QWidget>(QStringLiteral("Progreso")) && form.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(form, n);
}

} // namespace

// The folder must end in a slash, because names are joined straight onto it: "out/" and "board"
// give "out/board_resources/". The folders come first, since every later step writes into them.
void WriteBoard(const formkit::Form &form, const QString &folder, const QString &pageName)
{
    // Needed for the progress bar alone; nothing else here writes to the form.
    auto &editable = const_cast<formkit::Form &>(form);
    const QString resources = folder + pageName + QStringLiteral("_resources/");
    for (const QString &sub : {QStringLiteral("js"), QStringLiteral("css/fonts"), QStringLiteral("media/thumbs"),
                               QStringLiteral("media/original"), QStringLiteral("media/vid")})
        makeFolder(resources + sub);
    // This folder does not carry the page name, unlike the resources folder.
    makeFolder(folder + QStringLiteral("plexonFiles/js"));

    progress(editable, 12);
    // The same fonts that PageCssLines declares as faces: a font added there must be added here
    // too, or the stylesheet names a file that was not copied.
    QStringList fonts = {pagekit::StatementFont(form), pagekit::FieldText(form, QStringLiteral("FontTexto")),
                         pagekit::FieldText(form, QStringLiteral("FontUp"))};
    if (const auto *texts = form.find<formkit::StringGrid>(QStringLiteral("PanelTextos")))
        for (int row = 1; row < TextRows; ++row)
            if (!texts->cell(0, row).isEmpty())
                fonts << texts->cell(4, row);
    pagekit::CopyWebFonts(resources + QStringLiteral("css/"), fonts);
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    // The stylesheet looks for this font under fonts/plexonArrows, relative to css/.
    shell::CopyFolder(installed + QStringLiteral("plexonFonts/plexonArrows"), resources + QStringLiteral("css/fonts"));

    progress(editable, 14);
    const QString js = folder + QStringLiteral("plexonFiles/js/");
    // The copies drop the version from their names, so moving to another library version means
    // changing the source path here and not the name it is published under.
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.6.1.min.js"), js + QStringLiteral("jquery.js"));
    copyIfThere(installed + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"), js + QStringLiteral("jquery-ui.min.js"));
    copyIfThere(installed + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                js + QStringLiteral("jquery.ui.touch-punch.min.js"));
    // Foto also switches on ready_capture.js in the script, and haiFlow the flow fragments, so
    // each library travels with the code for its option.
    if (pagekit::FieldChecked(form, QStringLiteral("Foto")))
        copyIfThere(installed + QStringLiteral("html2canvas/html2canvas.min.js"), js + QStringLiteral("html2canvas.min.js"));
    if (pagekit::FieldChecked(form, QStringLiteral("haiFlow")))
        copyIfThere(installed + QStringLiteral("leader-line/leader-line.min.js"), js + QStringLiteral("leader-line.min.js"));

    progress(editable, 18);
    // PageCssLines gets a second BoardMedia built from the same form, so the file names must come
    // out alike both times.
    const BoardMedia media(form);
    const QString mediaFolder = resources + QStringLiteral("media/");
    for (const BoardMedia::Copy &copy : media.originals)
        copyFitted(copy, mediaFolder + QStringLiteral("original/") + copy.name);
    for (const BoardMedia::Copy &copy : media.thumbnails)
        copyFitted(copy, mediaFolder + QStringLiteral("thumbs/") + copy.name);
    progress(editable, 40);
    // Copied as they are, with no fitting to a size.
    for (const BoardMedia::Copy &copy : media.media)
        copyIfThere(copy.source, mediaFolder + QStringLiteral("vid/") + copy.name);
    // These go straight into media/, which is where the stylesheet looks for the board's
    // background.
    for (const BoardMedia::Copy &copy : media.mediaFiles)
        copyFitted(copy, mediaFolder + copy.name);
    // The keyboard is of use only for typing new texts, so both options must be on.
    if (pagekit::FieldChecked(form, QStringLiteral("ponTextoNuevo")) && pagekit::FieldChecked(form, QStringLiteral("PTeclado"))) {
        shell::CopyFolderContents(installed + QStringLiteral("keyboard"), folder + QStringLiteral("plexonFiles"));
    }

    progress(editable, 54);
    WritePageScript(form, resources + QStringLiteral("js/"));
    progress(editable, 120);
    WritePageCss(form, resources + QStringLiteral("css/"));
    progress(editable, 160);
    WritePageHtml(form, folder, pageName);
    progress(editable, 180);
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    pagekit::MultimediaPublish publish;
    publish.previewPrefix = QStringLiteral("inPizarra");
    // Publishing again replaces the board's folder whole.
    publish.oldFolder = pagekit::OldFolder::Replace;
    // The lambda holds the form by reference and so must not be run after the form is gone.
    publish.build = [&form](const QString &folder, const QString &pageName) { WriteBoard(form, folder, pageName); };
    return pagekit::PublishMultimedia(form, mode, publish);
}

} // namespace pages::pizarra
