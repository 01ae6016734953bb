#pragma once
// Publishing a graphic panel: the picture at the size the points were placed
// on, the type's part of the shared generation flow and its four page
// writers, for the four ways of play.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::panel {

// The ways of play: the method chosen in PanelMetodo, and for method 0 the
// mode of Clic or Arrastrando.
enum class Play { Click, Drag, TypeOnPoint, TypeAndLink };
Play PlayOf(const formkit::Form &form);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType(const formkit::Form &form);

// Publishes the editor's panel in mode. A panel without picture or without
// points is refused before anything is written (a preview may show it).
// True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::panel
