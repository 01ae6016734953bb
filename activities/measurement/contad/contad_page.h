#pragma once
// Publishing a money-counting activity: the type's part of the shared
// generation flow, its four page writers, and the checks that refuse an
// activity the learner could never finish.

#include "contad_currency.h"
#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::contad {

// The denominations the page offers: the coin table's rows with a count
// above 0, in table order.
QList<Offered> OfferedPieces(const formkit::Form &form);
// An item's amount in thousandths of the main unit.
int ItemAmount(const formkit::Form &form, int row);

// Why the activity cannot be published, as the message shown; empty when it
// can: no currency, no piece counted (build the amount, free counting), no
// item (build the amount, count the money), or an item the pieces cannot
// make the way the game checks it (the message names its row).
QString PublishProblem(const formkit::Form &form);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::contad
