#pragma once
// The syllable editor: up to ten words, each with its gap written "-", the
// syllable that fills it, one to three wrong syllables, and optionally a
// picture with its description, an MP3 and an Ogg sound and a message for a
// wrong answer. The words live in the grid PanelPalabras, one a row from row
// 1 without gaps, written by the word dialog (TPonsilabasW), never typed in
// the grid.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace pconsil {

// The heading row and ten word rows.
inline constexpr int GridRows = 11;
inline constexpr int LastRow = GridRows - 1;
inline constexpr int GridColumns = 10;
inline constexpr int ColWord = 0;
inline constexpr int ColRight = 1;
// Columns 2 to 4: the wrong syllables.
inline constexpr int ColWrong = 2;
inline constexpr int WrongSyllables = 3;
inline constexpr int ColPicture = 5;
inline constexpr int ColMp3 = 6;
inline constexpr int ColOgg = 7;
inline constexpr int ColMessage = 8;
inline constexpr int ColAlt = 9;

// The rows the page plays, in grid order: a word and its right syllable.
QList<int> WordRows(const formkit::Form &form);

// The media a syllable activity archives with its project, after the
// statement file: the message and statement sounds, then per row its
// picture, MP3 and Ogg.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace pconsil

class TACompletaSilabasW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TACompletaSilabasW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_grid; }

    void FormShow();
    // Opens the word dialog on the row the author double-clicked (below the
    // last word: the first free row), then closes the gaps between the words.
    void PanelPalabrasDblClick();
    // Deletes the selected word after the question "EliminarC1".
    void PalabraBorrarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void writeHeadings();
    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
