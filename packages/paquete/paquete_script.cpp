// The package script "js/plexonPaquete.js": the activity table, the start,
// the display of one activity at a time, the navigation, the attempts log
// and the window functions, put together from the fragments in assets/.
//
// The platform, report and media strip sections have their places below
// (the *Section functions); each is empty while its mode or option is off.

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "pagekit/accessibility.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "server/frame/page_language.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QUrl>

namespace packages::paquete {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;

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
// its copy lies (under the sanitised folder name), named after the activity's
// title for a screen reader.
QString activityObject(const QString &page, const QString &height, const QString &title)
{
    const QString folder = shell::SanitizeFileName(shell::FileNamePart(shell::FolderPart(page)));
    const QString file = QString::fromLatin1(QUrl::toPercentEncoding(shell::FileNamePart(page), "!$()*+,;=@"));
    bool number = false;
    const int value = height.trimmed().toInt(&number);
    return QStringLiteral("<object class='plxobject' width='100%' height='%1' type='text/html' data='%2/%3' "
                          "aria-label='%4'></object>")
        .arg(number ? QString::number(value) : QString(), folder, file, shownText(title));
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
                   .arg(QString::number(a.index), Quoted(shownText(title)), Quoted(title),
                        Quoted(activityObject(table->cell(paquete::PageColumn, r), table->cell(paquete::HeightColumn, r), title)),
                        boolean(flag(table, paquete::IndexColumn, r)), Quoted(help),
                        boolean(flag(table, paquete::SequenceColumn, r)), boolean(flag(table, paquete::MainMenuColumn, r)),
                        boolean(flag(table, paquete::SideMenuColumn, r)));
    }
    return lines(out);
}

pagekit::AccessibilityOptions accessibility(const TAPaqueteW &editor)
{
    const auto colour = [&](const char *button) {
        const auto *b = editor.find<formkit::ColorButton>(QLatin1String(button));
        return b ? shell::ColorToHtml(b->buttonColor()) : QStringLiteral("#000000");
    };
    pagekit::AccessibilityOptions o;
    o.read = FieldChecked(editor, QStringLiteral("b_accaudio"));
    o.size = FieldChecked(editor, QStringLiteral("b_accfont"));
    o.family = FieldChecked(editor, QStringLiteral("b_acctype"));
    o.translate = FieldChecked(editor, QStringLiteral("b_acctrans"));
    o.toggle = FieldChecked(editor, QStringLiteral("b_acc"));
    o.buttonColor = colour("botonCor");
    o.selectionColor = colour("SeleccionCor");
    // The activity is another document: it finds the package's reading fonts beside the package page.
    o.fontSheet = QStringLiteral("new URL(\"") + pagekit::AccessibilityFontSheet + QStringLiteral("\",location.href).href");
    return o;
}

// The bar acts on the activity shown, when the browser lets the package
// page reach its document.
const QString activityDocument = QStringLiteral(
    "function documentoAccesible(){var o=document.querySelector(\"object.plxobject\");"
    "try{return o&&o.contentDocument&&o.contentDocument.body?o.contentDocument:null;}catch(e){return null;}}\n");

// ---- The sections of the tracking, media, accessibility and responsive
// features: their places in the script, empty while a feature is off. Each
// returns whole lines.

bool scorm(shell::PublishMode mode) { return mode == shell::PublishMode::Scorm; }
bool moodle(shell::PublishMode mode) { return mode == shell::PublishMode::Moodle; }
bool byActivities(const TAPaqueteW &editor) { return FieldChecked(editor, QStringLiteral("RBActividades")); }

// The report button opens the learner's report of this visit (or, in a
// Moodle package, the platform's) in a window of the chosen size.
QString reportClickSection(const TAPaqueteW &editor)
{
    const bool server = !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty();
    if (!FieldChecked(editor, QStringLiteral("Autoavaliacion")) && !server)
        return {};
    return QStringLiteral("$(\"#suggestPost\").click(function(){informe=window.open(\"%4\",\"\",\"width=%1,height=%2,scrollbars=%3\");});\n")
        .arg(FieldText(editor, QStringLiteral("AnchoAva")), FieldText(editor, QStringLiteral("AltoAva")),
             FieldChecked(editor, QStringLiteral("scroll")) ? QStringLiteral("YES") : QStringLiteral("NO"),
             server ? QStringLiteral("avalia/informe.php") : QStringLiteral("avalia/avalia.htm"));
}
bool serverMode(const TAPaqueteW &editor) { return !FieldText(editor, QStringLiteral("DirectorioUsuarios")).isEmpty(); }

// The package's own results service, behind the users site's login.
QString serverSection(const TAPaqueteW &editor, const char *which)
{
    if (!serverMode(editor))
        return {};
    const QLatin1String part(which);
    if (part == QLatin1String("declarations"))
        return ServerScriptDeclarations();
    if (part == QLatin1String("start"))
        return QStringLiteral("getIdNum();\n");
    if (part == QLatin1String("save"))
        return QStringLiteral("saveJob();\n");
    return {};
}

bool asksWhereToStart(const TAPaqueteW &editor)
{
    return serverMode(editor) && FieldChecked(editor, QStringLiteral("userGoTo"));
}

// Which activities the learner has solved, for the question where to start.
QString progressRequest(int count)
{
    return QStringLiteral("$.ajax({type:\"POST\",url:\"php/plexonXML.php\",dataType:\"json\","
                          "data:{action:\"getPersonalInfo\",size:%1},success:function(r){showInitial(r.state||[]);}});\n")
        .arg(count);
}

QString serverFunctions(const TAPaqueteW &editor, int count)
{
    if (!serverMode(editor))
        return {};
    return ServerScriptFunctions({!FieldChecked(editor, QStringLiteral("Autoavaliacion")), asksWhereToStart(editor),
                                  FieldChecked(editor, QStringLiteral("Mensaxe")),
                                  FieldText(editor, QStringLiteral("MensaUserGoTo"))},
                                 count);
}

QString firstDisplay(const TAPaqueteW &editor, shell::PublishMode mode)
{
    if (mode == shell::PublishMode::Moodle)
        return {};
    return asksWhereToStart(editor) ? QString() : QStringLiteral("actualiza();\n");
}

QString featureDeclarations(const TAPaqueteW &editor, shell::PublishMode mode, const MenuTexts &texts)
{
    const QString bar = pagekit::AccessibilityDeclarations(accessibility(editor));
    if (moodle(mode))
        return bar + MoodleDeclarations(QStringLiteral("PAQ"), texts.packageStem, texts.moodleId);
    if (scorm(mode))
        return bar + QStringLiteral("var startDate;\n");
    return bar;
}

QString platformStartSection(const TAPaqueteW &editor, shell::PublishMode mode, int count)
{
    if (moodle(mode))
        return MoodleStartScript(count);
    if (!scorm(mode))
        return {};
    QString block = QStringLiteral(
        "if(doLMSGetValue(\"cmi.core.lesson_status\")==\"not attempted\"){\n"
        "doLMSSetValue(\"cmi.core.lesson_status\",\"incomplete\");\n"
        "startDate=new Date().getTime();\n"
        "doLMSCommit();\n}");
    // A returning learner goes back to where the activities criterion
    // measures progress; the later of two equal titles wins. The first
    // display follows at once, so the index alone is set.
    if (byActivities(editor))
        block += QStringLiteral(
                     "else{\nvar lugar=doLMSGetValue(\"cmi.core.lesson_location\");\nvar atopado=-1;\n"
                     "for(var z=0;z<%1;z++){if(taboaContidos[z].descricion==lugar){atopado=z;}}\n"
                     "if(atopado>=0){indice=atopado;}\n}")
                     .arg(count);
    return block + QLatin1Char('\n');
}

QString readySection(const TAPaqueteW &editor, shell::PublishMode mode, bool before)
{
    if (before && moodle(mode))
        return MoodleReadyLine();
    return before ? QString() : pagekit::AccessibilitySetup(accessibility(editor));
}

// The status the package's criterion gives: with points, more than the
// bound; with activities, a position past the bound.
QString scormStatus(const TAPaqueteW &editor)
{
    if (byActivities(editor))
        return QStringLiteral("(indice>%1?\"passed\":\"failed\")").arg(FieldText(editor, QStringLiteral("maxAct")).toInt() - 1);
    return QStringLiteral("(puntos>%1?\"passed\":\"failed\")").arg(FieldText(editor, QStringLiteral("maxPuntos")).toInt());
}

QString scormTailSection(const TAPaqueteW &editor, shell::PublishMode mode)
{
    if (!scorm(mode))
        return {};
    return QStringLiteral("doLMSSetValue(\"cmi.core.lesson_location\",a.descricion);\n"
                          "var puntos=dameTotal();\n"
                          "doLMSSetValue(\"cmi.core.lesson_status\",%1);\n"
                          "doLMSSetValue(\"cmi.core.score.raw\",String(puntosScorm(puntos)));\n"
                          "doLMSCommit();\n")
        .arg(scormStatus(editor));
}

bool checked(const TAPaqueteW &editor, std::initializer_list<const char *> boxes)
{
    for (const char *box : boxes)
        if (FieldChecked(editor, QLatin1String(box)))
            return true;
    return false;
}

bool responsive(const TAPaqueteW &editor)
{
    return checked(editor, {"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out"});
}

// The layout for phones, tablets and PC windows: each device's function is
// written when one of its boxes is checked; an orientation's branch has a
// body only when its own box is.
QString responsiveFunctions(const TAPaqueteW &editor)
{
    if (!responsive(editor))
        return {};
    const bool pc = checked(editor, {"ResPC_in", "ResPC_out"});
    const bool phone = checked(editor, {"ResMobile_in", "ResMobile_out"});
    const bool tablet = checked(editor, {"ResTablet_in", "ResTablet_out"});
    QString calls;
    if (pc)
        calls += QStringLiteral("if(!mobile&&!tablet){do_responsivePC();}\n");
    if (phone)
        calls += QStringLiteral("if(mobile){do_responsiveMobile();}\n");
    if (tablet)
        calls += QStringLiteral("if(tablet){do_responsiveMobile();}\n");
    const auto branch = [&](const char *box, const char *asset) {
        return FieldChecked(editor, QLatin1String(box)) ? fragment(asset, {}) : QString();
    };
    QString out = fragment("responsive.js", {{QStringLiteral("CALLS"), calls}});
    if (phone || tablet)
        out += fragment("responsive_mobile.js",
                        {{QStringLiteral("PORTRAIT"), branch("ResMobile_in", "responsive_mobile_in.js")},
                         {QStringLiteral("LANDSCAPE"), branch("ResMobile_out", "responsive_mobile_out.js")}});
    if (pc)
        out += fragment("responsive_pc.js", {{QStringLiteral("PORTRAIT"), branch("ResPC_in", "responsive_pc_in.js")},
                                             {QStringLiteral("LANDSCAPE"), branch("ResPC_out", "responsive_pc_out.js")}});
    QHash<QString, QString> menu{{QStringLiteral("BUTTON"), accessibility(editor).buttonColor}};
    server::AddPageTexts(menu, {{"SECOND_MENU", "PaqSegundoMenu"}, {"CLOSE_MENU", "PaqPecharMenu"}},
                         server::PageTextForm::ScriptHtml);
    return out + fragment("responsive_menu.js", menu);
}

// Every activity page, once loaded, gets the font choices, the translation
// widget and the layout again.
QString loadHookSection(const TAPaqueteW &editor)
{
    const pagekit::AccessibilityOptions o = accessibility(editor);
    const bool layout = responsive(editor);
    if (!o.family && !o.translate && !layout)
        return {};
    return QStringLiteral("$(\"#contidoAct object.plxobject\").on(\"load\",function(){%1%2%3});\n")
        .arg(o.family ? QStringLiteral("cargaFuentes();") : QString(),
             o.translate ? QStringLiteral("cargaTraductor();") : QString(),
             layout ? QStringLiteral("do_responsive();") : QString());
}
bool mediaStrip(const TAPaqueteW &editor) { return FieldChecked(editor, QStringLiteral("haiMedia")); }

QString featureFunctions(const TAPaqueteW &editor, shell::PublishMode)
{
    QString out = activityDocument + pagekit::AccessibilityFunctions(accessibility(editor)) + responsiveFunctions(editor);
    return mediaStrip(editor) ? out + MediaStripFunctions(editor) : out;
}

QString platformFunctions(const TAPaqueteW &editor, shell::PublishMode mode, int count)
{
    if (!scorm(mode))
        return {};
    return pagekit::FillTemplate(
        QStringLiteral(":/paquete/scorm_end.js"),
        {{QStringLiteral("COUNT"), QString::number(count)},
         {QStringLiteral("STATUS"), byActivities(editor) ? QString()
                                                         : QStringLiteral("doLMSSetValue(\"cmi.core.lesson_status\",%1);\n")
                                                               .arg(scormStatus(editor))}});
}

} // namespace

QString MoodleDeclarations(const QString &type, const QString &packageName, const QString &moodleId)
{
    return QStringLiteral("var serverdate, ti_serverdate=false, numact;\n"
                          "var type=%1, father=\"none\", paq_name=%2, plexon_id=%3, urlMoodle=\"\";\n")
        .arg(Quoted(type), Quoted(packageName), Quoted(moodleId));
}

QString MoodleReadyLine()
{
    return QStringLiteral("if(!ti_serverdate){var agora=new Date();"
                          "serverdate=agora.getDate()+\"/\"+dosDixitos(agora.getMonth()+1)+\"/\"+agora.getFullYear()+\" \"+"
                          "agora.getHours()+\":\"+dosDixitos(agora.getMinutes());}\n");
}

QString MoodleStartScript(int count)
{
    QHash<QString, QString> values{{QStringLiteral("COUNT"), QString::number(count)}};
    server::AddPageTexts(values, {{"START_FAILED", "PaqFalloTraballo"}}, server::PageTextForm::ScriptLiteral);
    return fragment("moodle_start.js", values);
}

QString MoodleAddJobScript(bool byActivities)
{
    QHash<QString, QString> values{
        {QStringLiteral("TYPE_GRADE"), byActivities ? QStringLiteral("\"acts\"") : QStringLiteral("\"points\"")}};
    server::AddPageTexts(values, {{"SAVE_FAILED", "ErroGardarDatos"}}, server::PageTextForm::ScriptLiteral);
    return fragment("moodle_add_job.js", values);
}

QString ServerScriptDeclarations()
{
    return QStringLiteral("var userName, userGru, userCur, userType, idNum=null, trabajoPendente=false;\n");
}

QString ServerScriptFunctions(const ServerScriptOptions &options, int count)
{
    QString out;
    if (options.resume)
        out += fragment("server_start_question.js",
                        {{QStringLiteral("ASK"), options.ask ? QString() : QStringLiteral("actualiza();return;\n")},
                         {QStringLiteral("QUESTION"), Quoted(options.question)},
                         {QStringLiteral("CANCEL"), Quoted(shell::UiText(QStringLiteral("PalabraCancelar")))},
                         {QStringLiteral("OK"), Quoted(shell::UiText(QStringLiteral("PalabraAceptar")))}});
    out += fragment("server_script.js",
                    {{QStringLiteral("HIDE_REPORT"), options.hideReportForPupils
                                                         ? QStringLiteral("if(userType==\"alu\"){$(\"#suggestPost\").hide();}\n")
                                                         : QString()},
                     // The question names the learner, so it waits for who they are.
                     {QStringLiteral("AFTER_ID"), options.resume ? progressRequest(count) : QString()},
                     {QStringLiteral("TOO_LONG"), Quoted(shell::UiText(QStringLiteral("VisitaLonga")))},
                     {QStringLiteral("DISK_FULL"), Quoted(shell::UiText(QStringLiteral("ServidorDiscoCheo")))}});
    return out;
}

QStringList WritePackageScript(const TAPaqueteW &editor, shell::PublishMode mode, const MenuTexts &texts)
{
    const int count = static_cast<int>(editor.TitledActivities().size());
    QString script = fragment(
        "script_start.js",
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("SERVER_DECLARATIONS"), serverSection(editor, "declarations")},
         {QStringLiteral("FEATURE_DECLARATIONS"), featureDeclarations(editor, mode, texts)},
         {QStringLiteral("REPORT_CLICK"), reportClickSection(editor)},
         {QStringLiteral("SERVER_START"), serverSection(editor, "start")},
         // Apostrophes become references and the side menu's \' pairs with
         // them: the texts stay whole inside their single-quoted literals.
         {QStringLiteral("SIDE_MENU"), shell::EscapeHtmlApostrophes(texts.sideMenu)},
         {QStringLiteral("ACTIVITY_LIST"), shell::EscapeHtmlApostrophes(texts.activityList)},
         {QStringLiteral("MAX_INDEX"), QString::number(count - 1)},
         {QStringLiteral("ACTIVITIES"), activityLines(editor)},
         {QStringLiteral("PLATFORM_START"), platformStartSection(editor, mode, count)},
         {QStringLiteral("FIRST_DISPLAY"), firstDisplay(editor, mode)},
         {QStringLiteral("AFTER_START"),
          (responsive(editor) ? QStringLiteral("$(window).resize(function(){do_responsive();});\n") : QString()) +
              (mediaStrip(editor) ? MediaStripArrays(editor) + QStringLiteral("mediaSetup();\n") : QString())},
         {QStringLiteral("READY_BEFORE"), readySection(editor, mode, true)},
         {QStringLiteral("READY_AFTER"), readySection(editor, mode, false)}});
    script += featureFunctions(editor, mode);
    script += serverFunctions(editor, count);
    script += fragment("script_display.js", {{QStringLiteral("SCORM_TAIL"), scormTailSection(editor, mode)},
                                             {QStringLiteral("LOAD_HOOK"), loadHookSection(editor)},
                                             {QStringLiteral("MEDIA_NAV"),
                                              mediaStrip(editor) ? QStringLiteral("mediaNavigate();\n") : QString()}});
    script += fragment("script_attempts.js", {{QStringLiteral("SAVE_JOB"), serverSection(editor, "save")},
                                              {QStringLiteral("MOODLE_ADD_JOB"),
                                               moodle(mode) ? MoodleAddJobScript(FieldChecked(editor, QStringLiteral("ActiM")))
                                                            : QString()}});
    script += pagekit::AssetText(QStringLiteral(":/paquete/script_messages.js"));
    script += pagekit::AssetText(QStringLiteral(":/paquete/script_window.js"));
    script += platformFunctions(editor, mode, count);
    return pagekit::TextLines(script);
}

} // namespace packages::paquete
