// Four rules over the program's sources: every picker copies into the working folder through
// shell::CopyToFolderUnder (a picked file never replaces another of its name), no field keeps a
// picked file's path as it was chosen, every picture is scaled, converted or written through the
// shell's fitting routines (which turn palette, grey and 16-bit pictures into true colour first),
// and every copy of a picture kept in the working folder to come back to is named by
// shell::WorkingPictureCopy after what the picture holds. Each check is run on a small wrong
// source too, so a check that found nothing would fail.

#include "shell/file_dialogs.h"
#include "support/cpp_tokens.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const char *const programFolders[] = {"formkit",    "shell",   "project", "pagekit",
                                      "activities", "pages",   "server",  "packages",
                                      "webspace",   "desktop", "app"};

struct Source
{
    QString path; // relative to the source tree
    QString text;
};

std::vector<Source> programSources()
{
    std::vector<Source> sources;
    for (const char *folder : programFolders) {
        QDirIterator it(testsupport::sourceFolder() + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                sources.push_back({file.fileName().mid(testsupport::sourceFolder().size()),
                                   QString::fromUtf8(file.readAll())});
        }
    }
    return sources;
}

// The source cut at each line that closes a definition at the file's top level ("}" in the
// first column, as the formatter leaves it): a function with its lambdas is one piece.
QStringList topLevelPieces(const QString &text)
{
    static const QRegularExpression end(QStringLiteral("\n\\}[^\n]*"));
    QStringList pieces;
    qsizetype from = 0;
    for (const auto &match : end.globalMatch(text)) {
        pieces << text.mid(from, match.capturedEnd() - from);
        from = match.capturedEnd();
    }
    pieces << text.mid(from);
    return pieces;
}

QString withoutComments(const QString &text)
{
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    return QString(text).remove(comment);
}

// Where the bracket at text[open] closes, string and character literals skipped; the text's
// last index when it does not.
qsizetype closing(const QString &text, qsizetype open)
{
    const QChar opener = text[open];
    const QChar closer = opener == QLatin1Char('(')   ? QLatin1Char(')')
                         : opener == QLatin1Char('[') ? QLatin1Char(']')
                                                      : QLatin1Char('}');
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++k; k < text.size() && text[k] != c; ++k)
                if (text[k] == QLatin1Char('\\'))
                    ++k;
        } else if (c == opener) {
            ++depth;
        } else if (c == closer && --depth == 0) {
            return k;
        }
    }
    return text.size() - 1;
}

// The arguments of a call, split at the commas outside brackets.
QStringList arguments(const QString &list)
{
    QStringList parts(1);
    int depth = 0;
    for (const QChar c : list) {
        if (QStringLiteral("([{<").contains(c))
            ++depth;
        else if (QStringLiteral(")]}>").contains(c))
            --depth;
        if (c == QLatin1Char(',') && depth == 0)
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// A call of a function or a constructor (no member call): its name and where its parentheses are.
struct Call
{
    QString name;
    qsizetype start, open, close;
};

std::vector<Call> freeCalls(const QString &text)
{
    static const QRegularExpression call(
        QStringLiteral(R"((?<![\w.>])(?:\w+::)*(\w+)\s*(?:<[^<>;(){}]*>)?\s*\()"));
    static const QStringList keywords = {
        QStringLiteral("if"),           QStringLiteral("for"),         QStringLiteral("while"),
        QStringLiteral("switch"),       QStringLiteral("return"),      QStringLiteral("sizeof"),
        QStringLiteral("catch"),        QStringLiteral("static_cast"), QStringLiteral("const_cast"),
        QStringLiteral("qobject_cast"), QStringLiteral("decltype")};
    std::vector<Call> calls;
    for (const auto &match : call.globalMatch(text))
        if (!keywords.contains(match.captured(1)))
            calls.push_back({match.captured(1), match.capturedStart(), match.capturedEnd() - 1,
                             closing(text, match.capturedEnd() - 1)});
    return calls;
}

// The text with every lambda's body taken out: a lambda is read where it stands, as part of
// the function around it, not as a value handed on.
QString withoutLambdas(QString text)
{
    static const QRegularExpression lambda(QStringLiteral(
        R"(\[[^\[\]]*\]\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{)"));
    for (auto match = lambda.match(text); match.hasMatch(); match = lambda.match(text))
        text.replace(match.capturedStart(),
                     closing(text, match.capturedEnd() - 1) + 1 - match.capturedStart(),
                     QStringLiteral("lambda"));
    return text;
}

// What of an expression is its value as it stands: calls of functions (a copy, a file's name
// part, a picture read) give another value and are taken out, except the dialog's own.
QString valueParts(const QString &expression)
{
    const QString text = withoutLambdas(expression);
    QString kept;
    qsizetype from = 0;
    for (const Call &call : freeCalls(text)) {
        if (call.start < from || call.name == QLatin1String("MainFileDialog"))
            continue;
        kept += text.mid(from, call.start - from);
        from = call.close + 1;
    }
    return kept + text.mid(from);
}

// A function of the program: its parameters' names and its body.
struct Definition
{
    QString path;
    QStringList parameters;
    QString body;
};

QStringList parameterNames(const QString &list)
{
    static const QRegularExpression name(QStringLiteral(R"((\w+)\s*(?:\[\s*\])?\s*$)"));
    QStringList names;
    if (list.trimmed().isEmpty())
        return names;
    for (const QString &parameter : arguments(list))
        names << name.match(parameter.section(QLatin1Char('='), 0, 0)).captured(1);
    return names;
}

std::multimap<QString, Definition> definitionsIn(const std::vector<Source> &sources)
{
    static const QRegularExpression head(QStringLiteral(
        R"((?m)^[\w:<>,*& ]*?\b(?:\w+::)*(\w+)\s*\(([^;{}]*?)\)\s*(?:const\s*)?(?:override\s*)?\{)"));
    std::multimap<QString, Definition> definitions;
    for (const Source &source : sources)
        for (const QString &piece : topLevelPieces(withoutComments(source.text)))
            for (const auto &match : head.globalMatch(piece)) {
                const qsizetype open = match.capturedEnd() - 1;
                definitions.insert({match.captured(1),
                                    {source.path, parameterNames(match.captured(2)),
                                     piece.mid(open, closing(piece, open) + 1 - open)}});
            }
    return definitions;
}

// Follows the files chosen in a dialog that picks media through the function body: the
// variables they are put in, the program's functions and the lambdas they are handed to, and
// reports where one reaches a field (a setter, a signal, a member) as it was chosen.
class PickedPaths
{
public:
    PickedPaths(const std::vector<Source> &sources)
        : m_definitions(definitionsIn(sources))
    {
        for (const QString &name : shell::MainFileDialogNames())
            if (shell::MainFileDialog(name).mode == formkit::FileDialog::Mode::Save ||
                shell::ProjectDialogNames().contains(name) ||
                shell::PageDialogNames().contains(name))
                m_notPicking << name;
    }

    // Whether body reads a picked file; what it stores as chosen goes to found.
    bool check(const QString &path, const QString &body, const QStringList &tainted = {},
               int depth = 0)
    {
        Reading reading{path, body, {}, {}};
        for (const QString &name : tainted)
            reading.tainted.push_back({name, 0, body.size()});
        static const QRegularExpression mainDialog(QStringLiteral(
            R"(FileDialog\s*&\s*(\w+)\s*=\s*(?:\w+::)*MainFileDialog\(((?:[^()]|\([^()]*\))*)\))"));
        static const QRegularExpression localDialog(QStringLiteral(R"(FileDialog\s+(\w+)\s*;)"));
        for (const auto &match : mainDialog.globalMatch(body))
            if (picks(match.captured(2)))
                reading.dialogs << match.captured(1);
        for (const auto &match : localDialog.globalMatch(body))
            if (!body.contains(QRegularExpression(
                    QStringLiteral(R"(\b%1\.mode\s*=\s*[\w:]*Mode::Save)").arg(match.captured(1)))))
                reading.dialogs << match.captured(1);
        bool picking = !reading.dialogs.isEmpty();
        for (const auto &match : chosenRead().globalMatch(body))
            picking |= picks(match.captured(1));
        if (!picking && tainted.isEmpty())
            return false;
        spread(reading);
        report(reading);
        if (depth < 3)
            follow(reading, depth);
        return picking;
    }

    std::set<QString> found;

private:
    struct Tainted
    {
        QString name;
        qsizetype from, to; // where the name holds a picked path
    };
    struct Reading
    {
        QString path;
        const QString &body;
        QStringList dialogs;
        std::vector<Tainted> tainted;
    };

    bool picks(const QString &dialogArguments) const
    {
        static const QRegularExpression literal(QStringLiteral(R"re("([^"]*)")re"));
        const auto match = literal.match(dialogArguments);
        return !match.hasMatch() || !m_notPicking.contains(match.captured(1));
    }

    // A read of the files a main window's dialog was answered with (not a name put in).
    static const QRegularExpression &chosenRead()
    {
        static const QRegularExpression read(QStringLiteral(
            R"(MainFileDialog\(((?:[^()]|\([^()]*\))*)\)\s*\.\s*(?:fileName|files)\b(?!\s*(?:=[^=]|\.clear\b)))"));
        return read;
    }

    // Whether the value of expression, at position of the body, is a picked path as chosen.
    bool carries(const Reading &reading, const QString &expression, qsizetype position) const
    {
        const QString value = valueParts(expression);
        for (const auto &match : chosenRead().globalMatch(value))
            if (picks(match.captured(1)))
                return true;
        for (const QString &dialog : reading.dialogs)
            if (value.contains(QRegularExpression(
                    QStringLiteral(
                        R"((?<![\w.>])%1\s*\.\s*(?:fileName|files)\b(?!\s*(?:=[^=]|\.clear\b)))")
                        .arg(dialog))))
                return true;
        for (const Tainted &name : reading.tainted)
            if (position >= name.from && position <= name.to &&
                value.contains(
                    QRegularExpression(QStringLiteral(R"((?<![\w.>])%1\b)").arg(name.name))))
                return true;
        return false;
    }

    // Where the block that holds position ends.
    static qsizetype blockEnd(const QString &body, qsizetype position)
    {
        int depth = 0;
        for (qsizetype k = position - 1; k >= 0; --k) {
            if (body[k] == QLatin1Char('}'))
                ++depth;
            else if (body[k] == QLatin1Char('{') && depth-- == 0)
                return closing(body, k);
        }
        return body.size();
    }

    static bool addTaint(Reading &reading, const QString &name, qsizetype from, qsizetype to)
    {
        for (const Tainted &known : reading.tainted)
            if (known.name == name && known.from == from)
                return false;
        reading.tainted.push_back({name, from, to});
        return true;
    }

    // The variables a picked path is put in: declared (until the end of their block), assigned
    // or appended to (until the end of the body), or walked by a range for.
    void spread(Reading &reading) const
    {
        static const QRegularExpression put(QStringLiteral(
            R"((?<![\w.>])(\w+)\s*(?:=(?!=)|<<|\+=|\.\s*(?:append|prepend|push_back|insert)\s*\()\s*([^;]*);)"));
        static const QRegularExpression declared(QStringLiteral(R"([\w>&*]$)"));
        static const QRegularExpression statementWord(QStringLiteral(R"(\b(?:return|else)$)"));
        static const QRegularExpression rangeFor(QStringLiteral(R"(\bfor\s*\()"));
        static const QRegularExpression range(QStringLiteral(R"(^[^;]*?(\w+)\s*(?<!:):(?!:)(.*)$)"),
                                              QRegularExpression::DotMatchesEverythingOption);
        const QString &body = reading.body;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto &match : put.globalMatch(body)) {
                if (!carries(reading, match.captured(2), match.capturedStart()))
                    continue;
                const QString before = body.left(match.capturedStart()).trimmed();
                const bool declaration =
                    before.contains(declared) && !before.contains(statementWord);
                grew |= addTaint(reading, match.captured(1), match.capturedStart(),
                                 declaration ? blockEnd(body, match.capturedStart()) : body.size());
            }
            for (const auto &match : rangeFor.globalMatch(body)) {
                const qsizetype open = match.capturedEnd() - 1;
                const auto walk = range.match(body.mid(open + 1, closing(body, open) - open - 1));
                if (walk.hasMatch() && carries(reading, walk.captured(2), match.capturedStart()))
                    grew |= addTaint(reading, walk.captured(1), match.capturedStart(),
                                     blockEnd(body, match.capturedStart()));
            }
        }
    }

    void report(const Reading &reading)
    {
        static const QRegularExpression setter(
            QStringLiteral(R"((?:\b[sS]et\w*|\bQ_EMIT\s+\w+|\bemit\s+\w+)\s*\()"));
        static const QRegularExpression member(
            QStringLiteral(R"((?<![\w.>])(?:m_\w+|\w+(?:\.|->)\w+)\s*=(?!=)\s*([^;]*);)"));
        const QString &body = reading.body;
        for (const auto &match : setter.globalMatch(body)) {
            const qsizetype open = match.capturedEnd() - 1;
            const qsizetype close = closing(body, open);
            if (carries(reading, body.mid(open + 1, close - open - 1), match.capturedStart()))
                found.insert(reading.path + QStringLiteral(": ") +
                             body.mid(match.capturedStart(), close + 1 - match.capturedStart())
                                 .simplified());
        }
        for (const auto &match : member.globalMatch(body))
            if (carries(reading, match.captured(1), match.capturedStart()))
                found.insert(reading.path + QStringLiteral(": ") +
                             match.captured(0).chopped(1).simplified());
    }

    // Each function of the program, or lambda of the body, handed a picked path is read with
    // its parameter holding it: the function of the same file first.
    void follow(const Reading &reading, int depth)
    {
        static const QRegularExpression lambda(
            QStringLiteral(R"(\b(\w+)\s*=\s*\[[^\[\]]*\]\s*\(([^()]*)\)\s*(?:mutable\s*)?\{)"));
        const QString &body = reading.body;
        std::multimap<QString, Definition> local;
        for (const auto &match : lambda.globalMatch(body)) {
            const qsizetype open = match.capturedEnd() - 1;
            local.insert({match.captured(1),
                          {reading.path, parameterNames(match.captured(2)),
                           body.mid(open, closing(body, open) + 1 - open)}});
        }
        for (const Call &call : freeCalls(body)) {
            const QStringList given =
                arguments(body.mid(call.open + 1, call.close - call.open - 1));
            std::vector<int> hot;
            for (int k = 0; k < given.size(); ++k)
                if (carries(reading, given[k], call.start))
                    hot.push_back(k);
            if (hot.empty())
                continue;
            std::vector<const Definition *> candidates;
            for (const auto *table : {&local, &m_definitions}) {
                const auto [first, last] = table->equal_range(call.name);
                for (auto it = first; it != last; ++it)
                    if (it->second.path == reading.path)
                        candidates.push_back(&it->second);
                if (candidates.empty())
                    for (auto it = first; it != last; ++it)
                        candidates.push_back(&it->second);
                if (!candidates.empty())
                    break;
            }
            for (const Definition *definition : candidates) {
                QStringList names;
                for (int k : hot)
                    if (k < definition->parameters.size() && !definition->parameters[k].isEmpty())
                        names << definition->parameters[k];
                const QString key = definition->path + call.name + names.join(QLatin1Char(',')) +
                                    definition->body.left(60);
                if (names.isEmpty() || !m_followed.insert(key).second)
                    continue;
                check(definition->path, definition->body, names, depth + 1);
            }
        }
    }

    std::multimap<QString, Definition> m_definitions;
    QStringList m_notPicking;
    std::set<QString> m_followed;
};

// The places of sources where a picked file's path is kept as it was chosen: "file: the store".
// pickers receives how many functions pick a file.
QStringList pickedPathsKept(const std::vector<Source> &sources, int *pickers = nullptr)
{
    PickedPaths paths(sources);
    int picking = 0;
    for (const Source &source : sources)
        for (const QString &piece : topLevelPieces(withoutComments(source.text)))
            picking += paths.check(source.path, piece) ? 1 : 0;
    if (pickers)
        *pickers = picking;
    return QStringList(paths.found.begin(), paths.found.end());
}

TEST(MediaRoutes, NoFieldKeepsAPickedFileWhereItLies)
{
    // Every form a picked path takes to a field, and the forms that are no such field.
    const Source wrong{QStringLiteral("pages/x/x_editor.cpp"), QStringLiteral(R"(
void TX::pickBackground()
{
    // edit->setText(shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName) in a comment
    if (shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        edit->setText(shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName);
}

void TX::pickInto(const QString &dialogName, QLineEdit *field)
{
    const QString chosen = shell::MainFileDialog(dialogName).fileName;
    field->setText(chosen);
    field->setToolTip(shell::FileNamePart(chosen));
    m_picture = chosen;
    const auto put = [this](const QString &file) { m_thumbnail->setText(file); };
    put(chosen);
}

void TX::pickRows()
{
    QStringList files;
    if (shell::RunMainFileDialog(QStringLiteral("AbreJPGpngMulti"))) {
        const formkit::FileDialog &dialog = shell::MainFileDialog(QStringLiteral("AbreJPGpngMulti"));
        files = dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files;
    }
    place(files);
}

void TX::place(const QStringList &files)
{
    int row = 1;
    for (const QString &file : files)
        m_grid->setCell(0, row++, file);
}

void TX::pickOwn()
{
    formkit::FileDialog dialog;
    dialog.mode = formkit::FileDialog::Mode::Open;
    dialog.fileName = m_last;
    if (formkit::dialogs().runFileDialog(dialog))
        Q_EMIT picked(dialog.fileName);
}

void TX::pickWell()
{
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    const QString copy = shell::CopyToPickedMedia(chosen);
    edit->setText(copy);
    edit->setToolTip(shell::FileNamePart(chosen));
    m_grid->setCell(0, 1, shell::CopyToFolderUnder(chosen, shell::PickedMediaFolder()));
}

void TX::chooseTargets()
{
    m_project = shell::MainFileDialog(QStringLiteral("Abrir")).fileName;
    target.zip = shell::MainFileDialog(QStringLiteral("GardaZIP")).fileName;
    m_page->setText(shell::MainFileDialog(QStringLiteral("AbreHTM")).fileName);
}
)")};
    int samplePickers = 0;
    EXPECT_EQ(pickedPathsKept({wrong}, &samplePickers),
              (QStringList{
                  QStringLiteral("pages/x/x_editor.cpp: Q_EMIT picked(dialog.fileName)"),
                  QStringLiteral("pages/x/x_editor.cpp: m_picture = chosen"),
                  QStringLiteral("pages/x/x_editor.cpp: setCell(0, row++, file)"),
                  QStringLiteral("pages/x/x_editor.cpp: setText(chosen)"),
                  QStringLiteral("pages/x/x_editor.cpp: setText(file)"),
                  QStringLiteral("pages/x/x_editor.cpp: setText(shell::MainFileDialog("
                                 "QStringLiteral(\"AbreVarios\")).fileName)"),
              }));
    EXPECT_EQ(samplePickers, 5) << "the project's, a page's and a save dialog pick no media";

    // Fields of dialogs that take the file in at once, and hold no project's path.
    const QStringList allowed = {
        // A font file, installed into the program's font store when the dialog is accepted.
        QStringLiteral("shell/font_picker.cpp"),
        // A picture, put into the statement's rich text (which holds it) on acceptance.
        QStringLiteral("shell/statement_dialogs.cpp"),
        // The pupils' list, read at once: the field shows the file it was read from.
        QStringLiteral("server/usuarios/user_dialogs.cpp"),
    };
    int pickers = 0;
    const QStringList kept = pickedPathsKept(programSources(), &pickers);
    EXPECT_GT(pickers, 40) << "the scan must see the pickers";
    QStringList outside;
    for (const QString &place : kept)
        if (!allowed.contains(place.section(QStringLiteral(": "), 0, 0)))
            outside << place;
    EXPECT_EQ(outside, QStringList());
    for (const QString &file : allowed)
        EXPECT_TRUE(std::any_of(kept.cbegin(), kept.cend(),
                                [&](const QString &place) { return place.startsWith(file); }))
            << qPrintable(file) << " keeps no picked path: leave it off the list";
}

// --- The gates below read the sources as C++ tokens (comments and literals are no code), so a
// capability is seen in any form: a call through a pointer or an object, qualified or not, split
// over lines.
namespace mediaroutes {

using testsupport::CppSource;
using testsupport::CppToken;
using testsupport::CppTokens;

const std::vector<CppSource> &tokenizedProgram()
{
    static const std::vector<CppSource> sources = testsupport::ReadCppSources(testsupport::ProgramFolders());
    return sources;
}

CppSource plantedSource(const char *path, const char *code)
{
    return {QString::fromLatin1(path), testsupport::TokenizeCpp(QString::fromUtf8(code))};
}

QString placeOf(const CppSource &source, const CppToken &token)
{
    return QStringLiteral("%1:%2: %3").arg(source.path).arg(token.line).arg(token.text);
}

// The first index of the block ("{") that holds k, and its end.
std::pair<qsizetype, qsizetype> blockAround(const CppTokens &tokens, qsizetype k)
{
    qsizetype open = testsupport::EnclosingOpen(tokens, k);
    while (open >= 0 && !tokens[open].is("{"))
        open = testsupport::EnclosingOpen(tokens, open);
    return {open, open < 0 ? qsizetype(tokens.size()) : testsupport::ClosingToken(tokens, open)};
}

// The variable a statement puts its value in (`T name = ...`, `name = ...`, `T name(...)`), or "".
QString assignedIn(const CppTokens &tokens, std::pair<qsizetype, qsizetype> statement, qsizetype before)
{
    for (qsizetype i = statement.first; i < before && i + 1 < qsizetype(tokens.size()); ++i)
        if (tokens[i].isIdentifier() && (tokens[i + 1].is("=") || tokens[i + 1].is("+=") ||
                                         ((tokens[i + 1].is("(") || tokens[i + 1].is("{")) && i > statement.first &&
                                          (tokens[i - 1].isIdentifier() || tokens[i - 1].is("&")))))
            return tokens[i].text;
    return {};
}

// --- Copies: only the media routines (and the archive and publishing code they name) copy a
// file; everything else calls them.

const QStringList copyingFiles = {
    // The routines: CopyFileReplacing, CopyToFolderUnder and the working copies.
    QStringLiteral("shell/media.cpp"),
    // A folder copied whole (CopyFile, the copies of a project's folder).
    QStringLiteral("shell/folders.cpp"),
    // The archive: a project unpacked into its folder, and its files staged to be packed.
    QStringLiteral("project/project_opener.cpp"),
    QStringLiteral("project/project_writer.cpp"),
    // The publication's copies of an activity's media and sounds into the site.
    QStringLiteral("pagekit/publish.cpp"),
    QStringLiteral("pagekit/media_copy.cpp"),
};

const QSet<QString> pictureTypes = {"QImage", "QPixmap", "QBitmap", "QPicture"};

// Whether tokens define a function or a lambda of that name.
bool definesItsOwn(const CppTokens &tokens, const QString &name)
{
    for (qsizetype k = 0; k + 2 < qsizetype(tokens.size()); ++k) {
        if (!tokens[k].isIdentifier() || tokens[k].text != name)
            continue;
        if (tokens[k + 1].is("=") && tokens[k + 2].is("["))
            return true;
        if (tokens[k + 1].is("(")) {
            qsizetype after = testsupport::ClosingToken(tokens, k + 1) + 1;
            while (after < qsizetype(tokens.size()) && (tokens[after].is("const") || tokens[after].is("noexcept")))
                ++after;
            if (after < qsizetype(tokens.size()) && tokens[after].is("{") && k > 0 && tokens[k - 1].isIdentifier())
                return true;
        }
    }
    return false;
}

// Whether the token at k copies a file's bytes by itself.
bool copiesAFile(const CppTokens &tokens, qsizetype k)
{
    static const QSet<QString> always = {"copy_file",  "copy_directory", "copy_symlink", "copy_file_range", "sendfile",
                                         "CopyFileW",  "CopyFileA",      "CopyFileExW",  "rdbuf"};
    const CppToken &token = tokens[k];
    if (!token.isIdentifier())
        return false;
    if (always.contains(token.text))
        return true;
    if (token.is("copy") && testsupport::IsCalled(tokens, k)) {
        // Any object's copy (a QFile's) but a picture's crop, QFile::copy,
        // std::filesystem::copy; not the algorithms over a range (std::copy, std::ranges::copy)
        // nor a function of the source's own of that name.
        const QString qualifier = testsupport::QualifierOf(tokens, k);
        if (testsupport::IsMemberAccess(tokens, k)) {
            const QStringList types = k >= 2 ? testsupport::DeclaredTypeOf(tokens, tokens[k - 2].text) : QStringList();
            return !std::any_of(types.cbegin(), types.cend(), [](const QString &type) { return pictureTypes.contains(type); });
        }
        if (qualifier == QLatin1String("std") || qualifier == QLatin1String("ranges"))
            return false;
        return !(qualifier.isEmpty() && tokens[k - 1].is("::") == false && definesItsOwn(tokens, token.text));
    }
    // A file's bytes read and written out as they came: write(in.readAll()), or put in a
    // variable that is next written, untouched.
    if ((token.is("readAll") || token.is("read")) && testsupport::IsCalled(tokens, k) && testsupport::IsMemberAccess(tokens, k)) {
        const auto statement = testsupport::StatementAround(tokens, k);
        for (qsizetype i = statement.first; i <= statement.second; ++i)
            if (tokens[i].is("write") && testsupport::IsCalled(tokens, i) && i < k)
                return true;
        const QString variable = assignedIn(tokens, statement, k);
        if (variable.isEmpty())
            return false;
        const auto block = blockAround(tokens, k);
        for (qsizetype i = statement.second + 1; i < block.second; ++i) {
            if (!tokens[i].isIdentifier() || tokens[i].text != variable)
                continue;
            // Its first use after the read: a write of it copies the file.
            const qsizetype open = testsupport::EnclosingOpen(tokens, i);
            return open > 0 && tokens[open].is("(") && (tokens[open - 1].is("write") || tokens[open - 1].is("WriteFile"));
        }
    }
    return false;
}

QStringList copiesOutsideTheRoutines(const CppSource &source)
{
    QStringList found;
    if (copyingFiles.contains(source.path))
        return found;
    for (qsizetype k = 0; k < qsizetype(source.tokens.size()); ++k)
        if (copiesAFile(source.tokens, k))
            found << placeOf(source, source.tokens[k]);
    return found;
}

TEST(MediaRoutes, OnlyTheMediaRoutinesCopyAFile)
{
    const struct
    {
        const char *code;
        const char *found; // the token reported, "" for none
    } cases[] = {
        {"std::filesystem::copy(from.toStdString(), to.toStdString());", "copy"},
        {"namespace fs = std::filesystem;\nfs::copy_file(a, b, fs::copy_options::overwrite_existing);", "copy_file"},
        {"QFile::copy(chosen, folder + name);", "copy"},
        {"QFile source(chosen);\nsource.copy(target);", "copy"},
        {"auto *file = new QFile(chosen);\nfile\n  ->copy(target);", "copy"},
        {"QFile in(chosen), out(target);\nin.open(QIODevice::ReadOnly);\nout.open(QIODevice::WriteOnly);\n"
         "out.write(in.readAll());",
         "readAll"},
        {"const QByteArray bytes = in.readAll();\nout.write(bytes);", "readAll"},
        {"std::ofstream(target) << std::ifstream(source).rdbuf();", "rdbuf"},
        // No copy: the algorithms over a range, the routines, a file changed before it is written.
        {"std::copy(names.begin(), names.end(), std::back_inserter(all));\nstd::ranges::copy(a, out);", ""},
        {"shell::CopyFileReplacing(from, to);\nshell::CopyToFolderUnder(chosen, shell::PickedMediaFolder());", ""},
        {"QByteArray page = in.readAll();\npage.replace(\"{{TITLE}}\", title);\nout.write(page);", ""},
        {"// QFile::copy(a, b) in a comment\nnote(QStringLiteral(\"std::filesystem::copy(a, b)\"));", ""},
    };
    for (const auto &c : cases) {
        const QStringList found = copiesOutsideTheRoutines(plantedSource("activities/x/x_editor.cpp", c.code));
        EXPECT_EQ(found.isEmpty(), !*c.found) << c.code << '\n' << found.join(QLatin1Char('\n')).toStdString();
        for (const QString &place : found)
            EXPECT_TRUE(place.endsWith(QLatin1String(": ") + QLatin1String(c.found))) << c.code;
    }
    QStringList found;
    for (const CppSource &source : tokenizedProgram())
        found << copiesOutsideTheRoutines(source);
    EXPECT_GT(int(tokenizedProgram().size()), 500) << "the program's sources must be read";
    EXPECT_EQ(found, QStringList()) << "a file is copied with shell::CopyFileReplacing or shell::CopyToFolderUnder";
}

// --- Picker copies: a function that picks a file copies only through the collision-free
// routine, directly or through any function of the program that copies.

// A function's definition: its name and the tokens of its body.
struct Function
{
    QString name;
    QString owner; // the class of a member defined as Class::name, or ""
    const CppSource *source;
    qsizetype open, close;
};

std::vector<Function> functionsIn(const std::vector<CppSource> &sources)
{
    static const QSet<QString> notFunctions = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype",
                                               "Q_FOREACH", "foreach"};
    static const QSet<QString> afterParameters = {"const", "override", "final", "noexcept", "mutable"};
    std::vector<Function> functions;
    for (const CppSource &source : sources) {
        const CppTokens &tokens = source.tokens;
        for (qsizetype k = 1; k < qsizetype(tokens.size()); ++k) {
            if (!tokens[k].is("{"))
                continue;
            qsizetype close = k - 1;
            while (close > 0 && afterParameters.contains(tokens[close].text) && tokens[close].isIdentifier())
                --close;
            if (!tokens[close].is(")"))
                continue;
            const qsizetype open = testsupport::EnclosingOpen(tokens, close);
            if (open < 1 || !tokens[open - 1].isIdentifier() || notFunctions.contains(tokens[open - 1].text))
                continue;
            // A constructor's member or base initialized (": QDialog(parent) {") names no function.
            if (open >= 2 && (tokens[open - 2].is(":") || tokens[open - 2].is(",")))
                continue;
            functions.push_back({tokens[open - 1].text, testsupport::QualifierOf(tokens, open - 1), &source, k,
                                 testsupport::ClosingToken(tokens, k)});
            k = functions.back().close; // a function's lambdas are read as part of it
        }
    }
    return functions;
}

// The collision-free routine and the shell's pickers built on it.
const QSet<QString> collisionFree = {"CopyToFolderUnder", "CopyToPickedMedia", "PickMediaFile", "PickSoundFile",
                                     "PickVideoFile"};

// Functions of the program by name: where each name is defined, and where it copies.
struct Copying
{
    QHash<QString, QSet<QString>> definedIn; // path or class -> names
    QHash<QString, QSet<QString>> copiesIn;  // name -> paths and classes of the definitions that copy

    // Whether a call of name from a function of owner (its class, or "") at path copies: the
    // class's own member of that name when it has one, else the source's own function, or else
    // any of that name.
    bool copies(const QString &path, const QString &owner, const QString &name) const
    {
        const auto own = copiesIn.constFind(name);
        if (own == copiesIn.cend())
            return false;
        if (!owner.isEmpty() && definedIn.value(owner).contains(name))
            return own->contains(owner);
        return definedIn.value(path).contains(name) ? own->contains(path) : !own->isEmpty();
    }
};

// Whether the token at k of the source at path calls a function that copies, on no object (a
// helper of the program; Qt's and the standard library's are none).
bool callsACopier(const CppTokens &tokens, qsizetype k, const Function &caller, const Copying &copying)
{
    if (!tokens[k].isIdentifier() || !testsupport::IsCalled(tokens, k) || testsupport::IsMemberAccess(tokens, k))
        return false;
    const QString qualifier = testsupport::QualifierOf(tokens, k);
    return !qualifier.startsWith(QLatin1Char('Q')) && qualifier != QLatin1String("std") &&
           copying.copies(caller.source->path, qualifier.isEmpty() ? caller.owner : qualifier, tokens[k].text);
}

// The program's functions that copy a file: the copying routines (the functions of the copying
// files that copy by themselves), and every function that copies by itself or calls one of
// them, such as a helper handed the folder to copy into.
Copying copyingFunctions(const std::vector<Function> &functions)
{
    Copying routines, copying;
    for (const Function &function : functions)
        for (Copying *table : {&routines, &copying}) {
            table->definedIn[function.source->path].insert(function.name);
            if (!function.owner.isEmpty())
                table->definedIn[function.owner].insert(function.name);
        }
    const auto note = [](Copying &table, const Function &function) {
        table.copiesIn[function.name].insert(function.source->path);
        if (!function.owner.isEmpty())
            table.copiesIn[function.name].insert(function.owner);
    };
    const auto copiesInside = [](const Function &function, const Copying &through) {
        const CppTokens &tokens = function.source->tokens;
        for (qsizetype k = function.open; k < function.close; ++k)
            if (copiesAFile(tokens, k) || callsACopier(tokens, k, function, through))
                return true;
        return false;
    };
    for (const Function &function : functions)
        if (copyingFiles.contains(function.source->path) && !collisionFree.contains(function.name) &&
            copiesInside(function, {}))
            note(routines, function);
    copying.copiesIn = routines.copiesIn;
    for (const Function &function : functions)
        if (!collisionFree.contains(function.name) && copiesInside(function, routines))
            note(copying, function);
    return copying;
}

bool picks(const CppTokens &tokens, qsizetype from, qsizetype to)
{
    static const QSet<QString> picking = {"RunMainFileDialog", "MainFileDialog", "QFileDialog", "PickedMediaFolder",
                                          "runFileDialog"};
    for (qsizetype k = from; k < to; ++k)
        if ((tokens[k].isIdentifier() && picking.contains(tokens[k].text)) ||
            (tokens[k].kind == CppToken::String && tokens[k].text.contains(QLatin1String("tmpFiM"))))
            return true;
    return false;
}

// "file:line: name" of each copy made in a picking function of sources by anything but the
// collision-free routine; pickers receives how many functions pick.
QStringList pickerCopies(const std::vector<CppSource> &sources, const Copying &copying, int *pickers)
{
    QStringList found;
    *pickers = 0;
    for (const Function &function : functionsIn(sources)) {
        if (collisionFree.contains(function.name) || copyingFiles.contains(function.source->path))
            continue;
        const CppTokens &tokens = function.source->tokens;
        if (!picks(tokens, function.open, function.close))
            continue;
        ++*pickers;
        for (qsizetype k = function.open; k < function.close; ++k)
            if (copiesAFile(tokens, k) || callsACopier(tokens, k, function, copying))
                found << placeOf(*function.source, tokens[k]);
    }
    return found;
}

TEST(MediaRoutes, EveryPickerCopiesThroughTheOneCollisionFreeRoutine)
{
    const std::vector<Function> program = functionsIn(tokenizedProgram());
    const Copying copying = copyingFunctions(program);
    EXPECT_TRUE(copying.copies(QStringLiteral("pages/x/x.cpp"), QString(), QStringLiteral("CopyFileReplacing")));
    const std::vector<CppSource> wrong = {plantedSource("pages/x/x_editor.cpp", R"(
void pick(QLineEdit *edit)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
    // a comment naming CopyToFolderUnder does not count
    shell::CopyFileReplacing(chosen, shell::ProgramFolder + "Temp/tmpFiM/" + "foto.jpg");
}

void TX::pickInto()
{
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    putInto(chosen,
            shell::PickedMediaFolder());
    std::filesystem::copy(chosen.toStdString(), m_folder.toStdString());
}

void TX::pickWell()
{
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    m_edit->setText(shell::CopyToFolderUnder(chosen, shell::PickedMediaFolder()));
}
)"),
                                          plantedSource("pages/x/x_helpers.cpp", R"(
void putInto(const QString &from, const QString &folder)
{
    const auto place = [&] { return folder + shell::FileNamePart(from); };
    shell::CopyFileReplacing(from, place());
}
)")};
    std::vector<CppSource> withWrong = tokenizedProgram();
    withWrong.insert(withWrong.end(), wrong.begin(), wrong.end());
    const Copying withHelpers = copyingFunctions(functionsIn(withWrong));
    int samplePickers = 0;
    EXPECT_EQ(pickerCopies(wrong, withHelpers, &samplePickers),
              (QStringList{"pages/x/x_editor.cpp:8: CopyFileReplacing", "pages/x/x_editor.cpp:14: putInto",
                           "pages/x/x_editor.cpp:16: copy"}));
    EXPECT_EQ(samplePickers, 3);

    int pickers = 0;
    EXPECT_EQ(pickerCopies(tokenizedProgram(), copying, &pickers), QStringList());
    EXPECT_GT(pickers, 40) << "the scan must see the pickers";
}

// --- Pictures: only the fitting routines scale, turn, decode or write a picture (they turn
// palette, grey and 16-bit pictures into true colour first).

const QStringList picturingFiles = {
    QStringLiteral("shell/media.cpp"),
    // The component layer lies below the shell: a rich text's pictures are read and kept as PNG
    // at their own size, in any format, which loses no colour, and an image control shows the
    // picture it is given.
    QStringLiteral("formkit/rtf_writer.cpp"),
    QStringLiteral("formkit/rtf_reader.cpp"),
    QStringLiteral("formkit/rich_document.cpp"),
    QStringLiteral("formkit/widgets.cpp"),
};

// The functions of the program that return a picture, and Qt's.
QSet<QString> pictureFunctions(const std::vector<CppSource> &sources)
{
    QSet<QString> functions = {"fromImage", "toImage", "grab", "grabWindow", "pixmap", "image", "copy"};
    for (const CppSource &source : sources) {
        const CppTokens &tokens = source.tokens;
        for (qsizetype k = 0; k + 2 < qsizetype(tokens.size()); ++k)
            if (tokens[k].isIdentifier() && pictureTypes.contains(tokens[k].text) && tokens[k + 1].isIdentifier()) {
                qsizetype name = k + 1;
                while (name + 2 < qsizetype(tokens.size()) && tokens[name + 1].is("::") && tokens[name + 2].isIdentifier())
                    name += 2;
                if (name + 1 < qsizetype(tokens.size()) && tokens[name + 1].is("("))
                    functions.insert(tokens[name].text);
            }
    }
    return functions;
}

// What a QImageReader may do outside the routines: tell a file's size or format.
const QSet<QString> probing = {"size", "canRead", "format", "imageFormat", "supportsOption", "error", "errorString",
                               "fileName", "setFileName", "imageCount", "setDecideFormatFromContent",
                               "setAutoDetectImageFormat", "setAutoTransform", "autoTransform", "transformation"};

// Whether the picture made at k (QImage(path), QPixmap shown(path)) is read from a file: its
// first argument is a path (a literal, a joined value, a string variable, a file's name) and any
// second a format.
bool decodesAFile(const CppTokens &tokens, const CppTokens &withHeader, qsizetype k)
{
    const qsizetype size = qsizetype(tokens.size());
    if (!pictureTypes.contains(tokens[k].text) || !tokens[k].isIdentifier() || (k > 0 && tokens[k - 1].is("::")))
        return false;
    qsizetype open = k + 1;
    if (open + 1 < size && tokens[open].isIdentifier() && (tokens[open + 1].is("(") || tokens[open + 1].is("{")))
        ++open; // a variable made with its arguments
    if (open >= size || !(tokens[open].is("(") || tokens[open].is("{")))
        return false;
    const auto arguments = testsupport::ArgumentsOf(tokens, open);
    if (arguments.empty() || arguments.size() > 2)
        return false;
    const auto [first, last] = arguments[0];
    for (qsizetype i = first; i < last; ++i)
        if (tokens[i].isIdentifier() && (tokens[i + 1].isIdentifier() || tokens[i + 1].is("&") || tokens[i + 1].is("*")))
            return false; // a function's parameters, not a call's arguments
    if (arguments.size() == 2 && tokens[arguments[1].first].kind != CppToken::String && !tokens[arguments[1].first].is("nullptr"))
        return false;
    for (qsizetype i = first; i <= last; ++i)
        if (tokens[i].kind == CppToken::String || tokens[i].is("+") ||
            (tokens[i].isIdentifier() && testsupport::IsCalled(tokens, i) &&
             QSet<QString>{"fileName", "filePath", "absoluteFilePath", "text", "path"}.contains(tokens[i].text)))
            return true;
    return first == last && tokens[first].isIdentifier() &&
           testsupport::DeclaredTypeOf(withHeader, tokens[first].text).contains(QStringLiteral("QString"));
}

QStringList picturesOutsideTheRoutines(const CppSource &source, const CppTokens &withHeader, const QSet<QString> &returning)
{
    static const QSet<QString> calls = {"scaled", "scaledToWidth", "scaledToHeight", "smoothScaled", "transformed",
                                        "mirrored", "flipped", "setScaledSize", "setScaledClipRect", "loadFromData",
                                        "fromData"};
    static const QSet<QString> trueColour = {"Format_RGB32", "Format_ARGB32", "Format_ARGB32_Premultiplied"};
    QStringList found;
    if (picturingFiles.contains(source.path))
        return found;
    const CppTokens &tokens = source.tokens;
    const qsizetype size = qsizetype(tokens.size());
    const auto isPicture = [&](qsizetype receiverEnd) {
        // The value a member is called on: a variable of a picture type, or a call that
        // returns a picture. One the sources do not declare counts as a picture.
        if (tokens[receiverEnd].isIdentifier()) {
            const QStringList types = testsupport::DeclaredTypeOf(withHeader, tokens[receiverEnd].text);
            return types.isEmpty() || std::any_of(types.cbegin(), types.cend(), [&](const QString &type) {
                       return pictureTypes.contains(type) || returning.contains(type);
                   });
        }
        if (tokens[receiverEnd].is(")")) {
            const qsizetype open = testsupport::EnclosingOpen(tokens, receiverEnd);
            return open > 0 && tokens[open - 1].isIdentifier() &&
                   (pictureTypes.contains(tokens[open - 1].text) || returning.contains(tokens[open - 1].text));
        }
        return true;
    };
    for (qsizetype k = 0; k < size; ++k) {
        const CppToken &token = tokens[k];
        if (!token.isIdentifier())
            continue;
        const bool called = testsupport::IsCalled(tokens, k);
        const bool member = testsupport::IsMemberAccess(tokens, k);
        const QString qualifier = testsupport::QualifierOf(tokens, k);
        if (decodesAFile(tokens, withHeader, k)) {
            found << placeOf(source, token) + QStringLiteral(" read");
        } else if (token.is("QImageWriter") ||
            (calls.contains(token.text) && called && (member || pictureTypes.contains(qualifier)))) {
            found << placeOf(source, token);
        } else if ((token.is("convertToFormat") || token.is("convertTo")) && called && member) {
            // Into anything but 8-bit true colour (a palette, grey) loses colours.
            const auto arguments = testsupport::ArgumentsOf(tokens, k + 1);
            const bool kept = !arguments.empty() && arguments[0].second > arguments[0].first &&
                              trueColour.contains(tokens[arguments[0].second].text);
            if (!kept)
                found << placeOf(source, token);
        } else if ((token.is("save") || token.is("load")) && called && member && k >= 2 && isPicture(k - 2)) {
            found << placeOf(source, token);
        } else if (token.is("QImageReader")) {
            // Only a probe: every use of the reader asks its size or format.
            qsizetype next = k + 1;
            while (next < size && (tokens[next].is("*") || tokens[next].is("&")))
                ++next;
            QStringList uses;
            if (next + 1 < size && tokens[next].is("::")) {
                uses << tokens[next + 1].text;
            } else if (next < size && tokens[next].is("(")) {
                const qsizetype close = testsupport::ClosingToken(tokens, next);
                uses << (close + 2 < size && tokens[close + 1].is(".") ? tokens[close + 2].text : QStringLiteral("(whole)"));
            } else if (next < size && tokens[next].isIdentifier()) {
                const QString reader = tokens[next].text;
                const auto block = blockAround(tokens, k);
                for (qsizetype i = next + 1; i < block.second; ++i)
                    if (tokens[i].isIdentifier() && tokens[i].text == reader)
                        uses << (i + 2 < size && (tokens[i + 1].is(".") || tokens[i + 1].is("->")) ? tokens[i + 2].text
                                                                                                    : QStringLiteral("(whole)"));
            }
            for (const QString &use : uses)
                if (!probing.contains(use)) {
                    found << placeOf(source, token) + QStringLiteral(" ") + use;
                    break;
                }
        }
    }
    return found;
}

TEST(MediaRoutes, EveryPictureIsScaledAndWrittenThroughTheFittingRoutines)
{
    const QSet<QString> returning = pictureFunctions(tokenizedProgram());
    EXPECT_TRUE(returning.contains(QStringLiteral("LoadPicture")));
    const struct
    {
        const char *code;
        const char *found; // the token reported (and the reader's use), "" for none
    } cases[] = {
        {"QImage image = shell::LoadPicture(path);\nimage = image.scaled(QSize(50, 50));", "scaled"},
        {"QImage *picture = &m_picture;\nconst QImage small = picture\n  ->scaledToHeight(40);", "scaledToHeight"},
        {"const QImage turned = image.transformed(QTransform().rotate(90));", "transformed"},
        {"const QImage turned = QImage(path).mirrored(true, false);", "mirrored"},
        {"const QPixmap wide = QPixmap::fromImage(picture).scaledToWidth(200);", "scaledToWidth"},
        {"auto picture = shell::LoadPicture(path);\npicture.save(target, \"PNG\");", "save"},
        {"shell::LoadPicture(path).save(target);", "save"},
        {"void keep(const QPixmap &thumb) { thumb.save(m_target); }", "save"},
        {"QPixmap shown;\nshown.load(path);", "load"},
        {"m_view.save(target);", "save"}, // declared nowhere the sources show: taken for a picture
        {"const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);", "convertToFormat"},
        {"QImageWriter writer(target);\nwriter.write(image);", "QImageWriter"},
        {"QImageReader reader(path);\nreader.setClipRect(QRect(0, 0, 40, 40));\nconst QImage part = reader.read();",
         "QImageReader setClipRect"},
        {"QImageReader *reader = m_reader;\nreader->setScaledSize(QSize(40, 40));", "setScaledSize"},
        {"const QImage whole = QImageReader(path).read();", "QImageReader read"},
        {"const QImage again = QImage::fromData(bytes);", "fromData"},
        {"const QPixmap tile(shell::ProgramFolder + QStringLiteral(\"Imaxes/fondo.bmp\"));", "QPixmap read"},
        {"m_preview->setImage(QImage(m_path->text()));", "QImage read"},
        {"void show(const QString &path) { const QImage shown{path}; }", "QImage read"},
        // No picture changed: a probe of its size, true colour, the routines, a painter's state.
        {"QImageReader reader(path);\nif (!reader.canRead()) return;\nconst QSize size = reader.size();", ""},
        {"const QSize natural = QImageReader(copy).size();", ""},
        {"const QImage colour = image.convertToFormat(QImage::Format_RGB32);", ""},
        {"QImage picture(40, 40, QImage::Format_ARGB32);\nconst QImage same(picture);\nQImage readPicture(const QString &path);", ""},
        {"const QString scaled = shell::ScaleImageToTemp(path, 40, 40);\nshell::SavePicture(picture, target);", ""},
        {"void paint(QPainter *painter) { painter->save(); painter->restore(); }", ""},
        {"// image.scaled(10, 10) in a comment\nnote(QStringLiteral(\"picture.save(x)\"));", ""},
    };
    for (const auto &c : cases) {
        const CppSource planted = plantedSource("activities/x/x_page.cpp", c.code);
        const QStringList found = picturesOutsideTheRoutines(planted, planted.tokens, returning);
        EXPECT_EQ(found.isEmpty(), !*c.found) << c.code << '\n' << found.join(QLatin1Char('\n')).toStdString();
        for (const QString &place : found)
            EXPECT_TRUE(place.contains(QLatin1String(": ") + QLatin1String(c.found)) ||
                        place.endsWith(QLatin1Char(' ') + QLatin1String(c.found)))
                << c.code << ' ' << place.toStdString();
    }
    QStringList found;
    for (const CppSource &source : tokenizedProgram())
        found << picturesOutsideTheRoutines(source, testsupport::WithItsHeader(source, tokenizedProgram()), returning);
    EXPECT_GT(int(tokenizedProgram().size()), 500) << "the program's sources must be read";
    EXPECT_EQ(found, QStringList());
}

// --- Working copies: a copy kept in the working folder to come back to is named by
// shell::WorkingPictureCopy after what the picture holds, never after the file's own name.

bool namesAFile(const CppTokens &tokens, qsizetype k)
{
    static const QSet<QString> names = {"FileNamePart", "fileName", "completeBaseName", "baseName", "FileNameWithoutExtension"};
    return tokens[k].isIdentifier() && names.contains(tokens[k].text) && testsupport::IsCalled(tokens, k);
}

bool inTheWorkingFolder(const CppTokens &tokens, qsizetype k)
{
    return (tokens[k].kind == CppToken::String && tokens[k].text.startsWith(QLatin1String("Temp"))) ||
           (tokens[k].is("WorkFolder") && testsupport::IsCalled(tokens, k));
}

// The calls that hold k within its statement, outermost first: each call's "(" and the argument
// k is in.
std::vector<std::pair<qsizetype, int>> argumentPath(const CppTokens &tokens, qsizetype k, qsizetype first)
{
    std::vector<std::pair<qsizetype, int>> path;
    for (qsizetype open = testsupport::EnclosingOpen(tokens, k); open >= first; open = testsupport::EnclosingOpen(tokens, open)) {
        if (!tokens[open].is("("))
            continue;
        int argument = 0;
        for (const auto &[from, to] : testsupport::ArgumentsOf(tokens, open)) {
            if (k >= from && k <= to)
                break;
            ++argument;
        }
        path.insert(path.begin(), {open, argument});
    }
    return path;
}

// Whether a and b of one statement are parts of one value (joined by operators), not values
// handed to one call as different arguments.
bool oneValue(const CppTokens &tokens, qsizetype a, qsizetype b, qsizetype first)
{
    const auto pathA = argumentPath(tokens, a, first), pathB = argumentPath(tokens, b, first);
    for (std::size_t d = 0; d < std::min(pathA.size(), pathB.size()); ++d) {
        if (pathA[d].first != pathB[d].first)
            return true;
        if (pathA[d].second != pathB[d].second)
            return false;
    }
    return true;
}

QStringList copiesKeptByName(const CppSource &source)
{
    QStringList found;
    // The routine, and ScaleImageToTemp, whose callers take the copy it writes at once; the
    // picture editor's scratch files, written anew each time it opens.
    if (source.path == QLatin1String("shell/media.cpp") || source.path == QLatin1String("shell/image_edit_dialog.cpp"))
        return found;
    const CppTokens &tokens = source.tokens;
    std::set<qsizetype> reported;
    // Whether the statement holds a part of the other kind in one value with the token at k.
    const auto joined = [&](std::pair<qsizetype, qsizetype> statement, qsizetype k, bool name) {
        for (qsizetype i = statement.first; i <= statement.second; ++i)
            if ((name ? inTheWorkingFolder(tokens, i) : namesAFile(tokens, i)) && oneValue(tokens, i, k, statement.first))
                return true;
        return false;
    };
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k) {
        const bool name = namesAFile(tokens, k);
        if (!name && !inTheWorkingFolder(tokens, k))
            continue;
        const auto statement = testsupport::StatementAround(tokens, k);
        bool both = joined(statement, k, name);
        // In two statements: the name or the folder put in a variable that a later statement
        // joins to the other.
        const QString variable = both ? QString() : assignedIn(tokens, statement, k);
        if (!variable.isEmpty()) {
            const auto block = blockAround(tokens, k);
            for (qsizetype i = statement.second + 1; i < block.second && !both; ++i)
                if (tokens[i].isIdentifier() && tokens[i].text == variable)
                    both = joined(testsupport::StatementAround(tokens, i), i, name);
        }
        if (both && reported.insert(statement.first).second)
            found << QStringLiteral("%1:%2").arg(source.path).arg(tokens[statement.first].line);
    }
    return found;
}

TEST(MediaRoutes, EveryKeptWorkingCopyIsNamedByWhatThePictureHolds)
{
    const struct
    {
        const char *code;
        bool found;
    } cases[] = {
        {"const QString thumb = shell::ProgramFolder + QStringLiteral(\"Temp/thumb_\") +\n  shell::FileNamePart(picture);", true},
        {"return shell::WorkFolder() + QStringLiteral(\"/work_\") + shell::FileNamePart(picture);", true},
        {"const QString copy = shell::WorkFolder() + QLatin1Char('/') + QFileInfo(picture).fileName();", true},
        {"const QString name = QFileInfo(picture).completeBaseName();\nconst QString copy = shell::ProgramFolder + "
         "QStringLiteral(\"Temp/\") + name + QStringLiteral(\".png\");",
         true},
        {"const QString folder = shell::WorkFolder() + QLatin1Char('/');\nQString copy;\ncopy = folder + "
         "shell::FileNamePart(picture);",
         true},
        // Named after what the picture holds, or no copy in the working folder.
        {"const QString fresh = shell::WorkingPictureCopy(picture, 150, 150);", false},
        {"const QString scaled = shell::ScaleImageToTemp(path, 40, 40);\nshell::CopyFileReplacing(shell::ProgramFolder + "
         "QStringLiteral(\"Temp/\") + scaled, media + shell::FileNamePart(path));",
         false},
        {"// shell::WorkFolder() + shell::FileNamePart(path) in a comment\nconst QString name = shell::FileNamePart(path);", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!copiesKeptByName(plantedSource("activities/x/x_editor.cpp", c.code)).isEmpty(), c.found) << c.code;
    QStringList found;
    for (const CppSource &source : tokenizedProgram())
        found << copiesKeptByName(source);
    EXPECT_GT(int(tokenizedProgram().size()), 500) << "the program's sources must be read";
    EXPECT_EQ(found, QStringList());
}

} // namespace mediaroutes
} // namespace
