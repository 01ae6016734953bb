// The book's site: libraries, fonts and every medium its pages show, then the
// pages with their scripts and the stylesheet.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/accessibility.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "shell/control_table.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "texima_editor.h"
#include "texima_page.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace pages::texima {

namespace {

// A missing installation or media file is left out.
void copyIfThere(const QString &from, const QString &to)
{
    // An empty path or a folder counts as missing too, so a caller can pass an optional field
    // unchecked, as the background's does.
    if (!from.isEmpty() && QFileInfo(from).isFile())
        shell::CopyFileReplacing(from, to);
}

// mkpath also makes the parent folders and succeeds for a folder that already stands. A failure
// throws, which ends WriteBook before it has copied a file, since its folders are made first.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

// The folder of a folder page, copied whole under its safe name into to.
void copyFolderOf(const QString &startPage, const QString &to)
{
    // The path names the start page; what gets copied is the folder around it. A path without a
    // folder part, or one whose folder is gone, copies nothing.
    const QString folder = shell::FolderPart(startPage);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    shell::CopyFolderContents(folder, to);
}

} // namespace

// The order matters: first the folders the copies go into, then libraries, fonts and media, last
// the pages, scripts and stylesheet that point at them. folder must end in a slash, because names
// are appended to it directly.
void WriteBook(const formkit::Form &editor, const QString &folder, const QString &stem)
{
    const Book book(editor);
    const QString resources = folder + stem + QStringLiteral("_resources/");
    const QString media = resources + QStringLiteral("media/");
    // Making css/fonts makes css as well, where the stylesheet is written at the end.
    for (const QString &sub : {QStringLiteral("js"), QStringLiteral("css/fonts"), QStringLiteral("media/imaNormal"),
                               QStringLiteral("media/menuFiles"), QStringLiteral("media/sound"),
                               QStringLiteral("media/video"), QStringLiteral("media/folders")})
        makeFolder(resources + sub);
    // plexonFiles stands beside the page files, not under the book's resources, so its path does
    // not depend on stem.
    for (const char *sub : {"plexonFiles/js", "plexonFiles/css"})
        makeFolder(folder + QLatin1String(sub));
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    const auto text = [&editor](const char *name) { return shell::ControlNamed<QLineEdit>(editor, name)->text(); };
    pagekit::CopyWebFonts(resources + QStringLiteral("css/"),
                          {text("FonteActividade"), text("FontePe"), text("FonteInfo"), text("modalFont1")});
    shell::CopyFolder(installed + QStringLiteral("plexonFonts/plexonArrows"), resources + QStringLiteral("css/fonts"));
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.7.0.min.js"), folder + QStringLiteral("plexonFiles/js/jquery.js"));
    copyIfThere(installed + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                folder + QStringLiteral("plexonFiles/js/jquery-ui.min.js"));

    // Pictures, under one name each: larger than 5000 x 5000 they are shrunk.
    const BookMedia names(editor);
    // A picture gone from disk is passed over here, though PageScriptLines still lists its
    // published name.
    QList<shell::PictureFit> pictures;
    for (const QString &source : names.pictureSources())
        if (QFileInfo(source).isFile())
            pictures.append({source, media + QStringLiteral("imaNormal/") + names.pictureName(source), 5000, 5000});
    shell::FitPicturesInto(pictures);
    copyIfThere(text("EditFondo"), media + names.backgroundName());

    const auto &menu = book.grid("DBMenu");
    for (int row = 1; row < menu.rowCount(); ++row) {
        const QString kind = menu.cell(3, row);
        // Page and button number keep equal file names of different buttons apart: "cover.png" on
        // button 12 of page 3 becomes "3_12cover.png". menuScript starts its addresses the same
        // way, so the two must change together.
        const QString prefix = media + QStringLiteral("menuFiles/") + menu.cell(0, row) + QLatin1Char('_') + menu.cell(1, row);
        if (menu.cell(0, row).isEmpty())
            continue;
        // Kind 1 is a picture, fitted to the width and height in columns 7 and 8. Kinds 2, 3 and 6
        // are sound, video and plain file, copied as they are; 5 is a folder. Kinds 0 and 4 hold
        // an address or embed code, so there is nothing to copy.
        if (kind == QLatin1String("1") && QFileInfo(menu.cell(4, row)).isFile()) {
            shell::FitPicturesInto({{menu.cell(4, row), prefix + shell::FileNamePart(menu.cell(4, row)),
                                     menu.cell(7, row).toInt(), menu.cell(8, row).toInt()}});
        } else if (kind == QLatin1String("2") || kind == QLatin1String("3") || kind == QLatin1String("6")) {
            for (int column : {4, 5})
                if (!menu.cell(column, row).isEmpty())
                    copyIfThere(menu.cell(column, row), prefix + shell::FileNamePart(menu.cell(column, row)));
        } else if (kind == QLatin1String("5")) {
            copyFolderOf(menu.cell(4, row), media + QStringLiteral("menuFiles"));
        }
    }
    // Sounds and videos share one table layout: page, number, then two sources in columns 2 and 3,
    // either of which may be empty. "bell.mp3" as sound 4 of page 2 becomes "sound/2_4bell.mp3".
    const auto numbered = [&book](const char *gridName, const QString &to) {
        const auto &table = book.grid(gridName);
        for (int row = 1; row < table.rowCount(); ++row)
            for (int column : {2, 3})
                if (!table.cell(column, row).isEmpty())
                    copyIfThere(table.cell(column, row), to + table.cell(0, row) + QLatin1Char('_') + table.cell(1, row) +
                                                             shell::FileNamePart(table.cell(column, row)));
    };
    numbered("DBSons", media + QStringLiteral("sound/"));
    // A chosen button picture is fitted to the two size fields. With none chosen, or one that is
    // gone from disk, the installation's icon is copied instead.
    const QString button = text("botonSonsArquivo");
    if (!button.isEmpty() && QFileInfo(button).isFile())
        shell::FitPicturesInto({{button, media + QStringLiteral("sound/") + shell::FileNamePart(button),
                                 shell::ControlNamed<QSpinBox>(editor, "botonSonsAncho")->value(),
                                 shell::ControlNamed<QSpinBox>(editor, "botonSonsAlto")->value()}});
    else
        copyIfThere(installed + QStringLiteral("statusIcons/sound.png"), media + QStringLiteral("sound/sound.png"));
    numbered("DBVideos", media + QStringLiteral("video/"));
    const auto &folders = book.grid("DBCarpetas");
    for (int row = 1; row < folders.rowCount(); ++row)
        if (!folders.cell(2, row).isEmpty())
            copyFolderOf(folders.cell(2, row), media + QStringLiteral("folders"));

    // The reading fonts of the pages with the font menu, once for the book.
    const auto &aids = book.grid("DBAccesibilidade");
    // In DBAccesibilidade the row number is the page, while the menu and media tables carry the
    // page in column 0. One page with the flag in column 2 is enough to write the fonts.
    bool readingFonts = false;
    for (int page : book.pagesWithText())
        readingFonts = readingFonts || aids.cell(2, page) == QLatin1String("1");
    if (readingFonts)
        pagekit::WriteAccessibilityFonts(resources + QStringLiteral("css/"));
    // names is the map the pictures were copied with, so tags and files agree. With stem "atlas",
    // page 3 gives "atlas3.htm" and "atlas_resources/js/plexonTexIma3.js".
    for (int page : book.pagesWithText()) {
        pagekit::WriteLines(folder + stem + QString::number(page) + QStringLiteral(".htm"),
                            PageHtmlLines(editor, names, stem, page));
        pagekit::WriteLines(resources + QStringLiteral("js/plexonTexIma") + QString::number(page) + QStringLiteral(".js"),
                            PageScriptLines(editor, stem, page));
    }
    pagekit::WriteLines(resources + QStringLiteral("css/plexonTexIma.css"), StylesheetLines(editor, names));
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // The pages are numbered by their places: a book must fill them from 1
    // on, or its arrows, menus and media would point at the wrong pages.
    const QList<int> pages = Book(form).pagesWithText();
    // With pages 1, 2 and 4 the last is 4 but the count is 3, so the book is refused; 1, 2, 3
    // passes. This relies on a rising list without repeats. isEmpty must be tested first, as
    // last() needs a non-empty list.
    if (pages.isEmpty() || pages.last() != pages.size()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("TexImaOco")), QStringLiteral("TablaPaxinas"),
                             QStringLiteral("Contido"));
        return false;
    }
    pagekit::MultimediaPublish publish;
    publish.previewPrefix = QStringLiteral("inTexIma");
    // The check above has made sure of a page 1, so stem + "1" names a page that WriteBook writes.
    publish.openedPageSuffix = QStringLiteral("1");
    publish.oldFolder = pagekit::OldFolder::Replace;
    publish.inputTab = QStringLiteral("Contido");
    publish.build = [&form](const QString &folder, const QString &stem) { WriteBook(form, folder, stem); };
    return pagekit::PublishMultimedia(form, mode, publish);
}

} // namespace pages::texima
