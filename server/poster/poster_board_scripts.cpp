// The board page's scripts, filled with the editor's texts, sizes and times, and the libraries
// they run on.

#include "formkit/form.h"
#include "pagekit/canvas_shapes.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "poster_site.h"
#include "server/frame/editor_fields.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/product.h"

#include <QDir>

namespace server::poster {

namespace {

// The dialog texts the scripts put into their HTML: each escaped, as a script object.
QString textsObject(const formkit::Form &form)
{
    // Each name serves twice: as the name of the form's field and as the property of the script
    // object. The properties are written without quotes, so a name must be a plain JavaScript
    // identifier, and renaming one means changing the editor's field and the script that reads it.
    static const char *const names[] = {
        "Edit17",       "Tamano",     "autoaxustar",   "Fonte",          "textXiro",
        "posicion",     "sombra",     "transparencia", "borde",          "backCor",
        "transparente", "ligazon",    "SImaV",         "original",       "thumb",
        "Comentario",   "alt",        "backPos",       "multimediaFile", "Codigo",
        "PanelPropI",   "backCancel", "backOk",        "titDeleteObj",   "MBorraT",
        "No",           "Yes",        "PanelProp",     "backWin",        "backIma",
        "Edit22",       "multimedia", "embedCode",     "etPropiedades"};
    QStringList entries;
    for (const char *name : names) {
        // The markup escaping comes first: run after HtmlEntities, it would turn the ampersand of
        // an entity made there into "&amp;". Quoted comes last because it wraps the finished text
        // for the script.
        entries << QString::fromLatin1(name) + QLatin1Char(':') +
                       pagekit::Quoted(shell::HtmlEntities(fields::text(form, name).toHtmlEscaped()));
    }
    // Why the server refused a request, in the interface language, as plain text.
    QStringList refusals;
    // The left word is the property the script looks a refusal up by, the right one the key of its
    // interface text. Unlike the field texts above, these skip toHtmlEscaped, so they belong in
    // text nodes and not in markup.
    for (const auto &[reason, key] :
         {std::pair{"type", "PosterTipoNonPermitido"}, std::pair{"size", "PosterMoiGrande"},
          std::pair{"large", "PosterMoiLongo"}, std::pair{"share", "PosterCotaChea"}, std::pair{"full", "PosterChea"},
          std::pair{"embed", "PosterEmbedNonValido"}, std::pair{"failed", "PosterNonGardado"},
          std::pair{"disk", "ServidorDiscoCheo"}})
        refusals << QString::fromLatin1(reason) + QLatin1Char(':') +
                        pagekit::Quoted(shell::UiText(QString::fromLatin1(key)));
    entries << QStringLiteral("refused:{") + refusals.join(QLatin1Char(',')) + QLatin1Char('}');
    // Who holds an object's lock ("%1", her name), as plain text.
    entries << QStringLiteral("lockHeld:") +
                   pagekit::Quoted(shell::UiText(QStringLiteral("PosterBloqueoOutro")));
    // Whose turn it is ("%1") after the reader let the object go while she waited for it.
    entries << QStringLiteral("lockTurn:") + pagekit::Quoted(shell::UiText(QStringLiteral("PosterVezOutro")));
    // The letters of the bold and italic boxes, and the words of the stylesheet values the
    // dialogs' lists offer (each list keeps the values themselves), escaped.
    for (const auto &[name, key] :
         {std::pair{"bold", "PoLetraNegrilla"}, std::pair{"italic", "PoLetraCursiva"}})
        entries << QString::fromLatin1(name) + QLatin1Char(':') +
                       pagekit::Quoted(shell::UiText(QString::fromLatin1(key)).toHtmlEscaped());
    QStringList words;
    // These values are quoted as properties too, because a name with a hyphen, such as
    // "no-repeat", is not valid without quotes.
    for (const char *value : {"left", "right", "center", "justify", "bottom", "top", "inherit",
                              "repeat", "no-repeat", "repeat-x", "repeat-y"})
        words << pagekit::Quoted(QString::fromLatin1(value)) + QLatin1Char(':') +
                     pagekit::Quoted(shell::ValueWord(QString::fromLatin1(value)).toHtmlEscaped());
    entries << QStringLiteral("words:{") + words.join(QLatin1Char(',')) + QLatin1Char('}');
    return QLatin1Char('{') + entries.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Fills one of the board's script templates from the program's resources. CREDIT is inserted after
// the caller's values, so it replaces a value passed under that name.
QString scriptFile(const char *asset, const QHash<QString, QString> &values = {})
{
    QHash<QString, QString> all = values;
    all.insert(QStringLiteral("CREDIT"), shell::CreditLine);
    return pagekit::FillTemplate(QStringLiteral(":/server/poster/board/") + QString::fromLatin1(asset), all);
}

} // namespace

// Writes the three filled scripts into js/ and copies the libraries under plexonFiles/. site is
// joined to the folder names as it is, so it must end with a slash.
void WriteBoardScripts(const formkit::Form &form, const QString &site)
{
    const QString js = site + QStringLiteral("js/");
    // The order of the arg calls is the order of the placeholders. The editor's starting values
    // give {textW:430,imageW:400,mediaW:400,embedW:400,deleteW:300,deleteH:220,refresh:10}.
    const QString sizes =
        QStringLiteral("{textW:%1,imageW:%2,mediaW:%3,embedW:%4,deleteW:%5,deleteH:%6,refresh:%7}")
            .arg(fields::number(form, "udEDW"))
            .arg(fields::number(form, "udImaW"))
            .arg(fields::number(form, "udMediaW"))
            .arg(fields::number(form, "udEmbW"))
            .arg(fields::number(form, "udBorW"))
            .arg(fields::number(form, "udBorH"))
            .arg(fields::number(form, "upRefresh"));
    // The refresh time travels in SIZES even when haiRefresh is off; ISREFRESH tells the script
    // whether to use it. MAXTMPEDIT comes from UpDown1, the lock field of the editor's tools.
    pagekit::WriteLines(js + QStringLiteral("plexonPoster.js"),
                        pagekit::TextLines(scriptFile(
                            "plexonPoster.js",
                            {{QStringLiteral("TEXTS"), textsObject(form)},
                             {QStringLiteral("SIZES"), sizes},
                             {QStringLiteral("MAXTMPEDIT"), fields::num(form, "UpDown1")},
                             {QStringLiteral("ISREFRESH"), fields::flag(form, "haiRefresh")}})));
    pagekit::WriteLines(js + QStringLiteral("plexonPosterCtrl.js"),
                        pagekit::TextLines(scriptFile("plexonPosterCtrl.js")));
    pagekit::WriteLines(js + QStringLiteral("plexonPosterCanvas.js"),
                        pagekit::TextLines(scriptFile("plexonPosterCanvas.js",
                                                      {{QStringLiteral("SHAPES"), pagekit::CanvasShapesScript()}})));

    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    const QString libraries = site + QStringLiteral("plexonFiles/js/");
    QDir().mkpath(libraries);
    // The copy's name and folder carry no version, so a change of library version touches the
    // source path and not the published one.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                             libraries + QStringLiteral("jquery-ui.min.js"));
    // Touch Punch patches jQuery UI's mouse handling, so a page has to load it after
    // jquery-ui.min.js. The published name drops ".min".
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                             libraries + QStringLiteral("jquery.ui.touch-punch.js"));
    const QString panels = site + QStringLiteral("plexonFiles/jspanel/");
    QDir().mkpath(panels);
    // Files lying directly in the folder are copied; subfolders are not followed.
    for (const QString &file : QDir(arquivos + QStringLiteral("jspanel")).entryList(QDir::Files))
        shell::CopyFileReplacing(arquivos + QStringLiteral("jspanel/") + file, panels + file);
}

} // namespace server::poster
