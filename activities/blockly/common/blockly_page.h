#pragma once
// What the pages of the two Blockly activities share: the library copied
// beside the page ("blockly/") with the workspace folder ("blocks/", the
// movement's goal picture in "blocks/ima/"), the bridge between the page and
// its workspace frame, the page kit's scripts as these pages take them, and
// the checks that refuse an activity the learner could never play.

#include "blockly_editor.h"
#include "pagekit/publish.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace activities::blockly {

// The inputs that would make a page that cannot be played or cannot be
// written: a SCORM pass score that is not digits, a toolbox without a block
// that moves, and (the geometry) angles that are not numbers. Each is
// refused with its message and the warning frame on its field; true when
// all are sound.
bool CheckBlocklyInputs(formkit::Form &form, const BlocklyVariant &variant);

// The type's page part, with what both types share filled in: the fonts, the
// library and workspace folders, the page kit's traits. The type adds its
// writers; its page writer also writes the workspace (WriteBlocklyWorkspace).
pagekit::PageType BlocklyPageType(const QString &stem, bool goalPicture);

// The inline script of the page's head that talks to the workspace frame.
QString FrameBridgeScript();

// The page of a Blockly activity: the head with the frame bridge, the
// statement, the activity area holding surface (the SVG drawing of the
// type, in an svg element of id svgId when one is given) beside the workspace frame, the scoreboard column (with the refresh
// button in place of the scoreboard when refresh is set) and the page's end.
QStringList BlocklyPageLines(const pagekit::PageContext &context, const QString &stem,
                             const QString &marker, const QString &svgId,
                             const QStringList &surface, bool refresh);

// The stylesheet of a Blockly activity's page, with the refresh button's
// rule when refresh is set.
QStringList BlocklyPageCss(const pagekit::PageContext &context, bool refresh);

// The settings script's head, with successesMax and, when panels is false,
// the time limit and panels off.
QStringList BlocklySettingsHead(const pagekit::PageContext &context, int successesMax,
                                bool panels);

// The game script: the credit line, the type's template filled with its
// fields and the flags every Blockly game reads (START_BUTTON,
// STATEMENT_SOUND, ENTER_SOUND, MOODLE, QUEUE_LIMIT), the time and attempts
// script, the touch handler and, in Moodle mode, the report to Moodle.
QStringList BlocklyGameScript(const pagekit::PageContext &context, const QString &packagePath,
                              const QString &gameTemplate,
                              QHash<QString, QString> fields);

// The most steps and turns a program may queue, and the loop rounds it may run.
inline constexpr int QueueLimit = 1000;
inline constexpr int LoopBudget = 10000;

} // namespace activities::blockly
