#include "desktop_site.h"

#include "desktop_editor.h"
#include "desktop_files.h"
#include "desktop_kept.h"
#include "desktop_mw.h"
#include "desktop_notes.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "server/usuarios/users_site.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "desktop_library.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

namespace desktop {

namespace field {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

QString text(const formkit::Form &form, const char *name)
{
    if (auto *folder = form.find<formkit::DirectoryEdit>(latin(name)))
        return folder->text();
    auto *edit = form.find<QLineEdit>(latin(name));
    return edit ? edit->text() : QString();
}

bool on(const formkit::Form &form, const char *name)
{
    if (auto *radio = form.find<QRadioButton>(latin(name)))
        return radio->isChecked();
    auto *box = form.find<QCheckBox>(latin(name));
    return box && box->isChecked();
}

QString linkedFolder(const formkit::Form &form, const char *name)
{
    const QString folder = text(form, name).trimmed();
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString linkedName(const formkit::Form &form, const char *name)
{
    const QString folder = linkedFolder(form, name);
    return folder.isEmpty() ? QString() : shell::SanitizeFileName(shell::FileNamePart(folder));
}

namespace {
int colourOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(latin(name));
    return button ? button->buttonColor() : 0;
}
} // namespace

QString hex(const formkit::Form &form, const char *name)
{
    return shell::ColorToHtml(colourOf(form, name));
}

QString rgb(const formkit::Form &form, const char *name)
{
    return shell::ColorToRgbText(colourOf(form, name));
}

QString comboText(const formkit::Form &form, const char *name)
{
    auto *combo = form.find<QComboBox>(latin(name));
    return combo ? formkit::ChosenValue(*combo) : QString();
}

bool checked(const formkit::Form &form, const char *name)
{
    return pagekit::FieldChecked(form, latin(name));
}

} // namespace field

namespace {

using field::latin;
using field::on;
using field::text;

QString usersName(const formkit::Form &form)
{
    return shell::FileNamePart(text(form, "DirectorioUsuarios"));
}

QString html(const QString &value)
{
    return value.toHtmlEscaped();
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + path);
    return QString::fromUtf8(file.readAll());
}

void copyFile(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        return;
    shell::CopyFileReplacing(source, target);
}

QString installed(const QString &relative)
{
    return shell::ProgramFolder + QStringLiteral("Arquivos/") + relative;
}

// Every plain file of source into target (made when missing).
void copyFilesOf(const QString &source, const QString &target)
{
    QDir().mkpath(target);
    for (const QString &file : shell::ListFiles(source))
        copyFile(source + QLatin1Char('/') + file, target + QLatin1Char('/') + file);
}

// A web font named by a font field ("[woff]_Name") into css/fonts/Name.
void copyWebFont(const QString &font, const QString &root)
{
    if (!font.startsWith(QLatin1String("[woff]_")))
        return;
    const QString name = font.mid(7, 100).trimmed();
    if (!pagekit::IsSafePageName(name))
        return;
    copyFilesOf(installed(QStringLiteral("woff/") + name), root + QStringLiteral("css/fonts/") + name);
}

} // namespace

void WriteIndexPage(const formkit::Form &form, const QString &root)
{
    const QString users = server::PhpString(usersName(form));
    const QString x = FileManagerFolder(form);
    QStringList page = {
        QStringLiteral("<?php"),
        QStringLiteral("//PlexonDesktop"),
        QStringLiteral("//") + shell::CreditLine,
        QStringLiteral("require_once __DIR__ . '/php/plexonDesktop.php'; $slogin_noauthpage = 0; "
                       "$slogin_pagetitle = \"\";"),
        QStringLiteral("require_once __DIR__ . '/' . uName . '/' . uName . '.php'; include_once __DIR__ "
                       ". '/' . uName . '/' . uName . '_para.php';"),
        // The login form gives the browser its mark before it logs in (the logins count it
        // by that mark).
        QStringLiteral("if (desk_user() === null) { plx_login_mark(desk_root() . '/' . dbFolder); include "
                       "__DIR__ . '/' . uName . '/' . uName . '_slogin.php'; exit; } "
                       "error_reporting(E_ALL & ~E_NOTICE); $plxToken = desk_token(); ?>"),
        QStringLiteral("<!DOCTYPE html>"),
        pagekit::HtmlLangLine().isEmpty() ? QStringLiteral("<html>") : pagekit::HtmlLangLine(),
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + html(pagekit::PageTitle(form)) +
            QStringLiteral("</title>"),
        QStringLiteral("<meta name=\"plexon-token\" content=\"<?php echo htmlspecialchars($plxToken, "
                       "ENT_QUOTES); ?>\" />"),
    };
    Q_UNUSED(users);
    const auto css = [&page](const QString &href) {
        page << QStringLiteral("<link type=\"text/css\" href=\"") + html(href) +
                    QStringLiteral("\" rel=\"stylesheet\"/>");
    };
    const auto script = [&page](const QString &src) {
        page << QStringLiteral("<script src=\"") + html(src) + QStringLiteral("\"></script>");
    };
    css(QStringLiteral("plexonFiles/css/normalize.css"));
    css(QStringLiteral("plexonFiles/jspanel/jspanel.min.css"));
    css(QStringLiteral("css/plexonDesktop.css"));
    css(QStringLiteral("css/plexonnotes.css"));
    // Without a file manager folder there is no file tree to link.
    const bool files = on(form, "haiCarpetas") && !x.isEmpty();
    if (files)
        css(x + QStringLiteral("/css/jqueryFileTree.css"));
    script(QStringLiteral("plexonFiles/js/jquery.js"));
    script(QStringLiteral("plexonFiles/js/jquery-ui.min.js"));
    script(QStringLiteral("js/plexonDesktop.js"));
    if (on(form, "haiFerramentas") && !x.isEmpty())
        script(x + QStringLiteral("/js/jqueryFileTree.js"));
    page << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>")
         << QStringLiteral("<body><div id=\"plexonMain\"></div>")
         << QStringLiteral("<script>$(function () { setInterval(function () { "
                           "$.get('php/refresh.php'); }, 240 * 1000); });</script>")
         << QStringLiteral("<div id=\"bottomBar\">");
    const auto button = [&](const char *id, const char *classes, const QString &glyph,
                            const char *tooltip) {
        page << QStringLiteral("<p id=\"%1\" class=\"%2\" title=\"%3\">%4</p>")
                    .arg(latin(id), latin(classes), html(text(form, tooltip)), glyph);
    };
    const char *left = "butfont butLe but";
    const char *right = "butfont butRi but";
    button("iniBut", "butfont butLe", QStringLiteral("i"), "inicioLabel");
    if (on(form, "haiCarpetas"))
        button("fodBut", left, QStringLiteral("O"), "carpetasLabel");
    if (on(form, "haiLibreria")) {
        button("libBut", left, QStringLiteral("l"), "libreriaLabel");
        page << QStringLiteral(
            "<ul id=\"libnav\"><li id=\"libbuttonUp\"><ul id=\"libMenu\"></ul></li></ul>");
    }
    if (on(form, "haiLink")) {
        button("linkBut", left, QStringLiteral("N"), "linkText");
        page << QStringLiteral(
            "<ul id=\"linknav\"><li id=\"linkbuttonUp\"><ul id=\"linkMenu\"></ul></li></ul>");
    }
    if (on(form, "haiFerramentas")) {
        button("toolsBut", left, QStringLiteral("f"), "ferramentasLabel");
        page << QStringLiteral("<ul id=\"nav\">") << QStringLiteral("<li id=\"buttonUp\">")
             << QStringLiteral("<ul>");
        const struct
        {
            const char *id;
            const char *option;
            const char *label;
        } entries[] = {{"mReloxo", "HaiReloxo", "reloxosLabel"},
                       {"mCalculator", "HaiCalc", "calcLabel"},
                       {"mEditor", "HaiProcesador", "procesadorLabel"},
                       {"mPizarra", "HaiPizarra", "pizarraLabel"}};
        for (const auto &entry : entries) {
            bool shown = on(form, entry.option);
            // The text editor and whiteboard live in the file manager's folders.
            if (std::string_view(entry.option) != "HaiReloxo" &&
                std::string_view(entry.option) != "HaiCalc")
                shown = shown && files;
            if (shown)
                page << QStringLiteral("<li id=\"%1\" class=\"submenu\"><a>%2</a></li>")
                            .arg(latin(entry.id), html(text(form, entry.label)));
        }
        page << QStringLiteral("</ul>") << QStringLiteral("</li>") << QStringLiteral("</ul>");
    }
    if (on(form, "haiAxenda"))
        button("noteBut", left, QStringLiteral("x"), "axendaLabel");
    if (on(form, "haiMensaxes") && !text(form, "DirectorioMessenger").trimmed().isEmpty())
        button("meseBut", left, QStringLiteral("s"), "mensaxesLabel");
    if (on(form, "ckbFullScreen"))
        button("fullBut", left, QStringLiteral("H"), "labelFullScreen");
    button("buttonClose", right, QStringLiteral("z"), "sesionTitulo");
    button("buttonUsu", right, QStringLiteral("U"), "usuariosLabel");
    button("buttonAdmin", right, QString(QChar(0x2386)), "txtCoordinador");
    button("buttonCFG", right, QStringLiteral("X"), "txtConfig");
    if (on(form, "haiLink"))
        button("buttonLnk", right, QString::fromUcs4(U"\U0001F885"), "linkSetUp");
    page << QStringLiteral("<p id=\"usuIdName\" class=\"butRi but\">Nome</p>")
         << QStringLiteral("</div>")
         << QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div>");
    if (on(form, "HaiReloxo") && on(form, "haiFerramentas"))
        page << QStringLiteral(
            "<div id=\"clock\" class=\"light\"><div class=\"display\"><div class=\"digits\"></div>"
            "</div></div>");
    QString rules = QStringLiteral("<div id=\"fpass_info\"><h4>") + html(text(form, "pwd_inicio")) +
                    QStringLiteral("</h4><ul>");
    const std::pair<const char *, const char *> ruleItems[] = {
        {"pwdLeter", "letter"}, {"pwdCapital", "capital"}, {"pwdNum", "number"}};
    const char *ruleTexts[] = {"pwd_le", "pwd_c", "pwd_n"};
    for (int i = 0; i < 3; ++i)
        if (on(form, ruleItems[i].first))
            rules += QStringLiteral("<li id=\"%1\" class=\"invalid\">%2</li>")
                         .arg(latin(ruleItems[i].second), html(text(form, ruleTexts[i])));
    rules += QStringLiteral("<li id=\"length\" class=\"invalid\">") + html(text(form, "pwd_l")) +
             QStringLiteral("</li></ul></div>");
    page << rules;
    for (const char *name : {"jspanel.min.js", "jspanel.contextmenu.min.js",
                             "jspanel.datepicker.min.js", "jspanel.dock.min.js",
                             "jspanel.hint.min.js", "jspanel.layout.min.js",
                             "jspanel.modal.min.js", "jspanel.tooltip.min.js"})
        script(QStringLiteral("plexonFiles/jspanel/") + latin(name));
    page << QStringLiteral("</body></html>");
    pagekit::WriteLines(root + QStringLiteral("index.php"), page);
}

namespace {

// The users export the site's next request merges into its database (it holds every password
// hash until then, so it lies in the private data folder). It names the last number of the list
// of logins given again beside it (u_forget.php for u.xml): the import forgets those up to it, so
// that an export written before a number never takes it. Each user's identity goes with her login
// (none for a list written before users had one): the import forgets what the earlier holder of a
// login stored when the identity it gets differs from the one it recorded.
void writeUsersExport(const QList<server::UserEntry> &entries, const QString &path, bool settles,
                      const QStringList &filesListed)
{
    const QFileInfo file(path);
    const qint64 forget =
        server::LastForgottenNumber(server::ForgetListFile(file.path(), file.completeBaseName()));
    // The desktop's publication settles whose a login is that the desktop recorded without an
    // identity: it named who goes itself (the teacher asked), as it does for a users site's copy.
    QStringList xml = {QStringLiteral("<?xml version=\"1.0\"?>"),
                       QStringLiteral("<users forget=\"%1\"%2>").arg(forget).arg(settles ? QStringLiteral(" settles=\"1\"") : QString())};
    const auto element = [](const char *name, const QString &value) {
        return QStringLiteral("<%1>%2</%1>").arg(latin(name), pagekit::XmlText(value.left(500)));
    };
    for (const server::UserEntry &entry : entries) {
        xml << QStringLiteral("<item>") << element("username", entry.login)
            << element("password", entry.password) << element("fullusername", entry.name)
            << element("cur", entry.course) << element("gru", entry.group)
            << element("teacher", entry.type) << element("role", entry.role);
        if (!entry.identity.isEmpty())
            xml << element("ident", entry.identity);
        xml << QStringLiteral("</item>");
    }
    // A database put back from a backup is behind the stores: whom their files are of.
    if (!filesListed.isEmpty()) {
        xml << QStringLiteral("<files>");
        for (const QString &line : filesListed)
            xml << QStringLiteral("<held login=\"%1\" ident=\"%2\"/>")
                       .arg(pagekit::XmlText(line.section(QLatin1Char('\t'), 0, 0).left(500)),
                            pagekit::XmlText(line.section(QLatin1Char('\t'), 1).left(64)));
        xml << QStringLiteral("</files>");
    }
    xml << QStringLiteral("</users>");
    const QByteArray bytes = xml.join(QLatin1Char('\n')).toUtf8() + '\n';
    // Beside the users copy, out of the private data folder: a database put back there from a
    // backup is told from one of this export by the digest, and refuses as unsettled the logins
    // it holds otherwise than listed here (whose identity, no password).
    QStringList listed{QStringLiteral("<?php exit; ?>"),
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
    QSet<QString> seen;
    for (const server::UserEntry &entry : entries)
        if (!entry.login.contains(QLatin1Char('\t')) && !entry.login.contains(QLatin1Char('\n')) && !seen.contains(entry.login)) {
            seen.insert(entry.login);
            listed << entry.login + QLatin1Char('\t') + entry.identity;
        }
    const QString u = file.completeBaseName();
    const QString record = QFileInfo(file.path()).path() + QLatin1Char('/') + u + QLatin1Char('/') + u + QStringLiteral("_listed.php");
    shell::WriteWholeFile(path, bytes);
    shell::WriteWholeFile(record, listed.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// A file of a published site as text; empty when it cannot be read.
QString textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(1 << 20)) : QString();
}

// The private data folder a published desktop's key file names (DesktopKeyFileText), in the form a
// publication over the desktop accepts; empty when it names none.
QString publishedDataFolder(const QString &root)
{
    static const QRegularExpression line(QStringLiteral("^define \\(\"dbFolder\", \"(db_[0-9a-f]{32})\"\\);$"),
                                         QRegularExpression::MultilineOption);
    return line.match(DesktopKeyFileText(root.chopped(1)).value_or(QString())).captured(1);
}

// The users of a users list for the desktop's import, which drops every user a list of users does
// not name: so a list cut short is refused, never exported (one of no users drops no one).
QList<server::UserEntry> wholeUsers(const QString &list)
{
    const server::UserList read = server::ReadWholeUserList(list);
    if (!read.whole && !read.entries.isEmpty())
        throw formkit::Error(shell::UiText(QStringLiteral("UsuListaIncompleta"))
                                 .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(QFileInfo(list).path())));
    return read.entries;
}

} // namespace

void WriteUsersImport(const formkit::Form &form, const QString &root, const QString &dataFolder,
                      const QStringList &filesListed)
{
    const QString u = usersName(form);
    const QString list = root + u + QLatin1Char('/') + u + QStringLiteral(".php");
    writeUsersExport(wholeUsers(list), root + dataFolder + QLatin1Char('/') + u + QStringLiteral(".xml"), true, filesListed);
    pagekit::WriteLines(list, {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                               QStringLiteral("require_once __DIR__ . '/../php/plexonDesktop.php';"),
                               QStringLiteral("desk_import();"), QStringLiteral("?>")});
}

bool IsDesktopUsersCopy(const QString &copy)
{
    const QString u = shell::FileNamePart(QDir::cleanPath(copy));
    const QString root = QFileInfo(QDir::cleanPath(copy)).path() + QLatin1Char('/');
    return textOf(QDir::cleanPath(copy) + QLatin1Char('/') + u + QStringLiteral(".php")).contains(QLatin1String("desk_import();")) &&
           !publishedDataFolder(root).isEmpty();
}

void UpdateUsersCopy(const QString &copy, const QString &usersFolder, const QStringList &givenAgain)
{
    const QString root = QFileInfo(QDir::cleanPath(copy)).path() + QLatin1Char('/');
    const QString dataFolder = publishedDataFolder(root);
    const QString u = shell::FileNamePart(QDir::cleanPath(copy));
    if (dataFolder.isEmpty() || !QFileInfo(root + dataFolder).isDir())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + root);
    // In the private data folder, which a publication of the desktop keeps: the list waits there
    // for the import, however many updates or publications come first.
    server::ListForgottenUsers(server::ForgetListFile(root + dataFolder, u), givenAgain);
    writeUsersExport(wholeUsers(server::UserListFile(usersFolder)),
                     root + dataFolder + QLatin1Char('/') + u + QStringLiteral(".xml"), false,
                     StoresListedAfterRestore(root, dataFolder, u));
}

void AdaptLogin(const formkit::Form &form, const QString &root)
{
    const QString u = usersName(form);
    const QString folder = root + u + QLatin1Char('/');
    const QString quoted = server::PhpSingleQuoted(u);
    // The login page, shown from the site root, posts to the check page.
    QStringList login = pagekit::TextLines(readFile(folder + u + QStringLiteral("_slogin.php")));
    bool placed = false;
    for (QString &line : login) {
        if (!placed && line.contains(QLatin1String("<html lang"))) {
            line.prepend(QStringLiteral("<?php include_once __DIR__ . '/") + quoted +
                         QStringLiteral("_para.php'; ?>"));
            placed = true;
        }
        line.replace(QStringLiteral("css/plexonLogin.css"), u + QStringLiteral("/css/plexonLogin.css"),
                     Qt::CaseInsensitive);
        line.replace(QStringLiteral("$slogin_php_self"), QStringLiteral("$ctrl_usu.'/'.$ctrl_usu.'_val.php'"),
                     Qt::CaseInsensitive);
        line.replace(QStringLiteral("echo $slogin_loginname;"),
                     QStringLiteral("echo htmlspecialchars(plx_get('usu'), ENT_QUOTES);"),
                     Qt::CaseInsensitive);
        line.replace(QStringLiteral("$estado==1"), QStringLiteral("isset($_GET[\"estado\"])==1"),
                     Qt::CaseInsensitive);
    }
    if (!placed)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + folder +
                             u + QStringLiteral("_slogin.php"));
    pagekit::WriteLines(folder + u + QStringLiteral("_slogin.php"), login);

    const QString paraPath = folder + u + QStringLiteral("_para.php");
    QStringList para = pagekit::TextLines(readFile(paraPath));
    while (!para.isEmpty() && para.last().trimmed().isEmpty())
        para.removeLast();
    if (!para.isEmpty())
        para.removeLast();
    para << QStringLiteral("   $ctrl_usu='") + quoted + QStringLiteral("';") << QStringLiteral("?>");
    pagekit::WriteLines(paraPath, para);

    pagekit::WriteLines(
        folder + u + QStringLiteral("_val.php"),
        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
         QStringLiteral("require_once __DIR__ . '/../php/plexonDesktop.php';"),
         QStringLiteral("desk_login_request();"), QStringLiteral("?>")});

    // The users site's own home page lists its users from a list the desktop no longer has: its
    // home here is the desktop.
    pagekit::WriteLines(folder + QStringLiteral("index.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("header(\"Location: ../index.php\");"), QStringLiteral("?>")});

    // Library items reach the session user and his data through this file.
    pagekit::WriteLines(
        folder + u + QStringLiteral("_lib.php"),
        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
         QStringLiteral("foreach (['/../../../../php/plexonDesktop.php', '/../../../php/plexonDesktop.php', "
                        "'/../php/plexonDesktop.php'] as $plx_up) { if (is_file(getcwd() . $plx_up)) { "
                        "require_once getcwd() . $plx_up; break; } }"),
         QStringLiteral("if (!function_exists('desk_user')) { http_response_code(404); exit; }"),
         QStringLiteral("$plx_me = desk_user();"),
         // Visitors are refused here as by every script of the desktop.
         QStringLiteral("if ($plx_me === null) { http_response_code(403); exit; }"),
         QStringLiteral("$slogin_Username = desk_plain($plx_me['username']);"),
         // The pages share their stores among the desktop's users and act for a pupil it lists.
         QStringLiteral("$slogin_user = desk_listed_logins();"),
         // The users the desktop removes are forgotten by each store's own routine.
         QStringLiteral("function slogin_forget_since($store, callable $forget, ?callable $move = null) { "
                        "desk_forget_since($store, $forget, $move); }"),
         // The page's token and its logout are the desktop's.
         QStringLiteral("function fslogin_token() { return desk_token(); }"),
         QStringLiteral("function fslogin_end_session() { desk_logout(); }"),
         QStringLiteral("function fslogin_same_origin() { return plx_same_origin(); }"),
         QStringLiteral("function dameValor($username, $tipo) { return desk_user_value($username, $tipo); }"),
         QStringLiteral("?>")});
}

// The rules of the page's password box that the server holds a new password to as well, as the
// PHP list of their names.
QString passwordRules(const formkit::Form &form)
{
    QStringList rules;
    for (const auto &[box, rule] : {std::pair{"pwdLeter", "'letter'"}, std::pair{"pwdCapital", "'capital'"},
                                    std::pair{"pwdNum", "'number'"}})
        if (on(form, box))
            rules << latin(rule);
    return QLatin1Char('[') + rules.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void WriteServerScripts(const formkit::Form &form, const QString &root)
{
    const QString x = FileManagerFolder(form);
    const bool board = on(form, "haiCarpetas") && on(form, "HaiPizarra") && !x.isEmpty();
    // The text editor's files lie in the user's folder too.
    const bool editor = on(form, "haiCarpetas") && on(form, "HaiProcesador") && !x.isEmpty();
    pagekit::WriteLines(
        root + QStringLiteral("php/plexonXML.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/desktop/plexonXML.php"),
            {{QStringLiteral("CREDIT"), shell::CreditLine},
             {QStringLiteral("XESTOR"), QLatin1Char('\'') + server::PhpSingleQuoted(x) + QLatin1Char('\'')},
             {QStringLiteral("XESTOR_WORK"),
              QLatin1Char('\'') + server::PhpSingleQuoted(FileManagerWork(form)) + QLatin1Char('\'')},
             {QStringLiteral("PIZARRA"), board || editor ? QStringLiteral("true") : QStringLiteral("false")},
             {QStringLiteral("PWD_MIN"), QString::number(pagekit::SpinValue(form, "SpinEdit1"))},
             {QStringLiteral("PWD_RULES"), passwordRules(form)}})));
    // Keeps the session alive, started as every page starts it.
    pagekit::WriteLines(root + QStringLiteral("php/refresh.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("require_once __DIR__ . '/plexonGuard.php';"),
                         QStringLiteral("plx_start_session();")});
    pagekit::WriteLines(root + QStringLiteral("php/plexonDesktop.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/desktop/plexonDesktop.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("LOGIN_CHECKS"), server::LoginChecksPhp()},
                             {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()}})));
    server::WriteGuardScript(root + QStringLiteral("php/"));
}

void WriteUsersKeyFile(const formkit::Form &form, const QString &root, const QString &dataFolder,
                       const QString &key)
{
    const auto define = [](const char *name, const QString &value) {
        return QStringLiteral("define (\"%1\", \"%2\");").arg(latin(name), server::PhpString(value));
    };
    pagekit::WriteLines(
        root + QStringLiteral("php/paraUsu.php"),
        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
         // A page of the library has named the same users site in its own settings already.
         QStringLiteral("defined(\"uName\") || ") + define("uName", usersName(form)), define("keynum", key),
         // The private data folder: its name is the secret that keeps the database unreachable.
         define("dbFolder", dataFolder),
         QStringLiteral("function encod($string, $key) { $n = strlen($key); $out = ''; for ($i = 0; "
                        "$i < strlen($string); $i++) {"),
         QStringLiteral("    $out .= chr((ord($string[$i]) + ord($key[($i % $n + $n - 1) % $n])) % 256); } "
                        "return base64url_encode($out); }"),
         QStringLiteral("function decod($string, $key) { $n = strlen($key); $in = base64url_decode($string); "
                        "$out = ''; for ($i = 0; $i < strlen($in); $i++) {"),
         QStringLiteral("    $out .= chr((ord($in[$i]) - ord($key[($i % $n + $n - 1) % $n]) + 256) % 256); } "
                        "return $out; }"),
         QStringLiteral("function base64url_encode($s) { return str_replace(array('+', '/'), array('-', '&'), "
                        "base64_encode($s)); }"),
         QStringLiteral("function base64url_decode($s) { return (string) base64_decode(str_replace(array('-', "
                        "'&'), array('+', '/'), (string) $s)); }"),
         QStringLiteral("?>")});
}

static void writeSite(formkit::Form &form, const QString &root, const KeptDesktop &kept);

void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // The users site is the one setting the generation cannot do without.
    if (text(form, "DirectorioUsuarios").isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EscribaDatos")));
        if (auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1")))
            if (auto *users = form.find<QWidget>(QStringLiteral("_01Usuarios")))
                tabs->setCurrentWidget(users);
        auto *field = form.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
        if (auto *outline = form.find<formkit::Shape>(QStringLiteral("bordeUsuarios")); outline && field)
            shell::StartBlinkingOutline(*outline, *field, form.find<QTimer>(QStringLiteral("Timer3")));
        if (field)
            field->setFocus();
        return;
    }
    if (server::RefuseUsersFolder(form) || RefuseLinkedPages(form))
        return;
    const QString previewName =
        server::PreviewName(QStringLiteral("plexonDesktop"));
    // A publication over a desktop keeps its key, its database and its work folders.
    KeptDesktop kept;
    const auto page = server::BeginPageGeneration(
        form, mode, previewName, [&form, &kept](const QString &site) { return KeptDesktopFolders(form, site, kept); });
    if (!page)
        return;
    const QString root = page->path();
    // A users site of another name takes over the database of the one before.
    const QString users = usersName(form);
    const QString database = root + kept.dataFolder + QLatin1Char('/');
    if (!kept.usersName.isEmpty() && kept.usersName != users && !QFileInfo::exists(database + users + QStringLiteral(".db")))
        QFile::rename(database + kept.usersName + QStringLiteral(".db"), database + users + QStringLiteral(".db"));
    const QString aside = root + QStringLiteral(".kept-") + server::PassingToken() + QLatin1Char('/');
    SetCopiedWorkAside(root, kept, aside);
    try {
        writeSite(form, root, kept);
    } catch (...) {
        BringBackCopiedWork(root, kept, aside);
        throw;
    }
    BringBackCopiedWork(root, kept, aside);
    shell::ShowProgress(form, 200);
    server::FinishPageGeneration(form, mode, *page);
}

// Everything but the database and what the users stored, into root.
static void writeSite(formkit::Form &form, const QString &root, const KeptDesktop &kept)
{
    for (const std::pair<const char *, const char *> &note :
         {std::pair{"itemNota1", "PaqueteTitulo"}, std::pair{"itemNota2", "Comentario"}})
        if (auto *edit = form.find<QLineEdit>(latin(note.first)); edit && edit->text().isEmpty())
            edit->setText(shell::UiText(latin(note.second)));
    const QString dataFolder = server::Kept(kept.dataFolder, [] { return server::DataFolderName(QStringLiteral("db")); });
    for (const char *folder :
         {"plexonFiles/js", "plexonFiles/css", "plexonWorkFiles/mesagges", "plexonWorkFiles/diary",
          "plexonWorkFiles/library/thumbs", "plexonWorkFiles/folders", "plexonWorkFiles/avalia",
          "media", "php", "js", "lib/paq", "lib/ew", "lib/serv", "css/fonts", "library"})
        QDir().mkpath(root + latin(folder));
    QDir().mkpath(root + dataFolder);
    server::WriteClosedDataFolderGuard(root + dataFolder, QStringLiteral("PlexonDesktop"));
    for (const char *folder : {"plexonWorkFiles", "plexonWorkFiles/mesagges", "plexonWorkFiles/diary",
                               "plexonWorkFiles/library", "plexonWorkFiles/library/thumbs",
                               "plexonWorkFiles/folders", "plexonWorkFiles/avalia"})
        server::WriteDataFolderGuard(root + latin(folder), QStringLiteral("PlexonDesktop"), {});
    copyFilesOf(installed(QStringLiteral("jspanel")), root + QStringLiteral("plexonFiles/jspanel"));
    if (on(form, "haiAxenda"))
        QDir().mkpath(root + QStringLiteral("notes"));
    // The library's items are served, but a server that lists folders must not show a pupil the
    // items assigned to others.
    for (const char *folder : {"library", "notes"})
        if (QFileInfo::exists(root + latin(folder)))
            pagekit::WriteLines(root + latin(folder) + QStringLiteral("/.htaccess"), {QStringLiteral("Options -Indexes")});
    shell::ShowProgress(form, 12);
    const QString calculator = text(form, "calctxt");
    if (on(form, "haiFerramentas") && on(form, "HaiCalc") && !calculator.isEmpty())
        shell::CopyFolderContents(shell::FolderPart(calculator), root.chopped(1));
    copyWebFont(text(form, "FonteData"), root);
    copyWebFont(text(form, "FonteNota"), root);
    server::CopyUsersSite(text(form, "DirectorioUsuarios"), root.chopped(1));
    shell::ShowProgress(form, 14);
    AdaptLogin(form, root);
    shell::ShowProgress(form, 20);
    for (const char *picture : {"EditFondo", "EditFondoNote"})
        if (const QString path = text(form, picture); !path.isEmpty())
            copyFile(path, root + QStringLiteral("media/") + shell::FileNamePart(path));
    copyFile(installed(QStringLiteral("normalize/normalize.css")),
             root + QStringLiteral("plexonFiles/css/normalize.css"));
    copyFile(installed(QStringLiteral("jquery_3/jquery-3.6.1.min.js")),
             root + QStringLiteral("plexonFiles/js/jquery.js"));
    copyFile(installed(QStringLiteral("jqueryUI/jquery-ui.min.js")),
             root + QStringLiteral("plexonFiles/js/jquery-ui.min.js"));
    pagekit::WriteLines(root + QStringLiteral("php/index.php"),
                        {QStringLiteral("<?php"), QStringLiteral("?>")});
    WriteLibraryScript(form, root);
    WriteLibraryTemplates(form, root);
    copyFilesOf(installed(QStringLiteral("plexonFonts/plexonArrows")),
                root + QStringLiteral("css/fonts/plexonArrows"));
    shell::ShowProgress(form, 126);
    WriteIndexPage(form, root);
    shell::ShowProgress(form, 128);
    WriteUsersImport(form, root, dataFolder, kept.filesListed);
    WriteForgottenUsers(root + dataFolder + QLatin1Char('/'), kept);
    if (on(form, "haiAxenda"))
        WriteNotesPage(form, root);
    WriteStylesheet(form, root);
    WriteDesktopScript(form, root);
    WriteFileManager(form, root);
    shell::ShowProgress(form, 130);
    WriteServerScripts(form, root);
    shell::ShowProgress(form, 134);
    WriteUsersKeyFile(form, root, dataFolder, server::Kept(kept.key, server::FreshSiteKey));
    WriteNotesTool(form, root);
    WriteMessengerServer(form, root);
    // The whiteboard keeps its boards in the file manager's folders.
    if (on(form, "haiCarpetas") && !FileManagerFolder(form).isEmpty())
        AdaptWhiteboardPage(form, root);
}

} // namespace desktop
