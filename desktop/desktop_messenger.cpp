// The class desktop's messenger: the linked messenger page copied and given a
// server script and a login library that take the desktop's users.

#include "desktop_mw.h"
#include "desktop_rewrite.h"
#include "desktop_site.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "server/comentarios/comentarios_page.h"
#include "server/frame/server_frame.h"
#include "server/messenger/messenger_page.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace desktop {

namespace {

using field::on;
using field::text;

// A file the copy can do without: no lines when it is missing.
QStringList optionalLines(const QString &path)
{
    // Only a missing file is forgiven here; one that exists goes through the same reader as the
    // required files.
    return QFileInfo(path).isFile() ? PageFileLines(path) : QStringList();
}

// Every file of folder but its placeholder page and deny rule, and every sub-folder.
void emptyDataFolder(const QString &folder)
{
    QDir dir(folder);
    // Hidden and system entries are listed too, so dot files do not stay behind. The list is
    // complete before the first deletion, so removing entries does not disturb the loop.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        // A link to a folder is not followed: it goes to the other branch, which removes the link
        // and leaves its target's contents alone.
        if (entry.isDir() && !entry.isSymLink())
            shell::DeleteFolderTree(entry.filePath());
        else if (!server::IsDataFolderGuard(name))
            QFile::remove(entry.filePath());
    }
}

// The notice texts of the linked messenger's settings file.
QStringList noticeTexts(const QString &path)
{
    // Holds three entries from the start, so the caller can index 0 to 2 even when the file is
    // missing or breaks off; texts read before an XML error are kept.
    QStringList texts(3);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // The digit at the end gives the place: txt2 goes to index 1. Child elements are read as
        // part of the text, as markup in a notice would otherwise be an error.
        if (name == QLatin1String("txt1") || name == QLatin1String("txt2") || name == QLatin1String("txt3"))
            texts[name.right(1).toInt() - 1] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == QLatin1String("item") && !texts.join(QString()).isEmpty())
            break;
    }
    return texts;
}

// The height is read from a comment line in the script: "//altomax=600" gives 600, taken from the
// ten characters after the mark. The last such line counts. A missing line, text that is no
// number, or a value outside 1 to 10000 gives 400.
int pictureHeight(const QStringList &serverScript)
{
    QString height = QStringLiteral("400");
    for (const QString &line : serverScript)
        if (line.startsWith(QLatin1String("//altomax=")))
            height = line.mid(10, 10).trimmed();
    bool ok = false;
    const int value = height.toInt(&ok);
    return ok && value > 0 && value <= 10000 ? value : 400;
}

} // namespace

bool IsMessengerPublicationFile(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.first() != QLatin1String("plexonWorkFiles"))
        return false;
    if (server::IsDataFolderGuard(parts.last()))
        return true;
    if (parts.size() != 3)
        return false;
    if (parts[1] == QLatin1String("avatars"))
        return !parts[2].startsWith(QLatin1String("avatar_"));
    return parts[2] == QLatin1String("messengercfg.xml") && parts[1] != QLatin1String("media");
}

// Joins the pieces of the defined expression: "plexonWorkFiles" . DIRECTORY_SEPARATOR . "room1"
// gives plexonWorkFiles/room1. All quoted strings up to the end of the line are taken, so a define
// needs a line to itself. Escapes stay as written, and a name that is not defined gives an empty
// string.
QString PhpDefinedValue(const QStringList &lines, const QString &name)
{
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"|DIRECTORY_SEPARATOR"));
    const QRegularExpression head(QStringLiteral("define\\s*\\(\\s*\"") + QRegularExpression::escape(name) +
                                  QStringLiteral("\"\\s*,"));
    QString value;
    for (const QString &line : lines) {
        const auto found = head.match(line);
        if (!found.hasMatch())
            continue;
        // A later define of the same name replaces the earlier value instead of adding to it.
        value.clear();
        auto pieces = piece.globalMatch(line, found.capturedEnd());
        while (pieces.hasNext()) {
            const auto match = pieces.next();
            value += match.captured(0) == QLatin1String("DIRECTORY_SEPARATOR") ? QStringLiteral("/")
                                                                               : match.captured(1);
        }
    }
    return value;
}

void WriteMessengerServer(const formkit::Form &form, const QString &root)
{
    const QString linked = field::linkedFolder(form, "DirectorioMessenger");
    if (!on(form, "haiMensaxes") || linked.isEmpty())
        return;
    const QString copy = root + field::linkedName(form, "DirectorioMessenger") + QLatin1Char('/');
    // What the copy cannot work without.
    const QStringList settings = PageFileLines(linked + QStringLiteral("/php/cfg.php"));
    // The lines are not used; reading the script here makes a linked folder without it fail before
    // anything is copied.
    PageFileLines(linked + QStringLiteral("/js/plexonMessenger.js"));
    shell::CopyFolderContents(linked, root.chopped(1));

    // Run-time data of the linked page stays behind: posts and settings, the users' avatars and
    // attachments, and its users site.
    const QString dataFolder = PhpDefinedValue(settings, QStringLiteral("xmlDir"));
    static const QRegularExpression dataName(QStringLiteral("^plexonWorkFiles/[A-Za-z0-9_.\\-]+/$"));
    // This folder is emptied next, so the value must be a single folder below plexonWorkFiles with
    // a closing "/". The pattern allows dots in the name, hence the separate test:
    // "plexonWorkFiles/../" matches it but would lead out of the data folder.
    if (!dataName.match(dataFolder).hasMatch() || dataFolder.contains(QLatin1String("..")))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + linked +
                             QStringLiteral("/php/cfg.php"));
    QDir().mkpath(copy + dataFolder);
    emptyDataFolder(copy + dataFolder);
    server::messenger::WriteAttachmentFolder((copy + dataFolder).chopped(1));
    emptyDataFolder(copy + QStringLiteral("plexonWorkFiles/media"));
    const QString avatars = copy + QStringLiteral("plexonWorkFiles/avatars/");
    // Only the users' avatars go; other pictures in the folder came with the page and stay, the
    // same division IsMessengerPublicationFile makes.
    for (const QString &file : QDir(avatars).entryList({QStringLiteral("avatar_*")}, QDir::Files | QDir::Hidden))
        QFile::remove(avatars + file);
    // Read from the linked page, since the copy's settings file has just been deleted with its
    // data.
    const QStringList texts = noticeTexts(linked + QLatin1Char('/') + dataFolder + QStringLiteral("messengercfg.xml"));
    QStringList cfg{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<cfg><item>"),
                    QStringLiteral("<isOpen>N</isOpen>")};
    // The number is filled in first and the text last, so a "%1" inside a notice is left as typed.
    for (int i = 0; i < 3; ++i)
        cfg << QStringLiteral("<txt%1><![CDATA[%2]]></txt%1>").arg(i + 1).arg(server::comentarios::CdataText(texts[i]));
    cfg << QStringLiteral("</item></cfg>");
    pagekit::WriteLines(copy + dataFolder + QStringLiteral("messengercfg.xml"), cfg);
    // Has to come before php/paraUsu.php is written anew: the copied file still names the linked
    // page's own users site, whose copy is deleted here.
    DeleteUsersSiteCopy(copy, PhpDefinedValue(optionalLines(copy + QStringLiteral("php/paraUsu.php")),
                                              QStringLiteral("uName")));

    // The page's own login: the desktop's session, under the desktop's users-site name.
    const QString users = shell::FileNamePart(text(form, "DirectorioUsuarios"));
    const QHash<QString, QString> credit{{QStringLiteral("CREDIT"), shell::CreditLine}};
    pagekit::WriteLines(copy + QStringLiteral("php/paraUsu.php"),
                        pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/desktop/messenger_para.php"), credit)));
    QDir().mkpath(copy + users);
    pagekit::WriteLines(copy + users + QLatin1Char('/') + users + QStringLiteral("_lib.php"),
                        pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/desktop/messenger_lib.php"), credit)));

    // The server script: every attachment type the messenger knows.
    const int height = pictureHeight(optionalLines(linked + QStringLiteral("/php/plexonMessenger.php")));
    pagekit::WriteLines(copy + QStringLiteral("php/plexonMessenger.php"),
                        server::messenger::ServerScriptLines(
                            pagekit::AssetText(QStringLiteral(":/desktop/messenger_prologue.php")), height,
                            [](const char *) { return true; }));
    server::messenger::WriteStoreScript(copy + QStringLiteral("php/"));

    // The desktop's window closes the messenger; the page's own close-session button goes.
    const QString scriptPath = copy + QStringLiteral("js/plexonMessenger.js");
    // The line is blanked, not taken out, so the other lines keep their numbers. A script without
    // that exact line is written back with its text unchanged.
    QStringList script = PageFileLines(scriptPath);
    for (QString &line : script)
        if (line.trimmed() == QLatin1String("$('#b_top').append('<div id=\"closeSesion\">z</div>');"))
            line.clear();
    pagekit::WriteLines(scriptPath, script);
}

} // namespace desktop
