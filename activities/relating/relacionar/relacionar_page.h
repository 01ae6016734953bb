#pragma once
// Publishing the relate activity: its part of the shared generation flow, the
// shuffle of the right column, and its page writers (page, stylesheet,
// settings script, game script).

#include "pagekit/publish.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace activities::relacionar {

// A source of random numbers: a whole number from 0 to bound - 1.
using RandomSource = std::function<int(int bound)>;
// The program's own generator.
RandomSource ProgramRandom();

// The right items of n pairs laid in n slots: pair i's right item lies in
// slot slotOfPair[i], and slot s holds the right item of pair pairInSlot[s].
// Each pair draws a start slot from 0 to n - 2 (0 when n is 1) and takes the
// first free slot from there, wrapping round.
struct RightShuffle
{
    QList<int> slotOfPair;
    QList<int> pairInSlot;
};
RightShuffle ShuffleRightColumn(int n, const RandomSource &random);

// The relate activity's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType(const RandomSource &random = ProgramRandom());
// Publishes in the mode. An activity without pairs is refused with the
// empty-input message and the warning frame on the pair grid; a picture box
// wider than the item boxes widens them first (anchoAreaTexto).
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode,
                   const RandomSource &random = ProgramRandom());

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonRelCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context, const RandomSource &random);
// "plexonRel.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::relacionar
