#pragma once
// Publishing the classification: its part of the shared generation flow and
// its page writers (page, stylesheet, settings script, game script).

#include "pagekit/publish.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace activities::clasifi {

// The classification's names, traits and writers for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes in the mode. Refused with a message and the warning frame on its
// grid: a classification without groups or items, and items whose group row
// holds no group.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

// The size an item's picture is shown at: the picture shrunk to fit the item
// block's picture box (anchoI x altoI), unchanged when it fits. Throws
// formkit::Error when the picture cannot be read.
QSize ShownPictureSize(const formkit::Form &form, const QString &picture);

// The writers; each writes into context.folder (ending in "/").
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// "plexonClasiCFG.js". Throws formkit::Error when the SCORM pass score is no
// whole number or an item's picture cannot be read.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// "plexonClasi.js"; packagePath is the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::clasifi
