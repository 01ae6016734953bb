// Four rules over the program's sources: every picker copies into the working folder through
// shell::CopyToFolderUnder (a picked file never replaces another of its name), no field keeps a
// picked file's path as it was chosen, every picture is scaled, converted or written through the
// shell's fitting routines (which turn palette, grey and 16-bit pictures into true colour first),
// and every copy of a picture kept in the working folder to come back to is named by
// shell::WorkingPictureCopy after what the picture holds. Each check is run on a small wrong
// source too, so a check that found nothing would fail.

#include "shell/file_dialogs.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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

// What check finds in the program's sources outside the files allowed.
QStringList foundOutside(const QStringList &allowed,
                         QStringList (*check)(const Source &source))
{
    QStringList found;
    for (const Source &source : programSources())
        if (!allowed.contains(source.path))
            found << check(source);
    return found;
}

// A copy of a picked file, or into the picked media folder, made by anything but the one
// collision-free routine: "file: the copy".
QStringList pickerCopiesOutsideTheRoutine(const Source &source)
{
    static const QRegularExpression picking(QStringLiteral(
        R"(RunMainFileDialog\(|MainFileDialog\(|QFileDialog|tmpFiM|PickedMediaFolder\(\))"));
    static const QRegularExpression rawCopy(
        QStringLiteral(R"(CopyFileReplacing\(|QFile::copy\(|\.copy\(|copy_file\(|CopyFile\()"));
    QStringList found;
    for (const QString &piece : topLevelPieces(withoutComments(source.text))) {
        if (!piece.contains(picking))
            continue;
        for (const auto &match : rawCopy.globalMatch(piece))
            found << source.path + QStringLiteral(": ") + match.captured(0);
    }
    return found;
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

// A picture scaled, decoded at a scaled size, converted out of true colour or written outside the
// fitting routines.
QStringList picturesOutsideTheRoutines(const Source &source)
{
    static const QRegularExpression outside(QStringLiteral(
        R"(\.scaled\(|\.scaledToWidth\(|\.scaledToHeight\(|setScaledSize\(|\.save\(|QImageWriter\b|)"
        // A conversion into anything but 8-bit true colour (a palette, grey) loses colours.
        R"(\.convertTo(Format)?\((?!\s*QImage::Format_(RGB32|ARGB32|ARGB32_Premultiplied)\b))"));
    QStringList found;
    for (const auto &match : outside.globalMatch(withoutComments(source.text)))
        found << source.path + QStringLiteral(": ") + match.captured(0);
    return found;
}

// A path in the working folder made from a file's own name, in one statement: a copy found
// again by that name would be taken for the picture's however the picture changed.
QStringList copiesKeptByName(const Source &source)
{
    static const QRegularExpression byName(QStringLiteral(
        R"((?:"Temp(?:/[^"]*)?"|WorkFolder\(\))[^;{}]*FileNamePart\(|)"
        R"(FileNamePart\([^;{}]*(?:"Temp(?:/[^"]*)?"|WorkFolder\(\)))"));
    QStringList found;
    for (const auto &match : byName.globalMatch(withoutComments(source.text)))
        found << source.path + QStringLiteral(": ") + match.captured(0).simplified();
    return found;
}

TEST(MediaRoutes, EveryKeptWorkingCopyIsNamedByWhatThePictureHolds)
{
    const Source wrong{QStringLiteral("activities/x/x_editor.cpp"), QStringLiteral(R"(
    // shell::ProgramFolder + QStringLiteral("Temp/") + shell::FileNamePart(path) in a comment
    const QString thumb = shell::ProgramFolder + QStringLiteral("Temp/thumb_") +
                          shell::FileNamePart(picture);
    return shell::WorkFolder() + QStringLiteral("/work_") + shell::FileNamePart(picture);
    const QString fresh = shell::WorkingPictureCopy(picture, 150, 150);
)")};
    EXPECT_EQ(copiesKeptByName(wrong),
              (QStringList{QStringLiteral("activities/x/x_editor.cpp: \"Temp/thumb_\") + "
                                          "shell::FileNamePart("),
                           QStringLiteral("activities/x/x_editor.cpp: WorkFolder() + "
                                          "QStringLiteral(\"/work_\") + shell::FileNamePart(")}));

    const QStringList allowed = {
        // The routine, and ScaleImageToTemp, whose callers take the copy it writes at once.
        QStringLiteral("shell/media.cpp"),
        // The picture editor's scratch files, written anew each time it opens.
        QStringLiteral("shell/image_edit_dialog.cpp"),
    };
    EXPECT_EQ(foundOutside(allowed, copiesKeptByName), QStringList());
}

TEST(MediaRoutes, EveryPickerCopiesThroughTheOneCollisionFreeRoutine)
{
    const Source wrong{QStringLiteral("pages/x/x_editor.cpp"), QStringLiteral(R"(
void pick(QLineEdit *edit)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
    // a comment naming CopyToFolderUnder does not count
    shell::CopyFileReplacing(chosen, shell::ProgramFolder + "Temp/tmpFiM/" + "foto.jpg");
}
)")};
    EXPECT_EQ(pickerCopiesOutsideTheRoutine(wrong),
              QStringList{QStringLiteral("pages/x/x_editor.cpp: CopyFileReplacing(")});

    // The routine itself and the folder's own unpacking of a project are the copies allowed.
    const QStringList allowed = {QStringLiteral("shell/media.cpp"),
                                 QStringLiteral("project/project_opener.cpp")};
    QStringList found;
    int pickers = 0;
    for (const Source &source : programSources()) {
        if (source.text.contains(QStringLiteral("CopyToFolderUnder(")) ||
            source.text.contains(QStringLiteral("CopyToPickedMedia(")) ||
            source.text.contains(QStringLiteral("PickMediaFile(")))
            ++pickers;
        if (!allowed.contains(source.path))
            found << pickerCopiesOutsideTheRoutine(source);
    }
    EXPECT_GT(pickers, 40) << "the scan must see the pickers";
    EXPECT_EQ(found, QStringList());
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

TEST(MediaRoutes, EveryPictureIsScaledAndWrittenThroughTheFittingRoutines)
{
    const Source wrong{QStringLiteral("activities/x/x_page.cpp"), QStringLiteral(R"(
    QImage image = shell::LoadPicture(path);
    image = image.scaled(QSize(50, 50), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.save(target, "PNG");
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const QImage colour = image.convertToFormat(QImage::Format_RGB32);
)")};
    EXPECT_EQ(picturesOutsideTheRoutines(wrong),
              (QStringList{QStringLiteral("activities/x/x_page.cpp: .scaled("),
                           QStringLiteral("activities/x/x_page.cpp: .save("),
                           QStringLiteral("activities/x/x_page.cpp: .convertToFormat(")}));

    const QStringList allowed = {
        QStringLiteral("shell/media.cpp"),
        // The component layer lies below the shell: it keeps a rich text's pictures as PNG at
        // their own size, in any format, which loses no colour.
        QStringLiteral("formkit/rtf_writer.cpp"),
    };
    EXPECT_EQ(foundOutside(allowed, picturesOutsideTheRoutines), QStringList());
}

} // namespace
