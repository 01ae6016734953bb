// What a web space's pages load but do not write themselves: the libraries,
// the theme, fonts, the author's pictures and the linked work, copied into
// the site by one generation.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish.h"
#include "pagekit/publish_target.h"
#include "packages/paquete/paquete_pages.h"
#include "server/frame/kept_names.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/file_writes.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSvgRenderer>

namespace webspace::ewmenu {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;

// The path is joined on without a separator, so ProgramFolder has to end with a slash:
// "icons/x.svg" becomes ProgramFolder + "Arquivos/icons/x.svg". A folder name passed here with its
// final slash can be extended by the caller, as copyWebFont does.
QString installed(const QString &path)
{
    return shell::ProgramFolder + QStringLiteral("Arquivos/") + path;
}

// An empty path, a folder or a missing file is skipped without a word, so a picture that has gone
// leaves a gap in the site and the generation goes on. copyShrunk is the strict counterpart: it
// throws when its result can't be written or read.
void copyFile(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        shell::CopyFileReplacing(from, to);
}

// The plain files of source into target (made when missing).
void copyFilesInto(const QString &source, const QString &target)
{
    // The target folder is made even when source is missing or empty, in which case the list below
    // has no entries. Subfolders and hidden files are left out, because the filter is QDir::Files
    // alone.
    QDir().mkpath(target);
    for (const QFileInfo &file : QDir(source).entryInfoList(QDir::Files))
        copyFile(file.filePath(), target + QLatin1Char('/') + file.fileName());
}

// Makes the parent folders first, so callers may name a file in a folder that does not exist yet.
// The text goes out as UTF-8, which the pages built below declare in their meta tag.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    shell::WriteWholeFile(path, text.toUtf8());
}

// A form without that memo gives an empty string, the same as an empty memo.
QString memoText(const TEWmenuW &editor, const char *name)
{
    auto *memo = editor.find<QPlainTextEdit>(QLatin1String(name));
    return memo ? memo->toPlainText() : QString();
}

// Empty or non-numeric text counts as 0 here, without an error; gridNumber is the variant that
// refuses such text.
int number(const TEWmenuW &editor, const char *name)
{
    return FieldText(editor, QLatin1String(name)).toInt();
}

// A size the grid holds: a number the editor wrote, or a refusal that says
// which row is wrong (a hand-edited project).
int gridNumber(const formkit::StringGrid &grid, int column, int row)
{
    // Blanks around the number are accepted, so " 12 " gives 12, while an empty cell or "12.5"
    // clears ok and throws. Rows count from 0 in the grid and from 1 in the message: a bad cell in
    // row 0 is reported as row 1.
    bool ok = false;
    const int value = grid.cell(column, row).trimmed().toInt(&ok);
    if (!ok)
        throw formkit::Error(QStringLiteral("'%1' is not a whole number (row %2)").arg(grid.cell(column, row)).arg(row + 1));
    return value;
}

// The picture shrunk into the box and copied to target; its size.
QSize copyShrunk(const QString &picture, int width, int height, const QString &target)
{
    // ScaleImageToTemp returns a name that is looked up under Temp/ of the program folder, so the
    // shrunk picture exists there first and is then copied to its place in the site.
    const QString copy = shell::ProgramFolder + QStringLiteral("Temp/") + shell::ScaleImageToTemp(picture, width, height);
    if (!shell::CopyFileReplacing(copy, target))
        throw formkit::Error(QStringLiteral("Cannot write ") + target);
    // The size is read back from the written file, since width and height are only the limits of
    // the box and callers pass values such as 100000 to leave one side open. QImageReader gives an
    // invalid size for a file it can't read; the message then names the picture the author picked,
    // not the copy.
    const QSize size = QImageReader(target).size();
    if (!size.isValid())
        throw formkit::Error(QStringLiteral("Cannot read ") + picture);
    return size;
}

// The icon drawn from the installation's picture at the size browsers show.
void writeIcon(const QString &svg, const QString &target)
{
    // A drawing that is missing or can't be parsed leaves the renderer invalid, and the site then
    // gets no icon file; nothing is thrown.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return;
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before drawing; otherwise the
    // parts the drawing leaves open would show noise.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    renderer.render(&painter);
    // Painting is ended explicitly so that the image is complete and no longer in use by the
    // painter when it is saved.
    painter.end();
    shell::SavePicture(icon, target, "png");
}

// One ticked box out of the six is enough. copyStartContent and the tree rows use the answer to
// lift the author's picture limits to 5000 by 5000.
bool anyResponsive(const TEWmenuW &editor)
{
    for (const char *box : {"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out"})
        if (FieldChecked(editor, QLatin1String(box)))
            return true;
    return false;
}

// A linked server page, or a folder of them, without what it gathered while
// it ran: the web space starts with no answers or logs of another site.
void copyServerPages(const QString &folder, const QString &site)
{
    // Trailing slashes go first so that the last part of the path is the folder's own name:
    // "/work/quiz//" becomes "/work/quiz". A path made only of slashes ends up empty and is
    // stopped by the check below. The copy lands directly under the site, not under resources as
    // copyLinkedFolder's does.
    QString source = folder;
    while (source.endsWith(QLatin1Char('/')))
        source.chop(1);
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return;
    packages::paquete::CopyServerSite(source, site + QLatin1Char('/') + CopiedFolderName(source));
}

// The folder of a published activity or package, given by the page inside the copy the project
// keeps of it (pageFile): its pages and scripts, never what its users stored there or its login
// records. An entry whose picked folder (picked, the page it was taken from) is gone keeps what
// the site it replaces (previousSite) has of it, which may be newer than the project's copy.
void copyLinkedFolder(const QString &pageFile, const QString &picked, const QString &site, const QString &previousSite)
{
    QString source = shell::FolderPart(pageFile);
    while (source.endsWith(QLatin1Char('/')))
        source.chop(1);
    if (source.isEmpty())
        return;
    // The older site's copy is used only when a picked page is recorded, that page no longer
    // exists and there is a previous site. In the other cases the project's copy stays the source,
    // as it does when the previous site has no folder of that name. CopySiteResources deletes
    // siteFolder before this runs, so previousSite is of use only when it is a different folder.
    if (!picked.isEmpty() && !QFileInfo(picked).isFile() && !previousSite.isEmpty()) {
        // The name is built from the folder's last part, sanitised, to match the folder name under
        // resources in the earlier site.
        const QString kept = previousSite + QStringLiteral("/resources/") + shell::SanitizeFileName(shell::FileNamePart(source));
        if (QFileInfo(kept).isDir())
            source = kept;
    }
    if (!QFileInfo(source).isDir())
        return;
    // The paths are collected relative to source, the form in which IsServerRunTimeData judges
    // them and CopyFolderContents receives them. Hidden files are walked too, so that hidden
    // run-time data is recognised as well.
    QStringList stored;
    const QDir top(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString file = top.relativeFilePath(it.next()); packages::paquete::IsServerRunTimeData(file))
            stored << file;
    shell::CopyFolderContents(source, site + QStringLiteral("/resources"), stored);
}

void copyWebFont(const TEWmenuW &editor, const char *field, const QString &site)
{
    // An empty name means there is no font folder to copy. Going on with it would address woff/
    // itself and put that folder's loose files straight into css/fonts.
    const QString name = pagekit::WebFontName(FieldText(editor, QLatin1String(field)));
    if (name.isEmpty())
        return;
    copyFilesInto(installed(QStringLiteral("woff/")) + name, site + QStringLiteral("/css/fonts/") + name);
}

void copyFramePictures(const TEWmenuW &editor, const QString &site)
{
    // These pictures share one flat folder, menuFiles, under their bare file names.
    // CopySiteResources has to make that folder before it calls this.
    for (const char *field : {"fondoPrincipal", "FondoPaxina", "EditFondoCabe", "EFondoPe", "EFondoCentro",
                              "ArquivoIconoDesplegable"}) {
        const QString picture = FieldText(editor, QLatin1String(field));
        if (picture.isEmpty())
            continue;
        const QString target = site + QStringLiteral("/menuFiles/") + shell::FileNamePart(picture);
        // Only the header background is scaled, and only with autoaxustar ticked. The width limit
        // of 100000 leaves altoTitulo to decide: with 120 the box is 100000 by 120. The isFile
        // test keeps a missing picture out of copyShrunk, which throws, and sends it to copyFile,
        // which skips it.
        if (QLatin1String(field) == QLatin1String("EditFondoCabe") && FieldChecked(editor, QStringLiteral("autoaxustar"))
            && QFileInfo(picture).isFile())
            copyShrunk(picture, 100000, number(editor, "altoTitulo"), target);
        else
            copyFile(picture, target);
    }
}

// Edits the site's copies of the menu's style sheet and script, not the installed ones, so it has
// to run after both fg-menu folders have been copied. A file that can't be opened is left alone.
void adjustMenuFiles(const TEWmenuW &editor, const QString &site)
{
    QFile css(site + QStringLiteral("/css/fg.menu.css"));
    if (css.open(QIODevice::ReadOnly)) {
        const QByteArray copied = css.readAll();
        // The file is closed before the same path is written again.
        css.close();
        // The rule goes at the end because, in CSS, the later of two rules with equal specificity
        // wins. A field value of 14 adds "font-size:14px;" for the menu and its nested lists.
        shell::WriteWholeFile(css.fileName(),
                              copied + (QStringLiteral(".fg-menu, .fg-menu ul {font-size:") +
                                        FieldText(editor, QStringLiteral("tamaFontSizeSecundario")) +
                                        QStringLiteral("px;}\n"))
                                           .toUtf8());
    }
    const QString script = site + QStringLiteral("/js/fg.menu.js");
    QFile in(script);
    if (!in.open(QIODevice::ReadOnly))
        return;
    QString all = QString::fromUtf8(in.readAll());
    in.close();
    // The last line break is taken off before splitting and put back after joining, so the list
    // holds no empty extra line and the script ends the way it did before.
    const bool finalBreak = all.endsWith(QLatin1Char('\n'));
    if (finalBreak)
        all.chop(1);
    const QStringList lines = MenuWidthLines(all.split(QLatin1Char('\n')), number(editor, "tamaMenuAncho"));
    writeText(script, lines.join(QLatin1Char('\n')) + (finalBreak ? QStringLiteral("\n") : QString()));
}

// Handles the one kind of start content chosen in TipoContidoIni. The editor is not const because
// the picture case writes the resulting size back into its spin boxes; files go to
// resources/iniFiles, while linked folders and server pages go where their own helpers put them.
void copyStartContent(TEWmenuW &editor, const QString &site, const QString &previousSite)
{
    const QString files = site + QStringLiteral("/resources/iniFiles/");
    switch (pagekit::FieldIndex(editor, QStringLiteral("TipoContidoIni"))) {
    case KindEmbed:
        writeText(files + QStringLiteral("embedIni.htm"), EmbedPage(shell::DecodeReservedChars(memoText(editor, "MemoEmbed"))));
        break;
    case KindImage: {
        const QString picture = FieldText(editor, QStringLiteral("EditImaInicio"));
        if (picture.isEmpty())
            break;
        // With any of the Res boxes ticked, the spin boxes no longer limit the picture and 5000 by
        // 5000 applies instead.
        const bool free = anyResponsive(editor);
        auto *width = editor.find<QSpinBox>(QStringLiteral("anchoInicio"));
        auto *height = editor.find<QSpinBox>(QStringLiteral("altoInicio"));
        const QString file = shell::FileNamePart(picture);
        const QSize size = copyShrunk(picture, free ? 5000 : width->value(), free ? 5000 : height->value(), files + file);
        // The fields take the size the picture really got, so whatever reads them afterwards works
        // with the copied file's measures and not with the box that was asked for.
        width->setValue(size.width());
        height->setValue(size.height());
        QString title;
        if (auto *box = editor.find<QGroupBox>(QStringLiteral("AbreImaInicio")))
            title = box->title();
        // The page is written into the same folder as the picture, which is why the bare file name
        // is enough for its src.
        writeText(files + QStringLiteral("iniIma.htm"), FramedPicturePage(title, memoText(editor, "AltInicio"), file));
        break;
    }
    case KindFile: {
        const QString file = FieldText(editor, QStringLiteral("EditArquivoInicio"));
        if (!file.isEmpty())
            copyFile(file, files + shell::FileNamePart(file));
        break;
    }
    case KindFolder:
        copyLinkedFolder(FieldText(editor, QStringLiteral("EditCarpetaInicio")), FieldText(editor, QStringLiteral("OrixeCarpetaInicio")),
                         site, previousSite);
        break;
    case KindServer: copyServerPages(FieldText(editor, QStringLiteral("EditServidorIni")), site); break;
    default: break;
    }
}

// What a tree or graphic menu row links, copied or written for it.
void copyRowContent(formkit::StringGrid &grid, int row, bool graphic, bool freeFramePictures, const QString &site,
                    const QString &previousSite)
{
    // Both grids hold the same kinds of value in different columns. The columns are picked once
    // here so that the cases below can serve either grid.
    const int content = graphic ? int(GContent) : int(ContentColumn);
    const int width = graphic ? int(GWidth) : int(WidthColumn);
    const int height = graphic ? int(GHeight) : int(HeightColumn);
    const QString value = grid.cell(content, row);
    const QString files = site + QStringLiteral("/resources/menuFiles/");
    switch (grid.cell(graphic ? int(GKind) : int(KindColumn), row).toInt()) {
    case KindEmbed:
        // Both menus write into the same folder, so the G keeps their pages apart: row 3 of the
        // tree gives embed3.htm and row 3 of the graphic menu gives embedG3.htm. The number is the
        // row index, counted from 0, so moving a row changes its page's name.
        writeText(files + QStringLiteral("embed%1%2.htm").arg(graphic ? QStringLiteral("G") : QString()).arg(row),
                  EmbedPage(shell::DecodeReservedChars(value)));
        break;
    case KindImage: {
        if (value.isEmpty())
            break;
        // The author's size is lifted only for a row whose target is "2", and only when the caller
        // allows it; the graphic menu passes false, so its rows keep their limits. In the free
        // case gridNumber is not called, and a size cell that holds no number is then no error.
        const bool free = freeFramePictures && grid.cell(graphic ? int(GTarget) : int(TargetColumn), row) == QLatin1String("2");
        const int w = free ? 5000 : gridNumber(grid, width, row);
        const int h = free ? 5000 : gridNumber(grid, height, row);
        const QString file = shell::FileNamePart(value);
        const QSize size = copyShrunk(value, w, h, files + file);
        // The real size replaces the cells' text, in the free case too, so a later gridNumber on
        // this row reads a plain whole number.
        grid.setCell(width, row, QString::number(size.width()));
        grid.setCell(height, row, QString::number(size.height()));
        // The extension stays in the page's name, so photo.png gives ima_photo.png.htm and can't
        // collide with the page of photo.jpg. Only tree rows have a label and an alternative text
        // to pass on.
        writeText(files + QStringLiteral("ima_") + file + QStringLiteral(".htm"),
                  graphic ? PlainPicturePage(file)
                          : FramedPicturePage(grid.cell(LabelColumn, row), grid.cell(AltColumn, row), file));
        break;
    }
    case KindFile:
        if (!value.isEmpty())
            copyFile(value, files + shell::FileNamePart(value));
        break;
    case KindFolder: copyLinkedFolder(value, grid.cell(graphic ? int(GSource) : int(SourceColumn), row), site, previousSite); break;
    case KindServer: copyServerPages(value, site); break;
    default: break;
    }
}

} // namespace

// Tells whether jQuery UI is needed for dialogs, marked by the exact text "3" in a row's target
// cell. The graphic grid counts only while AmosaMenuG is ticked, since it can hold rows although
// that menu is switched off.
bool AnyDialogRow(const TEWmenuW &editor)
{
    const auto any = [](const formkit::StringGrid &grid, int targetColumn) {
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.cell(targetColumn, row) == QLatin1String("3"))
                return true;
        return false;
    };
    return any(*editor.datos(), TargetColumn)
           || (FieldChecked(editor, QStringLiteral("AmosaMenuG")) && any(*editor.DatosMenuG(), GTarget));
}

// The code goes in as markup, unescaped, unlike the texts of the picture pages; callers pass it
// through DecodeReservedChars first.
QString EmbedPage(const QString &code)
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"es\"><head><title></title><meta charset=\"utf-8\" /></head><body>") + code
           + QStringLiteral("</body></html>");
}

QString FramedPicturePage(const QString &title, const QString &alt, const QString &file)
{
    // The author's texts are text here, whatever they hold.
    return QStringLiteral("<!DOCTYPE html><html><head><title>") + pagekit::XmlText(title)
           + QStringLiteral("</title><meta charset=\"utf-8\" /></head><body><img alt='") + pagekit::XmlText(alt)
           + QStringLiteral("' src='") + pagekit::XmlText(file)
           + QStringLiteral("' style=\"max-width:98%;object-fit:contain;max-height:98%;width:auto;height:auto;display:block;position:absolute;left:50%;top:50%;transform:translate(-50%, -50%)\"></img></body></html>");
}

// The picture is stretched to the full width of the frame, whereas FramedPicturePage only caps it
// at 98% and leaves smaller pictures at their own size. In both, left and top at 50% with a shift
// back by half the picture's own size centre it.
QString PlainPicturePage(const QString &file)
{
    return QStringLiteral("<!DOCTYPE html><html><head><title></title><meta charset=\"utf-8\" /></head><body><img src='")
           + pagekit::XmlText(file)
           + QStringLiteral("' style=\"width:100%;height:auto;display:block;position:absolute;left:50%;top:50%;transform:translate(-50%, -50%)\"></img></body></html>");
}

// Replaces each line that, without its surrounding blanks, is exactly "width: 180,"; with width
// 220 it becomes "width: 220," and loses its indentation. The first line is not looked at. If the
// installed script words this line differently, nothing matches and the menu keeps the script's
// own width.
QStringList MenuWidthLines(const QStringList &lines, int width)
{
    QStringList out = lines;
    for (int i = 1; i < out.size(); ++i)
        if (out[i].trimmed() == QLatin1String("width: 180,"))
            out[i] = QStringLiteral("width: %1,").arg(width);
    return out;
}

// Fills siteFolder from nothing and reports back through its arguments: generation receives
// moodleSiteId and dropDownIconHeight, and the editor receives the real picture sizes. A size cell
// without a number or a picture that can't be processed ends it with formkit::Error.
void CopySiteResources(TEWmenuW &editor, Generation &generation)
{
    const QString site = generation.siteFolder;
    shell::ShowProgress(editor, 0);
    pagekit::ShowProgressPanel(editor, true);
    // An existing site is removed whole, so files of an earlier generation that are no longer
    // linked don't stay behind.
    if (QFileInfo::exists(site))
        shell::DeleteFolderTree(site);
    QDir().mkpath(site + QStringLiteral("/js"));
    QDir().mkpath(site + QStringLiteral("/css"));
    copyFile(installed(QStringLiteral("normalize/normalize.css")), site + QStringLiteral("/css/normalize.css"));
    copyFile(installed(QStringLiteral("jquery_3/jquery-3.7.0.min.js")), site + QStringLiteral("/js/jquery.js"));
    // The site's own icon, so that no pupil's browser asks another host for it.
    writeIcon(installed(QStringLiteral("icons/plexonIcon.svg")), site + QStringLiteral("/css/plexonIcon.png"));
    shell::ShowProgress(editor, 2);
    const bool moodle = generation.mode == QLatin1String("moodle");
    // The button font: the report button's, and the footer's zoom and full-screen buttons'.
    const bool footerButtons = FieldChecked(editor, QStringLiteral("AmosaPe"))
                               && (FieldChecked(editor, QStringLiteral("HaiFull")) || FieldChecked(editor, QStringLiteral("HaiLupa")));
    // The footer's buttons count only while the footer itself, AmosaPe, is shown.
    if (!FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty() || moodle || footerButtons)
        copyFilesInto(installed(QStringLiteral("plexonFonts/plexonArrows")), site + QStringLiteral("/css/fonts/plexonArrows"));
    copyWebFont(editor, "FonteCabeceira", site);
    copyWebFont(editor, "FontePe", site);
    copyFilesInto(installed(QStringLiteral("fg-menu/js")), site + QStringLiteral("/js"));
    shell::ShowProgress(editor, 4);
    const QString theme = FieldText(editor, QStringLiteral("ListaTemas"));
    // An empty name would point at ui-themes/ itself and bring in the whole folder of themes. The
    // name is also checked before it becomes part of a path, and a theme that is not installed is
    // skipped.
    if (!theme.isEmpty() && pagekit::IsSafePageName(theme) && QFileInfo(installed(QStringLiteral("ui-themes/")) + theme).isDir())
        shell::CopyFolderContents(installed(QStringLiteral("ui-themes/")) + theme, site);
    // The menu's style sheets come after the theme, so where both bring a file of the same name
    // the menu's stays, and adjustMenuFiles then adds its rule to that one.
    copyFilesInto(installed(QStringLiteral("fg-menu/css")), site + QStringLiteral("/css"));
    shell::ShowProgress(editor, 6);
    QDir().mkpath(site + QStringLiteral("/menuFiles"));
    if (moodle) {
        // The site name with the publication time appended is kept in generation and written to
        // parameters.txt, so both carry the same id. It has to be set before the parameters are
        // written.
        generation.moodleSiteId = generation.siteName + pagekit::TimeStamp(server::PublicationTime());
        QDir().mkpath(site + QStringLiteral("/avalia"));
        pagekit::WriteMoodleParameters(site + QStringLiteral("/menuFiles/parameters.txt"), generation.moodleSiteId);
        // The platform's summary page loads jQuery UI whether or not a menu opens dialogs.
        copyFile(installed(QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js")), site + QStringLiteral("/js/jquery-ui.min.js"));
    }
    copyFramePictures(editor, site);
    shell::ShowProgress(editor, 20);
    QDir().mkpath(site + QStringLiteral("/resources/iniFiles"));
    QDir().mkpath(site + QStringLiteral("/resources/menuFiles"));
    // Both fg-menu folders are in the site by now, as this step needs.
    adjustMenuFiles(editor, site);
    if (FieldChecked(editor, QStringLiteral("AmosaContidoInicial")))
        copyStartContent(editor, site, generation.previousSite);
    shell::ShowProgress(editor, 24);

    shell::ShowProgress(editor, 30);
    formkit::StringGrid &tree = *editor.datos();
    const bool responsive = anyResponsive(editor);
    for (int row = 0; row < tree.rowCount(); ++row) {
        // Progress moves one step for every ten rows, starting from 30: row 0 shows 30 and row 120
        // shows 42.
        if (row % 10 == 0)
            shell::ShowProgress(editor, 30 + row / 10);
        // A row without a key is passed over, whatever else it holds.
        if (!tree.cell(KeyColumn, row).isEmpty())
            copyRowContent(tree, row, false, responsive, site, generation.previousSite);
    }

    formkit::StringGrid &graphic = *editor.DatosMenuG();
    if (FieldChecked(editor, QStringLiteral("AmosaMenuG"))) {
        copyFile(installed(QStringLiteral("fisheye/fisheye-iutil.min.js")), site + QStringLiteral("/js/fisheye-iutil.min.js"));
        const QString icon = FieldText(editor, QStringLiteral("ArquivoIconoDesplegable"));
        if (pagekit::FieldIndex(editor, QStringLiteral("TipoMenuGrafico")) == 0) {
            copyFile(installed(QStringLiteral("fisheye/jquery.jqDock.min.js")), site + QStringLiteral("/js/jquery.jqDock.min.js"));
        } else if (!icon.isEmpty()) {
            // This writes to the same path that copyFramePictures filled with the unscaled icon,
            // so it has to come later or the large one would replace it. AnchoTapa sets the width
            // and 10000 leaves the height open; the height that results is stored for the rest of
            // the generation. Without an icon, or with menu type 0, dropDownIconHeight stays as it
            // was.
            const QSize size = copyShrunk(icon, number(editor, "AnchoTapa"), 10000,
                                          site + QStringLiteral("/menuFiles/") + shell::FileNamePart(icon));
            generation.dropDownIconHeight = size.height();
        }
        shell::ShowProgress(editor, 80);
        for (int row = 0; row < graphic.rowCount(); ++row)
            if (!graphic.cell(GLabel, row).isEmpty())
                copyRowContent(graphic, row, true, false, site, generation.previousSite);
        shell::ShowProgress(editor, 82);
        // The box is 20 pixels larger each way than the thumbnail fields say: 64 gives 84.
        const int thumbWidth = number(editor, "anchoThumb") + 20;
        const int thumbHeight = number(editor, "altoThumb") + 20;
        // Icons go to the site's menuFiles beside the frame pictures, not to resources/menuFiles,
        // where the content the rows link is put.
        for (int row = 0; row < graphic.rowCount(); ++row) {
            const QString picture = graphic.cell(GIcon, row);
            if (!graphic.cell(GLabel, row).isEmpty() && !picture.isEmpty())
                copyShrunk(picture, thumbWidth, thumbHeight, site + QStringLiteral("/menuFiles/") + shell::FileNamePart(picture));
        }
    }
    // A moodle site already has this file from above; copying it again just replaces it with the
    // same one.
    if (AnyDialogRow(editor))
        copyFile(installed(QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js")), site + QStringLiteral("/js/jquery-ui.min.js"));
    shell::ShowProgress(editor, 84);
}

} // namespace webspace::ewmenu
