#pragma once
// The opening lines of an activity's settings script that every type writes
// from the shared controls: time, counters and score, the timing switches,
// colours, the package and SCORM switches, the fonts, the feedback messages
// with their links, targets and frame colours. The type gives its counts and
// the font variables it declares; its own lines follow.

#include "page_text.h"

#include <QList>
#include <optional>

namespace pagekit {

struct SettingsHeader
{
    int successesMax = 0;
    // How a won game reaches its score: the points of acertosPuntos for each
    // success, so that the maximum is those points times successesMax, or
    // once for the whole game (the pattern, the board, the last pair).
    enum class Scoring { EachSuccess, Once };
    Scoring scoring = Scoring::EachSuccess;
    // A font variable ("fActi") with the font setting it names and the
    // family a web font is declared as ("fontActi"), in the order written.
    struct Font
    {
        QString variable;
        QString font;
        QString webFamily;
    };
    QList<Font> fonts;
    // The general error text kept apart from the one a question replaces.
    bool generalError = true;
    // The choice of what ends the time.
    QString timeOutField = QStringLiteral("PanelOpcionTempo");
    // The time bonus written as timeBon: the editor's tempoBonificacion
    // unless the type fixes it.
    std::optional<int> timeBonus;
    // The game's starting mode, typeGame.
    int typeGame = 0;
    // Declarations of the type's own that go on the line of startTime.
    QString startTimeExtra;
    // false: the time limit and the successes, attempts and score panels are
    // written off whatever the editor keeps (a page that never ends).
    bool panels = true;
};

// The header's lines. Throws formkit::Error when the SCORM pass score is no
// whole number.
QStringList SettingsHeaderLines(const formkit::Form &form, const SettingsHeader &header);

// The score a won game reaches, written as scoreMax: the sum of every gain
// the header's scoring allows.
int ScoreMax(const formkit::Form &form, const SettingsHeader &header);

// The SCORM pass score the author gave. Throws formkit::Error when it is no
// whole number, so that a type can refuse it before anything is written.
int ScormPassScore(const formkit::Form &form);

// The window target of a feedback message's link chosen in its combo box:
// item 1 "_self", item 2 "_parent", any other "_blank".
QString LinkTarget(const formkit::Form &form, const QString &combo);

} // namespace pagekit
