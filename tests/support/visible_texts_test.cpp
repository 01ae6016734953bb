// What a published page or site shows its users in words comes from the language files, in the
// interface language of the publication: no asset a publication copies (an activity's, a
// multimedia page's, the page kit's, a server site's, the class desktop's, a package's or a web
// space's script, server page or markup) carries a text in words of its own but those listed
// below, each with why it stays.

#include "support/test_support.h"
#include "support/visible_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using testsupport::SourceKind;

// The texts in words the assets keep, by file and text, with why no key gives them. The list
// only shrinks: a new text goes into the language files, and a text that is gone leaves it.
struct KeptText
{
    const char *file;
    const char *text;
    const char *why;
};
const KeptText keptTexts[] = {
    // The calculator's display shows its modes as a calculator's keys do; each one's title
    // says it in words of the interface language.
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "AUTO",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "SCI",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "FIX",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "MEM",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "RAD",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "DEG",
     "a mode shown as on a calculator"},
    {"activities/calculation/calculadora/assets/calculadora_page.htm", "GRAD",
     "a mode shown as on a calculator"},
    {"activities/calculation/puznum/assets/plexonpuzNum.js", "Sol",
     "the kind of a cell, never shown"},
    {"activities/calculation/puznum/assets/plexonpuzNum.js", "Op",
     "the kind of a cell, never shown"},
    {"activities/calculation/puznum/assets/plexonpuzNum.js", "Num",
     "the kind of a cell, never shown"},
    // The accessibility bar's font choice shows each font by its own name, in itself, and "Aa"
    // as its sample: names, no words of a language.
    {"pagekit/assets/acc_family.html", "Aa", "the sample of a font"},
    {"pagekit/assets/acc_family.html", "Lato", "the name of a font"},
    {"pagekit/assets/acc_family.html", "Merriweather", "the name of a font"},
    {"pagekit/assets/acc_family.html", "Montserrat", "the name of a font"},
    {"pagekit/assets/acc_family.html", "OpenSans", "the name of a font"},
    {"pagekit/assets/acc_family.html", "Roboto", "the name of a font"},
    {"pagekit/assets/acc_family.html", "OpenDyslexic", "the name of a font"},
    {"pagekit/assets/acc_family.html", "Atkinson Hyperlegible", "the name of a font"},
    {"pagekit/assets/acc_family.js", "Atkinson", "the name of a font"},
    // The book's titles of its closed covers, which the plugin shows only in the tabs and
    // selectors the page leaves off.
    {"pages/libro/assets/plexonBooklet.js", "Beginning",
     "a cover's title in tabs the page leaves off"},
    {"pages/libro/assets/plexonBooklet.js", "Beginning of Book",
     "a cover's title in tabs the page leaves off"},
    {"pages/libro/assets/plexonBooklet.js", "End", "a cover's title in tabs the page leaves off"},
    {"pages/libro/assets/plexonBooklet.js", "End of Book",
     "a cover's title in tabs the page leaves off"},
    {"pages/pizarra/assets/objects_funcs.js", "VIDvid", "the start of an element's id"},
    {"pages/pizarra/assets/objects_funcs.js", "AUDson", "the start of an element's id"},
    {"desktop/assets/board/plexonBoard.js", ".piz",
     "the extension of a board file, the same in every language"},
    {"desktop/assets/script/text_files.js", ".text",
     "the extension of a text file, the same in every language"},
    {"desktop/assets/board/plexonBoard.js", "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc",
     "the letters a folder name keeps once its accents go"},
    {"desktop/assets/script/shell.js", "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc",
     "the letters a folder name keeps once its accents go"},
    {"server/xarquivos/assets/plexonFileManager.js",
     "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc",
     "the letters a file name keeps once its accents go"},
    // The themes and controls of the desktop's windows and hints, and the events a note answers.
    {"desktop/assets/board/plexonBoard.js", "danger filledlight", "the theme of a hint"},
    {"desktop/assets/notes/plexonnotes.js", "danger filledlight", "the theme of a hint"},
    {"desktop/assets/script/shell.js", "danger filledlight", "the theme of a hint"},
    {"desktop/assets/script/shell.js", "success filled", "the theme of a hint"},
    {"desktop/assets/script/notes.js", "closeonly xs", "the controls of a window's header"},
    {"desktop/assets/notes/plexonnotes.js", "touchstart click", "the events a note answers"},
    // The server's answers to the desktop's own requests: its scripts read them as a failure
    // (a refusal they name in their own words, or nothing) and never show them.
    {"desktop/assets/plexonDesktop.php", "Unable to open database",
     "a server that cannot open the site's database"},
    {"desktop/assets/plexonDesktop.php", "Create db failed",
     "a server that cannot write the site's database"},
    {"desktop/assets/notes/plexonNotes.php", "Create db failed",
     "a server that cannot write the site's database"},
    {"desktop/assets/plexonLibraryXML.php", "Create db failed",
     "a server that cannot write the site's database"},
    {"desktop/assets/plexonLibraryXML.php", "Foto non válida", "the answer to a refused thumbnail"},
    {"desktop/assets/plexonLibraryXML.php", "Failed to move uploaded file.",
     "the answer to a refused upload"},
    {"desktop/assets/plexonLibraryXML.php", "Invalid file format.",
     "the answer to a refused upload"},
    {"desktop/assets/plexonLibraryXML.php", "Failed to extract file.",
     "the answer to a refused upload"},
    {"desktop/assets/plexonXML.php", "File error", "the answer to a refused save"},
    {"desktop/assets/plexonXML.php", "Cannot create file", "the answer to a refused save"},
    // The lines of the users site's own log, which only the program's log reader shows.
    {"server/usuarios/assets/login_lib.php", "Inicio de sesión fállido para",
     "a line of the site's log"},
    {"server/usuarios/assets/login_lib.php", "nombres que no están en la lista",
     "a line of the site's log"},
    {"server/frame/assets/site_store.php", "change is written over it",
     "a line of the web server's error log"},
    {"server/frame/assets/login_checks.php", "one that locks every login it counts for",
     "a line of the web server's error log"},
    {"server/frame/assets/plexonGuard.php", "Forbidden",
     "the answer to a request from another site"},
    // The answer to a picture that is not a JPEG, which neither page reads: each checks the
    // file's kind before it sends it, in words of the interface language.
    {"server/comentarios/assets/plexonAjax.php", "Foto non válida", "an answer no page reads"},
    {"server/messenger/assets/plexonMessenger.php", "Foto non válida", "an answer no page reads"},
    {"server/chat/assets/index.php", "long", "an answer the page says in its own words"},
    {"server/chat/assets/index.php", "share", "an answer the page says in its own words"},
    {"server/xarquivos/assets/plexonFileManagerFunctions.php", "Error creando archivo",
     "a log that cannot be written, an answer the page says in its own words"},
    {"server/xarquivos/assets/plexonFileManagerFunctions.php", "Error escribiendo en el archivo",
     "a log that cannot be written, an answer the page says in its own words"},
    {"server/timeline/assets/introDatos.php", "selected", "an attribute of the chosen option"},
    {"server/timeline/assets/introDatos.php", "checked", "an attribute of the ticked box"},
    // The poster's kinds of element, tools and buttons, by name.
    {"server/poster/assets/board/plexonPoster.js", "Pen", "the tool a board starts with"},
    {"server/poster/assets/board/plexonPoster.js", "Text", "the kind of an element"},
    {"server/poster/assets/board/plexonPoster.js", "Agrande", "the name of a button"},
    {"server/poster/assets/board/plexonPoster.js", "Apeque", "the name of a button"},
    {"server/poster/assets/plexonPosterShow.js", "Text", "the kind of an element"},
    {"server/poster/assets/plexonPosterShow.js", "Image", "the kind of an element"},
    {"server/poster/assets/plexonPosterShow.js", "Audio", "the kind of an element"},
    {"server/poster/assets/plexonPosterShow.js", "Video", "the kind of an element"},
    {"server/poster/assets/plexonPosterShow.js", "Embed", "the kind of an element"},
    // The file tree's clipboard: what the hidden field holds.
    {"server/xarquivos/assets/jqueryFileTree.js", "copy", "the state of a hidden field"},
    {"server/xarquivos/assets/jqueryFileTree.js", "cut", "the state of a hidden field"},
    {"server/xarquivos/assets/jqueryFileTree.js", "none", "the state of a hidden field"},
};

// Every asset folder of the roots is walked, none left out; the kinds of asset that hold no
// text a user reads are, by extension, with why.
const std::map<QString, const char *> unscanned{
    {QStringLiteral("css"), "style sheets: sizes, colours and fonts"},
    {QStringLiteral("xml"), "the package manifest a learning platform reads"},
    {QStringLiteral("txt"), "the licence of the users site's library, in the words it was given"},
};

QString textOf(const QString &relative)
{
    QFile file(testsupport::sourceFolder() + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
    return QString::fromUtf8(file.readAll());
}

TEST(PublishedAssetTexts, NoAssetShowsWordsThatNoKeyGave)
{
    std::map<std::pair<QString, QString>, const char *> kept;
    for (const KeptText &text : keptTexts)
        kept[{QString::fromUtf8(text.file), QString::fromUtf8(text.text)}] = text.why;
    std::set<std::pair<QString, QString>> seen;
    QStringList fixed, strange;
    std::set<QString> folders, unscannedSeen;
    for (const QString &asset : testsupport::PublishedAssetFiles()) {
        const QString extension = asset.section(QLatin1Char('.'), -1);
        if (unscanned.count(extension)) {
            unscannedSeen.insert(extension);
            continue;
        }
        if (extension != QLatin1String("js") && extension != QLatin1String("php") &&
            extension != QLatin1String("htm") && extension != QLatin1String("html")) {
            strange << asset;
            continue;
        }
        folders.insert(asset.section(QStringLiteral("/assets/"), 0, 0));
        for (const testsupport::VisibleText &text :
             testsupport::VisibleTexts(textOf(asset), testsupport::SourceKindOf(asset))) {
            seen.emplace(asset, text.text);
            if (!kept.count({asset, text.text}))
                fixed << QStringLiteral("%1:%2: %3").arg(asset).arg(text.line).arg(text.text);
        }
    }
    EXPECT_TRUE(fixed.isEmpty()) << "give these texts a key the publication fills in:\n"
                                 << fixed.join(QLatin1Char('\n')).toStdString();
    for (const auto &[text, why] : kept)
        EXPECT_TRUE(seen.count(text))
            << "take it off the list of kept texts: " << text.first.toStdString() << ": "
            << text.second.toStdString();
    for (const auto &[extension, why] : unscanned)
        EXPECT_TRUE(unscannedSeen.count(extension))
            << "no asset is of this kind, take it off the list: " << extension.toStdString();
    EXPECT_TRUE(strange.isEmpty()) << "scan these kinds of asset, or say why they show no text:\n"
                                   << strange.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(folders.size(), 70u);
}

TEST(PublishedAssetTexts, EveryFileAResourceCopiesIsScanned)
{
    // A publication copies what the resource files name: each must lie in an asset folder the
    // check above walks, so that a new one is scanned without naming it there.
    static const QRegularExpression entry(QStringLiteral(R"(<file(?:\s[^>]*)?>([^<]+)</file>)"));
    const QString root = testsupport::sourceFolder();
    const QStringList assets = testsupport::PublishedAssetFiles();
    QStringList outside;
    int named = 0;
    for (const QString &top : testsupport::PublishedAssetRoots()) {
        QDirIterator it(root + top, {QStringLiteral("*.qrc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString qrc = it.next();
            const QString folder = QFileInfo(qrc).path().mid(root.size()) + QLatin1Char('/');
            for (const auto &match : entry.globalMatch(textOf(qrc.mid(root.size())))) {
                ++named;
                const QString file = QDir::cleanPath(folder + match.captured(1).trimmed());
                if (!assets.contains(file))
                    outside << qrc.mid(root.size()) + QStringLiteral(": ") + file;
            }
        }
    }
    EXPECT_GT(named, 400);
    EXPECT_TRUE(outside.isEmpty()) << "files a resource names outside the asset folders:\n"
                                   << outside.join(QLatin1Char('\n')).toStdString();
}

TEST(PublishedAssetTexts, TheScannerFindsEveryKindOfVisibleText)
{
    // Lines as the faults were written, each with the texts it shows; and lines of code, or of
    // texts from a key or a setting, that show none.
    const struct
    {
        const char *source;
        SourceKind kind;
        QStringList texts;
    } cases[] = {
        {"var b = $('<img>', { alt: 'Play', src: s });", SourceKind::Script, {"Play"}},
        {"$('<img>').attr({ 'id': 'p', 'alt': 'Play' });", SourceKind::Script, {"Play"}},
        {"el.attr(\"title\", \"Close it\");", SourceKind::Script, {"Close it"}},
        {"marker = $(\"<svg role=\\\"img\\\" aria-label=\\\"point \" + n);",
         SourceKind::Script,
         {"point"}},
        {"}).fail(function() { alert('Error guardando datos: ' + error); });",
         SourceKind::Script,
         {"Error guardando datos:"}},
        {"$('#bar').append('<button id=\"start\">Start \xf0\x9f\x94\xb4</button>');",
         SourceKind::Script,
         {"Start \xf0\x9f\x94\xb4"}},
        {"$('#x').text('Next one');", SourceKind::Script, {"Next one"}},
        // A field's value is shown as well as its title.
        {"<input type=\"text\" id=\"m\" value=\"MEM\" title=\"Memory\" readonly>",
         SourceKind::Markup,
         {"MEM", "Memory"}},
        {"<canvas id=\"c\" aria-label=\"Image to paint\"></canvas>",
         SourceKind::Markup,
         {"Image to paint"}},
        {"<input type=\"button\" value=\"Check\">", SourceKind::Markup, {"Check"}},
        {"<p>Well done</p>", SourceKind::Markup, {"Well done"}},
        {"openDialog('<p>Root=</p><input type=\"number\" id=\"i_0\">', f);",
         SourceKind::Script,
         {"Root="}},
        {"alert(\"Error guardando datos: \" + e);", SourceKind::Script, {"Error guardando datos:"}},
        {"$('<p></p>').text('Grupo');", SourceKind::Script, {"Grupo"}},
        {"x.attr('placeholder', 'dd/mm/aaaa');", SourceKind::Script, {"dd/mm/aaaa"}},
        {"var s = '<a href=\"#\">Download</a>';", SourceKind::Script, {"Download"}},
        {"say(ok ? texts.done : \"Error\");", SourceKind::Script, {"Error"}},
        {"escribir(chat_system($u . \" ha salido de la sala.\"));",
         SourceKind::Script,
         {"ha salido de la sala."}},
        {"box.append(recButton('c', 'E', 'butfont butLe red', 'Cancelar'));",
         SourceKind::Script,
         {"Cancelar"}},
        {"deskTool({ id: 'p', title: 'Pizarra', width: 3 });", SourceKind::Script, {"Pizarra"}},
        {"var tools = '<p id=\"b\" class=\"hTool2\" title=\"New folder\">m</p><img alt=\"Open "
         "folder\">';",
         SourceKind::Script,
         {"New folder", "Open folder"}},
        {"if (missing) { showalert('Debes de cubrir todos os datos.'); return; }",
         SourceKind::Script,
         {"Debes de cubrir todos os datos."}},
        {"libHeading([plxSet.txtTexto, 'https://', 'Pop-up', '']);",
         SourceKind::Script,
         {"Pop-up"}},
        {"$('<th>').text('Alumnado'); $('<p>').html('<b>Gardar</b>');",
         SourceKind::Script,
         {"Alumnado", "Gardar"}},
        {"$('#h').attr('title', 'Hint words');", SourceKind::Script, {"Hint words"}},
        {"if (!$ok) exit('File error');", SourceKind::Php, {"File error"}},
        // A message a script shows by a fixed word, even beside a comparison.
        {"if (a > 0 && b < 2) { showMessage('Ok now'); }", SourceKind::Script, {"Ok now"}},
        {"<div title=\"Hide\"></div>\n<b>Nombre: </b>", SourceKind::Markup, {"Hide", "Nombre:"}},
        {"echo \"Solo una vez\";", SourceKind::Php, {"Solo una vez"}},
        {"<img longdesc=\"An open folder\" src=\"a.png\">", SourceKind::Markup, {"An open folder"}},
        // A block comment ends; what follows it on the line is looked at.
        {"/* a note\n   in words */ alert('Gone');", SourceKind::Script, {"Gone"}},
        {"box.html(`<span>${n}</span> <b>Words here</b>`);", SourceKind::Script, {"Words here"}},
        // Template literals: their texts beside the values filled in, across lines, and inside
        // the ${...} of another.
        {"$('#left').text(`${left} cards left`);", SourceKind::Script, {"cards left"}},
        {"alert(`Could not save ${name}`);", SourceKind::Script, {"Could not save"}},
        {"var m = `${n} of ${all}\n  are done now`;", SourceKind::Script, {"are done now"}},
        {"var m = `\n    Well done, ${who}!\n`;", SourceKind::Script, {"Well done,"}},
        {"say(`${n > 1 ? `${n} cards are left` : 'One is left'}`);",
         SourceKind::Script,
         {"cards are left", "One is left"}},
        // Words beside a value a template fills in at publication.
        {"var m = '{{CARDS}} cards left';", SourceKind::Script, {"cards left"}},
        {"<p>{{CARDS}} cards left</p>", SourceKind::Markup, {"cards left"}},
        {"<script>\nvar m = `${n} cards left`;\n</script>", SourceKind::Markup, {"cards left"}},
        {"<?php echo \"{{CARDS}} cards left\"; ?>", SourceKind::Php, {"cards left"}},
        // A regular expression's quotes and a comment's do not hide the literal after them.
        {"var t = s.replace(/'/g, ''); alert('Saved now');", SourceKind::Script, {"Saved now"}},
        {"var t = s.split(/[\"`]/); // it's `odd`\nalert('Saved now');",
         SourceKind::Script,
         {"Saved now"}},
    };
    for (const auto &c : cases) {
        QStringList found = testsupport::VisibleTextsOf(QString::fromUtf8(c.source), c.kind);
        QStringList expected = c.texts;
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected) << c.source;
    }
    const struct
    {
        const char *source;
        SourceKind kind;
    } clean[] = {
        {"var b = $('<img>', { alt: '{{text:AltReproducir}}', src: s });", SourceKind::Script},
        {"alert('{{text:ErroGardarDatos}}: ' + error);", SourceKind::Script},
        {"$('#x').text(titles.next).attr('title', altText[k]);", SourceKind::Script},
        {"<input type=\"text\" value=\"{{text:CalcMemoria}}\" title=\"{{text:CalcMemoria}}\" "
         "readonly>",
         SourceKind::Markup},
        {"$('#s').append('<span id=\"m\">00</span> : <span>00</span>');", SourceKind::Script},
        {"if (a > 0 && b < 2) { showMessage(texts.ok); }", SourceKind::Script},
        {"$('#x').text('\\uD83D\\uDEC8');", SourceKind::Script},
        {"viewerDocument(\"image\", features, title, \"body{margin:0;}\");", SourceKind::Script},
        {"s.textContent=\"#box{position:fixed;top:0;}\";", SourceKind::Script},
        // A live region's role names no call: what follows it is an attribute.
        {"<p id=\"partilla\" role=\"alert\" style=\"display:none;\"></p>", SourceKind::Markup},
        {"$('#c').html('<div id=\"cellHome\"></div>&nbsp;<br>');", SourceKind::Script},
        {"// A comment in words, never shown.", SourceKind::Script},
        {"$('#a').on('touchstart click', go);", SourceKind::Script},
        {"if (answer.status === 'Error') return;", SourceKind::Script},
        {"plx_json(['status' => 'Error']);", SourceKind::Php},
        {"if (!$done) throw new RuntimeException('What a user stored cannot be moved');", SourceKind::Php},
        {"$x = $_SESSION[\"Username\"];", SourceKind::Php},
        {"title=\"{{SEND_TITLE}}\"", SourceKind::Markup},
        {"// 'A comment' says nothing to a pupil", SourceKind::Script},
        {"$('#x').text(plxSet.y).attr('title', plxSet.z); pos.append('<span class=\"d' + i + "
         "'\">');",
         SourceKind::Script},
        {"var a = '<p class=\"basic_but butLe\">b</p>', b = 'center-top 0 100', c = "
         "'#folderNameUser';",
         SourceKind::Script},
        {"$db->query('SELECT a FROM b');", SourceKind::Php},
        {"$q = $db->prepare('SELECT name FROM users WHERE type <> ? AND type <> ?');",
         SourceKind::Php},
        {"data.append('action', 'saveAvatar');", SourceKind::Script},
        {"showMessage('Time');", SourceKind::Script},
        {"return step < 0 ? index > 0 : index < order.length - 1;", SourceKind::Script},
        {"$('#t').css({\"font-family\":\"Verdana, Geneva, sans-serif\"});", SourceKind::Script},
        {"if ([\"Shift\", \"Control\"].indexOf(e.key) < 0) go();", SourceKind::Script},
        {"'<img alt=\"' + boardHtml(plxBoard.openFolder) + '\">'", SourceKind::Script},
        {"<img src=\"<?php echo $u; ?>/img/thumbs/<?php echo $t; ?>\" alt=\"\">", SourceKind::Php},
        {"<input type=\"url\" placeholder=\"http://\"><input type=\"color\" value=\"#ffffff\">",
         SourceKind::Markup},
        {"el.css('width', `${w}px`).attr('href', `${base}/php/x.php?u=${user}`);", SourceKind::Script},
        {"var r = /\"[a-z]+ [a-z]+\"/, q = a / b / c;", SourceKind::Script},
        {"/* `Not shown`, 'not shown' */ var x = y;", SourceKind::Script},
        {"$('#x').text(`${plxSet.done}`);", SourceKind::Script},
    };
    for (const auto &c : clean)
        EXPECT_EQ(testsupport::VisibleTextsOf(QString::fromUtf8(c.source), c.kind), QStringList())
            << c.source;
}

} // namespace
