// The start button's caption of every word game: a new editor gets the
// default text, and showing the editor again or opening the project never
// puts the default back over what the author wrote.
#include "support/main_window_fixture.h"

#include <QLineEdit>
#include <QPointer>

namespace {

class StartCaptionTest : public testsupport::MainWindowFixture,
                         public ::testing::WithParamInterface<const char *>
{
protected:
    static QLineEdit *caption(formkit::Form *editor)
    {
        return editor ? editor->find<QLineEdit>(QStringLiteral("EtiquetaComenzar")) : nullptr;
    }
};

TEST_P(StartCaptionTest, ShowingTheEditorKeepsTheAuthorsCaption)
{
    choose(GetParam());
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(caption(editor));
    EXPECT_EQ(caption(editor)->text(), shell::UiText(QStringLiteral("Comenzar")));
    EXPECT_FALSE(caption(editor)->text().isEmpty());

    caption(editor)->setText(QStringLiteral("Let's go"));
    editor->hide();
    editor->show();
    EXPECT_EQ(caption(editor)->text(), QStringLiteral("Let's go"));

    saveAs(outside(QStringLiteral("game.plx")));
    // The first editor may be gone and its memory taken by the second: compare live ones only.
    const QPointer<formkit::Form> first = editor;
    formkit::Form *reopened = reopenAfter("Texto", outside(QStringLiteral("game.plx")));
    ASSERT_TRUE(caption(reopened));
    ASSERT_TRUE(first.isNull() || first.data() != reopened);
    EXPECT_EQ(caption(reopened)->text(), QStringLiteral("Let's go"));
    reopened->hide();
    reopened->show();
    EXPECT_EQ(caption(reopened)->text(), QStringLiteral("Let's go"));
}

INSTANTIATE_TEST_SUITE_P(WordGames, StartCaptionTest,
                         ::testing::Values("Sopa", "Aforcado", "Encrucillados", "Damero",
                                           "Construie"));

} // namespace
