// What the class desktop's own scripts and PHP show its users comes from the publication, in the
// interface language: no script or page of desktop/assets carries a text in words of its own
// (a window title, a button, a hint, a placeholder, an alert, a heading) but those listed below,
// each with why it stays. The check is run on a small wrong source too, so that a check that
// found nothing would fail.

#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The texts in words the desktop's assets keep, by file (below desktop/assets) and text. The
// list can only shrink: a text that is gone must leave it.
struct KeptText
{
    const char *file;
    const char *text;
    const char *why;
};
const KeptText keptTexts[] = {
    {"board/plexonBoard.js", ".piz", "the extension of a board file, the same in every language"},
    {"script/text_files.js", ".text", "the extension of a text file, the same in every language"},
    {"board/plexonBoard.js", "ÃÀÁÄÂÈÉËÊÌÍÏÎÒÓÖÔÙÚÜÛãàáäâèéëêìíïîòóöôùúüûÑñÇç",
     "the letters a folder name loses its accents from, no text"},
    {"board/plexonBoard.js", "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc", "the same letters without them"},
    {"script/shell.js", "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc", "the same letters without them"},
    {"script/library.js", "Panel", "the end of a library window's id"},
    {"script/links.js", "Panel", "the end of a link window's id"},
    // The server's answers to the desktop's own requests: its scripts read them as a failure
    // (a refusal they name in their own words, or nothing) and never show them.
    {"plexonDesktop.php", "Unable to open database", "a server that cannot open the site's database"},
    {"plexonDesktop.php", "Create db failed", "a server that cannot write the site's database"},
    {"notes/plexonNotes.php", "Create db failed", "a server that cannot write the site's database"},
    {"plexonLibraryXML.php", "Create db failed", "a server that cannot write the site's database"},
    {"plexonLibraryXML.php", "Foto non válida", "the answer to a refused thumbnail"},
    {"plexonLibraryXML.php", "Failed to move uploaded file.", "the answer to a refused upload"},
    {"plexonLibraryXML.php", "Invalid file format.", "the answer to a refused upload"},
    {"plexonLibraryXML.php", "Failed to extract file.", "the answer to a refused upload"},
    {"plexonXML.php", "File error", "the answer to a refused save"},
    {"plexonXML.php", "Cannot create file", "the answer to a refused save"},
};

QString cleaned(QString text)
{
    // Markup, entities and escapes are no words: "<p class=\"x\">" and "\u2713" show none.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|<[^>]*$|^[^<]*>|&\\w+;|\\\\u[0-9a-fA-F]{4}|\\\\[nrt]"));
    return text.remove(tags);
}

bool inWords(const QString &text)
{
    static const QRegularExpression words(QStringLiteral("\\p{L}{2,}"));
    return words.match(text).hasMatch();
}

// A literal that reads as a text of its own: a capitalised word or a phrase ("Error", "Pop-up",
// "Este campo debe..."), not a selector, a class or a constant.
bool readsAsText(const QString &text)
{
    static const QRegularExpression phrase(QStringLiteral("^\\p{Lu}\\p{L}+(?:[\\s.,:;!?¿¡-]+\\p{L}*)*$"));
    return phrase.match(text).hasMatch() && text.toUpper() != text;
}

// The texts in words that a script (or, with php, a PHP file) shows of its own, one line at a time.
QStringList shownTexts(const QString &source, bool php)
{
    static const QString literal = QStringLiteral("('(?:[^'\\\\\\n]|\\\\.)*'|\"(?:[^\"\\\\\\n]|\\\\.)*\")");
    static const QRegularExpression attribute(
        QStringLiteral("\\b(?:title|alt|placeholder|aria-label)=\\\\?[\"']([^\"'\\\\<>]*)"));
    static const QRegularExpression property(
        QStringLiteral("\\b(?:title|headerTitle|placeholder|alt|footerToolbar|content)\\s*:\\s*") + literal);
    static const QRegularExpression call(
        QStringLiteral("(?:(?:\\balert|\\bconfirm|\\bprompt|\\bshowalert|\\bhint|\\.text|\\.html|\\.append|"
                       "\\.prepend|\\.after|\\.before|\\.val|createTextNode)\\s*\\(|"
                       "\\.attr\\(\\s*'(?:title|alt|placeholder|aria-label)'\\s*,)\\s*") +
        literal);
    static const QRegularExpression answer(
        QStringLiteral("\\b(?:echo|print|exit|die|plx_text|lib_fail)\\s*\\(?\\s*") + literal);
    static const QRegularExpression anyLiteral(literal);
    static const QRegularExpression between(QStringLiteral(">([^<>]*)<"));
    QStringList found;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1Char('*')) ||
            trimmed.startsWith(QLatin1String("/*")) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        for (const auto &match : attribute.globalMatch(line))
            if (inWords(match.captured(1)))
                found << match.captured(1);
        for (const QRegularExpression *pattern : {&property, &call, &answer}) {
            if (pattern == &answer && !php)
                continue;
            for (const auto &match : pattern->globalMatch(line))
                if (const QString text = cleaned(match.captured(1).mid(1).chopped(1)); inWords(text))
                    found << text;
        }
        for (const auto &match : anyLiteral.globalMatch(line)) {
            const QString text = match.captured(1).mid(1).chopped(1);
            for (const auto &inner : between.globalMatch(match.captured(1)))
                if (inWords(cleaned(inner.captured(1))))
                    found << cleaned(inner.captured(1));
            if (!php && readsAsText(text))
                found << text;
        }
    }
    found.removeDuplicates();
    return found;
}

TEST(DesktopAssetTexts, TheCheckFindsEveryKindOfShownText)
{
    const QString script = QStringLiteral(
        "deskTool({ id: 'p', title: 'Pizarra', width: 3 });\n"
        "var tools = '<p id=\"b\" class=\"hTool2\" title=\"New folder\">m</p><img alt=\"Open folder\">';\n"
        "if (missing) { showalert('Debes de cubrir todos os datos.'); return; }\n"
        "libHeading([plxSet.txtTexto, 'https://', 'Pop-up', '']);\n"
        "$('<th>').text('Alumnado'); $('<p>').html('<b>Gardar</b>');\n"
        "// 'A comment' says nothing to a pupil\n"
        "$('#x').text(plxSet.y).attr('title', plxSet.z); pos.append('<span class=\"d' + i + '\">');\n"
        "$('#h').attr('title', 'Hint words');\n"
        "var a = '<p class=\"basic_but butLe\">b</p>', b = 'center-top 0 100', c = '#folderNameUser';\n");
    EXPECT_EQ(shownTexts(script, false),
              QStringList({"Pizarra", "New folder", "Open folder", "Debes de cubrir todos os datos.", "Pop-up",
                           "Alumnado", "Gardar", "Hint words"}));
    EXPECT_EQ(shownTexts(QStringLiteral("if (!$ok) exit('File error');\n$db->query('SELECT a FROM b');\n"), true),
              QStringList({"File error"}));
}

TEST(DesktopAssetTexts, NoScriptOrPageOfTheDesktopShowsAFixedTextInWords)
{
    const QString assets = testsupport::sourceFolder() + QStringLiteral("desktop/assets/");
    std::map<std::pair<QString, QString>, const char *> kept;
    for (const KeptText &text : keptTexts)
        kept[{QString::fromLatin1(text.file), QString::fromUtf8(text.text)}] = text.why;
    std::set<std::pair<QString, QString>> seen;
    QStringList fixed;
    int files = 0;
    QDirIterator it(assets, {QStringLiteral("*.js"), QStringLiteral("*.php")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        const QString name = file.fileName().mid(assets.size());
        for (const QString &text : shownTexts(QString::fromUtf8(file.readAll()), name.endsWith(QLatin1String(".php")))) {
            seen.emplace(name, text);
            if (!kept.count({name, text}))
                fixed << name + QStringLiteral(": ") + text;
        }
    }
    EXPECT_GT(files, 30);
    EXPECT_TRUE(fixed.isEmpty()) << "give these texts a key the publication fills in:\n"
                                 << fixed.join(QLatin1Char('\n')).toStdString();
    for (const auto &[text, why] : kept)
        EXPECT_TRUE(seen.count(text)) << "take it off the list of kept texts: " << text.first.toStdString()
                                      << ": " << text.second.toStdString();
}

} // namespace
