// The names and keys a site's stored data is found by come from one routine: a publication over a
// site keeps them, so a name drawn anywhere else in the publishing code is a store that a
// publication could lose. The gate: only the kept names draw randomness or read the clock in the
// code that writes a site, and a fresh name is only drawn as a kept one's fallback.
#include "server/frame/kept_names.h"
#include "support/cpp_tokens.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QSet>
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

// The capability of drawing a name no earlier publication had: randomness, unique ids and the
// clock, in any form the sources can reach them.
bool drawsOrReadsTheClock(const testsupport::CppTokens &tokens, qsizetype k)
{
    static const QSet<QString> sources = {
        // Qt's generators, unique ids and timers.
        "QRandomGenerator", "QRandomGenerator64", "QUuid", "QElapsedTimer", "QDeadlineTimer",
        "currentDateTime", "currentDateTimeUtc", "currentMSecsSinceEpoch", "currentSecsSinceEpoch",
        "currentTime", "currentDate", "qrand", "qsrand",
        // The standard library's engines and clocks.
        "random_device", "mt19937", "mt19937_64", "minstd_rand", "minstd_rand0", "ranlux24", "ranlux48",
        "ranlux24_base", "ranlux48_base", "knuth_b", "default_random_engine", "mersenne_twister_engine",
        "linear_congruential_engine", "subtract_with_carry_engine", "discard_block_engine",
        "independent_bits_engine", "shuffle_order_engine", "random_shuffle", "system_clock", "steady_clock",
        "high_resolution_clock", "utc_clock", "tai_clock", "gps_clock", "file_clock",
        // The C library's and the system's.
        "srand", "rand_r", "srandom", "drand48", "erand48", "lrand48", "nrand48", "mrand48", "jrand48",
        "srand48", "arc4random", "arc4random_uniform", "getrandom", "getentropy", "RAND_bytes",
        "gettimeofday", "clock_gettime", "timespec_get", "__DATE__", "__TIME__", "__TIMESTAMP__"};
    // Names that are also a member's or a variable's: a draw only when called on no object (the
    // C library's, the standard's or the program's clock service).
    static const QSet<QString> calls = {"rand", "random", "time", "clock"};
    const testsupport::CppToken &token = tokens[k];
    if (!token.isIdentifier())
        return false;
    if (sources.contains(token.text))
        return true;
    if (!calls.contains(token.text) || !testsupport::IsCalled(tokens, k) || testsupport::IsMemberAccess(tokens, k))
        return false;
    if (k > 0 && tokens[k - 1].is("::"))
        return QSet<QString>{"", "std", "formkit"}.contains(testsupport::QualifierOf(tokens, k));
    // After a type it is a declaration ("QTime time() const;"), not a call.
    return k == 0 || !tokens[k - 1].isIdentifier() ||
           QSet<QString>{"return", "co_return", "throw", "else", "case"}.contains(tokens[k - 1].text);
}

// The fresh names, each drawn only as the fallback of a kept one.
bool isFreshName(const testsupport::CppToken &token)
{
    return token.isIdentifier() &&
           QSet<QString>{"DataFolderName", "FreshKey", "RandomToken", "FreshSiteKey"}.contains(token.text);
}

// Whether the token at k lies in the arguments of a kept(...) or Kept(...) call.
bool insideKept(const testsupport::CppTokens &tokens, qsizetype k)
{
    for (qsizetype open = testsupport::EnclosingOpen(tokens, k); open > 0;
         open = testsupport::EnclosingOpen(tokens, open))
        if (tokens[open].is("(") && (tokens[open - 1].is("kept") || tokens[open - 1].is("Kept")))
            return true;
    return false;
}

bool inTheGate(const QString &path)
{
    return path == QLatin1String("server/frame/kept_names.cpp") || path == QLatin1String("server/frame/kept_names.h");
}

// "file:line: name" of each draw of source outside the kept names; publishing says whether the
// source writes a site (where any draw is one), or else only a fresh name drawn bare counts.
QStringList drawsOutsideTheGate(const testsupport::CppSource &source, bool publishing)
{
    QStringList found;
    if (inTheGate(source.path))
        return found;
    const testsupport::CppTokens &tokens = source.tokens;
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k)
        if ((publishing && drawsOrReadsTheClock(tokens, k)) || (isFreshName(tokens[k]) && !insideKept(tokens, k)))
            found << QStringLiteral("%1:%2: %3").arg(source.path).arg(tokens[k].line).arg(tokens[k].text);
    return found;
}

TEST(KeptNamesTest, APlantedDrawFailsTheGateInEveryForm)
{
    const struct
    {
        const char *code;
        const char *found; // the name the gate reports, or "" for none
    } cases[] = {
        {"const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);", "QUuid"},
        {"write(QString::number(QDateTime::currentMSecsSinceEpoch()));", "currentMSecsSinceEpoch"},
        {"const quint64 n = QRandomGenerator64::global()->generate();", "QRandomGenerator64"},
        {"auto *g = QRandomGenerator::system();\n key = QString::number(g->generate());", "QRandomGenerator"},
        {"const QString folder = DataFolderName(QStringLiteral(\"poster\"));", "DataFolderName"},
        {"define(\"posterKey\", server::FreshKey(32));", "FreshKey"},
        {"const auto draw = &server::RandomToken;", "RandomToken"},
        {"name = earlier.isEmpty() ? FreshSiteKey() : earlier;", "FreshSiteKey"},
        {"std::mt19937 engine(42);", "mt19937"},
        {"std::random_device seed;", "random_device"},
        {"const auto t = std::chrono::system_clock::now();", "system_clock"},
        {"const auto now = std::chrono::steady_clock::now().time_since_epoch().count();", "steady_clock"},
        {"QElapsedTimer timer;", "QElapsedTimer"},
        {"stem + QString::number(rand());", "rand"},
        {"stem + QString::number(std::time(nullptr));", "time"},
        {"stem + formkit::clock().now().toString();", "clock"},
        {"QTime::currentTime().toString()", "currentTime"},
        {"QDateTime\n   ::\n currentDateTime ()", "currentDateTime"},
        {"const char *built = __DATE__;", "__DATE__"},
        // No draw: in a comment or a string, a fresh name as a kept one's fallback, members and
        // declarations of the same names.
        {"// QUuid::createUuid() and QRandomGenerator::global()\n/* rand() */", ""},
        {"note(QStringLiteral(\"QRandomGenerator64::global()\"));", ""},
        {"previous.kept(file, QStringLiteral(\"key\"), shape, [] { return server::FreshKey(32); });", ""},
        {"server::Kept(kept.key, server::FreshSiteKey);", ""},
        {"Kept(kept.folder, [&] { return base + DataFolderName(work, suffix); });", ""},
        {"const QString n = server::KeptDataName(parent, QStringLiteral(\"db\"));", ""},
        {"QTime time() const;\nconst QTime t = entry.time();\nconst int r = form->random();", ""},
    };
    for (const auto &c : cases) {
        const testsupport::CppSource planted{QStringLiteral("server/poster/poster_site.cpp"),
                                             testsupport::TokenizeCpp(QString::fromUtf8(c.code))};
        const QStringList found = drawsOutsideTheGate(planted, true);
        EXPECT_EQ(found.isEmpty(), !*c.found) << c.code << "\n" << found.join(QLatin1Char('\n')).toStdString();
        for (const QString &place : found)
            EXPECT_TRUE(place.endsWith(QLatin1String(": ") + QLatin1String(c.found))) << c.code;
    }
    // Outside the code that writes a site a draw may serve anything but a fresh name drawn bare.
    const testsupport::CppSource shellCode{
        QStringLiteral("shell/media.cpp"),
        testsupport::TokenizeCpp(QStringLiteral("QElapsedTimer t; auto n = server::DataFolderName(s);"))};
    EXPECT_EQ(drawsOutsideTheGate(shellCode, false), QStringList{QStringLiteral("shell/media.cpp:1: DataFolderName")});
}

TEST(KeptNamesTest, NoPublishingCodeDrawsANameOutsideTheKeptNames)
{
    // The code that writes a site: the server types, the class desktop, the web space and the
    // packages (the page kit below them takes the time it stamps from its callers or the
    // program's clock, and names no store). A sound draw there that names no store goes through a
    // routine of the kept names said for what it is (PasswordSalt, PreviewName, UserIdentity, ...).
    const QStringList publishing = {QStringLiteral("server"), QStringLiteral("desktop"), QStringLiteral("webspace"),
                                    QStringLiteral("packages")};
    QStringList found;
    int read = 0;
    bool gateRead = false;
    for (const testsupport::CppSource &source : testsupport::ReadCppSources(testsupport::ProgramFolders())) {
        const bool writesSites = publishing.contains(source.path.section(QLatin1Char('/'), 0, 0));
        read += writesSites ? 1 : 0;
        gateRead |= inTheGate(source.path) && !source.tokens.empty();
        found << drawsOutsideTheGate(source, writesSites);
    }
    EXPECT_GT(read, 150) << "the publishing code must be read";
    EXPECT_TRUE(gateRead);
    EXPECT_EQ(found, QStringList()) << "a store's name is taken with PreviousSettings::kept, server::Kept or "
                                       "server::KeptDataName; any other draw goes through a routine of the kept names";
}

} // namespace
