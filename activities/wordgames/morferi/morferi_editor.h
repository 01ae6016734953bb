#pragma once
// The guess-the-word editor: up to twenty hidden words, each with its clue,
// guessed on the page row by row. The words (rows 1-20 of "PanelPalabras":
// word, clue) change only through the word dialog and the delete button, and
// stay contiguous from row 1.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace morferi {

constexpr int ColWord = 0;
constexpr int ColClue = 1;
constexpr int LastWordRow = 20;
constexpr int WordLimit = 50;
constexpr int ClueLimit = 300;

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();
// The word check of the dialog: the key of the message that refuses word
// ("MSo1" under three bytes of UTF-8, "MSo2" with a blank), empty when it passes.
QString WordProblem(const QString &word);
// The statement and sounds a project archives ("#MorFeriSon#file").
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace morferi

class TAMortosFeridosW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAMortosFeridosW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_words; }
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void PanelPalabrasDblClick();
    void PalabraBorrar1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void setHeadings();
    formkit::StringGrid *m_words = nullptr;
};

} // namespace activities
