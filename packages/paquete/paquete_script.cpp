// The package script "js/plexonPaquete.js": the activity table, the start,
// the display of one activity at a time, the navigation, the attempts log
// and the window functions, put together from the fragments in assets/.
//
// The tracking, media strip, accessibility and responsive sections have
// their places below (the *Section functions); they are empty until those
// features are built, so the script already holds every line the other
// generators look for.

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/escaping.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QUrl>

namespace packages::paquete {

namespace {

QString fragment(const char *name, const QHash<QString, QString> &values)
{
    return pagekit::FillTemplate(QStringLiteral(":/paquete/") + QLatin1String(name), values);
}

QString lines(const QStringList &items)
{
    QString text;
    for (const QString &item : items)
        text += item + QLatin1Char('\n');
    return text;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + pagekit::ScriptString(text) + QLatin1Char('"');
}

bool flag(const formkit::StringGrid *table, int column, int row)
{
    return table->cell(column, row) == QLatin1String("X");
}

// Author text shown as HTML: escaped so that it shows as typed.
QString shownText(const QString &text)
{
    QString out = text.toHtmlEscaped();
    return out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// The object that shows an activity, addressed in the package folder where
// its copy lies (under the sanitised folder name).
QString activityObject(const QString &page, const QString &height)
{
    const QString folder = shell::SanitizeFileName(shell::FileNamePart(shell::FolderPart(page)));
    const QString file = QString::fromLatin1(QUrl::toPercentEncoding(shell::FileNamePart(page), "!$()*+,;=@"));
    bool number = false;
    const int value = height.trimmed().toInt(&number);
    return QStringLiteral("<object class='plxobject' width='100%' height='%1' type='text/html' data='%2/%3'></object>")
        .arg(number ? QString::number(value) : QString(), folder, file);
}

QString activityLines(const TAPaqueteW &editor)
{
    const formkit::StringGrid *table = editor.TablaArquivos();
    QStringList out;
    for (const paquete::ActivityRow &a : editor.TitledActivities()) {
        const int r = a.row;
        const QString title = table->cell(paquete::TitleColumn, r);
        const QString help = table->cell(paquete::HelpColumn, r).trimmed();
        const auto boolean = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        out << QStringLiteral("taboaContidos[%1]=new act(%2,%3,\"\",%4,%5,%6,%7,%8,%9);")
                   .arg(QString::number(a.index), quoted(shownText(title)), quoted(title),
                        quoted(activityObject(table->cell(paquete::PageColumn, r), table->cell(paquete::HeightColumn, r))),
                        boolean(flag(table, paquete::IndexColumn, r)), quoted(help),
                        boolean(flag(table, paquete::SequenceColumn, r)), boolean(flag(table, paquete::MainMenuColumn, r)),
                        boolean(flag(table, paquete::SideMenuColumn, r)));
    }
    return lines(out);
}

// ---- The sections of the tracking, media, accessibility and responsive
// features: their places in the script, empty while the features are not
// built. Each returns whole lines.

QString reportClickSection(const TAPaqueteW &) { return {}; }
QString serverSection(const TAPaqueteW &, const char *) { return {}; }
QString featureDeclarations(const TAPaqueteW &, shell::PublishMode) { return {}; }
QString platformStartSection(const TAPaqueteW &, shell::PublishMode) { return {}; }
QString readySection(const TAPaqueteW &, shell::PublishMode, bool) { return {}; }
QString scormTailSection(const TAPaqueteW &, shell::PublishMode) { return {}; }
QString loadHookSection(const TAPaqueteW &) { return {}; }
QString featureFunctions(const TAPaqueteW &, shell::PublishMode) { return {}; }
QString platformFunctions(const TAPaqueteW &, shell::PublishMode) { return {}; }

} // namespace

QStringList WritePackageScript(const TAPaqueteW &editor, shell::PublishMode mode, const MenuTexts &texts)
{
    const int count = static_cast<int>(editor.TitledActivities().size());
    QString script = fragment(
        "script_start.js",
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("SERVER_DECLARATIONS"), serverSection(editor, "declarations")},
         {QStringLiteral("FEATURE_DECLARATIONS"), featureDeclarations(editor, mode)},
         {QStringLiteral("REPORT_CLICK"), reportClickSection(editor)},
         {QStringLiteral("SERVER_START"), serverSection(editor, "start")},
         // Apostrophes become references and the side menu's \' pairs with
         // them: the texts stay whole inside their single-quoted literals.
         {QStringLiteral("SIDE_MENU"), shell::EscapeHtmlApostrophes(texts.sideMenu)},
         {QStringLiteral("ACTIVITY_LIST"), shell::EscapeHtmlApostrophes(texts.activityList)},
         {QStringLiteral("MAX_INDEX"), QString::number(count - 1)},
         {QStringLiteral("ACTIVITIES"), activityLines(editor)},
         {QStringLiteral("PLATFORM_START"), platformStartSection(editor, mode)},
         {QStringLiteral("FIRST_DISPLAY"),
          mode == shell::PublishMode::Moodle ? QString() : QStringLiteral("actualiza();\n")},
         {QStringLiteral("AFTER_START"), QString()},
         {QStringLiteral("READY_BEFORE"), readySection(editor, mode, true)},
         {QStringLiteral("READY_AFTER"), readySection(editor, mode, false)}});
    script += featureFunctions(editor, mode);
    script += fragment("script_display.js", {{QStringLiteral("SCORM_TAIL"), scormTailSection(editor, mode)},
                                             {QStringLiteral("LOAD_HOOK"), loadHookSection(editor)}});
    script += fragment("script_attempts.js", {{QStringLiteral("SAVE_JOB"), serverSection(editor, "save")},
                                              {QStringLiteral("MOODLE_ADD_JOB"), QString()}});
    script += pagekit::AssetText(QStringLiteral(":/paquete/script_window.js"));
    script += platformFunctions(editor, mode);
    return pagekit::TextLines(script);
}

} // namespace packages::paquete
