#pragma once

// Adapting a published page copied into the desktop: chosen lines of chosen
// files are found by a fixed start or a text they contain and rewritten, the
// others stay as the page's own generator wrote them. One walk over the lines
// serves every adapted file, so the matching rules are written once.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace desktop {

struct LineMatch
{
    enum Kind { Prefix, Contains };
    Kind kind = Contains;
    QString text;
    // Prefix: the line's first characters are exactly text; Contains: text is anywhere in it.
    bool matches(const QString &line) const;
};

inline LineMatch Prefix(const QString &text)
{
    return {LineMatch::Prefix, text};
}
inline LineMatch Contains(const QString &text)
{
    return {LineMatch::Contains, text};
}

// What is done at a matching line; the setters chain, as in
// LineRule(Contains(QStringLiteral("</body>"))).insertBefore(scripts).
struct LineRule
{
    explicit LineRule(LineMatch match)
        : match(std::move(match))
    {}
    // The line is copied as an empty line, or as another text.
    LineRule &blank();
    LineRule &replace(const QString &text);
    // Lines added before and after it, whether it is copied or not.
    LineRule &insertBefore(const QStringList &lines);
    LineRule &insertAfter(const QStringList &lines);
    // Copying is switched off from this line on (the line included), or back on (the line
    // included).
    LineRule &stop();
    LineRule &resume();
    // Only the first matching line counts.
    LineRule &onlyFirst();

    enum Action { Keep, Blank, Replace };
    enum Copy { Unchanged, Stop, Resume };
    LineMatch match;
    Action action = Keep;
    QString replacement;
    QStringList before;
    QStringList after;
    Copy copy = Unchanged;
    bool once = false;
};

// What becomes of a line while copying is off: dropped, or kept as an empty
// line so that the file's line count does not change.
enum class Hidden { Drop, Blank };

struct Rewritten
{
    QStringList lines;
    QList<int> hits; // matching lines per rule
};

// Walks lines in order; those before firstLine are kept and never examined.
// Several rules may match one line: their additions come in rule order, and
// the first rule that blanks or replaces decides the line's text.
Rewritten RewriteLines(const QStringList &lines, const QList<LineRule> &rules, int firstLine = 0,
                       Hidden hidden = Hidden::Drop);

// The index of the first line from firstLine on that matches, or -1.
int FindLine(const QStringList &lines, const LineMatch &match, int firstLine = 0);

// The lines of a file of a published page; formkit::Error naming the file when
// it cannot be read.
QStringList PageFileLines(const QString &path);

// Deletes the copy of a users site that a copied page carries, page + users
// (page ends in "/"), told from the page's own folders ("js", "php" may be a
// users site's name too) by the users site's login files.
void DeleteUsersSiteCopy(const QString &page, const QString &users);

} // namespace desktop
