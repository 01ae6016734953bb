#pragma once
// Publishing a guess-the-word activity: the type's part of the shared
// generation flow and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::morferi {

struct Word
{
    QString word;
    QString clue;
};
// The words of the grid in grid order; rows without a word are skipped.
QList<Word> Words(const formkit::Form &form);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();
// Publishes the editor's activity in mode; one without a word is refused
// outside the preview.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::morferi
