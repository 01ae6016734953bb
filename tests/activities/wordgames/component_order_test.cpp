// The components of each word-game editor, in the order a new editor
// registers them. That order is the order of the records in a saved project
// and of the language layer's walk, so it is frozen here, one file per
// editor ("name kind" a line), and never regenerated: a change in it breaks
// the projects and language files already written.

#include "formkit/bytes.h"
#include "formkit/form.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList registeredOrder(const formkit::Form &form)
{
    QStringList lines;
    for (const formkit::Component &component : form.components())
        lines << component.name + QLatin1Char(' ') +
                     QLatin1String(formkit::kindName(component.kind));
    return lines;
}

QStringList frozenOrder(const QString &formName)
{
    const QByteArray bytes = testsupport::readFile(testsupport::SourceFolderOf() +
                                                   QStringLiteral("/component_order/") + formName +
                                                   QStringLiteral(".txt"));
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class ComponentOrderTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("G"));
    }
    void TearDown() override { testsupport::LeaveInstallation(); }

    testsupport::ProgramFolderCopy m_program;
};

TEST_P(ComponentOrderTest, ANewEditorRegistersItsComponentsInTheFrozenOrder)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
    const std::unique_ptr<formkit::Form> editor(shell::OperationsOf(*type).createEditor());
    ASSERT_TRUE(editor);

    const QStringList expected = frozenOrder(type->formName());
    ASSERT_FALSE(expected.isEmpty()) << "no frozen order for " << type->formName().toStdString();
    const QStringList actual = registeredOrder(*editor);
    // The first difference, with its neighbours, says more than two long lists.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("(end)");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("(end)");
        if (want != got) {
            ADD_FAILURE() << "component " << i + 1 << ": expected \"" << want.toStdString()
                          << "\", registered \"" << got.toStdString() << "\" after \""
                          << (i > 0 ? actual[i - 1].toStdString() : std::string("(start)")) << "\"";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WordGames, ComponentOrderTest,
                         ::testing::Values("SOPA", "AFORCADO", "ENCRUCILLADOS", "DAMERO",
                                           "CONSTRUPAL"));

} // namespace
