#pragma once
// Publishing an order-the-words activity: the type's part of the shared
// generation flow and its four page writers (page, stylesheet, settings
// script, game script).

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::ordenar {

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's activity in mode. An activity without a phrase is
// refused outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

// The play button's file name in the page's media folder: the author's
// picture, else "sound.png"; empty when no phrase has a sound.
QString SoundIconFile(const formkit::Form &form);

} // namespace activities::ordenar
