#include "file_dialogs.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "language.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace shell {

namespace {

using Mode = formkit::FileDialog::Mode;

struct DialogDeclaration
{
    const char *name;
    Mode mode;
    const char *filter; // in the main window's "description|patterns|..." form
    const char *defaultExtension;
    bool multiSelect;
    int filterIndex = 0;
};

// The main window's dialogs. Every save dialog asks before it replaces a file.
constexpr DialogDeclaration declarations[] = {
    {"Abrir", Mode::Open, "PLX|*.plx", "", false},
    {"Gravar", Mode::Save, "Plexon actividades|*.plx", "plx", false},
    {"AbreHTM", Mode::Open, "HTM / HTML|*.htm; *.html", "", true},
    {"GravarHtml", Mode::Save, "HTML|*.htm", "htm", false},
    {"GardaZIP", Mode::Save, "zip|*.zip", "", false},
    {"AbreJPG", Mode::Open, "JPEG Image File (*.jpg)|*.jpg; *.jpeg", "", false},
    {"AbreJPGMulti", Mode::Open, "JPEG Image File (*.jpg)|*.jpg; *.jpeg", "", true},
    {"AbreVarios", Mode::Open,
     "Image|*.jpg;*.jpeg;*.png|JPEG Image File (*.jpg)|*.jpg;*.jpeg|PNG Image File "
     "(*.png)|*.png",
     "", true},
    {"AbreImaxes", Mode::Open,
     "Image File|*.jpg; *.jpeg; *.png;|JPEG Image File (*.jpg)|*.jpg; *.jpeg;|PNG Image File "
     "(*.png)|*.png",
     "", false},
    {"AbreJpgPng", Mode::Open,
     "Image File|*.jpg;*.jpeg; *.png;|JPEG Image File (*.jpg)|*.jpg;*.jpeg;|PNG Image File "
     "(*.png)|*.png",
     "", false},
    {"AbreJPGpngMulti", Mode::Open,
     "Image File|*.jpg;*.jpeg; *.png;|JPEG Image File (*.jpg)|*.jpg;*.jpeg;|PNG Image File "
     "(*.png)|*.png",
     "", true},
    {"AbreMp3", Mode::Open, "Audio (*.mp3)|*.mp3; *.MP3", "", true},
    {"AbreMp3Multi", Mode::Open, "Audio (*.mp3)|*.mp3; *.MP3", "", true},
    {"AbreOgg", Mode::Open, "Audio (*.ogg) |*.ogg; *.OGG", "", false},
    {"AbreOggMulti", Mode::Open, "Audio (*.ogg) |*.ogg; *.OGG", "", true},
    {"AbreVariosAudio", Mode::Open, "Audio (*.mp3, *ogg)|*.mp3; *.MP3; *.ogg; *.OGG", "", true},
    {"AbreMp4", Mode::Open, "Video (*.mp4)|*.mp4; *.MP4", "", true},
    {"AbreOggVideo", Mode::Open, "Video (*.ogg *.ogv) |*.ogg; *.OGG; *.ogv; *.OGV", "", false},
    {"AbreVariosVideo", Mode::Open, "Video (*.mp4, *ogv)|*.mp4; *.MP4; *.ogg; *.OGG; *.ogv ;*.OGV",
     "", true},
    {"AbreVariosVideo1", Mode::Open,
     "Video (*.mp4, *.ogv, *.webm )|*.mp4; *.MP4; *.ogg; *.OGG; *.ogv ;*.OGV; *.webm; *.WEBM", "",
     true},
    {"AbreFLV", Mode::Open, "Flash Video (*.flv)|*.flv; *.FLV", "", false},
    {"AbreSVG", Mode::Open, "SVG|*.svg", "", true},
    {"AbreDeTodo", Mode::Open,
     "HTM|*.htm|HTML|*.html|PDF|*.pdf|JPG|*.jpg|PNG|*.png|GIF|*.gif|*.*|*.*", "", true, 6},
};

// The words of the declared filters and the keys of their texts in the
// interface language; format names (PDF, JPG...) read the same everywhere.
struct FilterWord
{
    const char *description; // as declared, without a pattern list in brackets
    const char *key;
};
constexpr FilterWord filterWords[] = {
    {"Plexon actividades", "FiltroPlexon"},
    {"PLX", "FiltroPlexon"},
    {"HTM / HTML", "FiltroPaxinas"},
    {"HTML", "FiltroPaxinas"},
    {"HTM", "FiltroPaxinas"},
    {"zip", "FiltroZip"},
    {"Image", "FiltroImaxes"},
    {"Image File", "FiltroImaxes"},
    {"JPEG Image File", "FiltroJPEG"},
    {"PNG Image File", "FiltroPNG"},
    {"Audio", "FiltroAudio"},
    {"Video", "FiltroVideo"},
    {"Flash Video", "FiltroFlash"},
    {"SVG", "FiltroSVG"},
    {"*.*", "FiltroTodos"},
};

const DialogDeclaration *declarationOf(const QString &name)
{
    for (const DialogDeclaration &declaration : declarations)
        if (name == QLatin1String(declaration.name))
            return &declaration;
    return nullptr;
}

std::map<QString, formkit::FileDialog> makeDialogs()
{
    std::map<QString, formkit::FileDialog> dialogs;
    for (const DialogDeclaration &declaration : declarations) {
        formkit::FileDialog dialog;
        dialog.name = QString::fromLatin1(declaration.name);
        dialog.mode = declaration.mode;
        dialog.filter = QtFileFilter(QString::fromLatin1(declaration.filter));
        dialog.defaultExtension = QString::fromLatin1(declaration.defaultExtension);
        dialog.multiSelect = declaration.multiSelect;
        dialog.filterIndex = declaration.filterIndex;
        dialog.overwritePrompt = declaration.mode == Mode::Save;
        dialogs.emplace(dialog.name, dialog);
    }
    return dialogs;
}

std::map<QString, formkit::FileDialog> &dialogTable()
{
    static std::map<QString, formkit::FileDialog> dialogs = makeDialogs();
    return dialogs;
}

// The description without a pattern list of its own at its end, which Qt adds
// again: "Audio (*.mp3, *ogg)" gives "Audio".
QString bareDescription(const QString &description)
{
    QString text = description.trimmed();
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0)
            text = text.left(open).trimmed();
    }
    return text;
}

// The patterns the declared filter lists ("*.jpg", "*.png"...), none when it
// takes every file.
QStringList declaredPatterns(const DialogDeclaration &declaration)
{
    QStringList patterns;
    const QStringList parts = QString::fromLatin1(declaration.filter).split(QLatin1Char('|'));
    for (qsizetype i = 1; i < parts.size(); i += 2)
        for (const QString &raw : parts[i].split(QLatin1Char(';'))) {
            const QString pattern = raw.trimmed();
            if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
                return {};
            if (!pattern.isEmpty())
                patterns << pattern;
        }
    return patterns;
}

// What a file of that extension holds: a picture, a sound, a video, a page;
// an Ogg file a sound or a video. None for an extension of no such kind.
QStringList kindsOfExtension(const QString &extension)
{
    static const std::pair<const char *, const char *> kinds[] = {
        {"jpg", "picture"}, {"jpeg", "picture"}, {"png", "picture"}, {"gif", "picture"},
        {"bmp", "picture"}, {"webp", "picture"}, {"svg", "picture"}, {"mp3", "sound"},
        {"oga", "sound"},   {"wav", "sound"},    {"ogg", "sound"},   {"ogg", "video"},
        {"mp4", "video"},   {"ogv", "video"},    {"webm", "video"},  {"flv", "video"},
        {"htm", "page"},    {"html", "page"},
    };
    const QString lower = extension.toLower();
    QStringList found;
    for (const auto &[known, kind] : kinds)
        if (lower == QLatin1String(known))
            found << QString::fromLatin1(kind);
    return found;
}

// The chosen files that are not of a kind the open dialog asks for: a field
// that asks for a picture takes no sound, whatever the teacher typed in the
// dialog's name field. A picture dialog takes every picture, a sound dialog
// every sound, and each takes the extensions it lists.
QStringList filesOfAnotherKind(const DialogDeclaration &declaration, const QStringList &files)
{
    // The media pickers ("AbreJPG", "AbreMp3"...); a project is checked as it opens.
    if (declaration.mode != Mode::Open ||
        !QLatin1String(declaration.name).startsWith(QLatin1String("Abre")))
        return {};
    const QStringList patterns = declaredPatterns(declaration);
    if (patterns.isEmpty())
        return {};
    QStringList extensions, kinds;
    for (const QString &pattern : patterns) {
        extensions << pattern.section(QLatin1Char('.'), -1).toLower();
        kinds << kindsOfExtension(extensions.last());
    }
    QStringList refused;
    for (const QString &file : files) {
        const QString extension = QFileInfo(file).suffix().toLower();
        const QStringList held = kindsOfExtension(extension);
        const bool asked = extensions.contains(extension) ||
                           std::any_of(held.begin(), held.end(), [&kinds](const QString &kind) {
                               return kinds.contains(kind);
                           });
        if (!asked)
            refused << file;
    }
    return refused;
}

} // namespace

QString LocalisedFilter(const QString &pairs)
{
    QStringList parts = pairs.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = bareDescription(parts[i]);
        for (const FilterWord &word : filterWords) {
            if (description != QLatin1String(word.description))
                continue;
            if (const QString text = UiText(QString::fromLatin1(word.key)); !text.isEmpty())
                parts[i] = text;
            break;
        }
    }
    return parts.join(QLatin1Char('|'));
}

QString QtFileFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &raw : parts[i + 1].split(QLatin1Char(';'))) {
            QString pattern = raw.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
            if (!pattern.isEmpty() && !patterns.contains(pattern))
                patterns << pattern;
        }
        if (patterns.isEmpty())
            continue;
        entries << bareDescription(parts[i]) + QStringLiteral(" (") +
                       patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

formkit::FileDialog &MainFileDialog(const QString &name)
{
    auto &dialogs = dialogTable();
    const auto found = dialogs.find(name);
    if (found == dialogs.end())
        throw formkit::Error(QStringLiteral("Unknown file dialog: ") + name);
    // Whoever runs it, the dialog shows its filter in the interface language of the moment.
    if (const DialogDeclaration *declaration = declarationOf(name))
        found->second.filter =
            QtFileFilter(LocalisedFilter(QString::fromLatin1(declaration->filter)));
    return found->second;
}

namespace {

// The folder of the project last opened or saved, or of the last file the
// project, save and publishing dialogs were answered with.
QString &lastProjectFolder()
{
    static QString folder;
    return folder;
}

bool followsTheProject(const QString &name)
{
    return name == QLatin1String("Abrir") || name == QLatin1String("Gravar") ||
           name == QLatin1String("GardaZIP") || name == QLatin1String("GravarHtml");
}

} // namespace

bool RunMainFileDialog(const QString &name)
{
    return RunMainFileDialog(name, AlsoTaken{});
}

namespace {

// The declared filter with the extra patterns added to its first entry.
QString filterWith(const DialogDeclaration &declaration, const QStringList &patterns)
{
    QStringList parts = QString::fromLatin1(declaration.filter).split(QLatin1Char('|'));
    if (parts.size() > 1 && !patterns.isEmpty())
        parts[1] += QStringLiteral("; ") + patterns.join(QStringLiteral("; "));
    return parts.join(QLatin1Char('|'));
}

bool matchesAny(const QStringList &patterns, const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&name](const QString &pattern) { return QDir::match(pattern, name); });
}

} // namespace

namespace {

// A run of the named dialog; with own the run opens where startAt says, else as the dialog was.
bool runFileDialog(const QString &name, const AlsoTaken &also, bool own, const QString &startAt)
{
    formkit::FileDialog &dialog = MainFileDialog(name);
    // The dialog keeps its state only from a run that ends with a choice.
    formkit::FileDialog request = dialog;
    request.files.clear();
    if (own)
        request.fileName.clear();
    if (own && QFileInfo(startAt).isFile()) {
        request.initialDir = QFileInfo(startAt).absolutePath();
        request.fileName = QFileInfo(startAt).absoluteFilePath();
    } else if (own && !startAt.isEmpty() && QFileInfo(startAt).isDir()) {
        request.initialDir = QFileInfo(startAt).absoluteFilePath();
    }
    // A dialog without a folder of its own (none in the settings, none chosen
    // yet) starts where the project lies, else in the teacher's home folder,
    // never where the program runs.
    const bool noFolder =
        request.initialDir.trimmed().isEmpty() || !QFileInfo(request.initialDir).isDir();
    const QString start = followsTheProject(name) && QFileInfo(lastProjectFolder()).isDir()
                              ? lastProjectFolder()
                              : QDir::homePath();
    if (noFolder)
        request.initialDir = start;
    // Its filter in the interface language of the moment.
    if (const DialogDeclaration *declaration = declarationOf(name))
        request.filter = QtFileFilter(LocalisedFilter(filterWith(*declaration, also.patterns)));
    if (!formkit::dialogs().runFileDialog(request))
        return false;
    if (request.files.isEmpty() && !request.fileName.isEmpty())
        request.files << request.fileName;
    if (const DialogDeclaration *declaration = declarationOf(name)) {
        QStringList ownKind, refused;
        for (const QString &file : request.files) {
            if (!matchesAny(also.patterns, file))
                ownKind << file;
            else if (!also.accept || !also.accept(file))
                refused << file;
        }
        refused += filesOfAnotherKind(*declaration, ownKind);
        if (!refused.isEmpty()) {
            // Refused as it was chosen: nothing is copied, the field keeps what it held.
            formkit::dialogs().error(UiText(QStringLiteral("MTipoArquivo")) + QLatin1Char('\n') +
                                     refused.join(QLatin1Char('\n')));
            return false;
        }
    }
    if (noFolder && request.initialDir == start)
        request.initialDir = dialog.initialDir; // the start, not a folder chosen
    dialog = request;
    if (followsTheProject(name) && !request.fileName.isEmpty())
        NoteProjectFolder(request.fileName);
    return true;
}

} // namespace

bool RunMainFileDialog(const QString &name, const AlsoTaken &also)
{
    return runFileDialog(name, also, false, QString());
}

bool RunMainFileDialog(const QString &name, const AlsoTaken &also, const QString &startAt)
{
    return runFileDialog(name, also, true, startAt);
}

bool RunPackageDialog(PublishMode mode, const QString &pageName)
{
    const QString base = pageName.trimmed().isEmpty() ? QStringLiteral("plexon") : pageName;
    MainFileDialog(QStringLiteral("GardaZIP")).fileName =
        base + (mode == PublishMode::Moodle ? QStringLiteral("-moodle.zip")
                                            : QStringLiteral("-scorm.zip"));
    return RunMainFileDialog(QStringLiteral("GardaZIP"));
}

void NoteProjectFolder(const QString &projectFile)
{
    const QFileInfo file(projectFile);
    if (file.isAbsolute())
        lastProjectFolder() = file.absolutePath();
}

QStringList PictureDialogNames()
{
    return {QStringLiteral("AbreJPG"), QStringLiteral("AbreJPGMulti"), QStringLiteral("AbreJpgPng"),
            QStringLiteral("AbreJPGpngMulti"), QStringLiteral("AbreVarios")};
}

QStringList SoundDialogNames()
{
    return {QStringLiteral("AbreMp3"), QStringLiteral("AbreOgg")};
}

QStringList ProjectDialogNames()
{
    return {QStringLiteral("Abrir"), QStringLiteral("Gravar")};
}

QStringList PageDialogNames()
{
    return {QStringLiteral("AbreHTM"), QStringLiteral("GravarHtml")};
}

QStringList MainFileDialogNames()
{
    QStringList names;
    for (const DialogDeclaration &declaration : declarations)
        names << QString::fromLatin1(declaration.name);
    return names;
}

bool ApplyStartFolder(const QStringList &names, const QString &folder)
{
    const QString trimmed = formkit::trimControl(folder);
    if (trimmed.isEmpty() || !QFileInfo(trimmed).isDir())
        return false;
    for (const QString &name : names)
        MainFileDialog(name).initialDir = trimmed;
    return true;
}

void ClearStartFolders()
{
    for (const QStringList &names :
         {PictureDialogNames(), SoundDialogNames(), ProjectDialogNames(), PageDialogNames()})
        for (const QString &name : names)
            MainFileDialog(name).initialDir.clear();
}

} // namespace shell
