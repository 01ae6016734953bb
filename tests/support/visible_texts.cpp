#include "support/visible_texts.h"

#include "support/test_support.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace testsupport {

namespace {

using Pattern = QRegularExpression;

// A text in words: two letters in a row once the texts filled in at publication, markup,
// escapes and entities are left out.
QString wordsOf(QString text)
{
    static const Pattern noWords(QStringLiteral(
        R"(\{\{[^}]*\}\}|<[^>]*>|<[^>]*$|^[^<]*>|\\u[0-9A-Fa-f]{4}|\\[nrt]|&[A-Za-z]+;|&#\d+;)"));
    return text.remove(noWords);
}

bool inWords(const QString &text)
{
    static const Pattern letters(QStringLiteral(R"(\p{L}{2})"));
    return letters.match(wordsOf(text)).hasMatch();
}

// A place on a box ("top left") names no text.
bool isPosition(const QString &text)
{
    static const Pattern position(
        QStringLiteral(R"(^(top|bottom|left|right|center)( (top|bottom|left|right|center))*$)"));
    return position.match(text).hasMatch();
}

// A piece of a style sheet, of JSON or of an expression a literal was cut from, a list of
// fonts, a colour, the start of an address.
bool isCode(const QString &text)
{
    static const Pattern code(QStringLiteral(
        R"((?<!\{)\{[\w-]+\s*:|^[{,\[]\s*"|^\+|\+$|^['"]\s*[+.]|[+.]\s*['"]$|\b(?:sans-serif|serif|monospace)$|^#[0-9A-Fa-f]{3,8}$|^\w+://$)"));
    return code.match(text).hasMatch();
}

// A query to the database or a piece of one, a script's directive, a size.
bool isQuery(const QString &text)
{
    static const Pattern query(QStringLiteral(
        R"(^[\s?,()]*(?:SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|BEGIN|REPLACE|AND|OR|NOT|WHERE|FROM|ORDER|LIMIT|VALUES)\b|^use strict$|^(?:px|em|pt)\b)"));
    return query.match(text).hasMatch();
}

// A literal the code before it reads as a name, never shows: events, classes, selectors, a
// comparison, a key of a map, a log line, a query to the database.
bool readAsName(const QString &before, const QString &text)
{
    static const Pattern technical(QStringLiteral(
        R"(\.(?:on|off|one|trigger|addClass|removeClass|toggleClass|hasClass|find|closest|is|children|parent|parents|siblings|filter|not)\(|\.attr\(\s*["']id["']\s*,.*$|console\.|error_log\(|\brel["']?\s*[:=,]\s*|(?:my|at|of)\s*:|class(?:Name)?\s*=?$|===?\s*$|!==?\s*$|case\s*$|\[\s*$|->(?:query|exec|prepare|querySingle)\(\s*$|(?:\$|jQuery|querySelector(?:All)?)\(\s*$|\bfont(?:-family|Family)?["']?\s*[:=][^;]*$)"));
    return technical.match(before).hasMatch() || isQuery(text);
}

// The line without its comments; inBlock carries a block comment over to the next lines.
QString withoutComments(QString line, bool &inBlock)
{
    static const Pattern commentLine(QStringLiteral(R"(^\s*(//|/?\*|#))"));
    static const Pattern tail(QStringLiteral(R"((?<![:"'\\])//\s.*$)"));
    if (inBlock) {
        const qsizetype end = line.indexOf(QStringLiteral("*/"));
        if (end < 0)
            return {};
        line = line.mid(end + 2);
        inBlock = false;
    }
    if (line.trimmed().startsWith(QStringLiteral("/*")) && !line.contains(QStringLiteral("*/"))) {
        inBlock = true;
        return {};
    }
    if (commentLine.match(line).hasMatch())
        return {};
    return line.remove(tail);
}

struct Rule
{
    Pattern pattern;
    int group;
    // What the match is: the text itself, or a quoted literal whose quotes go.
    bool quoted = false;
    // A literal holding markup or a filled-in text is markup, looked into by the rules below.
    bool plainOnly = false;
};

const QString literal = QStringLiteral(R"re(('(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*"))re");

// What shows a text wherever it is written: in a script, in a server page or in markup.
const std::vector<Rule> &shownAnywhere()
{
    static const std::vector<Rule> rules{
        // alt, title, aria-label or placeholder as an attribute or a key of an object.
        {Pattern(QStringLiteral(
             R"re((?:\b(?:alt|title|aria-label|placeholder)\s*[:=]|['"](?:alt|title|aria-label|placeholder)['"]\s*:|\.attr\(\s*['"](?:alt|title|aria-label|placeholder)['"]\s*,)\s*\\?(['"])((?:(?!\\?\1).)*)\\?\1)re")),
         2},
        {Pattern(QStringLiteral(
             R"re(\b(alt|title|placeholder|longdesc|aria-label)=\\?["'](?![^"']*://)([^"'{<\\+]*[A-Za-z]{2,}[^"'\\+]*)\\?["'])re")),
         2},
        {Pattern(QStringLiteral(
             R"re((?:\b(?:title|alt|placeholder|aria-label|value)\s*=\s*\\?|\.attr\(\s*["'](?:title|alt|placeholder|aria-label|value)["']\s*,\s*)(["'])([^"'{}<]*)\1)re")),
         2},
        {Pattern(
             QStringLiteral(R"re(\b(?:title|alt|placeholder|aria-label)=\\?["']([^"'\\<>]*))re")),
         1},
        // The caption of a button.
        {Pattern(QStringLiteral(
             R"re(type=\\?["'](?:button|submit|reset)\\?["'][^>]*\bvalue=\\?(["'])((?:(?!\\?\1).)*)\\?\1)re")),
         2},
        // A text set as an element's content or written next to one.
        {Pattern(QStringLiteral(
             R"re(\.(?:text|html|val|append|prepend|after|before)\(\s*(['"])((?:(?!\1).)*)\1\s*\))re")),
         2, false, true},
        {Pattern(QStringLiteral(
             R"re(\b(?:innerHTML|innerText|textContent|title|alt|placeholder)\s*\+?=\s*(['"])((?:(?!\1).)*)\1)re")),
         2, false, true},
        {Pattern(QStringLiteral(
             R"re((?:\b(?:alert|confirm|prompt|plxSay)\s*\(|\.text|\.html|\.val|\.textContent\s*=|\.innerHTML\s*=|\.title\s*=|\.placeholder\s*=)\s*\(?\s*(?:[^;"']*\?[^;"':]*:\s*)?(["'])((?:\\.|(?!\1).)*)\1)re")),
         2},
        {Pattern(
             QStringLiteral(
                 R"re(\b(?:title|headerTitle|placeholder|alt|footerToolbar|content)\s*:\s*)re") +
             literal),
         1, true},
        {Pattern(
             QStringLiteral(
                 R"re((?:(?:\balert|\bconfirm|\bprompt|\bshowalert|\bhint|\.text|\.html|\.append|\.prepend|\.after|\.before|\.val|createTextNode)\s*\(|\.attr\(\s*'(?:title|alt|placeholder|aria-label)'\s*,)\s*)re") +
             literal + QStringLiteral(R"((?!\s*,))")),
         1, true},
        // An alert or a question.
        {Pattern(QStringLiteral(R"re(\b(?:alert|confirm|prompt)\(\s*(['"])((?:(?!\1).)*)\1)re")),
         2},
        // Words between tags, outside any code.
        {Pattern(QStringLiteral(
             R"re(<[A-Za-z!/?][^<>]*>([^<>{}()=;$&?+"']*\p{L}{2,}[^<>{}()=;$&?+"']*)<(?!\?))re")),
         1},
    };
    return rules;
}

// What a server page answers.
const Pattern &answer()
{
    static const Pattern pattern(
        QStringLiteral(R"re(\b(?:echo|print|exit|die|plx_text|lib_fail)\s*\(?\s*)re") + literal);
    return pattern;
}

} // namespace

SourceKind SourceKindOf(const QString &path)
{
    if (path.endsWith(QLatin1String(".js")))
        return SourceKind::Script;
    if (path.endsWith(QLatin1String(".php")))
        return SourceKind::Php;
    return SourceKind::Markup;
}

QList<VisibleText> VisibleTexts(const QString &source, SourceKind kind)
{
    static const Pattern anyLiteral(literal);
    static const Pattern between(QStringLiteral(R"re((?<!\?)>([^<>{}]*)<(?!\?))re"));
    static const Pattern prose(
        QStringLiteral(R"(^\s*\p{L}{2,}[\p{L},]*(\s+\p{L}[\p{L},]*)+\s*[.!?:]?\s*$)"));
    static const Pattern capitalised(QStringLiteral(R"(^\p{Lu}\p{Ll}{2,}$)"));
    static const Pattern phrase(QStringLiteral(R"(^\p{Lu}\p{L}+(?:[\s.,:;!?¿¡-]+\p{L}*)*$)"));
    static const Pattern camelCase(QStringLiteral(R"(\p{Ll}\p{Lu})"));
    const bool php = kind == SourceKind::Php;
    QList<VisibleText> found;
    bool inBlock = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = withoutComments(lines[n], inBlock);
        if (line.trimmed().isEmpty())
            continue;
        const auto keep = [&](QString text) {
            static const Pattern tags(QStringLiteral("<[^>]*>"));
            const QString t = text.remove(tags).trimmed();
            const VisibleText visible{int(n + 1), t};
            if (inWords(t) && !isPosition(t) && !isCode(t) && !found.contains(visible))
                found << visible;
        };
        for (const Rule &rule : shownAnywhere())
            for (const auto &match : rule.pattern.globalMatch(line)) {
                QString text = match.captured(rule.group);
                if (rule.quoted)
                    text = text.mid(1).chopped(1);
                if (rule.plainOnly &&
                    (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('{'))))
                    continue;
                keep(rule.quoted ? wordsOf(text) : text);
            }
        if (php)
            for (const auto &match : answer().globalMatch(line))
                keep(wordsOf(match.captured(1).mid(1).chopped(1)));
        if (kind == SourceKind::Markup)
            for (const auto &match : between.globalMatch(line))
                keep(match.captured(1));
        for (const auto &match : anyLiteral.globalMatch(line)) {
            const QString quoted = match.captured(1);
            const QString text = quoted.mid(1).chopped(1);
            // Markup a script builds in a string.
            if (kind != SourceKind::Markup && !isQuery(text))
                for (const auto &inner : between.globalMatch(quoted))
                    keep(wordsOf(inner.captured(1)));
            // A sentence or a capitalised word no code reads as a name.
            const QString before = line.left(match.capturedStart()).trimmed();
            // Names a script looks up in a list of its own, or splits into one.
            const QString after = line.mid(match.capturedEnd());
            static const Pattern listed(QStringLiteral(R"(^[^;]*\]\s*\.indexOf\(|^\s*\.split\()"));
            if (readAsName(before, text) || camelCase.match(text).hasMatch() ||
                listed.match(after).hasMatch())
                continue;
            if (prose.match(text).hasMatch())
                keep(text);
            // A capitalised word passed to a call or joined to a name is a name.
            else if (!php && !text.startsWith(QStringLiteral("Username")) &&
                     !before.endsWith(QStringLiteral("=>")) && !before.endsWith(QLatin1Char('(')) &&
                     !before.endsWith(QLatin1Char('+')) &&
                     !after.trimmed().startsWith(QLatin1Char('+')) &&
                     (capitalised.match(text).hasMatch() ||
                      (phrase.match(text).hasMatch() && text.toUpper() != text)))
                keep(text);
        }
    }
    return found;
}

QStringList VisibleTextsOf(const QString &source, SourceKind kind)
{
    QStringList texts;
    for (const VisibleText &visible : VisibleTexts(source, kind))
        if (!texts.contains(visible.text))
            texts << visible.text;
    return texts;
}

const QStringList &PublishedAssetRoots()
{
    static const QStringList roots{
        QStringLiteral("activities"), QStringLiteral("pages"),   QStringLiteral("pagekit"),
        QStringLiteral("server"),     QStringLiteral("desktop"), QStringLiteral("packages"),
        QStringLiteral("webspace"),
    };
    return roots;
}

QStringList PublishedAssetFiles()
{
    const QString root = sourceFolder();
    QStringList files;
    for (const QString &top : PublishedAssetRoots()) {
        QDirIterator it(root + top, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = it.next().mid(root.size());
            if (relative.contains(QStringLiteral("/assets/")))
                files << relative;
        }
    }
    files.sort();
    return files;
}

} // namespace testsupport
