// Publishes every page type's sample, behind its start button where the type has one, for the
// browser tests that check each published page as a pupil with a screen reader or the keyboard
// meets it: web-pages/samples/<type code>/s/ (the first page of a site of numbered pages). Each
// is made as a teacher's first activity is, in the colours the installation's settings give a new
// activity.

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/settings.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace {

QStringList sampledTypes()
{
    QStringList codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.operations.generatePages && testsupport::SampleFor(type.codeText()) &&
            (type.family == shell::TypeFamily::Activity || type.family == shell::TypeFamily::Multimedia))
            codes << type.codeText();
    return codes;
}

// The fixture's settings leave a new activity's colours black: they take the installation's.
bool takeInstalledColours()
{
    const auto installed = formkit::readLines(testsupport::installedProgramFolder() + QStringLiteral("plexon.cfg"));
    const auto current = shell::LoadSettingsLines();
    if (!installed || !current)
        return false;
    shell::SettingsValues values, colours;
    shell::ReadDialogSettings(*current, values);
    shell::ReadDialogSettings(*installed, colours);
    values.backgroundColor = colours.backgroundColor;
    values.selectionColor = colours.selectionColor;
    values.buttonColor = colours.buttonColor;
    values.textColor = colours.textColor;
    return shell::WriteSettings(values);
}

class SamplePages : public testsupport::MainWindowFixture, public ::testing::WithParamInterface<QString>
{};

TEST_P(SamplePages, Publish)
{
    const shell::TypeDescriptor &type = *shell::FindActivityType(GetParam());
    const QString folder = testsupport::webPagesFolder() + QStringLiteral("samples/") + GetParam();
    ASSERT_TRUE(testsupport::StartPagesFolder(folder));
    ASSERT_TRUE(takeInstalledColours());
    shell::ProjectSaved = 1;
    choose(type.menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    (*testsupport::SampleFor(GetParam()))(*editor, QStringLiteral("Ola"));
    if (auto *start = editor->find<QCheckBox>(QStringLiteral("EComenzar")))
        start->setChecked(true);
    editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(folder);
    if (auto *initials = editor->find<QLineEdit>(QStringLiteral("Iniciais")))
        initials->setText(QStringLiteral("s"));
    shell::OperationsOf(type).generatePages(*editor, testsupport::ModeNamed(QStringLiteral("publica")),
                                            type.generateTakesSiteFlag);
    EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/s/s.htm")) ||
                QFileInfo::exists(folder + QStringLiteral("/s/s1.htm")));
}

INSTANTIATE_TEST_SUITE_P(Types, SamplePages, ::testing::ValuesIn(sampledTypes()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
