// The published activities inside a package: each copied under its folder's
// name and fitted to the package (colours, fonts, flow flags, SCORM calls,
// the score line under it), then one shared copy of jQuery and of the
// Blockly library for all of them.

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace packages::paquete {

using pagekit::FieldChecked;
using pagekit::FieldText;

namespace {

QStringList readFile(const QString &path)
{
    const std::optional<QStringList> lines = formkit::readLines(path);
    if (!lines)
        throw formkit::Error(shell::UiText(QStringLiteral("MErro")) + QLatin1Char(' ') + path);
    return *lines;
}

// The first of names (files of folder, in name order) that ends in suffix, with its folder;
// empty when none.
QString fileEndingIn(const QString &folder, const QStringList &names, const QString &suffix)
{
    for (const QString &name : names)
        if (name.endsWith(suffix))
            return folder + name;
    return {};
}

QString fileEndingIn(const QString &folder, const QString &suffix)
{
    return fileEndingIn(folder, QDir(folder).entryList(QDir::Files, QDir::Name), suffix);
}

QString assignment(const char *variable, const QString &value)
{
    return QLatin1String(variable) + QStringLiteral("=\"") + pagekit::ScriptString(value) + QStringLiteral("\";");
}

const char *const fontFields[] = {"nFonteMensaxe", "nFonteActividade", "nFonteEnunciado"};
const char *const fontVariables[] = {"fMenssage", "fActi", "fEnun"};
const char *const fontFaces[] = {"fontMensPaq", "fontActiPaq", "fontEnunPaq"};

bool upperX(const QString &cell)
{
    return formkit::upperAscii(cell) == QLatin1String("X");
}

// The libraries every activity brings in its own copy, which the package holds once.
const char *const sharedLibraries[] = {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js"};

// Whether the page's line loads its own copy of the library.
bool loadsOwnCopy(const QString &line, const QString &library)
{
    return line.contains(QStringLiteral("_resources/js/") + library + QStringLiteral("\"></script>"));
}

// The activity's Blockly workspace (blocks/blockly.html) pointed at the package's one library.
QStringList sharedBlocklyLines(const QString &workspace)
{
    QStringList lines = readFile(workspace);
    static const QRegularExpression library(QStringLiteral("\\.\\./blockly"), QRegularExpression::CaseInsensitiveOption);
    for (QString &line : lines)
        line.replace(library, QStringLiteral("../../blockly"));
    return lines;
}

// Points the page's lines that load their own copy of a shared library at the package's;
// the libraries it did that for.
QStringList pointAtSharedLibraries(QStringList &lines)
{
    QStringList shared;
    for (QString &line : lines) {
        for (const char *library : sharedLibraries) {
            const QString name = QLatin1String(library);
            if (!loadsOwnCopy(line, name))
                continue;
            line = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" "
                                  "src=\"../plexonFiles/js/%1\"></script>")
                       .arg(name);
            if (!shared.contains(name))
                shared << name;
        }
    }
    return shared;
}

// The package's score line drawing, added to every activity's score script: made once for
// all the activities of a package, and again when the interface language changes.
const QStringList &paintTabLines()
{
    const auto alt = [](const char *key) { return pagekit::ScriptString(shell::UiText(QLatin1String(key)).toHtmlEscaped()); };
    const QStringList texts = {alt("Tempo"), alt("Acertos"), alt("Intentos"), alt("Puntos")};
    static QStringList madeFor;
    static QStringList lines;
    if (texts != madeFor || lines.isEmpty()) {
        lines = pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/paquete/paint_tab_v.js"), {{QStringLiteral("TIME"), texts[0]},
                                                         {QStringLiteral("SUCCESSES"), texts[1]},
                                                         {QStringLiteral("ATTEMPTS"), texts[2]},
                                                         {QStringLiteral("SCORE"), texts[3]}}));
        madeFor = texts;
    }
    return lines;
}

} // namespace

QStringList AddPackageSettings(const TAPaqueteW &editor, const QString &settingsScript, int row,
                               shell::PublishMode mode)
{
    QStringList lines = readFile(settingsScript);
    const bool own = FieldChecked(editor, QStringLiteral("Cor"));
    const auto colour = [&](const char *button, const QString &theme) {
        return own ? pagekit::ButtonColor(editor, QLatin1String(button)) : theme;
    };
    const ThemeState &theme = Theme();
    QString a = assignment("colorText", colour("fonteCor", theme.textColor)) +
                assignment("colorButton", colour("botonCor", theme.buttonColor)) +
                assignment("colorBack", colour("FondoCor", theme.backColor)) +
                assignment("colorSele", colour("SeleccionCor", theme.selectionColor));
    const formkit::StringGrid *table = editor.TablaArquivos();
    if (upperX(table->cell(paquete::AdvanceColumn, row)))
        a += QStringLiteral("goURLNext=true;");
    if (upperX(table->cell(paquete::ReloadColumn, row)))
        a += QStringLiteral("goURLRepeat=true;");
    const bool report =
        FieldChecked(editor, QStringLiteral("Autoavaliacion")) || !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty();
    if (report)
        a += QStringLiteral("tiAval=true;");
    lines << a;

    QString b;
    if (FieldChecked(editor, QStringLiteral("haiFonte"))) {
        for (int k = 0; k < 3; ++k) {
            const QString font = FieldText(editor, QLatin1String(fontFields[k]));
            b += pagekit::IsWebFont(font) ? assignment(fontVariables[k], QLatin1String(fontFaces[k]))
                                          : assignment(fontVariables[k], font);
        }
    }
    lines << b;
    // A platform package records every attempt: without the report the
    // activity would never tell the package its results.
    if (!report && shell::IsPackage(mode))
        lines << QStringLiteral("tiAval=true;");
    return lines;
}

QStringList AddPackageFontFaces(const TAPaqueteW &editor, const QString &stylesheet)
{
    QStringList lines = readFile(stylesheet);
    if (FieldChecked(editor, QStringLiteral("haiFonte")))
        for (int k = 0; k < 3; ++k)
            lines += PackageFontFace(QLatin1String(fontFaces[k]), FieldText(editor, QLatin1String(fontFields[k])),
                                     QStringLiteral("../../../fonts/"));
    return lines;
}

QStringList DisableActivityScormCalls(const QString &scormScript)
{
    // The calls as the activity pages write them, double-quoted or single.
    static const std::pair<QString, QString> calls[] = {
        {QStringLiteral("api.LMSFinish(\"\");"), QStringLiteral("/*api.LMSFinish(\"\");*/")},
        {QStringLiteral("api.LMSSetValue( \"cmi.core.lesson_location\", report);"),
         QStringLiteral("/*api.LMSSetValue(\"cmi.core.lesson_location\", report);*/")},
        {QStringLiteral("api.LMSFinish('');"), QStringLiteral("/*api.LMSFinish('');*/")},
        {QStringLiteral("api.LMSSetValue('cmi.core.lesson_location', result);"),
         QStringLiteral("/*api.LMSSetValue('cmi.core.lesson_location', result);*/")},
    };
    QStringList lines = readFile(scormScript);
    for (QString &line : lines)
        for (const auto &[call, commented] : calls)
            if (!line.contains(commented))
                line.replace(call, commented);
    // The activity's own status, score and time would land after the
    // package's (an activity loads after the package has judged it), so the
    // platform would keep the activity's verdict: the package alone reports
    // them.
    static const QString guard = QStringLiteral("function packageSetValue(");
    if (!lines.join(QLatin1Char('\n')).contains(guard)) {
        for (QString &line : lines)
            line.replace(QStringLiteral("api.LMSSetValue("), QStringLiteral("packageSetValue("));
        lines << guard + QStringLiteral("name, value) {")
              << QStringLiteral("  if (/^cmi\\.core\\.(lesson_status|score\\.raw|session_time|lesson_location)$/.test(name)) { return 'true'; }")
              << QStringLiteral("  return api.LMSSetValue(name, value);")
              << QStringLiteral("}");
    }
    return lines;
}

int ActivityScoreMax(const QString &page)
{
    const QString js = shell::FolderPart(page) + QLatin1Char('/') +
                       shell::NameWithoutExtension(shell::FileNamePart(page)) + QStringLiteral("_resources/js/");
    const QString settings = fileEndingIn(js, QStringLiteral("CFG.js"));
    const std::optional<QStringList> lines = settings.isEmpty() ? std::nullopt : formkit::readLines(settings);
    if (!lines)
        return -1;
    static const QRegularExpression scoreMax(QStringLiteral("(?:^|[;\\s])scoreMax=([0-9]{1,9})(?:;|\\s|$)"));
    for (const QString &line : *lines)
        if (const QRegularExpressionMatch match = scoreMax.match(line); match.hasMatch())
            return match.captured(1).toInt();
    return -1;
}

QString ActivityMaxima(const QStringList &script, const QString &folder)
{
    static const QRegularExpression page(QStringLiteral("data=\\\\?'([A-Za-z0-9_.\\-]+/[A-Za-z0-9_.\\-]+\\.htm)\\\\?'"));
    QStringList maxima;
    for (const QString &line : script) {
        if (!line.startsWith(QLatin1String("taboaContidos[")) || maxima.size() == 30)
            continue;
        const QRegularExpressionMatch found = page.match(line);
        const int most = found.hasMatch() && !found.captured(1).contains(QLatin1String(".."))
                             ? ActivityScoreMax(folder + QLatin1Char('/') + found.captured(1))
                             : -1;
        maxima << (most < 0 ? QString() : QString::number(most));
    }
    return maxima.join(QLatin1Char(','));
}

bool CopyActivity(const TAPaqueteW &editor, const QString &packageFolder, int row, shell::PublishMode mode)
{
    const QString page = editor.TablaArquivos()->cell(paquete::PageColumn, row);
    const QString source = shell::FolderPart(page);
    if (page.isEmpty() || !QFileInfo(page).isFile())
        return false; // a page that is gone is left out, as a missing copy is
    const QString name = shell::SanitizeFileName(shell::FileNamePart(source));
    const QString copy = packageFolder + name + QLatin1Char('/');
    // Each file the package fits is written once, from the activity's own, in place of being
    // copied and then rewritten; what ShareActivityLibraries would remove from the copy is never
    // copied: the libraries the page loads from its own resources, and the Blockly library
    // with what it needs.
    QStringList leaveOut;
    std::vector<std::pair<QString, QStringList>> fitted; // path below the copy, its lines
    const auto fit = [&](const QString &path, QStringList lines) {
        leaveOut << path;
        fitted.emplace_back(path, std::move(lines));
    };
    const QFileInfo blocklyFolder(source + QStringLiteral("/blockly"));
    const bool blockly = blocklyFolder.isDir() && !blocklyFolder.isSymLink() &&
                         QFileInfo(source + QStringLiteral("/blocks/blockly.html")).isFile();
    if (blockly) {
        leaveOut << QStringLiteral("blockly") << QStringLiteral("closure-library");
        fit(QStringLiteral("blocks/blockly.html"), sharedBlocklyLines(source + QStringLiteral("/blocks/blockly.html")));
    }
    if (name != QLatin1String("avalia")) {
        const QString pageName = name + QStringLiteral(".htm");
        if (std::optional<QStringList> lines = formkit::readLines(source + QLatin1Char('/') + pageName)) {
            const QStringList shared = pointAtSharedLibraries(*lines);
            for (const QString &library : shared)
                leaveOut << name + QStringLiteral("_resources/js/") + library;
            if (!shared.isEmpty())
                fit(pageName, std::move(*lines));
        }
    }
    const QString resources = shell::NameWithoutExtension(shell::FileNamePart(page)) + QStringLiteral("_resources/");
    const QString js = resources + QStringLiteral("js/");
    const QString from = source + QLatin1Char('/');

    const QStringList scripts = QDir(from + js).entryList(QDir::Files, QDir::Name);
    const QString settings = fileEndingIn(from + js, scripts, QStringLiteral("CFG.js"));
    if (!settings.isEmpty()) {
        fit(js + shell::FileNamePart(settings), AddPackageSettings(editor, settings, row, mode));
        const QString stylesheet = FieldChecked(editor, QStringLiteral("haiFonte"))
                                       ? fileEndingIn(from + resources + QStringLiteral("css/"), QStringLiteral(".css"))
                                       : QString();
        if (!stylesheet.isEmpty())
            fit(resources + QStringLiteral("css/") + shell::FileNamePart(stylesheet), AddPackageFontFaces(editor, stylesheet));
    }
    if (mode == shell::PublishMode::Scorm && QFileInfo::exists(from + js + QStringLiteral("plexonScorm.js")))
        fit(js + QStringLiteral("plexonScorm.js"), DisableActivityScormCalls(from + js + QStringLiteral("plexonScorm.js")));

    const QString tab = fileEndingIn(from + js, scripts, QStringLiteral("Tab.js"));
    if (!tab.isEmpty()) {
        QStringList lines = readFile(tab);
        // The scoreboard's drawing function, with or without its "still" argument and the blank.
        static const QRegularExpression paintTab(
            QStringLiteral("function paintTab\\((still)?\\) ?\\{"));
        for (QString &line : lines) {
            if (line.contains(QLatin1String("paintTab_V();")))
                continue; // already fitted
            line.replace(paintTab, QStringLiteral("function paintTab(\\1){paintTab_V();"));
        }
        lines += paintTabLines();
        fit(js + QStringLiteral("plexonTab.js"), std::move(lines));
    }

    shell::CopyFolderContents(source, packageFolder.chopped(1), leaveOut);
    for (const auto &[path, lines] : fitted) {
        const QString target = copy + path;
        QDir().mkpath(shell::FolderPart(target));
        pagekit::WriteLines(target, lines);
    }
    return blockly;
}

void ShareActivityLibraries(TAPaqueteW &editor, const QString &packageFolder, bool blockly)
{
    shell::ShowProgress(editor, 180);
    const QStringList folders = shell::ListPlainSubfolders(packageFolder);
    for (const QString &s : folders) {
        const QString folder = packageFolder + s + QLatin1Char('/');
        if (!QFileInfo(folder + QStringLiteral("blockly")).isDir())
            continue;
        pagekit::WriteLines(folder + QStringLiteral("blocks/blockly.html"),
                            sharedBlocklyLines(folder + QStringLiteral("blocks/blockly.html")));
        shell::DeleteFolderTree(folder + QStringLiteral("blockly"));
        shell::DeleteFolderTree(folder + QStringLiteral("closure-library"));
        blockly = true;
    }
    if (blockly) {
        QDir().mkpath(packageFolder);
        shell::CopyFolderContents(shell::ProgramFolder + QStringLiteral("Arquivos/blockly/blockly"), packageFolder.chopped(1));
    }

    for (const QString &s : folders) {
        if (s == QLatin1String("avalia"))
            continue;
        const QString page = packageFolder + s + QLatin1Char('/') + s + QStringLiteral(".htm");
        if (!QFileInfo(page).isFile())
            continue;
        QStringList lines = readFile(page);
        const QStringList shared = pointAtSharedLibraries(lines);
        for (const QString &library : shared)
            QFile::remove(packageFolder + s + QLatin1Char('/') + s + QStringLiteral("_resources/js/") + library);
        if (!shared.isEmpty())
            pagekit::WriteLines(page, lines);
    }
    shell::ShowProgress(editor, 184);
}

} // namespace packages::paquete
