// Publishing again into a folder that holds the activity's pages: the
// question before they are replaced, answered as a teacher answers it.

#include "shell/language.h"
#include "support/main_window_fixture.h"

#include <QFile>

namespace {

using testsupport::DialogScript;

class RepublishTest : public testsupport::MainWindowFixture
{};

// Replacing the pages loses nothing (what users stored stays either way), so
// Return at the question publishes; a No publishes nothing and says so where
// the last publication was noted.
TEST_F(RepublishTest, ReturnAtTheReplaceQuestionPublishesAndANoSaysNothingWasPublished)
{
    const QString page = publishAnActivity();
    const QString folder = outside(QStringLiteral("acts/sopa"));
    const QString asked = shell::UiText(QStringLiteral("ReemplazarPaxinas"))
                              .replace(QStringLiteral("xxx"), folder, Qt::CaseInsensitive);
    const auto pageBytes = [&] {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray published = pageBytes();
    ASSERT_FALSE(published.isEmpty());

    ASSERT_TRUE(testsupport::writeFile(page, "an older page"));
    {
        DialogScript script;
        script->answerReturn();
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm), QStringList{asked});
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    EXPECT_EQ(pageBytes(), published);
    EXPECT_TRUE(m_window->statusText(1).startsWith(shell::UiText(QStringLiteral("MCreado01"))))
        << m_window->statusText(1).toStdString();

    ASSERT_TRUE(testsupport::writeFile(page, "an older page"));
    {
        DialogScript script;
        script->answerNo();
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm), QStringList{asked});
    }
    EXPECT_EQ(pageBytes(), QByteArray("an older page"));
    const QString nothing = shell::UiText(QStringLiteral("NadaPublicado"));
    ASSERT_FALSE(nothing.isEmpty());
    EXPECT_EQ(m_window->statusText(1), nothing);
}

} // namespace
