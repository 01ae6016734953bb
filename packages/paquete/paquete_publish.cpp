// The package generator: the checks, then every file of the package built in
// a staging folder beside the target and swapped in at the end, so that a
// refusal or a failure leaves the package published before as it was.

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/accessibility.h"
#include "pagekit/evaluation_report.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/publish.h"
#include "pagekit/scorm_manifest.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "paquete_copies.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/folders.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/editor_form.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "server/frame/publication_folders.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace packages::paquete {

using pagekit::FieldChecked;
using pagekit::FieldText;

namespace {

// Takes off a single trailing slash and leaves any other path as it is. QFileInfo gives an empty
// fileName() for a path ending in "/", so the folder must pass through here before its last part
// is asked for.
QString withoutSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

// The step numbers climb by hand from 0 to 196 through GeneratePages, build and showResult. A new
// step needs a number between its neighbours, or the shown progress would jump back.
void progress(TAPaqueteW &editor, int n)
{
    shell::ShowProgress(editor, n);
}

// A source that is missing, empty or a folder is passed over without a word, so an optional file
// never stops the generation. The caller learns nothing of the omission.
void copyIfThere(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        shell::CopyFileReplacing(from, to);
}

// The multimedia item must name what it plays.
// A package opens at its first activity; with several activities and none that
// lists them, shows the previous and next buttons or goes on by itself, a pupil
// never gets past it. The author is asked whether to publish it so (the flags
// stay as the author set them); false when the author goes back to the table.
bool publishWithoutWayOn(TAPaqueteW &editor)
{
    const std::vector<paquete::ActivityRow> activities = editor.TitledActivities();
    // With no activity or just one there is nothing to move on to, so the question is not asked.
    if (activities.size() < 2)
        return true;
    const formkit::StringGrid *table = editor.TablaArquivos();
    const int ways[] = {paquete::IndexColumn, paquete::SequenceColumn, paquete::AdvanceColumn};
    // A single "X" in one of the three columns, on one titled row, is enough for the whole
    // package. The cell is trimmed and put in capitals first, so " x " counts as well.
    for (const paquete::ActivityRow &activity : activities)
        for (const int column : ways)
            if (formkit::upperAscii(table->cell(column, activity.row).trimmed()) == QLatin1String("X"))
                return true;
    if (formkit::dialogs().confirm(shell::UiText(QStringLiteral("PaqueteSenSaida")) + QLatin1Char(' ') +
                                   shell::UiText(QStringLiteral("Indice")) + QStringLiteral(", ") +
                                   shell::UiText(QStringLiteral("Segui")) + QStringLiteral(", ") +
                                   shell::UiText(QStringLiteral("Avance")) + QStringLiteral(".\n\n") +
                                   shell::UiText(QStringLiteral("PaqueteSenSaidaSeguir"))))
        return true;
    // The author chose to go back: the table's tab is brought to the front before the grid takes
    // the focus, as a grid on a hidden tab could not show it.
    if (auto *tabs = editor.find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *page = editor.find<QWidget>(QStringLiteral("TabXera")))
            tabs->setCurrentWidget(page);
    if (auto *grid = editor.find<QWidget>(QStringLiteral("TablaArquivos")))
        grid->setFocus();
    // GeneratePages opened this panel before the checks began, so a check that stops the run
    // closes it.
    pagekit::ShowProgressPanel(editor, false);
    return false;
}

// The package publishes the copies it holds; the teacher learns, in one
// message, which activities were published again since, to pick them anew.
void tellActivitiesNewerThanCopies(const TAPaqueteW &editor)
{
    const QStringList newer = ActivitiesNewerThanCopies(editor);
    // The activity names, joined by ", ", take the place of "xxx" in the message, whatever its
    // case. This is a notice and not a check: the generation goes on after it.
    if (!newer.isEmpty())
        formkit::dialogs().information(shell::UiText(QStringLiteral("PaqCopiasAntigas"))
                                           .replace(QStringLiteral("xxx"), newer.join(QStringLiteral(", ")),
                                                    Qt::CaseInsensitive));
}

// True when the package has no media item or when the chosen kind names a source. Each case reads
// "filled, or refuse": refuse runs just when the fields are blank, and its constant false becomes
// the result.
bool checkMedia(TAPaqueteW &editor)
{
    if (!FieldChecked(editor, QStringLiteral("haiMedia")))
        return true;
    // Leads the author to the field: the Media tab first, then the focus, then the message with
    // the missing field named after "=>". The flash starts once the message has been shown.
    // Returning false lets the cases below use it as the right side of "||".
    const auto refuse = [&editor](const char *field, const char *suffix) {
        if (auto *tabs = editor.find<QTabWidget>(QStringLiteral("PageControl1")))
            if (auto *page = editor.find<QWidget>(QStringLiteral("Media")))
                tabs->setCurrentWidget(page);
        auto *edit = editor.find<QWidget>(QLatin1String(field));
        if (edit)
            edit->setFocus();
        pagekit::ShowProgressPanel(editor, false);
        formkit::dialogs().error(shell::UiText(QStringLiteral("EscribaDatos")) + QLatin1String(suffix));
        if (edit)
            shell::StartWarningFlash(editor, edit);
        progress(editor, 0);
        return false;
    };
    const auto blank = [&editor](const char *field) { return FieldText(editor, QLatin1String(field)).trimmed().isEmpty(); };
    // Kind 0 needs its identifier. Kinds 1 and 2 accept either of two formats, so a video with an
    // mp4 and no ogv passes, and both must be blank for a refusal. Another index has nothing to
    // check.
    switch (pagekit::FieldIndex(editor, QStringLiteral("rtipo"))) {
    case 0:
        return !blank("idYT") || refuse("idYT", " => Id");
    case 1:
        return !(blank("mp4") && blank("oggVideo")) || refuse("mp4", " => mp4 - ogv");
    case 2:
        return !(blank("mp3Text") && blank("oggText")) || refuse("mp3Text", " => mp3 - ogg");
    default:
        return true;
    }
}

// Gathers the web fonts in the package's "fonts" folder, which is made only once a font is found
// to need it.
void copyWebFonts(const TAPaqueteW &editor, const QString &folder)
{
    // Each font field is paired with the check box that puts it to use. A font still named in a
    // field whose box is off is not copied, and "haiFonte" governs three fields at once.
    static const std::pair<const char *, const char *> pairs[] = {
        {"FonteActividade", "Fonte"},  {"nFonteMensaxe", "haiFonte"}, {"nFonteActividade", "haiFonte"},
        {"nFonteEnunciado", "haiFonte"}, {"FonteMedia1", "haiMedia"}, {"FonteMedia2", "haiMedia"},
    };
    for (const auto &[field, box] : pairs) {
        if (!FieldChecked(editor, QLatin1String(box)))
            continue;
        // A name that would leave the font store gives none.
        const QString name = pagekit::WebFontName(FieldText(editor, QLatin1String(field)));
        // Empty also stands for a setting that names no web font, and such a field adds nothing to
        // the package.
        if (name.isEmpty())
            continue;
        QDir().mkpath(folder + QStringLiteral("fonts"));
        shell::CopyFolder(shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name, folder + QStringLiteral("fonts"));
    }
}

// Puts the media item's own files at the top of the package under their bare names. Kind 0 has an
// identifier in place of files, so its list of fields stays empty and nothing is copied.
void copyMediaFiles(const TAPaqueteW &editor, const QString &folder)
{
    if (!FieldChecked(editor, QStringLiteral("haiMedia")))
        return;
    const int kind = pagekit::FieldIndex(editor, QStringLiteral("rtipo"));
    QStringList fields;
    if (kind == 1)
        fields = {QStringLiteral("mp4"), QStringLiteral("oggVideo")};
    else if (kind == 2)
        fields = {QStringLiteral("mp3Text"), QStringLiteral("oggText")};
    for (const QString &field : fields) {
        const QString file = FieldText(editor, field);
        // checkMedia is content with one format of the two, so an empty field is normal here.
        if (!file.isEmpty())
            copyIfThere(file, folder + shell::FileNamePart(file));
    }
}

// The copies get names without a version, such as "jquery.js". A newer installed library therefore
// changes the source path here and not the name in the package.
void copyLibraries(const QString &folder)
{
    const QString js = folder + QStringLiteral("plexonFiles/js/");
    QDir().mkpath(js);
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.7.0.min.js"), js + QStringLiteral("jquery.js"));
    copyIfThere(installed + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"), js + QStringLiteral("jquery-ui.min.js"));
    copyIfThere(installed + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                js + QStringLiteral("jquery.ui.touch-punch.min.js"));
}

// Brings the theme's pictures and, when the background box is on, the chosen background picture
// under its bare name.
void copyPictures(const TAPaqueteW &editor, const QString &folder)
{
    shell::CopyFolder(ThemeFolder(editor) + QStringLiteral("images"), withoutSlash(folder));
    // Made even when the theme brings no pictures: the background goes here, and later
    // copyReportPictures puts its button pictures here without making the folder itself.
    QDir().mkpath(folder + QStringLiteral("images"));
    const QString background = FieldText(editor, QStringLiteral("FondoPaxina")).trimmed();
    if (FieldChecked(editor, QStringLiteral("HaiFondo")) && !background.isEmpty())
        copyIfThere(background, folder + QStringLiteral("images/") + shell::FileNamePart(background));
}

void copyReportPictures(const TAPaqueteW &editor, shell::PublishMode mode, const QString &folder)
{
    // The pictures serve the learner's own report, the users site's report and the Moodle report.
    // A package with none of the three leaves them out.
    if (!FieldChecked(editor, QStringLiteral("Autoavaliacion")) && FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty() &&
        mode != shell::PublishMode::Moodle)
        return;
    const QString icons = shell::ProgramFolder + QStringLiteral("Arquivos/icons/");
    QDir().mkpath(folder + QStringLiteral("avalia/images"));
    static const std::pair<const char *, const char *> corners[] = {
        {"RadioButton1", "bAvaliaSE"}, {"RadioButton3", "bAvaliaID"}, {"RadioButton4", "bAvaliaIE"}};
    // This corner holds when none of the three listed buttons is checked, so the fourth choice
    // needs no entry in the table.
    QString corner = QStringLiteral("bAvaliaSD");
    for (const auto &[button, name] : corners)
        if (FieldChecked(editor, QLatin1String(button)))
            corner = QLatin1String(name);
    // Each corner has two pictures, the second with a "2" before the extension: "bAvaliaID" brings
    // "bAvaliaID.png" and "bAvaliaID2.png".
    for (const QString &file : {corner + QStringLiteral(".png"), corner + QStringLiteral("2.png")})
        copyIfThere(icons + file, folder + QStringLiteral("images/") + file);
    pagekit::CopyReportPictures(folder + QStringLiteral("avalia/images/"));
}

// Where a mode writes: the package name and folder, after the checks that
// depend on the mode; nullopt when the generation stops.
struct Target
{
    // Names the page and the stylesheet, as in name + ".htm" and name + ".css". With a users site
    // the page is "index.php" instead.
    QString name;
    // Where the package ends up, not where it is built: GeneratePages derives the staging folder
    // from it.
    QString folder; // ending in "/"
    // Empty when a folder or a preview is published. build takes the package stem from it when it
    // is set.
    QString zip;    // the chosen package file of "scorm" and "moodle"
};

// Settles the place for each mode and may ask the author on the way. Where it returns nullopt it
// has already refused or closed the progress panel, so the caller just stops. It must run after
// the plain checks, since a server preview empties its old folder here.
std::optional<Target> resolveTarget(TAPaqueteW &editor, shell::PublishMode mode)
{
    const bool users = !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty();
    if (mode == shell::PublishMode::Folder) {
        const QString output = FieldText(editor, QStringLiteral("Directorio"));
        auto *initials = editor.find<QLineEdit>(QStringLiteral("Iniciais"));
        // GeneratePages has trimmed this field already, so a name of blanks also arrives here as
        // empty and gets the default. The name is read from the field afterwards, so that the
        // editor shows what is published.
        if (initials && initials->text().isEmpty())
            initials->setText(QStringLiteral("pPlexon"));
        const QString name = FieldText(editor, QStringLiteral("Iniciais"));
        const QString folder = pagekit::ActivityFolderFor(output, name);
        // An empty result means that no folder can be made from this name below the output folder,
        // and the name's field is refused.
        if (folder.isEmpty()) {
            pagekit::RefuseEmptyField(editor, QStringLiteral("Iniciais"), {});
            return std::nullopt;
        }
        return Target{name, folder, {}};
    }
    if (shell::IsPackage(mode)) {
        // The typed name is just a proposal for the dialog. The package takes its name from the
        // file chosen there, so "unit1.zip" gives a package named "unit1" whatever the field says.
        const QString typed = FieldText(editor, QStringLiteral("Iniciais")).trimmed();
        if (!shell::RunPackageDialog(mode, typed.isEmpty() ? QString()
                                                           : shell::SanitizeFileName(typed))) {
            pagekit::ShowProgressPanel(editor, false);
            return std::nullopt;
        }
        // Read after the dialog was accepted, since the choice is handed over through the shared
        // file dialog.
        const QString zip = shell::MainFileDialog(QStringLiteral("GardaZIP")).fileName;
        // The page is named after the file, made a plain name so that its
        // address needs no escaping in the manifest and the links.
        const QString name = shell::NameWithoutExtension(shell::SanitizeFileName(shell::FileNamePart(zip)));
        QDir().mkpath(shell::ProgramFolder + QStringLiteral("Temp"));
        // The package is put together under "Temp" first, and showResult zips that folder into the
        // chosen file.
        const QString folder = pagekit::ActivityFolderFor(shell::ProgramFolder + QStringLiteral("Temp"), name);
        if (folder.isEmpty()) {
            pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscribaDatos")), {}, {});
            return std::nullopt;
        }
        return Target{name, folder, zip};
    }
    const QString name = server::PreviewName(QStringLiteral("paqueteA"));
    // Without a server folder the preview is written under the program's "Temp" and opened from
    // disk.
    if (shell::ServerFolder.isEmpty()) {
        QDir().mkpath(shell::ProgramFolder + QStringLiteral("Temp"));
        return Target{name, shell::ProgramFolder + QStringLiteral("Temp/") + name + QLatin1Char('/'), {}};
    }
    const QString previews = shell::ServerFolder + QStringLiteral("/TempPlexon/");
    // Every server preview starts from an empty TempPlexon: a package that
    // logs in is served from its top, any other from a folder of its own.
    shell::DeleteFolderTree(withoutSlash(previews));
    // The package is then TempPlexon itself, and showResult opens "/TempPlexon/index.php". Without
    // a login the address is "/TempPlexon/", the name, "/" and the name with ".htm". The two
    // functions have to agree on this layout.
    if (users)
        return Target{name, previews, {}};
    QDir().mkpath(previews);
    return Target{name, previews + name + QLatin1Char('/'), {}};
}

// The report of the learners' runs of every activity: asked of the Moodle
// module, or with a users site of the package's own results service.
void writePlatformReport(const TAPaqueteW &editor, const QString &folder, const MenuTexts &texts,
                         bool onServer = false)
{
    pagekit::PackageReport report;
    // Tells the two kinds of report apart: true asks the package's own results service, false the
    // Moodle module.
    report.server = onServer;
    // The users site lets in only those it knows, as on the package page. Its login form names
    // its stylesheet from the package's top, and this page lies one folder down.
    report.phpHead = {QStringLiteral("<?php") , QStringLiteral("//") + shell::CreditLine,
                      server::SessionStartPhp() + QStringLiteral("include(__DIR__ . \"/../php/para.php\"); "
                                                                 "ob_start(function ($page) { return str_replace('href=\"' . uName . '/css/', "
                                                                 "'href=\"../' . uName . '/css/', $page); }); "
                                                                 "include(__DIR__ . \"/../\" . uName . \"/\" . uName . \"_lib.php\"); ?>")};
    report.title = FieldText(editor, QStringLiteral("Tit"));
    // Relative to "avalia/", where the report is written, up to the libraries that copyLibraries
    // placed at the package's top.
    report.libraries = QStringLiteral("../plexonFiles/js/");
    // The names follow the order of the titled activities, the same order in which
    // writeResultsService lists the most points.
    for (const paquete::ActivityRow &a : editor.TitledActivities())
        report.activityNames << editor.TablaArquivos()->cell(paquete::TitleColumn, a.row);
    pagekit::WriteEvaluationReport(folder + QStringLiteral("avalia/"), texts.packageStem, texts.moodleId, report);
}

// The learners' results on the server: a store whose folder name carries a
// token (no address finds it; the deny rule is a second guard), fresh unless
// the package published before (previous) has one, the
// settings that name it and the users site, and the service that reads and
// writes it.
void writeResultsService(const TAPaqueteW &editor, const QString &folder, const QString &name,
                         const QString &previous)
{
    // A publication over the package keeps the store its pupils' results lie in.
    const QString store =
        server::KeptDataName(previous.isEmpty() ? QString() : previous + QStringLiteral("/avalia"), name);
    server::WriteDataFolderGuard(folder + QStringLiteral("avalia/") + store, QStringLiteral("PlexonPaquete"));
    const QString php = folder + QStringLiteral("php/");
    QDir().mkpath(php);
    QStringList para{QStringLiteral("<?php")};
    para += server::PhpCommentLines();
    // The most points each activity can report, by its index ("" where its page names none): the
    // service caps what a browser sends by them.
    QStringList maxima;
    // One entry for each titled activity, empty ones included, because the position is the index.
    // Three activities with 10 points, none named and 5 points give "10,,5"; leaving the middle
    // one out would hand its neighbour's limit to it.
    for (const paquete::ActivityRow &a : editor.TitledActivities()) {
        const QString page = editor.TablaArquivos()->cell(paquete::PageColumn, a.row);
        // A row that holds no page has no settings script to read, so it is treated like a page
        // that names no maximum.
        const int most = page.isEmpty() ? -1 : ActivityScoreMax(page);
        maxima << (most < 0 ? QString() : QString::number(most));
    }
    // The three values go into one arg() call, which replaces all the places at once. A "%2"
    // inside the first value is thus not taken for a place to fill, as it would be in a chain of
    // calls.
    para << QStringLiteral("define(\"folderWork\",\"avalia/%1/\"); define(\"uName\",\"%2\"); define(\"activityMax\",\"%3\"); ?>")
                .arg(server::PhpString(store), server::PhpString(server::UsersSiteName(editor)),
                     maxima.join(QLatin1Char(',')));
    pagekit::WriteLines(php + QStringLiteral("para.php"), para);
    pagekit::WriteLines(php + QStringLiteral("index.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         server::FrameHeadersStatements(), QStringLiteral("?>")});
    // "php/" lies one folder below the package's top, where "avalia/" and the users site are,
    // hence the single step up.
    pagekit::WriteLines(php + QStringLiteral("plexonXML.php"), ResultsStoreLines(QStringLiteral("/../")));
}

// Writes the whole package into folder, which is the staging folder. Use target for its names
// alone: a write to target.folder from here would touch the published package before the swap.
// previous is the package being replaced, or empty, and serves to keep its results store.
void build(TAPaqueteW &editor, shell::PublishMode mode, const Target &target, const QString &folder,
           const QString &previous)
{
    copyWebFonts(editor, folder);
    // The reading fonts, once for all the package's activities.
    if (FieldChecked(editor, QStringLiteral("b_acctype")))
        pagekit::WriteAccessibilityFonts(folder);
    copyMediaFiles(editor, folder);
    copyLibraries(folder);
    CopyMenuFiles(editor, folder);
    MenuTexts texts;
    // Set before the page is written, because WritePackagePage, the script and the reports receive
    // the same texts.
    if (!target.zip.isEmpty())
        texts.packageStem = shell::NameWithoutExtension(shell::FileNamePart(target.zip));
    if (mode == shell::PublishMode::Moodle) {
        // The stem followed by a time stamp, so that two generations of one package at different
        // times get different ids. The parameters file, the page, the script and the report must
        // carry this one value, so it is made once here.
        texts.moodleId = shell::SanitizeFileName(texts.packageStem) + pagekit::TimeStamp(server::PublicationTime());
        QDir().mkpath(folder + QStringLiteral("avalia"));
        QDir().mkpath(folder + QStringLiteral("menuFiles"));
        pagekit::WriteMoodleParameters(folder + QStringLiteral("menuFiles/parameters.txt"), texts.moodleId);
    }
    progress(editor, 30);
    // This call also fills in the menu texts, so it has to come before the script is written. The
    // page's lines are kept in memory and saved further down, where its file name is chosen.
    const QStringList page = WritePackagePage(editor, folder, target.name, mode, texts);
    // Shared beyond this function, unlike texts. GeneratePages empties both at the start of each
    // run, and this is where they get the new package's menus.
    PackageSideMenuHtml = texts.sideMenu;
    PackageActivityListHtml = texts.activityList;
    progress(editor, 60);
    copyPictures(editor, folder);
    const bool users = !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty();
    if (users)
        server::LoginHandOff(editor, folder, server::LoginLink::PageFolder);
    progress(editor, 70);
    const formkit::StringGrid *table = editor.TablaArquivos();
    bool blockly = false;
    // Row 0 is the table's heading. The second limit covers a table with fewer rows than the most
    // a package can hold.
    for (int row = 1; row <= paquete::ActivityRows && row < table->rowCount(); ++row) {
        progress(editor, 70 + row);
        // CopyActivity stands to the left of "||" on purpose: with blockly first, the copying
        // would be skipped for each activity after the first that needs the shared Blockly
        // library.
        if (!table->cell(paquete::PageColumn, row).isEmpty())
            blockly = CopyActivity(editor, folder, row, mode) || blockly;
    }
    progress(editor, 100);
    copyReportPictures(editor, mode, folder);
    // A Moodle package gets the report that asks the module, and the learner's own report is then
    // not written even if its box is checked.
    if (mode == shell::PublishMode::Moodle) {
        progress(editor, 150);
        writePlatformReport(editor, folder, texts);
        progress(editor, 158);
    } else if (FieldChecked(editor, QStringLiteral("Autoavaliacion"))) {
        progress(editor, 150);
        QDir().mkpath(folder + QStringLiteral("avalia"));
        pagekit::WriteLines(folder + QStringLiteral("avalia/avalia.css"), WriteReportCss());
        progress(editor, 154);
        pagekit::WriteLines(folder + QStringLiteral("avalia/avalia.js"), WriteReportScript(editor));
        progress(editor, 156);
        pagekit::WriteLines(folder + QStringLiteral("avalia/avalia.htm"), WriteReportPage(editor));
        progress(editor, 158);
    }
    // The report page and the service it asks go together: true makes the report a server one, and
    // writeResultsService supplies the store, the settings and the script that answers.
    if (users) {
        writePlatformReport(editor, folder, texts, true);
        writeResultsService(editor, folder, target.name, previous);
    }
    progress(editor, 170);
    pagekit::WriteLines(folder + target.name + QStringLiteral(".css"), WritePackageCss(editor));
    // Behind a login the page must run as PHP, so it becomes "index.php". Otherwise it is a plain
    // page named after the package, the name that showResult opens and the manifest is given.
    pagekit::WriteLines(folder + (users ? QStringLiteral("index.php") : target.name + QStringLiteral(".htm")), page);
    QDir().mkpath(folder + QStringLiteral("js"));
    // Needs the texts that WritePackagePage filled in, so it cannot move above that call.
    pagekit::WriteLines(folder + QStringLiteral("js/plexonPaquete.js"), WritePackageScript(editor, mode, texts));
    progress(editor, 176);
    if (FieldChecked(editor, QStringLiteral("CheckIndice")))
        pagekit::WriteLines(folder + QStringLiteral("index.htm"), WriteIndexPage(editor, target.name));
    // Comes after the loop over the activities, since it changes the copied pages to use the
    // shared libraries and must know whether one of them left its Blockly library out.
    ShareActivityLibraries(editor, folder, blockly);
    progress(editor, 195);
    // Only a SCORM package gets these scripts and a manifest; a Moodle package works with the
    // parameters file written above.
    if (mode == shell::PublishMode::Scorm) {
        const QString sco = shell::ProgramFolder + QStringLiteral("Arquivos/sco/");
        for (const char *file : {"APIWrapper.js", "SCOFunctions.js", "SCO.js"})
            copyIfThere(sco + QLatin1String(file), folder + QStringLiteral("js/") + QLatin1String(file));
        pagekit::WriteLines(folder + QStringLiteral("imsmanifest.xml"), WritePackageManifest(editor, target.name));
    }
}

// Runs after the swap, so target.folder already holds the finished package. The cases are tried
// from top to bottom and the first that fits ends the function, so their order decides what the
// author sees.
void showResult(TAPaqueteW &editor, shell::PublishMode mode, const Target &target)
{
    if (shell::IsPackage(mode)) {
        QString error;
        // A failed zip is thrown, not returned: the catch in GeneratePages turns it into the error
        // message and a false result.
        if (!pagekit::ZipFolder(target.folder, target.zip, &error))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + target.zip +
                                 QLatin1Char('\n') + error);
        progress(editor, 196);
        if (mode == shell::PublishMode::Moodle)
            formkit::dialogs().information(
                shell::UiText(QStringLiteral("ArquivoMoodle")).replace(QStringLiteral("xxx"), target.zip, Qt::CaseInsensitive));
        else
            formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) + QLatin1Char('\n') + target.zip);
        return;
    }
    const bool users = !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty();
    const bool server = !shell::ServerFolder.isEmpty();
    // An index page wins over the cases below, in a preview as well as in a publication. Only a
    // publication is noted as a published page, since a preview is temporary.
    if (FieldChecked(editor, QStringLiteral("CheckIndice"))) {
        if (mode == shell::PublishMode::Folder)
            shell::NotePublishedPage(target.folder + QStringLiteral("index.htm"));
        shell::OpenInBrowser(target.folder + QStringLiteral("index.htm"));
        return;
    }
    // No page is opened here: the author is told the folder, as a package with a login, or one
    // meant for a server, is not viewed from disk.
    if (mode == shell::PublishMode::Folder && (users || server)) {
        formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) + QLatin1Char(' ') + withoutSlash(target.folder));
        return;
    }
    if (mode == shell::PublishMode::Preview && server) {
        // The web address of the folder that resolveTarget emptied and chose for previews on the
        // server.
        const QString address = QStringLiteral("http://") + shell::ServerHost + QStringLiteral("/TempPlexon/");
        shell::OpenInBrowser(users ? address + QStringLiteral("index.php")
                                   : address + target.name + QLatin1Char('/') + target.name + QStringLiteral(".htm"));
        return;
    }
    // No server folder is set, and a login page needs a web server to run its PHP, so a message
    // takes the place of the browser.
    if (mode == shell::PublishMode::Preview && users) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("nonServidorWeb")));
        return;
    }
    if (mode == shell::PublishMode::Folder)
        shell::NotePublishedPage(target.folder + target.name + QStringLiteral(".htm"));
    // What is left is a package without a login and with no server folder set, published or
    // previewed, and its page opens straight from disk.
    shell::OpenInBrowser(target.folder + target.name + QStringLiteral(".htm"));
}

} // namespace

// Fills the marks of a template held in the program's own resources and splits the result into
// lines. Only the last mark depends on the caller; the others are the same for each service
// written.
QStringList ResultsStoreLines(const QString &top)
{
    return pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/paquete/plexonXML.php"),
        {{QStringLiteral("CREATOR"), QStringLiteral("//") + shell::CreditLine},
         {QStringLiteral("COMMENT_LINES"), server::PhpCommentLines().join(QLatin1Char('\n'))},
         {QStringLiteral("SESSION_START"), server::SessionStartPhp()},
         {QStringLiteral("TOP"), top}}));
}

// Runs in three stages: checks that may stop with a message, the choice of the target with its
// confirmations, then build, swap and display under one catch. Each early return has to leave the
// progress panel closed, and after staging has begun it must also delete the staging folder.
bool GeneratePages(TAPaqueteW &editor, shell::PublishMode mode)
{
    // Held until the function returns, by whichever way, so the long operation also ends on a
    // refusal or an error.
    shell::LongOperation operation;
    // Comes before the writers because they read the colours and font from Theme(). Its result is
    // not looked at: if the theme cannot be read, the values loaded earlier stay in force.
    ComboTemaChange(editor);
    // Emptied at once, so that a run that stops early does not leave the menus of the package
    // generated before.
    PackageSideMenuHtml.clear();
    PackageActivityListHtml.clear();
    // The cleaned name is put back into the field, so each later reading finds the same one. A
    // name of blanks becomes empty without going through SanitizeFileName, and resolveTarget then
    // applies its default in folder mode.
    if (auto *initials = editor.find<QLineEdit>(QStringLiteral("Iniciais")))
        initials->setText(initials->text().trimmed().isEmpty() ? QString() : shell::SanitizeFileName(initials->text().trimmed()));
    progress(editor, 0);
    pagekit::ShowProgressPanel(editor, true);
    progress(editor, 10);

    // Everything the author must mend is asked for before anything is touched.
    if (mode == shell::PublishMode::Folder && FieldText(editor, QStringLiteral("Directorio")).isEmpty()) {
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("MDirectorio")), QStringLiteral("Directorio"), {});
        return false;
    }
    if (mode == shell::PublishMode::Folder &&
        !pagekit::EnsurePublishFolder(editor, QStringLiteral("Directorio"), {}))
        return false;
    // A platform launches the manifest's page and runs no PHP: a package
    // behind a login cannot play there.
    if (mode == shell::PublishMode::Scorm && !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty()) {
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("ScormSenUsuarios")), QStringLiteral("DirectorioUsuarios"),
                             QStringLiteral("TabAsp"));
        return false;
    }
    // A users folder that is no users site would publish a package whose login fails.
    if (server::RefuseUsersFolder(editor))
        return false;
    if (!checkMedia(editor))
        return false;
    // A preview is let through without a titled activity, so the author can look at the page
    // before filling the table.
    if ((mode == shell::PublishMode::Folder || shell::IsPackage(mode)) && editor.TitledActivities().empty()) {
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("SenContido")), QStringLiteral("TablaArquivos"),
                             QStringLiteral("TabXera"));
        return false;
    }
    if (!publishWithoutWayOn(editor))
        return false;
    const std::optional<Target> target = resolveTarget(editor, mode);
    if (!target)
        return false;
    // Without the slash the last part of the path can be read: "out/pPlexon/" becomes
    // "out/pPlexon", with parent "out/" and name "pPlexon".
    const QString folder = withoutSlash(target->folder);
    // Only a publication asks before replacing a folder. Previews and the folders that packages
    // are zipped from are working copies and are replaced without a question.
    if (mode == shell::PublishMode::Folder && QFileInfo::exists(folder) &&
        !pagekit::ConfirmReplacingFolder(folder, server::StoredDataIn(folder))) {
        pagekit::ShowProgressPanel(editor, false);
        return false;
    }
    const QString parent = QFileInfo(folder).path() + QLatin1Char('/');
    // Both the folder itself and the one around it are checked, since the staging folder is made
    // in the latter.
    if (server::RefusePublicationFolders(editor, {parent, folder},
                                         FieldText(editor, QStringLiteral("DirectorioUsuarios")),
                                         mode == shell::PublishMode::Folder))
        return false;
    // Placed after the last refusal among the checks, so the notice appears only when a package is
    // about to be built.
    tellActivitiesNewerThanCopies(editor);
    progress(editor, 20);

    // Names no package can have (a package name never starts with "."), on the same disk.
    const QString staging = parent + QLatin1Char('.') + QFileInfo(folder).fileName() + QStringLiteral(".new/");
    // Takes the old package during the swap. For "out/pPlexon" the new one is built in
    // "out/.pPlexon.new/" and the old one goes to "out/.pPlexon.old".
    const QString aside = parent + QLatin1Char('.') + QFileInfo(folder).fileName() + QStringLiteral(".old");
    try {
        // A run that was cut short may have left its staging folder behind. Files from it would
        // otherwise end up in the new package.
        shell::DeleteFolderTree(withoutSlash(staging));
        if (!QDir().mkpath(staging))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + folder);
        // Set only when a publication replaces an existing folder. Previews and zipped packages
        // leave it empty, so they carry no earlier results over.
        const QString previous = mode == shell::PublishMode::Folder && QFileInfo(folder).isDir() ? folder : QString();
        build(editor, mode, *target, staging, previous);
        // The learners' results move into the new package, and so do the data of the server sites
        // its menus open (each copied under menuFiles/); what it would drop is asked first.
        const server::PreviousResults results = server::ResultsOfPreviousSite(previous, staging, 2);
        if (!pagekit::ConfirmDroppingResults(results.dropped)) {
            shell::DeleteFolderTree(withoutSlash(staging));
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        const QString users = FieldText(editor, QStringLiteral("DirectorioUsuarios"));
        // Taken while the old package is still in place, and handed to RememberUsersCopies after
        // the swap. No value means the generation stops here, with the old package untouched.
        const std::optional<server::HeldForgetLists> forgetLists = server::HoldForgetLists(previous, users);
        if (!forgetLists) {
            shell::DeleteFolderTree(withoutSlash(staging));
            pagekit::ShowProgressPanel(editor, false);
            return false;
        }
        // Up to this line the published folder has not been changed, so each exit above only has
        // to delete the staging folder. The results the author agreed to carry over move along
        // with the swap.
        pagekit::SwapInFolder(staging, folder, aside, results.carried);
        if (mode == shell::PublishMode::Folder)
            server::RememberUsersCopies(folder, users, *forgetLists);
        // Inside the try because zipping can throw. The new package is already in place by then,
        // so such an error does not bring the old one back.
        showResult(editor, mode, *target);
    } catch (const std::exception &e) {
        // Clears away a package left half built. After a completed swap the staging folder has
        // become the package, and this finds nothing to delete.
        shell::DeleteFolderTree(withoutSlash(staging));
        pagekit::ShowProgressPanel(editor, false);
        // The program's own errors carry their text as a QString, accents included. Other
        // exceptions offer only bytes, which are read as UTF-8.
        const auto *error = dynamic_cast<const formkit::Error *>(&e);
        formkit::dialogs().error(error ? error->message() : QString::fromUtf8(e.what()));
        return false;
    }
    pagekit::ShowProgressPanel(editor, false);
    return true;
}

} // namespace packages::paquete
