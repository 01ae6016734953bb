// The names and keys a site's stored data is found by come from one routine: a publication over a
// site keeps them, so a token drawn anywhere else in the publishing code is a store that a
// publication could lose. Every other draw is listed here with what it is for.
#include "server/frame/kept_names.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(KeptNamesTest, AKeptSettingIsTakenOnlyWhenItHasTheShapeOfOne)
{
    server::PreviousSettings previous;
    previous.scripts.insert(QStringLiteral("php/cfg.php"),
                            QStringLiteral("<?php\ndefine (\"folderKey\", \"%1\");\ndefine('other','x');\n"
                                           "define(\"xmlFile\",\"../../etc/a.xml\");\n?>")
                                .arg(QString(64, QLatin1Char('a'))));
    const QRegularExpression key(QStringLiteral("[0-9a-f]{64}"));
    const auto fresh = [] { return QStringLiteral("fresh"); };
    EXPECT_EQ(previous.kept(QStringLiteral("php/cfg.php"), QStringLiteral("folderKey"), key, fresh),
              QString(64, QLatin1Char('a')));
    EXPECT_EQ(server::DefinedValue(previous.scripts.value(QStringLiteral("php/cfg.php")), QStringLiteral("other")),
              QStringLiteral("x"));
    // A value that only contains a match, another file, a missing name: a fresh one.
    EXPECT_EQ(previous.kept(QStringLiteral("php/cfg.php"), QStringLiteral("xmlFile"),
                            QRegularExpression(QStringLiteral("[a-z]\\.xml")), fresh),
              QStringLiteral("fresh"));
    EXPECT_EQ(previous.kept(QStringLiteral("php/para.php"), QStringLiteral("folderKey"), key, fresh), QStringLiteral("fresh"));
    EXPECT_EQ(previous.kept(QStringLiteral("php/cfg.php"), QStringLiteral("Key"), key, fresh), QStringLiteral("fresh"));
}

TEST(KeptNamesTest, NoPublishingCodeDrawsATokenOutsideTheKeptNames)
{
    // File, and a piece of each line of it that draws a token for something no user stores in.
    const QList<std::pair<const char *, const char *>> others = {
        {"server/frame/server_frame.cpp", "QString RandomToken(int byteCount)"},
        {"server/frame/server_frame.cpp", "b = static_cast<char>(QRandomGenerator::system()"},
        // The kept folders' place while the site is replaced.
        {"server/frame/server_frame.cpp", "QLatin1Char('-') + RandomToken(8)"},
        {"desktop/desktop_site.cpp", "QStringLiteral(\".kept-\") + server::RandomToken(8)"},
        // A password's salt, and the passwords the editor proposes.
        {"server/usuarios/users_site.cpp", "b = static_cast<char>(QRandomGenerator::system()"},
        {"server/usuarios/user_dialogs.cpp", "characters[QRandomGenerator::system()"},
        // The users site's session key, which names no store (its private data folder has a kept
        // key of its own): a copy of it is told from another folder by its key.
        {"server/usuarios/users_site.cpp", "assign(\"slogin_sitekey\", RandomToken())"},
        // A users project's own identity, drawn at its first save or publication when it has none
        // (nor a site of its own naming one) and saved with it, by which its publication tells its
        // own site from another project's.
        {"server/usuarios/users_site.cpp", "identity->setText(RandomToken())"},
        // The class desktop's key, which its publication keeps (KeptDesktopFolders reads it back).
        {"desktop/desktop_site.cpp", "alphabet.at(int(QRandomGenerator::system()"},
    };
    const QString root = QDir::cleanPath(testsupport::SourceFolderOf() + QStringLiteral("/../../.."));
    const QRegularExpression draw(QStringLiteral("RandomToken\\(|QRandomGenerator::"));
    QStringList outside;
    int listed = 0;
    for (const char *layer : {"server", "desktop", "packages", "webspace", "pagekit"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(layer), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = QDir(root).relativeFilePath(path);
            if (file == QLatin1String("server/frame/kept_names.cpp"))
                continue;
            const QStringList lines = QString::fromUtf8(testsupport::readFile(path)).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n) {
                if (!draw.match(lines[n]).hasMatch() || lines[n].trimmed().startsWith(QLatin1String("//")) ||
                    lines[n].contains(QLatin1String("QString RandomToken(int byteCount = 16);")))
                    continue;
                const bool known = std::any_of(others.cbegin(), others.cend(), [&](const auto &other) {
                    return file == QLatin1String(other.first) && lines[n].contains(QLatin1String(other.second));
                });
                if (known)
                    ++listed;
                else
                    outside << file + QLatin1Char(':') + QString::number(n + 1) + QLatin1Char(' ') + lines[n].trimmed();
            }
        }
    }
    EXPECT_EQ(outside, QStringList()) << "a store's name or key is taken with server::KeptDataName or "
                                         "PreviousSettings::kept, or the draw is listed here";
    // Each listed draw is still there (a list that outlived its code would hide a new one).
    EXPECT_EQ(listed, others.size());
}

} // namespace
