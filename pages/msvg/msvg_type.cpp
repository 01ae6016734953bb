// The SVG page among the page types: its editor, its project save and the
// routines project opening calls.

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "msvg_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "shell/escaping.h"
#include "shell/statement_frame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <map>

namespace pages::msvg {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MSVG", "TMSvgW", "mSVG", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "arSVG svgAr svgAu svgFondo svgIma svgSon svgVi";
    type.pageMarkers = {{"<!--PlexonMSvg-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMSvgW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = [] {
    const auto on = [](void (TMSvgW::*routine)()) {
        return [routine](formkit::Form &editor) {
            if (auto *svg = qobject_cast<TMSvgW *>(&editor))
                (svg->*routine)();
        };
    };
    // A drawing that cannot be read leaves the project open without it, and says so.
    project::RegisterRefresh(QStringLiteral("MSvgW"), QStringLiteral("ParseSvgFile"),
                             [](formkit::Form &editor) {
                                 if (auto *svg = qobject_cast<TMSvgW *>(&editor))
                                     try {
                                         svg->ParseSvgFile();
                                     } catch (const formkit::Error &error) {
                                         formkit::dialogs().error(error.message());
                                     }
                             });
    project::RegisterRefresh(QStringLiteral("MSvgW"), QStringLiteral("PalabraCancelarClick"),
                             on(&TMSvgW::PalabraCancelarClick));
    return shell::RegisterType(describe());
}();

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    auto &editor = *qobject_cast<TMSvgW *>(&form);
    auto *alt = editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    const QString joined = shell::JoinLines(alt->toPlainText());
    if (joined != alt->toPlainText())
        alt->setPlainText(joined);
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2")))
        if (auto *copy = form.find<QLineEdit>(QStringLiteral("ChivataFonteTexto")))
            copy->setText(frame->FonteEnunciado->text());

    QStringList sources, names;
    // One archive per key, so that a name taken under one key is free under another.
    std::map<QString, project::MediaArchiveNames> archives;
    const auto add = [&](const QString &path, const char *key,
                         const std::function<void(const QString &)> &set) {
        if (path.isEmpty())
            return;
        const QString k = QStringLiteral("#%1#").arg(QLatin1String(key));
        auto &archive = archives.try_emplace(k, k).first->second;
        archive.add(path, QString(), set);
        sources << archive.sources.last();
        names << archive.names.last();
    };
    for (const auto &[field, key] : std::initializer_list<std::pair<const char *, const char *>>{
             {"NomeArquivoSVG", "arSVG"}, {"EditFondo", "svgFondo"}}) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        add(edit->text(), key, [edit](const QString &copy) { edit->setText(copy); });
    }
    auto &events = editor.grid("tablaEventos");
    for (int row = 0; row < events.rowCount(); ++row) {
        if (events.cell(10, row) != QLatin1String("1"))
            continue;
        const auto cell = [&](int column, const char *key) {
            add(events.cell(column, row), key,
                [&events, column, row](const QString &copy) { events.setCell(column, row, copy); });
        };
        const QString kind = events.cell(11, row);
        if (kind == QLatin1String("1")) {
            cell(15, "svgIma");
        } else if (kind == QLatin1String("2")) {
            cell(15, "svgAu");
            cell(16, "svgAu");
        } else if (kind == QLatin1String("3")) {
            cell(15, "svgVi");
            cell(16, "svgVi");
        } else if (kind == QLatin1String("5") && !events.cell(15, row).isEmpty()) {
            common::ListFolderForArchive(events.cell(15, row), QStringLiteral("SvgFolders"),
                                         sources, names);
        } else if (kind == QLatin1String("6")) {
            cell(15, "svgAr");
        }
    }
    common::SaveFrameProject(form, common::TraitsOf("MSVG"), saveAs, sources, names);
}

} // namespace pages::msvg
