#pragma once
// Publishing a Blockly geometry activity: the shared Blockly generation
// (library, workspace, frame bridge) with the surface's page, stylesheet,
// settings and game script. In conditions mode the game script judges the
// closed figure by the author's conditions, with only the measures they use.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::blockly_geometria {

pagekit::PageType PageType();

// Publishes the editor's activity in mode; true when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
// packagePath: the package's path without its extension.
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

// The figure check the conditions make: the JavaScript tests of the answer
// check, in order, and the measuring functions they call.
struct FigureCheck
{
    QStringList tests;
    QStringList functions;
};
FigureCheck FigureCheckOf(const formkit::Form &form);

} // namespace activities::blockly_geometria
