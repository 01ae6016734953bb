#pragma once
// The hangman editor: up to ten words, each with an optional picture, MP3 and
// Ogg sound, question text and picture description, played on the page as a
// letter game (mode 1) or an unscramble game (mode 2). Everything the project
// keeps lives in the form's components; the word grid's columns are
// 0 word, 1 picture, 2 MP3, 3 Ogg, 4 question, and the hidden grid
// "PanelAlter" holds each row's picture description.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace aforcado {

// Rows of the word grid: the heading row and ten word rows.
inline constexpr int GridRows = 11;
inline constexpr int LastWordRow = GridRows - 1;
inline constexpr int ColWord = 0;
inline constexpr int ColPicture = 1;
inline constexpr int ColMp3 = 2;
inline constexpr int ColOgg = 3;
inline constexpr int ColQuestion = 4;
// The width of the picture preview beside the word grid.
inline constexpr int PreviewWidth = 105;

// The media of a hangman project in archive order (feedback and statement
// sounds, then row by row picture, MP3, Ogg, then the play-sound picture),
// appended to sourcePaths with their archive names ("#aforSon#file" ...).
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);

// Saves the hangman as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace aforcado

class TAAforcadoW : public formkit::Form
{
    Q_OBJECT
public:
    // The creation steps: the shared word-game controls, the content tab,
    // the placement in the main window, the texts and the settings' defaults.
    explicit TAAforcadoW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_words; }
    formkit::StringGrid *PanelAlter() const { return m_alter; }
    int selectedRow() const;
    void selectRow(int row);

    // Handlers of the content tab.
    void FormShow();
    void PanelPalabrasClick();
    void PanelPalabrasDblClick();
    void PalabraBorrar1Click();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();
    void TipoAforcadoClick();
    // Redraws the play-sound button preview. byAuthor: the author changed the
    // picture, so the project becomes unsaved; a repaint while showing or
    // opening leaves the saved flag alone.
    // Shows the play-sound group while some word has a sound.
    void UpdateSoundGroup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *m_words = nullptr;
    formkit::StringGrid *m_alter = nullptr;
};

} // namespace activities

namespace activities::aforcado {
// What this editor has of the word games' shared controls.
const ActivityEditorOptions &ControlOptions();
} // namespace activities::aforcado
