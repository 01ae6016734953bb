#pragma once
// Publishing a Blockly movement activity: the shared Blockly generation
// (library, workspace, frame bridge) with the board's page, stylesheet,
// settings and game script. A board without exactly one start and one end is
// refused, as is a toolbox without a block that moves.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::blockly_mover {

pagekit::PageType PageType();

// Publishes the editor's activity in mode; true when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// Whether the board holds exactly one start and one end.
bool BoardIsPlayable(const formkit::Form &form);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::blockly_mover
