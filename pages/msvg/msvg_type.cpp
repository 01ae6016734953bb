// The SVG page among the page types: its editor, its project save and the
// routines project opening calls.

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "msvg_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "shell/escaping.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <map>

namespace pages::msvg {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// Returns an invalid QVariant for a widget of another class, which setValueOf then leaves alone,
// so the two functions have to test for the same classes.
QVariant valueOf(QObject *component)
{
    if (auto *spin = qobject_cast<QSpinBox *>(component))
        return spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(component))
        return spin->value();
    // A combo box is noted by index, not by text, so the value fits only while its entries keep
    // their order.
    if (auto *combo = qobject_cast<QComboBox *>(component))
        return combo->currentIndex();
    return QVariant();
}

// The counterpart of valueOf: it converts the noted value back by the widget's class, and a null
// or other component is passed over.
void setValueOf(QObject *component, const QVariant &value)
{
    if (auto *spin = qobject_cast<QSpinBox *>(component))
        spin->setValue(value.toInt());
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(component))
        spin->setValue(value.toDouble());
    else if (auto *combo = qobject_cast<QComboBox *>(component))
        combo->setCurrentIndex(value.toInt());
}

// Reading the SVG file again fills the element lists; the position and size
// fields keep the values the project stored, not the file's own.
void parseSvgKeepingProjectSizes(Context &context)
{
    // These fields get their values back after the parse. A field missing from the list would end
    // up with whatever the drawing file gave it.
    const char *const names[] = {"x1",       "x2",      "y1",        "y2",
                                 "anchoSVG", "altoSVG", "anchoUnit", "altoUnit"};
    // The values are taken before the refresh, because afterwards the fields may already hold the
    // file's own numbers.
    std::vector<std::pair<QObject *, QVariant>> noted;
    for (const char *name : names) {
        QObject *component = context.editor.findComponent(QString::fromLatin1(name));
        if (component)
            noted.emplace_back(component, valueOf(component));
    }
    // The routine registered under this name below catches formkit::Error itself, so an unreadable
    // drawing still lets the loop after it put the noted values back.
    CallRefresh(context, QStringLiteral("ParseSvgFile"));
    for (const auto &[component, value] : noted)
        setValueOf(component, value);
}

// Moves to row 0 but keeps the current column, with a negative column turned into 0. A null or
// empty grid is left as it is. The row comes first in setCurrentCell, whereas cell and setCell
// take the column first.
void setCurrentRowToFirst(formkit::StringGrid *grid)
{
    if (grid && grid->rowCount() > 0 && grid->colCount() > 0)
        grid->setCurrentCell(0, std::max(grid->currentCol(), 0));
}

// The list of event names is not stored in the project; it is rebuilt from
// the events.
void rebuildSvgEventNames(Context &context)
{
    auto *names = context.editor.find<formkit::StringGrid>(QStringLiteral("var_tablaNomeEventos"));
    auto *events = context.editor.find<formkit::StringGrid>(QStringLiteral("tablaEventos"));
    if (names) {
        // Shrinking to one row drops the names of an earlier fill, so repeated calls don't pile
        // them up. Row 0 itself stays and new names start at row 1.
        names->setRowCount(1);
        for (int row = 0; events && row < events->rowCount(); ++row) {
            const QString name = events->cell(0, row);
            // An empty name or "0" counts as no event. Events named "Rio", "", "0" and "Mar" give
            // "Rio" in row 1 and "Mar" in row 2, three rows in all.
            if (name.isEmpty() || name == QLatin1String("0"))
                continue;
            const int last = names->rowCount();
            // The row has to exist before its cell is written, so the grid grows by one for each
            // accepted name.
            names->setRowCount(last + 1);
            names->setCell(0, last, name);
        }
    }
    setCurrentRowToFirst(names);
    setCurrentRowToFirst(events);
}

// The order matters: the drawing's file name is handled before the drawing is parsed, and the
// event rows before the list of names is built from them.
std::vector<Step> openingSteps()
{
    // Ties a path column to the kind code in column 11, so that the same column 15 can stand for a
    // different media key in each row.
    const auto byKind = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 11, .codes = codes};
    };
    // Mirrors the event loop of SaveProjectMedia: column 10 must be "1", column 11 holds the kind,
    // and columns 15 and 16 hold the paths. A change of key, code or column here has to be made
    // there too.
    Grid events{.name = "tablaEventos",
                .rows = Rows::All,
                .cells = {byKind(15, "svgIma", "1"), byKind(15, "svgAu", "2"),
                          byKind(16, "svgAu", "2"), byKind(15, "svgVi", "3"),
                          byKind(16, "svgVi", "3"), byKind(15, "SvgFolders", "5", PF::FolderMember),
                          byKind(15, "svgAr", "6")},
                .requireColumn = 10,
                .requireValue = "1"};
    return {
        sounds("svgSon"),
        edits({"NomeArquivoSVG"}, "arSVG"),
        Step{Custom{parseSvgKeepingProjectSizes}},
        edits({"EditFondo"}, "svgFondo"),
        Step{events},
        Step{Custom{rebuildSvgEventNames}},
        call("PalabraCancelarClick"),
    };
}

// Gathers what the shell needs to handle this page type: its media keys, the opening steps above
// and the calls that create, save and generate.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MSVG", "TMSvgW", "mSVG", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "arSVG svgAr svgAu svgFondo svgIma svgSon svgVi";
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonMSvg-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMSvgW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument is accepted to fit the expected signature and then ignored.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant runs the registrations, so the type is registered without a call from
// elsewhere. Both refresh routines, which the opening steps name, are registered before the type
// itself.
const bool registered = [] {
    const auto on = [](void (TMSvgW::*routine)()) {
        // Wraps a member routine as a function on a plain form. A form that is no TMSvgW is
        // silently ignored.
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

// The form must be a TMSvgW holding the fields read here, since most are used without a null test.
// The texts are put in order first, then the media are collected, and the save comes last with the
// finished lists.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    auto &editor = *qobject_cast<TMSvgW *>(&form);
    auto *alt = editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    const QString joined = shell::JoinLines(alt->toPlainText());
    // Written back only when joining changed something, since setPlainText also resets the cursor
    // and the undo history.
    if (joined != alt->toPlainText())
        alt->setPlainText(joined);
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2")))
        if (auto *copy = form.find<QLineEdit>(QStringLiteral("ChivataFonteTexto")))
            copy->setText(frame->FonteEnunciado->text());

    // Parallel lists: the file at one index of sources goes with the name at the same index of
    // names, so both must grow together.
    QStringList sources, names;
    // One archive per key, so that a name taken under one key is free under another.
    std::map<QString, project::MediaArchiveNames> archives;
    const auto add = [&](const QString &path, const char *key,
                         const std::function<void(const QString &)> &set) {
        if (path.isEmpty())
            return;
        // The key "arSVG" becomes "#arSVG#". The first use of a key creates its archive and later
        // uses find the same one, so names under one key are worked out together.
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
            // Column and row are captured by value, as both are gone or changed once this row is
            // done, while the setter must still point at its own cell.
            add(events.cell(column, row), key,
                [&events, column, row](const QString &copy) { events.setCell(column, row, copy); });
        };
        const QString kind = events.cell(11, row);
        if (kind == QLatin1String("1")) {
            cell(15, "svgIma");
        } else if (kind == QLatin1String("2")) {
            cell(15, "svgAu");
            // Kinds 2 and 3 may carry two files. When one of the two cells is empty, add skips it
            // and only the other is listed.
            cell(16, "svgAu");
        } else if (kind == QLatin1String("3")) {
            cell(15, "svgVi");
            cell(16, "svgVi");
        } else if (kind == QLatin1String("5") && !events.cell(15, row).isEmpty()) {
            // Column 15 names a folder here, so its contents are listed instead of one file. This
            // path bypasses add, which is why the condition tests for an empty cell itself.
            common::ListFolderForArchive(events.cell(15, row), QStringLiteral("SvgFolders"),
                                         sources, names);
        } else if (kind == QLatin1String("6")) {
            cell(15, "svgAr");
        }
    }
    common::SaveFrameProject(form, common::TraitsOf("MSVG"), saveAs, sources, names);
}

} // namespace pages::msvg
