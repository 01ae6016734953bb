#pragma once
// Shared helpers of the page writers: the context they take, fixed texts
// completed through named placeholders, escaping for scripts and XML, and
// saving line lists as UTF-8.

#include "shell/publish_mode.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace formkit {
class Form;
}

namespace pagekit {

using shell::PublishMode;

// What a type takes of the page scripts every activity shares. The defaults
// are the shared behaviour; each type changes what its pages do otherwise.
struct PageTraits
{
    // The check button (#buttonOk) and its handlers in the scoreboard script.
    std::function<bool(const formkit::Form &)> checkButton = [](const formkit::Form &) {
        return true;
    };
    // The scoreboard paints its OK button as the page starts.
    bool paintOkOnStart = true;
    // The successes, attempts and score panels beside the time.
    bool scoreboardPanels = true;
    // The scoreboard script carries the canvas helpers and the message
    // script; a page that writes them as files of their own says false.
    bool tabHelpers = true;
    // The language key of the successes panel's caption, and the name the
    // SCORM report gives the successes ("ACERTOS: 3/4"): a game that counts
    // questions answered names them so.
    QString successesCaption = QStringLiteral("Acertos");
    QString scormSuccessesLabel = QStringLiteral("ACERTOS");
    // The kinds of message that play their sound, among "Ok", "Time", "Error"
    // and "Attempts"; the sound fields copied are those of these kinds and the
    // statement's.
    QStringList messageSounds = {QStringLiteral("Ok"), QStringLiteral("Time"),
                                 QStringLiteral("Error"), QStringLiteral("Attempts")};
    // Script run when the OK key closes a message, before the shared steps.
    QString okKeyExtra;
    // The colour function of the page: the shared one with these extra lines...
    std::function<QString(const formkit::Form &)> colourExtra;
    // ... or a script of the type's own in its place (an asset path).
    QString ownColourScript;
    // SCORM's clean-up when the activity ends.
    bool scormRemovesCheckButton = true;
    // A returning learner's lock stops the start button's animation, if one
    // ever ran.
    bool scormStopsAnimation = true;
    bool scormHidesSelection = false;
    // The SCORM script registers the page's load handler itself, so the
    // page's body carries no handlers.
    bool scormRegistersLoad = false;
    // The lesson counts as passed when the game script's "won" is true (it
    // sets it with the success message), not by comparing the counters.
    bool scormPassedWhenWon = false;
    // A key other than Tab on the focused check button checks, as its click
    // does, while no message shows; a modifier alone, or a key held with Ctrl,
    // Alt or Meta, does nothing (Shift with a key checks). The button shows
    // its hover look while it has the focus.
    bool okKeyChecks = false;
    // What the message script does when an error message ends: by default the
    // activity is drawn afresh (paintBack); without that the learner's
    // answers stay as they are. backActAfter runs once the game is back.
    bool backActRedraws = true;
    QString backActAfter;
    // Script run once the start button has let the game begin; it sees the
    // mouse press on the button as e (undefined when a key started).
    QString startAfter;
    // The "Next" message between items (text messageNext, no link, the
    // success border), after which play goes on.
    bool nextMessage = false;
    // The stacking level of the message layer while a message shows: above
    // every canvas of the game (a game that stacks its canvases higher
    // raises it).
    int messageLayer = 5;
    // A selector of what a message must leave in sight (a board whose
    // results the learner reads): its box goes beside it where the area has
    // room, else below it; empty, the box goes in the middle of the area.
    QString messageClearOf;
    // The height in pixels the page needs to show whole at a desktop width,
    // from the type's own layout, or 0 when the type cannot tell: a package
    // gives a new row the frame height the page declares (DeclaredPageHeight).
    std::function<int(const formkit::Form &)> pageHeight;
};

// What every page writer is given.
struct PageContext
{
    const formkit::Form &form;
    QString folder;   // the folder the writer writes into, ending in "/"
    QString pageName; // the page's file name without ".htm"
    PublishMode mode = PublishMode::Preview;
    PageTraits traits = {};
    // The id of this Moodle publication (page name and time stamp); empty in
    // the other modes.
    QString moodleActivityId = {};
    // The type's count of items its writers may use (pictures, pieces,
    // points); 0 for the types that count nothing.
    int count = 0;
};

// The text of a compiled-in asset (a path such as ":/pagekit/plexonScorm.js")
// with each "{{NAME}}" replaced by values[NAME]. A placeholder without a value
// and a value that names no placeholder both throw formkit::Error, so a
// misspelt name cannot slip into a page.
QString FillTemplate(const QString &asset, const QHash<QString, QString> &values);
// The asset's text, each "{{text:Key}}" replaced by PageText(Key): escaped
// for a script string literal in a ".js" asset, for element content or a
// quoted attribute in a ".htm" or ".html" one. A script uses such a string as
// text (an attribute set, a node's text), never inside markup it builds.
// Throws formkit::Error when the asset is missing.
QString AssetText(const QString &asset);
// A fixed text a page shows the pupil (a button's alternative text, a
// title, an alert) in the interface language the page is published in, as
// its html tag says. Every page's own fixed text in words comes from here.
QString PageText(const QString &key);

// A line and its line end; nothing for an empty line (a setting left out).
QString LineIf(const QString &line);
// "true" or "false", as scripts write them.
QString BoolText(bool value);
// The text between double quotes as it stands: for text already escaped for its
// place or known to hold no quote (numbers, names of ours).
QString QuotedAsIs(const QString &text);
// The text as a double-quoted script string literal, escaped as ScriptString does.
QString Quoted(const QString &text);

// The text as the inside of a quoted script string: backslash, both quotes,
// CR, LF, U+2028 and U+2029 escaped, and "</" written "<\/" so that the text
// cannot close an inline script element.
QString ScriptString(const QString &text);
// The text for XML content or a quoted attribute value.
QString XmlText(const QString &text);

// Lines of a text (split at LF; a final LF gives no extra line).
QStringList TextLines(const QString &text);
// Saves the lines, each followed by LF, as UTF-8, replacing the file once they are all written
// (shell::WriteWholeFile). Throws formkit::Error when the file cannot be written.
void WriteLines(const QString &path, const QStringList &lines);

// Reading editor components by name; a missing component reads as empty.
QString FieldText(const formkit::Form &form, const QString &name);
bool FieldChecked(const formkit::Form &form, const QString &name);
int FieldIndex(const formkit::Form &form, const QString &name);
int SpinValue(const formkit::Form &form, const char *name);
// A speed button shown pressed in (the chosen one of a group).
bool ButtonDown(const formkit::Form &form, const char *name);

// The stylesheet pieces most activity pages share: the corner radius the
// editor's corner buttons choose ("4" curved, "0" square), the radius rules
// for it, the drop shadows, and the height the scoreboard panels take.
QString CornerRadiusOf(const formkit::Form &form);
QString BorderRadii(const QString &radius);
inline const QString BoxShadow = QStringLiteral(
    "-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);box-shadow: 4px 4px 4px rgba(50, 50, "
    "50, 0.5);");
// The activity area's frame and shadow, as its "haiBorde" and "haiSombra"
// boxes choose: empty when unchecked.
QString AreaBorder(const formkit::Form &form, const QString &radius);
QString AreaShadow(const formkit::Form &form);
inline const QString InsetBoxShadow = QStringLiteral(
    "-webkit-box-shadow:inset 4px 4px 4px rgba(50, 50, 50, 0.5);box-shadow:inset 4px 4px 4px "
    "rgba(50, 50, 50, 0.5);");
int ScoreboardHeight(const formkit::Form &form);
// The scoreboard's canvas element (after indent) and its rule (rounded by radius, with the
// drop shadow) followed by after; both empty when no scoreboard panel shows.
QString ScoreboardCanvas(const formkit::Form &form, const QString &indent = {});
QString ScoreboardRule(const formkit::Form &form, const QString &radius, const QString &after = {});

} // namespace pagekit
