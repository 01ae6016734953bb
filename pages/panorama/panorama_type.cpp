// The panorama page among the page types: its opening steps and its project save.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "panorama_editor.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "shell/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pages::panorama {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// The descriptor is put together here and handed to shell::RegisterType by the initialiser below.
// No editor is made at this point: the operations are stored as functions that run when they are
// called.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MPANORAMA", "TMPanoramaW", "PanoramaInter",
                                                     shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    // The keys are separated by spaces. Apart from panoramaSon they reappear between # signs as
    // the tags of the archives in SaveProjectMedia, and the steps below use them too, so a renamed
    // key has to change in all those places.
    type.mediaKeys = "arqPanorama imaFonPanorama imaPanorama panoramaSon sonPanorama videoPanorama";
    // The grid columns listed here are the ones SaveProjectMedia collects: 9 of datos, 1 of imaxe,
    // carpeta and arquivo, 1 and 2 of son and video. A media column added to one list belongs in
    // the other. The name in the closing call has to match the one given to RegisterRefresh.
    type.mediaSteps = Steps({
        sounds("panoramaSon"),
        edits({"LGrafico", "fondoVenta", "fondoPrincipal1"}, "imaFonPanorama"),
        allRows("datos", {c(9, "imaPanorama")}),
        allRows("imaxe", {c(1, "imaPanorama")}),
        allRows("son", {c(1, "sonPanorama"), c(2, "sonPanorama")}),
        allRows("video", {c(1, "videoPanorama"), c(2, "videoPanorama")}),
        allRows("carpeta", {Cell{.column = 1, .key = "MenuFol", .form = PF::FolderMember}}),
        allRows("arquivo", {c(1, "arqPanorama")}),
        call("LoadPanoramaImage"),
    });
    type.pageMarkers = {{"<!--PlexonMPanorama-->"}};
    // A hotspot of the list opens its dialog, and a vertex of that the vertex's.
    type.dialogCommands = {"PanelPuntos", "PanelPuntos>PaPuntos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMPanoramaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The variable is there for its initialiser, which runs during static initialisation and enters
// both the refresh and the type.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("MPanoramaW"), QStringLiteral("LoadPanoramaImage"),
                             [](formkit::Form &editor) {
                                 // A picture that cannot be read leaves the project open without
                                 // it.
                                 if (auto *panorama = qobject_cast<TMPanoramaW *>(&editor))
                                     try {
                                         // Just formkit::Error is swallowed; an exception of
                                         // another type still leaves the refresh.
                                         panorama->LoadPanoramaImage();
                                     } catch (const formkit::Error &) {
                                     }
                             });
    return shell::RegisterType(describe());
}();

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The form has to be a TMPanoramaW, since the result of the cast is dereferenced at once.
    auto &editor = *qobject_cast<TMPanoramaW *>(&form);
    auto *alt = editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    // The alternative text becomes a single line in the field itself before the project is
    // written: "a\nb\n" turns into "a b".
    alt->setPlainText(alt->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());

    // The two lists run in parallel: names[i] belongs to sources[i], so whatever extends one must
    // extend the other by as much.
    QStringList sources, names;
    // The listing order of the archive: backgrounds, pictures (hotspot images and
    // markers), sounds, videos, folders, files.
    const auto add = [](const QString &path, const std::function<void(const QString &)> &set,
                        project::MediaArchiveNames &archive) {
        // Empty fields and cells take no place in the archive.
        if (!path.isEmpty())
            archive.add(path, QString(), set);
    };
    project::MediaArchiveNames backgrounds(QStringLiteral("#imaFonPanorama#"));
    for (const char *name : {"LGrafico", "fondoVenta", "fondoPrincipal1"}) {
        auto *edit = editor.find<QLineEdit>(QString::fromLatin1(name));
        add(
            edit->text(), [edit](const QString &copy) { edit->setText(copy); }, backgrounds);
    }
    const auto cells = [&](const char *gridName, std::initializer_list<int> columns,
                           project::MediaArchiveNames &archive) {
        auto &table = editor.grid(gridName);
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column : columns)
                add(
                    table.cell(column, row),
                    [&table, column, row](const QString &copy) {
                        // The column and row are captured by value because the loops have moved on
                        // by the time a stored setter might run; the grid is held by reference and
                        // belongs to the editor.
                        table.setCell(column, row, copy);
                    },
                    archive);
    };
    project::MediaArchiveNames pictures(QStringLiteral("#imaPanorama#"));
    project::MediaArchiveNames sounds(QStringLiteral("#sonPanorama#"));
    project::MediaArchiveNames videos(QStringLiteral("#videoPanorama#"));
    project::MediaArchiveNames files(QStringLiteral("#arqPanorama#"));
    cells("imaxe", {1}, pictures);
    cells("son", {1, 2}, sounds);
    cells("video", {1, 2}, videos);
    QStringList folderSources, folderNames;
    auto &folders = editor.grid("carpeta");
    for (int row = 0; row < folders.rowCount(); ++row)
        if (!folders.cell(1, row).isEmpty())
            common::ListFolderForArchive(folders.cell(1, row), QStringLiteral("MenuFol"),
                                         folderSources, folderNames);
    cells("arquivo", {1}, files);
    // These hotspot images join the pictures after those of imaxe. Being collected after the files
    // does not matter, as each kind has its own list until the lists are joined below.
    cells("datos", {9}, pictures);
    for (const project::MediaArchiveNames *archive : {&backgrounds, &pictures, &sounds, &videos}) {
        sources << archive->sources;
        names << archive->names;
    }
    // Folder members were gathered in plain lists, so they are placed by hand between the videos
    // and the files, in the same order for sources and names.
    sources << folderSources << files.sources;
    names << folderNames << files.names;
    common::SaveFrameProject(form, common::TraitsOf("MPANORAMA"), saveAs, sources, names);
}

} // namespace pages::panorama
