#include "desktop_files.h"
#include "desktop_site.h"

#include "desktop_rewrite.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "server/xarquivos/xarquivos_site.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace desktop {

namespace {

using field::latin;
using field::on;
using field::text;

QString linkedFolder(const formkit::Form &form)
{
    return field::linkedFolder(form, "DirectorioXestor");
}

// A folder name that can stand in paths, script and PHP literals as it is: what the file name
// sanitiser leaves, so a page's initials with a "." qualify, but no "." or ".." step.
bool plainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,200}$"));
    return plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

// The copy keeps what the linked page's users stored (the shared files, the
// personal folders, the record and the logs), as the page holds them, with the
// rules that keep them from being run or listed: a folder of the work folder
// that lacks its placeholder page gets it, and every folder gets the rules of
// this version (a page published before may carry fewer); nothing stored is
// replaced.
void guardWorkFolder(const QString &tool, const QString &work)
{
    const QString base = tool + QStringLiteral("plexonWorkFiles/");
    const QString marker = QStringLiteral("XARQUIVOS");
    const auto guard = [&marker](const QString &folder, const QStringList &rules) {
        QDir().mkpath(folder);
        if (!QFileInfo::exists(folder + QStringLiteral("index.php")))
            server::WritePlaceholderPage(folder, marker);
        pagekit::WriteLines(folder + QStringLiteral(".htaccess"), rules);
    };
    guard(base, server::xarquivos::WorkFolderRules());
    const auto guardData = [&guard](const QString &folder) {
        guard(folder, server::DataFolderRules({}));
    };
    guardData(base + work + QLatin1Char('/'));
    for (const char *kind : {"_Shared", "_Profesorado", "_Alumnado"})
        guardData(base + work + QLatin1Char('/') + work + latin(kind) + QLatin1Char('/'));
}

// The tool's old users-site include gives way to the desktop's session: a visitor is sent to
// the desktop's login.
QString desktopPrologue()
{
    return QStringLiteral(
        "require_once __DIR__ . \"/php/plexonDesktopFiles.php\"; if (xa_user() === '') { "
        "header('Location: ../index.php'); exit; } error_reporting(E_ALL & ~E_NOTICE);");
}

void writeEditor(const QString &root, const QString &tool)
{
    const QString from = shell::ProgramFolder + QStringLiteral("Arquivos/summernote/");
    const QString to = root + QStringLiteral("plexonFiles/summernote/");
    QDir().mkpath(to + QStringLiteral("lang"));
    QDir().mkpath(to + QStringLiteral("font"));
    for (const QString &font : shell::ListFiles(from + QStringLiteral("font")))
        shell::CopyFileReplacing(from + QStringLiteral("font/") + font, to + QStringLiteral("font/") + font);
    for (const char *file : {"summernote-lite.min.css", "summernote-lite.min.js",
                             "summernote-lite.min.js.LICENSE.txt", "summernote-lite.min.js.map"})
        shell::CopyFileReplacing(from + latin(file), to + latin(file));
    const QString locale = EditorLocale();
    const QString lang = QStringLiteral("lang/summernote-") + locale + QStringLiteral(".min.js");
    shell::CopyFileReplacing(from + lang, to + lang);
    shell::CopyFileReplacing(from + lang + QStringLiteral(".LICENSE.txt"),
                to + lang + QStringLiteral(".LICENSE.txt"));

    const QString editor = tool + QStringLiteral("editor/");
    QDir().mkpath(editor);
    const auto script = [](const QString &source) {
        return QStringLiteral("<script src=\"") + source.toHtmlEscaped() +
               QStringLiteral("\"></script>");
    };
    const QString html = pagekit::HtmlLangLine();
    pagekit::WriteLines(
        editor + QStringLiteral("index.htm"),
        {html.isEmpty() ? QStringLiteral("<html>") : html, QStringLiteral("<head>"),
         QStringLiteral("<meta charset=\"UTF-8\">"), QStringLiteral("<title></title>"),
         script(QStringLiteral("../../plexonFiles/js/jquery.js")),
         QStringLiteral("<link href=\"../../plexonFiles/summernote/summernote-lite.min.css\" "
                        "rel=\"stylesheet\">"),
         script(QStringLiteral("../../plexonFiles/summernote/summernote-lite.min.js")),
         script(QStringLiteral("../../plexonFiles/summernote/") + lang),
         script(QStringLiteral("plexonEditor.js")), QStringLiteral("</head>"),
         QStringLiteral("<body>"), QStringLiteral("<div id=\"summernote\"></div>"),
         QStringLiteral("</body>"), QStringLiteral("</html>")});
    pagekit::WriteLines(editor + QStringLiteral("plexonEditor.js"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/desktop/files/plexonEditor.js"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("LANG"), pagekit::Quoted(locale)}})));
}

} // namespace

QString FileManagerFolder(const formkit::Form &form)
{
    return field::linkedName(form, "DirectorioXestor");
}

QString FileManagerWork(const formkit::Form &form)
{
    const QString folder = linkedFolder(form);
    if (folder.isEmpty())
        return {};
    QFile cfg(folder + QStringLiteral("/php/cfg.php"));
    if (cfg.open(QIODevice::ReadOnly)) {
        static const QRegularExpression pupils(QStringLiteral(
            "^define \\(\"aluFold\", \"plexonWorkFiles/([^/\"]+)/\\1_Alumnado/\"\\);"));
        for (const QString &line : pagekit::TextLines(QString::fromUtf8(cfg.readAll())))
            if (const auto match = pupils.match(line);
                match.hasMatch() && plainName(match.captured(1)))
                return match.captured(1);
    }
    return FileManagerFolder(form);
}

QString EditorLocale()
{
    const shell::Language *language = shell::CurrentLanguage();
    if (!language)
        return {};
    static const std::pair<const char *, const char *> locales[] = {
        {"Galego1", "gl-ES"},     {"Castellano1", "es-ES"}, {"Aragones", "es-ES"},
        {"Asturianu", "es-ES"},   {"Catal1", "ca-ES"},      {"Portugus1", "pt-PT"},
        {"PortugusBR1", "pt-BR"}, {"Russian1", "ru-RU"},    {"Rumano", "ro-RO"},
        {"Frances1", "fr-FR"},    {"Italiano", "it-IT"},    {"English1", "en-US"},
        {"Euskera1", "es-EU"}};
    for (const auto &[item, locale] : locales)
        if (std::string_view(language->menuItem) == item)
            return latin(locale);
    return {};
}

QString TextRefusalsScript()
{
    QStringList texts;
    for (const auto &[reason, key] : {std::pair{"quota", "DeskCartafolCheo"}, std::pair{"entries", "XaCotaEntradas"},
                                      std::pair{"full", "XaTrocaChea"}, std::pair{"damaged", "MDatosDanados"},
                                      std::pair{"disk", "ServidorDiscoCheo"}})
        texts << latin(reason) + QStringLiteral(": ") + pagekit::Quoted(shell::UiText(latin(key)));
    return QStringLiteral("{ ") + texts.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

void WriteFileManager(const formkit::Form &form, const QString &root)
{
    const QString linked = linkedFolder(form);
    if (!on(form, "haiCarpetas") || linked.isEmpty())
        return;
    const QString x = FileManagerFolder(form);
    const QString work = FileManagerWork(form);
    const QString tool = root + x + QLatin1Char('/');
    shell::CopyFolderContents(linked, root.chopped(1));
    if (plainName(work))
        guardWorkFolder(tool, work);

    // The users site's name; the copy of a users site the page carried goes.
    const QString users = shell::FileNamePart(text(form, "DirectorioUsuarios"));
    const QString paraPath = tool + QStringLiteral("php/paraUsu.php");
    const QStringList para = PageFileLines(paraPath);
    const LineMatch nameLine = Prefix(QStringLiteral("define (\"uName\""));
    static const QRegularExpression named(
        QStringLiteral("^define \\(\"uName\", ?\"([^\"]*)\"\\);"));
    QStringList carried;
    for (int i = 1; i < para.size(); ++i)
        if (const auto match = named.match(para.at(i)); match.hasMatch())
            carried << match.captured(1);
    const Rewritten newPara = RewriteLines(
        para,
        {LineRule(nameLine).replace(QStringLiteral("define (\"uName\",\"") +
                                    server::PhpString(users) + QStringLiteral("\");"))},
        1);
    pagekit::WriteLines(paraPath, newPara.lines);
    if (newPara.hits.value(0) > 0) {
        carried << users;
        for (const QString &site : carried)
            DeleteUsersSiteCopy(tool, site);
    }

    // The desktop window has its own title and log-out button.
    const QString indexPath = tool + QStringLiteral("index.php");
    pagekit::WriteLines(
        indexPath,
        RewriteLines(PageFileLines(indexPath),
                     {LineRule(Contains(QStringLiteral("<div id=\"header\">"))).blank(),
                      LineRule(Contains(QStringLiteral("_lib.php\";"))).replace(desktopPrologue())},
                     1)
            .lines);

    const QStringList desktopUsers = {
        QStringLiteral("require_once __DIR__ . '/plexonDesktopFiles.php';")};
    const QString php = tool + QStringLiteral("php/");
    for (const char *handler :
         {"upload.php", "plexonFileManager.php", "plexonWRCTupload.php", "jqueryFileTree.php"})
        pagekit::WriteLines(php + latin(handler),
                            server::xarquivos::HandlerLines(latin(handler), desktopUsers));
    pagekit::WriteLines(php + QStringLiteral("plexonDesktopFiles.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/desktop/files/plexonDesktopFiles.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine}})));

    // The pupils' tree of a teacher keeps his own pupils' folders.
    const QString scriptPath = tool + QStringLiteral("js/plexonFileManager.js");
    const QStringList script = PageFileLines(scriptPath);
    if (!work.isEmpty() && FindLine(script, Prefix(QStringLiteral("//showAlumnado:")), 1) >= 0) {
        QStringList lines =
            RewriteLines(script,
                         {LineRule(Prefix(QStringLiteral("//showAlumnado:"))).stop(),
                          LineRule(Prefix(QStringLiteral("//showAlumnado_end"))).blank().resume()},
                         1, Hidden::Blank)
                .lines;
        lines += pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/desktop/files/showAlumnado.js"),
            {{QStringLiteral("ROOT"),
              pagekit::Quoted(QStringLiteral("../plexonWorkFiles/") + work + QLatin1Char('/') +
                              work + QStringLiteral("_Alumnado/"))}}));
        pagekit::WriteLines(scriptPath, lines);
    }

    // A desktop window has no room below the viewer's and the tabs' button bars.
    const QString stylePath = tool + QStringLiteral("css/plexonFileManager.css");
    pagekit::WriteLines(stylePath, PageFileLines(stylePath)
                                       << QStringLiteral(".butBarVisor{bottom:0 !important}")
                                       << QStringLiteral(".butBarFM{bottom:38px !important}"));

    if (on(form, "HaiProcesador"))
        writeEditor(root, tool);
}

} // namespace desktop
