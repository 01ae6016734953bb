// The package page and the index page from the theme's templates, the link
// lines of the two menus, the embed pages and the files the menus open.

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/accessibility.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "project/reserved_chars.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "server/frame/server_frame.h"
#include "shell/product.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFileInfo>
#include <QUrl>

namespace packages::paquete {

using pagekit::FieldChecked;
using pagekit::FieldText;

namespace field {

bool on(const formkit::Form &form, const char *box)
{
    return FieldChecked(form, QLatin1String(box));
}

QString text(const formkit::Form &form, const char *field)
{
    return FieldText(form, QLatin1String(field));
}

} // namespace field

namespace {

using field::on;
using field::text;

// Reads one file of the theme as lines. A missing theme folder and an unreadable file both throw
// with the name in the message, so publishing stops instead of building a page from nothing. The
// name is joined directly, so the folder must end in a slash.
QStringList themeFile(const formkit::Form &form, const char *name)
{
    const QString folder = ThemeFolder(form);
    const std::optional<QStringList> lines =
        folder.isEmpty() ? std::nullopt : formkit::readLines(folder + QLatin1String(name));
    if (!lines)
        throw formkit::Error(shell::UiText(QStringLiteral("MErro")) + QLatin1Char(' ') + folder +
                             QLatin1String(name));
    return *lines;
}

// ---- Menus.

enum class Menu { Main, Side };

// One menu item with its cells kept as text, just as the grid holds them. The row is the grid's
// own, not a count of filled entries, because it becomes part of the names of the item's files.
struct MenuEntry
{
    int row = 0;
    QString label, kind, target, width, height, data, scroll;
};

const formkit::StringGrid *menuGrid(const TAPaqueteW &editor, Menu menu)
{
    return menu == Menu::Main ? editor.DatosMenuPrincipal() : editor.DatosMenuLateral();
}

// The menu's entries: the rows from 1 whose label is set.
QList<MenuEntry> menuEntries(const TAPaqueteW &editor, Menu menu)
{
    // Without a grid the menu is simply empty. Rows without a label are passed over but still
    // count: with rows 1 and 3 filled, the entries carry rows 1 and 3.
    QList<MenuEntry> entries;
    const formkit::StringGrid *grid = menuGrid(editor, menu);
    if (!grid)
        return entries;
    for (int row = 1; row < grid->rowCount(); ++row) {
        if (grid->cell(paquete::MenuText, row).isEmpty())
            continue;
        entries.append({row, grid->cell(paquete::MenuText, row), grid->cell(paquete::MenuKind, row),
                        grid->cell(paquete::MenuTarget, row), grid->cell(paquete::MenuWidth, row),
                        grid->cell(paquete::MenuHeight, row), grid->cell(paquete::MenuData, row),
                        grid->cell(paquete::MenuScroll, row)});
    }
    return entries;
}

// Keeps the two menus' files apart in their common folder: row 3 with a.pdf is 3mp_a.pdf for the
// main menu and 3ml_a.pdf for the side menu.
QString filePrefix(Menu menu)
{
    return menu == Menu::Main ? QStringLiteral("mp_") : QStringLiteral("ml_");
}

// The single source of the embed page's name, used both to write the page and to link to it; row 3
// of the main menu gives 3mp_Embed.htm.
QString embedPage(Menu menu, int row)
{
    return QString::number(row) + (menu == Menu::Main ? QStringLiteral("mp_Embed.htm") : QStringLiteral("ml_Embed.htm"));
}

// Author text as HTML text or an attribute value. Apostrophes and backslashes
// become references too, so that a side-menu line stays whole inside the
// package script's single-quoted menu text.
QString htmlText(const QString &value)
{
    // This step must come first: it escapes "&", so run later it would turn "&#39;" into
    // "&amp;#39;".
    QString out = value.toHtmlEscaped();
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    out.replace(QLatin1Char('\\'), QStringLiteral("&#92;"));
    // Older JavaScript takes these two separators as line ends, which would break the quoted text
    // that the line travels in.
    out.replace(QChar(0x2028), QStringLiteral("&#8232;"));
    out.replace(QChar(0x2029), QStringLiteral("&#8233;"));
    return out;
}

// An address for href or a window.open string inside an attribute: the
// characters that would end the attribute, the string or the line are
// percent-encoded (a server reads them back the same), then "&" is escaped.
QString linkAddress(const QString &address)
{
    QString out;
    // "%" is left alone, so an address that is already encoded is not encoded twice: "a b" becomes
    // "a%20b" and "a%20b" stays as it is.
    for (const QChar c : address) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\') ||
            c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('`') || c == QLatin1Char(' ') ||
            u == 0x2028 || u == 0x2029)
            out += QString::fromLatin1(QUrl::toPercentEncoding(QString(c)));
        else
            out += c;
    }
    return out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
}

// A path below the package folder as an address: each part percent-encoded.
QString pathAddress(const QString &path)
{
    // Splitting first keeps the slashes, which the encoding would otherwise change. Unlike in
    // linkAddress(), a "%" is encoded here, since it belongs to a real file name:
    // "menuFiles/3mp_my file.pdf" becomes "menuFiles/3mp_my%20file.pdf" and "50%.pdf" ends in
    // "50%25.pdf".
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString &part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part, QByteArrayLiteral("!$&()*+,;=@")));
    return parts.join(QLatin1Char('/')).replace(QLatin1Char('&'), QStringLiteral("&amp;"));
}

// Where an entry's link goes, relative to the package folder.
QString entryAddress(Menu menu, const MenuEntry &entry)
{
    // An empty or unreadable kind gives 0 and so falls to the default, a typed address. The names
    // built for kinds 1 to 5 must stay in step with writeEmbedPage() and CopyMenuFiles(), which
    // put the files there.
    const int kind = entry.kind.toInt();
    switch (kind) {
    case 1:
        return QStringLiteral("menuFiles/") + embedPage(menu, entry.row);
    case 2:
    case 3:
        return pathAddress(QStringLiteral("menuFiles/") + QString::number(entry.row) + filePrefix(menu) +
                           shell::FileNamePart(entry.data));
    case 4:
        // The last folder's name and the page's name are kept, so the page stays beside the files
        // it uses.
        return pathAddress(QStringLiteral("menuFiles/") +
                           shell::SanitizeFileName(shell::FileNamePart(shell::FolderPart(entry.data))) +
                           QLatin1Char('/') + shell::FileNamePart(entry.data));
    case 5:
        return pathAddress(QStringLiteral("menuFiles/") + serverSiteName(entry.data));
    default:
        return linkAddress(project::DecodeReservedChars(entry.data).trimmed());
    }
}

// A filled placeholder is held by a mark until the line is complete, so that
// no later placeholder is looked for inside an author's text.
struct LineFiller
{
    QString line;
    QStringList values;

    void fill(const QString &marker, const QString &value)
    {
        // The mark's number is the value's position, so it has to be taken before the value is
        // appended: the first value gets U+E000, the second U+E001. done() relies on that pairing.
        const QChar held(char16_t(0xE000 + values.size()));
        values << value;
        line = ReplaceFirst(held, marker, line);
    }
    QString done()
    {
        // The marks are replaced once all placeholders are filled. A label that contains "A123"
        // therefore stays as typed.
        for (int k = 0; k < values.size(); ++k)
            line.replace(QChar(char16_t(0xE000 + k)), values.at(k));
        return line;
    }
};

// The placeholders of one menu's link line in the theme. The side menu has none for the row, and
// callers must test for the empty text before filling it.
struct MenuMarkers
{
    QString address, target, row, label;
};

MenuMarkers markersOf(Menu menu)
{
    return menu == Menu::Main ? MenuMarkers{"A071", "A072", "A073", "A074"} : MenuMarkers{"A101", "A102", {}, "A103"};
}

// The link line of an entry from the template's payload.
QString linkLine(Menu menu, const MenuEntry &entry, const QString &payload)
{
    const MenuMarkers m = markersOf(menu);
    // The side menu also travels in a single-quoted script text whose
    // apostrophes the package script writes as references: its calls quote
    // with \' so that they come out as apostrophes again in the page.
    const QString q = menu == Menu::Main ? QStringLiteral("'") : QStringLiteral("\\'");
    const QString address = entryAddress(menu, entry);
    const QString row = QString::number(entry.row);
    const QString style = QStringLiteral(" style=\"cursor:pointer\" ");
    QString line = payload.trimmed();
    // Replaces the first match and does nothing when there is none, so a theme line without that
    // exact attribute text passes through unchanged.
    const auto replaceOnce = [&line](const QString &what, const QString &with) {
        const qsizetype at = line.indexOf(what);
        if (at >= 0)
            line.replace(at, what.size(), with);
    };
    const auto scripted = [&](const QString &arguments) {
        // The placeholder sits inside href="A071". The filled text closes that attribute after "#"
        // and opens onclick, which then ends at the theme's own quote: href="#"
        // onclick="window.open(...)". The next step swaps href="#" for a pointer style, so a click
        // does not jump to the top of the page.
        line = ReplaceFirst(QStringLiteral("#\" onclick=\"window.open(") + arguments + QLatin1Char(')'), m.address, line);
        replaceOnce(QStringLiteral("href=\"#\""), style);
    };
    // The label waits behind a mark, so that no later step finds a
    // placeholder or an attribute inside the author's text.
    const QChar held(0xE000);
    line = ReplaceFirst(held, m.label, line);
    // Target 0 opens a new window or tab and 2 the parent frame. Target 1, below, opens a window
    // of the stored size.
    if (entry.target == QLatin1String("0") || entry.target == QLatin1String("2")) {
        const QString target = entry.target == QLatin1String("0") ? QStringLiteral("_blank") : QStringLiteral("_parent");
        line = ReplaceFirst(target, m.target, line);
        if (!m.row.isEmpty())
            line = ReplaceFirst(row, m.row, line);
        if (entry.kind != QLatin1String("1")) {
            line = ReplaceFirst(address, m.address, line);
        } else {
            // The target now goes to window.open(), so the attribute is taken out. It is searched
            // with its filled value, which is why the placeholder was filled before.
            replaceOnce(QStringLiteral("target=\"") + target + QLatin1Char('"'), QStringLiteral(" "));
            scripted(q + address + q + QLatin1Char(',') + q + target + q);
        }
    } else if (entry.target == QLatin1String("1")) {
        // Filled with nothing first, so that the attribute reads target="" and can be removed as a
        // whole.
        line = ReplaceFirst(QString(), m.target, line);
        replaceOnce(QStringLiteral("target=\"\""), QStringLiteral(" "));
        if (!m.row.isEmpty())
            line = ReplaceFirst(row, m.row, line);
        // Gives for example "width=800,height=600,scrollbars=NO". The sizes pass through toInt(),
        // so nothing but digits and a sign gets into the script text.
        const QString features = QStringLiteral("width=") + QString::number(entry.width.toInt()) +
                                 QStringLiteral(",height=") + QString::number(entry.height.toInt()) +
                                 QStringLiteral(",scrollbars=") +
                                 (entry.scroll == QLatin1String("1") ? QStringLiteral("YES") : QStringLiteral("NO"));
        // The window's name is "ww" and the row, so a second click on the entry loads into the
        // window already open.
        scripted(q + address + q + QLatin1Char(',') + q + QStringLiteral("ww") + row + q + QLatin1Char(',') + q +
                 features + q);
    }
    return line.replace(held, htmlText(entry.target == QLatin1String("1") ? entry.label : entry.label.trimmed()));
}

// The embed page of an entry of kind 1.
void writeEmbedPage(const QString &packageFolder, Menu menu, const MenuEntry &entry)
{
    // Made here as well, because CopyMenuFiles() passes over kind 1 and would not create the
    // folder for a menu that has embed entries alone. The stored data goes in as markup, decoded
    // but not escaped, while the label in the title is escaped.
    const QString folder = packageFolder + QStringLiteral("menuFiles/");
    QDir().mkpath(folder);
    pagekit::WriteLines(folder + embedPage(menu, entry.row),
                        {QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                         pagekit::HtmlOpenTag() + QStringLiteral("<head><meta charset=\"utf-8\"><title>") +
                             htmlText(entry.label.trimmed()) + QStringLiteral("</title></head><body>"),
                         project::DecodeReservedChars(entry.data), QStringLiteral("</body></html>")});
}

// ---- Accessibility cells after the back button.

QStringList accessibilityCells(const formkit::Form &form)
{
    pagekit::AccessibilityOptions options;
    options.read = on(form, "b_accaudio");
    options.size = on(form, "b_accfont");
    options.family = on(form, "b_acctype");
    options.translate = on(form, "b_acctrans");
    options.toggle = on(form, "b_acc");
    return pagekit::AccessibilityButtons(options, htmlText(shell::UiText(QStringLiteral("Inicio"))));
}

// ---- The template walk.

QString withId(const QString &payload, const char *id, bool atAnchor)
{
    // Adds an id to a theme line: at its first link when atAnchor is set, otherwise to its first
    // tag, just before the ">". For "tituloAct", <td class="t"> gets the id after its class. A
    // line without such a place comes back trimmed but otherwise unchanged.
    QString line = payload.trimmed();
    const QString attribute = QStringLiteral(" id=\"%1\" ").arg(QLatin1String(id));
    if (atAnchor) {
        const qsizetype at = line.indexOf(QLatin1String("<a"));
        if (at >= 0)
            line.insert(at + 2, attribute);
    } else {
        const qsizetype at = line.indexOf(QLatin1Char('>'));
        if (at >= 0)
            line.insert(at, attribute);
    }
    return line;
}

// The index of the line after the block that opens at `from` and closes at
// the next line starting with closing (the template's end when none).
qsizetype afterBlock(const QStringList &lines, qsizetype from, const QString &closing)
{
    for (qsizetype k = from + 1; k < lines.size(); ++k)
        if (lines.at(k).startsWith(closing))
            return k + 1;
    return lines.size();
}

QString stylesheetLink(const QString &packageName)
{
    return QStringLiteral("<link href=\"%1.css\" rel=\"stylesheet\" type=\"text/css\">").arg(pathAddress(packageName));
}

QString scriptLine(const QString &source)
{
    return QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script>").arg(source);
}

} // namespace

// Names a server site by its last folder. The trailing slashes go first, since after them there
// would be no name left: "/srv/escola/" gives "escola". Links and copies both use this, so they
// agree.
QString serverSiteName(const QString &folder)
{
    QString path = folder;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return shell::SanitizeFileName(shell::FileNamePart(path));
}

bool IsServerRunTimeData(const QString &relativePath)
{
    // The path must be relative to the site, or folder names above it would take part in the tests
    // below.
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    const QString name = parts.last();
    // The users site's monthly login logs.
    if (name.startsWith(QLatin1String("slog_")) && name.endsWith(QLatin1String("_log.php")))
        return true;
    // A users site's private records (failed logins and their locks), whole.
    static const QRegularExpression records(QStringLiteral("^slogin_[0-9a-f]{32}$"));
    // A package's results store: its pupils' jobs.
    static const QRegularExpression store(QStringLiteral("_[0-9a-f]{32}$"));
    bool inData = false;
    // Stops before the last part, which is the file's own name; the folders above it decide.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (records.match(parts[i]).hasMatch())
            return true;
        // Once set it stays set for deeper levels, so a file in a subfolder of a data folder
        // counts too. Below "plexonWorkFiles", "a/b.txt" is data while "a/index.php" is a guard
        // and is kept.
        inData = inData || parts[i] == QLatin1String("plexonWorkFiles") ||
                 (i > 0 && parts[i - 1] == QLatin1String("avalia") && store.match(parts[i]).hasMatch());
    }
    // What lies in a data folder but its guards.
    return inData && name != QLatin1String("index.php") && name != QLatin1String(".htaccess");
}

// Puts the files behind kinds 2 to 5 into the package's menuFiles folder, under the names that
// entryAddress() links to. Kind 0 has no file, and the pages of kind 1 come from writeEmbedPage().
void CopyMenuFiles(const TAPaqueteW &editor, const QString &packageFolder)
{
    const QString target = packageFolder + QStringLiteral("menuFiles/");
    for (const Menu menu : {Menu::Main, Menu::Side}) {
        for (const MenuEntry &entry : menuEntries(editor, menu)) {
            const int kind = entry.kind.toInt();
            if (entry.kind.isEmpty() || kind < 2 || kind > 5)
                continue;
            // Reached only by an entry that has something to copy, so a package without such
            // entries gets no folder from here.
            QDir().mkpath(target);
            if (kind == 2 || kind == 3) {
                // The test also passes over an empty path. The new name joins row, menu prefix and
                // file name, so equal file names in different rows do not overwrite each other.
                if (QFileInfo(entry.data).isFile())
                    shell::CopyFileReplacing(entry.data, target + QString::number(entry.row) + filePrefix(menu) +
                                                             shell::FileNamePart(entry.data));
            } else if (kind == 4) {
                const QString folder = shell::FolderPart(entry.data);
                if (QFileInfo(folder).isDir())
                    shell::CopyFolderContents(folder, target.chopped(1));
            } else {
                // CopyServerSite() adds "/index.php" to this path, so the slashes at its end are
                // taken off.
                QString site = entry.data;
                while (site.endsWith(QLatin1Char('/')))
                    site.chop(1);
                CopyServerSite(site, target + serverSiteName(site));
            }
        }
    }
}

// Copies one server site, or each site found below a folder of sites. A folder that does not exist
// copies nothing.
void CopyServerSite(const QString &site, const QString &copy)
{
    const QDir root(site);
    if (!root.exists())
        return;
    // A folder counts as a site when it has both an index.php file and a js folder.
    const bool isSite = QFileInfo(site + QStringLiteral("/index.php")).isFile() &&
                        QFileInfo(site + QStringLiteral("/js")).isDir();
    // The sites land beside the given copy, not inside it: for the copy "menuFiles/all", the
    // subfolders a and b go to "menuFiles/a" and "menuFiles/b". A subfolder that is no site itself
    // is searched in the same way.
    if (!isSite) {
        // A folder of sites: each of them under its own name.
        for (const QString &sub : shell::ListPlainSubfolders(site + QLatin1Char('/')))
            CopyServerSite(site + QLatin1Char('/') + sub, QFileInfo(copy).path() + QLatin1Char('/') + serverSiteName(sub));
        return;
    }
    // The site without what it gathered while it ran: the data folders keep
    // only their guards, so the copy starts as empty as a new publication.
    QDirIterator it(site, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(copy);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info(from);
        const QString relative = root.relativeFilePath(from);
        // Tested before isDir(), which follows a link and would answer for the folder behind it.
        // Links are not copied.
        if (info.isSymLink())
            continue;
        // Folders are made even when their files are left out, so the data folders exist in the
        // copy.
        if (info.isDir()) {
            QDir().mkpath(copy + QLatin1Char('/') + relative);
            continue;
        }
        if (!IsServerRunTimeData(relative))
            shell::CopyFileReplacing(from, copy + QLatin1Char('/') + relative);
    }
}

// Walks the theme's baseHTM.txt and returns the page's lines. "*Ann*" lines are filled by number,
// "*Bnn*" lines close a block, and the rest is copied apart from the body and head lines. On the
// way it writes the embed pages to disk and gathers in texts the side menu and the activity list
// that the page shows.
QStringList WritePackagePage(const TAPaqueteW &editor, const QString &packageFolder, const QString &packageName,
                             shell::PublishMode mode, MenuTexts &texts)
{
    const QStringList lines = themeFile(editor, "baseHTM.txt");
    const QStringList parameters = themeFile(editor, "parametros.txt");
    const QList<MenuEntry> mainMenu = menuEntries(editor, Menu::Main);
    QList<MenuEntry> sideMenu;
    // An entry with a label but no data has nothing to open, so it gets no link.
    for (const MenuEntry &entry : menuEntries(editor, Menu::Side))
        if (!entry.data.isEmpty())
            sideMenu << entry;
    // Counts labels, with or without data, so it can be true while sideMenu is empty; the menu's
    // block and heading are then written without links.
    const bool hasSideEntries = !menuEntries(editor, Menu::Side).isEmpty();
    const std::vector<paquete::ActivityRow> activities = editor.TitledActivities();
    const formkit::StringGrid *table = editor.TablaArquivos();
    // Set when at least one titled activity is marked with an x, small or capital. It keeps the
    // side block in the page even without menu entries.
    bool indexFlag = false;
    for (const paquete::ActivityRow &a : activities)
        indexFlag |= formkit::upperAscii(table->cell(paquete::IndexColumn, a.row)) == QLatin1String("X");
    const bool users = !text(editor, "DirectorioUsuarios").isEmpty();

    QStringList page;
    // This block has to be the first output: starting a PHP session sends headers, which is no
    // longer possible once page text has gone out.
    if (users) {
        page << QStringLiteral("<?php") << QStringLiteral("//PlexonPaquete") << QStringLiteral("//") + shell::CreditLine
             << server::SessionStartPhp() + QStringLiteral(" include(\"php/para.php\"); include(uName . \"/\" . uName . "
                               "\"_lib.php\"); error_reporting(E_ALL & ~E_NOTICE); ?>");
    }
    // The lambda is called on the spot with the field's name. Its text closes the attribute it is
    // placed in and opens a title: "Help" in alt="A032" gives alt="Help" title="Help".
    const QString titled = [&editor](const char *field) {
        const QString e = htmlText(text(editor, field).trimmed());
        return e + QStringLiteral("\" title=\"") + e;
    }("EtiquetaAxuda");

    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        // The mark is five characters long, so the payload starts at 5. The closings of blocks 09
        // and 11 also complete the two gathered texts, which cases 9 and 11 begin and cases 10 and
        // 12 extend.
        if (line.startsWith(QLatin1String("*B"))) {
            const QString payload = line.mid(5);
            page << payload;
            if (line.mid(2, 2) == QLatin1String("09"))
                texts.sideMenu += payload.trimmed();
            else if (line.mid(2, 2) == QLatin1String("11"))
                texts.activityList += payload.trimmed();
            continue;
        }
        if (!line.startsWith(QLatin1String("*A"))) {
            const QString trimmed = line.trimmed();
            // The theme's body line is not copied; a browser opens the body by itself at the first
            // content. The suggestPost box takes its place when the option is on or the package
            // has a users folder.
            if (trimmed.startsWith(QLatin1String("<body"))) {
                if (on(editor, "Autoavaliacion") || users)
                    page << QStringLiteral("<div id=\"suggestPost\" tabindex=\"0\" alt=\"%1\"><a></a></div>")
                                .arg(htmlText(text(editor, "AvaliaTextoTitulo")));
                continue;
            }
            // The html tag is written just before the head, with the language when there is one.
            if (trimmed.startsWith(QLatin1String("<head"))) {
                const QString language = pagekit::HtmlLangLine();
                page << (language.isEmpty() ? QStringLiteral("<html>") : language);
            }
            page << line;
            continue;
        }
        const QString code = line.mid(2, 2);
        const QString payload = line.mid(5);
        // A code that is not a number gives 0, and like any number without a case it leaves
        // nothing in the page.
        const int n = code.toInt();
        switch (n) {
        case 1:
            page << QStringLiteral("<title>") + htmlText(pagekit::PageTitle(editor, QStringLiteral("Tit_paxinas"))) + QStringLiteral("</title>");
            break;
        case 2:
            // The order matters: jQuery UI needs jQuery, and the touch add-on changes jQuery UI.
            // The package script follows the three.
            page << stylesheetLink(packageName) << scriptLine(QStringLiteral("plexonFiles/js/jquery.js"))
                 << scriptLine(QStringLiteral("plexonFiles/js/jquery-ui.min.js"))
                 << scriptLine(QStringLiteral("plexonFiles/js/jquery.ui.touch-punch.min.js"))
                 << scriptLine(QStringLiteral("js/plexonPaquete.js"));
            if (mode == shell::PublishMode::Scorm)
                page << scriptLine(QStringLiteral("js/APIWrapper.js")) << scriptLine(QStringLiteral("js/SCOFunctions.js"))
                     << scriptLine(QStringLiteral("js/SCO.js"));
            break;
        case 3: {
            LineFiller l{payload.trimmed(), {}};
            l.fill(QStringLiteral("A032"), titled);
            page << withId(l.done(), "botonAxuda", true);
            break;
        }
        case 4:
            if (on(editor, "CBoton")) {
                LineFiller l{payload.trimmed(), {}};
                const QString label = htmlText(text(editor, "EtiquetaPechar").trimmed());
                l.fill(QStringLiteral("A042"), label + QStringLiteral("\" title=\"") + label);
                // Choice 1 leads to the author's address; any other choice calls the page's own
                // closing function.
                l.fill(QStringLiteral("A041"), pagekit::FieldIndex(editor, QStringLiteral("RadioPechar")) == 1
                                                   ? linkAddress(text(editor, "PecharMandaA"))
                                                   : QStringLiteral("javascript:PechaVentana()"));
                page << withId(l.done(), "botonPechar", true);
            }
            break;
        case 5:
            page << ReplaceFirst(htmlText(text(editor, "Subtit")), QStringLiteral("A05"), payload);
            break;
        case 6:
            page << ReplaceFirst(htmlText(text(editor, "Tit")), QStringLiteral("A06"), payload);
            break;
        case 7:
            for (const MenuEntry &entry : mainMenu) {
                if (entry.kind == QLatin1String("1"))
                    writeEmbedPage(packageFolder, Menu::Main, entry);
                if (!entry.data.isEmpty())
                    page << linkLine(Menu::Main, entry, payload);
            }
            break;
        case 8:
            // The activity marks alone are enough to keep this block. Otherwise an empty element
            // with the same id is written and the theme's lines up to "*B08*" are skipped.
            if (hasSideEntries || indexFlag) {
                page << payload;
            } else {
                page << QStringLiteral("<div id=\"menu\"></div>");
                k = afterBlock(lines, k, QStringLiteral("*B08*")) - 1;
            }
            break;
        case 9:
            if (hasSideEntries) {
                const QString heading = ReplaceFirst(htmlText(text(editor, "CabeLatMenu")), QStringLiteral("A09"), payload);
                // Assigned, not appended, so the gathered text starts afresh here; the links and
                // the block's closing follow.
                page << heading;
                texts.sideMenu = heading;
            } else {
                // The closing line is skipped along with the block, so texts.sideMenu receives
                // nothing.
                k = afterBlock(lines, k, QStringLiteral("*B09*")) - 1;
            }
            break;
        case 10:
            // Each entry fills its own copy of the theme's line, and the same link goes into the
            // page and the gathered text.
            for (const MenuEntry &entry : sideMenu) {
                if (entry.kind == QLatin1String("1"))
                    writeEmbedPage(packageFolder, Menu::Side, entry);
                const QString link = linkLine(Menu::Side, entry, payload);
                page << link;
                texts.sideMenu += link;
            }
            break;
        case 11: {
            const QString heading = ReplaceFirst(htmlText(text(editor, "CabeLiga").trimmed()), QStringLiteral("A11"), payload);
            page << heading;
            texts.activityList = heading;
            break;
        }
        case 12: {
            int written = 0;
            // The index counts from 0 for the script and from 1 for the reader: the first activity
            // calls irA(0) and shows 1.
            for (const paquete::ActivityRow &a : activities) {
                LineFiller l{payload.trimmed(), {}};
                l.fill(QStringLiteral("A121"), QStringLiteral("javascript:irA(%1)").arg(a.index));
                l.fill(QStringLiteral("A122"), htmlText(table->cell(paquete::TitleColumn, a.row)));
                l.fill(QStringLiteral("A123"), QString::number(a.index + 1));
                const QString entry = l.done().trimmed();
                page << entry;
                texts.activityList += entry;
                // Starts a new table row after each fifth entry. The counter is raised before the
                // test, so the break comes after entries 5, 10 and so on, and the gathered text
                // gets the same breaks.
                if (++written % 5 == 0) {
                    page << QStringLiteral("</tr>") << QStringLiteral("<tr>");
                    texts.activityList += QStringLiteral("</tr><tr>");
                }
            }
            break;
        }
        case 13:
            page << withId(payload, "tituloAct", false);
            break;
        case 14:
            page << payload;
            break;
        case 15:
            page << withId(payload, "enunciadoAct", false);
            break;
        case 16:
            page << withId(payload, "contidoAct", false);
            break;
        case 17:
            page << withId(payload, "botonAtras", true);
            page += accessibilityCells(editor);
            break;
        case 18: {
            LineFiller l{payload.trimmed(), {}};
            // This value comes from the theme's parametros.txt and not from the author, as does
            // the one in case 20.
            l.fill(QStringLiteral("A181"), TemplateValue(parameters, QStringLiteral("1024*A18=")));
            l.fill(QStringLiteral("A182"), htmlText(text(editor, "Pe_pax").trimmed()));
            page << l.done();
            break;
        }
        case 19:
            page << withId(payload, "botonAdiante", true);
            break;
        case 20:
            page << ReplaceFirst(TemplateValue(parameters, QStringLiteral("1024*A20=")), QStringLiteral("A201"), payload);
            break;
        default:
            break;
        }
    }
    return page;
}

// Walks baseIndice.txt in the manner of WritePackagePage(), but gathers no texts and writes
// nothing to disk: the embed pages its links lead to are written by WritePackagePage().
QStringList WriteIndexPage(const TAPaqueteW &editor, const QString &packageName)
{
    const QStringList lines = themeFile(editor, "baseIndice.txt");
    const QList<MenuEntry> sideMenu = menuEntries(editor, Menu::Side);
    const formkit::StringGrid *table = editor.TablaArquivos();
    // Target 1 becomes the same window here, where the package page opens one of a set size. An
    // empty or unknown target opens a new window.
    const auto target = [](const MenuEntry &entry) {
        return entry.target == QLatin1String("1")   ? QStringLiteral("_self")
               : entry.target == QLatin1String("2") ? QStringLiteral("_parent")
                                                    : QStringLiteral("_blank");
    };
    // The links are plain ones without window.open(), so the entry's size and scroll cells play no
    // part. Entries without data are left out for both menus.
    const auto menuLines = [&](Menu menu, const QString &payload) {
        QStringList out;
        const MenuMarkers m = markersOf(menu);
        for (const MenuEntry &entry : menuEntries(editor, menu)) {
            if (entry.data.isEmpty())
                continue;
            LineFiller l{payload.trimmed(), {}};
            l.fill(m.address, entryAddress(menu, entry));
            l.fill(m.target, target(entry));
            if (!m.row.isEmpty())
                l.fill(m.row, QString::number(entry.row));
            l.fill(m.label, htmlText(entry.label.trimmed()));
            out << l.done();
        }
        return out;
    };

    QStringList page;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        // Lines without an "*A" mark are kept: a closing line loses its five-character mark and
        // the others are copied as they are.
        if (!line.startsWith(QLatin1String("*A"))) {
            // The theme's bare html tag takes the interface language.
            if (line.trimmed() == QLatin1String("<html>"))
                page << pagekit::HtmlOpenTag();
            else
                page << (line.startsWith(QLatin1String("*B")) ? line.mid(5) : line);
            continue;
        }
        const QString payload = line.mid(5);
        switch (line.mid(2, 2).toInt()) {
        case 1:
            page << QStringLiteral("<title>") + htmlText(pagekit::PageTitle(editor, QStringLiteral("Tit_paxinas"))) + QStringLiteral("</title>");
            break;
        case 2:
            page << stylesheetLink(packageName);
            break;
        case 5:
            page << ReplaceFirst(htmlText(text(editor, "Subtit")), QStringLiteral("A05"), payload);
            break;
        case 6:
            page << ReplaceFirst(htmlText(text(editor, "Tit")), QStringLiteral("A06"), payload);
            break;
        case 7:
            page += menuLines(Menu::Main, payload);
            break;
        case 8:
            // An empty side menu drops the whole block, with no empty element in its place.
            if (!sideMenu.isEmpty())
                page << payload;
            else
                k = afterBlock(lines, k, QStringLiteral("*B08*")) - 1;
            break;
        case 9:
            if (!sideMenu.isEmpty())
                page << ReplaceFirst(htmlText(text(editor, "CabeLatMenu")), QStringLiteral("A09"), payload);
            else
                k = afterBlock(lines, k, QStringLiteral("*B09*")) - 1;
            break;
        case 10:
            page += menuLines(Menu::Side, payload);
            break;
        case 21:
            page << ReplaceFirst(htmlText(text(editor, "CabePri").trimmed()), QStringLiteral("A21"), payload);
            break;
        case 22:
            page << ReplaceFirst(htmlText(text(editor, "EnunIndice").trimmed()), QStringLiteral("A22"), payload);
            break;
        case 23: {
            // Two activities share a table row: with three, the break comes after the second and
            // the third stands alone.
            int cells = 0;
            for (const paquete::ActivityRow &a : editor.TitledActivities()) {
                // The package page opens at the activity, centred or not.
                const QString link = QStringLiteral("javascript:AbreCentrada('%1.htm','Plexon','','%2','%3','%4',%5)")
                                         .arg(pathAddress(packageName), text(editor, "UpDown3"), text(editor, "UpDown4"),
                                              on(editor, "CheckCentra") ? QStringLiteral("true") : QStringLiteral("false"))
                                         .arg(a.index);
                // Link and title are held behind marks, so a title that contains "A231" or "A232"
                // stays as typed.
                LineFiller l{payload.trimmed(), {}};
                l.fill(QStringLiteral("A231"), link);
                l.fill(QStringLiteral("A232"), htmlText(table->cell(paquete::TitleColumn, a.row)));
                page << l.done();
                if (++cells == 2) {
                    cells = 0;
                    page << QStringLiteral("</tr>") << QStringLiteral("<tr>");
                }
            }
            break;
        }
        case 24:
            page << ReplaceFirst(htmlText(text(editor, "Pe_pax").trimmed()), QStringLiteral("A24"), payload);
            break;
        default:
            break;
        }
    }
    return page;
}

} // namespace packages::paquete
