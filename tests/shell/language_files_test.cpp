// The installation's language files: they line up with the key list, and
// every text key the sources pass to UiText stands in it.

#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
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

// Every text key that the sources pass as a literal to UiText or give a
// keyed caption.
QSet<QString> keysUsedInSources()
{
    static const char *const folders[] = {"formkit",    "shell",   "project", "pagekit",
                                          "activities", "pages",   "server",  "packages",
                                          "webspace",   "desktop", "app"};
    static const QRegularExpression call(QStringLiteral(
        R"re(\b(?:UiText\(|KeyedLabel\(|SetTextKey\([^,()]*,|SetHintKey\([^,()]*,)\s*(?:QStringLiteral\(|QLatin1String\(|QString\(|u)?\s*"((?:[^"\\]|\\.)*)")re"));
    QSet<QString> keys;
    for (const char *folder : folders) {
        QDirIterator it(testsupport::sourceFolder() + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (const auto &match : call.globalMatch(source))
                keys.insert(match.captured(1));
        }
    }
    return keys;
}

TEST(LanguageFiles, EveryKeyTheSourcesUseIsInTheKeyList)
{
    shell::ProgramFolder = testsupport::sourceFolder() + QStringLiteral("data/");
    shell::LoadUiKeys();
    const QSet<QString> used = keysUsedInSources();
    // The language layer itself composes captions from texts: the scan must see them.
    EXPECT_TRUE(used.contains(QStringLiteral("Frases1")));
    EXPECT_TRUE(used.contains(QStringLiteral("Tempo")));
    QStringList missing;
    for (const QString &key : used)
        if (shell::FindUiKey(key) < 0)
            missing << key;
    missing.sort();
    EXPECT_EQ(missing, QStringList()) << "keys used in the sources but missing from parametro.idi";
}

} // namespace
