/*
 * Builds the editor form, saves the project and publishes the page of the multimedia page types,
 * each described by one row of traits. TraitsOf finds the row by its code, and the same row has to
 * go to building, saving and publishing, because it decides which controls exist and so which of
 * them the later steps may look up. Publishing works through a callback that makes the folders,
 * copies fonts, sound and libraries, and last calls the page type's own writer. The functions at
 * the end return HTML and CSS lines for such a writer to join with its own. The form is the state
 * they share: values are read from its controls by name when they are needed.
 */
#include "multimedia_frame.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/media_copy.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/author_changes.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <list>
#include <string_view>

namespace pages::common {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;

// Stands for the page fields' tab in the rows below.
constexpr const char *PageTab = "@pageTab";

// clang-format off
// The players' libraries: jQuery UI's full build with its core and mouse parts.
const std::vector<Library> playerLibraries = {
    {"normalize/normalize.css", "css/normalize.css"},
    {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
    {"jqueryUI/jquery-ui.min.js", "js/jquery-ui.min.js"},
    {"jqueryUI/jquery.ui.core.min.js", "js/jquery.ui.core.min.js"},
    {"jqueryUI/jquery.ui.mouse.min.js", "js/jquery.ui.mouse.min.js"},
    {"jqueryUITouchPunch/jquery.ui.touch-punch.min.js", "js/jquery.ui.touch-punch.min.js"}};

// The paths have different roots. resourceFolders lie under the page's own "_resources" folder;
// libraryFolders and the second path of each library lie under "plexonFiles"; the first path of
// each library and the fontFolders lie under the program's "Arquivos" folder. A library's target
// folder must also stand in libraryFolders, as that list is what gets created before the copying.
// Members a row does not name keep the defaults declared with FrameTraits. Each code must be
// unique, because the search stops at the first match.
const FrameTraits traitsTable[] = {
    {.code = "MWEB2", .marker = "<!--PlexonMW20-->", .previewPrefix = "inWeb2", .soundKey = "w20Son",
     .styleSheet = "plexonW2.css", .script = "", .pageControl = false, .appliesEditorDefaults = false,
     .resourceFolders = {"css", "media"}, .libraryFolders = {"js"},
     .libraries = {{"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"}}, .fontFolders = {},
     .librariesOnlyWithStatementSound = true},
    {.code = "MZOOM", .marker = "<!--PlexonMZoom-->", .previewPrefix = "inMZoom", .soundKey = "zoomSon",
     .styleSheet = "plexonMZoom.css", .script = "plexonMZoom.js",
     .resourceFolders = {"js", "css", "media"}, .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"jqueryUI/jquery-ui-1.10.4.min.js", "js/jquery-ui-1.10.4.min.js"},
                   {"jqueryUITouchPunch/jquery.ui.touch-punch.min.js", "js/jquery.ui.touch-punch.min.js"}},
     .fontFolders = {}, .librariesOnlyWithStatementSound = false},
    {.code = "MPANORAMA", .marker = "<!--PlexonMPanorama-->", .previewPrefix = "inpanorama",
     .soundKey = "panoramaSon", .styleSheet = "plexonpanorama.css", .script = "plexonpanorama.js",
     .resourceFolders = {"js", "css", "css/fonts", "media", "media/menuFiles"}, .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"jquery-ui-1.13.2/jquery-ui.min.js", "js/jquery-ui.min.js"}},
     .fontFolders = {"plexonFonts/plexonArrows"}, .librariesOnlyWithStatementSound = false},
    {.code = "MDASHBOARD", .marker = "<!--PlexonMDashboard-->", .previewPrefix = "inDashBoard",
     .soundKey = "dashbSon", .styleSheet = "plexonDashboard.css", .script = "plexonDashboard.js",
     .authorFields = false,
     .resourceFolders = {"js", "css", "css/fonts", "media", "media/initial", "media/audioc", "media/menuFiles"},
     .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"jquery-ui-1.13.2/jquery-ui.min.js", "js/jquery-ui.min.js"}},
     .fontFolders = {"plexonFonts/plexonArrows"}, .librariesOnlyWithStatementSound = false},
    {.code = "MSVG", .marker = "<!--PlexonMSvg-->", .previewPrefix = "insvgF", .soundKey = "svgSon",
     .styleSheet = "plexonsvgF.css", .script = "plexonsvgF.js", .authorFields = false,
     .resourceFolders = {"js", "css", "css/fonts", "media"}, .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"jqueryUI/jquery-ui.min.js", "js/jquery-ui.min.js"},
                   {"jqueryUI/jquery.ui.core.min.js", "js/jquery.ui.core.min.js"},
                   {"jqueryUI/jquery.ui.widget.min.js", "js/jquery.ui.widget.min.js"},
                   {"jqueryUI/jquery.ui.mouse.min.js", "js/jquery.ui.mouse.min.js"},
                   {"jqueryUITouchPunch/jquery.ui.touch-punch.min.js", "js/jquery.ui.touch-punch.min.js"}},
     .fontFolders = {"plexonFonts/plexonArrows"}, .librariesOnlyWithStatementSound = false,
     .contentTab = "GraficoAccion", .contentTabKey = "mSVG", .pageTab = "GrupoPax"},
    {.code = "MACORDEON", .marker = "<!--PlexonMAcordeon-->", .previewPrefix = "inAcordeon",
     .soundKey = "pesSon", .styleSheet = "plexonAcordeon.css", .script = "plexonAcordeon.js",
     .authorFields = false, .resourceFolders = {"js", "css", "media"}, .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.7.1.min.js", "js/jquery.js"},
                   {"jquery-ui-1.13.2/jquery-ui.min.js", "js/jquery-ui.min.js"}},
     .fontFolders = {}, .librariesOnlyWithStatementSound = false},
    // The calculator page keeps its libraries in its own resources folder.
    {.code = "MCALCU", .marker = "<!--PlexonMCalcu-->", .previewPrefix = "inMCalcu", .soundKey = "MCalcuSon",
     .styleSheet = "plexonMCalcu.css", .script = "plexonMCalcu.js", .authorFields = false,
     .resourceFolders = {"js", "css", "media"}, .libraryFolders = {}, .libraries = {}, .fontFolders = {},
     .librariesOnlyWithStatementSound = false},
    {.code = "MRAUDIO", .marker = "<!--PlexonMRAudio-->", .previewPrefix = "inMRVideo", .soundKey = "auSon",
     .styleSheet = "plexonMRAudio.css", .script = "plexonMRAudio.js", .authorFields = false,
     .resourceFolders = {"js", "css", "css/fonts", "media"}, .libraryFolders = {"js", "css"},
     .libraries = playerLibraries, .fontFolders = {"plexonFonts/plexonArrows"},
     .librariesOnlyWithStatementSound = false},
    {.code = "MRVIDEO", .marker = "<!--PlexonMRVideo-->", .previewPrefix = "inMRVideo", .soundKey = "vidSon",
     .styleSheet = "plexonMRVideo.css", .script = "plexonMRVideo.js", .authorFields = false,
     .resourceFolders = {"js", "css", "css/fonts", "media"}, .libraryFolders = {"js", "css"},
     .libraries = playerLibraries, .fontFolders = {"plexonFonts/plexonArrows"},
     .librariesOnlyWithStatementSound = false},
    // The gallery copies jQuery UI's draggable part itself, only for windows that are dragged.
    {.code = "MGALERIA", .marker = "<!--PlexonGaleria-->", .previewPrefix = "inGaleria",
     .soundKey = "galeriaSon", .styleSheet = "plexonGaleria.css", .script = "plexonGaleria.js",
     .resourceFolders = {"js", "css", "css/fonts", "media", "media/thumbs", "media/imaMG", "media/contents"},
     .libraryFolders = {"js", "css"},
     .libraries = {{"normalize/normalize.css", "css/normalize.css"},
                   {"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"jqueryUI/jquery-ui.min.js", "js/jquery-ui.min.js"},
                   {"jqueryUI/jquery.ui.core.min.js", "js/jquery.ui.core.min.js"},
                   {"jqueryUI/jquery.ui.widget.min.js", "js/jquery.ui.widget.min.js"},
                   {"jqueryUI/jquery.ui.mouse.min.js", "js/jquery.ui.mouse.min.js"},
                   {"jqueryUITouchPunch/jquery.ui.touch-punch.min.js", "js/jquery.ui.touch-punch.min.js"}},
     .fontFolders = {"plexonFonts/plexonArrows"}, .librariesOnlyWithStatementSound = false},
    // The carousel: one tab, no statement, no author line; Bootstrap's carousel.
    {.code = "MCAROUSEL", .marker = "<!--PlexonCarousel-->", .previewPrefix = "inCarousel",
     .soundKey = "", .styleSheet = "plexonCarousel.css", .script = "plexonCarousel.js", .pageControl = false,
     .authorFields = false, .statement = false,
     .resourceFolders = {"js", "css", "css/fonts", "media", "media/contents"}, .libraryFolders = {"js", "css"},
     .libraries = {{"jquery_3/jquery-3.6.1.min.js", "js/jquery.js"},
                   {"bootstrap-4/js/bootstrap.min.js", "js/bootstrap.min.js"},
                   {"bootstrap-4/js/bootstrap.min.js.map", "js/bootstrap.min.js.map"},
                   {"bootstrap-4/css/bootstrap.min.css", "css/bootstrap.min.css"},
                   {"bootstrap-4/css/bootstrap.min.css.map", "css/bootstrap.min.css.map"}},
     .fontFolders = {"plexonFonts/plexonArrows"}, .librariesOnlyWithStatementSound = false},
};

// The page fields; rows marked for the types with an author line or a statement.
enum class Needs { Nothing, Author, Statement };
// A row without a mark appears in every page type. A row placed inside another one needs a mark at
// least as strict as its parent's, or it would be kept while its group is left out.
struct PageRow
{
    shell::ControlRow row;
    Needs needs = Needs::Nothing;
};
// PageTab as a parent is only a placeholder that BuildFrame replaces with the tab of the type at
// hand. The enunciadoMP3 row shows how the marks combine: it and its group Sons are both marked
// Statement, so they come and go together.
const PageRow pageRows[] = {
    {{"GroupEnunciado", Kind::GroupBox, PageTab, "Enunciado"}, Needs::Statement},
    {{"chivataFontEnunciado", Kind::Edit, PageTab, DefaultFont, ReadOnly | Free | Hidden}, Needs::Statement},
    {{"@pageFields", Kind::GroupBox, PageTab, "", Holder, 0, {}, {}, "GrupoPaxina"}},
    {{"EditTitulo", Kind::Edit, "@pageFields", "", NoFlag, 0, {}, {}, "PaqueteTitulo"}},
    {{"EditAutor", Kind::Edit, "@pageFields", "", NoFlag, 0, {}, {}, "PanelAutor"}, Needs::Author},
    {{"tamaFonteAutor", Kind::SpinEdit, "@pageFields", "", NoFlag, 10, {4, 2000}, {}, "TamanoAutor"}, Needs::Author},
    {{"CheckSeparaAutor", Kind::CheckBox, "@pageFields", "Autor separado"}, Needs::Author},
    {{"PanelCheckSepara", Kind::CheckBox, "@pageFields", "Li\u00f1a de separaci\u00f3n"}, Needs::Author},
    {{"AlineaEnunciado", Kind::RadioGroup, "@pageFields",
      "Ali\u00f1amento|Esquerda|Centro|Dereita|Xustificado", NoFlag, 0}, Needs::Statement},
    {{"Sons", Kind::GroupBox, PageTab, "Sons"}, Needs::Statement},
    {{"enunciadoMP3", Kind::Edit, "Sons", "", ReadOnly, 0, {}, shell::cell(0, 1), "SonMP3"}, Needs::Statement},
    {{"ImaxenVEscolle7", Kind::SpeedButton, "Sons", "\u2026", NoFlag, 0, {}, shell::cell(0, 2)}, Needs::Statement},
    {{"SpeedButton17", Kind::SpeedButton, "Sons", "\u2716", NoFlag, 0, {}, shell::cell(0, 3)}, Needs::Statement},
    {{"enunciadoOgg", Kind::Edit, "Sons", "", ReadOnly, 0, {}, shell::cell(1, 1), "SonOgg"}, Needs::Statement},
    {{"ImaxenVEscolle6", Kind::SpeedButton, "Sons", "\u2026", NoFlag, 0, {}, shell::cell(1, 2)}, Needs::Statement},
    {{"SpeedButton18", Kind::SpeedButton, "Sons", "\u2716", NoFlag, 0, {}, shell::cell(1, 3)}, Needs::Statement},
};
// clang-format on

QLineEdit *edit(formkit::Form &form, const char *name)
{
    return shell::ControlNamed<QLineEdit>(form, name);
}

void connectClick(formkit::Form &form, const char *button, std::function<void()> handler)
{
    // The form is the connection's context, so Qt removes the handler when the form is destroyed.
    // That matters because the handlers bound here hold the form by reference.
    QObject::connect(shell::ControlNamed<QAbstractButton>(form, button), &QAbstractButton::clicked,
                     &form, [handler = std::move(handler)] { formkit::guarded(handler); });
}

// The two formats are picked and cleared independently, so a statement may have just one of them.
// HasStatementSound accepts either.
void bindStatementSounds(formkit::Form &form)
{
    connectClick(form, "ImaxenVEscolle7",
                 [&form] { shell::PickSoundFile(QStringLiteral("mp3"), edit(form, "enunciadoMP3")); });
    connectClick(form, "ImaxenVEscolle6",
                 [&form] { shell::PickSoundFile(QStringLiteral("ogg"), edit(form, "enunciadoOgg")); });
    // Clearing a sound is the author's change, so it marks the project as any other does.
    connectClick(form, "SpeedButton17", [&form] {
        edit(form, "enunciadoMP3")->clear();
    });
    connectClick(form, "SpeedButton18", [&form] {
        edit(form, "enunciadoOgg")->clear();
    });
}

void bindFrameHandlers(formkit::Form &form, bool statement)
{
    // A type without a statement has none of these buttons, since BuildFrame skipped their rows,
    // so there is nothing to look up.
    if (statement)
        bindStatementSounds(form);
}

// mkpath also makes missing parent folders and succeeds when the folder is already there, so
// callers may ask for the same folder twice and list folders in any order. A failure throws with
// the path in the message, which stops the publishing before files are copied into a folder that
// does not exist.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

} // namespace

// Adds every file of the start page's folder, at any depth, to the two parallel lists, keeping
// whatever they already hold.
void ListFolderForArchive(const QString &startPage, const QString &prefix, QStringList &sources,
                          QStringList &names)
{
    const QString folder = shell::FolderPart(startPage);
    // Without a folder part, or when the folder no longer exists, both lists stay as they were.
    // The caller gets no other sign of it.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir root(folder);
    // cleanPath removes a closing slash, without which fileName() would return nothing:
    // "/work/tour/" gives "tour". The folder's name then goes into the archive path, so it is
    // sanitized first.
    const QString safe = shell::SanitizeFileName(QFileInfo(QDir::cleanPath(folder)).fileName());
    // Hidden files are included so that the copied page stays complete. Links are left out, and
    // linked folders are not entered, which also keeps the walk from running in circles.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext())
        found << files.next();
    // The iterator promises no order. Sorting makes the same folder give the same list each time.
    found.sort();
    for (const QString &file : found) {
        sources << file;
        // The path below the folder is kept, so that the page's relative links still work after
        // unpacking. With prefix "p", the file /work/tour/img/a.png becomes "p/tour/img/a.png".
        // Source and name are added together to keep the lists in step.
        names << prefix + QLatin1Char('/') + safe + QLatin1Char('/') + root.relativeFilePath(file);
    }
}

const FrameTraits &TraitsOf(const char *code)
{
    // The view makes this a comparison of characters; comparing the two pointers would fail for
    // equal codes stored in different places. The code must not be null.
    for (const FrameTraits &traits : traitsTable)
        if (std::string_view(traits.code) == code)
            return traits;
    // An unknown code is a programming mistake. The first row is returned so that the caller's
    // reference still refers to a real row.
    FORMKIT_ASSERT(false, return traitsTable[0]);
    return traitsTable[0];
}

// The order matters here: the shared controls come first, then the whole table is built at once,
// and only then are tabs, texts and handlers touched, since each of these looks controls up by
// name.
void BuildFrame(formkit::Form &form, const FrameTraits &traits,
                std::span<const shell::ControlRow> contentRows)
{
    shell::SharedControlOptions options;
    options.initialsMaxLength = 30;
    options.ownControls = {{QStringLiteral("Destino"), QStringLiteral("Destino1"), QStringLiteral("Destino")}};
    shell::BuildSharedControls(form, options);

    // One table, so that the content tab lays out its groups and the publishing group together.
    // The publishing group heads the tab, in view however long the groups below it grow.
    std::vector<shell::ControlRow> rows{{traits.contentTab, Kind::TabSheet, "PageControl1", "Contido", Scrolled},
                                        {"BPublicar", Kind::GroupBox, traits.contentTab, "", Shared}};
    // The caller's rows follow the tab and the publishing group, so they can name
    // traits.contentTab as their parent.
    rows.insert(rows.end(), contentRows.begin(), contentRows.end());
    // A type without a page control has no second tab, so its page fields go below the content on
    // the first one. MWEB2 and MCAROUSEL work this way; MSVG instead puts them on its own tab,
    // GrupoPax.
    const char *pageTab = traits.pageControl ? traits.pageTab : traits.contentTab;
    if (traits.pageControl)
        rows.push_back({traits.pageTab, Kind::TabSheet, "PageControl1", "P\u00e1xina web", Scrolled});
    for (const PageRow &page : pageRows) {
        // MDASHBOARD, for instance, drops the four author rows and keeps the statement's.
        // MCAROUSEL drops both sets, which leaves the group "@pageFields" with EditTitulo alone.
        if ((page.needs == Needs::Author && !traits.authorFields) ||
            (page.needs == Needs::Statement && !traits.statement))
            continue;
        // The row is copied because pageRows is shared by all types. Only the copy gets the real
        // tab's name, and rows inside a group keep their parent.
        shell::ControlRow row = page.row;
        if (std::string_view(row.parent) == PageTab)
            row.parent = pageTab;
        rows.push_back(row);
    }
    shell::BuildControls(form, rows);
    // The shared content tab is left empty: the publishing group lives on "Contido".
    auto *tabs = shell::ControlNamed<QTabWidget>(form, "PageControl1");
    // removeTab takes the page out of the tab bar without deleting it, so the widget and the
    // controls on it still exist. It is hidden as well, so that it cannot appear on its own.
    if (auto *shared = form.find<QWidget>(QStringLiteral("Actividade"))) {
        tabs->removeTab(tabs->indexOf(shared));
        shared->hide();
    }
    shell::SetTextKey(shell::ControlNamed<QWidget>(form, traits.contentTab),
                      QString::fromLatin1(traits.contentTabKey));

    // Set after the removal, because taking a tab away shifts the positions of those behind it.
    tabs->setCurrentIndex(0);
    // Not every type has all four fields: the two sounds are missing where there is no statement.
    // They are therefore looked up with a null test.
    for (const char *name : {"DirectorioGardar", "Iniciais", "enunciadoMP3", "enunciadoOgg"})
        if (auto *field = form.find<QWidget>(QString::fromLatin1(name)))
            field->setStyleSheet(QStringLiteral("background-color: #F9FFE1;"));

    shell::SetUpEditorForm(form, traits.appliesEditorDefaults);
    // Bound at the end, when every button the handlers need has been built.
    bindFrameHandlers(form, traits.statement);
}

// The archive gets the statement's files first and then those the caller passes in. The caller's
// two lists must be equally long and in the same order, as each file is paired with the name at
// its position.
void SaveFrameProject(formkit::Form &form, const FrameTraits &traits, const QString &saveAs,
                      const QStringList &sources, const QStringList &names)
{
    QStringList allSources;
    QStringList allNames;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // A type without a statement has no such controls to read, so only the caller's files go into
    // its archive.
    if (traits.statement) {
        project::WriteRichTexts(form, work, allSources, allNames);
        shell::StoreStatementFont(form);
        // The key is set between two number signs: for MZOOM, "#zoomSon#". It differs between the
        // types that have a statement, so it belongs to the traits row.
        project::MediaArchiveNames sounds(QLatin1Char('#') + QLatin1String(traits.soundKey) + QLatin1Char('#'));
        for (const char *field : {"enunciadoMP3", "enunciadoOgg"}) {
            // An empty field adds nothing. For a filled one, the callback lets the archive names
            // put another path into the field, which is why the archive itself is written after
            // this loop.
            QLineEdit *sound = edit(form, field);
            if (!sound->text().isEmpty())
                sounds.add(sound->text(), QString(), [sound](const QString &copy) { sound->setText(copy); });
        }
        // Taken over only once both fields have been added, so that the two formats are in the
        // lists.
        allSources << sounds.sources;
        allNames << sounds.names;
    }
    allSources << sources;
    allNames << names;
    // Last, so that the form is saved with the font and the sound fields as the steps above left
    // them.
    project::WriteProjectArchive(form, allSources, allNames, saveAs);
}

// Returns false without writing any page file when the folder is not available or the type's own
// check refuses. After that the result is the one PublishMultimedia gives.
bool GenerateFramePage(formkit::Form &form, shell::PublishMode mode, const FrameTraits &traits,
                       const Generation &generation)
{
    const QString tab = QString::fromLatin1(traits.contentTab);
    // Only publishing to a folder uses the one named in DirectorioGardar, so the other modes skip
    // the question.
    if (mode == shell::PublishMode::Folder) {
        // A folder that is not there would be made by the first writer, or
        // the writers would fail half-way: made, once asked, before anything is written.
        if (!pagekit::EnsurePublishFolder(form, QStringLiteral("DirectorioGardar"), tab))
            return false;
    }
    // The check is optional, and an empty function counts as passed. It comes before the callback
    // is set up, so a refusal leaves no half-written page.
    if (generation.check && !generation.check(form))
        return false;

    pagekit::MultimediaPublish publish;
    publish.previewPrefix = QString::fromLatin1(traits.previewPrefix);
    publish.oldFolder = pagekit::OldFolder::Replace;
    publish.inputTab = tab;
    // The callback holds the form, the traits and the generation by reference, so it has to run
    // before this function returns. It must not be kept for later.
    publish.build = [&form, &traits, &generation](const QString &folder, const QString &pageName) {
        // The folder is expected to end with a slash, as the names are simply joined: "/out/" and
        // "tour" give "/out/tour_resources/". Each page thus has its own resources, even when
        // several share a folder.
        const PageBuild page{folder, pageName, folder + pageName + QStringLiteral("_resources/")};
        makeFolder(page.resources);
        // All sub-folders are made before anything is copied, because the fonts go into css and
        // the statement sound into media. Each row of the traits table lists both.
        for (const char *sub : traits.resourceFolders)
            makeFolder(page.resources + QLatin1String(sub));
        const QString css = page.resources + QStringLiteral("css/");
        if (traits.statement)
            pagekit::CopyWebFonts(css, {pagekit::StatementFont(form)});
        const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
        for (const char *fonts : traits.fontFolders) {
            // Asked for again here, so the fonts have a place even if a type's resourceFolders
            // does not list css/fonts. Several font folders would be merged into this one.
            makeFolder(css + QStringLiteral("fonts"));
            shell::CopyFolder(installed + QLatin1String(fonts), css + QStringLiteral("fonts"));
        }
        if (traits.statement)
            pagekit::CopyStatementSound(form, page.resources + QStringLiteral("media/"));
        // MWEB2 is the type that sets the flag: without a statement sound, neither its library nor
        // the plexonFiles folder is made. For the others the first half of the test is already
        // true, and the sound plays no part.
        if (!traits.librariesOnlyWithStatementSound || pagekit::HasStatementSound(form)) {
            // This folder stands beside the pages and does not carry a page's name, so pages
            // published into the same folder share one set of libraries. Files already there are
            // replaced.
            const QString libraries = folder + QStringLiteral("plexonFiles/");
            for (const char *sub : traits.libraryFolders)
                makeFolder(libraries + QLatin1String(sub));
            // A library the installation lacks is left out; the page still names it.
            for (const Library &library : traits.libraries)
                if (QFileInfo::exists(installed + QLatin1String(library.from)))
                    shell::CopyFileReplacing(installed + QLatin1String(library.from),
                                             libraries + QLatin1String(library.to));
        }
        // The type's writer comes last, so it finds the folders, fonts and sound in place and can
        // add files of its own to them.
        generation.write(page);
    };
    return pagekit::PublishMultimedia(form, mode, publish);
}

// Leaves the body and the plexonMain block open. The writer adds its content after these lines and
// ends with PageClosing, which closes both; using one without the other gives unbalanced HTML.
QStringList PageOpening(const formkit::Form &form, const FrameTraits &traits,
                        const QString &pageName, const QStringList &headLines)
{
    // May be empty, in which case the page starts with a plain html tag.
    const QString lang = pagekit::HtmlLangLine();
    QStringList lines{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                      QString::fromLatin1(traits.marker),
                      lang.isEmpty() ? QStringLiteral("<html>") : lang,
                      QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
                          pagekit::XmlText(pagekit::PageTitle(form)) +
                          QStringLiteral("</title>")};
    // The head lines are inserted as they are, so they must be finished HTML; the title above, by
    // contrast, is plain text and gets escaped. The statement is already HTML, too, and is not
    // escaped again.
    lines << headLines << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral("<div id=\"plexonMain\">")
          << pagekit::StatementAndMessageSounds(form, pageName, {})
          << QStringLiteral("<div id=\"plexonEnu\">") << pagekit::StatementHtml(form)
          << QStringLiteral("</div>");
    return lines;
}

QStringList PageClosing(const formkit::Form &form)
{
    QStringList lines;
    // A page without an author gets no empty line. The author stands inside plexonMain, below the
    // content.
    const QString author = pagekit::AuthorHtml(form);
    if (!author.isEmpty())
        lines << author;
    lines << QStringLiteral("</div>") << QStringLiteral("</body></html>");
    return lines;
}

QStringList StatementFontFace(const formkit::Form &form)
{
    // The family name "fontEnun" must be the same here and in StatementFamily: one function
    // declares the font and the other refers to it. Change both together.
    return pagekit::FontFaceRule(pagekit::StatementFont(form), QStringLiteral("fontEnun"));
}

QString StatementFamily(const formkit::Form &form)
{
    // A web font such as "[woff]_Lato" gives "fontEnun", while a plain "Arial" is returned
    // unchanged.
    return pagekit::FontFamily(pagekit::StatementFont(form), QStringLiteral("fontEnun"));
}

// The rule is built in pieces and closed at the end, so a further property has to be added before
// the closing brace. It sets no font family; StatementFamily supplies that value.
QStringList StatementRule(const formkit::Form &form, const QString &separatorColour)
{
    // Same order as the items of AlineaEnunciado, whose index picks the word: index 2 gives
    // "text-align: right;".
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    const int alignment = pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado"));
    QStringList lines{QStringLiteral("#plexonEnu{ font-size: ") + pagekit::StatementSize(form) +
                      QStringLiteral("px; position: relative; padding: 5px; margin-bottom: 10px;")};
    // With an index outside 0 to 3, such as -1 for no choice, the property is left out and the
    // statement takes the alignment around it.
    if (alignment >= 0 && alignment < 4)
        lines << QStringLiteral("text-align: %1;").arg(QLatin1String(alignments[alignment]));
    // Without a separator colour the border colour is not set, and CSS then draws the line in the
    // colour of the text.
    if (pagekit::FieldChecked(form, QStringLiteral("PanelCheckSepara")))
        lines << QStringLiteral("border-bottom:thin;border-bottom-style:solid;") +
                     (separatorColour.isEmpty() ? QString()
                                                : QStringLiteral("border-color:") + separatorColour +
                                                      QLatin1Char(';'));
    // One of the two sound formats is enough to give the statement the hand pointer.
    if (pagekit::HasStatementSound(form))
        lines << QStringLiteral("cursor:pointer;");
    lines << QStringLiteral("}");
    return lines;
}

} // namespace pages::common
