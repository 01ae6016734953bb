#pragma once
// Publishing a colouring: the line art made from the author's picture (the
// same threshold as the editor's paint layer, light areas white), the page
// with its canvas, keyboard cross and palette, and its stylesheet, settings
// and game scripts. The palette entries in use are numbered 0, 1, ... in
// palette order, one numbering for the swatches, their rules and "cM".

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::colorea {

// The line art of the editor's picture at the size the activity uses.
// Throws formkit::Error when the picture cannot be read.
QImage LineArtOf(const formkit::Form &form);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType(const formkit::Form &form);

// Publishes the editor's colouring in mode. A colouring without a picture is
// refused outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::colorea
