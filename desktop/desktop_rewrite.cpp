/*
 * Rewrites the lines of a copied page by rules, reads such a page's files and deletes a users site
 * carried inside it. The setters just record in a LineRule what RewriteLines later applies, and
 * each returns the rule itself so that calls chain. RewriteLines and FindLine share one test,
 * matches(), so both find the same lines.
 */
#include "desktop_rewrite.h"

#include "formkit/guard.h"
#include "pagekit/page_text.h"
#include "shell/folders.h"
#include "shell/language.h"

#include <QFile>
#include <QFileInfo>

namespace desktop {

bool LineMatch::matches(const QString &line) const
{
    // Qt finds an empty text in every line, so without this test a rule left without text would
    // hit them all.
    if (text.isEmpty())
        return false;
    return kind == Prefix ? line.startsWith(text) : line.contains(text);
}

LineRule &LineRule::blank()
{
    action = Blank;
    return *this;
}
LineRule &LineRule::replace(const QString &text)
{
    action = Replace;
    replacement = text;
    return *this;
}
LineRule &LineRule::insertBefore(const QStringList &lines)
{
    before = lines;
    return *this;
}
LineRule &LineRule::insertAfter(const QStringList &lines)
{
    after = lines;
    return *this;
}
LineRule &LineRule::stop()
{
    copy = Stop;
    return *this;
}
LineRule &LineRule::resume()
{
    copy = Resume;
    return *this;
}
LineRule &LineRule::onlyFirst()
{
    once = true;
    return *this;
}

Rewritten RewriteLines(const QStringList &lines, const QList<LineRule> &rules, int firstLine,
                       Hidden hidden)
{
    Rewritten out;
    out.hits = QList<int>(rules.size(), 0);
    bool copying = true;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (i < firstLine) {
            out.lines << line;
            continue;
        }
        QStringList after;
        const LineRule *decides = nullptr;
        for (int r = 0; r < rules.size(); ++r) {
            const LineRule &rule = rules.at(r);
            // A once rule that has already hit is passed over entirely, its additions and its stop
            // or resume included.
            if ((rule.once && out.hits.at(r) > 0) || !rule.match.matches(line))
                continue;
            ++out.hits[r];
            out.lines << rule.before;
            after << rule.after;
            if (rule.copy == LineRule::Stop)
                copying = false;
            else if (rule.copy == LineRule::Resume)
                copying = true;
            if (!decides && rule.action != LineRule::Keep)
                decides = &rule;
        }
        // Read after all rules have run, so a stop hides its own line and a resume shows its own.
        // With several of them on one line, the last rule decides.
        if (!copying) {
            if (hidden == Hidden::Blank)
                out.lines << QString();
        } else if (!decides) {
            out.lines << line;
        } else {
            out.lines << (decides->action == LineRule::Replace ? decides->replacement : QString());
        }
        out.lines << after;
    }
    return out;
}

int FindLine(const QStringList &lines, const LineMatch &match, int firstLine)
{
    // A negative start counts as 0; one past the end finds nothing and gives -1.
    for (int i = qMax(0, firstLine); i < lines.size(); ++i)
        if (match.matches(lines.at(i)))
            return i;
    return -1;
}

QStringList PageFileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + path);
    return pagekit::TextLines(QString::fromUtf8(file.readAll()));
}

void DeleteUsersSiteCopy(const QString &page, const QString &users)
{
    // An empty name or "." would make the folder the page itself, and ".." its parent, so the
    // deletion below could take far more than the copy.
    if (users.isEmpty() || users.contains(QLatin1Char('/')) || users == QLatin1String(".") ||
        users == QLatin1String(".."))
        return;
    const QString folder = page + users + QLatin1Char('/');
    if (QFileInfo(folder + users + QStringLiteral("_lib.php")).isFile() &&
        QFileInfo(folder + users + QStringLiteral("_slogin.php")).isFile())
        shell::DeleteFolderTree(folder);
}

} // namespace desktop
