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

// The one file of folder whose name ends in suffix; empty when none.
QString fileEndingIn(const QString &folder, const QString &suffix)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (name.endsWith(suffix))
            return folder + name;
    return {};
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

// Points the activity's Blockly workspace at the package's one library.
void pointAtSharedBlockly(const QString &activityFolder)
{
    const QString workspace = activityFolder + QStringLiteral("blocks/blockly.html");
    QStringList lines = readFile(workspace);
    static const QRegularExpression library(QStringLiteral("\\.\\./blockly"), QRegularExpression::CaseInsensitiveOption);
    for (QString &line : lines)
        line.replace(library, QStringLiteral("../../blockly"));
    pagekit::WriteLines(workspace, lines);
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

bool CopyActivity(const TAPaqueteW &editor, const QString &packageFolder, int row, shell::PublishMode mode)
{
    const QString page = editor.TablaArquivos()->cell(paquete::PageColumn, row);
    const QString source = shell::FolderPart(page);
    if (page.isEmpty() || !QFileInfo(page).isFile())
        return false; // a page that is gone is left out, as a missing copy is
    // What ShareActivityLibraries would remove from the copy is never copied: the libraries
    // the page loads from its own resources, and the Blockly library with what it needs.
    const QString name = shell::SanitizeFileName(shell::FileNamePart(source));
    QStringList leaveOut;
    const QFileInfo blocklyFolder(source + QStringLiteral("/blockly"));
    const bool blockly = blocklyFolder.isDir() && !blocklyFolder.isSymLink() &&
                         QFileInfo(source + QStringLiteral("/blocks/blockly.html")).isFile();
    if (blockly)
        leaveOut << QStringLiteral("blockly") << QStringLiteral("closure-library");
    if (name != QLatin1String("avalia")) {
        const std::optional<QStringList> lines = formkit::readLines(source + QLatin1Char('/') + name + QStringLiteral(".htm"));
        for (const char *library : sharedLibraries)
            if (lines && std::any_of(lines->begin(), lines->end(),
                                     [library](const QString &line) { return loadsOwnCopy(line, QLatin1String(library)); }))
                leaveOut << name + QStringLiteral("_resources/js/") + QLatin1String(library);
    }
    shell::CopyFolderContents(source, packageFolder.chopped(1), leaveOut);
    const QString copy = packageFolder + name + QLatin1Char('/');
    if (blockly)
        pointAtSharedBlockly(copy);
    const QString resources = copy + shell::NameWithoutExtension(shell::FileNamePart(page)) + QStringLiteral("_resources/");
    const QString js = resources + QStringLiteral("js/");

    const QString settings = fileEndingIn(js, QStringLiteral("CFG.js"));
    if (!settings.isEmpty()) {
        pagekit::WriteLines(settings, AddPackageSettings(editor, settings, row, mode));
        const QString stylesheet = fileEndingIn(resources + QStringLiteral("css/"), QStringLiteral(".css"));
        if (FieldChecked(editor, QStringLiteral("haiFonte")) && !stylesheet.isEmpty())
            pagekit::WriteLines(stylesheet, AddPackageFontFaces(editor, stylesheet));
    }
    if (mode == shell::PublishMode::Scorm && QFileInfo::exists(js + QStringLiteral("plexonScorm.js")))
        pagekit::WriteLines(js + QStringLiteral("plexonScorm.js"),
                            DisableActivityScormCalls(js + QStringLiteral("plexonScorm.js")));

    const QString tab = fileEndingIn(js, QStringLiteral("Tab.js"));
    if (!tab.isEmpty()) {
        QStringList lines = readFile(tab);
        for (QString &line : lines) {
            if (line.contains(QLatin1String("function paintTab(){paintTab_V();")))
                continue; // already fitted
            line.replace(QStringLiteral("function paintTab() {"), QStringLiteral("function paintTab(){paintTab_V();"));
            if (!line.contains(QLatin1String("paintTab_V();")))
                line.replace(QStringLiteral("function paintTab(){"), QStringLiteral("function paintTab(){paintTab_V();"));
        }
        const auto alt = [](const char *key) { return pagekit::ScriptString(shell::UiText(QLatin1String(key)).toHtmlEscaped()); };
        lines += pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/paquete/paint_tab_v.js"), {{QStringLiteral("TIME"), alt("Tempo")},
                                                         {QStringLiteral("SUCCESSES"), alt("Acertos")},
                                                         {QStringLiteral("ATTEMPTS"), alt("Intentos")},
                                                         {QStringLiteral("SCORE"), alt("Puntos")}}));
        pagekit::WriteLines(js + QStringLiteral("plexonTab.js"), lines);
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
        pointAtSharedBlockly(folder);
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
        bool changed = false;
        for (QString &line : lines) {
            for (const char *library : sharedLibraries) {
                const QString name = QLatin1String(library);
                if (!loadsOwnCopy(line, name))
                    continue;
                line = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" "
                                      "src=\"../plexonFiles/js/%1\"></script>")
                           .arg(name);
                QFile::remove(packageFolder + s + QLatin1Char('/') + s + QStringLiteral("_resources/js/") + name);
                changed = true;
            }
        }
        if (changed)
            pagekit::WriteLines(page, lines);
    }
    shell::ShowProgress(editor, 184);
}

} // namespace packages::paquete
