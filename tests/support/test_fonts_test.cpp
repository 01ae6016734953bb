// The tests lay text out with the fonts scripts/setup installs and with no other the machine
// holds (tests/CMakeLists.txt gives every test their font configuration): Qt finds no other face,
// and the font names the pages and editors use resolve to the same face everywhere.

#include "support/qt_printers.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The families of fonts-dejavu-core, the icon font the program loads from its own folder, and
// the generic families Qt names beside them.
const QStringList SetupFamilies = {
    QStringLiteral("DejaVu Sans"),  QStringLiteral("DejaVu Sans Mono"),
    QStringLiteral("DejaVu Serif"), QStringLiteral("Plexon_icons"),
    QStringLiteral("Sans Serif"),   QStringLiteral("Serif"),
    QStringLiteral("Monospace")};

TEST(TestFonts, AreThoseSetupInstallsAlone)
{
    QStringList others;
    for (const QString &family : QFontDatabase::families())
        if (!SetupFamilies.contains(family))
            others << family;
    EXPECT_EQ(others, QStringList{});
}

TEST(TestFonts, NamesResolveToTheSetupFaces)
{
    const struct
    {
        const char *name;
        const char *face;
    } cases[] = {
        {"Arial", "DejaVu Sans"},
        {"Helvetica", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Comic Sans MS", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Georgia", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
        {"Sans-Serif", "DejaVu Sans"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.name))).family(),
                  QString::fromLatin1(c.face))
            << c.name;
}

} // namespace
