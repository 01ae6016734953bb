// The book's folder: folders, libraries, media copies, then script,
// stylesheet and page.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "libro_page.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pages::libro {

namespace {

// A missing installation or media file is left out, as a missing sound is.
void copyIfThere(const QString &from, const QString &to)
{
    if (QFileInfo::exists(from))
        shell::CopyFileReplacing(from, to);
}

// mkpath creates missing parents and also succeeds when the folder exists, so publishing again to
// the same place passes. A failure throws and ends WriteBook there, with whatever was already
// written left in place.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

} // namespace

// Paths are built by appending straight to folder, so it must end in "/": without it "css" would
// be glued onto the folder's own name.
void WriteBook(const formkit::Form &form, const QString &folder, const QString &pageName)
{
    for (const char *sub : {"ima", "css", "js", "media"})
        makeFolder(folder + QLatin1String(sub));
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    copyIfThere(installed + QStringLiteral("statusIcons/sound.png"),
                folder + QStringLiteral("media/but_sound.png"));
    pagekit::CopyWebFonts(folder + QStringLiteral("css/"), FontSettings(form));
    shell::CopyFolderContents(installed + QStringLiteral("booklet"), folder.chopped(1));
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.6.1.min.js"), folder + QStringLiteral("js/jquery.js"));
    copyIfThere(installed + QStringLiteral("jqueryUI/jquery-ui-1.8.16.custom.js"),
                folder + QStringLiteral("js/jquery-ui-1.8.16.custom.js"));

    // One table serves both the copies and PageLines below, so a picture copied as "a-2.png" is
    // also referred to by that name.
    const BookMedia media(form);
    for (const BookMedia::Copy &copy : media.pictureCopies()) {
        if (!QFileInfo::exists(copy.source))
            continue;
        QString from = copy.source;
        // Both sides must be above 0 for scaling: 300 x 200 goes through a file in Temp, while 300
        // x 0 is copied straight from its source.
        if (copy.width > 0 && copy.height > 0)
            from = shell::ProgramFolder + QStringLiteral("Temp/") +
                   shell::ScaleImageToTemp(copy.source, copy.width, copy.height);
        shell::CopyFileReplacing(from, folder + QStringLiteral("ima/") + copy.name);
    }
    for (const BookMedia::Copy &copy : media.mediaCopies())
        copyIfThere(copy.source, folder + QStringLiteral("media/") + copy.name);

    pagekit::WriteLines(folder + QStringLiteral("js/plexonBooklet.js"), ScriptLines(form));
    pagekit::WriteLines(folder + QStringLiteral("css/plexonBooklet.css"), StylesheetLines(form));
    // The arrow font goes along only with the bottom bar, and css/fonts is not among the folders
    // made at the start.
    if (HasBottomBar(form)) {
        makeFolder(folder + QStringLiteral("css/fonts"));
        shell::CopyFolder(installed + QStringLiteral("plexonFonts/plexonArrows"),
                          folder + QStringLiteral("css/fonts"));
    }
    // Written last, so an exception earlier on leaves no new page pointing at files that were not
    // copied.
    pagekit::WriteLines(folder + pageName + QStringLiteral(".htm"), PageLines(form, media));
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    pagekit::MultimediaPublish publish;
    publish.previewPrefix = QStringLiteral("aLibro");
    publish.previewPage = QStringLiteral("index");
    publish.inputTab = QStringLiteral("Propiedades1");
    // Publishing again keeps what the author added to the folder.
    publish.oldFolder = pagekit::OldFolder::Keep;
    // The lambda holds form by reference, so it must run before GeneratePages returns.
    // PublishMultimedia supplies the folder and page name.
    publish.build = [&form](const QString &folder, const QString &pageName) {
        WriteBook(form, folder, pageName);
    };
    return pagekit::PublishMultimedia(form, mode, publish);
}

} // namespace pages::libro
