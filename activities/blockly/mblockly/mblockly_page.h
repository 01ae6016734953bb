#pragma once
// The free Blockly page: one page with the workspace inline, the toolbox the
// author put together, the page's button that runs the learner's program,
// and the libraries beside it ("plexonFiles/", "blockly/").

#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::mblockly {

// The toolbox's lines: one category for each ticked category box, with its
// ticked blocks; the names as attribute values.
QStringList ToolboxLines(const formkit::Form &form);

// Writes every file of the page into folder (ending in "/"): the page, its
// stylesheet and scripts, the libraries and the statement's sounds. Throws
// formkit::Error when a file cannot be written.
void WritePage(const formkit::Form &form, const QString &folder, const QString &pageName);

// Publishes as a preview ("inUnir" and the time) or into the author's
// folder. A page without a category is refused first.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace activities::mblockly
