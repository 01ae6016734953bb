#pragma once
// What the six editors of the calculation and chart activities share: the
// number crossword, the number puzzle, the calculator, the concept scheme,
// the pie chart and the line and bar chart. Each has one row of the shared editor controls, one save
// routine that differs only in the media key of its type, and one row of the
// generation flow (stem, preview prefix, marker, what it takes of the shared
// scripts). Each type adds its content and its page writers.

#include "activities/common/activity_controls.h"
#include "pagekit/page_text.h"
#include "pagekit/publish.h"

#include <QHash>
#include <QString>

namespace activities::calculation {

// The shared controls of each of the six editors: one row per type.
const ActivityEditorOptions &NumberCrosswordControls();
const ActivityEditorOptions &NumberPuzzleControls();
const ActivityEditorOptions &CalculatorControls();
const ActivityEditorOptions &ConceptSchemeControls();
const ActivityEditorOptions &PieChartControls();
const ActivityEditorOptions &LineChartControls();
// The row of the type code ("NUMGRA", "PUZNUM", "CALCULADORA", "ESQUEMAS",
// "TARTAS", "LINEAS"); null for any other code.
const ActivityEditorOptions *ControlsFor(const QString &typeCode);

// Creates the shared controls of the type's editor on form with its row, and
// what the row cannot say: the messages' letter size (10 in the number
// crossword and the calculator, 14 in the others) and the calculator's
// corner buttons, both flat and choosing nothing. Throws formkit::Error for
// any other code.
void BuildCalculationControls(formkit::Form &form, const QString &typeCode);

// Saves the editor of the type as a project file ("S" for save as): the
// statement and the sounds of the messages and of the statement, these
// archived under "#" + the type's media key + "#" + their file name.
void SaveProjectMedia(formkit::Form &form, const QString &typeCode, const QString &saveAs);

// The generation row of the type: stem of its files ("numGra" gives
// "plexonnumGra.css", "plexonnumGraCFG.js", "plexonnumGra.js"), preview
// prefix, page marker and the variants of the shared scripts. The type adds
// its writers and checks. Throws formkit::Error for an unknown code.
pagekit::PageType CalculationPageType(const QString &typeCode);

// The stylesheet fields the five older pages fill alike, added to typeFields:
// "CSS_OPENING" with the faces of the statement, the activity and the
// messages, "SCOREBOARD_RULE", "AREA_BORDER", "AREA_SHADOW" and
// "CSS_CLOSING", for the corner radius r in px.
QHash<QString, QString> CalculationCssFields(const formkit::Form &form, const QString &r,
                                             QHash<QString, QString> typeFields);

// The game script of the calculation and chart pages: the credit line, the type's script
// template filled with typeFields and "STATEMENT_SOUND", "ENTER_SOUND" and
// "MOODLE", the lines the type adds after it, and the report to Moodle when
// the page is published for Moodle.
QStringList CalculationGameScript(const pagekit::PageContext &context, const QString &packagePath,
                                  const QString &asset, QHash<QString, QString> typeFields,
                                  const QStringList &after = {});

// The page functions calcEvaluate(tokens), calcNumber(text) and
// calcSame(value, target): the page's own arithmetic over numbers and the
// signs + - * / ^ with the editors' order of operations, without running any
// text as code.
QStringList TokenEvaluatorScript();

} // namespace activities::calculation
