// The shared controls and handlers of the word-game editors.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using pagekit::WordGame;

// Hands the form over to the caller, so each game is checked on a form of its own with no controls
// left from another.
std::unique_ptr<formkit::Form> built(WordGame game)
{
    auto form = std::make_unique<formkit::Form>(QStringLiteral("TestW"));
    pagekit::BuildWordGameControls(*form, game);
    return form;
}

TEST(WordGameControls, EachGameHasItsOwnButtons)
{
    for (WordGame game : {WordGame::WordSearch, WordGame::Hangman, WordGame::Crossword}) {
        const auto form = built(game);
        EXPECT_TRUE(form->findComponent(QStringLiteral("ImaxenVEscolle")));
        // Comparing the two booleans checks both directions: for WordSearch the right side is
        // false, so finding MaxIntentos there fails just as missing it for Hangman or Crossword
        // does.
        EXPECT_EQ(form->findComponent(QStringLiteral("MaxIntentos")) != nullptr,
                  game != WordGame::WordSearch);
        EXPECT_TRUE(pagekit::HandlersOf(*form));
    }
}

} // namespace
