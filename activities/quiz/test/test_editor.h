#pragma once
// The test editor: up to 25 questions, each with up to ten right and ten wrong
// answers, an error text, a picture with its description, MP3 and Ogg sounds,
// MP4 and Ogg videos and an information text, played step by step or with free
// navigation and one check at the end. Everything the project keeps lives in
// the form's components; the question grid's columns are listed below.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace test {

// The heading row and 25 question rows.
inline constexpr int GridRows = 26;
inline constexpr int LastQuestionRow = GridRows - 1;
inline constexpr int GridColumns = 11;
inline constexpr int ColQuestion = 0;
inline constexpr int ColRight = 1;
inline constexpr int ColWrong = 2;
inline constexpr int ColError = 3;
inline constexpr int ColPicture = 4;
inline constexpr int ColMp3 = 5;
inline constexpr int ColOgg = 6;
inline constexpr int ColMp4 = 7;
inline constexpr int ColOgv = 8;
inline constexpr int ColAlt = 9;
inline constexpr int ColInfo = 10;
// Answer slots of each of the two answer columns.
inline constexpr int AnswerSlots = 10;

// The row the question dialog edits: the last data row the author selected,
// kept from one editor to the next; 0 until a row is selected.
extern int SelectedQuestionRow;

// An answer column's cell from its ten slots: each slot trimmed and followed
// by "~", empty slots keeping their place ("a~~c~~~~~~~~").
QString JoinAnswerSlots(const QStringList &slots);
// The ten slots of an answer cell: the text between "~" signs, trimmed;
// text after the last "~" and beyond the tenth slot is dropped.
QStringList SplitAnswerSlots(const QString &cell);
// The answers of a cell that the page asks: the non-empty slots in order.
QStringList FilledAnswers(const QString &cell);

// True when the row holds a question (its text is not empty).
bool IsQuestionRow(const formkit::Form &form, int row);
// The grid rows that hold questions, in grid order.
QList<int> QuestionRows(const formkit::Form &form);

// The media a test archives with its project, in archive order: per row the
// picture, Ogg, MP3, MP4 and Ogg video, then the statement, then the message
// and statement sounds.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the test as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace test

class TATestW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TATestW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases1() const { return m_grid; }
    // The grid's current row (-1 for none).
    int currentRow() const;
    void selectRow(int row);

    void FormShow();
    void PanelFrases1SelectCell(int row);
    void PanelFrases1DblClick();
    void PalabraBorrarClick();
    void SpeedButton9Click();  // up
    void SpeedButton8Click();  // down
    void SpeedButton19Click(); // duplicate
    void segAntClick();
    void aliInfoClick(const QString &chosen);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void swapRows(int first, int second);
    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
