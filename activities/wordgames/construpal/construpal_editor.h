#pragma once
// The build-the-word editor: up to ten words, each with an optional picture,
// MP3 and Ogg sound, definition and picture description, which the page
// shuffles into letter tiles (with filler letters if asked) for the learner to
// build again, freely or one definition at a time. Everything the project
// keeps lives in the form's components; the word grid's columns are
// 0 word, 1 picture, 2 MP3, 3 Ogg, 4 definition, 5 picture description.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QLabel;
class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace construpal {

// Rows of the word grid: the heading row and ten word rows.
inline constexpr int GridRows = 11;
inline constexpr int LastWordRow = GridRows - 1;
inline constexpr int ColWord = 0;
inline constexpr int ColPicture = 1;
inline constexpr int ColMp3 = 2;
inline constexpr int ColOgg = 3;
inline constexpr int ColDefinition = 4;
inline constexpr int ColAlt = 5;



// The media of a project in archive order (feedback and statement sounds,
// then row by row picture, MP3, Ogg, then the play-sound picture), appended
// to sourcePaths with their archive names ("#conspalSon#file" ...).
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace construpal

class TAConstruPalW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAConstruPalW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_words; }
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void PanelPalabrasDblClick();
    void PanelPalabrasSelectCell();
    void PalabraBorrar1Click();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();
    // The enabling rules of the options; project opening runs them too.
    void EngadirClick();
    void AcertosClick();
    void TipoXogoClick();
    // The headings of the word grid's row 0.
    void WriteHeadings();
    // The texts of the two games of "TipoXogo".
    void GameCaptions();
    // Shows the play-sound group while some word has a sound.
    void UpdateSoundGroup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *m_words = nullptr;
    QLabel *m_withoutHelpNote = nullptr;
};

} // namespace activities
