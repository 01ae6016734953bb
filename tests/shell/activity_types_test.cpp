// The activity-type registry: its rows, the three orders the dispatchers test
// the codes in, and the lookups.

#include "shell/activity_types.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

using shell::ActivityType;
using shell::PackageCommands;
using shell::TypeFamily;

QStringList codesOf(const shell::TypeOrder &order)
{
    QStringList codes;
    for (const char *code : order)
        codes << QString::fromLatin1(code);
    return codes;
}

QStringList registryCodes()
{
    QStringList codes;
    for (const ActivityType &type : shell::ActivityTypes())
        codes << type.codeText();
    return codes;
}

TEST(ActivityTypes, RowsHoldTheFamiliesPackagesAndExceptionsOfTheTypeTable)
{
    ASSERT_EQ(shell::ActivityTypes().size(), 69u);
    std::map<TypeFamily, int> families;
    std::map<PackageCommands, QStringList> packages;
    QStringList withoutDefaults, shortInitials, siteFlag, texts;
    for (const ActivityType &type : shell::ActivityTypes()) {
        ++families[type.family];
        packages[type.package] << type.codeText();
        if (!type.appliesEditorDefaults)
            withoutDefaults << type.codeText();
        if (type.initialsMaxLength != 30)
            shortInitials << type.codeText();
        if (type.generateTakesSiteFlag)
            siteFlag << type.codeText();
        if (type.texts)
            texts << type.codeText();
        EXPECT_EQ(QLatin1Char('T') + type.formName(), QString::fromLatin1(type.editorClass));
    }
    EXPECT_EQ(families[TypeFamily::Activity], 40);
    EXPECT_EQ(families[TypeFamily::Multimedia], 15);
    EXPECT_EQ(families[TypeFamily::Server], 11);
    EXPECT_EQ(families[TypeFamily::Site], 3);
    EXPECT_EQ(packages[PackageCommands::Both].size(), 41);
    EXPECT_TRUE(packages[PackageCommands::Both].contains(QStringLiteral("PAQUETE")));
    EXPECT_EQ(packages[PackageCommands::MoodleOnly], QStringList{QStringLiteral("EWMENU")});
    EXPECT_TRUE(packages[PackageCommands::None].contains(QStringLiteral("MLIBRO")));
    EXPECT_TRUE(packages[PackageCommands::None].contains(QStringLiteral("DESKTOP")));
    EXPECT_EQ(withoutDefaults,
              (QStringList{"MLIBRO", "MWEB2", "MPIZARRA", "USUARIOS", "CHAT", "MESSENGER",
                           "TIMELINE", "COMENTARIOS", "XARQUIVOS", "POSTER", "PAQUETE", "EWMENU"}));
    EXPECT_EQ(shortInitials, (QStringList{"TIMELINE", "XARQUIVOS", "POSTER", "FORMULARIO"}));
    EXPECT_EQ(siteFlag, (QStringList{"PAQUETE", "EWMENU"}));
    EXPECT_EQ(texts.size(), 30);
    EXPECT_TRUE(texts.contains(QStringLiteral("SOPA")));
    EXPECT_FALSE(texts.contains(QStringLiteral("TEST")));
    EXPECT_FALSE(texts.contains(QStringLiteral("MCALCU")));
}

TEST(ActivityTypes, SpotRowsMatchTheirEditorsMenuItemsAndMediaKeys)
{
    const ActivityType *sopa = shell::FindActivityType(QStringLiteral("SOPA"));
    ASSERT_TRUE(sopa);
    EXPECT_EQ(sopa->formName(), QStringLiteral("ASopaW"));
    EXPECT_EQ(sopa->menuItemName(), QStringLiteral("Sopa"));
    EXPECT_EQ(sopa->mediaKeyList(), (QStringList{"sopaIma", "sopaMp3", "sopaOgg", "sopaSon"}));
    const ActivityType *geometry = shell::FindActivityType(QStringLiteral("BLOCKLY_GEOMETRIA"));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->menuItemName(), QStringLiteral("_01MenuXeometria"));
    EXPECT_EQ(geometry->formName(), QStringLiteral("Blockly_geometriaW"));
    const ActivityType *blockly = shell::FindActivityType(QStringLiteral("MBLOCKLY"));
    ASSERT_TRUE(blockly);
    EXPECT_TRUE(blockly->mediaKeyList().isEmpty());
}

TEST(ActivityTypes, TheThreeOrdersAreTheRegistryWithTheirOwnMoves)
{
    const QStringList registry = registryCodes();
    EXPECT_EQ(codesOf(shell::SaveOrder()), registry);

    const QStringList generate = codesOf(shell::GenerateOrder());
    EXPECT_EQ(generate.mid(0, 6),
              (QStringList{"ALBUM", "PANEL", "PUZLE", "SOPA", "COMPLETAR", "TEST"}));
    QStringList expectedGenerate = registry;
    expectedGenerate.move(expectedGenerate.indexOf(QStringLiteral("COMPLETAR")), 4);
    EXPECT_EQ(generate, expectedGenerate);

    const QStringList close = codesOf(shell::CloseOrder());
    EXPECT_EQ(close.indexOf(QStringLiteral("MCAROUSEL")) + 1,
              close.indexOf(QStringLiteral("MGALERIA")));
    QStringList expectedClose = registry;
    expectedClose.swapItemsAt(expectedClose.indexOf(QStringLiteral("MGALERIA")),
                              expectedClose.indexOf(QStringLiteral("MCAROUSEL")));
    EXPECT_EQ(close, expectedClose);
}

TEST(ActivityTypes, EveryOrderFindsTheSameSingleTypeForACode)
{
    for (const ActivityType &type : shell::ActivityTypes()) {
        const QString code = type.codeText();
        EXPECT_EQ(shell::FindInOrder(shell::SaveOrder(), code), &type);
        EXPECT_EQ(shell::FindInOrder(shell::GenerateOrder(), code), &type);
        EXPECT_EQ(shell::FindInOrder(shell::CloseOrder(), code), &type);
    }
    for (const QString &unknown :
         {QString(), QStringLiteral("sopa"), QStringLiteral("SOPA "), QStringLiteral("TIMELINE2")})
        EXPECT_EQ(shell::FindActivityType(unknown), nullptr) << unknown.toStdString();
}

TEST(ActivityTypes, FormNamesAndMenuItemsFindTheirType)
{
    QSet<QString> menuItems;
    for (const ActivityType &type : shell::ActivityTypes()) {
        EXPECT_EQ(shell::FindActivityTypeByFormName(type.formName()), &type);
        EXPECT_EQ(shell::FindActivityTypeByMenuItem(type.menuItemName()), &type);
        menuItems.insert(type.menuItemName());
    }
    EXPECT_EQ(menuItems.size(), 69);
    // Form names are component-like: A-Z case does not matter, nothing else may differ.
    EXPECT_EQ(shell::FindActivityTypeByFormName(QStringLiteral("asopaw")),
              shell::FindActivityType(QStringLiteral("SOPA")));
    EXPECT_EQ(shell::FindActivityTypeByFormName(QStringLiteral("ASopa")), nullptr);
    EXPECT_EQ(shell::FindActivityTypeByMenuItem(QStringLiteral("sopa")), nullptr);
}

TEST(ActivityTypes, OperationsRegisteredAtRunTimeReplaceAndGiveBackTheBuiltInOnes)
{
    const ActivityType &test = *shell::FindActivityType(QStringLiteral("TEST"));
    EXPECT_FALSE(shell::OperationsOf(test).saveProjectMedia);
    EXPECT_FALSE(shell::SetTypeOperations(QStringLiteral("NOPE"), {}));

    int saves = 0;
    shell::TypeOperations operations;
    operations.saveProjectMedia = [&saves](formkit::Form &, const QString &) { ++saves; };
    ASSERT_TRUE(shell::SetTypeOperations(QStringLiteral("TEST"), operations));
    ASSERT_TRUE(shell::OperationsOf(test).saveProjectMedia);
    EXPECT_FALSE(
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("SOPA"))).saveProjectMedia);

    shell::ClearTypeOperations(QStringLiteral("TEST"));
    EXPECT_FALSE(shell::OperationsOf(test).saveProjectMedia);
    EXPECT_EQ(saves, 0);
}

} // namespace
