#pragma once
// The parts that the drawing activities' pages (the tangram, the pentomino,
// the symmetry and the line chart) share: one stylesheet whose activity area,
// message layer and scoreboard rules and own rules each type gives, and the
// head of their settings scripts, which differs only in the activity font.

#include "page_frame.h"
#include "page_text.h"

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pagekit {

struct DrawingPageRules
{
    // The web fonts' faces, in the stylesheet's order.
    QList<FontFace> faces;
    // The message layer's rule.
    QString actCanvas = QStringLiteral(
        "#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}");
    // The opening of the activity area's rule; its frame and shadow follow
    // the editor's choices.
    QString actOpening = QStringLiteral(
        "#plexonAct{position: relative; margin-right: 10px; padding: 5px; float: left;");
    // The scoreboard column's rule.
    QString tab = QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; "
                                 "visibility: visible;padding:5px;float:left;}");
    // The type's own rules, after the author line's.
    QStringList typeRules;
};

// The stylesheet's lines.
QStringList DrawingPageCss(const formkit::Form &form, const DrawingPageRules &rules);

// The page's lines down to the statement: the head with the scripts named
// after stem (extraScripts after jQuery UI Touch Punch), the Moodle report
// menu, the main area's opening, the statement's and messages' sounds and the
// statement itself. The activity area follows.
QStringList DrawingPageOpening(const PageContext &context, const QString &stem,
                               const QString &marker, const QStringList &extraScripts = {});
// The page's lines after the activity area: the scoreboard column with the OK
// button, each of its two inner lines after indent, the SCORM learner's box,
// the author line and the page's end.
QStringList DrawingPageClosing(const formkit::Form &form, const QString &indent);

// The settings script's first lines: the shared settings head with the
// message, activity and statement fonts. activityFont is the activity font
// setting, or the bare family name of a type that has none ("fontActi").
QStringList DrawingSettingsHead(const formkit::Form &form, const QString &activityFont);
// The lines after the head that the tangram, the pentomino and the symmetry share: the
// page name for the word decoder and giveZindex(typeElement).
QStringList DrawingNameAndStacking(const QString &pageName);

} // namespace pagekit
