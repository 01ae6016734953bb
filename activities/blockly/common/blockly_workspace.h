#pragma once
// The workspace of a Blockly activity: the page "blockly.html" the activity
// page shows in its frame, with the library, the interface language's
// messages, the toolbox's look, the workspace options and the toolbox, and
// beside it the definitions ("blocks.js") and code generators
// ("javascript.js") of the blocks the author offers. The published library
// keeps only the message file it loads.

#include "blockly_editor.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::blockly {

// The library's message file for the interface language of a letter
// ("es.js" for Spanish, Aragonese, Asturian and Basque); empty for none.
QString MessageFileFor(const QString &languageLetter);

// The workspace options after the toolbox in Blockly.inject's options
// (grid, zoom, sounds off, block limit); empty when none is chosen.
QString InjectOptions(const formkit::Form &form);
// The script that mends the tree levels of an injected workspace's toolbox:
// plexonToolboxLevels(), to be called once Blockly.inject has drawn it.
QString ToolboxLevelsScript();

// Deletes every file of the message folder but keep (every one when keep is empty).
void PruneMessageFiles(const QString &messageFolder, const QString &keep);

// The toolbox's lines, the blocks' definitions and their generators, for
// the blocks the editor offers, in the type's order.
QStringList ToolboxLines(const formkit::Form &form, const BlocklyVariant &variant);
QStringList BlockDefinitionLines(const formkit::Form &form, const BlocklyVariant &variant);
QStringList BlockGeneratorLines(const formkit::Form &form, const BlocklyVariant &variant);

// Writes "blockly.html", "js/blocks.js" and "js/javascript.js" into
// blocksFolder (ending in "/"), and leaves only the language's message file
// in the library copied beside it ("../blockly/msg/js/"). Throws
// formkit::Error when a file cannot be written.
void WriteBlocklyWorkspace(const formkit::Form &form, const BlocklyVariant &variant,
                           const QString &blocksFolder);

// The angles of the geometry's turning block: "15, 30" gives "15" and " 30".
// False when a part is no number (blanks around it allowed).
bool ValidAngleList(const QString &text);

} // namespace activities::blockly
