// The poster site's layout, boards, constants and pages.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "poster_editor.h"
#include "poster_site.h"
#include "server/frame/editor_fields.h"
#include "server/frame/kept_names.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTabWidget>

#include <algorithm>

namespace server::poster {

namespace {

int posterTypeOf(const formkit::Form &form)
{
    auto *mode = form.find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"));
    return mode ? std::clamp(mode->itemIndex(), 0, 2) : 1;
}

QString theme(const formkit::Form &form)
{
    auto *combo = form.find<QComboBox>(QStringLiteral("ListaTemas"));
    const QString name = combo ? combo->currentText() : QString();
    return shell::SanitizeFileName(name) == name ? name : QString();
}

// A title attribute of a button: the editor's text, escaped.
QString title(const formkit::Form &form, const char *name)
{
    return (fields::text(form, name).toHtmlEscaped());
}

void writeGuard(const QString &folder)
{
    WriteDataFolderGuard(folder, QStringLiteral("POSTER"));
}

// One board folder: its sub-folders with their guards, the background picture and objects.xml.
// A board published before keeps its users' objects, their files and the background they set.
void makeBoard(const formkit::Form &form, const QString &work, const QString &posterName,
               int posterType, const QString &board, const QString &picture)
{
    const QString folder = work + board + QLatin1Char('/');
    for (const char *sub : {"", "back", "img", "img/original", "img/thumbs", "media", "thumb"}) {
        QDir().mkpath(folder + QString::fromLatin1(sub));
        writeGuard(folder + QString::fromLatin1(sub));
    }
    // A pupil's change under way ends first, and none begins until the objects are written and
    // the files they no longer name removed: a picture stored meanwhile would lose both.
    const DataFolderLock held(folder);
    QString name;
    if (!picture.isEmpty()) {
        name = shell::SanitizeFileName(QFileInfo(picture).fileName());
        if (!shell::CopyFileReplacing(picture, folder + QStringLiteral("back/") + name))
            name.clear();
    }
    const QString background = BackgroundCss(form, posterType, posterName, board, name);
    QFile stored(folder + QStringLiteral("objects.xml"));
    pagekit::WriteLines(folder + QStringLiteral("objects.xml"),
                        stored.open(QIODevice::ReadOnly)
                            ? JoinedObjectLines(background, QString::fromUtf8(stored.readAll()))
                            : ObjectListLines(background));
    // A picture no object shows any more (the editor's, under a background its users set, or
    // one an earlier publication left) is reachable by its address only: it goes.
    for (const QString &file : UnnamedBoardFiles(folder))
        shell::RemovePublished(folder + file);
}

// The boards of a poster published before its data folder's name had a random part
// (plexonWorkFiles/<poster>) move into its data folder, with every address the board list and
// the boards hold (pictures, owners, locks and all), unless that folder holds users' data of its
// own already: then neither is touched.
// True when they moved.
bool carryUnnamedBoards(const QString &store, const QString &posterName, const QString &data)
{
    const QString old = store + posterName;
    const QString target = store + data;
    if (!QFileInfo(old).isDir() || (QFileInfo(target).isDir() && HoldsUsersData(target)))
        return false;
    const QByteArray from = (QStringLiteral("../plexonWorkFiles/") + posterName + QLatin1Char('/')).toUtf8();
    const QByteArray to = (QStringLiteral("../plexonWorkFiles/") + data + QLatin1Char('/')).toUtf8();
    const QDir base(old);
    QDirIterator it(old, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // Its locks are the boards' own, made again at their next change.
        if (IsSiteHousekeeping(file.fileName()))
            continue;
        const QString moved = target + QLatin1Char('/') + base.relativeFilePath(file.filePath());
        QDir().mkpath(QFileInfo(moved).absolutePath());
        if (file.fileName() == QLatin1String("objects.xml") || file.fileName() == QLatin1String("foldersWork.xml")) {
            QFile text(file.filePath());
            if (!text.open(QIODevice::ReadOnly))
                throw formkit::Error(shell::UiText(QStringLiteral("ServNonLexible")) + QLatin1Char('\n') + file.filePath());
            shell::WriteWholeFile(moved, text.readAll().replace(from, to));
        } else if (!shell::CopyFileReplacing(file.filePath(), moved)) {
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + moved);
        }
    }
    shell::RemovePublished(old);
    return true;
}

// The background picture every board starts with, reduced when the author asked.
QString boardPicture(const formkit::Form &form)
{
    const QString picture = fields::text(form, "backImage");
    if (picture.isEmpty() || !fields::checked(form, "reduceBack"))
        return picture;
    const QString reduced = shell::ScaleImageToTemp(picture, fields::number(form, "anchoBack"),
                                                    fields::number(form, "altoBack"));
    return shell::ProgramFolder + QStringLiteral("Temp/") + reduced;
}

// The show page's script with the editor's reload and log-out settings.
void WriteShowScript(const formkit::Form &form, const QString &site)
{
    pagekit::WriteLines(site + QStringLiteral("js/plexonPosterShow.js"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/poster/plexonPosterShow.js"),
                            {{QStringLiteral("COMMENT_LINES"), PhpCommentLines().join(QLatin1Char('\n'))},
                             {QStringLiteral("RELOAD"), pagekit::BoolText(fields::checked(form, "haiRecargaShow"))},
                             {QStringLiteral("RELOAD_SECONDS"), fields::num(form, "tempoRecargaShow")},
                             {QStringLiteral("LOGOUT_TITLE"), pagekit::Quoted(fields::text(form, "txtLogout"))}})));
}

} // namespace

QStringList BoardPageLines(const formkit::Form &form)
{
    const auto title = [&](const char *name) {
        return shell::HtmlEntities(fields::text(form, name).toHtmlEscaped());
    };
    const auto glyph = [](const QString &id, const QString &classes, const QString &text,
                          const QString &titleText = {}, const QString &extra = {}) {
        return QStringLiteral("<p id=\"") + id + QStringLiteral("\" class=\"") + classes +
               QStringLiteral("\" title=\"") + titleText + QLatin1Char('"') + extra +
               QStringLiteral("><b>") + text + QStringLiteral("</b></p>");
    };
    QStringList lines{QStringLiteral("<?php")};
    lines += PhpCommentLines();
    lines << QStringLiteral("require_once __DIR__ . '/plexonPosterLib.php';")
          << QStringLiteral("$folderGroup = plx_get('folderGroup');")
          << QStringLiteral("if (poster_board($folderGroup) === null) { header('Location: errorFolder.php'); exit; }")
          << QStringLiteral("$poster_user = poster_user();")
          << QStringLiteral("?>") << QStringLiteral("<!DOCTYPE html>") << pagekit::HtmlLangLine()
          << QStringLiteral("<head><meta charset=\"utf-8\"/><title>") +
                 pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed().toHtmlEscaped() + QStringLiteral("</title>")
          << QStringLiteral("<meta name=\"plexon-token\" content=\"<?php echo htmlspecialchars(fslogin_token(), ENT_QUOTES, 'UTF-8'); ?>\">")
          << QStringLiteral("<!--CSS--><link type=\"text/css\" href=\"../plexonFiles/ui-themes/") +
                 theme(form) + QStringLiteral("/ui.all.css\" rel=\"stylesheet\" />")
          << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/plexonPoster.css\" media=\"all\" />")
          << QStringLiteral("<link rel=\"stylesheet\" href=\"../plexonFiles/jspanel/jspanel.min.css\">");
    for (const char *script : {"../plexonFiles/js/jquery.js", "../plexonFiles/js/jquery-ui.min.js",
                               "../plexonFiles/js/jquery.ui.touch-punch.js", "../js/plexonPoster.js",
                               "../js/plexonPosterCtrl.js", "../js/plexonPosterCanvas.js"})
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"") + QString::fromLatin1(script) +
                     QStringLiteral("\"></script>");
    lines << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral("<div id=\"path\"><?php echo htmlspecialchars($folderGroup, ENT_QUOTES, 'UTF-8'); ?></div>")
          << QStringLiteral("<div id=\"errorOpen\" class=\"ui-state-error ui-corner-all\"><p><span class=\"ui-icon ui-icon-alert\"></span></p></div>")
          << QStringLiteral("<div id=\"editProperties\" title=\"") + title("etPropiedades") + QStringLiteral("\">")
          << QStringLiteral("<div id=\"drawBar\" class=\"drawBarClassR\">");
    const QString draw = QStringLiteral("buttonTopSep buttonDraw butfont butfontImaDraw");
    const struct { const char *id, *text, *handler; } tools[] = {
        {"bDrawSave", "g", "crearNuevoCanvas()"}, {"drawPen", "P", "selectPen()"},
        {"drawRectangle", "\u25A2", "selectRectangle()"}, {"drawLine", "|", "selectLine()"},
        {"drawCircle", "\u25EF", "selectCircle()"}, {"drawPoly", "\u25B3", "selectPoly()"},
        {"drawPoint", "\u2190", "selectPoint()"}, {"drawColor", nullptr, nullptr},
        {"setHeight", "1", nullptr}, {"drawFill", "\u25CE", "selectFill()"},
        {"drawDel", "b", "drawDel()"}, {"bDrawCancel", "\U0001F5D9", "cancelaNuevoCanvas()"}};
    for (const auto &tool : tools) {
        if (!tool.text) {
            lines << QStringLiteral("<input type=\"color\" id=\"drawColor\" name=\"drawColor\" value=\"#000000\" class=\"") +
                         draw + QStringLiteral("\">");
            continue;
        }
        lines << glyph(QString::fromLatin1(tool.id), draw, QString::fromUtf8(tool.text), {},
                       tool.handler ? QStringLiteral(" onclick=\"") + QString::fromLatin1(tool.handler) + QLatin1Char('"')
                                    : QString());
    }
    lines << QStringLiteral("</div></div>")
          << QStringLiteral("<input dir=\"rtl\" id=\"amount\" type=\"number\" min=\"1\" max=\"100\" value=\"1\">")
          << QStringLiteral("<input dir=\"rtl\" id=\"numSides\" type=\"number\" min=\"3\" max=\"100\" value=\"3\">")
          << QStringLiteral("<div id=\"buttonTopBar\">");
    const struct { const char *id, *text, *shown, *titleFrom; } buttons[] = {
        {"bNewBackGround", "F", "haiBack", "backEdit"}, {"bNewText", "t", "haiText", "Edit2"},
        {"bNewImage", "G", "haiImaxe", "Edit3"},        {"bNewSound", "K", "haiSon", "Edit4"},
        {"bNewMovie", "M", "haiVideo", "Edit5"},         {"bNewEmbed", "W", "haiEmbed", "Edit6"},
        {"bNewCanvas", "P", "haiPaint", "Edit7"}};
    for (const auto &button : buttons)
        if (fields::checked(form, button.shown))
            lines << glyph(QString::fromLatin1(button.id), QStringLiteral("butfont"),
                           QString::fromLatin1(button.text), title(button.titleFrom));
    lines << QStringLiteral("<div id=\"jobTitle\" class=\"jobname\">TS</div>")
          << QStringLiteral("<div id=\"buserDataText\" class=\"jobuser\"><?php echo htmlspecialchars(trim(dameValor($poster_user, 'NOM') . ' ' . dameValor($poster_user, 'CUR') . ' ' . dameValor($poster_user, 'GRU')), ENT_QUOTES, 'UTF-8'); ?></div>");
    if (fields::checked(form, "haiRefresh"))
        lines << glyph(QStringLiteral("bRefresh"), QStringLiteral("butfont"), QStringLiteral("Z"), {},
                       QStringLiteral(" onclick=\"doRefresh()\""));
    lines << glyph(QStringLiteral("bGoBack"), QStringLiteral("butfont butright"), QStringLiteral("d"),
                   title("Inicio"), QStringLiteral(" onclick=\"GoBack()\""));
    if (fields::checked(form, "haiProp"))
        lines << glyph(QStringLiteral("bProperties"), QStringLiteral("butfont butright"),
                       QStringLiteral("\u26ED"), title("etPropiedades"));
    lines << QStringLiteral("</div>")
          << QStringLiteral("<div id=\"pizarra\" class=\"ui-widget-content ui-corner-all\"><canvas id=\"canvas01\" width=\"0px\" height=\"0px\"></canvas>");
    const QString tool = QStringLiteral("buttonIma butfont butfontIma");
    const QString small = QStringLiteral("buttonIma butfont butfontImaSmall");
    const std::pair<const char *, const char *> corners[] = {
        {"lefttop", "\u2196"}, {"righttop", "\u2197"}, {"leftbottom", "\u2199"}, {"rightbottom", "\u2198"},
        {"xira", "Z"}, {"borrar", "b"}, {"cancela", "d"}, {"edita", "\u26ED"}, {"grava", "g"},
        {"opaMenos", "-"}, {"opaMais", "+"}};
    for (const auto &[id, text] : corners)
        lines << glyph(QString::fromLatin1(id), tool, QString::fromUtf8(text));
    lines << glyph(QStringLiteral("Agrande"), small, QStringLiteral("A"))
          << glyph(QStringLiteral("Apeque"), small + QStringLiteral(" smallfont"), QStringLiteral("A"))
          << glyph(QStringLiteral("bold"), small, QStringLiteral("B"))
          << glyph(QStringLiteral("italic"), small, QStringLiteral("i"))
          << QStringLiteral("<input type=\"color\" id=\"fontColor\" class=\"buttonIma bcolor butfont butfontImaSmall\" value=\"#000000\" name=\"border_color\">")
          << glyph(QStringLiteral("border0"), small, QStringLiteral("\u231C"))
          << glyph(QStringLiteral("border1"), small, QStringLiteral("\u231C"))
          << QStringLiteral("<input type=\"color\" id=\"backColor\" class=\"buttonIma bcolor butfont butfontImaSmall\" value=\"#ffffff\" name=\"border_color\">")
          << glyph(QStringLiteral("backTrans"), small, QStringLiteral("X"));
    const std::pair<const char *, const char *> aligns[] = {
        {"text_l", "M0 1h16M0 6h10M0 11h16"}, {"text_r", "M0 1h16M6 6h10M0 11h16"},
        {"text_c", "M0 1h16M3 6h10M0 11h16"}, {"text_j", "M0 1h16M0 6h16M0 11h16"}};
    for (const auto &[id, strokes] : aligns)
        lines << QStringLiteral("<p id=\"") + QString::fromLatin1(id) + QStringLiteral("\" class=\"") + small +
                     QStringLiteral("\" title=\"\"><svg class=\"al_l\" width=\"15\" height=\"11\" viewBox=\"0 0 16.11 12.019\"><path d=\"") +
                     QString::fromLatin1(strokes) + QStringLiteral("\" stroke=\"currentColor\" stroke-width=\"2\" fill=\"none\"/></svg></p>");
    lines << QStringLiteral("</div>")
          << QStringLiteral("<div id=\"addTextNew\" class=\"newTextDrag\" title=\"\"></div>")
          << QStringLiteral("<div id=\"addEmbedNew\" class=\"newEmbedDrag\" title=\"\"></div>")
          << QStringLiteral("<div id=\"addImageNew\" class=\"newImageDrag\" title=\"\"><span style=\"display:inline-block;height:0;width:1px\"></span></div>")
          << QStringLiteral("<div id=\"addMediaNew\" class=\"newMediaDrag\" title=\"\"><span style=\"display:inline-block;height:0;width:1px\"></span></div>")
          << QStringLiteral("<script type=\"text/javascript\" src=\"../plexonFiles/jspanel/jspanel.min.js\"></script>");
    for (const char *extension : {"contextmenu", "hint", "modal", "tooltip", "dock"})
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"../plexonFiles/jspanel/jspanel.%1.min.js\"></script>")
                     .arg(QString::fromLatin1(extension));
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList ShowPageLines(const formkit::Form &form, int posterType)
{
    const QStringList comments = PhpCommentLines();
    QStringList lines{QStringLiteral("<?php"), comments.value(0), QStringLiteral("//POSTER-Index"),
                      comments.value(1), comments.value(2)};
    // The site's guard first: a site whose boards lie in another folder than its scripts name
    // says so here too, never showing an empty list of boards.
    lines << QStringLiteral("require_once __DIR__ . \"/php/plexonGuard.php\";") + SessionStartStatements()
          << FrameHeadersStatements() << QStringLiteral("error_reporting(E_ALL^E_NOTICE);")
          << QStringLiteral("include_once (\"php/para.php\");include_once (\"php/cfg2.php\");")
          << QStringLiteral("?>") << QStringLiteral("<!DOCTYPE html>") << pagekit::HtmlLangLine()
          << QStringLiteral("<head><meta charset=\"utf-8\"/><title>") +
                 (pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed().toHtmlEscaped()) +
                 QStringLiteral("</title>")
          << QStringLiteral("<!--CSS--><link type=\"text/css\" href=\"plexonFiles/ui-themes/") +
                 theme(form) + QStringLiteral("/ui.all.css\" rel=\"stylesheet\" />")
          << QStringLiteral("<link type=\"text/css\" href=\"css/plexonPoster.css\" "
                            "rel=\"stylesheet\"  media=\"screen\"/>");
    for (const char *script : {"plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                               "js/plexonPosterShow.js"})
        lines << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") +
                     QString::fromLatin1(script) + QStringLiteral("\"></script>");
    lines << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral("<div id=\"cabeceira\">")
          << QStringLiteral("<h1>") + shell::HtmlEntities(fields::text(form, "Tit").trimmed().toHtmlEscaped()) +
                 QStringLiteral("</h1>")
          << QStringLiteral("<p>") + pagekit::StatementHtml(form) + QStringLiteral("</p>")
          << QStringLiteral("</div>");
    if (posterType != 0) {
        lines << QStringLiteral("<div>");
        if (fields::checked(form, "checkBoxOcultaThumb") && fields::checked(form, "haiMiniaturas"))
            lines << QStringLiteral(
                         "<button id=\"bShowSC\" class=\"butfont_p\" title=\"%1\">B</button>")
                         .arg(shell::UiText(QStringLiteral("PoAgochar")).toHtmlEscaped());
        if (fields::checked(form, "haiMiniaturas") && fields::checked(form, "checkBoxEsqueDere")) {
            lines << QStringLiteral("<button id=\"bMoveSC_R\" class=\"butfont_p\" title=\"") +
                         title(form, "editDere") + QStringLiteral("\">C</button>");
            lines << QStringLiteral("<button id=\"bMoveSC_L\" class=\"butfont_p\" title=\"") +
                         title(form, "editEsque") + QStringLiteral("\">A</button>");
        }
        lines << QStringLiteral("<div class=\"clear\"></div>") << QStringLiteral("</div>");
    }
    lines << QStringLiteral("<div id=\"main\">")
          << QStringLiteral("<img id=\"preLoadImg\" class=\"hiddenpic\" />")
          << QStringLiteral("<div id=\"scScroll\">")
          << QStringLiteral("<div id=\"scMenu\" class=\"sc_menu\">")
          << QStringLiteral("<ul class=\"sc_menu\">");
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/poster/show_menu.php")));
    lines << QStringLiteral("</ul></div></div>")
          << QStringLiteral("<div id=\"posterShow\"><div id=\"pizarraShow\">")
          << QStringLiteral("<div id=\"addTextNew\"  title=\"http://\"></div>")
          << QStringLiteral("<div id=\"addEmbedNew\" title=\"http://\"></div>")
          << QStringLiteral("<div id=\"addImageNew\" title=\"http://\"><span style=\"display:"
                            "inline-block;height:0;width:1px;visibility:hidden\"></span></div>")
          << QStringLiteral("<div id=\"addMediaNew\" title=\"\"></div>")
          << QStringLiteral("<div id=\"addImgShow\"></div></div>");
    QString bar = QStringLiteral("<div id=\"botBarShow\"><button id=\"bNewText\" class=\"butfont\" "
                                 "title=\"") +
                  title(form, "editEditar") + QStringLiteral("\">P</button>");
    if (fields::checked(form, "chkPantaComple"))
        bar += QStringLiteral("<button id=\"bFullW\" class=\"butfont\" title=\"") +
               title(form, "editPantaComple") + QStringLiteral("\">H</button>");
    if (fields::checked(form, "haiRecargaShow"))
        bar += QStringLiteral("<button id=\"bRefresh\" class=\"butfont\" title=\"\" "
                              "onclick=\"javascript:doRefresh()\">Z</button>");
    lines << bar << QStringLiteral("<div id=\"buserDataText\" class=\"jobuser\"></div>")
          << QStringLiteral("<div id=\"jobTitle\" class=\"jobname\">TS</div>")
          << QStringLiteral("</div></div></div></body></html>");
    return lines;
}

QStringList RefusalPageLines(const formkit::Form &form)
{
    return {FrameHeadersPhp() + QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"),
            QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
            QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"),
            QStringLiteral("<head>"),
            QStringLiteral("<title>") + (pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed().toHtmlEscaped()) +
                QStringLiteral("</title>"),
            QStringLiteral("<script>function openIndex(){window.open(\"../index.php\",\"_self\")}"
                           "</script><link type=\"text/css\" href=\"../css/plexonPoster.css\" "
                           "rel=\"stylesheet\"  media=\"screen\"/>"),
            QStringLiteral("</head><body><div id=\"erroOpenU\"><p>\u26A0  ") +
                (fields::text(form, "Edit14").toHtmlEscaped()) +
                QStringLiteral("</p><button id=\"goBackUser\" onclick=\"openIndex()\">") +
                (fields::text(form, "Edit15").toHtmlEscaped()) +
                QStringLiteral("</button></div></body></html>")};
}

void GenerateSite(formkit::Form &form, shell::PublishMode mode)
{
    const int posterType = posterTypeOf(form);
    auto *users = form.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    QList<FolderEntry> entries;
    // Its pupils are read before the generation begins, so a folder that is no users site
    // is told as such first.
    if (RefuseUsersFolder(form))
        return;
    if (users && !users->text().trimmed().isEmpty()) {
        // The pupils come from the users site itself, whether or not the audience tab was opened.
        entries = FolderEntries(posterType, UsersSitePupils(form), GroupLines(form));
        if (entries.isEmpty()) {
            formkit::dialogs().error(shell::RemoveAmpersands(shell::UiText(QStringLiteral("EscribaDatos"))));
            if (auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl1")))
                if (auto *audience = form.find<QWidget>(QStringLiteral("XUser")))
                    tabs->setCurrentWidget(audience);
            return;
        }
    }
    const QStringList boards = BoardFolders(entries);
    // The boards a publication over the site no longer lists go with what their users made
    // there, once the teacher agrees.
    QStringList removed;
    const auto dropped = [&](const QString &site) {
        const QString store = site + QStringLiteral("plexonWorkFiles");
        const QString named = PublishedDataFolder(store, QFileInfo(site.chopped(1)).fileName());
        const QString work = store + QLatin1Char('/') +
                             (named.isEmpty() ? QFileInfo(site.chopped(1)).fileName() : named) + QLatin1Char('/');
        for (const QString &board : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!boards.contains(board) && board != QLatin1String("dummy"))
                removed << board;
        return DroppedBoards(work, boards);
    };
    std::optional<PageFolder> page =
        BeginPageGeneration(form, mode, QStringLiteral("poster"), QStringLiteral("plexonWorkFiles"), true, dropped);
    if (!page)
        return;
    const QString site = page->path();
    // The boards' folder carries a random part: a publication made elsewhere and copied over the
    // site writes beside it, never over what its users stored (every address names this folder).
    const QString posterName = page->dataFolderName();
    // Boards carried from the older layout hold what users stored: their folder is no new one.
    if (carryUnnamedBoards(site + QStringLiteral("plexonWorkFiles/"), page->name, posterName))
        page->dataBefore << QStringLiteral("plexonWorkFiles/") + posterName;
    const QString work = site + QStringLiteral("plexonWorkFiles/") + posterName + QLatin1Char('/');
    for (const QString &board : removed)
        shell::RemovePublished(work + board);
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    QDir().mkpath(work);
    writeGuard(site + QStringLiteral("plexonWorkFiles"));
    writeGuard(work);

    const QString picture = boardPicture(form);
    for (const QString &board : boards)
        makeBoard(form, work, posterName, posterType, board, picture);
    if (posterType == 1 && !boards.isEmpty()) {
        // New pupils of a class desktop get a copy of this template board: the teacher's
        // background of the first board, none of its users' objects.
        shell::RemovePublished(work + QStringLiteral("dummy"));
        makeBoard(form, work, posterName, posterType, QStringLiteral("dummy"), {});
        QString name;
        if (!picture.isEmpty()) {
            name = shell::SanitizeFileName(QFileInfo(picture).fileName());
            if (!shell::CopyFileReplacing(picture, work + QStringLiteral("dummy/back/") + name))
                name.clear();
        }
        pagekit::WriteLines(work + QStringLiteral("dummy/objects.xml"),
                            ObjectListLines(BackgroundCss(form, posterType, posterName, boards.first(), name)));
    }
    QFile list(work + QStringLiteral("foldersWork.xml"));
    const QString stored = list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.readAll()) : QString();
    list.close();
    pagekit::WriteLines(work + QStringLiteral("foldersWork.xml"), FolderListLines(entries, posterName, stored));
    shell::ShowProgress(form, 30);

    for (const char *sub : {"php", "js", "css", "img", "plexonFiles/ui-themes", "plexonFiles/js",
                            "plexonFiles/ui"}) {
        QDir().mkpath(site + QString::fromLatin1(sub));
        if (!QString::fromLatin1(sub).startsWith(QLatin1String("plexonFiles"))) {
            // The site's own scripts run here: a placeholder and the deny rule, PHP left on.
            WritePlaceholderPage(site + QString::fromLatin1(sub), QStringLiteral("POSTER"));
            pagekit::WriteLines(site + QString::fromLatin1(sub) + QStringLiteral("/.htaccess"),
                                DenyRules({QStringLiteral("xml"), QStringLiteral("txt"),
                                           QStringLiteral("db")}));
        }
    }
    pagekit::CopyArrowFont(site + QStringLiteral("css/"));
    pagekit::CopyWebFonts(site + QStringLiteral("css/"),
                          {fields::text(form, "TitFont"), pagekit::StatementFont(form)});
    CopyBackgroundPicture(form, site);
    if (!theme(form).isEmpty())
        shell::CopyFolderContents(arquivos + QStringLiteral("ui-themes/") + theme(form),
                                  site + QStringLiteral("plexonFiles/ui-themes"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery.js"));
    LoginHandOff(form, site, LoginLink::PhpFolder);
    shell::ShowProgress(form, 50);

    pagekit::WriteLines(site + QStringLiteral("index.php"), ShowPageLines(form, posterType));
    WriteSiteConstantsFile(site + QStringLiteral("php/para.php"), UsersSiteName(form),
                           QStringLiteral("plexonPoster - para.php"),
                           {QStringLiteral("define(\"prof2\",\"\");")});
    pagekit::WriteLines(site + QStringLiteral("php/cfg.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("//plexonPoster - cfg.php"),
                         QStringLiteral("define (\"xmlDir\", \"\");"), QStringLiteral("?>")});
    pagekit::WriteLines(site + QStringLiteral("php/cfg2.php"),
                        SiteSettingsLines(form, posterName, posterType,
                                          boards.isEmpty() ? QString() : boards.first()));
    pagekit::WriteLines(site + QStringLiteral("php/errorFolder.php"), RefusalPageLines(form));
    pagekit::WriteLines(site + QStringLiteral("php/introDatos.php"), BoardPageLines(form));
    WriteBoardScripts(form, site);
    WriteGuardScript(site + QStringLiteral("php/"));
    WriteLoginEndpoint(site + QStringLiteral("php/"));
    for (const char *script : {"plexonPosterLib.php", "openPoster.php", "giveXMLBack.php",
                               "openEditXML.php", "saveXMLBack.php", "giveXMLShow.php",
                               "plexonPosterXML.php", "plexonPosterBack.php"}) {
        QHash<QString, QString> values{{QStringLiteral("COMMENT_LINES"), PhpCommentLines().join(QLatin1Char('\n'))}};
        // The library every other script includes sets the zone of the dates they write.
        if (std::string_view(script) == "plexonPosterLib.php")
            values.insert(QStringLiteral("TIME_ZONE"), TimeZoneLiteral());
        pagekit::WriteLines(site + QStringLiteral("php/") + QString::fromLatin1(script),
                            pagekit::TextLines(pagekit::FillTemplate(
                                QStringLiteral(":/server/poster/") + QString::fromLatin1(script), values)));
    }
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Imaxes/loading.gif"),
                             site + QStringLiteral("img/loading.gif"));
    // The default board picture, with or without the strip of thumbnails: the show page's menu
    // (hidden without the strip) and the board's properties dialog show it for every board that
    // has no picture of its own.
    {
        const QString own = fields::text(form, "editFileThumb").trimmed();
        const QString source = own.isEmpty()
                                   ? shell::ProgramFolder + QStringLiteral("images/thumb_posterShow.png")
                                   : shell::ProgramFolder + QStringLiteral("Temp/") +
                                         shell::ScaleImageToTemp(own, 5000, 75);
        shell::CopyFileReplacing(source, work + QStringLiteral("thumb_posterShow.png"));
    }
    pagekit::WriteLines(site + QStringLiteral("css/plexonPoster.css"),
                        StylesheetLines(form, posterType, shell::ThemeDefaultColor(theme(form), 1)));
    WriteShowScript(form, site);
    shell::ShowProgress(form, 120);
    shell::ShowProgress(form, 200);
    FinishPageGeneration(form, mode, *page);
}

} // namespace server::poster
