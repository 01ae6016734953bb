#pragma once
// Publishing the memory game: its part of the shared generation flow (media
// of the cards, the canvas helpers file), the board size and card slots, and
// its page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace activities::memoria {

// A source of random numbers: a whole number from 0 to bound - 1.
using RandomSource = std::function<int(int bound)>;
RandomSource ProgramRandom();

// Columns and rows of the board of n pairs (1 to 8); 0 x 0 for none.
struct BoardSize
{
    int cols = 0;
    int rows = 0;
};
BoardSize BoardOf(int pairs);

// The slot (0 to 7) of card B of each pair row 1 to 8, -1 for a row without a
// pair: each pair draws a slot and takes the first free one from there,
// wrapping round, so the order of the card-B lists tells nothing.
QList<int> CardBSlots(const formkit::Form &form, const RandomSource &random);

// The memory game's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType(const RandomSource &random = ProgramRandom());
// Publishes in the mode. A game without pairs is refused with the
// empty-input message and the warning frame on the pair grid.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode,
                   const RandomSource &random = ProgramRandom());

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonMemoCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context, const RandomSource &random);
// "plexonMemo.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::memoria
