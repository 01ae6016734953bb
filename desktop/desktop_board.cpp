// The class desktop's whiteboard: the linked whiteboard page copied and
// rewritten so that its boards live in the file manager's folders.

#include "desktop_files.h"
#include "desktop_mw.h"
#include "desktop_rewrite.h"
#include "desktop_site.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QFile>

namespace desktop {

namespace {

using field::on;
using field::text;

// The tab titles of the file manager's page: its comments "<!--1" title "-->" and so on.
QStringList tabTitles(const QStringList &page)
{
    // Three entries exist from the start, so the caller can index 0 to 2 even when the page has no
    // lines; a title that is not found stays empty.
    QStringList titles(3);
    for (const QString &line : page) {
        const QString trimmed = line.trimmed();
        for (int i = 0; i < 3; ++i)
            if (trimmed.contains(QStringLiteral("<!--") + QString::number(i + 1))) {
                // The marker "<!--1" is five characters long and is expected to open the trimmed
                // line: "<!--1Files-->" leaves "Files-->", which is cut at "-->" to "Files". When
                // two lines carry the same number, the later one wins.
                const QString from = trimmed.mid(5);
                titles[i] = from.left(from.indexOf(QLatin1String("-->")));
            }
    }
    return titles;
}

QString script(const QString &source)
{
    return QStringLiteral("<script type=\"text/javascript\" src=\"") + source + QStringLiteral("\"></script>");
}

} // namespace

// Reads the linked page, its script and the tab titles, copies the linked folder under root, then
// writes the changed page and script into the copy. The linked folder itself is only read. The
// root must end with a slash, because names are joined directly to it.
void AdaptWhiteboardPage(const formkit::Form &form, const QString &root)
{
    // Without the tool switched on or without a linked folder nothing is copied or written.
    const QString linked = field::linkedFolder(form, "DirectorioPizarra");
    if (!on(form, "HaiPizarra") || linked.isEmpty())
        return;
    // The source page is found by the folder's own name, the written page by the linked name
    // below. The two are kept apart because they come from different calls and need not be taken
    // for equal.
    const QString name = shell::FileNamePart(linked);
    const QString board = field::linkedName(form, "DirectorioPizarra");
    const QString x = FileManagerFolder(form);
    const QString w = FileManagerWork(form);
    const QStringList page = PageFileLines(linked + QLatin1Char('/') + name + QStringLiteral(".htm"));
    // Starts with a slash and serves twice, behind the linked folder for reading and behind root +
    // board for writing, so the resources folder has the source folder's name in both places.
    const QString scriptPath = QStringLiteral("/") + name + QStringLiteral("_resources/js/plexonPizarra.js");
    const QStringList oldScript = PageFileLines(linked + scriptPath);
    // The titles come from the linked file manager's own index.php, not from a published copy, so
    // this step does not depend on that copy having been made.
    const QStringList titles =
        tabTitles(PageFileLines(field::linkedFolder(form, "DirectorioXestor") + QStringLiteral("/index.php")));
    // The copy has to come before both WriteLines calls; run later, it would put the unchanged
    // page and script over the rewritten ones. The chopped character is root's closing slash.
    shell::CopyFolderContents(linked, root.chopped(1));

    const auto sheet = [](const QString &href) {
        return QStringLiteral("<link type=\"text/css\" href=\"") + href + QStringLiteral("\" rel=\"stylesheet\"/>");
    };
    // Script tags without async or defer run in page order, so jspanel.min.js stays first: the
    // other files are extensions that build on it.
    QStringList panels;
    for (const char *file : {"jspanel.min.js", "jspanel.contextmenu.min.js", "jspanel.datepicker.min.js",
                             "jspanel.dock.min.js", "jspanel.hint.min.js", "jspanel.layout.min.js",
                             "jspanel.modal.min.js", "jspanel.tooltip.min.js"})
        panels << script(QStringLiteral("../plexonFiles/jspanel/") + QLatin1String(file));
    // The page lies one folder below root, so each "../" in the inserted links leads back to root,
    // where plexonFiles and the file manager's folder are addressed. Every insertion hangs on a
    // piece of text in the linked page, so a changed marker there has to be changed here too.
    pagekit::WriteLines(
        root + board + QLatin1Char('/') + board + QStringLiteral(".htm"),
        RewriteLines(page, {LineRule(Contains(QStringLiteral("plexonFiles/js/jquery.js")))
                                .insertBefore({sheet(QStringLiteral("../") + x + QStringLiteral("/css/jqueryFileTree.css")),
                                               sheet(QStringLiteral("../") + x + QStringLiteral("/css/plexonFileManager.css")),
                                               sheet(QStringLiteral("../plexonFiles/jspanel/jspanel.min.css"))}),
                            LineRule(Contains(QStringLiteral("</body>"))).insertBefore(panels),
                            LineRule(Contains(QStringLiteral("js/plexonPizarra.js")))
                                .insertAfter({script(QStringLiteral("../") + x + QStringLiteral("/js/jqueryFileTree.js")),
                                              script(QStringLiteral("../") + x + QStringLiteral("/js/jquery.uploadfile.min.js"))}),
                            LineRule(Contains(QStringLiteral("END BOTTOMBAR")))
                                .insertAfter({QStringLiteral("<p id=\"ButFolder\" class=\"butfont butRi\" title=\"\">O</p>")})})
            .lines);

    // The open button opens from the file manager's folders, the new button places their media;
    // the page's save-by-download and what follows it give way to the functions appended here.
    QStringList rewritten =
        RewriteLines(oldScript,
                     {LineRule(Contains(QStringLiteral("//INI BUTOPEN")))
                          .insertBefore({QStringLiteral("    $(\"#ButOpen\").on(\"touchstart click\", function (e) { "
                                                        "e.preventDefault(); openpiz(); });")})
                          .stop(),
                      LineRule(Contains(QStringLiteral("//END BUTOPEN"))).resume(),
                      LineRule(Contains(QStringLiteral("$(\".drag\").draggable(")))
                          .insertBefore({QStringLiteral("    $(\"#ButFolder\").on(\"click\", function () { openBoardFile(); });")})
                          .onlyFirst(),
                      LineRule(Contains(QStringLiteral("function savepiz(filename, text)"))).stop()})
            .lines;
    // Every value given to the template below goes through this quoting except REFUSALS, which is
    // put in as script. An unquoted text with a quotation mark or a line break in it would break
    // the whole script.
    const auto quoted = [](const QString &value) { return pagekit::Quoted(value); };
    // Two sources of wording: editorText takes what the author typed in the form's fields, ui
    // takes the program's interface text for a key.
    const auto editorText = [&](const char *field) { return quoted(text(form, field)); };
    const auto ui = [&](const char *key) { return quoted(shell::UiText(QString::fromLatin1(key))); };
    // Appended after the cut at savepiz, so these lines form the end of the script. The handlers
    // inserted above call openpiz and openBoardFile by name, which ties those names to the page's
    // script. Abrir1 loses its ampersands, which mark a shortcut letter in a menu and would show
    // as plain characters on a page.
    rewritten += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/desktop/board/plexonBoard.js"),
        {{QStringLiteral("FILES"), quoted(x)},
         {QStringLiteral("WORK"), quoted(w)},
         {QStringLiteral("T1"), quoted(titles[0])},
         {QStringLiteral("T2"), quoted(titles[1])},
         {QStringLiteral("T3"), quoted(titles[2])},
         {QStringLiteral("txtUp3"), editorText("txtUp3")},
         {QStringLiteral("txtUp10"), editorText("txtUp10")},
         {QStringLiteral("txtUp11"), editorText("txtUp11")},
         {QStringLiteral("txtUp12"), editorText("txtUp12")},
         {QStringLiteral("txtUp13"), editorText("txtUp13")},
         {QStringLiteral("txtUp14"), editorText("txtUp14")},
         {QStringLiteral("sesionClose3"), editorText("sesionClose3")},
         {QStringLiteral("sesionAceptar3"), editorText("sesionAceptar3")},
         {QStringLiteral("Carpeta"), ui("Carpeta")},
         {QStringLiteral("Borrar"), ui("Borrar")},
         {QStringLiteral("MBorraT"), ui("MBorraT")},
         {QStringLiteral("Abrir1"), quoted(shell::RemoveAmpersands(shell::UiText(QStringLiteral("Abrir1"))))},
         {QStringLiteral("Fondo"), ui("Fondo")},
         {QStringLiteral("MErro"), ui("MErro")},
         {QStringLiteral("DeskAbrirCartafol"), ui("DeskAbrirCartafol")},
         {QStringLiteral("PaxNovoCartafol"), ui("PaxNovoCartafol")},
         {QStringLiteral("PaxBorrarCartafol"), ui("PaxBorrarCartafol")},
         {QStringLiteral("XaCargando"), ui("XaCargando")},
         {QStringLiteral("REFUSALS"), TextRefusalsScript()}}));
    // The lines were read from the linked folder before the copy, so what is written here does not
    // depend on the copied script's content.
    pagekit::WriteLines(root + board + scriptPath, rewritten);
}

} // namespace desktop
