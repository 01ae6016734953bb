// The activity-type registry: the descriptors the type folders register, the
// checks on registration, and the lookups.

#include "shell/activity_types.h"
#include "support/test_support.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

using shell::PackageCommands;
using shell::TypeDescriptor;
using shell::TypeFamily;

// First, so that it sees only what the program itself registered.
TEST(ActivityTypes, EveryKnownCodeIsRegisteredOnceAndNothingWasRefused)
{
    // RegistrationProblems() keeps what it collects, and the refusal test further down leaves two
    // entries in it, so this comparison holds only ahead of that test. Comparing whole lists makes
    // a failure print the refused codes.
    EXPECT_EQ(shell::RegistrationProblems(), QStringList());
    ASSERT_EQ(shell::ActivityTypes().size(), std::size_t(shell::ActivityTypeCount));
}

TEST(ActivityTypes, RowsHoldTheFamiliesPackagesAndExceptionsOfTheTypeTable)
{
    // Both maps create a missing entry on first use, a count at 0 and a list empty, so a family
    // without rows shows up below as a wrong count.
    std::map<TypeFamily, int> families;
    std::map<PackageCommands, QStringList> packages;
    QStringList withoutDefaults, shortInitials, siteFlag, texts;
    for (const TypeDescriptor &type : shell::ActivityTypes()) {
        ++families[type.family];
        packages[type.package] << type.codeText();
        if (!type.appliesEditorDefaults)
            withoutDefaults << type.codeText();
        // 30 is the usual length; the list gathers the rows that differ from it, whatever their
        // own value is.
        if (type.initialsMaxLength() != 30)
            shortInitials << type.codeText();
        if (type.generateTakesSiteFlag)
            siteFlag << type.codeText();
        if (type.texts)
            texts << type.codeText();
        // The form name is the editor class without its leading T: SOPA has the form name ASopaW,
        // so its class must read TASopaW.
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
    // Lists compare position by position, so these literals also fix the order in which
    // ActivityTypes() yields the rows. A row moved in the table fails here although its contents
    // are right. The same goes for the two lists that follow.
    EXPECT_EQ(withoutDefaults,
              (QStringList{"MLIBRO", "MWEB2", "MPIZARRA", "USUARIOS", "CHAT", "MESSENGER",
                           "TIMELINE", "COMENTARIOS", "XARQUIVOS", "POSTER", "PAQUETE", "EWMENU"}));
    EXPECT_EQ(shortInitials, (QStringList{"TIMELINE", "XARQUIVOS", "POSTER", "FORMULARIO"}));
    EXPECT_EQ(siteFlag, (QStringList{"PAQUETE", "EWMENU"}));
    // The texts are checked by their number and three spot codes, so swapping one code for another
    // that is not named here would go unnoticed.
    EXPECT_EQ(texts.size(), 30);
    EXPECT_TRUE(texts.contains(QStringLiteral("SOPA")));
    EXPECT_FALSE(texts.contains(QStringLiteral("TEST")));
    EXPECT_FALSE(texts.contains(QStringLiteral("MCALCU")));
}

TEST(ActivityTypes, SpotRowsMatchTheirEditorsMenuItemsMediaKeysAndSharedControls)
{
    const TypeDescriptor *sopa = shell::FindActivityType(QStringLiteral("SOPA"));
    // The assertion ends the test on a null result, because the lines after it dereference the
    // pointer.
    ASSERT_TRUE(sopa);
    EXPECT_EQ(sopa->formName(), QStringLiteral("ASopaW"));
    EXPECT_EQ(sopa->menuItemName(), QStringLiteral("Sopa"));
    EXPECT_EQ(sopa->mediaKeyList(), (QStringList{"sopaIma", "sopaMp3", "sopaOgg", "sopaSon"}));
    EXPECT_EQ(sopa->sharedControls.messageCount, 2);
    const TypeDescriptor *geometry = shell::FindActivityType(QStringLiteral("BLOCKLY_GEOMETRIA"));
    ASSERT_TRUE(geometry);
    // Menu item names cannot be derived from the code: SOPA has Sopa, this one an unrelated name.
    // They have to be looked up in the row.
    EXPECT_EQ(geometry->menuItemName(), QStringLiteral("_01MenuXeometria"));
    EXPECT_EQ(geometry->formName(), QStringLiteral("Blockly_geometriaW"));
    const TypeDescriptor *blockly = shell::FindActivityType(QStringLiteral("MBLOCKLY"));
    ASSERT_TRUE(blockly);
    // Its statement sounds are archived, so that the page finds them after reopening.
    EXPECT_EQ(blockly->mediaKeyList(), QStringList{"blocklySon"});
    // The exceptions of their families.
    EXPECT_EQ(shell::FindActivityType(QStringLiteral("MEMORIA"))->sharedControls.messageCount, 3);
    EXPECT_EQ(shell::FindActivityType(QStringLiteral("ALBUM"))->sharedControls.scormTabName,
              QStringLiteral("tabSCORM"));
    EXPECT_FALSE(shell::FindActivityType(QStringLiteral("CHAT"))->sharedControls.pageTab);
}

TEST(ActivityTypes, CodesFormNamesAndMenuItemsFindTheirType)
{
    QSet<QString> menuItems;
    for (const TypeDescriptor &type : shell::ActivityTypes()) {
        // The lookups must return the address of the very element in ActivityTypes(), not an equal
        // copy. That is why the loop takes its rows by reference; a copied row would have another
        // address and fail all three checks.
        EXPECT_EQ(shell::FindActivityType(type.codeText()), &type);
        EXPECT_EQ(shell::FindActivityTypeByFormName(type.formName()), &type);
        EXPECT_EQ(shell::FindActivityTypeByMenuItem(type.menuItemName()), &type);
        menuItems.insert(type.menuItemName());
    }
    // A set drops duplicates, so its size equals the number of types only if no two types share a
    // menu item.
    EXPECT_EQ(menuItems.size(), shell::ActivityTypeCount);
    // Every type that publishes a page names it on line 3: all but the package,
    // the web space and the desktop, and the time line twice.
    int markers = 0;
    for (const TypeDescriptor &type : shell::ActivityTypes())
        markers += int(type.pageMarkers.size());
    // The four family counts of the row test add up to 69 types; less the three without a page,
    // plus the second marker of the time line, that makes 67.
    EXPECT_EQ(markers, 67);
    // Codes match exactly: a null string, lower case, a trailing blank and an extra digit each
    // find nothing.
    for (const QString &unknown :
         {QString(), QStringLiteral("sopa"), QStringLiteral("SOPA "), QStringLiteral("TIMELINE2")})
        EXPECT_EQ(shell::FindActivityType(unknown), nullptr) << unknown.toStdString();
    // Form names are component-like: A-Z case does not matter, nothing else may differ.
    EXPECT_EQ(shell::FindActivityTypeByFormName(QStringLiteral("asopaw")),
              shell::FindActivityType(QStringLiteral("SOPA")));
    // The final W belongs to the form name, so a name that stops short of it is no match.
    EXPECT_EQ(shell::FindActivityTypeByFormName(QStringLiteral("ASopa")), nullptr);
    EXPECT_EQ(shell::FindActivityTypeByMenuItem(QStringLiteral("sopa")), nullptr);
}

#ifdef QT_NO_DEBUG // a debug build stops at the first refusal, as it should
TEST(ActivityTypes, AMisspeltOrDoubledCodeIsRefusedAndReported)
{
    // Refusals stay in the list for the rest of the run, so the test looks at what is added after
    // this point and not at the total.
    const qsizetype before = shell::RegistrationProblems().size();
    EXPECT_FALSE(shell::RegisterType(
        shell::DescribeType("SOPPA", "TASoppaW", "Soppa", TypeFamily::Activity)));
    // Code known, editor class and menu item new: the code alone decides that this is a second
    // registration.
    EXPECT_FALSE(shell::RegisterType(
        shell::DescribeType("SOPA", "TASopa2W", "Sopa2", TypeFamily::Activity)));
    const QStringList added = shell::RegistrationProblems().mid(before);
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(added[0].contains(QStringLiteral("unknown type code \"SOPPA\"")));
    EXPECT_TRUE(added[1].contains(QStringLiteral("\"SOPA\" registered twice")));
    // A refused descriptor leaves no trace in the lookups, and the first SOPA row keeps its own
    // operations.
    EXPECT_EQ(shell::FindActivityTypeByMenuItem(QStringLiteral("Sopa2")), nullptr);
    EXPECT_TRUE(shell::FindActivityType(QStringLiteral("SOPA"))->operations.createEditor);
}
#endif

TEST(ActivityTypes, OperationsSetAtRunTimeReplaceAndGiveBackTheDescriptorsOwn)
{
    const TypeDescriptor *unbuilt = testsupport::TypeNotBuiltYet();
    if (!unbuilt)
        GTEST_SKIP() << "every type is built";
    const TypeDescriptor &pending = *unbuilt;
    EXPECT_FALSE(shell::OperationsOf(pending).saveProjectMedia);
    // Operations can be set for registered codes only; for an unknown one the call returns false.
    EXPECT_FALSE(shell::SetTypeOperations(QStringLiteral("NOPE"), {}));

    int saves = 0;
    shell::TypeOperations operations;
    // The stored function refers to the local counter, so it must be cleared again before this
    // test returns.
    operations.saveProjectMedia = [&saves](formkit::Form &, const QString &) { ++saves; };
    ASSERT_TRUE(shell::SetTypeOperations(pending.codeText(), operations));
    ASSERT_TRUE(shell::OperationsOf(pending).saveProjectMedia);

    shell::ClearTypeOperations(pending.codeText());
    // Clearing brings back the descriptor's own operations, and for this type they have no
    // saveProjectMedia, as checked at the start.
    EXPECT_FALSE(shell::OperationsOf(pending).saveProjectMedia);
    const TypeDescriptor &sopa = *shell::FindActivityType(QStringLiteral("SOPA"));
    EXPECT_TRUE(shell::OperationsOf(sopa).saveProjectMedia);
    // Setting, reading and clearing operations never call them.
    EXPECT_EQ(saves, 0);
}

} // namespace
