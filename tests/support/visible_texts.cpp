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
// comparison, a key of a map, a log line, an exception's message (a site catches what it throws
// and answers in its own words), a query to the database.
bool readAsName(const QString &before, const QString &text)
{
    static const Pattern technical(QStringLiteral(
        R"(\.(?:on|off|one|trigger|addClass|removeClass|toggleClass|hasClass|find|closest|is|children|parent|parents|siblings|filter|not)\(|\.attr\(\s*["']id["']\s*,.*$|console\.|error_log\(|\bnew\s+\\?\w*Exception\(\s*$|\brel["']?\s*[:=,]\s*|(?:my|at|of)\s*:|class(?:Name)?\s*=?$|===?\s*$|!==?\s*$|case\s*$|\[\s*$|->(?:query|exec|prepare|querySingle)\(\s*$|(?:\$|jQuery|querySelector(?:All)?)\(\s*$|\bfont(?:-family|Family)?["']?\s*[:=][^;]*$)"));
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

// Whether a slash after the code before it starts a regular expression rather than a division:
// after an operator, an opening bracket, a comma or a keyword that leads an expression.
bool slashStartsRegex(const QString &out)
{
    qsizetype i = out.size() - 1;
    while (i >= 0 && out[i].isSpace())
        --i;
    if (i < 0)
        return true;
    const QChar last = out[i];
    if (last == QLatin1Char(')') || last == QLatin1Char(']') || last == QLatin1Char('}') ||
        last == QLatin1Char('"') || last == QLatin1Char('\''))
        return false;
    if (last.isLetterOrNumber() || last == QLatin1Char('_') || last == QLatin1Char('$')) {
        qsizetype start = i;
        while (start > 0 && (out[start - 1].isLetterOrNumber() || out[start - 1] == QLatin1Char('_') ||
                             out[start - 1] == QLatin1Char('$')))
            --start;
        static const QStringList leading{
            QStringLiteral("return"), QStringLiteral("typeof"), QStringLiteral("case"),
            QStringLiteral("do"),     QStringLiteral("else"),   QStringLiteral("in"),
            QStringLiteral("of"),     QStringLiteral("new"),    QStringLiteral("delete"),
            QStringLiteral("void"),   QStringLiteral("throw"),  QStringLiteral("instanceof"),
            QStringLiteral("yield"),  QStringLiteral("await")};
        return leading.contains(out.mid(start, i - start + 1));
    }
    return true;
}

// A stretch of a template literal's text as a double-quoted string literal, one per line of it so
// that the lines keep their numbers.
QString templateTextAsLiterals(const QString &text)
{
    QStringList literals;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString escaped;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) {
                // A template's escapes stay escapes, but for the quote it no longer needs.
                if (line[i + 1] != QLatin1Char('`'))
                    escaped += line[i];
                escaped += line[++i];
            } else if (line[i] == QLatin1Char('"')) {
                escaped += QStringLiteral("\\\"");
            } else {
                escaped += line[i];
            }
        }
        literals << QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return literals.join(QStringLiteral(" +\n"));
}

// The script from at, up to the closing brace of the ${...} it is inside (closeBrace) or to its
// end, as ScriptAsLiterals gives it; at ends past what was read.
QString scriptAsLiterals(const QString &source, qsizetype &at, bool closeBrace)
{
    QString out;
    int depth = 0;
    const qsizetype size = source.size();
    while (at < size) {
        const QChar c = source[at];
        const QChar next = at + 1 < size ? source[at + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (at < size && source[at] != QLatin1Char('\n'))
                ++at;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), at + 2);
            const qsizetype stop = end < 0 ? size : end + 2;
            // The comment's lines stay, empty.
            out += QString(source.mid(at, stop - at).count(QLatin1Char('\n')), QLatin1Char('\n'));
            out += QLatin1Char(' ');
            at = stop;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype start = at++;
            while (at < size && source[at] != c && source[at] != QLatin1Char('\n'))
                at += source[at] == QLatin1Char('\\') ? 2 : 1;
            at = std::min(at + 1, size);
            out += source.mid(start, at - start);
        } else if (c == QLatin1Char('`')) {
            // Its texts as string literals, its ${...} as the expressions they are, joined by +.
            ++at;
            QStringList parts;
            QString text;
            while (at < size && source[at] != QLatin1Char('`')) {
                if (source[at] == QLatin1Char('\\') && at + 1 < size) {
                    text += source.mid(at, 2);
                    at += 2;
                } else if (source[at] == QLatin1Char('$') && at + 1 < size &&
                           source[at + 1] == QLatin1Char('{')) {
                    if (!text.isEmpty())
                        parts << templateTextAsLiterals(text);
                    text.clear();
                    at += 2;
                    parts << QLatin1Char('(') + scriptAsLiterals(source, at, true) +
                                 QLatin1Char(')');
                } else {
                    text += source[at++];
                }
            }
            ++at;
            if (!text.isEmpty() || parts.isEmpty())
                parts << templateTextAsLiterals(text);
            out += parts.join(QStringLiteral(" + "));
        } else if (c == QLatin1Char('/') && slashStartsRegex(out)) {
            // A regular expression holds no text: its quotes and slashes would mislead.
            ++at;
            bool inClass = false;
            while (at < size && source[at] != QLatin1Char('\n') &&
                   (inClass || source[at] != QLatin1Char('/'))) {
                if (source[at] == QLatin1Char('\\'))
                    ++at;
                else if (source[at] == QLatin1Char('['))
                    inClass = true;
                else if (source[at] == QLatin1Char(']'))
                    inClass = false;
                ++at;
            }
            ++at;
            while (at < size && source[at].isLetter())
                ++at;
            out += QStringLiteral("/re/");
        } else if (closeBrace && c == QLatin1Char('}') && depth == 0) {
            ++at;
            return out;
        } else {
            if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}'))
                --depth;
            out += c;
            ++at;
        }
    }
    return out;
}

} // namespace

QString ScriptAsLiterals(const QString &source)
{
    qsizetype at = 0;
    return scriptAsLiterals(source, at, false);
}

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
    static const Pattern filledIn(QStringLiteral(R"(\{\{[^{}\n]*\}\})"));
    const bool php = kind == SourceKind::Php;
    const bool script = kind == SourceKind::Script;
    QList<VisibleText> found;
    bool inBlock = false;
    // A value filled in at publication is no word, but the words beside it are.
    QString read = QString(source).remove(filledIn);
    if (script) {
        read = ScriptAsLiterals(read);
    } else {
        // The scripts a page or a server page holds are read as scripts.
        static const Pattern inline_(QStringLiteral(R"((<script\b[^>]*>)(.*?)(</script\s*>))"),
                                     Pattern::DotMatchesEverythingOption |
                                         Pattern::CaseInsensitiveOption);
        QString scripted;
        qsizetype from = 0;
        for (const auto &match : inline_.globalMatch(read)) {
            scripted += read.mid(from, match.capturedStart(2) - from) +
                        ScriptAsLiterals(match.captured(2));
            from = match.capturedEnd(2);
        }
        read = scripted + read.mid(from);
    }
    const QStringList lines = read.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // A script's comments are gone already, and a "//" left is inside a literal.
        const QString line = script ? lines[n] : withoutComments(lines[n], inBlock);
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
