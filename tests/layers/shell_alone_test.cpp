// The shell and the component layer without anything above them: what the
// project file keeps of an editor, read by the shell's change watch through
// the component layer's value rules.

#include "formkit/form.h"
#include "shell/author_changes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(ShellAlone, KeptDataFollowsTheValuesAndSkipsWhatIsNoChange)
{
    formkit::Form form(QStringLiteral("AloneW"));
    auto *title = form.add<QLineEdit>(QStringLiteral("EditTitulo"), &form);
    auto *sounds = form.add<QCheckBox>(QStringLiteral("Sons"), &form);
    const QString empty = shell::KeptData(form);
    EXPECT_TRUE(empty.contains(QStringLiteral("EditTitulo")));

    title->setText(QStringLiteral("Ola"));
    const QString typed = shell::KeptData(form);
    EXPECT_NE(typed, empty);
    EXPECT_TRUE(typed.contains(QStringLiteral("Ola")));
    sounds->setChecked(true);
    EXPECT_NE(shell::KeptData(form), typed);

    shell::NotAnAuthorChange(title, "a view setting");
    EXPECT_EQ(shell::NotAnAuthorChangeReason(title), QStringLiteral("a view setting"));
    EXPECT_FALSE(shell::KeptData(form).contains(QStringLiteral("EditTitulo")));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
