/*
 * Reads and rewrites plexon.cfg, a text file in which most values are found by line number and by
 * a fixed byte position in that line. Startup reading fills the global server values, the dialog
 * functions load and save the full set, and smaller writers change single lines: publish folder,
 * users list numbers, recent projects. Each writer reloads the file first and gives up with false
 * if it cannot be read. Lines after the fixed block survive a save from the dialog. The recent
 * list also feeds the menu, whose action tags lead back to its entries.
 */
#include "settings.h"

#include "escaping.h"
#include "formkit/bytes.h"
#include "globals.h"
#include "language.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QVariant>
#include <algorithm>
#include <climits>

namespace shell {

namespace {

// Line numbers of the file.
enum Line {
    // Counted from 0 and tied to the order in which SettingsFileLines writes: a line added or
    // dropped there shifts each number after it.
    LanguageLine = 2,
    FirstColorLine = 4,
    FontLine = 17,
    SizeLine = 18,
    AlignmentLine = 19,
    BoldLine = 20,
    ItalicLine = 21,
    ServerFolderLine = 25,
    PictureFolderLine = 26,
    SoundFolderLine = 27,
    ProjectFolderLine = 28,
    PageFolderLine = 29,
    TimeZoneLine = 35,
    HostLine = 36,
    ServerTypeLine = 37,
    ServerPortLine = 38,
};

const char *const TagProperty = "tag";

QString lineAt(const QStringList &lines, int index)
{
    return index < lines.size() ? lines[index] : QString();
}

// start counts from 1: after the 7 bytes of "Idioma=" the value begins at 8.
QString field(const QStringList &lines, int index, int start, int length)
{
    return formkit::byteField(lineAt(lines, index), start, length);
}

// Everything from byte start to the end of the line, trimmed.
QString restOfLine(const QStringList &lines, int index, int start)
{
    return formkit::byteField(lineAt(lines, index), start, INT_MAX);
}

QString existingFolderOrEmpty(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Leaves value as it was when the line is missing or holds no number, so the caller's value serves
// as the default.
void readNumber(const QStringList &lines, int index, int start, int length, int &value)
{
    if (index >= lines.size())
        return;
    if (const auto number = formkit::parseInt(field(lines, index, start, length)))
        value = *number;
}

// A colour triple at lines first..first+2; each part at bytes start..start+2.
void readColor(const QStringList &lines, int first, int start, int &color)
{
    // The three parts are gathered before color is touched, so one missing or unreadable part
    // keeps the old colour whole. The parts are packed with red lowest: 255, 128, 0 gives 255 +
    // 32768 + 0 = 33023.
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        if (first + i >= lines.size())
            return;
        const auto part = formkit::parseInt(field(lines, first + i, start, 3));
        if (!part)
            return;
        parts[i] = std::clamp(*part, 0, 255);
    }
    color = parts[0] + parts[1] * 256 + parts[2] * 65536;
}

void readText(const QStringList &lines, int index, QString &value, int start)
{
    if (index < lines.size())
        value = restOfLine(lines, index, start);
}

// The reverse of readColor: 33023 gives R=255, G=128, B=0. The length of name fixes the start that
// readColor must be given: 8 after "FondoR=", 12 after "SeleccionR=".
QStringList colorLines(const char *name, int color)
{
    const QString prefix = QString::fromLatin1(name);
    return {prefix + QStringLiteral("R=") + QString::number(color & 0xFF),
            prefix + QStringLiteral("G=") + QString::number((color >> 8) & 0xFF),
            prefix + QStringLiteral("B=") + QString::number((color >> 16) & 0xFF)};
}

QString displayFileName(const QString &path)
{
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Held inside a function so that it exists by the first call, whatever the order of static
// initialisation. Empty until set, so it is tested before use.
std::function<void(const QString &)> &projectRecordedHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

std::function<void()> &recentListChangedHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

QString SettingsFilePath()
{
    return ProgramFolder + QStringLiteral("plexon.cfg");
}

std::optional<QStringList> LoadSettingsLines()
{
    return formkit::readLines(SettingsFilePath());
}

// The time zone and host defaults apply when the line is absent, not when it is blank: an empty
// host line gives an empty host. The server folder is taken as written, while the other four
// folders come out empty unless they exist.
StartupSettings StartupSettingsFromLines(const QStringList &lines)
{
    StartupSettings s;
    s.fileRead = true;
    s.languageLetter = field(lines, LanguageLine, 8, 1);
    s.serverFolder = field(lines, ServerFolderLine, 8, 400);
    s.pictureFolder = existingFolderOrEmpty(field(lines, PictureFolderLine, 6, 400));
    s.soundFolder = existingFolderOrEmpty(field(lines, SoundFolderLine, 5, 400));
    s.projectFolder = existingFolderOrEmpty(field(lines, ProjectFolderLine, 6, 400));
    s.pageFolder = existingFolderOrEmpty(field(lines, PageFolderLine, 7, 400));
    s.timeZone =
        lines.size() > TimeZoneLine ? lines[TimeZoneLine] : QStringLiteral("Europe/Madrid");
    s.serverHost = lines.size() > HostLine ? lines[HostLine] : QStringLiteral("localhost");
    if (lines.size() > ServerTypeLine)
        s.serverType = field(lines, ServerTypeLine, 12, 50);
    if (lines.size() > ServerPortLine)
        s.serverPort = field(lines, ServerPortLine, 12, 50);
    return s;
}

StartupSettings ReadStartupSettings()
{
    const auto lines = LoadSettingsLines();
    // A missing file goes through the same code as an empty one, which yields the defaults;
    // fileRead is corrected afterwards because StartupSettingsFromLines sets it to true.
    StartupSettings s = StartupSettingsFromLines(lines.value_or(QStringList()));
    s.fileRead = lines.has_value();
    ServerFolder = s.serverFolder;
    TimeZone = s.timeZone;
    ServerHost = s.serverHost;
    ServerType = s.serverType;
    ServerPort = s.serverPort;
    return s;
}

// Overwrites only what the file supplies, so values should arrive holding the defaults. Unlike at
// startup, the folders are not checked on disk.
void ReadDialogSettings(const QStringList &lines, SettingsValues &values)
{
    const QString letter = field(lines, LanguageLine, 8, 1);
    if (FindLanguage(letter))
        values.language = letter;
    if (lines.size() <= 5)
        return;
    readColor(lines, FirstColorLine, 8, values.backgroundColor);
    readColor(lines, FirstColorLine + 3, 12, values.selectionColor);
    readColor(lines, FirstColorLine + 6, 8, values.buttonColor);
    readColor(lines, FirstColorLine + 9, 8, values.textColor);
    if (lines.size() > FontLine)
        values.font = field(lines, FontLine, 8, 80);
    readNumber(lines, SizeLine, 8, 3, values.fontSizeIndex);
    readNumber(lines, AlignmentLine, 8, 3, values.alignment);
    if (lines.size() > BoldLine)
        values.bold = field(lines, BoldLine, 8, 1) == QLatin1String("S");
    if (lines.size() > ItalicLine)
        values.italic = field(lines, ItalicLine, 8, 1) == QLatin1String("S");
    // The whole value after each prefix ("Serve: ", "JPG: ", "AU: ", "PLX: ", "HTML: ").
    readText(lines, ServerFolderLine, values.serverFolder, 8);
    readText(lines, PictureFolderLine, values.pictureFolder, 6);
    readText(lines, SoundFolderLine, values.soundFolder, 5);
    readText(lines, ProjectFolderLine, values.projectFolder, 6);
    readText(lines, PageFolderLine, values.pageFolder, 7);
    if (lines.size() > TimeZoneLine)
        values.timeZone = lines[TimeZoneLine];
    if (lines.size() > HostLine)
        values.host = lines[HostLine];
    readNumber(lines, ServerTypeLine, 12, 1, values.serverType);
    readNumber(lines, ServerPortLine, 12, 5, values.serverPort);
}

bool LoadDialogSettings(SettingsValues &values)
{
    const auto lines = LoadSettingsLines();
    if (!lines)
        return false;
    ReadDialogSettings(*lines, values);
    return true;
}

// Builds the whole file. The order must match Line, and the prefix lengths must match the byte
// positions used for reading: "PLX: " is 5 bytes, so its value is read from 6.
QStringList SettingsFileLines(const SettingsValues &values, const QStringList &previous)
{
    // A line break inside a value would push the later lines down, and each would then be read as
    // its neighbour.
    const auto clean = WithoutLineBreaks;
    QStringList lines;
    lines << QStringLiteral("PLEXON CONFIGURACION") << QStringLiteral("=======x==x=========");
    // An unknown language keeps the line already in the file. A line is written in every case, to
    // hold its place.
    if (FindLanguage(values.language))
        lines << QStringLiteral("Idioma=") + values.language;
    else if (lineAt(previous, LanguageLine).startsWith(QLatin1String("Idioma=")))
        lines << lineAt(previous, LanguageLine);
    else
        lines << QStringLiteral("Idioma=");
    lines << QStringLiteral("=====CORES======");
    lines << colorLines("Fondo", values.backgroundColor)
          << colorLines("Seleccion", values.selectionColor)
          << colorLines("Boton", values.buttonColor) << colorLines("Fonte", values.textColor);
    lines << QStringLiteral("=ENUNCIADO======");
    lines << QStringLiteral("Fonte: ") + clean(values.font);
    lines << QStringLiteral("Taman: ") + QString::number(values.fontSizeIndex);
    lines << QStringLiteral("Aline: ") + QString::number(values.alignment);
    lines << QStringLiteral("Negri: ") + (values.bold ? QLatin1Char('S') : QLatin1Char('N'));
    lines << QStringLiteral("Itali: ") + (values.italic ? QLatin1Char('S') : QLatin1Char('N'));
    lines << QStringLiteral("============") << QStringLiteral("Inicio=1")
          << QStringLiteral("============");
    lines << QStringLiteral("Serve: ") + clean(values.serverFolder);
    lines << QStringLiteral("JPG: ") + clean(values.pictureFolder);
    lines << QStringLiteral("AU: ") + clean(values.soundFolder);
    lines << QStringLiteral("PLX: ") + clean(values.projectFolder);
    lines << QStringLiteral("HTML: ") + clean(values.pageFolder);
    // Carried over from the file and not from values, so a save leaves the recent list alone.
    // These lines have to fill the five places between PageFolderLine and TimeZoneLine.
    for (int i = 0; i < RecentCount; ++i)
        lines << lineAt(previous, RecentFirstLine + i);
    lines << clean(values.timeZone);
    const QString host = clean(values.host);
    lines << (formkit::trimControl(host).isEmpty() ? QStringLiteral("localhost") : host);
    lines << QStringLiteral("serverType:") + QString::number(values.serverType);
    lines << QStringLiteral("serverPort:") + QString::number(values.serverPort);
    // Lines past the fixed block, such as the UsuLista ones, go back unchanged.
    lines << previous.mid(SettingsLineCount);
    return lines;
}

bool WriteSettings(const SettingsValues &values)
{
    // Without a readable file nothing is written, since the recent list and the lines after the
    // block would be lost.
    const auto previous = LoadSettingsLines();
    if (!previous)
        return false;
    return formkit::writeLines(SettingsFilePath(), SettingsFileLines(values, *previous));
}

bool RememberPublishFolder(const QString &folder)
{
    if (folder.isEmpty() || holdsLineBreak(folder) || !QFileInfo(folder).isDir())
        return false;
    const auto loaded = LoadSettingsLines();
    if (!loaded)
        return false;
    QStringList lines = *loaded;
    bool found = false;
    // Found by its prefix and not by PageFolderLine; a file without such a line is left alone.
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("HTML:"))) {
            line = QStringLiteral("HTML: ") + folder;
            found = true;
        }
    }
    if (!found)
        return false;
    return lines == *loaded || formkit::writeLines(SettingsFilePath(), lines);
}

namespace {

const QLatin1String UsersListPrefix("UsuLista: ");

// Links and ".." are resolved so that one folder has one spelling in the list. A folder that does
// not exist gives an empty text, which the callers treat as no folder.
QString canonicalFolder(const QString &folder)
{
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

// The line of lines after the fixed ones that keeps the number of folder (canonical), or -1.
qsizetype usersListLine(const QStringList &lines, const QString &folder, qint64 *number = nullptr)
{
    for (qsizetype i = SettingsLineCount; i < lines.size(); ++i) {
        if (!lines[i].startsWith(UsersListPrefix))
            continue;
        // The number ends at the first space and the rest is the folder, which may hold spaces
        // itself: "7 /srv/my site" gives 7 and "/srv/my site".
        const QString rest = lines[i].mid(UsersListPrefix.size());
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        if (space <= 0 || rest.mid(space + 1) != folder)
            continue;
        if (number)
            *number = rest.left(space).toLongLong();
        return i;
    }
    return -1;
}

} // namespace

qint64 PublishedUsersListNumber(const QString &folder)
{
    const QString canonical = canonicalFolder(folder);
    qint64 number = 0;
    if (!canonical.isEmpty())
        usersListLine(LoadSettingsLines().value_or(QStringList()), canonical, &number);
    return std::max<qint64>(number, 0);
}

bool RememberPublishedUsersList(const QString &folder, qint64 number)
{
    const QString canonical = canonicalFolder(folder);
    if (canonical.isEmpty() || holdsLineBreak(canonical) || number <= 0)
        return false;
    const auto loaded = LoadSettingsLines();
    // In a shorter file the appended line would fall among the fixed lines and be read as one of
    // them.
    if (!loaded || loaded->size() < SettingsLineCount)
        return false;
    QStringList lines = *loaded;
    qint64 kept = 0;
    const qsizetype at = usersListLine(lines, canonical, &kept);
    // The stored number can only grow; an equal or lower one is refused with false, the same
    // result as a failed write.
    if (at >= 0 && kept >= number)
        return false;
    const QString line = UsersListPrefix + QString::number(number) + QLatin1Char(' ') + canonical;
    if (at >= 0)
        lines[at] = line;
    else
        lines << line;
    return formkit::writeLines(SettingsFilePath(), lines);
}

// Returns RecentCount entries whatever the file holds, so callers can index up to that count. The
// text starts at byte 5, after "TR1:".
QStringList RecentEntries(const QStringList &lines)
{
    QStringList entries;
    for (int i = 0; i < RecentCount; ++i)
        entries << field(lines, RecentFirstLine + i, 5, 600);
    return entries;
}

QStringList RecentEntries()
{
    return RecentEntries(LoadSettingsLines().value_or(QStringList()));
}

bool AddRecentProject(const QString &file)
{
    // Runs before the checks, so the handler hears of a file even when the list cannot take it.
    if (const auto &handler = projectRecordedHandler())
        handler(file);
    if (formkit::trimControl(file).isEmpty() || holdsLineBreak(file))
        return false;
    const auto loaded = LoadSettingsLines();
    if (!loaded)
        return false;
    QStringList lines = *loaded;
    while (lines.size() < RecentFirstLine + RecentCount)
        lines << QString();
    QStringList entries = RecentEntries(lines);
    // An earlier entry for the same file is blanked twice: in entries to end the shift there, in
    // lines so that it does not remain when a gap further up ends the shift sooner. With A, B, C
    // stored, adding C gives C, A, B, and adding D gives D, A, B, C.
    for (int k = 0; k < RecentCount; ++k) {
        if (entries[k] == file) {
            lines[RecentFirstLine + k].clear();
            entries[k].clear();
        }
    }
    lines[RecentFirstLine] = QStringLiteral("TR1:") + file;
    // Each old entry moves down one line; an empty entry absorbs the shift.
    for (int k = 0; k < RecentCount - 1 && !entries[k].isEmpty(); ++k)
        lines[RecentFirstLine + k + 1] = QStringLiteral("TR%1:").arg(k + 2) + entries[k];
    if (!formkit::writeLines(SettingsFilePath(), lines))
        return false;
    if (const auto &handler = recentListChangedHandler())
        handler();
    return true;
}

void SetRecentListChangedHandler(std::function<void()> handler)
{
    recentListChangedHandler() = std::move(handler);
}

void SetProjectRecordedHandler(std::function<void(const QString &)> handler)
{
    projectRecordedHandler() = std::move(handler);
}

// Gives 0 for a null action or one without the property, so 0 marks an action that is not part of
// the recent block.
int ActionTag(const QAction *action)
{
    return action ? action->property(TagProperty).toInt() : 0;
}

void SetActionTag(QAction *action, int tag)
{
    action->setProperty(TagProperty, tag);
}

void BuildRecentMenu(QMenu *fileMenu, int insertPosition, std::function<void(int tag)> handler)
{
    if (!fileMenu)
        return;
    const QStringList entries = RecentEntries();
    // Removed at once, deleted later: a rebuild may run from a recent item's own click.
    for (QAction *action : fileMenu->actions()) {
        if (ActionTag(action) > 0) {
            fileMenu->removeAction(action);
            action->deleteLater();
        }
    }
    if (entries[0].isEmpty())
        return;
    // Measured after the old items are gone, since their removal shortens the menu.
    int position = std::clamp(insertPosition, 0, int(fileMenu->actions().size()));
    auto insert = [&](QAction *action) {
        fileMenu->insertAction(fileMenu->actions().value(position, nullptr), action);
        ++position;
    };
    auto *separator = new QAction(fileMenu);
    separator->setSeparator(true);
    // Tag 1 lets the next rebuild find and remove the separator as well.
    SetActionTag(separator, 1);
    insert(separator);
    for (int k = 0; k < RecentCount && !entries[k].isEmpty(); ++k) {
        const QString &path = entries[k];
        // A missing file is skipped but keeps its number: with the second of three gone, the items
        // have tags 2 and 4.
        if (!QFileInfo(path).isFile())
            continue;
        auto *item = new QAction(fileMenu);
        // "&" in a file name is shown, not taken for an accelerator.
        item->setText(displayFileName(path).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setToolTip(path);
        item->setStatusTip(path);
        const int tag = k + 2;
        SetActionTag(item, tag);
        if (handler)
            QObject::connect(item, &QAction::triggered, item, [handler, tag] { handler(tag); });
        insert(item);
    }
    fileMenu->setToolTipsVisible(true);
}

// Undoes k + 2: tag 2 is the first entry, and the separator's 1 gives an empty text. The file is
// read anew, so the menu has to be rebuilt after the list changes, or its tags would lead to other
// entries.
QString RecentEntryForTag(int tag)
{
    if (tag < 2 || tag > RecentCount + 1)
        return {};
    return RecentEntries().value(tag - 2);
}

} // namespace shell
