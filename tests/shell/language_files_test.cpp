// The installation's language files: they line up with the key list, and
// every text key the sources and the published assets name stands in it.

#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <gtest/gtest.h>

namespace {

QString baseConfig()
{
    return testsupport::sourceFolder() + QStringLiteral("data/BaseConfig/");
}

struct FileLines
{
    QStringList lines;
    QStringList problems;
};

// Lines as the program reads them (any line end; a final one adds no line),
// with what the house rules forbid.
FileLines checkedLines(const QString &name)
{
    FileLines result;
    QFile file(baseConfig() + name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problems << name + QStringLiteral(": cannot be read");
        return result;
    }
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        result.problems << name + QStringLiteral(": starts with a byte-order mark");
        data.remove(0, 3);
    }
    if (data.contains('\r'))
        result.problems << name + QStringLiteral(": holds a carriage return");
    const QString text = QString::fromUtf8(data);
    if (text.toUtf8() != data)
        result.problems << name + QStringLiteral(": is not UTF-8");
    result.lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    return result;
}

TEST(LanguageFiles, EveryLanguageFileHasOneTextPerKey)
{
    const FileLines keys = checkedLines(QStringLiteral("parametro.idi"));
    EXPECT_EQ(keys.problems, QStringList());
    ASSERT_FALSE(keys.lines.isEmpty());
    for (const auto &language : shell::Languages()) {
        const QString name = QString::fromUtf8(language.file);
        const FileLines texts = checkedLines(name);
        EXPECT_EQ(texts.problems, QStringList());
        EXPECT_EQ(texts.lines.size(), keys.lines.size()) << name.toStdString();
        for (qsizetype i = 0; i < std::min(keys.lines.size(), texts.lines.size()); ++i) {
            if (!keys.lines[i].isEmpty()) {
                EXPECT_FALSE(texts.lines[i].trimmed().isEmpty())
                    << name.toStdString() << " line " << i + 1 << " ("
                    << keys.lines[i].toStdString() << ")";
            }
        }
    }
}

// The Spanish file speaks to the teacher as "usted" (its questions ask "¿Quiere ...?"): a text
// about publishing in the familiar form would mix the two in one publication's questions.
TEST(LanguageFiles, TheSpanishTextsAboutPublishingAddressTheTeacherAsUsted)
{
    const FileLines texts = checkedLines(QStringLiteral("castellano.idi"));
    const QRegularExpression publishing(QStringLiteral("publi[cq]|publ\u00ed"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression familiar(
        QStringLiteral("\\b(quieres|deseas|tienes|puedes|te|tu|tus|publ\u00edcalo|vac\u00eda la|elige|pulsa)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (const QString &line : texts.lines)
        if (line.contains(publishing) && line.contains(familiar))
            found << line;
    EXPECT_EQ(found, QStringList());
}

TEST(LanguageFiles, EveryLanguageLoadsAndNamesItselfAlike)
{
    shell::ProgramFolder = testsupport::sourceFolder() + QStringLiteral("data/");
    shell::LoadUiKeys();
    QStringList menuNames;
    for (const auto &language : shell::Languages()) {
        ASSERT_TRUE(shell::LoadLanguage(QString(language.letter)));
        ASSERT_EQ(shell::UiTexts.size(), shell::UiKeys.size()) << language.file;
        QStringList names;
        for (const char *item : shell::LanguageMenuOrder)
            names << shell::UiText(QString::fromUtf8(item));
        // A language menu lists every language under its own name, in every language.
        if (menuNames.isEmpty())
            menuNames = names;
        EXPECT_EQ(names, menuNames) << language.file;
    }
}

// The routines that take a text key and look it up in the language files.
const QStringList &languageRoutines()
{
    static const QStringList routines{
        QStringLiteral("UiText"),          QStringLiteral("PageText"),
        QStringLiteral("SetTextKey"),      QStringLiteral("SetHintKey"),
        QStringLiteral("SetDefaultTextKey"), QStringLiteral("StartInInterfaceLanguage"),
        QStringLiteral("KeyedLabel"),      QStringLiteral("SetActionKey"),
        QStringLiteral("SetLinkKey"),      QStringLiteral("SetHeadingKey")};
    return routines;
}

// The text a C++ source holds between the brace at open and the one that closes it.
QString braced(const QString &source, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < source.size(); ++i) {
        if (source[i] == QLatin1Char('{'))
            ++depth;
        else if (source[i] == QLatin1Char('}') && --depth == 0)
            return source.mid(open, i - open + 1);
    }
    return source.mid(open);
}

// Whether code passes name to one of routines as the key: alone, or first after another
// argument, or turned into a string.
bool passesKey(const QString &code, const QString &name, const QStringList &routines)
{
    const QRegularExpression pass(
        QStringLiteral(R"(\b(?:%1)\s*\((?:[^,();]*,\s*)?(?:QString::fromLatin1\(|QString::fromUtf8\(|QLatin1String\(|QString\(|latin\()?\s*%2\s*\))")
            .arg(routines.join(QLatin1Char('|')), QRegularExpression::escape(name)));
    return pass.match(code).hasMatch();
}

// The routines of source that hand their one text parameter on as a key (a function, or a
// lambda held by a name), found again through each other, given the routines known already.
QStringList keyRoutinesOf(const QString &source, const QStringList &known)
{
    static const QRegularExpression definition(QStringLiteral(
        R"((?:\b([A-Za-z_]\w*)\s*\(|\bauto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\()(?:const\s+)?(?:char\s*\*|QString\s*&|QLatin1String)\s*([A-Za-z_]\w*)\)\s*(?:const\s*)?(?:->\s*\w+\s*)?\{)"));
    QStringList routines = known;
    for (qsizetype before = -1; before != routines.size();) {
        before = routines.size();
        for (const auto &match : definition.globalMatch(source)) {
            const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
            if (!routines.contains(name) &&
                passesKey(braced(source, match.capturedEnd() - 1), match.captured(3), routines))
                routines << name;
        }
    }
    return routines;
}

// Every text key source names: a literal given as the key to a language routine or to a
// routine of source that hands it on, a second literal of the pairs AddPageTexts fills a
// template with, and a literal of a list whose items a loop hands on as keys.
QSet<QString> keysNamedIn(const QString &source, const QStringList &routines)
{
    static const QString literal = QStringLiteral(
        R"re((?:QStringLiteral\(|QLatin1String\(|QString\(|QString::fromLatin1\(|latin\(|u)?\s*"((?:[^"\\]|\\.)*)")re");
    QSet<QString> keys;
    const QStringList known = keyRoutinesOf(source, routines);
    const QRegularExpression call(QStringLiteral(R"((?<![\w.]|->)(?:%1)\(\s*)").arg(known.join(QLatin1Char('|'))) +
                                  literal);
    // A widget or an action first, the key second.
    const QRegularExpression second(
        QStringLiteral(R"(\b(?:SetTextKey|SetHintKey|SetDefaultTextKey|StartInInterfaceLanguage|SetActionKey|SetLinkKey|SetHeadingKey)\([^,()]*(?:\([^()]*\))?[^,()]*,\s*)") +
        literal);
    for (const QRegularExpression *pattern : {&call, &second})
        for (const auto &match : pattern->globalMatch(source))
            keys.insert(match.captured(1));
    static const QRegularExpression filled(QStringLiteral(
        R"(AddPageTexts\(\s*\w+\s*,\s*\{((?:[^{}]|\{[^{}]*\})*)\}\s*,)"));
    static const QRegularExpression pair(QStringLiteral(R"re(\{\s*"[^"]*"\s*,\s*"([^"]*)"\s*\})re"));
    for (const auto &match : filled.globalMatch(source))
        for (const auto &inner : pair.globalMatch(match.captured(1)))
            keys.insert(inner.captured(1));
    static const QRegularExpression loop(QStringLiteral(
        R"(for\s*\(\s*const\s+(?:char\s*\*\s*(\w+)|auto\s*&\s*\[\s*\w+\s*,\s*(\w+)\s*\])\s*:\s*\{((?:[^{}]|\{[^{}]*\})*)\}\s*\))"));
    static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    for (const auto &match : loop.globalMatch(source)) {
        const bool pairs = match.hasCaptured(2);
        const QString name = pairs ? match.captured(2) : match.captured(1);
        if (!passesKey(source.mid(match.capturedEnd(), 400), name, known))
            continue;
        int n = 0;
        for (const auto &item : quoted.globalMatch(match.captured(3)))
            if (!pairs || n++ % 2 == 1)
                keys.insert(item.captured(1));
    }
    return keys;
}

// The keys an asset a publication fills in names, each as "{{text:Key}}".
QSet<QString> keysNamedInAsset(const QString &source)
{
    static const QRegularExpression marker(QStringLiteral(R"(\{\{text:([A-Za-z0-9_]+)\}\})"));
    QSet<QString> keys;
    for (const auto &match : marker.globalMatch(source))
        keys.insert(match.captured(1));
    return keys;
}

const char *const sourceFolders[] = {"formkit",    "shell",   "project", "pagekit",
                                     "activities", "pages",   "server",  "packages",
                                     "webspace",   "desktop", "app"};

QString readSource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every text key the sources and the assets name, with a file that names it; files counts
// the files read.
std::map<QString, QString> keysUsedInSources(int &files)
{
    const QString root = testsupport::sourceFolder();
    // A routine a header declares with a text parameter is known to every file; one defined
    // in a source alone, to that file.
    std::map<QString, QString> sources;
    for (const char *folder : sourceFolders) {
        QDirIterator it(root + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.js"),
                         QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.php")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            sources[path.mid(root.size())] = readSource(path);
        }
    }
    QStringList shared = languageRoutines();
    for (const auto &[path, source] : sources) {
        if (!path.endsWith(QLatin1String(".cpp")))
            continue;
        const auto header = sources.find(path.chopped(4) + QStringLiteral(".h"));
        for (const QString &routine : keyRoutinesOf(source, languageRoutines()))
            if (header != sources.end() && !shared.contains(routine) &&
                header->second.contains(QRegularExpression(QStringLiteral(R"(\b%1\s*\()").arg(routine))))
                shared << routine;
    }
    std::map<QString, QString> keys;
    for (const auto &[path, source] : sources) {
        const bool code = path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"));
        for (const QString &key : code ? keysNamedIn(source, shared) : keysNamedInAsset(source))
            keys.emplace(key, path);
    }
    files = int(sources.size());
    return keys;
}

TEST(LanguageFiles, EveryKeyTheSourcesUseIsInTheKeyList)
{
    // A key missing from the files gives no text in any language: a caption or a page text
    // shows the English it was written with, or nothing.
    shell::ProgramFolder = testsupport::sourceFolder() + QStringLiteral("data/");
    shell::LoadUiKeys();
    int files = 0;
    const std::map<QString, QString> used = keysUsedInSources(files);
    EXPECT_GT(files, 1000);
    // The language layer itself composes captions from texts, and the page kit's assets and
    // the server sites' editors name theirs: the scan must see them.
    for (const char *key : {"Frases1", "Tempo", "XaCargando", "AltReproducir"})
        EXPECT_TRUE(used.count(QString::fromLatin1(key))) << key;
    QStringList missing;
    for (const auto &[key, path] : used)
        if (shell::FindUiKey(key) < 0)
            missing << key + QStringLiteral(" (") + path + QLatin1Char(')');
    EXPECT_EQ(missing, QStringList()) << "keys used in the sources but missing from parametro.idi";
}

TEST(LanguageFiles, TheScanFindsAKeyInEveryFormItIsNamed)
{
    // Each source names the key "Zz9Missing" in one form a key reaches the language files.
    const char *const named[] = {
        "QString a = shell::UiText(QStringLiteral(\"Zz9Missing\"));",
        "shell::SetTextKey(ui->label, QStringLiteral(\"Zz9Missing\"));",
        "server::StartInInterfaceLanguage(ControlNamed<QLineEdit>(*this, \"x\"), u\"Zz9Missing\"_s);",
        // A routine of the file's own, and a lambda, that hand their parameter on.
        "QString ui(const char *key)\n{\n    return shell::UiText(QString::fromLatin1(key));\n}\n"
        "void f() { g(ui(\"Zz9Missing\")); }",
        "const auto text = [&](const char *key) { return Quoted(shell::UiText(latin(key))); };\n"
        "values[QStringLiteral(\"A\")] = text(\"Zz9Missing\");",
        // A routine handing on a routine of its own.
        "QString ui(const char *key) { return shell::UiText(QString::fromLatin1(key)); }\n"
        "QString html(const char *k) { return ui(k).toHtmlEscaped(); }\nvoid f() { html(\"Zz9Missing\"); }",
        "server::AddPageTexts(values, {{\"TITLE\", \"Titulo\"}, {\"GONE\", \"Zz9Missing\"}},\n"
        "                     server::PageTextForm::ScriptLiteral);",
        "for (const char *key : {\"Titulo\", \"Zz9Missing\"})\n"
        "    settings << latin(key) + Quoted(shell::UiText(latin(key)));",
        "for (const auto &[setting, key] : {std::pair{\"a\", \"Titulo\"}, std::pair{\"b\", \"Zz9Missing\"}})\n"
        "    settings << latin(setting) + Quoted(shell::UiText(latin(key)));",
    };
    for (const char *source : named)
        EXPECT_TRUE(keysNamedIn(QString::fromUtf8(source), languageRoutines())
                        .contains(QStringLiteral("Zz9Missing")))
            << source;
    EXPECT_EQ(keysNamedInAsset(QStringLiteral("var b = $('<img>', { alt: '{{text:Zz9Missing}}' });")),
              QSet<QString>{QStringLiteral("Zz9Missing")});
    // Names that are no keys: a component's name, a loop that uses its items as names.
    const char *const unnamed[] = {
        "setText(*form, \"Zz9Missing\", shell::UiText(QStringLiteral(\"Titulo\")));",
        "for (const char *name : {\"Zz9Missing\"})\n    values.insert(latin(name), quoted(form, name));",
        "QString named(const char *name) { return FieldText(form, latin(name)); }\nnamed(\"Zz9Missing\");",
    };
    for (const char *source : unnamed)
        EXPECT_FALSE(keysNamedIn(QString::fromUtf8(source), languageRoutines())
                         .contains(QStringLiteral("Zz9Missing")))
            << source;
}

} // namespace
